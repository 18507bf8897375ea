#include "map/map_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "core/code_table.h"
#include "core/page.h"
#include "core/session.h"
#include "map/map_grid.h"
#include "map/world_land.h"

namespace korvel {

void appendPageNumber(std::string& out, double v) {
  // Room for every finite double written out in full (309 digits, a sign
  // and the decimal).
  char buffer[320];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1);
  if (error != std::errc{}) return;  // not reached: every double fits
  std::string_view s(buffer, static_cast<size_t>(end - buffer));
  if (s == "-0.0") s = "0.0";
  if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.remove_suffix(2);
  out += s;
}

namespace {

// The picture's layout, in SVG user units (pixels at 100 %).
constexpr double PlotWidth = 960;
// The plot width is fixed and the height follows from the window's degrees, held between these two
// limits. Where a limit applies, a degree north and a degree east differ in length on the page.
constexpr double MinPlotHeight = 160;
constexpr double MaxPlotHeight = 900;
constexpr double MarginLeft = 44;
constexpr double MarginRight = 14;
constexpr double MarginTop = 14;
constexpr double MarginBottom = 26;
constexpr double PointRadius = 4.5;
constexpr double MissingRadius = 2.8;

constexpr const char* SeaColour = "#eef3f7";
constexpr const char* LandColour = "#ddd9c9";
constexpr const char* GridColour = "#b9c4cc";

enum class Shape { Circle, Square, Diamond };
// paletteOf moves to the next shape after a full round of the colours. ShapeNames supplies the
// legend's wording and must keep the same order.
constexpr std::array<Shape, 3> Shapes = {Shape::Circle, Shape::Square, Shape::Diamond};
constexpr std::array<const char*, 3> ShapeNames = {"circle", "square", "diamond"};

// The pieces of the page are appended where they go, without a text made for
// each: texts, whole numbers and figures (Num) in turn.
struct Num {
  double value;
};
void appendOne(std::string& out, std::string_view text) { out += text; }
void appendOne(std::string& out, char c) { out += c; }
void appendOne(std::string& out, Num n) { appendPageNumber(out, n.value); }
template <typename Integer>
requires std::is_integral_v<Integer>
void appendOne(std::string& out, Integer n) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  out.append(buffer, end);
}
template <typename... Pieces>
void put(std::string& out, const Pieces&... pieces) {
  (appendOne(out, pieces), ...);
}

void appendDegrees(std::string& out, int value, char positive, char negative) {
  if (value == 0)
    out += '0';
  else if (value == 180 || value == -180)
    out += "180";
  else
    put(out, std::abs(value), value > 0 ? positive : negative);
}
void appendLongitude(std::string& out, int value) { appendDegrees(out, value, 'E', 'W'); }
void appendLatitude(std::string& out, int value) { appendDegrees(out, value, 'N', 'S'); }

// A whole-degree longitude in -180 to 180.
int normalLongitude(int lon) {
  // The remainder keeps its sign and lies within -359 to 359, so one correction is enough: 330
  // becomes -30 and -190 becomes 170. Both 180 and -180 stay as they are.
  lon %= 360;
  if (lon > 180) lon -= 360;
  if (lon < -180) lon += 360;
  return lon;
}

// The land of the world as one SVG path in hundredths of a degree, north up
// (y is minus the latitude); every ring a closed sub-path of relative steps.
const std::string& landPath() {
  static const std::string path = [] {
    std::string d;
    auto sizes = landRingSizes();
    auto points = landPoints();
    size_t at = 0;
    for (uint16_t size : sizes) {
      int x = points[at], y = -points[at + 1];
      put(d, 'M', x, ' ', y, 'l');
      for (size_t k = 1; k < size; ++k) {
        int nx = points[at + 2 * k], ny = -points[at + 2 * k + 1];
        if (k > 1 && nx - x >= 0) d += ' ';
        put(d, nx - x);
        if (ny - y >= 0) d += ' ';
        put(d, ny - y);
        x = nx;
        y = ny;
      }
      d += 'z';
      at += 2 * static_cast<size_t>(size);
    }
    return d;
  }();
  return path;
}

// The land as the definition that every figure of a page uses, made once.
const std::string& landDefinition() {
  static const std::string definition =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\" style=\"position: absolute\" "
      "aria-hidden=\"true\"><defs><path id=\"korvel-land\" fill=\"" +
      std::string(LandColour) + "\" stroke=\"#ffffff\" stroke-width=\"0.6\" vector-effect=\"non-scaling-stroke\" d=\"" +
      landPath() + "\"/></defs></svg>\n";
  return definition;
}

// How the codes of a figure are drawn: the colour and shape, and the marker
// that shows them, centred on 0,0.
struct Style {
  std::string colour;
  Shape shape = Shape::Circle;
  std::string marker;
};

std::string markerOf(const std::string& colour, Shape shape) {
  std::string out;
  const auto paint = [&] { put(out, " fill=\"", colour, "\" stroke=\"#1e1e1e\" stroke-width=\"0.8\"/>"); };
  switch (shape) {
    case Shape::Square: {
      const double h = PointRadius * 0.85;
      put(out, "<rect x=\"", Num{-h}, "\" y=\"", Num{-h}, "\" width=\"", Num{2 * h}, "\" height=\"", Num{2 * h}, '"');
      paint();
      return out;
    }
    case Shape::Diamond: {
      const double h = PointRadius * 1.2;
      put(out, "<path d=\"M0 ", Num{-h}, 'L', Num{h}, " 0L0 ", Num{h}, 'L', Num{-h}, " 0z\"");
      paint();
      return out;
    }
    case Shape::Circle:
      break;
  }
  put(out, "<circle r=\"", Num{PointRadius}, '"');
  paint();
  return out;
}

// The marker of a missing code, and of a code without a colour of its own.
const Style& missingStyle() {
  static const Style style = [] {
    Style s{MissingColour, Shape::Circle, {}};
    put(s.marker, "<circle r=\"", Num{MissingRadius}, "\" fill=\"", MissingColour,
        "\" stroke=\"#5f5f5f\" stroke-width=\"0.5\"/>");
    return s;
  }();
  return style;
}

struct Palette {
  std::map<Code, Style> styles;
  bool ordered = false;
  bool shared = false;  // codes share colours

  const Style& of(Code code) const {
    if (isMissingCode(code)) return missingStyle();
    auto it = styles.find(code);
    if (it != styles.end()) return it->second;
    // A code the palette was not given: grey, at the size of the others.
    static const Style unlisted{MissingColour, Shape::Circle, markerOf(MissingColour, Shape::Circle)};
    return unlisted;
  }
};

// The page's colours of the codes; past the qualitative colours, each round
// of them takes the next marker shape.
Palette paletteOf(const std::vector<Code>& allCodes, CodeOrder order) {
  const CodeColours colours = colourCodes(allCodes, order);
  Palette p;
  p.ordered = colours.ordered;
  p.shared = colours.shared;
  for (const auto& [code, colour] : colours.colour) {
    const Shape shape = Shapes[colours.round.at(code) % Shapes.size()];
    p.styles[code] = Style{colour, shape, markerOf(colour, shape)};
  }
  return p;
}

std::string nounText(const std::string& caseNoun) {
  std::string noun = caseNoun;
  noun.erase(0, noun.find_first_not_of(' '));
  noun.erase(noun.find_last_not_of(' ') + 1);
  if (noun.empty()) return "Case";
  // The first letter stays as given and the other ASCII capitals are lowered, so "SOCIETY" becomes
  // "Society".
  for (size_t k = 1; k < noun.size(); ++k)
    if (noun[k] >= 'A' && noun[k] <= 'Z') noun[k] = static_cast<char>(noun[k] - 'A' + 'a');
  return noun;
}

// codeOnPage() made page text, at the end of `out`.
void appendCode(std::string& out, Code code) {
  const char both[2] = {code.first, code.second};
  std::string_view shown(both, 2);
  while (!shown.empty() && shown.front() == ' ') shown.remove_prefix(1);
  while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
  if (shown.empty())
    out += "(blank)";
  else
    appendPageText(out, shown);
}

std::string_view labelOf(const PageFigure& f, Code code) {
  if (!f.codebook) return {};
  for (const auto& value : f.codebook->values)
    if (value.code == code) return value.label;
  return {};
}

// Case numbers up to this have their names kept from one figure to the next.
constexpr int MaxRememberedCase = 1 << 20;

// What a figure's window alone gives of its picture, for the window it was
// written for.
struct WindowParts {
  const PageWindow* window = nullptr;
  std::string text;
};

// Writes one figure at the end of the page.
class FigureWriter {
 public:
  FigureWriter(const PageFigure& f, int number, const Palette& palette, WindowParts& window,
               std::vector<std::pair<std::string, std::string>>& names, std::string& out)
      : f_(f), number_(number), palette_(palette), window_(window), names_(names), out_(out) {
    const PageWindow& w = f.window;
    kx_ = PlotWidth / w.extent;
    const int height = std::max(1, w.north - w.south);
    plotHeight_ = std::clamp(PlotWidth * height / w.extent, MinPlotHeight, MaxPlotHeight);
    ky_ = plotHeight_ / height;
  }

  void write();

 private:
  // Degrees east of the window's west edge, 0 to 360 (tenths of a degree in).
  double eastOfWest(int lonTenths) const {
    double e = std::fmod(lonTenths / 10.0 - f_.window.west, 360.0);
    if (e < 0) e += 360;
    return e;
  }
  bool inside(const PagePoint& p) const {
    const double lat = p.latTenths / 10.0;
    return lat <= f_.window.north && lat >= f_.window.south && eastOfWest(p.lonTenths) <= f_.window.extent;
  }
  double x(double east) const { return MarginLeft + east * kx_; }
  double y(double lat) const { return MarginTop + (f_.window.north - lat) * ky_; }
  // The figure's id ("map-N") and the plot's rectangle as attributes.
  void id() { put(out_, "map-", number_); }
  // `prefix` and the page text of `cp437` (a codebook field of `width`, or 0
  // for any text), or nothing when that text is empty; whether it was there.
  bool text(std::string_view prefix, std::string_view cp437, size_t width = 0) {
    const size_t mark = out_.size();
    out_ += prefix;
    const size_t start = out_.size();
    appendFieldPageText(out_, cp437, width);
    if (out_.size() > start) return true;
    out_.resize(mark);
    return false;
  }
  // A blank and the case's name, unless it has none.
  void name(const PagePoint& p) {
    if (p.caseNumber < 1 || p.caseNumber > MaxRememberedCase) {
      text(" ", p.name);
      return;
    }
    const auto number = static_cast<size_t>(p.caseNumber);
    if (names_.size() <= number) names_.resize(number + 1);
    auto& [raw, shown] = names_[number];
    if (raw != p.name) {
      raw = p.name;
      shown.clear();
      appendPageText(shown, p.name);
    }
    if (!shown.empty()) put(out_, ' ', shown);
  }
  // The value label of a code on this figure as page text ("" for none).
  const std::string& labelText(Code code) {
    auto it = labels_.find(code);
    if (it == labels_.end()) it = labels_.emplace(code, fieldPageText(labelOf(f_, code), LabelWidth)).first;
    return it->second;
  }
  void plotArea() {
    put(out_, " x=\"", Num{MarginLeft}, "\" y=\"", Num{MarginTop}, "\" width=\"", Num{PlotWidth}, "\" height=\"",
        Num{plotHeight_}, '"');
  }

  void title();
  void picture();
  void land();
  void ticks();
  void points();
  void legend();
  void below();

  const PageFigure& f_;
  int number_;
  const Palette& palette_;
  WindowParts& window_;
  // The names of the cases by case number, as the database holds them and as
  // the page shows them, for all the figures of a page.
  std::vector<std::pair<std::string, std::string>>& names_;
  std::map<Code, std::string> labels_;
  std::string& out_;
  double kx_ = 1, ky_ = 1, plotHeight_ = 0;
  std::vector<const PagePoint*> drawn_;
  int outside_ = 0;
};

void FigureWriter::write() {
  for (const PagePoint& p : f_.points) {
    if (inside(p))
      drawn_.push_back(&p);
    else
      ++outside_;
  }
  out_ += "<figure id=\"";
  id();
  out_ += "\">\n";
  title();
  picture();
  legend();
  below();
  out_ += "</figure>\n";
}

void FigureWriter::title() {
  out_ += "<h2 id=\"";
  id();
  put(out_, "-title\">Variable ", f_.variable);
  if (f_.codebook) {
    text(": ", f_.codebook->title, LabelWidth);
    if (!f_.codebook->recoded.empty()) {
      out_ += " (recoded: ";
      appendPageText(out_, f_.codebook->recoded);
      out_ += ')';
    }
  }
  const PageWindow& w = f_.window;
  put(out_, "</h2>\n<p class=\"window\">", w.zoomed ? "Zoomed map, " : "World map, ");
  appendLatitude(out_, w.north);
  out_ += " to ";
  appendLatitude(out_, w.south);
  out_ += ", from ";
  appendLongitude(out_, w.west);
  out_ += " eastward";
  if (w.extent >= 360) {
    out_ += " round the globe";
  } else {
    out_ += " to ";
    appendLongitude(out_, normalLongitude(w.west + w.extent));
  }
  out_ += "</p>\n";
}

void FigureWriter::picture() {
  const double width = MarginLeft + PlotWidth + MarginRight;
  const double height = MarginTop + plotHeight_ + MarginBottom;
  put(out_,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" class=\"map\" "
      "viewBox=\"0 0 ",
      Num{width}, ' ', Num{height}, "\" width=\"", Num{width}, "\" height=\"", Num{height},
      "\" role=\"img\" aria-labelledby=\"");
  id();
  out_ += "-title\" font-family=\"sans-serif\">\n<defs><clipPath id=\"";
  id();
  out_ += "-clip\"><rect";
  plotArea();
  out_ += "/></clipPath></defs>\n<rect";
  plotArea();
  put(out_, " fill=\"", SeaColour, "\"/>\n");
  land();
  out_ += "<rect";
  plotArea();
  out_ += " fill=\"none\" stroke=\"#7d8a94\" stroke-width=\"1\"/>\n";
  points();
  out_ += "</svg>\n";
}

// The land, drawn once for each copy of the world that the window reaches:
// longitudes -180 to 180, and again shifted a whole turn east.
void FigureWriter::land() {
  const PageWindow& w = f_.window;
  out_ += "<g clip-path=\"url(#";
  id();
  out_ += "-clip)\">\n";
  // The rest of the land and the ticks follow from the window alone: the
  // maps of one window (every world map of a page) share them.
  if (window_.window && *window_.window == w) {
    out_ += window_.text;
    return;
  }
  const size_t start = out_.size();
  for (int shift : {0, 360}) {
    const int from = -180 + shift, to = 180 + shift;
    if (to <= w.west || from >= w.west + w.extent) continue;
    char buffer[200];
    // Both forms of the reference, for browsers old and new.
    std::snprintf(
        buffer, sizeof buffer,
        "<use href=\"#korvel-land\" xlink:href=\"#korvel-land\" transform=\"matrix(%.6g 0 0 %.6g %.2f %.2f)\"/>\n",
        kx_ / 100, ky_ / 100, MarginLeft + (shift - w.west) * kx_, MarginTop + w.north * ky_);
    out_ += buffer;
  }
  out_ += "</g>\n";
  ticks();
  window_.window = &w;
  window_.text.assign(out_, start);
}

void FigureWriter::ticks() {
  const PageWindow& w = f_.window;
  put(out_, "<g stroke=\"", GridColour, "\" stroke-width=\"0.5\" stroke-dasharray=\"2 3\">");
  for (const auto& t : w.longitudeTicks) {
    const double px = x(t.at);
    if (t.at > 0 && t.at < w.extent)
      put(out_, "<line x1=\"", Num{px}, "\" y1=\"", Num{MarginTop}, "\" x2=\"", Num{px}, "\" y2=\"",
          Num{MarginTop + plotHeight_}, "\"/>");
  }
  for (const auto& t : w.latitudeTicks) {
    const double py = y(t.value);
    if (t.value < w.north && t.value > w.south)
      put(out_, "<line x1=\"", Num{MarginLeft}, "\" y1=\"", Num{py}, "\" x2=\"", Num{MarginLeft + PlotWidth},
          "\" y2=\"", Num{py}, "\"/>");
  }
  out_ += "</g>\n<g font-size=\"11\" fill=\"#3c4850\">";
  for (const auto& t : w.longitudeTicks) {
    put(out_, "<text x=\"", Num{x(t.at)}, "\" y=\"", Num{MarginTop + plotHeight_ + 16}, "\" text-anchor=\"middle\">");
    appendLongitude(out_, t.value);
    out_ += "</text>";
  }
  for (const auto& t : w.latitudeTicks) {
    put(out_, "<text x=\"", Num{MarginLeft - 5}, "\" y=\"", Num{y(t.value) + 4}, "\" text-anchor=\"end\">");
    appendLatitude(out_, t.value);
    out_ += "</text>";
  }
  out_ += "</g>\n";
}

// Every drawn case as a marker at its coordinates; cases at one place are set
// round it on a small circle. Missing codes go first, under the others.
void FigureWriter::points() {
  // The drawn cases by place (in the order they are drawn within a place).
  std::vector<size_t> byPlace(drawn_.size());
  for (size_t k = 0; k < byPlace.size(); ++k) byPlace[k] = k;
  std::stable_sort(byPlace.begin(), byPlace.end(), [&](size_t a, size_t b) {
    return std::pair(drawn_[a]->latTenths, drawn_[a]->lonTenths) <
           std::pair(drawn_[b]->latTenths, drawn_[b]->lonTenths);
  });
  std::vector<std::pair<double, double>> at(drawn_.size());
  for (size_t first = 0; first < byPlace.size();) {
    const PagePoint& place = *drawn_[byPlace[first]];
    size_t last = first + 1;
    while (last < byPlace.size() && drawn_[byPlace[last]]->latTenths == place.latTenths &&
           drawn_[byPlace[last]]->lonTenths == place.lonTenths)
      ++last;
    const double cx = x(eastOfWest(place.lonTenths)), cy = y(place.latTenths / 10.0);
    const size_t size = last - first;
    const auto n = static_cast<double>(size);
    const double radius = size == 1 ? 0.0 : std::max(PointRadius * 1.3, PointRadius * 1.05 * n / std::numbers::pi);
    for (size_t k = 0; k < size; ++k) {
      const double angle = 2 * std::numbers::pi * static_cast<double>(k) / n - std::numbers::pi / 2;
      at[byPlace[first + k]] = {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
    }
    first = last;
  }
  const std::string noun = nounText(f_.caseNoun);
  out_ += "<g class=\"points\">\n";
  for (bool missingPass : {true, false}) {
    for (size_t k = 0; k < drawn_.size(); ++k) {
      const PagePoint& p = *drawn_[k];
      const bool missing = isMissingCode(p.code);
      if (missing != missingPass) continue;
      put(out_, "<g data-case=\"", p.caseNumber, "\" data-code=\"");
      appendCode(out_, p.code);
      put(out_, "\" transform=\"translate(", Num{at[k].first}, ' ', Num{at[k].second}, ")\"><title>", noun, ' ',
          p.caseNumber);
      name(p);
      out_ += ": code ";
      appendCode(out_, p.code);
      const std::string& label = labelText(p.code);
      if (!label.empty()) put(out_, ", ", label);
      put(out_, "</title>", palette_.of(p.code).marker, "</g>\n");
    }
  }
  out_ += "</g>\n";
}

void FigureWriter::legend() {
  std::map<Code, int> counts;
  for (const PagePoint* p : drawn_) ++counts[p->code];

  bool anyLabel = false;
  out_ +=
      "<table class=\"legend\">\n<thead><tr><th></th><th>Code</th><th>Count</th><th>Value label</th></tr></thead>\n"
      "<tbody>\n";
  std::vector<Code> codes;
  for (const auto& [code, n] : counts) codes.push_back(code);
  std::sort(codes.begin(), codes.end(), listedBefore);
  for (Code code : codes) {
    out_ += "<tr data-code=\"";
    appendCode(out_, code);
    put(out_, "\"><td><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"14\" height=\"14\" viewBox=\"-7 -7 14 14\">",
        palette_.of(code).marker, "</svg></td><td class=\"code\">");
    appendCode(out_, code);
    put(out_, "</td><td class=\"count\">", counts[code], "</td><td class=\"label\">");
    const std::string& label = labelText(code);
    if (!label.empty()) {
      anyLabel = true;
      out_ += label;
    } else {
      out_ += "<span class=\"none\">no label</span>";
    }
    out_ += "</td></tr>\n";
  }
  out_ += "</tbody>\n</table>\n";
  if (codes.empty()) out_ += "<p class=\"note\">No case of this selection lies in this window.</p>\n";
  if (!f_.codebook)
    put(out_, "<p class=\"note\">Variable ", f_.variable, " was not found in the codebook: no value labels.</p>\n");
  else if (!anyLabel && !codes.empty())
    out_ += "<p class=\"note\">The codebook gives no value labels for the codes on this map.</p>\n";
  if (palette_.ordered) {
    std::vector<Code> ordered;
    for (const auto& [code, style] : palette_.styles) ordered.push_back(code);
    std::sort(ordered.begin(), ordered.end(), listedBefore);
    out_ += "<p class=\"note\">The codes are ordered: the colours run in order from light (";
    appendCode(out_, ordered.front());
    out_ += ") to dark (";
    appendCode(out_, ordered.back());
    out_ += ").</p>\n";
  }
  if (palette_.shared) {
    put(out_, "<p class=\"note\">More codes than the ", QualitativeColours,
        " colours: codes share colours, told apart by the marker shape (");
    for (size_t k = 0; k < Shapes.size(); ++k) put(out_, k ? ", " : "", ShapeNames[k]);
    put(out_, ')', palette_.styles.size() > QualitativeColours * Shapes.size() ? ", and some share both" : "",
        ".</p>\n");
  }
  if (std::any_of(codes.begin(), codes.end(), isMissingCode))
    out_ += "<p class=\"note\">Grey and smaller: missing codes (&#39;.&#39; and -1 to -9).</p>\n";
}

void FigureWriter::below() {
  if (!f_.unplaced.empty()) {
    out_ += "<p class=\"unplaced\">Without usable coordinates (not drawn):";
    for (size_t k = 0; k < f_.unplaced.size(); ++k) {
      const PagePoint& p = f_.unplaced[k];
      put(out_, k ? "; " : " ", p.caseNumber);
      name(p);
      out_ += " (code ";
      appendCode(out_, p.code);
      out_ += ')';
    }
    out_ += ".</p>\n";
  }
  if (outside_ > 0)
    put(out_, "<p class=\"outside\">Outside this window (not drawn): ", outside_, " of the ",
        f_.points.size() + f_.unplaced.size(), " selected.</p>\n");
  for (const std::string& n : f_.notes) {
    out_ += "<p class=\"figure-note\">";
    appendPageText(out_, n);
    out_ += "</p>\n";
  }
}

// `southernmost` in tenths of a degree.
PageWindow windowOf(const MapState& map, int southernmost) {
  PageWindow w;
  // The southern edge is rounded outward to a multiple of 15: a case at -523 tenths gives (523 +
  // 149) / 150 = 4, so 60 S. Longitude ticks start at 20 W, step 20 to reach 0 and then go by 30
  // up to 330.
  if (!map.zoomed) {
    // The character map's world: 75 N to 45 S (its rows 1 to 24), further
    // south (in steps of 15 degrees) when a case lies there, from 20 W
    // eastward once round.
    if (southernmost < 10 * w.south) w.south = std::max(-90, -15 * ((-southernmost + 149) / 150));
    // The right edge is the left edge again: its label is left out.
    for (int lon = -20; lon <= 330; lon += lon == -20 ? 20 : 30)
      w.longitudeTicks.push_back({lon + 20, normalLongitude(lon)});
    for (int lat = w.north; lat >= w.south; lat -= 15) w.latitudeTicks.push_back({0, lat});
    return w;
  }
  w.zoomed = true;
  w.north = map.zoom.upper;
  w.south = map.zoom.lower;
  w.west = normalLongitude(map.zoom.left);
  w.extent = eastwardExtent(map.zoom.left, map.zoom.right);
  // Nine ticks mark eight equal steps: an extent of 80 puts them 10 degrees apart, from 0 to 80.
  // Their labels come from the map state's scales, which are used from index 1.
  const int step = w.extent / 8;
  for (size_t k = 1; k <= 9; ++k) w.longitudeTicks.push_back({static_cast<int>(k - 1) * step, map.longitudeScale[k]});
  for (size_t k = 1; k <= 5; ++k) w.latitudeTicks.push_back({0, map.latitudeScale[k]});
  return w;
}

}  // namespace

void MapPage::addMap(const Session& session, int v, int variable) {
  const WorkingData& data = session.data;
  const MapState& map = session.map;
  PageFigure f;
  f.variable = variable;
  auto cached = codebook_.find(variable);
  if (cached == codebook_.end()) cached = codebook_.emplace(variable, labels_ ? labels_(variable) : std::nullopt).first;
  f.codebook = cached->second;
  f.caseNoun = data.caseNoun;
  if (order_) f.order = order_(variable);
  int southernmost = 900;  // tenths of a degree
  for (int i = 1; i <= data.caseCount; ++i) {
    const CasePlacement& place = map.placement[static_cast<size_t>(i)];
    PagePoint p;
    p.caseNumber = data.caseList[static_cast<size_t>(i)];
    if (p.caseNumber >= 1 && p.caseNumber < static_cast<int>(data.caseLabels.size())) {
      // The name without the blanks that pad it (the page shows none).
      const auto& pieces = data.caseLabels[static_cast<size_t>(p.caseNumber)];
      auto at = [&](size_t k) { return k % 2 == 0 ? pieces[k / 2].first : pieces[k / 2].second; };
      size_t length = 2 * pieces.size();
      while (length > 0 && at(length - 1) == ' ') --length;
      p.name.reserve(length);
      for (size_t k = 0; k < length; ++k) p.name += at(k);
    }
    p.code = v >= 1 ? data.cell(i, v) : MISSING;
    p.latTenths = place.latTenths;
    p.lonTenths = place.lonTenths;
    f.allCodes.push_back(p.code);
    if (place.usable) {
      southernmost = std::min(southernmost, place.latTenths);
      f.points.push_back(std::move(p));
    } else {
      f.unplaced.push_back(std::move(p));
    }
  }
  f.window = windowOf(map, southernmost);
  figures_.push_back(std::move(f));
}

void MapPage::note(std::string_view text) {
  // The text belongs to the map added last; before any map has been added it is dropped.
  if (!figures_.empty()) figures_.back().notes.emplace_back(text);
}

// Renders afresh from the stored figures, so it can be called again after more maps have been
// added.
std::string MapPage::html() const { return renderPage(heading_, figures_); }

std::string renderPage(std::string_view heading, const std::vector<PageFigure>& figures) {
  // Room for the whole page at once: a large page is not copied as it grows.
  size_t room = 4096 + landDefinition().size();
  for (const PageFigure& f : figures) room += 2048 + 512 * (f.points.size() + f.unplaced.size());
  std::string page;
  page.reserve(room);
  page += pageStart(heading,
                    "p.window { margin: 0 0 0.4em 0; color: #4a555c; }\n"
                    "table.legend { margin-top: 0.5em; font-size: 0.9em; }\n"
                    "table.legend th, table.legend td { padding: 0.1em 0.6em 0.1em 0; text-align: left; "
                    "vertical-align: top; }\n"
                    "table.legend td.count { text-align: right; }\n");
  page += landDefinition();
  if (figures.empty()) page += "<p>No map was drawn.</p>\n";
  // The maps of one variable (the world map and its zooms) share their codes
  // and so their colours: a palette serves the figures after it while they do.
  Palette palette;
  const PageFigure* paletteFigure = nullptr;
  WindowParts window;
  std::vector<std::pair<std::string, std::string>> names;
  for (size_t k = 0; k < figures.size(); ++k) {
    const PageFigure& f = figures[k];
    if (!paletteFigure || f.order != paletteFigure->order || f.allCodes != paletteFigure->allCodes) {
      palette = paletteOf(f.allCodes, f.order);
      paletteFigure = &f;
    }
    FigureWriter(f, static_cast<int>(k + 1), palette, window, names, page).write();
  }
  page += pageEnd();
  return page;
}

}  // namespace korvel
