/*
 * Checks the web page of cross-tabulations from two sides. Some tests run a scripted dialogue over
 * eight societies: setUp() writes the database files, fills the working data, opens the output and
 * counts the marginals, crossTabulate() takes its answers from the script, and the page is read
 * back once the output is closed. Others build a TablesPage or a statistics result by hand and
 * look for texts in what comes out, which reaches cases the small dataset does not. The records in
 * setUp() and the Answers script are shared, so a change to either moves expected counts,
 * percentages and figure numbers in several tests. Where expat is available, the last test parses
 * the page as XML and compares it cell by cell.
 */
#include "tabulate/tables_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "core/format.h"
#include "core/marginals_cache.h"
#include "tabulate/cross_tab.h"
#include "tabulate/cross_tab_families.h"
#include "tests/scripted_session.h"
#include "tests/xml_tree.h"

namespace korvel {
namespace {

// Codebook texts with markup in them, and a label that fills its field and
// is cut inside a word.
const std::string CutLabel = "The group moves from camp to camp as they go about the subsistence round of the year";

// Builds the codebook text for three variables, each a title line followed by its value lines. The
// texts are placed by column, so the spaces in these strings are part of the data.
std::string codebook() {
  // A value line is ten spaces, the two-character code, three spaces and the label, ended by CR LF
  // as the other database files here are.
  auto value = [](const char* code, const std::string& label) {
    return std::string(10, ' ') + code + "   " + label + "\r\n";
  };
  // The first 68 characters of CutLabel end in "subsistence r", one letter into "round". The page
  // is expected to drop that stray letter and end the label at "subsistence" with an ellipsis,
  // which the key of the chart is checked for further down.
  return "   1 V0-01     Fish <b>&</b> \"game\"\r\n" + value(" 1", "<script>alert('x')</script>") +
         value(" 2", "Two & more") + "   2 V0-02     Camps\r\n" + value(" 1", CutLabel.substr(0, 68)) +
         value(" 2", "Sedentary") + "   3 V0-03     Region\r\n" + value(" 1", "North") + value(" 2", "South");
}

// Eight societies: variable 1 (rows), 2 (columns), 3 (the control).
void setUp(testing::ScriptedSession& s, const char* output) {
  s.folder.write("CB.NDX", "   1  99 CB1.TXT\r\n");
  s.folder.write("CB1.TXT", codebook());
  // The description starts in column 15, after the file name padded to 14, the same width fit()
  // gives descriptorName below. Its markup must come out escaped in the line under the page's
  // heading.
  s.folder.write("KORVEL.DIR", "KORVEL TEST\r\nTEST.DSC      Eight <test> societies & more\r\n");
  // Variable 2 is the ordinal one because it supplies the columns of the tables: the ordered
  // colours of the chart depend on it. Variable 3 is given no type.
  s.folder.write("TEST.TYP", "   1 NOMINAL\r\n   2 ORDINAL\r\n");
  Session& session = s.session;
  session.dataset.codebookIndex = fit("CB.NDX", 14);
  session.dataset.descriptorName = fit("TEST.DSC", 14);
  session.data.caseNoun = fit(" SOCIETY", 14);
  WorkingData& d = session.data;
  d.variableCount = 3;
  // The variable list counts from 1, and each variable's number is also its place in the working
  // data, so cell(i, v) below holds variable v.
  for (int v = 1; v <= 3; ++v) {
    d.variableList[static_cast<size_t>(v)] = v;
    d.setVariableIndex(v, v);
  }
  // One string per society, two characters per variable. Society 6 has "." for variable 1 and
  // society 7 has "." for variable 2, so a table of 1 by 2 without missing values keeps six of the
  // eight cases.
  const char* rows[] = {" 1 1 1", " 1 2 1", " 2 1 2", " 2 2 2", " 2 2 1", " . 1 2", " 1 . 1", " 2 2 2"};
  d.caseCount = 8;
  d.datasetCases = 8;
  // Cases count from 1 while rows[] counts from 0. The code of variable v starts at character 2 *
  // (v - 1): for v = 2 that is characters 2 and 3, so society 2 gets " 2".
  for (int i = 1; i <= 8; ++i) {
    d.caseList[static_cast<size_t>(i)] = i;
    for (int v = 1; v <= 3; ++v) d.cell(i, v) = Code::from(std::string(rows[i - 1]).substr(2 * (v - 1), 2));
  }
  // The name's ending is what decides between page and records, so the file and output.name are
  // given the same name here.
  session.output.file = session.files.create(output);
  session.output.name = fit(output, 14);
  // Must come after the cells are filled. It also prints the "computing marginals" lines, which is
  // why an expected screen starts with them.
  countMarginals(session);
}

// Row percentages with means in a second format; variable 1 by 2, then by 2
// with control 3.
const char* const Answers = "2\n3\nn\nn\n2\n1\n\n2\n1\n3\n-1\n";

// Two sessions get the same data and the same answers and differ only in the name of the output
// file, so a difference between the screens could come only from the kind of output.
TEST(TablesPage, TheScreenIsThatOfAnyOutputFileAndTheFileIsOnePage) {
  testing::ScriptedSession page(Answers), text(Answers);
  setUp(page, "TABLES.HTML");
  setUp(text, "TABLES.TXT");
  crossTabulate(page.session, currentLabels(page.session));
  crossTabulate(text.session, currentLabels(text.session));
  EXPECT_EQ(page.screen(), text.screen());
  // Both files are closed before they are read back, so that what is compared is the finished
  // output.
  page.session.output.close();
  text.session.output.close();
  const std::string html = page.folder.read("TABLES.HTML");
  // A search backwards from position 0 can match only at the start, so this says the page begins
  // with the doctype. The next check takes the last 8 characters, the length of the closing tag
  // and its newline: nothing may follow the end of the page.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
  EXPECT_EQ(html.find("%AGED"), std::string::npos);  // no record of the file form
  // The text file must hold the very words the page must not. Without this, the check above would
  // still pass if the records came to be worded differently.
  EXPECT_NE(text.folder.read("TABLES.TXT").find("%AGED"), std::string::npos);
  // Nothing from outside the page.
  for (const char* outside : {"<script", "src=", "href=\"http", "@import", "url(http"})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

// The codebook labels, a variable's title and the dataset's description all carry markup. The test
// looks first for the raw forms, which must be absent, and then for the escaped ones, so that a
// page which merely left the texts out would fail too.
TEST(TablesPage, NoDatabaseTextOpensMarkup) {
  testing::ScriptedSession s(Answers);
  setUp(s, "TABLES.HTML");
  crossTabulate(s.session, currentLabels(s.session));
  s.session.output.close();
  const std::string html = s.folder.read("TABLES.HTML");
  // Each string here stands in one of the texts from setUp(). "& more" is in both the label of
  // code 2 and the dataset's description; once escaped it reads "&amp; more", which no longer
  // contains it.
  for (const char* raw : {"<script", "<b>", "<test>", "& more", "\"game\"", "'x'"})
    EXPECT_EQ(html.find(raw), std::string::npos) << raw;
  // Together the three escaped texts cover the five characters with a meaning in markup:
  // less-than, greater-than, ampersand, double quote and apostrophe.
  EXPECT_NE(html.find("Fish &lt;b&gt;&amp;&lt;/b&gt; &quot;game&quot;"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("Eight &lt;test&gt; societies &amp; more"), std::string::npos);
}

// The script stops where the program asks for the next column variable. The exception leaves
// crossTabulate(), yet the table counted before it must be on the page and the page must still be
// complete down to its closing tag.
TEST(TablesPage, TheTablesBeforeTheInputEndsStayOnThePage) {
  testing::ScriptedSession s("2\n3\nn\nn\n2\n1\n\n");  // one table, then no answer
  setUp(s, "TABLES.HTML");
  EXPECT_THROW(crossTabulate(s.session, currentLabels(s.session)), EndOfInput);
  s.session.output.close();
  const std::string html = s.folder.read("TABLES.HTML");
  // Marginals and tables share one numbering: variables 1 and 2 take numbers 1 and 2, so the only
  // table is number 3. Variable 3 has no marginal here, since no control was asked for before the
  // input ended.
  EXPECT_NE(html.find("id=\"table-3\""), std::string::npos);  // after the marginals of 1 and 2
  EXPECT_EQ(html.find("id=\"table-4\""), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

// A disk that takes no byte.
struct FullDisk : ByteSink {
  // Each write is refused while close() reports success, so the failure can be learnt only from
  // the writes and must be remembered until it is reported.
  bool write(const char*, size_t) override { return false; }
  bool close() override { return true; }
};

// Runs the full dialogue with an output that takes nothing. The tables must still appear on the
// screen in full, followed by one message naming the file.
TEST(TablesPage, AFailedWriteIsReported) {
  testing::ScriptedSession s(Answers);
  setUp(s, "TABLES.HTML");
  // setUp() has already opened a real file; this puts the full disk in its place under the same
  // name before any table is counted.
  s.session.output.file.emplace(std::make_unique<FullDisk>(), "TABLES.HTML");
  crossTabulate(s.session, currentLabels(s.session));
  s.session.output.close();  // as the menu step closes it
  // The figures follow from the records in setUp(). In the first table row 2 holds societies 3, 4,
  // 5 and 8 with column codes 1, 2, 2, 2: 25 and 75 percent, mean 1.75. Under control code 2 no
  // society has row code 1 with a column code that is not missing, yet the screen keeps the row,
  // with zeros for its percentages, mean and standard deviation.
  EXPECT_EQ(s.screen(),
            "...computing marginals for...\n"
            "   1    2    3 \n"
            "Choose one of the following:\n"
            "1. Frequencies\n"
            "2. Row Percentages\n"
            "3. Row Means and Standard Deviations for Column Values\n"
            "2\n"
            "Second Format <Rtrn> if none ?3\n"
            " Means and Std Devs same Table (Y/N<Rtrn>) ?n\n"
            " Include Missing Values in X-Tabs (Y/N<Rtrn>) ?n\n"
            " <Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Column Variable Number(s) / Ranges (e.g., 27, 8,-15)\n"
            "?2\n"
            " Variables\n"
            "   2\n"
            "Row Variable Number(s) <Rtn> for same\n"
            "?1\n"
            " Variables\n"
            "   1\n"
            "Control Variable Number <Rtn> if none\n"
            "?\n"
            " CROSS-TABULATION:\n"
            "\n"
            "                                 NUMBER OF OBSERVATIONS =    8\n"
            "100% OF EACH       VARIABLE   1  ROW  %AGED BY VARIABLE    2  COLS \n"
            "        ___ ___\n"
            "       |_ 1|_ 2| \n"
            "     1   50  50 \n"
            "     2   25  75 \n"
            "      MEAN   STD.DEV.\n"
            "     1    1.50   0.71\n"
            "     2    1.75   0.50\n"
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Column Variable Number(s) / Ranges (e.g., 27, 8,-15)\n"
            "?2\n"
            " Variables\n"
            "   2\n"
            "Row Variable Number(s) <Rtn> for same\n"
            "?1\n"
            " Variables\n"
            "   1\n"
            "Control Variable Number <Rtn> if none\n"
            "?3\n"
            " Variables\n"
            "   3\n"
            "CROSS-TABULATION:\n"
            "\n"
            "                                 NUMBER OF OBSERVATIONS =    8\n"
            "Var    3 Control = 1\n"
            "        ___ ___\n"
            "       |_ 1|_ 2| \n"
            "     1   50  50 \n"
            "     2    0 100 \n"
            "Var    3 Control = 1\n"
            "      MEAN   STD.DEV.\n"
            "     1    1.50   0.71\n"
            "     2    2.00   0.00\n"
            "100% OF EACH       VARIABLE   1  ROW  %AGED BY VARIABLE    2  COLS \n"
            "Var    3 Control = 2\n"
            "        ___ ___\n"
            "       |_ 1|_ 2| \n"
            "     1    0   0 \n"
            "     2   33  67 \n"
            "Var    3 Control = 2\n"
            "      MEAN   STD.DEV.\n"
            "     1    0.00   0.00\n"
            "     2    1.67   0.58\n"
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Column Variable Number(s) / Ranges (e.g., 27, 8,-15)\n"
            "?-1\n"
            " File TABLES.HTML could not be written completely: the disk may be full\n");
  // The failure stays on record after the close, although the file itself is gone from the
  // session.
  EXPECT_TRUE(s.session.output.writeFailed);
  EXPECT_FALSE(s.session.output.file.has_value());
}

// Fills result structures by hand, so that the wording can be checked without finding data that
// produce each p value.
TEST(TablesPage, StatisticsSayWhatTheyMean) {
  // The two p values fall on either side of the point where the sentence changes from independence
  // being unlikely to the table being compatible with it.
  const struct {
    double p;
    const char* says;
  } cases[] = {{0.01, "unlikely to be independent"}, {0.2, "compatible with rows and columns that are independent"}};
  for (const auto& c : cases) {
    TableStatistics s;
    s.n = 40;
    s.rows = 2;
    s.columns = 2;
    s.df = 1;
    s.pearsonP = c.p;
    s.likelihoodRatioP = c.p;
    s.cramersV = 0.35;
    // With this flag the third figure is named Phi; without it the same value is shown as Cramer's
    // V, as the gamma cases in the next test expect.
    s.phi = true;
    s.fisherP = c.p;
    s.smallExpected = 1;
    s.minimumExpected = 3.5;
    const PageStatistics page = pageStatistics(s);
    // An assertion, not an expectation: the lines below index into the rows, and a shorter list
    // has to end the test before they are reached.
    ASSERT_GE(page.rows.size(), 5u);
    EXPECT_EQ(page.rows[0].figure, "Pearson chi-square");
    EXPECT_NE(page.rows[0].sentence.find(c.says), std::string::npos) << c.p;
    EXPECT_EQ(page.rows[2].figure, "Phi");
    EXPECT_NE(page.rows[2].sentence.find("moderate"), std::string::npos);
    for (const PageStatistic& f : page.rows) {
      EXPECT_FALSE(f.value.empty()) << f.figure;
      EXPECT_EQ(f.sentence.back(), '.') << f.figure;  // one sentence each
    }
    // No gamma is set in this result, so the block has a note on it in place of a row.
    EXPECT_NE(page.notes.at(0).find("Gamma is not given"), std::string::npos);
  }
  // A result with a reason for having no statistics gives no rows at all, only the note.
  TableStatistics none;
  none.reason = NoStatisticsReason::FewRows;
  EXPECT_TRUE(pageStatistics(none).rows.empty());
  EXPECT_NE(pageStatistics(none).notes.at(0).find("fewer than two rows"), std::string::npos);
  CmhResult singular;
  singular.outcome = CmhOutcome::Singular;
  EXPECT_NE(pageStatistics(singular, StrataSource::ControlCodes).notes.at(0).find("Not computed"), std::string::npos);
  // The outcome is left at its default, and the block is expected to have its two rows as for a
  // computed result. The share 0.125 must be shown as the percentage 12.5%, and the median p with
  // four decimals.
  OnePerFamilyResult families;
  families.samples = 1000;
  families.families = 12;
  families.medianP = 0.2;
  families.shareBelow05 = 0.125;
  const PageStatistics resampled = pageStatistics(families);
  EXPECT_EQ(resampled.title, "One society per family: 1000 samples of 12 societies");
  ASSERT_EQ(resampled.rows.size(), 2u);
  EXPECT_EQ(resampled.rows[0].value, "p = 0.2000");
  // The median p of 0.2 leads to the sentence that shared descent may be the explanation; the next
  // test uses 0.01 and expects the opposite one.
  EXPECT_NE(resampled.rows[0].sentence.find("shared descent may account for it"), std::string::npos);
  EXPECT_EQ(resampled.rows[1].value, "12.5%");
}

// Each way a statistic can fail to be computed gives its own note on the
// page, and the figures that are computed read as the screen's.
TEST(TablesPage, EveryOutcomeOfTheStatisticsHasItsNote) {
  // Pairs each reason with its complete note. The whole list of notes is compared below, so a
  // second note, or one worded a little differently, fails.
  struct TableCase {
    NoStatisticsReason reason;
    std::string note;
  } tables[] = {
      {NoStatisticsReason::FewRows, "No statistics: fewer than two rows have cases with codes that are not missing."},
      {NoStatisticsReason::FewColumns,
       "No statistics: fewer than two columns have cases with codes that are not missing."},
      {NoStatisticsReason::FewRowsAndColumns,
       "No statistics: fewer than two rows and fewer than two columns have cases with codes that are not missing."},
  };
  for (const auto& c : tables) {
    TableStatistics s;
    s.reason = c.reason;
    const PageStatistics page = pageStatistics(s);
    EXPECT_EQ(page.title, "Statistics");
    EXPECT_TRUE(page.rows.empty());
    EXPECT_EQ(page.notes, std::vector<std::string>{c.note});
  }

  // The sign of gamma picks the sentence: positive, negative and exactly zero each have their own.
  // The standard error is optional, and without it the value stands alone, with no empty
  // parentheses.
  struct GammaCase {
    double gamma;
    std::optional<double> ase;
    std::string value, says;
  } gammas[] = {
      {0.5, 0.125, "0.500 (ASE 0.125)", "higher row codes go with higher column codes"},
      {-0.25, std::nullopt, "-0.250", "higher row codes go with lower column codes"},
      {0.0, std::nullopt, "0.000", "the order of the row codes tells nothing of the column codes"},
  };
  for (const auto& c : gammas) {
    TableStatistics s;
    s.n = 30;
    s.rows = s.columns = 3;
    // The degrees of freedom agree with the 3 by 3 table: (3 - 1) * (3 - 1) = 4.
    s.df = 4;
    s.gamma = c.gamma;
    s.gammaAse = c.ase;
    const PageStatistics page = pageStatistics(s);
    EXPECT_EQ(page.title, "Statistics: N = 30 in 3 rows x 3 columns (missing codes left out)");
    // Two chi-squares, Cramer's V and gamma. Neither Fisher's p nor small expected counts are set,
    // so they add no row, and as gamma is present its note is absent.
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(page.rows[2].figure, "Cramer's V");
    EXPECT_EQ(page.rows[3].figure, "Gamma");
    EXPECT_EQ(page.rows[3].value, c.value);
    EXPECT_NE(page.rows[3].sentence.find(c.says), std::string::npos) << page.rows[3].sentence;
    EXPECT_TRUE(page.notes.empty());
  }

  // The numbers are filled in whatever the outcome. That way the cases that are not computed also
  // show that N and the strata stay out of the title, and the figures out of the rows, even when
  // the fields hold values.
  auto cmh = [](CmhOutcome outcome, std::optional<double> odds = std::nullopt, int leftOut = 0) {
    CmhResult r;
    r.outcome = outcome;
    r.n = 57;
    r.strata = 4;
    r.df = 1;
    r.m2 = 3;
    r.p = 0.08;
    r.commonOddsRatio = odds;
    r.leftOut = leftOut;
    return r;
  };
  // Covers three things at once: the source of the strata names the title, the outcome picks the
  // note or the figures, and the odds ratio is written as a word when it is not finite. NaN reads
  // "undefined" and infinity "infinite". Left-out counts of 1 and 2 test "stratum" against
  // "strata", and 0 gives no note.
  struct StrataCase {
    CmhResult result;
    StrataSource source;
    std::string title;
    std::vector<std::string> values, notes;
  } strata[] = {
      {cmh(CmhOutcome::FewRows),
       StrataSource::SampleParts,
       "Within the sample parts (Cochran-Mantel-Haenszel)",
       {},
       {"Not computed: fewer than two rows have cases in the strata."}},
      {cmh(CmhOutcome::FewColumns),
       StrataSource::LanguageFamilies,
       "Within language families (Cochran-Mantel-Haenszel)",
       {},
       {"Not computed: fewer than two columns have cases in the strata."}},
      {cmh(CmhOutcome::OneStratum),
       StrataSource::ControlCodes,
       "Within the control's codes (Cochran-Mantel-Haenszel)",
       {},
       {"Not computed: fewer than two strata hold two cases or more."}},
      {cmh(CmhOutcome::Computed, std::nan(""), 1),
       StrataSource::ControlCodes,
       "Within the control's codes (Cochran-Mantel-Haenszel): N = 57 in 4 strata",
       {"3.000 (df 1, p = 0.0800)", "undefined"},
       {"Left out: 1 stratum of a single case."}},
      {cmh(CmhOutcome::Computed, INFINITY, 2),
       StrataSource::SampleParts,
       "Within the sample parts (Cochran-Mantel-Haenszel): N = 57 in 4 strata",
       {"3.000 (df 1, p = 0.0800)", "infinite"},
       {"Left out: 2 strata of a single case."}},
      {cmh(CmhOutcome::Computed, 2.5),
       StrataSource::LanguageFamilies,
       "Within language families (Cochran-Mantel-Haenszel): N = 57 in 4 strata",
       {"3.000 (df 1, p = 0.0800)", "2.500"},
       {}},
  };
  for (const auto& c : strata) {
    const PageStatistics page = pageStatistics(c.result, c.source);
    EXPECT_EQ(page.title, c.title);
    // Only the values are gathered, so that a row missing, added or out of order shows up in one
    // comparison. For an outcome that is not computed the list must be empty.
    std::vector<std::string> values;
    for (const auto& row : page.rows) values.push_back(row.value);
    EXPECT_EQ(values, c.values) << c.title;
    EXPECT_EQ(page.notes, c.notes) << c.title;
  }

  // One society per family: the record under the table and the page's note say the same.
  auto resampled = [](OnePerFamilyOutcome outcome, int leftOut) {
    // As with the strata above, the figures are set for every outcome, so a result that is not
    // computed must leave them unused.
    OnePerFamilyResult r;
    r.outcome = outcome;
    r.samples = 1000;
    r.families = 12;
    r.medianP = 0.01;
    r.shareBelow05 = 0.75;
    r.leftOut = leftOut;
    return r;
  };
  // The records are lines of fixed columns and the notes are sentences, so the same count appears
  // padded in one and plain in the other. Counts of 1 and 40 test "sample" against "samples".
  struct FamilyCase {
    OnePerFamilyResult result;
    std::vector<std::string> records, notes;
  } families[] = {
      {resampled(OnePerFamilyOutcome::FewFamilies, 0),
       {" One per family: not computed, fewer than 2 families"},
       {"Not computed: fewer than 2 families."}},
      {resampled(OnePerFamilyOutcome::NoSample, 0),
       {" One per family: not computed, every sample has fewer than 2 rows or columns"},
       {"Not computed: every sample has fewer than 2 rows or columns."}},
      {resampled(OnePerFamilyOutcome::Computed, 1),
       {" One per family (1000 samples of   12): median p =  0.0100, p < 0.05 in  75.0%",
        "   Left out:    1 sample with fewer than 2 rows or columns"},
       {"Left out: 1 sample with fewer than 2 rows or columns."}},
      {resampled(OnePerFamilyOutcome::Computed, 40),
       {" One per family (1000 samples of   12): median p =  0.0100, p < 0.05 in  75.0%",
        "   Left out:   40 samples with fewer than 2 rows or columns"},
       {"Left out: 40 samples with fewer than 2 rows or columns."}},
  };
  for (const auto& c : families) {
    // A new list for each case, since appendOnePerFamilyRecords() adds to the list it is given.
    std::vector<std::string> records;
    appendOnePerFamilyRecords(c.result, records);
    EXPECT_EQ(records, c.records);
    const PageStatistics page = pageStatistics(c.result);
    EXPECT_EQ(page.notes, c.notes);
    EXPECT_EQ(page.rows.size(), c.result.computed() ? 2u : 0u);
    if (c.result.computed()) {
      // The median p is 0.01 here, so the sentence must say that shared descent alone does not
      // explain the association.
      EXPECT_NE(page.rows[0].sentence.find("it is not only shared descent"), std::string::npos);
    }
  }
}

// The heading and the line under it: the dataset's description from the
// directory (its name matched in any letter case), the selection, the case
// noun with its first letter kept and the rest in small letters.
TEST(TablesPage, TheHeadingSaysTheDatasetAndTheSelection) {
  // Each case differs from the others in what the two texts depend on. A dataset count of 0 leaves
  // out "of N", a single variable gives "variable" and not "variables", and an empty noun falls
  // back to "Case". With an empty descriptor the heading has no file name and the line no
  // description, although the directory lists one.
  const struct {
    const char* what;
    const char* descriptor;
    const char* directory;  // nothing: no KORVEL.DIR
    const char* noun;
    int datasetCases;
    int variables;
    std::string heading, about;
  } cases[] = {
      {"listed", "TEST.DSC", "KORVEL TEST\r\nTEST.DSC      Eight societies\r\n", " SOCIETY", 8, 3,
       "KORVEL tables: TEST.DSC", "Eight societies. Selected: 2 of 8 cases (Society); variables 1, 2, 3."},
      {"listed in small letters", "TEST.DSC", "KORVEL TEST\r\nOTHER.DSC     Others\r\ntest.dsc      Small\r\n",
       "CULTURE UNIT", 0, 1, "KORVEL tables: TEST.DSC", "Small. Selected: 2 cases (Culture unit); variable 1."},
      {"not listed", "TEST.DSC", "KORVEL TEST\r\nOTHER.DSC     Others\r\n", "", 8, 2, "KORVEL tables: TEST.DSC",
       "Selected: 2 of 8 cases (Case); variables 1, 2."},
      {"no directory", "TEST.DSC", nullptr, " SOCIETY", 8, 1, "KORVEL tables: TEST.DSC",
       "Selected: 2 of 8 cases (Society); variable 1."},
      {"a KORVEL file", "", "KORVEL TEST\r\nTEST.DSC      Eight societies\r\n", "SOCIETY", 0, 1, "KORVEL tables",
       "Selected: 2 cases (Society); variable 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedSession s;
    // A null directory writes no file at all, which must read the same as a directory that does
    // not list the dataset.
    if (c.directory) s.folder.write("KORVEL.DIR", c.directory);
    s.session.dataset.descriptorName = fit(c.descriptor, 14);
    WorkingData& d = s.session.data;
    d.caseNoun = fit(c.noun, 14);
    d.caseCount = 2;
    d.datasetCases = c.datasetCases;
    d.variableCount = c.variables;
    // The list of variables counts from 1, so entry 0 is left alone.
    for (int v = 1; v <= c.variables; ++v) d.variableList[static_cast<size_t>(v)] = v;
    EXPECT_EQ(pageHeadingOf(s.session, "tables"), c.heading);
    EXPECT_EQ(pageAboutOf(s.session), c.about);
  }
}

// A recoded variable's title says how it was recoded, a control's code has
// its label, and a p below the screen's smallest shows as "p < 0.0001".
TEST(TablesPage, TitlesSayRecodingsAndTheControlsLabel) {
  // Stands in for the codebook. It returns an entry for any variable, with an empty title for
  // variable 2, which must then be shown by its number alone, without a colon. Only variable 1 is
  // recoded, and only variable 3 has a value label.
  CodebookLookup labels = [](int variable) -> std::optional<CodebookEntry> {
    CodebookEntry e;
    e.title = variable == 1 ? "Fishing" : variable == 3 ? "Region" : "";
    if (variable == 3) e.values.push_back({Code{' ', '1'}, "North"});
    if (variable == 1) e.recoded = "1-2=1";
    return e;
  };
  TablesPage page("Tables", "about", labels);
  // In field order: row variable 1, column variable 2, control variable 3 with code 1, one column,
  // and no rows or statistics yet. The row is added below.
  PageCrossTable t{1, 2, 3, Code{' ', '1'}, {Code{' ', '1'}}, {}, {}};
  PageTableRow row;
  row.code = Code{' ', '1'};
  row.counts = {3};
  row.total = 3;
  t.rows.push_back(row);
  page.addTable(t);
  TableStatistics s;
  s.n = 3;
  s.rows = s.columns = 2;
  s.df = 1;
  // Far below the smallest p shown, so it must turn into "p < 0.0001" and not "p = 0.0000". The
  // sign is part of the value's text and is therefore escaped on the page like the rest.
  s.pearsonP = 1e-9;
  s.likelihoodRatioP = 0.5;
  // Has to follow addTable(), since the block goes to the last table added.
  page.addStatistics(pageStatistics(s));
  const std::string html = page.html();
  // The table is number 1 because this page was given no marginals.
  EXPECT_NE(html.find("Table 1. Variable 1: Fishing (recoded: 1-2=1) (rows) by variable 2 (columns)"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("Control: variable 3: Region, code 1 (North)"), std::string::npos);
  EXPECT_NE(html.find("(df 1, p &lt; 0.0001)"), std::string::npos);
  EXPECT_NE(html.find("(df 1, p = 0.5000)"), std::string::npos);
}

// Statistics given before any table are dropped; a marginal of no case
// shows 0% for every code; a control's code without a label is shown alone.
TEST(TablesPage, EmptyMarginalsAndStatisticsBeforeAnyTable) {
  // Entries are found but are empty: no title and no labels. This differs from a lookup that finds
  // nothing, which the next tests have by giving no lookup.
  CodebookLookup labels = [](int) -> std::optional<CodebookEntry> { return CodebookEntry{}; };
  TablesPage page("Tables", "about", labels);
  PageStatistics early;
  early.title = "Before any table";
  page.addStatistics(early);
  // With 0 cases a percentage would be 0 divided by 0. The page must show 0% and never the text of
  // a NaN.
  page.addMarginal({4, 0, {Code{' ', '1'}, Code{' ', '2'}}, {0, 0}});
  page.addTable({4, 5, 6, Code{' ', '3'}, {Code{' ', '1'}}, {}, {}});
  const std::string html = page.html();
  EXPECT_EQ(html.find("Before any table"), std::string::npos);
  EXPECT_NE(html.find("0%"), std::string::npos);
  EXPECT_EQ(html.find("nan"), std::string::npos);
  // The closing tag right after the code shows that no empty parentheses are left where the label
  // would be.
  EXPECT_NE(html.find("Control: variable 6, code 3</p>"), std::string::npos) << html;
}

// A page of many tables is handed on a figure at a time, never held whole:
// a page of 400 tables once took tens of megabytes as one string. The pieces
// make the same page as html(), and none is larger than the largest figure.
TEST(TablesPage, ManyTablesAreWrittenAFigureAtATime) {
  TablesPage page("Tables", "about");
  for (int v = 1; v <= 400; ++v) {
    // Every table has the same shape, 3 rows by 2 columns, so the figures are of nearly equal size
    // and none dominates the total. There are no lookups and no marginals.
    PageCrossTable t{v, v + 1, 0, Code{}, {Code{' ', '1'}, Code{' ', '2'}}, {}, {}};
    for (char c : {'1', '2', '3'}) {
      PageTableRow row;
      row.code = Code{' ', c};
      row.counts = {2, 3};
      row.total = 5;
      t.rows.push_back(row);
    }
    page.addTable(t);
  }
  std::string whole;
  size_t largest = 0;
  int pieces = 0;
  // Returning true asks for the next piece. The text, the largest size and the number of pieces
  // are gathered in one pass.
  page.write([&](std::string_view piece) {
    whole += piece;
    largest = std::max(largest, piece.size());
    ++pieces;
    return true;
  });
  // This renders the page a second time: writing it must not use up the tables, which the loop
  // below relies on as well.
  EXPECT_EQ(whole, page.html());
  // One piece for the start, 400 tables and one for the end make 402. More would be accepted,
  // fewer would mean that figures had been joined.
  EXPECT_GE(pieces, 402);  // the start, every table, the end
  // A figure is about one part in 400 of the page, so staying below one part in 100 leaves room
  // for changes in the layout while still failing if the page were handed over in a few large
  // pieces.
  EXPECT_LT(largest * 100, whole.size());

  // Once the page's file has failed, no more of it is made: the piece that
  // failed is the last one asked for.
  for (int taken : {1, 2, 50}) {
    int asked = 0;
    // True for the first taken - 1 pieces and false for the next. With taken = 2 the first call
    // gives 1 < 2, the second 2 < 2, and a third call would make asked 3 and fail the check.
    page.write([&](std::string_view) { return ++asked < taken; });
    EXPECT_EQ(asked, taken);
  }
}

// What the page cannot show of the data it says in a note.
TEST(TablesPage, CasesAndRowsThatAreNotShownAreSaid) {
  TablesPage page("Tables", "about");
  // The counts add up to 3 + 4 = 7 of 10 cases, so the page must say that 3 are not listed. The
  // second marginal accounts for all of its 7 cases and must have no such note.
  page.addMarginal({4, 10, {Code{' ', '1'}, Code{' ', '2'}}, {3, 4}});
  page.addMarginal({5, 7, {Code{' ', '1'}}, {7}});
  page.addTable({4, 5, 0, Code{}, {Code{' ', '1'}}, {}, {}});
  PageCrossTable means{5, 4, 0, Code{}, {Code{' ', '1'}, Code{' ', '2'}}, {}, {}};
  // One row object is used for both rows. The first is copied into the table before the second
  // changes it, and the counts, the total and the means flag carry over.
  PageTableRow row;
  row.code = Code{' ', '1'};
  row.counts = {2, 0};
  row.total = 2;
  // Means are asked for but meanDefined is still false, so the cells must show a dash and not the
  // 0.00 held in the fields.
  row.means = true;  // no case with a number: a dash
  means.rows.push_back(row);
  row.code = Code{' ', '2'};
  row.meanDefined = true;
  row.mean = 1.5f;
  row.sd = 0.25f;
  means.rows.push_back(row);
  page.addTable(means);
  const std::string html = page.html();
  // Counts how often a text occurs, because these checks need exactly one: a note that appeared
  // under the wrong figure as well would pass a plain search.
  auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t at = html.find(text); at != std::string::npos; at = html.find(text, at + 1)) ++n;
    return n;
  };
  // Of 10 cases only 7 have codes listed; all 7 of the other variable do.
  EXPECT_EQ(count("3 of the cases have codes beyond those listed (not in the code table, or past the 30th code)."), 1u);
  // The shorter text matches the note whatever its number, so a single match shows that the
  // complete marginal has none.
  EXPECT_EQ(count("of the cases have codes beyond those listed"), 1u);
  EXPECT_EQ(count("No row of this table has cases to show."), 1u);
  EXPECT_EQ(count("<td class=\"count mean\">&#8211;</td><td class=\"count sd\">&#8211;</td>"), 1u);
  EXPECT_EQ(count("<td class=\"count mean\">1.50</td><td class=\"count sd\">0.25</td>"), 1u);
  EXPECT_EQ(count("<th>Mean</th><th>S.D.</th>"), 1u);
  EXPECT_EQ(count("(a dash where no case of the row has such a code)"), 1u);
}

#ifdef KORVEL_HAVE_EXPAT

using testing::Node;

// The cells of a cross-tabulation figure: row code -> column code -> count
// and percent.
struct Cell {
  // Both start at -1, a value no count or percentage takes, so a cell that was never filled cannot
  // equal one that holds 0.
  int count = -1, percent = -1;
  bool operator==(const Cell&) const = default;
};
// Reads a figure's table back from its data attributes. Rows without a code, such as headings, are
// passed over, and so are cells without a count, such as totals and means. A cell with a count
// must also have a percentage: std::stoi throws on an empty text, which fails the test.
std::map<std::string, std::map<std::string, Cell>> cellsOf(const Node& figure) {
  std::map<std::string, std::map<std::string, Cell>> out;
  for (const Node* row : figure.all("tr")) {
    if (row->attr("data-code").empty()) continue;
    for (const Node* td : row->all("td"))
      if (!td->attr("data-count").empty())
        out[row->attr("data-code")][td->attr("data-code")] = {std::stoi(td->attr("data-count")),
                                                              std::stoi(td->attr("data-percent"))};
  }
  return out;
}

TEST(TablesPage, ThePageParsesWithEveryTableItsCountsChartsAndLabels) {
  testing::ScriptedSession s(Answers);
  // Set before the tables are counted, since the statistics are added to the page while the
  // dialogue runs.
  s.session.stats = true;
  setUp(s, "TABLES.HTML");
  crossTabulate(s.session, currentLabels(s.session));
  s.session.output.close();
  auto root = testing::parseXml(s.folder.read("TABLES.HTML"));
  ASSERT_TRUE(root) << "the page is not well-formed XML";
  auto figures = root->all("figure");
  // The marginals of 1, 2 and 3, the table of 1 by 2, and of 1 by 2 for each
  // code of 3.
  ASSERT_EQ(figures.size(), 6u);
  // The six figures are 3 marginals, 1 plain table and 2 tables under the control. Variables 1 and
  // 2 are used by both requests but have one marginal each, and variable 3 comes last because only
  // the second request brings it in.
  EXPECT_EQ(figures[0]->attr("data-variable"), "1");
  EXPECT_EQ(figures[1]->attr("data-variable"), "2");
  EXPECT_EQ(figures[2]->attr("data-variable"), "3");
  // The parser turns the escapes back into characters, so texts from here on are compared as the
  // database has them, markup included.
  EXPECT_EQ(root->all("h1").at(0)->text, "KORVEL tables: TEST.DSC");
  EXPECT_NE(root->all("p").at(0)->text.find("Eight <test> societies & more. Selected: 8 of 8 cases (Society)"),
            std::string::npos);

  // Marginals: counts by code, labels as the codebook has them.
  std::map<std::string, int> marginal1;
  for (const Node* row : figures[0]->all("tr"))
    if (!row->attr("data-code").empty()) marginal1[row->attr("data-code")] = std::stoi(row->all("td").at(2)->text);
  // The marginal keeps the missing code "." that the tables leave out, and its counts add up to
  // the eight cases: 1 + 3 + 4.
  EXPECT_EQ(marginal1, (std::map<std::string, int>{{".", 1}, {"1", 3}, {"2", 4}}));
  EXPECT_NE(figures[0]->text.find("<script>alert('x')</script>"), std::string::npos);
  EXPECT_EQ(figures[0]->all("h2").at(0)->text, "Table 1. Variable 1: Fish <b>&</b> \"game\"");
  // The bars of the marginals' chart carry the same counts.
  std::map<std::string, int> bars;
  for (const Node* g : figures[0]->all("g")) bars[g->attr("data-code")] = std::stoi(g->attr("data-count"));
  EXPECT_EQ(bars, marginal1);

  // 1 by 2 without missing values: the " ." row and column left out, the
  // screen's row percentages.
  const Node& table = *figures[3];
  EXPECT_EQ(table.attr("data-row"), "1");
  EXPECT_EQ(table.attr("data-column"), "2");
  EXPECT_EQ(table.all("h2").at(0)->text,
            "Table 4. Variable 1: Fish <b>&</b> \"game\" (rows) by variable 2: Camps (columns)");
  // Society 7 has row code 1 but a missing column code, so row 1 holds two cases, not three, and
  // its percentages are 50 and 50. Row 2 holds four: 1 of 4 is 25 percent and 3 of 4 is 75.
  const std::map<std::string, std::map<std::string, Cell>> cells = {{"1", {{"1", {1, 50}}, {"2", {1, 50}}}},
                                                                    {"2", {{"1", {1, 25}}, {"2", {3, 75}}}}};
  EXPECT_EQ(cellsOf(table), cells);
  // Means over the column codes, as the screen's format 3 shows them.
  std::vector<std::string> means;
  for (const Node* td : table.all("td"))
    if (td->attr("class") == "count mean") means.push_back(td->text);
  // Means of the column codes over the cases of the row: (1 + 2) / 2 = 1.50 and (1 + 2 + 2 + 2) /
  // 4 = 1.75.
  EXPECT_EQ(means, (std::vector<std::string>{"1.50", "1.75"}));
  // The chart: a bar per row, its parts the row's counts by column code.
  std::map<std::string, std::map<std::string, int>> parts;
  // The groups are nested, a part inside a bar, so the class tells the two apart and the codes of
  // both are needed to name a count.
  for (const Node* bar : table.all("g"))
    if (bar->attr("class") == "bar")
      for (const Node* part : bar->all("g"))
        if (part->attr("class") == "part")
          parts[bar->attr("data-code")][part->attr("data-code")] = std::stoi(part->attr("data-count"));
  EXPECT_EQ(parts, (std::map<std::string, std::map<std::string, int>>{{"1", {{"1", 1}, {"2", 1}}},
                                                                      {"2", {{"1", 1}, {"2", 3}}}}));
  // The key names every column code with its label, the cut one ending at a
  // whole word.
  std::map<std::string, std::string> key;
  for (const Node* li : table.all("li")) key[li->attr("data-code")] = li->text;
  ASSERT_EQ(key.size(), 2u);
  // The last three bytes are the ellipsis in UTF-8. The codebook line holds "subsistence r", and
  // the lone letter is gone.
  EXPECT_EQ(key["1"], "1 The group moves from camp to camp as they go about the subsistence\xE2\x80\xA6");
  EXPECT_EQ(key["2"], "2 Sedentary");
  // Variable 2 is ordinal: its colours run light to dark; statistics follow.
  EXPECT_NE(table.text.find("The column codes are ordered"), std::string::npos);
  // The first table of the figure holds the counts and the second the statistics, whose rows of
  // figures start at index 1.
  auto stats = table.all("table").at(1)->all("tr");
  ASSERT_GE(stats.size(), 4u);
  EXPECT_EQ(stats[1]->all("td").at(0)->text, "Pearson chi-square");

  // The control variable's tables, one under another, in the codes' order.
  EXPECT_EQ(figures[4]->attr("data-control"), "3");
  EXPECT_EQ(figures[4]->attr("data-control-code"), "1");
  EXPECT_EQ(figures[5]->attr("data-control-code"), "2");
  EXPECT_NE(figures[4]->text.find("Control: variable 3: Region, code 1 (North)"), std::string::npos);
  // Control code 1 selects societies 1, 2, 5 and 7, and 7 drops out for its missing column code.
  // That leaves one case in each cell except row 2, column 1, which must still be present with 0.
  const std::map<std::string, std::map<std::string, Cell>> north = {{"1", {{"1", {1, 50}}, {"2", {1, 50}}}},
                                                                    {"2", {{"1", {0, 0}}, {"2", {1, 100}}}}};
  EXPECT_EQ(cellsOf(*figures[4]), north);
  // The association within the control's codes, after the pair's last table.
  EXPECT_NE(figures[5]->text.find("Within the control's codes"), std::string::npos);
  // The block covers both control codes together, so it can be added only after the last of them
  // has been counted, and the first table must not have it.
  EXPECT_EQ(figures[4]->text.find("Within the control's codes"), std::string::npos);
}

#else

// Has the same name as the test above, so that a build without expat reports it as skipped and it
// does not silently vanish from the list.
TEST(TablesPage, ThePageParsesWithEveryTableItsCountsChartsAndLabels) {
  GTEST_SKIP() << "expat (libexpat1-dev) not found by pkg-config: the page's XML is not checked";
}

#endif

}  // namespace
}  // namespace korvel
