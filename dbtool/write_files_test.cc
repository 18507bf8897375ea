/*
 * Drives writeWhole(), FileBatch and readWhole() into their failures and checks the result, the
 * reason given and what is left behind. The writing tests run on a folder in memory whose switches
 * make one chosen step fail. Reading uses a real temporary folder for a folder, a missing file and
 * the size limit, and files in memory for faults in the middle of a read. Reasons are compared
 * word for word, so rewording one in the reader or writer means changing it here too.
 */
#include "dbtool/write_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/memory_files.h"

#include "tests/memory_write_folder.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

namespace fs = std::filesystem;
using testing::MemoryWriteFolder;
using testing::TempFolder;

// Matches by a piece of the name, and serves both to fake taken names and to look for leftovers.
// If the writer's temporary names change, this text must follow, or the leftover check would pass
// without seeing anything.
bool temporaryName(const fs::path& path) { return path.filename().string().find(".korvel-db-") != std::string::npos; }

// Each way a write fails: what it returns, what it says, and that no byte of
// it is left anywhere (the name stays free or keeps its old file).
TEST(WriteFiles, AFailedWriteLeavesNothingAndSaysWhy) {
  const fs::path root = "memory";
  const fs::path file = root / "OUT.TXT";
  // Shared by reference with the one fault that counts looks at the target name, so it must
  // outlive the table of cases.
  int calls = 0;
  const struct Case {
    const char* what;
    std::function<void(MemoryWriteFolder&)> fault;
    bool mayReplace;
    WriteResult result;
    std::string why;
  } cases[] = {
      {"a name already taken", [](MemoryWriteFolder& f) { f.files.add("OUT.TXT", "old"); }, false, WriteResult::Exists,
       ""},
      {"a folder in the way of a replacement", [](MemoryWriteFolder& f) { f.files.addFolder("OUT.TXT"); }, true,
       WriteResult::Exists, ""},
      {"every temporary name taken",
       [](MemoryWriteFolder& f) {
         // Every temporary name looks taken, however many are tried, so the expected Failed also
         // shows that the search for a free one ends.
         f.kindOf = [](const fs::path& p) -> std::optional<FileKind> {
           if (temporaryName(p)) return FileKind::Regular;
           return std::nullopt;
         };
       },
       false, WriteResult::Failed, "no temporary name is free in its folder"},
      {"the name taken while the file was written",
       [&calls](MemoryWriteFolder& f) {
         // The first look at OUT.TXT makes calls 1 and claims nothing; from the second on, calls
         // is above 1 and a regular file is reported. The name thus seems to be taken between the
         // first check and the rename.
         f.kindOf = [&calls](const fs::path& p) -> std::optional<FileKind> {
           if (p.filename() == "OUT.TXT" && ++calls > 1) return FileKind::Regular;
           return std::nullopt;
         };
       },
       false, WriteResult::Exists, ""},
      {"a close that fails", [](MemoryWriteFolder& f) { f.failClose = true; }, false, WriteResult::Failed,
       "it could not be closed in order (Input/output error)"},
      {"a full disk", [](MemoryWriteFolder& f) { f.files.setCapacity(3); }, false, WriteResult::Failed,
       "not every byte could be written (No space left on device)"},
      {"no file can be made", [](MemoryWriteFolder& f) { f.refuseCreate = true; }, false, WriteResult::Failed,
       "its folder does not let a file be made (Permission denied)"},
      {"no rename", [](MemoryWriteFolder& f) { f.refuseRename = true; }, true, WriteResult::Failed,
       "it could not be put in place (Device or resource busy)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset, a count left from an earlier round could make the name look taken at the
    // first look.
    calls = 0;
    MemoryWriteFolder folder(root);
    c.fault(folder);
    // Measured after the fault is set up, since a fault may itself add a file, such as the old
    // OUT.TXT.
    const size_t before = folder.files.used();
    std::string why;
    EXPECT_EQ(writeWhole(file, "new bytes", c.mayReplace, &why, folder), c.result);
    // The text is fresh in each round, so the Exists cases also show that no reason is given for
    // them.
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(folder.files.used(), before);  // no temporary file left, no byte of the new one
    for (const auto& name : folder.files.namesIn(root)) EXPECT_FALSE(temporaryName(name)) << name;
  }
}

TEST(WriteFiles, ABatchThatFailsTakesAwayWhatItWrote) {
  MemoryWriteFolder folder("memory");
  folder.files.add("OLD.TXT", "old");
  {
    // The block ends the batch without keep(), so its destructor has run before the checks below.
    FileBatch batch(folder);
    EXPECT_EQ(batch.write("memory/A.TXT", "a"), WriteResult::Written);
    EXPECT_EQ(batch.write("memory/OLD.TXT", "replaced", true), WriteResult::Written);
    // Switched on only now, so that two writes have succeeded before the third fails.
    folder.refuseCreate = true;
    std::string why;
    EXPECT_EQ(batch.write("memory/B.TXT", "b", false, &why), WriteResult::Failed);
  }
  // The new file is gone; a file that was there before is not taken away.
  EXPECT_FALSE(folder.files.has("A.TXT"));
  EXPECT_FALSE(folder.files.has("B.TXT"));
  EXPECT_EQ(folder.files.contents("OLD.TXT"), "replaced");

  FileBatch kept(folder);
  // The folder is the one used above and would still refuse to make C.TXT.
  folder.refuseCreate = false;
  EXPECT_EQ(kept.write("memory/C.TXT", "c"), WriteResult::Written);
  kept.keep();
  // keep() emptied the list of written files, so neither this call nor the destructor has anything
  // to take away.
  kept.undo();
  EXPECT_EQ(folder.files.contents("C.TXT"), "c");
}

TEST(WriteFiles, OnlyAWholeRegularFileIsRead) {
  TempFolder tmp;
  std::string bytes, why;
  EXPECT_FALSE(readWhole(tmp.path(), bytes, why));
  EXPECT_EQ(why, "cannot be read");
  EXPECT_FALSE(readWhole(tmp.path() / "nosuch.csv", bytes, why));
  EXPECT_EQ(why, "cannot be read");
  tmp.write("big.csv", "");
  // Grows the empty file to one byte over the limit, 67108864 + 1 = 67108865, the number the
  // message must show.
  fs::resize_file(tmp.path() / "big.csv", MaxWholeFileBytes + 1);
  EXPECT_FALSE(readWhole(tmp.path() / "big.csv", bytes, why));
  EXPECT_EQ(why, "is larger than 64 MiB (67108865 bytes), the most korvel-db reads of one file");
  EXPECT_TRUE(bytes.empty());
  tmp.write("small.csv", std::string(70000, 'x'));
  EXPECT_TRUE(readWhole(tmp.path() / "small.csv", bytes, why));
  EXPECT_EQ(bytes, std::string(70000, 'x'));
}

// Faults of the disk, on files in memory: an open that fails and reads that
// fail at once or after the first block give "cannot be read" and nothing
// of the file.
TEST(WriteFiles, AReadThatFailsKeepsNothing) {
  const struct {
    const char* what;
    bool failOpen;
    // Nothing means no read error; 70000 lets part of the 80000 bytes be read before the fault.
    std::optional<size_t> readErrorAfter;
  } cases[] = {
      {"an open that fails", true, std::nullopt},
      {"a read error at the first byte", false, 0},
      {"a read error after the first block", false, 70000},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    files.add("F.CSV", std::string(80000, 'x'));
    files.faults("F.CSV").failOpen = c.failOpen;
    files.faults("F.CSV").readErrorAfter = c.readErrorAfter;
    // Starts with old text, so that an empty result proves the output is cleared even when the
    // open fails.
    std::string bytes = "old", why;
    EXPECT_FALSE(readWhole(files, *files.resolve("F.CSV"), bytes, why)) << c.what;
    EXPECT_EQ(why, "cannot be read") << c.what;
    EXPECT_TRUE(bytes.empty()) << c.what;
  }
  // The same 80000 bytes without a fault are read whole, so the failures above come from the
  // faults and not from the file.
  MemoryFileSystem files;
  files.add("F.CSV", std::string(80000, 'x'));
  std::string bytes, why;
  EXPECT_TRUE(readWhole(files, *files.resolve("F.CSV"), bytes, why));
  EXPECT_EQ(bytes.size(), 80000u);
}

}  // namespace
}  // namespace korvel::db
