/*
 * Tests the reading of the metadata file and the tables that an import writes beside the database.
 * The first two tests call topLevelJsonString() directly on small texts. The others run a whole
 * import on a temporary copy of a fixture folder, made by Download, and look at the files it
 * leaves. The table tests read those files back through readSourceTables(), so writer and reader
 * are checked against each other.
 */
#include "dbtool/source_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "database/source_tables.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

namespace fs = std::filesystem;
using korvel::testing::TempFolder;

// Found from the path of this source file, two folders up, so the source tree must be there when
// the tests run.
const fs::path Fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "dbtool" / "cldf";

TEST(SourceImport, TopLevelStringsOfTheMetadata) {
  // The first "dc:title" is at depth 3, inside an object in an array, and must be passed over for
  // the one at depth 1. The title itself has escaped quotes, a two-byte character and a surrogate
  // pair.
  const char* json =
      "{\n  \"@context\": [\"http://www.w3.org/ns/csvw\"],\n"
      "  \"tables\": [{\"dc:title\": \"not this one\", \"url\": \"data.csv\"}],\n"
      "  \"dc:title\": \"Hunter-gatherers: \\\"Binford\\\" \\u00e9dition \\ud83d\\ude00\",\n"
      "  \"rdf:ID\": \"dplace-dataset-binford\",\n  \"dc:description\": \"dc:title\"\n}";
  EXPECT_EQ(topLevelJsonString(json, "dc:title"),
            "Hunter-gatherers: \"Binford\" \xc3\xa9"
            "dition \xf0\x9f\x98\x80");
  EXPECT_EQ(topLevelJsonString(json, "rdf:ID"), "dplace-dataset-binford");
  EXPECT_FALSE(topLevelJsonString(json, "url"));  // only in a table
  // A number is no string value, and a string cut off before its closing quote gives nothing.
  EXPECT_FALSE(topLevelJsonString("{\"dc:title\": 12}", "dc:title"));
  EXPECT_FALSE(topLevelJsonString("{\"dc:title\": \"cut", "dc:title"));
}

TEST(SourceImport, EscapesOfAJsonString) {
  const struct {
    const char* value;  // between the quotes of "dc:title": "..."
    std::optional<std::string> text;
  } cases[] = {
      {"a\\tb\\rc\\nd", "a\tb\rc\nd"},
      {"form\\ffeed\\bback", "form feed back"},  // no control bytes in a title
      {"\\/\\\\\\\"", "/\\\""},
      {"\\u00C9T\\u00e9", "\xc3\x89T\xc3\xa9"},
      {"\\uD83D\\uDE00", "\xf0\x9f\x98\x80"},
      // A surrogate without its other half is no character.
      {"lone \\ud83d high", "lone \xef\xbf\xbd high"},
      {"\\ud83d\\u0041",
       "\xef\xbf\xbd"
       "A"},
      {"\\ude00 low first", "\xef\xbf\xbd low first"},
      {"\\u00G1", std::nullopt},
      {"cut \\u00", std::nullopt},
      {"ends in \\", std::nullopt},
      {"\\u00g1", std::nullopt},
      // A high surrogate before another escape, before a \u that is no
      // number, and before one that is no low surrogate.
      {"\\ud83d\\n", "\xef\xbf\xbd\n"},
      {"\\ud83d\\uzzzz", std::nullopt},
      {"\\ud83d\\ue000",
       "\xef\xbf\xbd"
       "\xee\x80\x80"},
  };
  for (const auto& c : cases) {
    // A value that ends in a backslash gets no closing quote: the quote would be taken as escaped.
    // The text then ends right after the backslash, which is the case meant here.
    const std::string json =
        std::string("{\"dc:title\": \"") + c.value + (std::string(c.value).ends_with("\\") ? "" : "\"}");
    EXPECT_EQ(topLevelJsonString(json, "dc:title"), c.text) << c.value;
  }
  // A key is followed by a colon and its value by a quote; anything else is passed over.
  EXPECT_EQ(topLevelJsonString("{\"tags\": [\"dc:title\", \"x\"], \"dc:title\"  :  \"t\"}", "dc:title"), "t");
  // Texts that end after the key, after the colon and within an escape, then a key without its
  // colon: each must end the scan with nothing.
  EXPECT_FALSE(topLevelJsonString("{\"dc:title\"", "dc:title"));
  EXPECT_FALSE(topLevelJsonString("{\"dc:title\": ", "dc:title"));
  EXPECT_FALSE(topLevelJsonString("{\"dc:title\": \"\\u00", "dc:title"));
  EXPECT_FALSE(topLevelJsonString("{\"dc:title\" \"t\"}", "dc:title"));
}

// A copy of the CLDF fixture in a folder named cldf, with a metadata file.
struct Download {
  // Must stay the first member: the two paths below are made from it, and members are initialized
  // in the order they are declared.
  TempFolder tmp;
  fs::path cldf = tmp.path() / "cldf";
  fs::path db = tmp.path() / "db";
  Download(const std::string& metadata) {
    // The copy lets a test change the data without touching the fixture. Its name matters too:
    // without a title or ID the files are named from the folder, hence CLDF.DSC.
    fs::copy(Fixture, cldf);
    fs::create_directory(db);
    const fs::path file = cldf / "StructureDataset-metadata.json";
    // Two values in angle brackets ask for special cases, an empty text for no metadata file, and
    // anything else is written as the file's contents.
    if (metadata == "<folder>") {
      fs::create_directory(file);
    } else if (metadata == "<too large>") {
      // Sparse: nothing is written to the disk.
      std::ofstream(file) << "{\"dc:title\": \"Too large\"}";
      // One byte above the 16 MiB limit. The stream in the line before is a temporary, closed at
      // the end of its statement, so the title is on disk before the file grows.
      fs::resize_file(file, (16u << 20) + 1);
    } else if (!metadata.empty()) {
      std::ofstream(file) << metadata;
    }
  }
  std::vector<std::string> report;
  Problem problem;
  // Call once, before file(); on failure `problem` holds the reason, which the tests print.
  bool run() { return importDataset({cldf, db, ""}, report, problem); }
  std::string file(const std::string& name) const { return tmp.read("db/" + name); }
};

TEST(SourceImport, TheDatasetNamesItsFilesAndItsTitle) {
  const struct {
    const char* metadata;
    const char* directoryLine;
  } cases[] = {
      {"{\"rdf:ID\": \"dplace-dataset-ea\", \"dc:title\": \"Ethnographic Atlas\"}",
       "EA.DSC        Ethnographic Atlas\r\n"},
      {"{\"dc:title\": \"Binford Hunter-Gatherer\"}", "BINF.DSC      Binford Hunter-Gatherer\r\n"},
      {"", "CLDF.DSC      cldf: 5 societies, 5 variables\r\n"},
      // Larger than a metadata file is read: the folder's name, as without one.
      {"<too large>", "CLDF.DSC      cldf: 5 societies, 5 variables\r\n"},
      // A folder named as a metadata file is none.
      {"<folder>", "CLDF.DSC      cldf: 5 societies, 5 variables\r\n"},
  };
  for (const auto& c : cases) {
    Download d(c.metadata);
    ASSERT_TRUE(d.run()) << d.problem.text();
    const std::string dir = d.file("KORVEL.DIR");
    // The first line of the directory is skipped and all the rest compared, so this also checks
    // that the import added exactly one dataset.
    EXPECT_EQ(dir.substr(dir.find("\r\n") + 2), c.directoryLine) << c.metadata;
  }
}

TEST(SourceImport, TheFilesAreNamedFromTheLastWordOfTheIdWithALetter) {
  const struct {
    const char* id;
    const char* line;
  } cases[] = {
      {"dplace_dataset_sccs", "SCCS.DSC"},
      {"atlas-2020-12", "ATLA.DSC"},  // the last word with a letter in it
      {"2020-12", "2020.DSC"},        // none: the whole ID, its first letters and digits
      {"-12", "12.DSC  "},
      {"survey_", "SURV.DSC"},
  };
  for (const auto& c : cases) {
    Download d(std::string("{\"rdf:ID\": \"") + c.id + "\"}");
    ASSERT_TRUE(d.run()) << d.problem.text();
    const std::string dir = d.file("KORVEL.DIR");
    // Only the first 8 characters are compared, so a short name shows its padding: "12.DSC" is
    // followed by two spaces.
    EXPECT_EQ(dir.substr(dir.find("\r\n") + 2, 8), c.line) << c.id;
  }
}

TEST(SourceImport, TheTablesReadBackAndTheReportNamesUnusedRows) {
  Download d("");
  ASSERT_TRUE(d.run()) << d.problem.text();
  MemoryFileSystem files;
  for (const char* name : {"CLDF.SOC", "CLDF.VRS", "CLDF.RAW"}) files.add(name, d.file(name));
  // The descriptor name is passed with its padding to 14 characters, the width it has in the
  // directory lines above.
  const SourceTables t = readSourceTables(files, "CLDF.DSC      ");
  ASSERT_EQ(t.societies.size(), 5u);
  // The tables are keyed by numbers counted from 1, so at(2) is the second society. The comma in
  // its name also checks the quoting.
  EXPECT_EQ(t.societies.at(2).name, "Belk, Northern");
  EXPECT_EQ(t.societies.at(2).region, "Northern Coast");
  EXPECT_EQ(t.societies.at(3).latitude, "-33.9");
  EXPECT_EQ(t.variables.at(3).id, "V3");
  EXPECT_TRUE(t.variables.at(3).binned);
  EXPECT_EQ(t.variables.at(5).title, "Rites of passage, and their length");
  // Raw values are looked up by variable first, then by society.
  EXPECT_EQ(t.raw.at(3).at(2), "250.5");
  EXPECT_FALSE(t.raw.count(1));  // not binned
  bool named = false;
  // Two rows of V1 repeat a society that already has a value, and the report must give that count
  // beside the variable's ID.
  for (const auto& line : d.report) named = named || line.find("variable (V1: 2)") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST(SourceImport, ARawValueWithACommaOrAQuoteReadsBackWhole) {
  Download d("");
  std::string data;
  {
    // The block closes this stream before the same file is opened again for writing.
    std::ifstream in(d.cldf / "data.csv", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    data = s.str();
  }
  // The new field is quoted CSV with its inner quotes doubled; it stands for: about 40, "many".
  const std::string from = "15,S5,V3,many,", to = "15,S5,V3,\"about 40, \"\"many\"\"\",";
  // Without this check a changed fixture would make replace() throw on a position that was not
  // found.
  ASSERT_NE(data.find(from), std::string::npos);
  data.replace(data.find(from), from.size(), to);
  std::ofstream(d.cldf / "data.csv", std::ios::binary | std::ios::trunc) << data;
  ASSERT_TRUE(d.run()) << d.problem.text();
  MemoryFileSystem files;
  for (const char* name : {"CLDF.SOC", "CLDF.VRS", "CLDF.RAW"}) files.add(name, d.file(name));
  const SourceTables t = readSourceTables(files, "CLDF.DSC      ");
  // The comma and quotes send this value through the quoting branch of RawRecords::add(); the
  // plain value in the next line shows that its neighbours are unharmed.
  EXPECT_EQ(t.raw.at(3).at(5), "about 40, \"many\"");
  EXPECT_EQ(t.raw.at(3).at(2), "250.5");
}

}  // namespace
}  // namespace korvel::db
