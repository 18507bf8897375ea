/*
 * Checks the export of working data from the file name to the finished bytes: which names ask for
 * a format, what table is built, how it becomes CSV text or a binary file, and what the user is
 * told. Most table tests build an Exported, a scripted session over a small in-memory database,
 * change a file or two in it and then call table(), so edits must come before that call. The
 * writer tests instead open session.output.file, set its name, run writeDataFile() and compare the
 * screen and the stored bytes. Tests that need ReadStat are compiled only with
 * KORVEL_HAVE_READSTAT; they write a table to bytes and read it back to compare values, labels and
 * notes.
 */
#include "datafiles/working_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/format.h"
#include "datafiles/writer.h"
#include "recode/recode.h"
#include "recode/recoded_labels.h"
#include "tabulate/marginals.h"
#include "tests/scripted_session.h"
#include "tests/working_data.h"

#ifdef KORVEL_HAVE_READSTAT
#include "dbtool/stat_files.h"
#endif

namespace korvel {
namespace {

using testing::ScriptedSession;

// The name is matched by its ending after trailing blanks are dropped, because session names are
// padded to 14 characters, as in the first row. There must be a stem before the dot: ".csv" and
// "csv" give nothing, and neither does a longer ending such as ".csvx". A drive prefix as in
// "a:work.Por" does no harm.
TEST(WorkingExport, NamesThatAskForAFormat) {
  const struct {
    const char* name;
    bool export_;
    bool csv;
    StatFormat format;
    bool compressed;
  } cases[] = {
      {"work.csv      ", true, true, StatFormat::Sav, false}, {"WORK.CSV", true, true, StatFormat::Sav, false},
      {"work.sav", true, false, StatFormat::Sav, false},      {"W.ZSAV", true, false, StatFormat::Sav, true},
      {"a:work.Por", true, false, StatFormat::Por, false},    {"work.dta", true, false, StatFormat::Dta, false},
      {"w.XPT", true, false, StatFormat::Xpt, false},         {"w.sas7bdat", true, false, StatFormat::Sas7bdat, false},
      {"work.dat", false, false, StatFormat::Sav, false},     {".csv", false, false, StatFormat::Sav, false},
      {"csv", false, false, StatFormat::Sav, false},          {"work.csvx", false, false, StatFormat::Sav, false},
      {"MAPS.HTML", false, false, StatFormat::Sav, false},
  };
  for (const auto& c : cases) {
    auto target = exportTargetOf(c.name);
    ASSERT_EQ(target.has_value(), c.export_) << c.name;
    // The names that ask for no format end here, since there is no target to look into.
    if (!target) continue;
    EXPECT_EQ(target->csv, c.csv) << c.name;
    // The format field has no meaning for CSV, so it is compared for the other formats only.
    if (!c.csv) {
      EXPECT_EQ(target->format, c.format) << c.name;
    }
    EXPECT_EQ(target->compressed, c.compressed) << c.name;
  }
}

// The formats as the messages name them, with the article each takes.
TEST(WorkingExport, FormatsAreNamedWithTheirArticle) {
  const struct {
    StatFormat format;
    const char* named;
  } cases[] = {
      {StatFormat::Sav, "an SPSS system file"},  {StatFormat::Por, "an SPSS portable file"},
      {StatFormat::Dta, "a Stata file"},         {StatFormat::Sas7bdat, "a SAS data file"},
      {StatFormat::Xpt, "a SAS transport file"},
  };
  for (const auto& c : cases) EXPECT_EQ(aStatFormatName(c.format), c.named);
}

// Variable 3 has three labels, one of them for the missing code -9, and variable 7 has one label
// on a letter code. Later counts rest on this: three numeric labels, one text label, four
// together. The quotes and the comma in the texts are there to reach the label code unaltered.
const char* const Codebook =
    "   3 V0-3      Fishing, \"much\"\r\n"
    "           1   little\r\n"
    "           2   some, more\r\n"
    "          -9   Not known\r\n"
    "   7 V0-7      Crop\r\n"
    "           A   Cereal\r\n";

// Three cases (the working order 5, 2, 9) of variables 3 and 7; a codebook,
// a parts list and coordinates; the source tables only where asked.
struct Exported {
  // Builds the database files first and the working data last. `answers` is the typed input for
  // tests that run a dialogue; table() alone needs none. Without sourceTables the name, region and
  // coordinates must come from the case label, the parts list and the coordinates file.
  explicit Exported(bool sourceTables, const std::string& answers = {}) : s(answers) {
    Session& session = s.session;
    s.folder.write("CB.NDX", "   1  99 CB1.TXT\r\n");
    s.folder.write("CB1.TXT", Codebook);
    // The first two entries have 14 blanks where a file name would stand, so they name no part
    // file. P01.LST is the one that can give a region, and it lists cases 9 and 5 but not 2.
    s.folder.write("PRT.LST", std::string(14, ' ') + "All\r\n" + std::string(14, ' ') + "Typed\r\n" +
                                  "P01.LST       North (2 societies)\r\n");
    s.folder.write("P01.LST", "9\r\n5\r\n");
    std::string coordinates;
    // Records are 16 characters with no line ends, two numbers of 8 each, and the place in the
    // file is the case number: record 5 holds 15.500 and -20.250. Changing the width of one record
    // would shift those after it. Case 2 gets 90 and 0, which the export treats as an unknown
    // place and leaves empty.
    for (int k = 1; k <= 9; ++k)
      coordinates += k == 2 ? "  90.000   0.000" : "  1" + std::to_string(k) + ".500 -20.250";
    s.folder.write("CRD.DAT", coordinates);
    session.dataset.codebookIndex = fit("CB.NDX", 14);
    session.dataset.partsFile = fit("PRT.LST", 14);
    session.dataset.coordinatesFile = fit("CRD.DAT", 14);
    // The source tables below share the stem T of this descriptor name, which is how they belong
    // to the dataset.
    session.dataset.descriptorName = fit("T.DSC", 14);
    if (sourceTables) {
      // Case 9 has no row here and case 5 has no coordinates, so the tests can see that such gaps
      // stay empty. The quoted name holds a comma, and the other name is UTF-8 outside ASCII.
      s.folder.write("T.SOC",
                     "case,id,name,glottocode,region,latitude,longitude,extra\r\n"
                     "2,S2,\"Two, the second\",abcd1234,Oceania,-3.25,140,x\r\n"
                     "5,S5,F\xc3\xbcnf,,Africa,,,\r\n");
      // Variable 3 is binned and so gets a raw column; variable 7 has no row and keeps the name
      // V7.
      s.folder.write("T.VRS", "variable,id,title,binned\r\n3,B-003,Dependence on fishing (full title),1\r\n");
      s.folder.write("T.RAW", "case,variable,value\r\n2,3,12.5\r\n9,3,40\r\n");
    }
    // One list of codes per variable, in row order. Variable 3 has 1, -9 and a blank code,
    // variable 7 has A, B and a blank code.
    testing::fillWorkingData(session.data, {3, 7}, {{" 1", "-9", " ."}, {" A", " B", " ."}});
    // The case list counts from 1 and is set after the fill so that the working order is 5, 2, 9.
    // Case labels are indexed by case number, not by row, and hold two characters per Code: "Fi"
    // and "ve" make "Five".
    session.data.caseList[1] = 5;
    session.data.caseList[2] = 2;
    session.data.caseList[3] = 9;
    session.data.caseLabels[5][0] = Code('F', 'i');
    session.data.caseLabels[5][1] = Code('v', 'e');
  }
  // Builds the table afresh from the files as they are now, so a test may rewrite a file between
  // two calls. Positions count from 1 and run parallel to the variable numbers. The name must be
  // one that exportTargetOf() knows, because its result is dereferenced unchecked.
  StatTable table(const char* name) {
    const std::vector<int> numbers = {3, 7}, positions = {1, 2};
    return workingTable(s.session, numbers, positions, currentLabels(s.session), *exportTargetOf(name));
  }
  ScriptedSession s;
};

std::vector<std::string> names(const StatTable& t) {
  std::vector<std::string> out;
  for (const auto& c : t.columns) out.push_back(c.name);
  return out;
}

TEST(WorkingExport, CsvFromTheDatabaseAlone) {
  Exported e(false);
  const StatTable t = e.table("w.csv");
  // With no societies table there are no id and glottocode columns, so V3 is column 5 and V7
  // column 6; the tests below that use these indexes depend on it.
  EXPECT_EQ(names(t), (std::vector<std::string>{"case", "name", "region", "lat", "lon", "V3", "V7"}));
  EXPECT_EQ(csvRecords(t), (std::vector<std::string>{
                               "case,name,region,lat,lon,V3,V7",
                               "5,Five,North,15.5,-20.25,1,A",
                               "2,,,,,,B",  // no label, no part, the unknown place; -9 is missing
                               "9,,North,19.5,-20.25,,",
                           }));
  EXPECT_EQ(t.columns[5].label, "Fishing, \"much\"");
  EXPECT_TRUE(t.columns[5].integer);
  EXPECT_FALSE(t.columns[6].numeric);
}

// A case's region is the title of the first sample part that lists it, its
// count of societies in parentheses left out (other parentheses stay); a
// part whose file is missing, and lines that are no case number, give none.
TEST(WorkingExport, RegionsAreTheFirstPartThatListsTheCase) {
  Exported e(false);
  // Replaces the parts list before the table is made. Case 5 stands in both P02.LST and P01.LST,
  // and the earlier entry wins, giving "Coast (east)".
  e.s.folder.write("PRT.LST", std::string(14, ' ') + "All\r\n" + std::string(14, ' ') + "Typed\r\n" +
                                  "GONE.LST      Lost (3 societies)\r\n"
                                  "P02.LST       Coast (east)\r\n"
                                  "P01.LST       North (2 societies)\r\n");
  e.s.folder.write("P02.LST", "note\r\n0\r\n5\r\n");
  // A line counts by its leading number, so "2, the second" lists case 2 and gives it North.
  e.s.folder.write("P01.LST", "9\r\n5\r\n2, the second\r\n");
  const StatTable t = e.table("w.csv");
  const std::vector<std::string> n = names(t);
  const auto region = std::find(n.begin(), n.end(), "region");
  ASSERT_NE(region, n.end());
  EXPECT_EQ(t.columns[static_cast<size_t>(region - n.begin())].texts,
            (std::vector<std::string>{"Coast (east)", "North", "North"}));  // cases 5, 2, 9
}

TEST(WorkingExport, CsvWithTheSourceTables) {
  Exported e(true);
  const StatTable t = e.table("w.csv");
  // When the societies table exists it replaces the older sources and is not filled up from them:
  // case 5 has empty coordinates although CRD.DAT holds 15.5, and case 9, which has no row, loses
  // its region North. The raw value does not depend on the code: case 2 shows an empty B_003 for
  // -9 beside the raw 12.5. The hyphen of B-003 becomes an underscore.
  EXPECT_EQ(csvRecords(t), (std::vector<std::string>{
                               "case,id,name,glottocode,region,lat,lon,B_003,B_003_raw,V7",
                               "5,S5,F\xc3\xbcnf,,Africa,,,1,,A",
                               "2,S2,\"Two, the second\",abcd1234,Oceania,-3.25,140,,12.5,B",
                               "9,,,,,,,,40,",
                           }));
  EXPECT_EQ(t.columns[7].label, "Dependence on fishing (full title)");
}

// A column is numeric when every code is a whole number in its plain form
// (" 5", "12", "-3") or blank; "05", "-0", " A" make it a text column. In a
// CSV file the missing codes -1 to -9 are left empty, in either kind.
TEST(WorkingExport, CodesMakeANumberOrATextColumn) {
  // One bad code turns the whole column into text, but the number codes in it are still written
  // without their leading blank: "05" with " 1" gives 05 and 1. In the "-3" row the column stays
  // numeric and the cell is empty, since -3 is a missing code; 99 is an ordinary value.
  const struct {
    std::vector<std::string> codes;
    bool numeric;
    std::vector<std::string> csv;  // the rows after the header
  } cases[] = {
      {{" 5", "12", " ."}, true, {"1,5", "2,12", "3,"}},   {{"-3", " 1", " 2"}, true, {"1,", "2,1", "3,2"}},
      {{"  ", " 1", "99"}, true, {"1,", "2,1", "3,99"}},   {{"05", " 1", " 2"}, false, {"1,05", "2,1", "3,2"}},
      {{"-0", " 1", " ."}, false, {"1,-0", "2,1", "3,"}},  {{" A", "-9", " 1"}, false, {"1,A", "2,", "3,1"}},
      {{"1x", " 1", " 1"}, false, {"1,1x", "2,1", "3,1"}}, {{"--", " 1", " 1"}, false, {"1,--", "2,1", "3,1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codes[0]);
    ScriptedSession s;
    testing::fillWorkingData(s.session.data, {3}, {c.codes});
    const std::vector<int> numbers = {3}, positions = {1};
    const StatTable t = workingTable(s.session, numbers, positions, currentLabels(s.session), *exportTargetOf("w.csv"));
    // This session has no database files and no case labels, so the society columns are left out
    // and the variable is column 1.
    ASSERT_EQ(names(t), (std::vector<std::string>{"case", "V3"}));
    EXPECT_EQ(t.columns[1].numeric, c.numeric);
    std::vector<std::string> rows = csvRecords(t);
    rows.erase(rows.begin());
    EXPECT_EQ(rows, c.csv);
  }
}

TEST(WorkingExport, MissingCodesAndLabelsByFormat) {
  for (const char* name : {"w.sav", "w.por", "w.dta", "w.xpt"}) {
    Exported e(false);
    const StatTable t = e.table(name);
    const StatColumn& v3 = t.columns[5];
    const bool spss = std::string(name) == "w.sav";
    // -9: user-missing in SPSS files, missing elsewhere.
    EXPECT_EQ(v3.values[1].kind, spss ? StatValue::Kind::Number : StatValue::Kind::SystemMissing) << name;
    // The missing range is put on the column for each of these formats, even where the -9 cells
    // have already become system-missing.
    EXPECT_EQ(v3.missingRanges.size(), 1u) << name;
    EXPECT_EQ(v3.values[2].kind, StatValue::Kind::SystemMissing) << name;
    ASSERT_EQ(v3.valueLabels.size(), 3u) << name;
    // The labels are in ascending order of code, -9, 1, 2, so index 2 is "some, more". The label
    // of a missing code is kept with the others.
    EXPECT_EQ(v3.valueLabels[0], (std::pair<double, std::string>{-9, "Not known"})) << name;
    EXPECT_EQ(v3.valueLabels[2].second, "some, more") << name;
    EXPECT_EQ(t.columns[6].textLabels.size(), 1u) << name;
  }
}

// Names are cut to the format's length and then made unique. For a portable file both ids shorten
// to LONGNAME, so the second gives up two more characters for a suffix and becomes LONGNA_2, still
// 8 long. A name starting with a digit gets a V in front, and an id equal to a society column,
// here `case`, gets a suffix too.
TEST(WorkingExport, NamesFitTheFormat) {
  Exported e(true);
  e.s.folder.write("T.VRS",
                   "variable,id,title,binned\r\n3,LONGNAME_OF_A_VARIABLE,t,0\r\n7,LONGNAME_OF_ANOTHER,t,0\r\n");
  // Index 7 is the first variable because the societies table puts seven columns in front. Neither
  // variable is binned here, so no raw column comes between indexes 7 and 8.
  EXPECT_EQ(names(e.table("w.por"))[7], "LONGNAME");
  EXPECT_EQ(names(e.table("w.por"))[8], "LONGNA_2");
  EXPECT_EQ(names(e.table("w.sav"))[8], "LONGNAME_OF_ANOTHER");
  e.s.folder.write("T.VRS", "variable,id,title,binned\r\n3,1st,t,0\r\n7,case,t,0\r\n");
  EXPECT_EQ(names(e.table("w.sav"))[7], "V1st");
  EXPECT_EQ(names(e.table("w.sav"))[8], "case_2");
}

TEST(WorkingExport, RecodedLabelsGoOut) {
  Exported e(false, "3\n\n1\n2\n\ny\n");
  Session& session = e.s.session;
  // Value recode 1 -> 2 of variable 3, through its dialogue.
  for (int v = 1; v <= 2; ++v) {
    // Both variables are counted and marked current by position, 1 and 2, before the dialogue
    // starts.
    countVariable(session.data, session.marginals, v);
    session.marginals.varCurrent[static_cast<size_t>(v)] = true;
  }
  session.marginals.valid = true;
  runRecoding(session, Action::RecodeValues);
  const StatTable t = e.table("w.sav");
  EXPECT_EQ(t.columns[5].label, "Fishing, \"much\" (recoded: values recoded: 1 to 2)");
  // Three labels become two: "little" moves from 1 to 2 and displaces "some, more" there, while -9
  // keeps its own.
  ASSERT_EQ(t.columns[5].valueLabels.size(), 2u);
  EXPECT_EQ(t.columns[5].valueLabels[1], (std::pair<double, std::string>{2, "little"}));  // moved with its code
}

// The writer of choice 3 with such a name: the variables are asked, then
// the file is written without a layout question.
TEST(WorkingExport, TheWriterAsksOnlyForTheVariables) {
  // The empty answer takes all variables. It is the single answer supplied, as the layout is not
  // asked for.
  Exported e(false, "\n");
  e.s.session.output.file = e.s.files.create("work.csv");
  e.s.session.output.name = fit("work.csv", 14);
  writeDataFile(e.s.session, {}, currentLabels(e.s.session));
  // Closing comes before the file is read back, so that buffered bytes have reached the folder.
  e.s.session.output.close();
  // Said incomplete, and not reported as written.
  EXPECT_EQ(e.s.screen(),
            "Variables to Save ?\n"
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            " Variables\n"
            "   3    7\n"
            "Wrote 3 cases and 2 variables to work.csv as a CSV file\n");  // no layout question
  // The header is 30 characters, its CR and LF make 32, and the first two of the next record make
  // 34; this also pins the line ending.
  EXPECT_EQ(e.s.folder.read("work.csv").substr(0, 34), "case,name,region,lat,lon,V3,V7\r\n5,");
}

// The report counts in the singular where there is one case or variable.
TEST(WorkingExport, TheReportCountsCasesAndVariables) {
  // The variable count is that of the saved variables, without the case, name, region and
  // coordinate columns that go into the file as well.
  const struct {
    const char* answer;  // the variables to save
    int cases;
    const char* report;
  } cases[] = {
      {"7\n", 1, "Wrote 1 case and 1 variable to work.csv as a CSV file\n"},
      {"\n", 1, "Wrote 1 case and 2 variables to work.csv as a CSV file\n"},
      {"3\n", 3, "Wrote 3 cases and 1 variable to work.csv as a CSV file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    Exported e(false, c.answer);
    // Lowering the count leaves the first rows of the working order, here case 5 alone.
    e.s.session.data.caseCount = c.cases;
    e.s.session.output.file = e.s.files.create("work.csv");
    e.s.session.output.name = fit("work.csv", 14);
    writeDataFile(e.s.session, {}, currentLabels(e.s.session));
    const std::string screen = e.s.screen();
    EXPECT_EQ(screen.substr(screen.size() - std::string(c.report).size()), c.report) << screen;
  }
}

// A CSV file whose write fails (in the buffer's last bytes, as on a full
// disk) is said to be incomplete and not reported as written.
TEST(WorkingExport, AFailedCsvWriteIsNotReportedAsWritten) {
  Exported e(false, "\n");
  // The fault lets 20 bytes through, which is exactly "case,name,region,lat", as the last check
  // shows. The whole text is short enough to wait in a buffer, so the writer has to find the
  // failure before it prints its report.
  e.s.files.faults("work.csv").writeErrorAfter = 20;
  e.s.session.output.file = e.s.files.create("work.csv");
  e.s.session.output.name = fit("work.csv", 14);
  writeDataFile(e.s.session, {}, currentLabels(e.s.session));
  e.s.session.output.close();
  EXPECT_EQ(e.s.screen(),
            "Variables to Save ?\n"
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            " Variables\n"
            "   3    7\n"
            "File work.csv could not be written completely: the disk may be full\n");
  EXPECT_TRUE(e.s.session.output.writeFailed);
  EXPECT_EQ(e.s.folder.read("work.csv"), "case,name,region,lat");
}

TEST(WorkingExport, BinaryFormatsWithoutTheLibrary) {
  if (statFilesAvailable()) GTEST_SKIP() << "this build writes them";
  Exported e(false, "\n");
  e.s.session.output.file = e.s.files.create("work.sav");
  e.s.session.output.name = fit("work.sav", 14);
  writeDataFile(e.s.session, {}, currentLabels(e.s.session));
  e.s.session.output.close();
  EXPECT_NE(e.s.screen().find("SPSS system files are not available in this build"), std::string::npos);
  // The output file was opened before the writer ran, and it must stay empty.
  EXPECT_EQ(e.s.folder.read("work.sav"), "");
}

#ifdef KORVEL_HAVE_READSTAT
// What is written reads back through the library with the same values.
TEST(WorkingExport, BinaryFilesReadBack) {
  for (const char* name : {"w.sav", "w.zsav", "w.por", "w.dta", "w.xpt", "w.sas7bdat"}) {
    Exported e(true);
    const ExportTarget target = *exportTargetOf(name);
    const StatTable t = e.table(name);
    std::string bytes, why;
    std::vector<std::string> notes;
    StatWriteOptions options;
    options.compressed = target.compressed;
    options.stataVersion = 115;
    ASSERT_TRUE(statFileBytes(t, target.format, options, bytes, notes, why)) << name << ": " << why;
    StatTable back;
    db::Problem problem;
    db::StatKeep keep;
    // The reader is given the names of the columns to keep, here every column of the written
    // table.
    for (const auto& c : t.columns) keep.names.push_back(c.name);
    ASSERT_TRUE(db::readStatBytes(bytes, target.format, name, keep, back, problem)) << name << problem.text();
    ASSERT_EQ(back.rows, 3) << name;
    ASSERT_EQ(back.columns.size(), t.columns.size()) << name;
    for (size_t k = 0; k < t.columns.size(); ++k) {
      std::string wanted = t.columns[k].name;
      // Portable files hold names in upper case, so the wanted name is raised to match. The cast
      // to unsigned char is needed because toupper() is undefined for negative values.
      if (target.format == StatFormat::Por)
        for (char& ch : wanted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(back.columns[k].name, wanted) << name;
    }
    // B_003 (column 7): 1, missing, missing.
    EXPECT_EQ(back.columns[7].values[0].number, 1) << name;
    // In SPSS files this -9 is written as a number under a missing range; it must come back as
    // missing, not as a plain number.
    EXPECT_NE(back.columns[7].values[1].kind, StatValue::Kind::Number) << name;
    EXPECT_EQ(back.columns[1].texts[1], "S2") << name;
    // The name is UTF-8 in the table. A Stata file holds it as Latin-1, so this also checks the
    // conversion there and back. The .zsav name has the format Sav and is included.
    if (target.format == StatFormat::Sav || target.format == StatFormat::Dta) {
      EXPECT_EQ(back.columns[2].texts[0], "F\xc3\xbcnf") << name;
    }
  }
}

// A one-column table of two rows: a number column with `label`, under a
// file label.
StatTable labelled(const std::string& label, const std::string& fileLabel) {
  StatTable t;
  t.rows = 2;
  t.fileLabel = fileLabel;
  StatColumn c;
  c.name = "v1";
  c.label = label;
  c.values.resize(2);
  c.values[0].kind = c.values[1].kind = StatValue::Kind::Number;
  c.values[0].number = 1;
  c.values[1].number = 2;
  t.columns.push_back(c);
  return t;
}

// What a format cannot hold of a label is cut at a character boundary or
// replaced, said in a note, and what is left reads back as it was written.
TEST(StatFileBytes, LabelsAreCutOrReplacedAsTheFormatNeeds) {
  const std::string e = "\xc3\xa9";         // e acute: Latin-1, not ASCII
  const std::string euro = "\xe2\x82\xac";  // neither
  std::string longLabel;
  // Two bytes per character make the cut visible: the expected 254 bytes are 127 whole characters,
  // and an odd length would split one.
  for (int k = 0; k < 150; ++k) longLabel += e;  // 300 bytes
  const struct {
    const char* what;
    StatFormat format;
    std::string label, fileLabel;
    std::string labelBack, fileLabelBack;
    std::vector<std::string> notes;
  } cases[] = {
      {"a label over the SPSS length",
       StatFormat::Sav,
       longLabel,
       "File",
       longLabel.substr(0, 254),
       "File",
       {"1 texts cut to the length the format holds"}},
      {"Latin-1 in a Stata file", StatFormat::Dta, "Caf" + e, "Fil" + e, "Caf" + e, "Fil" + e, {}},
      {"outside Latin-1 in a Stata file",
       StatFormat::Dta,
       "Cost " + euro,
       "Data",
       "Cost ?",
       "Data",
       {"1 character outside Latin-1 written as \"?\" (the format holds Latin-1)"}},
      {"outside ASCII in a portable file",
       StatFormat::Por,
       "Caf" + e + " " + euro,
       "",
       "Caf? ?",
       "",
       {"2 characters outside ASCII written as \"?\" (the format holds ASCII)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes, why;
    std::vector<std::string> notes;
    StatWriteOptions options;
    options.stataVersion = 115;
    ASSERT_TRUE(statFileBytes(labelled(c.label, c.fileLabel), c.format, options, bytes, notes, why)) << why;
    // Notes are compared in full, so a case with an empty list also checks that nothing was said.
    // Characters are counted, not bytes: the portable label loses one of two bytes and one of
    // three, and the note says 2.
    EXPECT_EQ(notes, c.notes);
    StatTable back;
    db::Problem problem;
    db::StatKeep keep;
    keep.names.push_back(c.format == StatFormat::Por ? "V1" : "v1");
    ASSERT_TRUE(db::readStatBytes(bytes, c.format, "f", keep, back, problem)) << problem.text();
    ASSERT_EQ(back.columns.size(), 1u);
    EXPECT_EQ(back.columns[0].label, c.labelBack);
    // Only the beginning is compared, so an empty expected text, as in the portable case, accepts
    // whatever file label comes back.
    EXPECT_EQ(back.fileLabel.substr(0, c.fileLabelBack.size()), c.fileLabelBack);
    EXPECT_EQ(back.columns[0].values[1].number, 2);
  }
}

// A table the library cannot write (a variable name no format allows) is
// refused with the library's reason, and nothing is made of it.
TEST(StatFileBytes, ATableTheLibraryRefusesSaysWhy) {
  for (const StatFormat format : {StatFormat::Sav, StatFormat::Dta, StatFormat::Xpt}) {
    StatTable t = labelled("", "");
    // The name starts with a digit and contains a blank. It is set on the table directly, past the
    // renaming that the export does for its own tables.
    t.columns[0].name = "1 x";
    std::string bytes, why;
    std::vector<std::string> notes;
    StatWriteOptions options;
    options.stataVersion = 115;
    EXPECT_FALSE(statFileBytes(t, format, options, bytes, notes, why)) << statFormatName(format);
    EXPECT_FALSE(why.empty()) << statFormatName(format);
    EXPECT_TRUE(bytes.empty()) << statFormatName(format);
  }
}

// The writer of choice 3 with the name of a binary format: the report names
// the format and says what the format could not hold; a failed write says
// so and reports nothing as written.
TEST(WorkingExport, BinaryFilesThroughTheWriter) {
  // The notes follow from the fixture. Stata drops the one label of the text variable V7; the
  // transport file drops that and the three of V3, which makes 4. The system files hold the florin
  // sign and have nothing to note.
  const struct {
    const char* name;
    const char* wrote;
    std::vector<std::string> notes;
  } cases[] = {
      {"work.sav", "\nWrote 3 cases and 2 variables to work.sav as an SPSS system file\n", {}},
      {"work.zsav", "\nWrote 3 cases and 2 variables to work.zsav as an SPSS system file\n", {}},
      {"work.por",
       "\nWrote 3 cases and 2 variables to work.por as an SPSS portable file\n",
       {"1 character outside ASCII written as \"?\" (the format holds ASCII)"}},
      {"work.dta",
       "\nWrote 3 cases and 2 variables to work.dta as a Stata file\n",
       {"1 value label not written: a Stata file holds no value labels of string variables",
        "1 character outside Latin-1 written as \"?\" (the format holds Latin-1)"}},
      {"work.xpt",
       "\nWrote 3 cases and 2 variables to work.xpt as a SAS transport file\n",
       {"4 value labels not written: a SAS transport file holds no value labels",
        "1 character outside ASCII written as \"?\" (the format holds ASCII)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool fails : {false, true}) {
      // A new session for each run keeps the fault, the screen text and the answers of one run out
      // of the next.
      Exported e(false, "\n");
      // Case 5's label "Fi" as "F" and a florin sign (code page 437): neither
      // ASCII nor Latin-1.
      e.s.session.data.caseLabels[5][0] = Code('F', static_cast<char>(0x9F));
      if (fails) e.s.files.faults(c.name).writeErrorAfter = 10;
      e.s.session.output.file = e.s.files.create(c.name);
      e.s.session.output.name = fit(c.name, 14);
      writeDataFile(e.s.session, {}, currentLabels(e.s.session));
      e.s.session.output.close();
      const std::string screen = e.s.screen();
      EXPECT_EQ(e.s.session.output.writeFailed, fails);
      if (fails) {
        EXPECT_EQ(screen.find("Wrote"), std::string::npos) << screen;
        EXPECT_NE(screen.find(std::string("File ") + c.name + " could not be written completely"), std::string::npos)
            << screen;
        // The ten bytes let through by the fault stay in the file; a failed write does not remove
        // it.
        EXPECT_EQ(e.s.folder.read(c.name).size(), 10u);
        continue;
      }
      std::string report = c.wrote;
      // Each note is a line of its own after the report, indented by two blanks and in the order
      // given. The report text starts with a line end so that it must match from the start of a
      // line.
      for (const std::string& note : c.notes) report += "  " + note + "\n";
      EXPECT_NE(screen.find(report), std::string::npos) << screen;
      EXPECT_GT(e.s.folder.read(c.name).size(), 100u);
    }
  }
}
#endif

}  // namespace
}  // namespace korvel
