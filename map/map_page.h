// The maps of one map command as a web page: one self-contained HTML page
// with inline SVG (no script, nothing from the network), one figure for every
// map the command prints, in order.
//
// A figure shows the window of its map (the world from 20 W eastward, or the
// zoom window) with the land, latitude and longitude ticks, and every selected
// case that has a code and usable coordinates, as a point at its own
// coordinates: a colour (and, past 12 codes, a shape) for each code, missing
// codes (" .", "-1" to "-9") grey and smaller, cases that share a place set
// slightly apart, the case's number, name and code in the point's <title>.
// Below the picture: a legend of every code on the map with its count and its
// value label (the codebook's, or after a recoding the labels of the new codes,
// recode/recoded_labels.h; the title then says how it was recoded), the cases without usable coordinates, the
// count of cases outside the window, and any notes added to the figure.
//
// Every text from the database is carried from code page 437 to UTF-8 and
// escaped (core/page.h). The page is well-formed XML as well as HTML.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codebook_state.h"
#include "core/page.h"
#include "core/working_data.h"

namespace korvel {

struct Session;

// Where a map looks: `west` (whole degrees, -180 to 180) and `extent` degrees
// eastward from it (1 to 360), `north` and `south` latitudes. Ticks are given
// as degrees east of `west` (longitudes) or as latitudes, with the value to
// label them by.
struct PageWindow {
  bool zoomed = false;
  int north = 75;
  int south = -45;
  int west = -20;
  int extent = 360;
  struct Tick {
    int at;
    int value;
    friend bool operator==(const Tick&, const Tick&) = default;
  };
  std::vector<Tick> longitudeTicks;
  std::vector<Tick> latitudeTicks;
  friend bool operator==(const PageWindow&, const PageWindow&) = default;
};

// One selected case on a figure. Texts are as the database holds them
// (code page 437); the name that addMap() gives is without its trailing blanks.
struct PagePoint {
  int caseNumber = 0;
  std::string name;
  Code code;
  int latTenths = 0;
  int lonTenths = 0;
};

struct PageFigure {
  int variable = 0;
  std::optional<CodebookEntry> codebook;  // nothing when the codebook lacks the variable
  std::string caseNoun;                   // the dataset's word for a case
  PageWindow window;
  std::vector<PagePoint> points;    // every case with usable coordinates, in case-list order
  std::vector<PagePoint> unplaced;  // the cases without usable coordinates
  std::vector<std::string> notes;   // lines of text under the figure (code page 437)
  // The codes of all selected cases for the variable: colours are given by
  // these, so that the world map and a zoom of one variable agree.
  std::vector<Code> allCodes;
  CodeOrder order = CodeOrder::Unknown;  // what the database and the recodings tell of the codes' order
};

// The page being filled by one map command.
class MapPage {
 public:
  // `labels` gives the codebook entry of a variable (none: no labels).
  // `order` tells the order of a variable's codes (none: unknown).
  explicit MapPage(std::string heading, CodebookLookup labels = {}, OrderLookup order = {})
      : heading_(std::move(heading)), labels_(std::move(labels)), order_(std::move(order)) {}

  // Adds the map just drawn for the variable at position `v` of the working
  // data (number `variable`): the window from the map state, the cases from
  // the working data, the labels from the codebook (read once per variable).
  void addMap(const Session& session, int v, int variable);
  void add(PageFigure figure) { figures_.push_back(std::move(figure)); }
  // A line of text under the last figure (code page 437); nothing happens
  // before the first figure.
  void note(std::string_view text);

  const std::vector<PageFigure>& figures() const { return figures_; }
  std::string html() const;

 private:
  std::string heading_;
  std::vector<PageFigure> figures_;
  CodebookLookup labels_;
  OrderLookup order_;
  std::map<int, std::optional<CodebookEntry>> codebook_;
};

// A length or position of a figure as the page writes it: one decimal,
// rounded to the nearest (an exact tie to even), without a trailing ".0" and
// without the sign of a negative zero ("12", "-3.5", "0"), at the end of `out`.
void appendPageNumber(std::string& out, double value);

// The whole page for `figures` under `heading` (code page 437).
std::string renderPage(std::string_view heading, const std::vector<PageFigure>& figures);

}  // namespace korvel
