// The file layer's faults, injected through the in-memory file system, and
// what the program does with them.
#include "core/memory_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

#include "core/console.h"
#include "core/input.h"
#include "core/session.h"

namespace korvel {
namespace {

// A session on files in memory, its screen kept.
struct MemorySession {
  // Members are built in the order they are declared, whatever this list says: the streams must
  // stay declared before the console that uses them, and the console and files before the session.
  explicit MemorySession(std::string answers = {})
      : in(std::move(answers)), console(in, out, true), session(console, files) {}
  // The console is finished first, so that whatever finish() still writes is in the text returned.
  std::string screen() {
    console.finish();
    return out.str();
  }
  MemoryFileSystem files;
  std::istringstream in;
  std::ostringstream out;
  Console console;
  Session session;
};

// next() gives nullopt both at the end of the file and at a read error, so a caller must ask
// failed() to tell a whole file from a broken one.
std::vector<std::string> allLines(TextReader& reader) {
  std::vector<std::string> lines;
  while (auto line = reader.next()) lines.push_back(*line);
  return lines;
}

TEST(MemoryFiles, ReadFaults) {
  MemoryFileSystem files;
  files.add("A.TXT", "one\r\ntwo\nthree");
  files.add("GONE.TXT", "x\n");
  files.faults("GONE.TXT").failOpen = true;
  files.addOther("PIPE.TXT");
  files.addFolder("DIR");

  // The lower-case name must find A.TXT. Its content mixes both line endings and ends without one,
  // and still gives three lines.
  auto a = files.openText("a.txt");
  ASSERT_TRUE(a);
  EXPECT_EQ(allLines(*a), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_FALSE(a->failed());
  EXPECT_FALSE(files.openText("GONE.TXT"));
  // failOpen stops opening for writing as well as for reading.
  EXPECT_FALSE(files.create("GONE.TXT"));
  for (const char* name : {"PIPE.TXT", "DIR", "NONE.TXT"}) {
    EXPECT_FALSE(files.openText(name)) << name;
    EXPECT_FALSE(files.openRecords(name, 2)) << name;
  }
  EXPECT_EQ(files.kind("pipe.txt"), FileKind::Other);
  EXPECT_FALSE(files.create("PIPE.TXT"));
  EXPECT_FALSE(files.create("DIR"));

  // A read error after 5 bytes: the first line, then the failure.
  files.faults("A.TXT").readErrorAfter = 5;
  // "one" with its CR and LF is exactly 5 bytes, so the first line arrives whole and the error
  // meets the second call.
  a = files.openText("A.TXT");
  ASSERT_TRUE(a && a->readable());
  EXPECT_EQ(a->next(), "one");
  EXPECT_EQ(a->next(), std::nullopt);
  EXPECT_TRUE(a->failed());
  // With 0 no byte can be read, yet the open itself succeeds: the reader exists and readable()
  // tells the trouble.
  files.faults("A.TXT").readErrorAfter = 0;
  a = files.openText("A.TXT");
  EXPECT_FALSE(a->readable());

  files.add("R.DAT", "aabbccdd");
  // Records are numbered from 1 and are 2 bytes long here. Record 2 is bytes 2 and 3, within the 5
  // readable ones; record 3 needs bytes 4 and 5, so only its "c" arrives and the read fails.
  files.faults("R.DAT").readErrorAfter = 5;
  auto r = files.openRecords("R.DAT", 2);
  std::string record;
  EXPECT_TRUE(r->read(2, record));
  EXPECT_EQ(record, "bb");
  EXPECT_FALSE(r->read(3, record));
  EXPECT_EQ(record, "c");
  EXPECT_TRUE(r->failed());
}

// Record numbers start at 1: a number below it, or records of no length,
// read nothing and are no read error; the record after a refused one is
// still the next.
TEST(MemoryFiles, RecordsBelowTheFirstOrOfNoLengthReadNothing) {
  MemoryFileSystem files;
  files.add("R.DAT", "aabb");
  auto r = files.openRecords("R.DAT", 2);
  ASSERT_TRUE(r);
  std::string record = "old";
  for (long number : {0L, -1L, -40000L}) {
    EXPECT_FALSE(r->read(number, record)) << number;
    EXPECT_EQ(record, "") << number;
  }
  EXPECT_FALSE(r->failed());
  EXPECT_FALSE(r->read(0, record));
  EXPECT_TRUE(r->readNext(record));
  EXPECT_EQ(record, "aa");
  auto empty = files.openRecords("R.DAT", 0);
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->read(1, record));
  EXPECT_EQ(record, "");
}

// Sizes and moves are of regular files only, as on the disk: a folder, a
// FIFO or a missing name has no size and cannot be moved; a file keeps its
// bytes under its new name, and a second name of it has its size.
TEST(MemoryFiles, SizesAndMovesAreOfFilesOnly) {
  MemoryFileSystem files;
  files.add("A.TXT", "abcd");
  files.link("B.TXT", "A.TXT");
  files.addFolder("DIR");
  files.addOther("PIPE");
  const auto at = [&](const char* name) { return files.root() / name; };
  EXPECT_EQ(files.sizeOf(at("A.TXT")), 4u);
  EXPECT_EQ(files.sizeOf(at("B.TXT")), 4u);
  for (const char* name : {"DIR", "PIPE", "NONE"}) {
    EXPECT_EQ(files.sizeOf(at(name)), std::nullopt) << name;
    EXPECT_FALSE(files.move(at(name), at("MOVED"))) << name;
  }
  EXPECT_FALSE(files.has("MOVED"));
  EXPECT_TRUE(files.move(at("A.TXT"), at("C.TXT")));
  EXPECT_FALSE(files.has("A.TXT"));
  EXPECT_EQ(files.contents("C.TXT"), "abcd");
  EXPECT_EQ(files.contents("A.TXT"), "");
}

TEST(MemoryFiles, LongLinesAreCutAndToldOncePerFile) {
  MemoryFileSystem files;
  const std::string exact(MaxLineLength, 'e');
  // The four lines are one far over the limit, a short one, one exactly at the limit, and 70000
  // zero bytes without a line end. The last must be cut too, so MaxLineLength has to stay below
  // 70000.
  files.add("L.TXT",
            std::string(3 * MaxLineLength + 7, 'x') + "\r\nnext\n" + exact + "\r\n" + std::string(70000, '\0'));
  std::vector<std::string> told;
  files.setLongLineNotice([&](const std::string& name) { told.push_back(name); });
  for (int pass = 0; pass < 2; ++pass) {
    auto reader = files.openText("L.TXT");
    auto line = reader->next();
    EXPECT_EQ(*line, std::string(MaxLineLength, 'x'));
    EXPECT_TRUE(reader->lastLineCut());
    // The rest of the cut line is dropped, not handed out as further lines.
    EXPECT_EQ(reader->next(), "next");
    EXPECT_FALSE(reader->lastLineCut());
    // The CR and LF do not count towards the limit, so a line of exactly MaxLineLength is not cut.
    EXPECT_EQ(reader->next(), exact);
    EXPECT_FALSE(reader->lastLineCut());
    EXPECT_EQ(reader->next()->size(), MaxLineLength);
    EXPECT_TRUE(reader->lastLineCut());
    EXPECT_EQ(reader->next(), std::nullopt);
  }
  // Two cut lines in each of two passes make four cuts, but one notice for the file.
  EXPECT_EQ(told, std::vector<std::string>{"L.TXT"});
}

TEST(MemoryFiles, WriteFaultsAreReportedByTheOutputFile) {
  struct Case {
    const char* what;
    std::optional<size_t> writeErrorAfter;
    bool failClose;
    std::optional<size_t> capacity;
    size_t kept;  // bytes that reach the file
  };
  // A record of 8 characters takes 10 bytes in the file with its line end, so 20000 records make
  // 200000 bytes.
  const Case cases[] = {
      {"no fault", std::nullopt, false, std::nullopt, 200000},
      {"write error after 10 bytes", 10, false, std::nullopt, 10},
      {"write error after 100000 bytes", 100000, false, std::nullopt, 100000},
      {"close fails", std::nullopt, true, std::nullopt, 200000},
      {"full disk", std::nullopt, false, 70000 + 4, 70000},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    // These 4 bytes count against the capacity too: of 70000 + 4, OUT.TXT gets 70000.
    files.add("OTHER.TXT", "abcd");
    // The faults are set before OUT.TXT is created and must still hold for the file that create()
    // makes.
    files.faults("OUT.TXT").writeErrorAfter = c.writeErrorAfter;
    files.faults("OUT.TXT").failClose = c.failClose;
    if (c.capacity) files.setCapacity(*c.capacity);
    auto out = files.create("OUT.TXT");
    ASSERT_TRUE(out) << c.what;
    for (int i = 0; i < 20000; ++i) out->record("12345678");
    const bool ok = out->close();
    // A failed close counts as a failure even though all 200000 bytes reached the file.
    EXPECT_EQ(ok, c.kept == 200000 && !c.failClose) << c.what;
    EXPECT_EQ(out->failed(), !ok) << c.what;
    EXPECT_EQ(files.contents("OUT.TXT").size(), c.kept) << c.what;
  }
}

TEST(MemoryFiles, AFailedOutputFileIsReportedOnceAndMarksTheRun) {
  MemorySession s;
  s.files.faults("OUT.TXT").writeErrorAfter = 3;
  s.session.output.file = s.files.create("OUT.TXT");
  for (int i = 0; i < 20000; ++i) s.session.output.both(" a line of the table");
  EXPECT_FALSE(s.session.output.file);
  EXPECT_TRUE(s.session.output.writeFailed);
  s.session.output.close();
  std::string screen = s.screen();
  const std::string message = "\nFile OUT.TXT could not be written completely: the disk may be full";
  ASSERT_NE(screen.find(message), std::string::npos);
  EXPECT_EQ(screen.find(message), screen.rfind(message));

  // A short file fails only when it is closed, before the menu.
  MemorySession t;
  t.files.setCapacity(0);
  t.session.output.file = t.files.create("SMALL.TXT");
  t.session.output.toFile(" one record");
  EXPECT_FALSE(t.session.output.writeFailed);
  t.session.output.close();
  EXPECT_TRUE(t.session.output.writeFailed);
  EXPECT_EQ(t.screen(), "File SMALL.TXT could not be written completely: the disk may be full\n");
}

TEST(MemoryFiles, OpenExistingTellsMissingFromUnreadable) {
  MemorySession s;
  s.files.add("GOOD.TXT", "x\n");
  s.files.add("BAD.TXT", "x\n");
  s.files.faults("BAD.TXT").readErrorAfter = 0;
  s.files.addOther("FIFO.TXT");
  s.files.addFolder("DIR.TXT");
  EXPECT_TRUE(openExisting(s.session, "GOOD.TXT"));
  // BAD.TXT can be opened but not read, so openExisting has to look further than the open.
  for (const char* name : {"BAD.TXT", "FIFO.TXT", "DIR.TXT", "NONE.TXT"}) {
    EXPECT_FALSE(openExisting(s.session, name)) << name;
  }
  // A folder is told as not found, a FIFO as unreadable, and GOOD.TXT adds nothing. The names are
  // padded to 15 columns.
  EXPECT_EQ(s.screen(),
            "File BAD.TXT        cannot be read\n"
            "File FIFO.TXT       cannot be read\n"
            "File DIR.TXT        not found\n"
            "File NONE.TXT       not found\n");
}

// Opening a text file tells the kind its name stands for, as kind() does,
// and opens only a regular file.
TEST(MemoryFiles, OpeningATextFileTellsTheKindOfItsName) {
  MemoryFileSystem files{"/m"};
  files.add("GOOD.TXT", "x\n");
  files.add("BAD.TXT", "x\n");
  files.faults("BAD.TXT").failOpen = true;
  files.addOther("FIFO.TXT");
  files.addFolder("DIR.TXT");
  for (const char* name : {"GOOD.TXT", "good.txt  ", "BAD.TXT", "FIFO.TXT", "DIR.TXT", "NONE.TXT", "", "   "}) {
    SCOPED_TRACE(name);
    FileKind found = FileKind::Other;
    auto reader = files.openText(name, found);
    EXPECT_EQ(found, files.kind(name));
    EXPECT_EQ(reader.has_value(), files.openText(name).has_value());
    EXPECT_EQ(reader.has_value(), found == FileKind::Regular && std::string_view(name) != "BAD.TXT");
  }
}

// A name is found under another spelling of its last part, as on a disk whose
// names keep their case: only among the entries of its own folder, and never
// as a file that was taken away.
TEST(MemoryFiles, NamesResolveToTheSpellingOfTheirFolder) {
  MemoryFileSystem files{"/m"};
  files.add("Data.txt", "x");
  files.add("data.TXT.bak", "x");
  files.add("SUB/Inner.txt", "x");
  files.addFolder("Folder");
  files.faults("GONE.TXT").failOpen = true;  // named, but no file
  struct Case {
    const char* name;
    const char* path;
  };
  for (const Case& c : std::initializer_list<Case>{{"DATA.TXT", "/m/Data.txt"},
                                                   {"data.txt  ", "/m/Data.txt"},
                                                   {"Data.txt", "/m/Data.txt"},
                                                   {"gone.txt", "/m/gone.txt"},
                                                   {"GONE.TXT", "/m/GONE.TXT"},
                                                   {"inner.txt", "/m/inner.txt"},
                                                   {"SUB/INNER.TXT", "/m/SUB/Inner.txt"},
                                                   {"sub/inner.txt", "/m/sub/inner.txt"},
                                                   {"FOLDER", "/m/Folder"},
                                                   {"DATA", "/m/DATA"}}) {
    auto path = files.resolve(c.name);
    ASSERT_TRUE(path) << c.name;
    EXPECT_EQ(path->generic_string(), c.path) << c.name;
  }
  EXPECT_EQ(files.namesIn("/m"), (std::vector<std::string>{"Data.txt", "Folder", "data.TXT.bak"}));
}

// Runs that start from the same files get copies: what one run writes, links
// or removes is not in the base nor in the next copy, and a link of the base
// is a link of the copy.
TEST(MemoryFiles, CopiesOfTheSameFilesAreIndependent) {
  MemoryFileSystem base{"/m"};
  base.add("A.TXT", "a\n");
  base.add("B.TXT", "b\n");
  base.link("LINK.TXT", "A.TXT");
  base.addFolder("SUB");
  base.faults("B.TXT").readErrorAfter = 1;
  for (int run = 0; run < 2; ++run) {
    MemoryFileSystem files{"/m"};
    files.copyFrom(base);
    EXPECT_EQ(files.contents("A.TXT"), "a\n");
    EXPECT_EQ(files.kind("SUB"), FileKind::Folder);
    EXPECT_EQ(files.identity("LINK.TXT"), files.identity("A.TXT"));
    EXPECT_NE(files.identity("B.TXT"), files.identity("A.TXT"));
    auto reader = files.openText("B.TXT");
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->next());
    EXPECT_TRUE(reader->failed());
    // What the run does to its copy.
    auto out = files.create("LINK.TXT");
    ASSERT_TRUE(out);
    out->record("written");
    out->close();
    EXPECT_EQ(files.contents("A.TXT"), "written\r\n");
    files.add("NEW.TXT", "n");
    files.erase("/m/B.TXT");
  }
  EXPECT_EQ(base.contents("A.TXT"), "a\n");
  EXPECT_EQ(base.contents("B.TXT"), "b\n");
  EXPECT_FALSE(base.has("NEW.TXT"));
}

// A file system reset to the base after a run is what a new copy of the base
// would be, whatever the run did to it, and a reset that keeps the files'
// memory gives them new identities as a new copy does.
TEST(MemoryFiles, ResetToTheBaseUndoesWhatARunDid) {
  MemoryFileSystem base{"/m"};
  base.add("A.TXT", "a\n");
  base.add("B.TXT", "b\n");
  base.addFolder("SUB");
  const std::vector<std::string> baseNames{"A.TXT", "B.TXT", "SUB"};
  struct Case {
    const char* what;
    std::function<void(MemoryFileSystem&)> run;
  };
  std::optional<TextReader> open;
  const std::vector<Case> cases = {
      {"nothing", [](MemoryFileSystem&) {}},
      {"a file written over",
       [](MemoryFileSystem& f) {
         auto out = f.create("A.TXT");
         out->record("written");
         out->close();
       }},
      {"a file created", [](MemoryFileSystem& f) { f.create("NEW.TXT")->close(); }},
      {"a file added", [](MemoryFileSystem& f) { f.add("B.TXT", "replaced"); }},
      {"a file removed", [](MemoryFileSystem& f) { f.erase("/m/A.TXT"); }},
      {"a link made", [](MemoryFileSystem& f) { f.link("L.TXT", "B.TXT"); }},
      // A reader left open over the reset keeps what it reads from.
      {"a reader left open", [&](MemoryFileSystem& f) { open = f.openText("B.TXT"); }},
      {"a fault and a full disk",
       [](MemoryFileSystem& f) {
         f.faults("A.TXT").failOpen = true;
         f.setCapacity(0);
       }},
  };
  MemoryFileSystem files{"/m"};
  files.copyFrom(base);
  std::vector<std::string> told;
  files.setLongLineNotice([&](const std::string& name) { told.push_back(name); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files.tellLongLine("A.TXT");
    c.run(files);
    auto before = files.identity("B.TXT");
    files.resetTo(base);
    if (open) {
      EXPECT_EQ(open->next(), "b");
      open.reset();
    }
    EXPECT_EQ(files.namesIn("/m"), baseNames);
    EXPECT_EQ(files.contents("A.TXT"), "a\n");
    EXPECT_EQ(files.contents("B.TXT"), "b\n");
    EXPECT_EQ(files.kind("SUB"), FileKind::Folder);
    EXPECT_NE(files.identity("A.TXT"), files.identity("B.TXT"));
    EXPECT_NE(files.identity("B.TXT"), before);
    EXPECT_TRUE(files.created().empty());
    EXPECT_FALSE(files.capacity());
    EXPECT_TRUE(files.openText("A.TXT"));
    auto out = files.create("C.TXT");
    ASSERT_TRUE(out);
    out->record(std::string(100, 'c'));
    EXPECT_TRUE(out->close());
    files.resetTo(base);
  }
  // Each run's cut line of A.TXT is told again.
  EXPECT_EQ(told.size(), cases.size());
  EXPECT_EQ(base.contents("A.TXT"), "a\n");
  EXPECT_FALSE(base.has("NEW.TXT"));
}

}  // namespace
}  // namespace korvel
