#include "database/source_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_files.h"

namespace korvel {
namespace {

TEST(SourceTables, TheirNamesFollowTheDescriptor) {
  const struct {
    const char* descriptor;
    SourceTable table;
    std::optional<std::string> name;
  } cases[] = {
      {"CLDF.DSC      ", SourceTable::Societies, "CLDF.SOC"},
      {"CLDF.DSC", SourceTable::Variables, "CLDF.VRS"},
      {"CLDF", SourceTable::Raw, "CLDF.RAW"},
      {"B:CLDF.DSC", SourceTable::Raw, "B:CLDF.RAW"},
      {"A.B:CLDF", SourceTable::Societies, "A.B:CLDF.SOC"},  // the dot of a drive, not an extension
      {"ABCDEFGHIJK.DSC", SourceTable::Societies, std::nullopt},
      {"              ", SourceTable::Societies, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sourceTableName(c.descriptor, c.table), c.name) << c.descriptor;
}

// A record written and read back gives its fields; commas and quotes are
// quoted, line ends inside a field become blanks.
TEST(SourceTables, RecordsKeepTheirFields) {
  const struct {
    std::vector<std::string> fields;
    std::string record;
    std::vector<std::string> back;
  } cases[] = {
      {{"1", "B004", "plain"}, "1,B004,plain", {"1", "B004", "plain"}},
      {{"2", "a, b", "say \"hi\""}, "2,\"a, b\",\"say \"\"hi\"\"\"", {"2", "a, b", "say \"hi\""}},
      {{"3", "two\r\nlines", ""}, "3,two  lines,", {"3", "two  lines", ""}},
      {{""}, "", {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(csvRecord(c.fields), c.record);
    EXPECT_EQ(csvFields(c.record), c.back) << c.record;
  }
}

// Records that cannot be used are passed over: too few fields, a number
// that is no number or out of range. The binned flag is "1" only.
TEST(SourceTables, RecordsThatCannotBeUsedArePassedOver) {
  MemoryFileSystem files;
  files.add("D.SOC", std::string(SocietiesHeader) +
                         "\n1,s1,One,abcd1234,Africa,-12.5,30\n2,s2,Two\nx,s3,Three,,,,\n0,s0,Zero,,,,\n"
                         "3,s3,\"Three, with a comma\",,Europe,,\n");
  files.add("D.VRS", std::string(VariablesHeader) + "\n1,B001,Fishing,0\n2,B002,Money,1\n3,B003\n40000,B4,Too far,1\n");
  files.add("D.RAW", std::string(RawHeader) + "\n1,2,12.5\n3,2,7\n1,x,3\n2\n");
  const SourceTables t = readSourceTables(files, "D.DSC");
  ASSERT_EQ(t.societies.size(), 2u);
  EXPECT_EQ(t.societies.at(1).glottocode, "abcd1234");
  EXPECT_EQ(t.societies.at(1).latitude, "-12.5");
  EXPECT_EQ(t.societies.at(3).name, "Three, with a comma");
  EXPECT_EQ(t.societies.at(3).longitude, "");
  ASSERT_EQ(t.variables.size(), 2u);
  EXPECT_FALSE(t.variables.at(1).binned);
  EXPECT_TRUE(t.variables.at(2).binned);
  EXPECT_EQ(t.variables.at(2).title, "Money");
  ASSERT_EQ(t.raw.size(), 1u);
  EXPECT_EQ(t.raw.at(2), (std::map<int, std::string>{{1, "12.5"}, {3, "7"}}));

  // A dataset made by hand has none of the files; a descriptor name too
  // long for them has none either.
  EXPECT_FALSE(readSourceTables(files, "OTHER.DSC").hasSocieties());
  EXPECT_TRUE(readSourceTables(files, "ABCDEFGHIJK.DSC").variables.empty());
}

std::vector<std::string> check(const std::string& text, SourceTable table, int cases = 5, int variables = 3) {
  MemoryFileSystem files;
  files.add("T.CSV", text);
  auto file = files.openText("T.CSV");
  EXPECT_TRUE(file);
  return checkSourceTable(*file, table, cases, variables);
}

TEST(SourceTables, TheCheckSaysEachProblemWithItsLine) {
  const std::string societies(SocietiesHeader), variables(VariablesHeader), raw(RawHeader);
  const struct {
    const char* what;
    std::string text;
    SourceTable table;
    std::vector<std::string> problems;
  } cases[] = {
      {"sound", societies + "\n1,a,b,,,,\n5,e,f,,,1,2\n", SourceTable::Societies, {}},
      {"empty", "", SourceTable::Raw, {"line 1: the header must begin case,variable,value"}},
      {"another header",
       raw + "\n",
       SourceTable::Variables,
       {"line 1: the header must begin variable,id,title,binned"}},
      {"few fields and a case out of range",
       societies + "\n1,a,b\n6,a,b,,,,\n",
       SourceTable::Societies,
       {"line 2: fewer than 7 fields", "line 3: case 6 is not a case of the dataset (1 to 5)"}},
      {"a variable out of range",
       variables + "\n3,V3,x,0\n4,V4,y,1\n",
       SourceTable::Variables,
       {"line 3: variable 4 is not a variable of the dataset (1 to 3)"}},
      {"a raw value of neither",
       raw + "\n0,x,1\n",
       SourceTable::Raw,
       {"line 2: case 0 is not a case of the dataset (1 to 5)",
        "line 2: variable x is not a variable of the dataset (1 to 3)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c.text, c.table), c.problems) << c.what;

  // The check stops at 20 problems.
  std::string many = raw;
  for (int k = 0; k < 30; ++k) many += "\n1,9,x";
  const auto problems = check(many, SourceTable::Raw);
  ASSERT_EQ(problems.size(), 20u);
  EXPECT_EQ(problems.back(), "line 21: variable 9 is not a variable of the dataset (1 to 3)");
}

// A file of more records than any dataset can have is refused at the first
// record over.
TEST(SourceTables, TheCheckRefusesMoreRecordsThanTheLimit) {
  std::string text(RawHeader);
  text += '\n';
  text.reserve(text.size() + 6 * (MaxSourceRecords + 1));
  for (int k = 0; k <= MaxSourceRecords; ++k) text += "1,1,x\n";
  EXPECT_EQ(check(text, SourceTable::Raw),
            std::vector<std::string>{"line " + std::to_string(MaxSourceRecords + 2) + ": more than " +
                                     std::to_string(MaxSourceRecords) + " records"});
}

}  // namespace
}  // namespace korvel
