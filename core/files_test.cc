#include "core/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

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
  // The file is stored in capitals, so where letter case counts, the small spelling is found only
  // by listing the folder.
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
  // Gives A0 to Z0, then A1 to N1: all 40 records differ, so a wrong offset shows.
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
    // The first read brings in all 80 bytes, so the reads up to record 5 are served from the
    // window. Record 41 leaves it empty at byte 80, and 38 then reads anew from byte 74.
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
  // The few bytes written so far are still in the buffer; close() hands them to the system before
  // the file is read back.
  out->close();
  EXPECT_EQ(folder.read("OUT.TXT"), " one\r\n \r\nxy");
}

#ifndef _WIN32
// Nothing but a regular file is opened: a FIFO nobody writes into would
// block an open for reading, one nobody reads would block one for writing.
TEST(FileSystem, OnlyRegularFilesAreOpened) {
  testing::TempFolder folder;
  ASSERT_EQ(mkfifo((folder.path() / "PIPE.TXT").c_str(), 0644), 0);
  // The target does not exist, yet the link counts as Other, not Missing. As Missing it would pass
  // the kind check in create(), and opening it could make the target.
  std::filesystem::create_symlink("NOWHERE.TXT", folder.path() / "DANGLING.TXT");
  std::filesystem::create_symlink("/dev/null", folder.path() / "DEVICE.TXT");
  DiskFileSystem files{folder.path()};
  for (const char* name : {"PIPE.TXT", "dangling.txt", "DEVICE.TXT"}) {
    EXPECT_EQ(files.kind(name), FileKind::Other) << name;
    EXPECT_FALSE(files.openText(name)) << name;
    EXPECT_FALSE(files.openRecords(name, 2)) << name;
    EXPECT_FALSE(files.create(name)) << name;
    // Called directly, past the kind check in openText(), so the open itself has to refuse.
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
  // Same contents as A.DAT, so only the file itself can tell the two apart.
  folder.write("B.DAT", "x");
  std::error_code noLinks;  // the Windows build makes no symbolic links
  std::filesystem::create_symlink("A.DAT", folder.path() / "SOFT", noLinks);
  std::filesystem::create_hard_link(folder.path() / "A.DAT", folder.path() / "HARD");
  DiskFileSystem files{folder.path()};
  // Two empty results compare equal, so without this check the comparisons below could pass with
  // no identity at all.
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

// Bytes from a string, with a seek that can fail and reads that fail from
// a given byte on.
class StringSource : public ByteSource {
 public:
  StringSource(std::string bytes, bool seekFails, size_t failAt = std::string::npos)
      : bytes_(std::move(bytes)), seekFails_(seekFails), failAt_(failAt) {}
  long read(char* to, size_t size) override {
    if (at_ >= failAt_) return -1;
    const size_t n = std::min({size, bytes_.size() - std::min(at_, bytes_.size()), failAt_ - at_});
    std::copy_n(bytes_.data() + at_, n, to);
    at_ += n;
    return static_cast<long>(n);
  }
  bool seek(std::uint64_t offset) override {
    if (seekFails_) return false;
    at_ = static_cast<size_t>(offset);
    return true;
  }

 private:
  std::string bytes_;
  bool seekFails_;
  size_t failAt_;
  size_t at_ = 0;
};

// A sink that takes `room` bytes and then fails; its close fails when asked.
class ShortSink : public ByteSink {
 public:
  ShortSink(std::string& written, size_t room, bool closeFails)
      : written_(written), room_(room), closeFails_(closeFails) {}
  bool write(const char* bytes, size_t size) override {
    if (written_.size() + size > room_) return false;
    written_.append(bytes, size);
    return true;
  }
  bool close() override { return !closeFails_; }

 private:
  std::string& written_;
  size_t room_;
  bool closeFails_;
};

// The readers and the output file of no file are not open and read or
// write nothing; none of them fails.
TEST(FileSystem, ReadersAndOutputsOfNoFileDoNothing) {
  TextReader text(nullptr, "NONE.TXT");
  EXPECT_FALSE(text.isOpen());
  EXPECT_FALSE(text.readable());
  EXPECT_EQ(text.next(), std::nullopt);
  EXPECT_FALSE(text.failed());
  RecordFile records(nullptr, 16);
  std::string out = "old";
  EXPECT_FALSE(records.isOpen());
  EXPECT_FALSE(records.read(1, out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(records.failed());
  OutputFile file(nullptr, "NONE.TXT");
  file.record("a record");
  file.raw("bytes");
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(file.close());
  EXPECT_FALSE(file.failed());
  EXPECT_EQ(trimName("   "), "");
}

// A record file whose seek fails has failed, and reads nothing; a read
// error inside the record leaves what came before it.
TEST(FileSystem, ARecordFileWhoseSeekOrReadFailsHasFailed) {
  const struct {
    bool seekFails;
    size_t failAt;
    long record;
    bool read;
    std::string out;
    bool failed;
  } cases[] = {
      {false, std::string::npos, 2, true, "BBBB", false},
      {true, std::string::npos, 2, false, "", true},
      {false, 6, 2, false, "BB", true},
      {false, std::string::npos, 4, false, "", false},  // past the end: no fault
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    RecordFile records(std::make_unique<StringSource>("AAAABBBBCCCC", c.seekFails, c.failAt), 4);
    std::string out;
    EXPECT_EQ(records.read(c.record, out), c.read);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(records.failed(), c.failed);
  }
}

// A text reader that fails part of the way gives the lines before the
// fault, then nothing, and says it failed; it stays readable while lines
// it has read ahead are left.
TEST(FileSystem, ATextReaderThatFailsGivesTheLinesBeforeTheFault) {
  TextReader text(std::make_unique<StringSource>("one\r\ntwo\nthree\n", false, 9), "T.TXT");
  EXPECT_TRUE(text.readable());
  EXPECT_EQ(text.next(), "one");
  EXPECT_TRUE(text.readable());
  EXPECT_EQ(text.next(), "two");
  EXPECT_EQ(text.next(), std::nullopt);
  EXPECT_TRUE(text.failed());
  EXPECT_FALSE(text.readable());
  EXPECT_EQ(text.next(), std::nullopt);
}

// Once a write fails nothing more is written; a failed close fails the file.
TEST(FileSystem, AnOutputFileThatCannotBeWrittenSaysSo) {
  const struct {
    size_t room;
    bool closeFails;
    bool closed;
  } cases[] = {{1000, false, true}, {1000, true, false}, {4, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    std::string written;
    OutputFile file(std::make_unique<ShortSink>(written, c.room, c.closeFails), "OUT.TXT");
    file.record("first");
    file.raw("<raw>");
    file.record("");
    EXPECT_EQ(file.close(), c.closed);
    EXPECT_EQ(file.failed(), !c.closed);
    EXPECT_EQ(written, c.room < 100 ? "" : "first\r\n<raw> \r\n");
    file.record("after the close");
    EXPECT_FALSE(file.isOpen());
  }
}

// Bytes of any length given to raw() come out whole and in order between the
// records, as one block or many; a file without room for them fails, and
// nothing after them is written.
TEST(FileSystem, RawBytesOfAnyLengthKeepTheirPlace) {
  const std::string page(200 * 1024, 'p');
  const struct {
    size_t length;
    size_t room;
    bool whole;
  } cases[] = {{5, 1u << 20, true},          {64 * 1024 - 10, 1u << 20, true}, {64 * 1024, 1u << 20, true},
               {200 * 1024, 1u << 20, true}, {200 * 1024, 100 * 1024, false},  {64 * 1024, 8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string bytes = page.substr(0, c.length);
    std::string written;
    OutputFile file(std::make_unique<ShortSink>(written, c.room, false), "OUT.HTML");
    file.record("first");
    file.raw(bytes);
    file.raw("<end>");
    file.record("last");
    EXPECT_EQ(file.close(), c.whole);
    if (c.whole)
      EXPECT_EQ(written, "first\r\n" + bytes + "<end>last\r\n");
    else
      EXPECT_EQ(written.find("last"), std::string::npos);
  }
}

}  // namespace
}  // namespace korvel
