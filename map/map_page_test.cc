/*
 * Checks the HTML page that a map command writes, from the rounding of one number up to the parsed
 * document. setUp() fills a scripted session with seven societies, two variables and an open
 * MAPS.HTML. Most tests then run mapVariables() on typed answers and search the file it leaves,
 * while others call addMap() or renderPage() directly to look at one figure or to choose its
 * codes. Tests that look at the points of addMap() call loadMapData() first, after any change to
 * COORD.DAT. With expat the page is also parsed as XML, and points, legend and paragraphs are
 * compared with positions and counts worked out from the data.
 */
#include "map/map_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "codebook/value_labels.h"

#include "core/format.h"
#include "map/map_load.h"
#include "map/map_render.h"
#include "tests/scripted_session.h"
#include "tests/xml_tree.h"

namespace korvel {
namespace {

// The ending decides, in any mix of cases and with the blanks of a fixed-width name ignored. Both
// .htm and .html count, but something must stand before the dot, so ".html" alone is no page name,
// and neither is a longer ending such as .HTMLX.
TEST(MapPage, PageNames) {
  const struct {
    const char* name;
    bool page;
  } cases[] = {{"MAPS.HTML     ", true}, {"maps.htm", true}, {"A:M.HtMl", true},    {"MAPS.TXT", false},
               {"HTML", false},          {".html", false},   {"MAPS.HTMLX", false}, {"MAPS.HT", false}};
  for (const auto& c : cases) EXPECT_EQ(isPageName(c.name), c.page) << c.name;
}

TEST(MapPage, NumbersHaveOneDecimalAtMost) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},         {-0.0, "0"},      {-0.04, "0"},    {0.04, "0"},       {12, "12"},
      {1018, "1018"},   {-3.5, "-3.5"},   {3.85, "3.9"},   {3.849999, "3.8"}, {0.25, "0.2"},  // a tie: to even
      {0.75, "0.8"},    {-0.25, "-0.2"},  {2.5, "2.5"},    {539.99, "540"},   {-179.96, "-180"},
      {1e300, nullptr}, {1.0 / 3, "0.3"}, {-9.95, "-9.9"}, {-2.05, "-2"},     {44.0001, "44"},
  };
  for (const auto& c : cases) {
    // The text starts with "x=" so that a function that overwrote the string instead of appending
    // to it would fail.
    std::string out = "x=";
    appendPageNumber(out, c.value);
    if (c.text) {
      EXPECT_EQ(out, std::string("x=") + c.text) << c.value;
    } else {
      // Far past any figure: every digit, still without a decimal of zero.
      EXPECT_EQ(out.size(), 2u + 301u) << c.value;
      EXPECT_EQ(out.find('.'), std::string::npos);
    }
  }
}

// Seven societies for variables 12 and 30. 1 and 2 share a place, 4 has no
// coordinates, 7 lies north of the world map.
std::string coordinates() {
  // A record is 16 characters, eight of latitude and eight of longitude, with no line ends between
  // records. Society n therefore starts at offset 16 * (n - 1), which tests use to overwrite a
  // single society: 32 is the latitude of society 3, and 5 * 16 the whole record of society 6.
  auto record = [](const char* lat, const char* lon) { return std::string(lat) + lon; };
  return record("  10.000", "  20.000") + record("  10.000", "  20.000") + record(" -30.500", " 150.250") +
         std::string(16, ' ') + record("  50.000", "-100.000") + record("  20.000", "  60.000") +
         record("  80.000", "   0.000");
}

// Titles and labels carry markup, quotes and ampersands so that a missed escape shows up on the
// page. Code " ." of variable 12 has no label and variable 30 has no entry at all; tests below
// count on both gaps. The entry for 13 follows directly, so reading 12 must stop there.
const char* const Codebook =
    "  12 V0-12     Fish <b>&</b> \"game\"\r\n"
    "           1   <script>alert('x')</script>\r\n"
    "           2   Two & more\r\n"
    "          -9   Not known\r\n"
    "  13 V0-13     Another\r\n"
    "           1   One\r\n";

// A loaded dataset of the seven societies; the output file is MAPS.HTML.
void setUp(testing::ScriptedSession& s) {
  // Of the files named below, NOSET.TXT and NOBASE.MAP are not written to the folder. The maps
  // must do without them, and the screen texts report them as not found.
  s.folder.write("COORD.DAT", coordinates());
  s.folder.write("CB.NDX", "   1  99 CB1.TXT\r\n");
  s.folder.write("CB1.TXT", Codebook);
  Session& session = s.session;
  session.dataset.coordinatesFile = fit("COORD.DAT", 14);
  session.dataset.mapSetFile = fit("NOSET.TXT", 14);
  session.dataset.baseMapFile = fit("NOBASE.MAP", 14);
  session.dataset.codebookIndex = fit("CB.NDX", 14);
  session.dataset.descriptorName = fit("TEST.DSC", 14);
  session.data.caseNoun = fit(" SOCIETY", 14);
  WorkingData& d = session.data;
  d.variableCount = 2;
  // The list leads from position to variable number and setVariableIndex() from number to
  // position, so the two must agree. Positions count from 1, and the same position is the column
  // used in cell().
  d.variableList[1] = 12;
  d.variableList[2] = 30;
  d.setVariableIndex(12, 1);
  d.setVariableIndex(30, 2);
  // Code 1 belongs to societies 1 and 3, code 2 to 2, 4 and 7, and the missing codes " ." and "-9"
  // to 5 and 6. Society 4 has no coordinates and 7 lies outside the world window, so a legend of
  // drawn points counts code 2 once, not three times.
  const Code codes12[] = {{' ', '1'}, {' ', '2'}, {' ', '1'}, {' ', '2'}, {' ', '.'}, {'-', '9'}, {' ', '2'}};
  d.caseCount = 7;
  for (int i = 1; i <= 7; ++i) {
    d.caseList[static_cast<size_t>(i)] = i;
    d.cell(i, 1) = codes12[i - 1];
    d.cell(i, 2) = Code{' ', '5'};
  }
  // The literal is split after \x82 because a hexadecimal escape takes every hex digit that
  // follows, and the "e" would become part of it. Byte 0x82 is an e with acute accent in code page
  // 437, which makes the name test the character conversion as well as the escaping.
  const std::string name =
      "<i>Ann\x82"
      "e</i>";  // 12 characters, 6 pieces
  // A label is eight pieces of two characters. The name fills the first six and the last two get
  // blanks, the padding that a figure has to take off again.
  for (size_t k = 0; k < 8; ++k) d.caseLabels[1][k] = Code::from(k * 2 < name.size() ? name.substr(k * 2) : "  ");
  session.output.file = session.files.create("MAPS.HTML");
  session.output.name = fit("MAPS.HTML", 14);
}

// World maps of 12 and 30, then 30 zoomed to 40 N - 0, 0 - 80 E (typed; the
// societies span too much for an auto-zoom offer).
const char* const Answers = "\n\nY\n40,0,0\n\n\nN\n";

// The two sessions differ only in the output file's name, so any difference on the screen would
// come from the page. The file itself must differ: the character map's "Mapping:" text belongs in
// MAPS.TXT and not on the page.
TEST(MapPage, TheScreenIsThatOfAnyOutputFile) {
  testing::ScriptedSession page(Answers), text(Answers);
  setUp(page);
  setUp(text);
  // This replaces the MAPS.HTML that setUp() opened. File and name have to change together, since
  // the name tells a page from a text file.
  text.session.output.file = text.session.files.create("MAPS.TXT");
  text.session.output.name = fit("MAPS.TXT", 14);
  mapVariables(page.session, true, codebookLookup(page.session));
  mapVariables(text.session, true, codebookLookup(text.session));
  EXPECT_EQ(page.screen(), text.screen());
  const std::string html = page.folder.read("MAPS.HTML");
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(html.find("Mapping:"), std::string::npos);  // no help text of the character map
  EXPECT_NE(text.folder.read("MAPS.TXT").find("Mapping:"), std::string::npos);
}

TEST(MapPage, NoDatabaseTextOpensMarkup) {
  testing::ScriptedSession s(Answers);
  setUp(s);
  mapVariables(s.session, true, codebookLookup(s.session));
  const std::string html = s.folder.read("MAPS.HTML");
  // The fragments are looked for in the whole page, so its own markup may not contain them either:
  // a <b> or <i> added to the page's layout would make this fail. The raw byte \x82 must be absent
  // too, even as part of a UTF-8 sequence for some other character.
  for (const char* raw : {"<script", "<b>", "<i>", "& more", "\"game\"", "'x'", "\x82"})
    EXPECT_EQ(html.find(raw), std::string::npos) << raw;
  EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("Fish &lt;b&gt;&amp;&lt;/b&gt; &quot;game&quot;"), std::string::npos);
  EXPECT_NE(html.find("&lt;i&gt;Ann\xC3\xA9"
                      "e&lt;/i&gt;"),
            std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
}

// Under each map's legend the page says what it lacks of the codebook: the
// variable itself, or any label for the codes shown.
TEST(MapPage, TheLegendSaysWhatTheCodebookLacks) {
  const char* const none = "was not found in the codebook: no value labels.";
  const char* const unlabelled = "The codebook gives no value labels for the codes on this map.";
  const struct {
    const char* what;
    bool found;
    const char* label;  // of code 1 of variable 12; empty: none
    const char* said;   // of variable 12's map; nothing: neither note
  } cases[] = {
      {"labelled", true, "Fishing", nullptr},
      {"no label for the codes", true, "", unlabelled},
      {"not in the codebook", false, "", none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedSession s(Answers);
    setUp(s);
    // This lookup stands in for the codebook file. Variable 30 gets nothing in any row, so its
    // note is expected each time, whatever is said of variable 12.
    CodebookLookup labels = [&c](int variable) -> std::optional<CodebookEntry> {
      if (!c.found || variable != 12) return std::nullopt;
      CodebookEntry e;
      e.title = "Fishing";
      e.values.push_back({Code{' ', '1'}, c.label});
      // A label for a code that no society has must not count. With an empty label for code 1, the
      // entry still holds this one, yet the page has to say that the codes on the map are
      // unlabelled.
      e.values.push_back({Code{' ', '7'}, "A code no society has"});
      return e;
    };
    mapVariables(s.session, true, labels);
    const std::string html = s.folder.read("MAPS.HTML");
    // The page is cut at the second figure, so that the notes of variable 12 are not mixed up with
    // those of variable 30, which carries the "not found" note in all three rows.
    const size_t second = html.find("<figure", html.find("<figure") + 1);
    ASSERT_NE(second, std::string::npos);
    const std::string first = html.substr(0, second);
    // The comparison is of pointers, which works because the rows hold the very pointers `none`
    // and `unlabelled`. It picks the note that must be absent: in the row without any note this
    // line rules out "not found", and the last branch below rules out the other.
    EXPECT_EQ(first.find(c.said == none ? unlabelled : none), std::string::npos);
    if (c.said)
      EXPECT_NE(first.find(c.said), std::string::npos) << first;
    else
      EXPECT_EQ(first.find(unlabelled), std::string::npos);
    EXPECT_NE(html.substr(second).find("Variable 30 " + std::string(none)), std::string::npos);
  }
}

// The societies without a usable place are listed under the map, each with
// its name where it has one; a window that holds no society says so.
TEST(MapPage, TheUnplacedAreListedAndAnEmptyWindowIsSaid) {
  // The typed window runs from 60 S to 80 S and starts at 170 W. The southernmost society lies at
  // 30.5 S, so the zoom holds none of them.
  testing::ScriptedSession s("\n\nY\n-60,-80,-170\n\n\nN\n");
  setUp(s);
  // Society 6 has the place of a society whose place is not known.
  std::string coords = coordinates();
  // Latitude 90 with longitude 0 counts as an unknown place, so society 6 joins society 4 on the
  // list although its record is not blank.
  coords.replace(5 * 16, 16, "  90.000   0.000");
  s.folder.write("COORD.DAT", coords);
  // Society 4 becomes "Duo", while 6 stays without a name. The expected line thus shows both
  // forms, "4 Duo (code 2)" and "6 (code -9)".
  s.session.data.caseLabels[4][0] = Code('D', 'u');
  s.session.data.caseLabels[4][1] = Code('o', ' ');
  mapVariables(s.session, true, codebookLookup(s.session));
  const std::string html = s.folder.read("MAPS.HTML");
  EXPECT_NE(html.find("Without usable coordinates (not drawn): 4 Duo (code 2); 6 (code -9).</p>"), std::string::npos)
      << html;
  // The zoom is the last map drawn, so the last figure tag on the page is its own.
  const size_t zoomed = html.rfind("<figure");
  ASSERT_NE(zoomed, std::string::npos);
  EXPECT_NE(html.find("No case of this selection lies in this window.", zoomed), std::string::npos);
  // The first such sentence on the whole page is also the first one after the zoomed figure
  // begins, which proves that neither world map carries it.
  EXPECT_EQ(html.find("No case of this selection lies in this window."),
            html.find("No case of this selection lies in this window.", zoomed));
}

// A disk that takes no byte.
struct FullDisk : ByteSink {
  // Writing fails but closing succeeds, so the failure can be noticed only through the result of
  // write().
  bool write(const char*, size_t) override { return false; }
  bool close() override { return true; }
};

// The answers choose all variables and then press Return after each of the two maps, without a
// zoom. The full screen is compared to show that both maps are drawn as usual and that the message
// about the file comes once, after the last answer.
TEST(MapPage, AFailedWriteIsReported) {
  testing::ScriptedSession s("\n\n\n");
  setUp(s);
  // The sink replaces the real file under the same name, so the command still makes a page and the
  // message can name MAPS.HTML.
  s.session.output.file.emplace(std::make_unique<FullDisk>(), "MAPS.HTML");
  mapVariables(s.session, true, codebookLookup(s.session));
  EXPECT_EQ(s.screen(),
            "Reading coords ...  File NOBASE.MAP     not found\n"
            "Average Longitude=  17\n"
            "File NOSET.TXT      not found\n"
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Variables to Map? \n"
            " Variables\n"
            "  12   30\n"
            "Variable    1=  12\n"
            "                                                                               \n"
            "                                                                               \n"
            "                                                                               \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                           .                  \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                    \xC8                                                         \n"
            "                                                                              \n"
            "            *                                                                 \n"
            "                                                                              \n"
            "        2                                                                     \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                      1                                       \n"
            "                                                                              \n"
            "  Values of Variable   12                                                     \n"
            "                                                                               \n"
            "<Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.\n"
            " Variable    2=  30\n"
            "                                                                               \n"
            "                                                                               \n"
            "                                                                               \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                           5                  \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                    5                                                         \n"
            "                                                                              \n"
            "            *                                                                 \n"
            "                                                                              \n"
            "        5                                                                     \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                                                              \n"
            "                                      5                                       \n"
            "                                                                              \n"
            "  Values of Variable   30                                                     \n"
            "                                                                               \n"
            "<Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.\n"
            " File MAPS.HTML could not be written completely: the disk may be full\n");
  // After the failure the session remembers it in writeFailed and no longer holds the file, so
  // nothing later can write to it.
  EXPECT_TRUE(s.session.output.writeFailed);
  EXPECT_FALSE(s.session.output.file.has_value());
}

TEST(MapPage, TheMapsDrawnBeforeTheInputEndsStayOnThePage) {
  testing::ScriptedSession s("\n");  // all variables; the question after the first map finds no answer
  setUp(s);
  // The exception still has to reach the caller, but the page is written on the way out. It must
  // be a finished document with the one map drawn so far, which is why its last eight characters,
  // "</html>" and the line feed, are checked.
  EXPECT_THROW(mapVariables(s.session, true, codebookLookup(s.session)), EndOfInput);
  const std::string html = s.folder.read("MAPS.HTML");
  EXPECT_NE(html.find("<h2 id=\"map-1-title\">Variable 12"), std::string::npos);
  EXPECT_EQ(html.find("map-2"), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

// A record about a map: on the screen, and into the file, or on the page
// under the map's figure (and never before the first one).
TEST(MapPage, NotesUnderAMap) {
  testing::ScriptedSession s;
  setUp(s);
  // The page is built by hand instead of through mapVariables(), so that a note can be tried
  // before there is a figure. loadMapData() is not called, because the check concerns the notes
  // and not the points.
  MapPage page("T");
  page.note("before any figure");
  page.addMap(s.session, 1, 12);
  // The leading blank is dropped on the screen and on the page. In a text file, as the second half
  // shows, the line keeps it and ends in CR LF.
  noteUnderMap(s.session, &page, " Moran's I <0.5>");
  const std::string html = page.html();
  EXPECT_EQ(html.find("before any figure"), std::string::npos);
  EXPECT_NE(html.find("<p class=\"figure-note\">Moran&#39;s I &lt;0.5&gt;</p>"), std::string::npos);
  EXPECT_EQ(s.screen(), "Moran's I <0.5>\n");

  testing::ScriptedSession text;
  setUp(text);
  // The null page sends the record to the output file as plain text, even though that file is
  // named MAPS.HTML: here the pointer decides, not the name.
  noteUnderMap(text.session, nullptr, " Moran's I <0.5>");
  // The file is closed before it is read back, so that the whole record has reached it.
  text.session.output.close();
  EXPECT_EQ(text.folder.read("MAPS.HTML"), " Moran's I <0.5>\r\n");
}

// The world window reaches further south, in steps of 15 degrees, only for a
// society south of 45 S.
TEST(MapPage, TheWorldWindowReachesTheSouthernmostSociety) {
  // A society exactly on 45 S leaves the window as it is, while 45.2 S moves the edge to the next
  // multiple of 15, which is 60 S. For 89 S the edge becomes the pole itself.
  const struct {
    const char* lat;
    int south;
  } cases[] = {{" -30.500", -45}, {" -45.000", -45}, {" -45.200", -60}, {" -89.000", -90}};
  for (const auto& c : cases) {
    testing::ScriptedSession s;
    setUp(s);
    // Offset 32 is the latitude of society 3. The replacement must be eight characters long, or
    // the records after it would shift, and it has to be in the file before loadMapData() reads
    // it.
    s.folder.write("COORD.DAT", coordinates().replace(32, 8, c.lat));
    ASSERT_TRUE(loadMapData(s.session));
    MapPage page("T");
    page.addMap(s.session, 1, 12);
    EXPECT_EQ(page.figures().at(0).window.south, c.south) << c.lat;
  }
}

// A figure takes the names of the cases without the blanks that pad them,
// and blanks or bytes inside a name as they stand.
TEST(MapPage, AFigureTakesTheNamesWithoutTheirPadding) {
  testing::ScriptedSession s;
  setUp(s);
  // The length 4 is given because a string made from the bare literal would end at the zero byte.
  // Twelve blanks bring the name to the 16 characters of a label.
  const std::string padded = std::string("A \0B", 4) + std::string(12, ' ');
  for (size_t k = 0; k < 8; ++k) s.session.data.caseLabels[2][k] = Code::from(padded.substr(k * 2));
  // This name fills all 16 characters and has no padding to take off. Adding k * 2 to the literal
  // moves the pointer to the k-th pair.
  for (size_t k = 0; k < 8; ++k) s.session.data.caseLabels[3][k] = Code::from("Sixteen letters!" + k * 2);
  ASSERT_TRUE(loadMapData(s.session));
  MapPage page("T");
  page.addMap(s.session, 1, 12);
  const PageFigure& f = page.figures().at(0);
  ASSERT_GE(f.points.size(), 3u);
  // Points keep the order of the case list, so indexes 0 to 2 are societies 1 to 3. Society 4 has
  // no coordinates and is found among the unplaced instead.
  EXPECT_EQ(f.points[0].name,
            "<i>Ann\x82"
            "e</i>");
  EXPECT_EQ(f.points[1].name, std::string("A \0B", 4));
  EXPECT_EQ(f.points[2].name, "Sixteen letters!");
  EXPECT_EQ(f.unplaced.at(0).name, "");  // case 4, no name
}

// Codes past the palette: numbers of unknown order get an ordered palette,
// other codes share colours with shapes told apart; a known order decides.
TEST(MapPage, PalettesPastTwelveCodes) {
  // Builds a figure in which each point has a code of its own. The codes are the numbers from 0
  // up, or with `letters` go on after 9 with A, B and so on, so that 30 of them end in T and are
  // not all numeric.
  auto figureWith = [](int count, bool letters, CodeOrder order) {
    PageFigure f;
    f.variable = 1;
    f.order = order;
    for (int k = 0; k < count; ++k) {
      PagePoint p;
      p.caseNumber = k + 1;
      p.code = letters && k >= 10 ? Code{' ', static_cast<char>('A' + k - 10)} : Code::from(rjust(k, 2));
      p.latTenths = 100 * (k % 7);
      p.lonTenths = 50 * k;
      f.points.push_back(p);
      f.allCodes.push_back(p.code);
    }
    return f;
  };
  // Twelve codes of unknown order need neither note. A thirteenth brings the ordered palette if
  // the codes are numbers and shared colours if letters are among them. A known order overrules
  // both the count and the look of the codes: three Ordered codes get the ordered palette, and 13
  // numbers known to be Nominal do not.
  const struct {
    int count;
    bool letters;
    CodeOrder order;
    bool ordered, shared;
  } cases[] = {{12, false, CodeOrder::Unknown, false, false}, {13, false, CodeOrder::Unknown, true, false},
               {13, true, CodeOrder::Unknown, false, true},   {30, true, CodeOrder::Unknown, false, true},
               {3, false, CodeOrder::Ordered, true, false},   {13, false, CodeOrder::Nominal, false, true}};
  for (const auto& c : cases) {
    const std::string html = renderPage("P", {figureWith(c.count, c.letters, c.order)});
    EXPECT_EQ(html.find("run in order") != std::string::npos, c.ordered) << c.count << c.letters;
    EXPECT_EQ(html.find("codes share colours") != std::string::npos, c.shared) << c.count << c.letters;
    // Every code keeps a marker of its own.
    std::set<std::string> markers;
    // Each legend row draws its marker in a small svg. The texts of these go into a set, where two
    // equal markers would fall together, so a set as large as the number of codes means that no
    // two codes look alike.
    for (size_t at = html.find("<tr data-code="); at != std::string::npos; at = html.find("<tr data-code=", at + 1)) {
      const size_t from = html.find("<svg", at), to = html.find("</svg>", from);
      markers.insert(html.substr(from, to - from));
    }
    EXPECT_EQ(markers.size(), static_cast<size_t>(c.count)) << c.count << c.letters;
  }
}

// The figures of a page share what they can (the land and ticks of a
// window, a palette, the names of cases), yet each is written as it would be
// alone on a page: world maps and zooms of several variables in turn, a case
// renamed between figures, a figure of other codes after two of the same.
TEST(MapPage, AFigureAmongOthersIsWrittenAsAlone) {
  // Makes a figure with five cases, of which the fifth goes to the unplaced while its code still
  // counts in allCodes. Longitudes of the placed ones run from 20 to 65 E and latitudes from 10 to
  // 20 N, inside each of the windows used here.
  auto figure = [](int variable, bool zoomed, const char* name, const std::vector<Code>& codes) {
    PageFigure f;
    f.variable = variable;
    f.caseNoun = " SOCIETY";
    if (zoomed) {
      f.window.zoomed = true;
      f.window.north = 40;
      f.window.south = 0;
      // Variable 30 zooms to another window of the same size, so land or ticks kept from the zoom
      // of 12 would be visibly wrong here.
      f.window.west = variable == 30 ? 10 : 0;  // a window of its own
      f.window.extent = 80;
      for (int k = 0; k <= 8; ++k) f.window.longitudeTicks.push_back({k * 10, f.window.west + k * 10});
      for (int k = 0; k < 5; ++k) f.window.latitudeTicks.push_back({0, 40 - 10 * k});
    } else {
      for (int k = 0; k < 12; ++k) f.window.longitudeTicks.push_back({30 * k, k * 30 - 20});
      for (int lat = 75; lat >= -45; lat -= 15) f.window.latitudeTicks.push_back({0, lat});
    }
    f.codebook = CodebookEntry{};
    f.codebook->title = "Title of " + std::to_string(variable);
    f.codebook->values = {{Code{' ', '1'}, "One & only"}, {Code{' ', '2'}, "Two"}};
    for (size_t k = 0; k < codes.size(); ++k) {
      PagePoint p;
      p.caseNumber = static_cast<int>(k) + 1;
      p.name = k == 0 ? name : "Case <" + std::to_string(k) + ">";
      p.code = codes[k];
      p.latTenths = 100 + 50 * static_cast<int>(k % 3);
      p.lonTenths = 200 + 150 * static_cast<int>(k);
      (k == 4 ? f.unplaced : f.points).push_back(p);
      f.allCodes.push_back(p.code);
    }
    return f;
  };
  const std::vector<Code> some = {{' ', '1'}, {' ', '2'}, {' ', '1'}, {' ', '.'}, {' ', '2'}},
                          others = {{' ', '3'}, {'1', '2'}, {' ', '1'}, {'-', '9'}, {' ', '4'}};
  // The order matters. The third figure returns to the world window after a zoom, the fourth
  // renames case 1 and changes the codes, the fifth has a window of its own, and the last goes
  // back to the second's window, name and codes. Anything kept from an earlier figure without
  // checking that it still applies would show in one of them.
  const std::vector<PageFigure> figures = {figure(12, false,
                                                  "Ann\x82"
                                                  "e",
                                                  some),
                                           figure(12, true,
                                                  "Ann\x82"
                                                  "e",
                                                  some),
                                           figure(12, false,
                                                  "Ann\x82"
                                                  "e",
                                                  some),
                                           figure(30, false, "Renamed", others),
                                           figure(30, true, "Renamed", others),
                                           figure(12, true,
                                                  "Ann\x82"
                                                  "e",
                                                  some)};
  // Cuts out figure k, counted from 1, and renames its ids to those of figure 1, because a figure
  // alone on a page is always numbered 1.
  auto figureText = [](const std::string& html, size_t k) {
    const std::string id = "<figure id=\"map-" + std::to_string(k) + "\">";
    const size_t from = html.find(id), to = html.find("</figure>", from);
    std::string text = html.substr(from, to - from);
    // The figure's own id, made the first figure's.
    const std::string own = "map-" + std::to_string(k), first = "map-1";
    // The number is matched together with the character after it, a quote or a hyphen, so that
    // "map-1" does not match the start of "map-12". Searching on from at + 1 lets the loop end for
    // figure 1, where the replacement equals the text it replaces.
    for (size_t at = text.find(own + "\""); at != std::string::npos; at = text.find(own + "\"", at + 1))
      text.replace(at, own.size(), first);
    for (size_t at = text.find(own + "-"); at != std::string::npos; at = text.find(own + "-", at + 1))
      text.replace(at, own.size(), first);
    return text;
  };
  const std::string page = renderPage("P", figures);
  for (size_t k = 0; k < figures.size(); ++k) {
    const std::string alone = renderPage("P", {figures[k]});
    EXPECT_EQ(figureText(page, k + 1), figureText(alone, 1)) << k;
  }
  // The comparison above would also hold if names were missing from both pages, so their presence
  // is checked separately.
  EXPECT_NE(page.find("Renamed"), std::string::npos);
  EXPECT_NE(page.find("Ann\xC3\xA9"
                      "e"),
            std::string::npos);
}

#ifdef KORVEL_HAVE_EXPAT

using testing::Node;

struct Point {
  int caseNumber;
  std::string code;
  double x, y;
  std::string title;
};

// Reads the drawn points back from the page. Groups without a data-case attribute, which are not
// points of cases, are passed over.
std::vector<Point> pointsOf(const Node& figure) {
  std::vector<Point> points;
  for (const Node* g : figure.all("g")) {
    if (g->attr("data-case").empty()) continue;
    Point p{std::stoi(g->attr("data-case")), g->attr("data-code"), 0, 0, g->text};
    // What follows "translate(" is read as two numbers with a blank between them. The closing
    // bracket ends the second; a comma between them would leave y at 0.
    std::istringstream t(g->attr("transform").substr(std::string("translate(").size()));
    t >> p.x >> p.y;
    points.push_back(p);
  }
  return points;
}

// The legend: code -> count and label.
std::map<std::string, std::pair<int, std::string>> legendOf(const Node& figure) {
  std::map<std::string, std::pair<int, std::string>> legend;
  for (const Node* row : figure.all("tr")) {
    if (row->attr("data-code").empty()) continue;
    auto cells = row->all("td");
    legend[row->attr("data-code")] = {std::stoi(cells.at(2)->text), cells.at(3)->text};
  }
  return legend;
}

// Where the window's plot area lies (its clip rectangle).
struct Plot {
  double x, y, width, height;
};
// Expected positions are measured from this rectangle, so the margins and size of the picture can
// change without changing the numbers in the test.
Plot plotOf(const Node& figure) {
  const Node* rect = figure.all("clipPath").at(0)->all("rect").at(0);
  return {std::stod(rect->attr("x")), std::stod(rect->attr("y")), std::stod(rect->attr("width")),
          std::stod(rect->attr("height"))};
}

// Gives the first paragraph whose class is exactly `cls`, or an empty text if there is none, so a
// missing paragraph fails the search made in it.
std::string paragraph(const Node& figure, const std::string& cls) {
  for (const Node* p : figure.all("p"))
    if (p->attr("class") == cls) return p->text;
  return {};
}

TEST(MapPage, ThePageParsesWithPointsAtTheirCoordinatesAndALabelledLegend) {
  testing::ScriptedSession s(Answers);
  setUp(s);
  mapVariables(s.session, true, codebookLookup(s.session));
  auto root = testing::parseXml(s.folder.read("MAPS.HTML"));
  ASSERT_TRUE(root) << "the page is not well-formed XML";
  auto figures = root->all("figure");
  ASSERT_EQ(figures.size(), 3u);

  // Societies at their coordinates: latitude, longitude in degrees.
  const std::map<int, std::pair<double, double>> at = {
      {1, {10, 20}}, {2, {10, 20}}, {3, {-30.5, 150.2}}, {5, {50, -100}}, {6, {20, 60}}};
  struct Window {
    double north, south, west, extent;
    std::set<int> drawn;
  };
  // Both world windows lack society 4, which has no place, and 7, which lies at 80 N above the
  // edge at 75. The zoom also loses 3, which is south of the equator, and 5, which is west of it
  // and too far north.
  const Window windows[] = {
      {75, -45, -20, 360, {1, 2, 3, 5, 6}}, {75, -45, -20, 360, {1, 2, 3, 5, 6}}, {40, 0, 0, 80, {1, 2, 6}}};
  for (size_t f = 0; f < 3; ++f) {
    const Window& w = windows[f];
    const Plot plot = plotOf(*figures[f]);
    std::set<int> drawn;
    for (const Point& p : pointsOf(*figures[f])) {
      drawn.insert(p.caseNumber);
      const auto [lat, lon] = at.at(p.caseNumber);
      // Adding 360 before fmod keeps the result from being negative. Society 5 at 100 W lies -80
      // degrees from 20 W, and -80 + 360 gives 280 degrees eastward, so it belongs at 280/360 of
      // the width.
      const double east = std::fmod(lon - w.west + 360, 360);
      const double x = plot.x + east / w.extent * plot.width;
      // The y of an SVG grows downward, so the distance is taken from the north edge. In the zoom,
      // society 6 at 20 N lies (40 - 20) / 40, or half the height, below the top.
      const double y = plot.y + (w.north - lat) / (w.north - w.south) * plot.height;
      // Societies 1 and 2 share a place and are set slightly apart.
      const double slack = p.caseNumber <= 2 ? 8.0 : 0.1;
      EXPECT_NEAR(p.x, x, slack) << "figure " << f << " society " << p.caseNumber;
      EXPECT_NEAR(p.y, y, slack) << "figure " << f << " society " << p.caseNumber;
    }
    EXPECT_EQ(drawn, w.drawn) << "figure " << f;
    std::map<int, Point> byCase;
    for (const Point& p : pointsOf(*figures[f])) byCase.emplace(p.caseNumber, p);
    // The slack of 8 units alone would let societies 1 and 2 cover each other. This demands that
    // they end up more than 4 units apart in each figure.
    EXPECT_GT(std::hypot(byCase.at(1).x - byCase.at(2).x, byCase.at(1).y - byCase.at(2).y), 4.0) << "figure " << f;
    EXPECT_NE(paragraph(*figures[f], "unplaced").find(f == 0 ? "4 (code 2)" : "4 (code 5)"), std::string::npos)
        << "figure " << f;
  }
  // The total is the seven selected cases, including the unplaced society 4, but that one is not
  // counted as outside. The world map leaves out society 7, and the zoom 3, 5 and 7.
  EXPECT_NE(paragraph(*figures[0], "outside").find("1 of the 7"), std::string::npos);
  EXPECT_NE(paragraph(*figures[2], "outside").find("3 of the 7"), std::string::npos);

  // Titles, hover texts and the legend, with the database's texts as they are.
  EXPECT_EQ(figures[0]->all("h2").at(0)->text, "Variable 12: Fish <b>&</b> \"game\"");
  EXPECT_EQ(figures[1]->all("h2").at(0)->text, "Variable 30");
  // The counts are of the points drawn in the window: code 2 has one, from society 2, since 4 has
  // no place and 7 lies outside. Codes appear without their leading blank, and the parser has
  // already turned the escapes back into the texts of the database.
  const std::map<std::string, std::pair<int, std::string>> legend12 = {{"1", {2, "<script>alert('x')</script>"}},
                                                                       {"2", {1, "Two & more"}},
                                                                       {".", {1, "no label"}},
                                                                       {"-9", {1, "Not known"}}};
  EXPECT_EQ(legendOf(*figures[0]), legend12);
  const std::map<std::string, std::pair<int, std::string>> legend30 = {{"5", {5, "no label"}}};
  EXPECT_EQ(legendOf(*figures[1]), legend30);
  EXPECT_NE(figures[1]->text.find("was not found in the codebook"), std::string::npos);
  for (const Point& p : pointsOf(*figures[0]))
    if (p.caseNumber == 1) {
      EXPECT_EQ(p.title,
                "Society 1 <i>Ann\xC3\xA9"
                "e</i>: code 1, <script>alert('x')</script>");
    }
  // Each code of a figure has one marker; missing codes are grey.
  for (const Node* g : figures[0]->all("g")) {
    if (g->attr("data-code") == "." || g->attr("data-code") == "-9") {
      EXPECT_EQ(g->all("circle").at(0)->attr("fill"), "#a3a3a3");
    }
  }
}

#else

// Without expat a test of the same name takes the place of the real one and reports itself as
// skipped, so a test run shows that the XML was not checked.
TEST(MapPage, ThePageParsesWithPointsAtTheirCoordinatesAndALabelledLegend) {
  GTEST_SKIP() << "expat (libexpat1-dev) not found by pkg-config: the page's XML is not checked";
}

#endif

}  // namespace
}  // namespace korvel
