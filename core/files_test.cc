#include "core/files.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/platform.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

TEST(FileSystem, NamesIgnoreCaseDriveLettersAndTrailingBlanks) {
  testing::TempFolder folder;
  folder.write("SMALL1.DAT", "x");
  DiskFileSystem files{folder.path()};
  for (const char* name : {"SMALL1.DAT", "small1.dat", "SMALL1.DAT    "}) EXPECT_TRUE(files.exists(name)) << name;
  // A drive letter names that drive on Windows, the working folder elsewhere.
  for (const char* name : {"A:SMALL1.DAT", "b:Small1.Dat"}) {
    auto path = files.resolve(name);
    ASSERT_TRUE(path) << name;
    if (platform::driveLetterNamesDrive()) {
      EXPECT_EQ(*path, std::filesystem::path(name));
    } else {
      EXPECT_EQ(*path, folder.path() / "SMALL1.DAT");
      EXPECT_TRUE(files.exists(name)) << name;
    }
  }
  for (const char* name : {"", "   ", "SMALL1", "OTHER.DAT"}) EXPECT_FALSE(files.exists(name)) << name;
  std::filesystem::create_directory(folder.path() / "FOLDER");
  EXPECT_FALSE(files.exists("FOLDER"));
  EXPECT_FALSE(files.create("FOLDER"));
}

TEST(FileSystem, RecordsByByteOffset) {
  testing::TempFolder folder;
  folder.write("R.DAT", "aabbc");
  DiskFileSystem files{folder.path()};
  auto f = files.openRecords("R.DAT", 2);
  ASSERT_TRUE(f);
  std::string r;
  EXPECT_TRUE(f->read(2, r));
  EXPECT_EQ(r, "bb");
  EXPECT_TRUE(f->read(1, r));
  EXPECT_EQ(r, "aa");
  EXPECT_TRUE(f->readNext(r));
  EXPECT_EQ(r, "bb");
  EXPECT_FALSE(f->read(3, r));  // short
  EXPECT_EQ(r, "c");
  EXPECT_FALSE(f->read(9, r));
  EXPECT_EQ(r, "");
  EXPECT_TRUE(f->read(1, r));  // back after reading past the end
  EXPECT_EQ(r, "aa");
}

TEST(FileSystem, RecordsInAnyOrderAndWithGaps) {
  testing::TempFolder folder;
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes += std::string{static_cast<char>('A' + i % 26), static_cast<char>('0' + i / 26)};
  folder.write("R.DAT", bytes);
  DiskFileSystem files{folder.path()};
  auto f = files.openRecords("R.DAT", 2);
  ASSERT_TRUE(f);
  std::string r;
  // In order, small and large skips forward, back, the same record again,
  // past the end and back.
  for (long record : {1L, 2L, 4L, 20L, 40L, 3L, 3L, 25L, 5L, 41L, 38L, 41L, 39L, 40L}) {
    const bool inside = record <= 40;
    EXPECT_EQ(f->read(record, r), inside) << record;
    EXPECT_EQ(r, inside ? bytes.substr(static_cast<size_t>(record - 1) * 2, 2) : "") << record;
  }
}

TEST(FileSystem, OutputRecordsEndInCrLf) {
  testing::TempFolder folder;
  DiskFileSystem files{folder.path()};
  auto out = files.create("OUT.TXT");
  ASSERT_TRUE(out);
  out->record(" one");
  out->record("");
  out->raw("xy");
  out->close();
  EXPECT_EQ(folder.read("OUT.TXT"), " one\r\n \r\nxy");
}

#ifndef _WIN32
// Nothing but a regular file is opened: a FIFO nobody writes into would
// block an open for reading, one nobody reads would block one for writing.
TEST(FileSystem, OnlyRegularFilesAreOpened) {
  testing::TempFolder folder;
  ASSERT_EQ(mkfifo((folder.path() / "PIPE.TXT").c_str(), 0644), 0);
  std::filesystem::create_symlink("NOWHERE.TXT", folder.path() / "DANGLING.TXT");
  std::filesystem::create_symlink("/dev/null", folder.path() / "DEVICE.TXT");
  DiskFileSystem files{folder.path()};
  for (const char* name : {"PIPE.TXT", "dangling.txt", "DEVICE.TXT"}) {
    EXPECT_EQ(files.kind(name), FileKind::Other) << name;
    EXPECT_FALSE(files.openText(name)) << name;
    EXPECT_FALSE(files.openRecords(name, 2)) << name;
    EXPECT_FALSE(files.create(name)) << name;
    EXPECT_FALSE(files.openForReading(folder.path() / name)) << name;
  }
  EXPECT_FALSE(files.openForWriting(folder.path() / "PIPE.TXT"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "NOWHERE.TXT"));
  EXPECT_EQ(files.kind("NONE.TXT"), FileKind::Missing);
}
#endif

TEST(FileSystem, LinksShareTheIdentityOfTheirFile) {
  testing::TempFolder folder;
  folder.write("A.DAT", "x");
  folder.write("B.DAT", "x");
  std::error_code noLinks;  // the Windows build makes no symbolic links
  std::filesystem::create_symlink("A.DAT", folder.path() / "SOFT", noLinks);
  std::filesystem::create_hard_link(folder.path() / "A.DAT", folder.path() / "HARD");
  DiskFileSystem files{folder.path()};
  ASSERT_TRUE(files.identity("A.DAT"));
  if (!noLinks) {
    EXPECT_EQ(files.identity("soft"), files.identity("a.dat"));
  }
  EXPECT_EQ(files.identity("HARD"), files.identity("A.DAT"));
  EXPECT_NE(files.identity("B.DAT"), files.identity("A.DAT"));
  EXPECT_FALSE(files.identity("C.DAT"));
}

// A path is taken as normal only where making it normal would leave it as it is.
TEST(FileSystem, NormalPathsAreTold) {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  struct Case {
    std::string text;
    bool normal;
  };
  for (const Case& c : std::initializer_list<Case>{{sep + "m" + sep + "A.DAT", true},
                                                   {"A.DAT", true},
                                                   {"SUB" + sep + "A.DAT", true},
                                                   {"", false},
                                                   {sep, false},
                                                   {"SUB" + sep, false},
                                                   {"SUB" + sep + sep + "A.DAT", false},
                                                   {"." + sep + "A.DAT", false},
                                                   {"SUB" + sep + "." + sep + "A.DAT", false},
                                                   {"SUB" + sep + ".." + sep + "A.DAT", false},
                                                   {"..", false},
                                                   {"A..DAT", true}}) {
    EXPECT_EQ(isNormalPath(c.text), c.normal) << c.text;
    if (c.normal) {
      EXPECT_EQ(std::filesystem::path(c.text).lexically_normal().string(), c.text);
    }
  }
  if (sep != "/") {
    EXPECT_FALSE(isNormalPath("SUB/A.DAT"));
  }
}

}  // namespace
}  // namespace korvel
