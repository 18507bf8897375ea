// Whole sessions on the in-memory files, with faults put on one file at a
// time: every writer and reader of the program says what went wrong, a failed
// write marks the run for exit status 3, and no database file changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/program.h"
#include "datafiles/stat_table.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

const fs::path Root = fs::path(__FILE__).parent_path().parent_path();

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The files of a database folder of the source tree.
std::map<std::string, std::string> databaseOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(Root / folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = bytesOf(entry.path());
  return files;
}

enum class Fault { None, Open, Write, Close, Full, Read, ReadAtOnce };

struct Outcome {
  std::string screen;
  int status = 0;
  bool writeFailed = false;
  bool databaseKept = true;
  std::optional<std::string> output;  // the named file's bytes, when it exists
};

// A read fault comes after `after` bytes of the file.
Outcome run(const std::string& folder, const std::string& answers, const std::string& file, Fault fault,
            std::size_t after = 40) {
  testing::ScriptedSession s{answers};
  const auto database = databaseOf(folder);
  for (const auto& [name, bytes] : database) s.files.add(name, bytes);
  auto& faults = s.files.faults(file);
  switch (fault) {
    case Fault::None:
      break;
    case Fault::Open:
      faults.failOpen = true;
      break;
    case Fault::Write:
      faults.writeErrorAfter = 40;
      break;
    case Fault::Close:
      faults.failClose = true;
      break;
    case Fault::Full:
      s.files.setCapacity(s.files.used() + 40);
      break;
    case Fault::Read:
      faults.readErrorAfter = after;
      break;
    case Fault::ReadAtOnce:
      faults.readErrorAfter = 0;
      break;
  }
  Outcome r;
  // The exit status as the program gives it: 3 after a failed write, 1 at an
  // early end of input.
  try {
    r.status = runProgram(s.session);
  } catch (const EndOfInput&) {
    r.status = 1;
  }
  s.session.output.close();
  if (s.session.output.writeFailed) r.status = 3;
  r.screen = s.screen();
  r.writeFailed = s.session.output.writeFailed;
  for (const auto& [name, bytes] : database) r.databaseKept = r.databaseKept && s.files.contents(name) == bytes;
  if (s.files.has(file)) r.output = s.files.contents(file);
  return r;
}

struct Writer {
  const char* what;
  const char* folder;
  const char* answers;
  const char* file;
  bool needsStatFiles = false;  // a build without ReadStat writes no such file
};

const Writer Writers[] = {
    {"codes into a KORVEL file", "tests/fixtures/tab-db", "\n\n1,-5\n3\n1\nOUT.TXT\n\n1\n9\ny\n", "OUT.TXT"},
    {"cross-tabulations", "tests/fixtures/tab-db", "\n\n1,-5\n8\n1\nXT.TXT\n1\n2\nn\nn\n1\n2\n5\n-1\n9\ny\n", "XT.TXT"},
    {"a codebook", "tests/fixtures/book-db", "\n\n8,4,1\n5\n\n5\nCB.LST\n9\ny\n", "CB.LST"},
    {"maps into a file", "tests/fixtures/map-db", "\n3\n1,-3\n7\nMAP.TXT\n1,2\n\n\n9\ny\n", "MAP.TXT"},
    {"maps as a web page", "sample", "\n3\n1,6\n7\nMAPS.HTML\n\n\nY\n\n\nN\n9\ny\n", "MAPS.HTML"},
    {"the working data as CSV", "tests/fixtures/book-db", "\n\n8,4,1,9\n3\n1\nW.CSV\n\n9\ny\n", "W.CSV"},
    {"the working data as an SPSS file", "tests/fixtures/book-db", "\n\n8,4,1,9\n3\n1\nW.SAV\n\n9\ny\n", "W.SAV", true},
};

// Each writer, with its file failing to open, failing a write after 40
// bytes, failing its close, and on a disk 40 bytes from full.
TEST(FailurePaths, EveryWriterSaysAFailedWriteAndEndsWithStatusThree) {
  for (const auto& w : Writers) {
    SCOPED_TRACE(w.what);
    if (w.needsStatFiles && !statFilesAvailable()) continue;
    const Outcome good = run(w.folder, w.answers, w.file, Fault::None);
    ASSERT_EQ(good.status, 0) << good.screen;
    ASSERT_TRUE(good.output && good.output->size() > 40);
    EXPECT_EQ(good.screen.find("could not be written"), std::string::npos);
    const std::string cannot = std::string(" File ") + w.file + " cannot be written: check the name and the disk\n";
    // At the start of a screen line the record's carriage control (the
    // blank) is not shown.
    const std::string partly = std::string("File ") + w.file + " could not be written completely: the disk may be full";
    const struct {
      Fault fault;
      const std::string& message;
      std::optional<std::string> output;
    } cases[] = {
        {Fault::Open, cannot, std::nullopt},
        {Fault::Write, partly, good.output->substr(0, 40)},
        {Fault::Close, partly, good.output},
        {Fault::Full, partly, good.output->substr(0, 40)},
    };
    for (const auto& c : cases) {
      const Outcome r = run(w.folder, w.answers, w.file, c.fault);
      EXPECT_NE(r.screen.find(c.message), std::string::npos) << static_cast<int>(c.fault) << "\n" << r.screen;
      EXPECT_EQ(r.screen.find(c.message), r.screen.rfind(c.message)) << "said once";
      EXPECT_EQ(r.status, 3) << static_cast<int>(c.fault);
      EXPECT_EQ(r.output, c.output) << static_cast<int>(c.fault);
      EXPECT_TRUE(r.databaseKept);
    }
  }
}

struct Reader {
  const char* what;
  const char* folder;
  const char* answers;
  const char* file;
};

const Reader Readers[] = {
    {"the directory", "tests/fixtures/tab-db", "\n\n1,-5\n9\ny\n", "KORVEL.DIR"},
    {"the descriptor", "tests/fixtures/tab-db", "\n\n1,-5\n9\ny\n", "TABTESTING.DSC"},
    {"a descriptor of three data files", "tests/fixtures/book-db", "\n\n8,4,1\n5\n\n5\n\n9\ny\n", "BOOK.DSC"},
    {"the parts list", "tests/fixtures/tab-db", "\n\n1,-5\n9\ny\n", "TABPARTS.LST"},
    {"a data file", "tests/fixtures/tab-db", "\n\n1,-5\n9\ny\n", "TABDAT.RA0"},
    {"the case labels", "tests/fixtures/book-db", "\n\n8,4,1\n5\n\n5\n\n9\ny\n", "BOOKLB.TXT"},
    {"the codebook index", "tests/fixtures/book-db", "\n\n8,4,1\n5\n\n5\n\n9\ny\n", "BOOKCB.NDX"},
    {"the codebook", "tests/fixtures/book-db", "\n\n8,4,1\n5\n\n5\n\n9\ny\n", "BOOKCB1.TXT"},
    {"the bibliography index", "tests/fixtures/book-db", "\n2\n5,2\n\n1\n1\n9\ny\n", "BOOKBIB.NDX"},
    {"the bibliography", "tests/fixtures/book-db", "\n2\n5,2\n\n1\n1\n9\ny\n", "BOOKBIB.TXT"},
    {"the coordinates", "tests/fixtures/map-db", "\n3\n1,-3\n7\n\n1,2\n\n\n9\ny\n", "MAPCOORD.DAT"},
    {"the map set", "tests/fixtures/map-db", "\n3\n1,-3\n7\n\n1,2\n\n\n9\ny\n", "MAPSET.TXT"},
    {"the base map", "tests/fixtures/map-db", "\n3\n1,-3\n7\n\n1,2\n\n\n9\ny\n", "MAPBASE.MAP"},
};

// Each reader, with its file failing to open, failing at its first byte and
// failing part of the way (after 40 bytes, or at the start of a line where
// that shows more): what the screen says, and that the run goes on to its
// end.
TEST(FailurePaths, EveryReaderSaysAFileThatCannotBeRead) {
  const struct {
    const char* reader;
    Fault fault;
    const char* message;
    std::size_t after = 40;  // bytes read before a read fault
  } cases[] = {
      {"the directory", Fault::Open, "File KORVEL.DIR     cannot be read\n"},
      {"the directory", Fault::ReadAtOnce, "File KORVEL.DIR     cannot be read\n"},
      {"the directory", Fault::Read, "File KORVEL.DIR     cannot be read to its end: the list stops here\n"},
      {"the descriptor", Fault::Open, " File TABTESTING.DSC cannot be read\n"},
      {"the descriptor", Fault::ReadAtOnce, " File TABTESTING.DSC cannot be read\n"},
      {"the descriptor", Fault::Read,
       "\nFile TABTESTING.DSC cannot be read to its end: none of its variables are used\n"},
      {"a descriptor of three data files", Fault::Read,
       "\nFile BOOK.DSC       cannot be read to its end: none of its variables are used\n", 120},
      {"a descriptor of three data files", Fault::Read,
       "\nFile BOOK.DSC       cannot be read to its end: only variables 1 to 8 are used\n", 150},
      {"a descriptor of three data files", Fault::Read,
       "\nFile BOOK.DSC       cannot be read to its end: only variables 1 to 16 are used\n", 184},
      {"the parts list", Fault::Open, "File TABPARTS.LST   cannot be read\n"},
      {"the parts list", Fault::ReadAtOnce, "File TABPARTS.LST   cannot be read\n"},
      {"a data file", Fault::Open, "\nFile TABDAT.RA0     cannot be read\n"},
      {"a data file", Fault::ReadAtOnce, "Read error, case   1: check record length on file"},
      {"a data file", Fault::Read, "Read error, case   4: check record length on file"},
      {"the case labels", Fault::Open, "File BOOKLB.TXT     cannot be read\n"},
      {"the case labels", Fault::Read, "Error reading Society LABELS \n"},
      {"the codebook index", Fault::Open, " File BOOKCB.NDX     cannot be read\n"},
      {"the codebook index", Fault::ReadAtOnce, " File BOOKCB.NDX     cannot be read\n"},
      {"the codebook index", Fault::Read,
       " File BOOKCB.NDX     cannot be read to its end: none of its lines are used\n", 10},
      {"the codebook index", Fault::Read,
       " File BOOKCB.NDX     cannot be read to its end: only its first line is used\n", 22},
      {"the codebook", Fault::Open, " File BOOKCB1.TXT    cannot be read\n"},
      {"the codebook", Fault::Read, "Error in finding Variable    4\n"},
      {"the bibliography index", Fault::Open, " File BOOKBIB.NDX    cannot be read\n"},
      {"the bibliography index", Fault::Read,
       " File BOOKBIB.NDX    cannot be read to its end: none of its lines are used\n", 10},
      {"the bibliography", Fault::Open, " File BOOKBIB.TXT    cannot be read\n"},
      {"the coordinates", Fault::Open, "Reading coords ...  File MAPCOORD.DAT   cannot be read\n"},
      {"the coordinates", Fault::Read,
       "Reading coords ...  Read error case    3 check record length ofMAPCOORD.DAT  \n"},
      {"the map set", Fault::Open, "File MAPSET.TXT     cannot be read\n"},
      {"the map set", Fault::Read,
       "\nFile MAPSET.TXT     cannot be read to its end: the places after its line 2 are those of the coordinates\n",
       26},
  };
  for (const auto& c : cases) {
    const Reader* reader = nullptr;
    for (const auto& r : Readers)
      if (std::string(r.what) == c.reader) reader = &r;
    ASSERT_TRUE(reader) << c.reader;
    const Outcome good = run(reader->folder, reader->answers, reader->file, Fault::None);
    const Outcome r = run(reader->folder, reader->answers, reader->file, c.fault, c.after);
    EXPECT_EQ(good.screen.find(c.message), std::string::npos) << c.reader;
    EXPECT_NE(r.screen.find(c.message), std::string::npos) << c.reader << " " << static_cast<int>(c.fault) << "\n"
                                                           << r.screen;
    EXPECT_NE(r.status, 3) << c.reader;  // nothing was written
    EXPECT_TRUE(r.databaseKept) << c.reader;
  }
}

// The tables page, the export and the map page take their titles and value
// labels from the codebook read quietly. When its index cannot be read to its
// end, the labels of the files after the lines read are missing: the screen
// says so once in each action that looked labels up, with the line the
// codebook listing gives, and the output is still written in full.
TEST(FailurePaths, LabelsFromAnIndexThatCannotBeReadAreSaidOncePerAction) {
  const std::string bookTables = "\n\n8,4,1,9\n8\n1\nT.HTML\n1\n2\nn\nn\n1\n9\n\n";
  const struct {
    const char* what;
    const char* folder;
    std::string answers;
    const char* output;
    const char* index;
    Fault fault;
    std::size_t after;
    const char* message;    // without its carriage control, which shows as a blank or a line end
    const char* lostLabel;  // in the output without the fault, not with it
    int times;
    bool needsStatFiles;
  } cases[] = {
      {"tables page, cut after a line", "tests/fixtures/book-db", bookTables + "-1\n9\ny\n", "T.HTML", "BOOKCB.NDX",
       Fault::Read, 22, "File BOOKCB.NDX     cannot be read to its end: only its first line is used\n",
       "Society name, piece 1", 1, false},
      {"tables page, unreadable", "tests/fixtures/book-db", bookTables + "-1\n9\ny\n", "T.HTML", "BOOKCB.NDX",
       Fault::ReadAtOnce, 0, "File BOOKCB.NDX     cannot be read\n", "Gathering", 1, false},
      {"tables page, unopened", "tests/fixtures/book-db", bookTables + "-1\n9\ny\n", "T.HTML", "BOOKCB.NDX",
       Fault::Open, 0, "File BOOKCB.NDX     cannot be read\n", "Gathering", 1, false},
      {"two tables pages", "tests/fixtures/book-db", bookTables + "-1\n8\n1\nT.HTML\ny\n1\n\nn\nn\n1\n9\n\n-1\n9\ny\n",
       "T.HTML", "BOOKCB.NDX", Fault::Read, 10,
       "File BOOKCB.NDX     cannot be read to its end: none of its lines are used\n", "Gathering", 2, false},
      {"export", "tests/fixtures/book-db", "\n\n8,4,1,9\n3\n1\nW.SAV\n\n9\ny\n", "W.SAV", "BOOKCB.NDX", Fault::Read, 22,
       "File BOOKCB.NDX     cannot be read to its end: only its first line is used\n", "Society name, piece 1", 1,
       true},
      {"map page", "sample", "\n3\n1,6\n7\nMAPS.HTML\n\n\nY\n\n\nN\n9\ny\n", "MAPS.HTML", "SAMPCB.NDX", Fault::Read, 10,
       "File SAMPCB.NDX     cannot be read to its end: none of its lines are used\n", "Gathering", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome good = run(c.folder, c.answers, c.output, Fault::None);
    ASSERT_EQ(good.status, 0) << good.screen;
    ASSERT_TRUE(good.output);
    EXPECT_EQ(good.screen.find("cannot be read"), std::string::npos);
    Outcome r = run(c.folder, c.answers, c.index, c.fault, c.after);
    EXPECT_EQ(r.status, 0) << r.screen;
    EXPECT_TRUE(r.databaseKept);
    if (c.needsStatFiles && !statFilesAvailable()) {
      // Without the library nothing is exported, and no label is looked up.
      EXPECT_EQ(r.screen.find(c.message), std::string::npos) << r.screen;
      continue;
    }
    ASSERT_NE(good.output->find(c.lostLabel), std::string::npos);
    int times = 0;
    for (size_t at = r.screen.find(c.message); at != std::string::npos; at = r.screen.find(c.message, at + 1)) ++times;
    EXPECT_EQ(times, c.times) << r.screen;
    // The run with the fault, its output read back from the same answers.
    testing::ScriptedSession s{c.answers};
    for (const auto& [name, bytes] : databaseOf(c.folder)) s.files.add(name, bytes);
    auto& faults = s.files.faults(c.index);
    if (c.fault == Fault::Open)
      faults.failOpen = true;
    else
      faults.readErrorAfter = c.fault == Fault::ReadAtOnce ? 0 : c.after;
    try {
      runProgram(s.session);
    } catch (const EndOfInput&) {
    }
    s.session.output.close();
    ASSERT_TRUE(s.files.has(c.output));
    EXPECT_EQ(s.files.contents(c.output).find(c.lostLabel), std::string::npos);
  }
}

// Whole sessions on a disk that is full from the start, compared byte for
// byte with the screen and status a run of the program must give. Each folder
// of tests/full-disk holds a session as tests/sessions does (db/, input.txt,
// expected.txt, status) and `folders`, the folders the disk has beside the
// database, one a line. A full disk cannot be made on every machine, so these
// run on the in-memory files.
TEST(FailurePaths, SessionsOnAFullDiskGiveTheirScreenAndStatus) {
  bool found = false;
  for (const auto& folder : fs::directory_iterator(Root / "tests/full-disk")) {
    const fs::path dir = folder.path();
    SCOPED_TRACE(dir.filename().string());
    found = true;
    testing::ScriptedSession s{bytesOf(dir / "input.txt")};
    const auto database = databaseOf(fs::relative(dir / "db", Root).string());
    for (const auto& [name, bytes] : database) s.files.add(name, bytes);
    std::istringstream folders(bytesOf(dir / "folders"));
    for (std::string name; std::getline(folders, name);)
      if (!name.empty()) s.files.addFolder(name);
    s.files.setCapacity(s.files.used());
    int status = 0;
    try {
      status = runProgram(s.session);
    } catch (const EndOfInput&) {
      status = 1;
    }
    s.session.output.close();
    if (s.session.output.writeFailed) status = 3;
    EXPECT_EQ(s.screen(), bytesOf(dir / "expected.txt"));
    EXPECT_EQ(std::to_string(status) + "\n", bytesOf(dir / "status"));
    for (const auto& [name, bytes] : database) EXPECT_EQ(s.files.contents(name), bytes) << name;
  }
  EXPECT_TRUE(found) << "no session under tests/full-disk";
}

}  // namespace
}  // namespace korvel
