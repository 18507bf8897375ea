#include "map/map_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/code_table.h"
#include "core/page.h"
#include "core/session.h"
#include "map/map_grid.h"
#include "map/world_land.h"

namespace korvel {

namespace {

// The picture's layout, in SVG user units (pixels at 100 %).
constexpr double PlotWidth = 960;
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
constexpr std::array<Shape, 3> Shapes = {Shape::Circle, Shape::Square, Shape::Diamond};
constexpr std::array<const char*, 3> ShapeNames = {"circle", "square", "diamond"};

std::string num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  std::string s = buffer;
  if (s == "-0.0") s = "0.0";
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string degrees(int value, char positive, char negative) {
  if (value == 0) return "0";
  if (value == 180 || value == -180) return "180";
  return std::to_string(std::abs(value)) + (value > 0 ? positive : negative);
}
std::string longitudeText(int value) { return degrees(value, 'E', 'W'); }
std::string latitudeText(int value) { return degrees(value, 'N', 'S'); }

// A whole-degree longitude in -180 to 180.
int normalLongitude(int lon) {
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
      d += "M" + std::to_string(x) + " " + std::to_string(y) + "l";
      for (size_t k = 1; k < size; ++k) {
        int nx = points[at + 2 * k], ny = -points[at + 2 * k + 1];
        if (k > 1 && nx - x >= 0) d += " ";
        d += std::to_string(nx - x);
        if (ny - y >= 0) d += " ";
        d += std::to_string(ny - y);
        x = nx;
        y = ny;
      }
      d += "z";
      at += 2 * static_cast<size_t>(size);
    }
    return d;
  }();
  return path;
}

// How the codes of a figure are drawn.
struct Style {
  std::string colour;
  Shape shape = Shape::Circle;
};

struct Palette {
  std::map<Code, Style> styles;
  bool ordered = false;
  bool shared = false;  // codes share colours

  Style of(Code code) const {
    if (isMissingCode(code)) return Style{MissingColour, Shape::Circle};
    auto it = styles.find(code);
    return it == styles.end() ? Style{MissingColour, Shape::Circle} : it->second;
  }
};

// The page's colours of the codes; past the qualitative colours, each round
// of them takes the next marker shape.
Palette paletteOf(const std::vector<Code>& allCodes, CodeOrder order) {
  const CodeColours colours = colourCodes(allCodes, order);
  Palette p;
  p.ordered = colours.ordered;
  p.shared = colours.shared;
  for (const auto& [code, colour] : colours.colour)
    p.styles[code] = Style{colour, Shapes[colours.round.at(code) % Shapes.size()]};
  return p;
}

// A marker centred on 0,0.
std::string marker(const Style& style, bool missing) {
  if (missing)
    return "<circle r=\"" + num(MissingRadius) + "\" fill=\"" + MissingColour +
           "\" stroke=\"#5f5f5f\" stroke-width=\"0.5\"/>";
  const std::string paint = " fill=\"" + style.colour + "\" stroke=\"#1e1e1e\" stroke-width=\"0.8\"/>";
  switch (style.shape) {
    case Shape::Square: {
      const double h = PointRadius * 0.85;
      return "<rect x=\"" + num(-h) + "\" y=\"" + num(-h) + "\" width=\"" + num(2 * h) + "\" height=\"" + num(2 * h) +
             "\"" + paint;
    }
    case Shape::Diamond: {
      const double h = PointRadius * 1.2;
      return "<path d=\"M0 " + num(-h) + "L" + num(h) + " 0L0 " + num(h) + "L" + num(-h) + " 0z\"" + paint;
    }
    case Shape::Circle:
      break;
  }
  return "<circle r=\"" + num(PointRadius) + "\"" + paint;
}

std::string nounText(const std::string& caseNoun) {
  std::string noun = caseNoun;
  noun.erase(0, noun.find_first_not_of(' '));
  noun.erase(noun.find_last_not_of(' ') + 1);
  if (noun.empty()) return "Case";
  for (size_t k = 1; k < noun.size(); ++k)
    if (noun[k] >= 'A' && noun[k] <= 'Z') noun[k] = static_cast<char>(noun[k] - 'A' + 'a');
  return noun;
}

std::string labelOf(const PageFigure& f, Code code) {
  if (!f.codebook) return {};
  for (const auto& value : f.codebook->values)
    if (value.code == code) return value.label;
  return {};
}

class FigureWriter {
 public:
  FigureWriter(const PageFigure& f, int number)
      : f_(f), id_("map-" + std::to_string(number)), palette_(paletteOf(f.allCodes, f.order)) {
    const PageWindow& w = f.window;
    kx_ = PlotWidth / w.extent;
    const int height = std::max(1, w.north - w.south);
    plotHeight_ = std::clamp(PlotWidth * height / w.extent, MinPlotHeight, MaxPlotHeight);
    ky_ = plotHeight_ / height;
  }

  std::string write();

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

  void title();
  void picture();
  void land();
  void ticks();
  void points();
  void legend();
  void below();

  const PageFigure& f_;
  std::string id_;
  Palette palette_;
  double kx_ = 1, ky_ = 1, plotHeight_ = 0;
  std::vector<const PagePoint*> drawn_;
  int outside_ = 0;
  std::string out_;
};

std::string FigureWriter::write() {
  for (const PagePoint& p : f_.points) {
    if (inside(p))
      drawn_.push_back(&p);
    else
      ++outside_;
  }
  out_ += "<figure id=\"" + id_ + "\">\n";
  title();
  picture();
  legend();
  below();
  out_ += "</figure>\n";
  return out_;
}

void FigureWriter::title() {
  std::string heading = "Variable " + std::to_string(f_.variable);
  if (f_.codebook) {
    std::string t = fieldPageText(f_.codebook->title, LabelWidth);
    if (!t.empty()) heading += ": " + t;
    if (!f_.codebook->recoded.empty()) heading += " (recoded: " + pageText(f_.codebook->recoded) + ")";
  }
  const PageWindow& w = f_.window;
  std::string where = w.zoomed ? "Zoomed map, " : "World map, ";
  where += latitudeText(w.north) + " to " + latitudeText(w.south) + ", from " + longitudeText(w.west) + " eastward";
  if (w.extent >= 360)
    where += " round the globe";
  else
    where += " to " + longitudeText(normalLongitude(w.west + w.extent));
  out_ += "<h2 id=\"" + id_ + "-title\">" + heading + "</h2>\n<p class=\"window\">" + where + "</p>\n";
}

void FigureWriter::picture() {
  const double width = MarginLeft + PlotWidth + MarginRight;
  const double height = MarginTop + plotHeight_ + MarginBottom;
  out_ +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" class=\"map\" "
      "viewBox=\"0 0 " +
      num(width) + " " + num(height) + "\" width=\"" + num(width) + "\" height=\"" + num(height) +
      "\" role=\"img\" aria-labelledby=\"" + id_ + "-title\" font-family=\"sans-serif\">\n";
  out_ += "<defs><clipPath id=\"" + id_ + "-clip\"><rect x=\"" + num(MarginLeft) + "\" y=\"" + num(MarginTop) +
          "\" width=\"" + num(PlotWidth) + "\" height=\"" + num(plotHeight_) + "\"/></clipPath></defs>\n";
  out_ += "<rect x=\"" + num(MarginLeft) + "\" y=\"" + num(MarginTop) + "\" width=\"" + num(PlotWidth) +
          "\" height=\"" + num(plotHeight_) + "\" fill=\"" + SeaColour + "\"/>\n";
  land();
  ticks();
  out_ += "<rect x=\"" + num(MarginLeft) + "\" y=\"" + num(MarginTop) + "\" width=\"" + num(PlotWidth) +
          "\" height=\"" + num(plotHeight_) + "\" fill=\"none\" stroke=\"#7d8a94\" stroke-width=\"1\"/>\n";
  points();
  out_ += "</svg>\n";
}

// The land, drawn once for each copy of the world that the window reaches:
// longitudes -180 to 180, and again shifted a whole turn east.
void FigureWriter::land() {
  const PageWindow& w = f_.window;
  out_ += "<g clip-path=\"url(#" + id_ + "-clip)\">\n";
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
}

void FigureWriter::ticks() {
  const PageWindow& w = f_.window;
  std::string lines, labels;
  for (const auto& t : w.longitudeTicks) {
    const double px = x(t.at);
    if (t.at > 0 && t.at < w.extent)
      lines += "<line x1=\"" + num(px) + "\" y1=\"" + num(MarginTop) + "\" x2=\"" + num(px) + "\" y2=\"" +
               num(MarginTop + plotHeight_) + "\"/>";
    labels += "<text x=\"" + num(px) + "\" y=\"" + num(MarginTop + plotHeight_ + 16) + "\" text-anchor=\"middle\">" +
              longitudeText(t.value) + "</text>";
  }
  for (const auto& t : w.latitudeTicks) {
    const double py = y(t.value);
    if (t.value < w.north && t.value > w.south)
      lines += "<line x1=\"" + num(MarginLeft) + "\" y1=\"" + num(py) + "\" x2=\"" + num(MarginLeft + PlotWidth) +
               "\" y2=\"" + num(py) + "\"/>";
    labels += "<text x=\"" + num(MarginLeft - 5) + "\" y=\"" + num(py + 4) + "\" text-anchor=\"end\">" +
              latitudeText(t.value) + "</text>";
  }
  out_ +=
      "<g stroke=\"" + std::string(GridColour) + "\" stroke-width=\"0.5\" stroke-dasharray=\"2 3\">" + lines + "</g>\n";
  out_ += "<g font-size=\"11\" fill=\"#3c4850\">" + labels + "</g>\n";
}

// Every drawn case as a marker at its coordinates; cases at one place are set
// round it on a small circle. Missing codes go first, under the others.
void FigureWriter::points() {
  std::map<std::pair<int, int>, std::vector<const PagePoint*>> places;
  for (const PagePoint* p : drawn_) places[{p->latTenths, p->lonTenths}].push_back(p);
  std::map<const PagePoint*, std::pair<double, double>> at;
  for (const auto& [place, group] : places) {
    const double cx = x(eastOfWest(place.second)), cy = y(place.first / 10.0);
    const auto n = static_cast<double>(group.size());
    const double radius =
        group.size() == 1 ? 0.0 : std::max(PointRadius * 1.3, PointRadius * 1.05 * n / std::numbers::pi);
    for (size_t k = 0; k < group.size(); ++k) {
      const double angle = 2 * std::numbers::pi * static_cast<double>(k) / n - std::numbers::pi / 2;
      at[group[k]] = {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
    }
  }
  const std::string noun = nounText(f_.caseNoun);
  out_ += "<g class=\"points\">\n";
  for (bool missingPass : {true, false}) {
    for (const PagePoint* p : drawn_) {
      const bool missing = isMissingCode(p->code);
      if (missing != missingPass) continue;
      std::string hover = noun + " " + std::to_string(p->caseNumber);
      const std::string name = pageText(p->name);
      if (!name.empty()) hover += " " + name;
      hover += ": code " + pageText(codeOnPage(p->code));
      const std::string label = fieldPageText(labelOf(f_, p->code), LabelWidth);
      if (!label.empty()) hover += ", " + label;
      const auto [px, py] = at[p];
      out_ += "<g data-case=\"" + std::to_string(p->caseNumber) + "\" data-code=\"" + pageText(codeOnPage(p->code)) +
              "\" transform=\"translate(" + num(px) + " " + num(py) + ")\"><title>" + hover + "</title>" +
              marker(palette_.of(p->code), missing) + "</g>\n";
    }
  }
  out_ += "</g>\n";
}

void FigureWriter::legend() {
  std::map<Code, int> counts;
  for (const PagePoint* p : drawn_) ++counts[p->code];
  std::vector<Code> codes;
  for (const auto& [code, n] : counts) codes.push_back(code);
  std::sort(codes.begin(), codes.end(), listedBefore);

  bool anyLabel = false;
  out_ +=
      "<table class=\"legend\">\n<thead><tr><th></th><th>Code</th><th>Count</th><th>Value label</th></tr></thead>\n"
      "<tbody>\n";
  for (Code code : codes) {
    const bool missing = isMissingCode(code);
    const std::string label = fieldPageText(labelOf(f_, code), LabelWidth);
    anyLabel = anyLabel || !label.empty();
    out_ += "<tr data-code=\"" + pageText(codeOnPage(code)) +
            "\"><td><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"14\" "
            "height=\"14\" viewBox=\"-7 -7 14 14\">" +
            marker(palette_.of(code), missing) + "</svg></td><td class=\"code\">" + pageText(codeOnPage(code)) +
            "</td><td class=\"count\">" + std::to_string(counts[code]) + "</td><td class=\"label\">" +
            (label.empty() ? "<span class=\"none\">no label</span>" : label) + "</td></tr>\n";
  }
  out_ += "</tbody>\n</table>\n";
  if (codes.empty()) out_ += "<p class=\"note\">No case of this selection lies in this window.</p>\n";
  if (!f_.codebook)
    out_ += "<p class=\"note\">Variable " + std::to_string(f_.variable) +
            " was not found in the codebook: no value labels.</p>\n";
  else if (!anyLabel && !codes.empty())
    out_ += "<p class=\"note\">The codebook gives no value labels for the codes on this map.</p>\n";
  if (palette_.ordered) {
    std::vector<Code> ordered;
    for (const auto& [code, style] : palette_.styles) ordered.push_back(code);
    std::sort(ordered.begin(), ordered.end(), listedBefore);
    out_ += "<p class=\"note\">The codes are ordered: the colours run in order from light (" +
            pageText(codeOnPage(ordered.front())) + ") to dark (" + pageText(codeOnPage(ordered.back())) + ").</p>\n";
  }
  if (palette_.shared) {
    std::string shapes;
    for (size_t k = 0; k < Shapes.size(); ++k) shapes += (k ? ", " : "") + std::string(ShapeNames[k]);
    out_ += "<p class=\"note\">More codes than the " + std::to_string(QualitativeColours) +
            " colours: codes share colours, told apart by the marker shape (" + shapes + ")" +
            (palette_.styles.size() > QualitativeColours * Shapes.size() ? ", and some share both" : "") + ".</p>\n";
  }
  if (std::any_of(codes.begin(), codes.end(), isMissingCode))
    out_ += "<p class=\"note\">Grey and smaller: missing codes (&#39;.&#39; and -1 to -9).</p>\n";
}

void FigureWriter::below() {
  if (!f_.unplaced.empty()) {
    out_ += "<p class=\"unplaced\">Without usable coordinates (not drawn):";
    for (size_t k = 0; k < f_.unplaced.size(); ++k) {
      const PagePoint& p = f_.unplaced[k];
      std::string name = pageText(p.name);
      out_ += std::string(k ? "; " : " ") + std::to_string(p.caseNumber) + (name.empty() ? "" : " " + name) +
              " (code " + pageText(codeOnPage(p.code)) + ")";
    }
    out_ += ".</p>\n";
  }
  if (outside_ > 0)
    out_ += "<p class=\"outside\">Outside this window (not drawn): " + std::to_string(outside_) + " of the " +
            std::to_string(f_.points.size() + f_.unplaced.size()) + " selected.</p>\n";
  for (const std::string& n : f_.notes) out_ += "<p class=\"figure-note\">" + pageText(n) + "</p>\n";
}

// `southernmost` in tenths of a degree.
PageWindow windowOf(const MapState& map, int southernmost) {
  PageWindow w;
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
    if (p.caseNumber >= 1 && p.caseNumber < static_cast<int>(data.caseLabels.size()))
      for (Code piece : data.caseLabels[static_cast<size_t>(p.caseNumber)]) p.name += piece.str();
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
  if (!figures_.empty()) figures_.back().notes.emplace_back(text);
}

std::string MapPage::html() const { return renderPage(heading_, figures_); }

std::string renderPage(std::string_view heading, const std::vector<PageFigure>& figures) {
  std::string page = pageStart(heading,
                               "p.window { margin: 0 0 0.4em 0; color: #4a555c; }\n"
                               "table.legend { margin-top: 0.5em; font-size: 0.9em; }\n"
                               "table.legend th, table.legend td { padding: 0.1em 0.6em 0.1em 0; text-align: left; "
                               "vertical-align: top; }\n"
                               "table.legend td.count { text-align: right; }\n");
  page +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\" style=\"position: absolute\" "
      "aria-hidden=\"true\"><defs><path id=\"korvel-land\" fill=\"" +
      std::string(LandColour) + "\" stroke=\"#ffffff\" stroke-width=\"0.6\" vector-effect=\"non-scaling-stroke\" d=\"" +
      landPath() + "\"/></defs></svg>\n";
  if (figures.empty()) page += "<p>No map was drawn.</p>\n";
  for (size_t k = 0; k < figures.size(); ++k) page += FigureWriter(figures[k], static_cast<int>(k + 1)).write();
  page += pageEnd();
  return page;
}

}  // namespace korvel
