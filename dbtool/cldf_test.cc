/*
 * Checks the storage of data rows, the parsing of numbers, the trimming of blanks and the reading
 * of a whole CLDF folder. The first tests call the small helpers directly with texts at the edges
 * of what they accept. The folder tests go through readCldfFolder(), once on real files in a
 * temporary folder and once on files in memory that can be made to fail. Each pass of those two
 * starts with a new CldfDataset and Problem, so nothing read earlier can make a later pass
 * succeed.
 */
#include "dbtool/cldf.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/memory_files.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

// Values of every length come back as they were added, whatever was added
// between (a value met before is stored once, a long one with a longer
// length).
TEST(DataRows, EveryValueComesBackAsItWasAdded) {
  // The lengths stand on both sides of where the stored length grows by a byte: 127 fits in one
  // 7-bit group, 128 needs two (0x80, 0x01), 16383 still two and 16384 three. The last text is
  // given its size, as a plain literal would end at the zero byte.
  const std::vector<std::string> values = {"",
                                           "1",
                                           "NA",
                                           std::string(127, 'a'),
                                           std::string(128, 'b'),
                                           std::string(16383, 'c'),
                                           std::string(16384, 'd'),
                                           std::string(300000, 'e'),
                                           "1",
                                           "12.5",
                                           std::string(128, 'b'),
                                           std::string("a\0b", 3)};
  DataRows rows;
  // The repeated rounds add texts that are already stored. The code runs through -1, 0 and 1, so a
  // row without a code is covered too.
  for (int round = 0; round < 3; ++round)
    for (size_t k = 0; k < values.size(); ++k)
      rows.add(static_cast<int>(k) + 2, round, static_cast<int>(k), round - 1, values[k]);
  ASSERT_EQ(rows.size(), 3 * values.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    const DataRow& d = rows[r];
    const size_t k = r % values.size();
    EXPECT_EQ(rows.value(d), values[k]) << r;
    EXPECT_EQ(d.line, static_cast<int>(k) + 2);
    EXPECT_EQ(d.society, static_cast<int>(r / values.size()));
    EXPECT_EQ(d.variable, static_cast<int>(k));
    EXPECT_EQ(d.code, static_cast<int>(r / values.size()) - 1);
  }
  // The rows must stay usable after clear(): the next row is row 0, and its text is found among
  // those stored since.
  rows.clear();
  EXPECT_TRUE(rows.empty());
  rows.add(0, 0, 0, -1, "again");
  EXPECT_EQ(rows.value(rows[0]), "again");
}

// Coordinates and values as they are written in CSV files: blanks and tabs
// around them, a leading plus, and texts that only look like numbers.
TEST(ParseNumber, ReadsDecimalNumbersAndNothingElse) {
  // A number must take up the whole text, so "12 N" and "0x10" give nothing rather than 12 and 0.
  // One too large for a double, such as "1e999", gives nothing rather than infinity.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12.0},
      {" \t-3.25\t ", -3.25},
      {"+61.5", 61.5},
      {"+0", 0.0},
      {".5", 0.5},
      {"1e3", 1000.0},
      {"2E-2", 0.02},
      {"", std::nullopt},
      {" \t ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"e5", std::nullopt},
      {"1-2", std::nullopt},
      {"+1-2", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e", std::nullopt},
      {"12 N", std::nullopt},
      {"0x10", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1e999", std::nullopt},
      {"-1e999", std::nullopt},
      {"+1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Trim, TakesBlanksAndTabsFromBothEndsOnly) {
  EXPECT_EQ(trim(" \t a b\t \t"), "a b");
  EXPECT_EQ(trim("\t\t"), "");
  EXPECT_EQ(trimmed("\tx"), "x");
  // A carriage return is neither blank nor tab, so it stays.
  EXPECT_EQ(trimmed("x\r"), "x\r");
}

namespace fs = std::filesystem;

// Binary mode keeps each line end as given on every platform. The stream is a temporary, so the
// file is closed before the function returns.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A small dataset typed by hand: tabs around the fields, a plus before a
// coordinate, topics with gaps between their commas, and the folder named
// with a slash at its end as the shell completes it.
TEST(CldfFolder, ReadsFieldsAsTypedAndNamesTheFolderHoweverItEnds) {
  korvel::testing::TempFolder tmp;
  const fs::path folder = tmp.path() / "hand-made";
  fs::create_directory(folder);
  writeFile(folder / "societies.csv", "ID,Name,Latitude,Longitude\n\tS1\t,A,+12.5, -3\nS2,B,12 N,\n");
  // The quoted field splits at its commas into "Politics", a blank, "Kinship" and an empty text;
  // only the two with a name become categories.
  writeFile(folder / "variables.csv", "ID,Name,category\nV1,Rule,\"Politics, ,Kinship,\"\nV2,Size,\n");
  writeFile(folder / "codes.csv", "ID,Var_ID,Name\nV1-1,V1,One\n");
  // The sources of S1 shrink to "a" and "b": empty parts and the repeated "a" are dropped, and
  // "[3]" is cut from its key.
  writeFile(folder / "data.csv", "Soc_ID,Var_ID,Value,Code_ID,Source\nS1,V1,1,V1-1,a;;b[3]; ;a\nS2,V2,7,,\n");
  // For the second and third spelling, filename() would give an empty name and ".", so the
  // folder's name cannot be taken from it directly.
  for (const fs::path& typed : {folder, fs::path(folder.string() + "/"), fs::path(folder.string() + "/.")}) {
    SCOPED_TRACE(typed.string());
    CldfDataset in;
    Problem problem;
    ASSERT_TRUE(readCldfFolder(typed, in, problem)) << problem.text();
    EXPECT_EQ(in.folderName, "hand-made");
    ASSERT_EQ(in.societies.size(), 2u);
    EXPECT_EQ(in.societies[0].id, "S1");
    EXPECT_EQ(in.societies[0].latitude, 12.5);
    EXPECT_EQ(in.societies[0].longitude, -3.0);
    EXPECT_EQ(in.societies[1].latitude, std::nullopt);
    EXPECT_EQ(in.societies[1].latitudeText, "12 N");
    EXPECT_EQ(in.societies[1].longitude, std::nullopt);
    ASSERT_EQ(in.variables.size(), 2u);
    EXPECT_EQ(in.variables[0].categories, (std::vector<std::string>{"Politics", "Kinship"}));
    EXPECT_TRUE(in.variables[1].categories.empty());
    ASSERT_EQ(in.societySources.size(), 2u);
    EXPECT_EQ(in.societySources[0], (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(in.societySources[1].empty());
    // Rows that name sources do not set this; the folder holds no sources.bib.
    EXPECT_FALSE(in.hasSources);
  }
}

// A CLDF folder whose files fail on the disk (on files in memory): each
// says which file cannot be read, and nothing is taken from it.
TEST(CldfFolder, AFileThatCannotBeReadIsNamed) {
  // The first case has no fault and shows that the files are otherwise good. In data.csv the
  // header takes 20 bytes and the first row 8, so an error after 30 strikes within the second row,
  // and the read must fail although one row was complete.
  const struct {
    const char* file;
    bool failOpen;
    std::optional<size_t> readErrorAfter;
    const char* problem;
  } cases[] = {
      {"", false, std::nullopt, ""},
      {"societies.csv", true, std::nullopt, "societies.csv: cannot be read (the folder must hold it)"},
      {"codes.csv", false, 0, "codes.csv: cannot be read (the folder must hold it)"},
      {"data.csv", true, std::nullopt, "data.csv: cannot be read (the folder must hold it)"},
      {"data.csv", false, 0, "data.csv: cannot be read (the folder must hold it)"},
      {"data.csv", false, 30, "data.csv: cannot be read (the folder must hold it)"},
      {"sources.bib", true, std::nullopt, "sources.bib: cannot be read"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    files.add("societies.csv", "ID,Name\nS1,A\nS2,B\n");
    files.add("variables.csv", "ID,Name\nV1,Rule\n");
    files.add("codes.csv", "ID,Var_ID,Name\nV1-1,V1,One\n");
    files.add("data.csv", "Soc_ID,Var_ID,Value\nS1,V1,1\nS2,V1,1\nS1,V1,1\nS2,V1,1\n");
    files.add("sources.bib", "@book{a, title = {A}}\n");
    if (*c.file) {
      files.faults(c.file).failOpen = c.failOpen;
      files.faults(c.file).readErrorAfter = c.readErrorAfter;
    }
    CldfDataset in;
    Problem problem;
    // An empty message in the table stands for a read that succeeds.
    EXPECT_EQ(readCldfFolder(files, "memory", in, problem), !*c.problem) << c.file;
    if (*c.problem) {
      EXPECT_EQ(problem.text(), c.problem) << c.file;
    } else {
      // Each society has two rows for V1: the first is kept and the second only counted, so 2 + 2
      // = 4.
      EXPECT_EQ(in.dataRowCount(), 4u);
      EXPECT_EQ(in.sources.size(), 1u);
    }
  }
}

}  // namespace
}  // namespace korvel::db
