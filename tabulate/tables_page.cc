/*
 * Builds a web page of the tables: a figure per marginal and per cross-tabulation, with counts, an
 * SVG bar chart and, for cross-tabulations, a colour key and the statistics in sentences. The
 * pageStatistics overloads turn three kinds of result into one form of title, rows and notes in
 * plain text, which is escaped when it is put into the page. A TablesPage collects marginals and
 * tables; statistics join the table added last, so the table must come first. write then renders
 * the figures in order and hands them on piece by piece, looking up labels through a codebook
 * cache that the figures share.
 */
#include "tabulate/tables_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/layout.h"
#include "core/marginals_cache.h"
#include "core/session.h"
#include "tabulate/statistics_records.h"

namespace korvel {

namespace {

// The charts' layout, in SVG user units (pixels at 100 %).
constexpr double ChartWidth = 440;
// The column left of the bars, where the row codes stand; the bars start at this x.
constexpr double LabelWidthPx = 56;
constexpr double BarHeight = 22;
constexpr double BarGap = 6;
constexpr double ChartTop = 6;
// Room under the last bar; the cross-tabulation's chart writes its percent scale there.
constexpr double ChartBottom = 22;

std::string num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  std::string s = buffer;
  // A small negative value such as -0.04 prints as "-0.0", so the sign goes first and the next
  // step can shorten the rest to "0". In the same way 56.0 becomes "56", while 12.5 keeps its
  // decimal.
  if (s == "-0.0") s = "0.0";
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string decimals(double v, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, v);
  return buffer;
}

std::string trimmed(std::string_view text) {
  const size_t from = text.find_first_not_of(' ');
  // Text of blanks alone gives an empty string; without this test, substr would be called with a
  // start beyond the end and throw.
  if (from == std::string_view::npos) return {};
  return std::string(text.substr(from, text.find_last_not_of(' ') - from + 1));
}

// Goes through the same pField as the fixed-width records, so the page and the records agree on
// the decimals and on the limit below which "<0.0001" is shown.
std::string pText(double p) { return trimmed(pField(p)); }

// "p = 0.0150" or "p < 0.0001".
std::string pPhrase(double p) {
  const std::string t = pText(p);
  // The comparison sign comes from the text, not from the number: "<0.0001" loses its first
  // character and gets "p < ", and "0.1573" gets "p = ".
  return t[0] == '<' ? "p < " + t.substr(1) : "p = " + t;
}

std::string independenceSentence(double p) {
  // Decided on p before rounding: 0.04996 falls on this side although it is printed as 0.0500.
  // Exactly 0.05 falls on the other.
  if (p < 0.05)
    return "Rows and columns are unlikely to be independent: counts as uneven as these would come by chance in "
           "fewer than 5 samples in 100.";
  return "The counts are compatible with rows and columns that are independent (p of 0.05 or more).";
}

std::string strength(double v) {
  // The sign is dropped so that gamma can use the scale as well: -0.8 is "strong". Each limit
  // belongs to the stronger word, so 0.3 is "moderate".
  v = std::fabs(v);
  if (v < 0.1) return "negligible";
  if (v < 0.3) return "weak";
  if (v < 0.5) return "moderate";
  return "strong";
}

std::string percentText(int n, int total) {
  if (total <= 0) return "0%";
  // Rounds to tenths of a percent, and num drops a zero decimal: 1 of 3 gives 333.3, then 333,
  // then "33.3%", while 1 of 2 gives "50%". The factor 1000.0 also keeps the division from being
  // done in integers.
  return num(std::round(1000.0 * n / total) / 10.0) + "%";
}

// Black or white text on a colour, whichever reads better.
const char* inkOn(const std::string& colour) {
  // Anything but "#rrggbb" gets black. Seven characters that aren't hexadecimal digits after the
  // first would make stoi throw or stop early, so the colours must be written in that form.
  if (colour.size() != 7) return "#000000";
  const int r = std::stoi(colour.substr(1, 2), nullptr, 16), g = std::stoi(colour.substr(3, 2), nullptr, 16),
            b = std::stoi(colour.substr(5, 2), nullptr, 16);
  // The weights follow how bright the eye finds each primary colour: "#ffff00" comes to about 226
  // and takes black text, "#ff0000" to about 76 and takes white.
  return 0.299 * r + 0.587 * g + 0.114 * b > 140 ? "#000000" : "#ffffff";
}

std::string codeCell(Code code) { return pageText(codeOnPage(code)); }

}  // namespace

PageStatistics pageStatistics(const TableStatistics& s) {
  PageStatistics out;
  out.title = "Statistics";
  // Without a test there is one note and no rows, and the title stays without counts, because the
  // figures below are read only when the reason is None.
  switch (s.reason) {
    case NoStatisticsReason::FewRows:
      out.notes.push_back("No statistics: fewer than two rows have cases with codes that are not missing.");
      return out;
    case NoStatisticsReason::FewColumns:
      out.notes.push_back("No statistics: fewer than two columns have cases with codes that are not missing.");
      return out;
    case NoStatisticsReason::FewRowsAndColumns:
      out.notes.push_back(
          "No statistics: fewer than two rows and fewer than two columns have cases with codes that are not missing.");
      return out;
    case NoStatisticsReason::None:
      break;
  }
  out.title = "Statistics: N = " + std::to_string(s.n) + " in " + std::to_string(s.rows) + " rows x " +
              std::to_string(s.columns) + " columns (missing codes left out)";
  out.rows.push_back({"Pearson chi-square",
                      decimals(s.pearson, 3) + " (df " + std::to_string(s.df) + ", " + pPhrase(s.pearsonP) + ")",
                      independenceSentence(s.pearsonP)});
  // The choice of sentence is wrapped in a std::string because two string literals can't be joined
  // with +.
  out.rows.push_back(
      {"Likelihood ratio",
       decimals(s.likelihoodRatio, 3) + " (df " + std::to_string(s.df) + ", " + pPhrase(s.likelihoodRatioP) + ")",
       "The same test from the log-likelihood: " +
           std::string(s.likelihoodRatioP < 0.05 ? "it too finds rows and columns unlikely to be independent."
                                                 : "it too finds the counts compatible with independence.")});
  // Phi and Cramer's V share the field cramersV; the flag changes only the name shown.
  out.rows.push_back(
      {s.phi ? "Phi" : "Cramer's V", decimals(s.cramersV, 3),
       "The strength of the association on a scale from 0 (none) to 1 (complete): " + strength(s.cramersV) + "."});
  // Gamma and its standard error are separate optionals, so gamma may stand without the ASE. When
  // gamma itself is absent, a note under the table says why in place of the row.
  if (s.gamma) {
    std::string value = decimals(*s.gamma, 3);
    if (s.gammaAse) value += " (ASE " + decimals(*s.gammaAse, 3) + ")";
    // The direction is read from the sign, and the word for the strength from the absolute value,
    // so -0.8 reads as higher rows with lower columns, "strong".
    const std::string direction = *s.gamma > 0   ? "higher row codes go with higher column codes"
                                  : *s.gamma < 0 ? "higher row codes go with lower column codes"
                                                 : "the order of the row codes tells nothing of the column codes";
    out.rows.push_back(
        {"Gamma", value,
         "Over the codes' order, " + direction + " (" + strength(*s.gamma) + "; -1 to 1, 0 for no order in common)."});
  } else {
    out.notes.push_back("Gamma is not given: the codes left are not all numbers, so they have no order.");
  }
  if (s.fisherP)
    out.rows.push_back({"Fisher's exact test, 2-sided", pPhrase(*s.fisherP),
                        "The exact chance of a 2 x 2 table as uneven as this one, given its margins: " +
                            std::string(*s.fisherP < 0.05 ? "below 5 in 100, so an association is likely."
                                                          : "5 in 100 or more, so chance may explain it.")});
  // For the table {1, 3}, {3, 1} this gives "4 of 4 cells (100.0%), smallest 2.000". The division
  // is by at least 4, since a table with fewer than two rows or columns has returned above.
  if (s.smallExpected > 0) {
    const int cells = s.rows * s.columns;
    out.rows.push_back({"Expected counts below 5",
                        std::to_string(s.smallExpected) + " of " + std::to_string(cells) + " cells (" +
                            decimals(100.0 * s.smallExpected / cells, 1) + "%), smallest " +
                            decimals(s.minimumExpected, 3),
                        "The chi-square p values are rough where many expected counts are small."});
  }
  return out;
}

PageStatistics pageStatistics(const CmhResult& r, StrataSource source) {
  PageStatistics out;
  const std::string within = source == StrataSource::ControlCodes       ? "Within the control's codes"
                             : source == StrataSource::LanguageFamilies ? "Within language families"
                                                                        : "Within the sample parts";
  out.title = within + " (Cochran-Mantel-Haenszel)";
  // The outcomes without a test return early with a note, and the counts join the title only after
  // the switch, so an uncomputed test shows no N.
  switch (r.outcome) {
    case CmhOutcome::FewRows:
      out.notes.push_back("Not computed: fewer than two rows have cases in the strata.");
      return out;
    case CmhOutcome::FewColumns:
      out.notes.push_back("Not computed: fewer than two columns have cases in the strata.");
      return out;
    case CmhOutcome::OneStratum:
      out.notes.push_back("Not computed: fewer than two strata hold two cases or more.");
      return out;
    case CmhOutcome::Singular:
      out.notes.push_back(
          "Not computed: within the strata the counts leave too little variation (the covariance has no inverse).");
      return out;
    case CmhOutcome::Computed:
      break;
  }
  out.title += ": N = " + std::to_string(r.n) + " in " + std::to_string(r.strata) + " strata";
  out.rows.push_back(
      {"General association", decimals(r.m2, 3) + " (df " + std::to_string(r.df) + ", " + pPhrase(r.p) + ")",
       r.p < 0.05 ? "Within the strata, rows and columns are unlikely to be independent: the association is not "
                    "only a difference between the strata."
                  : "Within the strata, the counts are compatible with rows and columns that are independent."});
  if (r.commonOddsRatio) {
    const double o = *r.commonOddsRatio;
    // The two special values must be caught before decimals, which would print them as "nan" and
    // "inf".
    const std::string value = std::isnan(o) ? "undefined" : std::isinf(o) ? "infinite" : decimals(o, 3);
    out.rows.push_back({"Common odds ratio", value,
                        "Above 1, the first row's cases fall in the first column more often than the second row's "
                        "do, within the strata; below 1, less often."});
  }
  // Reached only after a computed test; strata with one case are outside the N and the number of
  // strata in the title.
  if (r.leftOut > 0)
    out.notes.push_back("Left out: " + std::to_string(r.leftOut) +
                        (r.leftOut == 1 ? " stratum of a single case." : " strata of a single case."));
  return out;
}

PageStatistics pageStatistics(const OnePerFamilyResult& r) {
  PageStatistics out;
  out.title = "One society per family";
  switch (r.outcome) {
    case OnePerFamilyOutcome::FewFamilies:
      out.notes.push_back("Not computed: fewer than 2 families.");
      return out;
    case OnePerFamilyOutcome::NoSample:
      out.notes.push_back("Not computed: every sample has fewer than 2 rows or columns.");
      return out;
    case OnePerFamilyOutcome::Computed:
      break;
  }
  // A sample takes one society from each family, so the number of families is also the size of a
  // sample.
  out.title += ": " + std::to_string(r.samples) + " samples of " + std::to_string(r.families) + " societies";
  out.rows.push_back({"Median p of the samples", pPhrase(r.medianP),
                      r.medianP < 0.05 ? "With one society of each family, the association holds in the typical "
                                         "sample: it is not only shared descent."
                                       : "With one society of each family, the typical sample shows no clear "
                                         "association: shared descent may account for it."});
  // shareBelow05 is a fraction, so 0.625 is shown as "62.5%".
  out.rows.push_back({"Samples with p below 0.05", decimals(100.0 * r.shareBelow05, 1) + "%",
                      "The share of the samples in which rows and columns are unlikely to be independent."});
  if (r.leftOut > 0)
    out.notes.push_back("Left out: " + std::to_string(r.leftOut) + (r.leftOut == 1 ? " sample" : " samples") +
                        " with fewer than 2 rows or columns.");
  return out;
}

void TablesPage::addMarginal(PageMarginal marginal) {
  // The first marginal of a variable is kept and later ones are dropped. The figure's id is made
  // from the variable's number, so a second one would repeat an id on the page.
  for (const PageMarginal& m : marginals_)
    if (m.variable == marginal.variable) return;
  marginals_.push_back(std::move(marginal));
}

void TablesPage::addStatistics(PageStatistics statistics) {
  // Belongs to the table added last; with no table yet, the statistics are dropped without notice.
  if (!tables_.empty()) tables_.back().statistics.push_back(std::move(statistics));
}

const std::optional<CodebookEntry>& TablesPage::entry(int variable) {
  auto it = codebook_.find(variable);
  // Looks a variable up on first use and keeps the answer, even when it is "no entry", so labels_
  // is asked once for a variable however many codes and figures need it. Without a lookup
  // function, each variable is stored as having no entry.
  if (it == codebook_.end()) it = codebook_.emplace(variable, labels_ ? labels_(variable) : std::nullopt).first;
  return it->second;
}

std::string TablesPage::label(int variable, Code code) {
  const auto& e = entry(variable);
  // Empty text stands both for a variable without an entry and for a code its entry doesn't list;
  // callers test for it to leave the label out.
  if (!e) return {};
  for (const auto& value : e->values)
    if (value.code == code) return fieldPageText(value.label, LabelWidth);
  return {};
}

std::string TablesPage::variableTitle(int variable) {
  // Starts in lower case so that it can stand inside a sentence, as after "Control: "; headings
  // replace the first letter by 'V'. The text is at least this long, so that first letter exists.
  std::string t = "variable " + std::to_string(variable);
  const auto& e = entry(variable);
  if (e) {
    const std::string title = fieldPageText(e->title, LabelWidth);
    if (!title.empty()) t += ": " + title;
    if (!e->recoded.empty()) t += " (recoded: " + pageText(e->recoded) + ")";
  }
  return t;
}

namespace {

// A key of codes with their colours and labels, in HTML so that long labels
// wrap.
std::string keyOf(const std::vector<Code>& codes, const CodeColours& colours,
                  const std::function<std::string(Code)>& labelOf) {
  std::string out = "<ul class=\"key\">";
  for (Code c : codes) {
    // The labels come through a callback because this function is outside the class and can't
    // reach the codebook.
    const std::string label = labelOf(c);
    out += "<li data-code=\"" + codeCell(c) + "\"><span class=\"swatch\" style=\"background: " + colours.of(c) +
           "\"></span>" + codeCell(c) + (label.empty() ? "" : " " + label) + "</li>";
  }
  return out + "</ul>\n";
}

std::string labelSpan(const std::string& label) {
  // The leading blank separates the label from the code before it, and without a label neither
  // blank nor element is written.
  return label.empty() ? std::string() : " <span class=\"label\">" + label + "</span>";
}

}  // namespace

std::string TablesPage::marginalFigure(const PageMarginal& m, int number) {
  // The heading's id is derived from this one, and the chart's aria-labelledby must name the same
  // text for the chart to have a title for screen readers.
  const std::string id = "marginal-" + std::to_string(m.variable);
  const CodeColours colours = colourCodes(m.codes, orderOf(m.variable));
  std::string title = variableTitle(m.variable);
  title[0] = 'V';
  std::string out = "<figure id=\"" + id + "\" class=\"marginal\" data-variable=\"" + std::to_string(m.variable) +
                    "\">\n<h2 id=\"" + id + "-title\">Table " + std::to_string(number) + ". " + title + "</h2>\n";
  out +=
      "<div class=\"scroll\"><table class=\"counts\">\n<thead><tr><th>Code</th><th>Value label</th><th>Count</th>"
      "<th>Percent</th></tr></thead>\n<tbody>\n";
  // The sum shows whether the listed codes cover all cases, and the largest count sets the scale
  // of the bars.
  int sum = 0, largest = 0;
  for (size_t k = 0; k < m.codes.size(); ++k) {
    sum += m.counts[k];
    largest = std::max(largest, m.counts[k]);
    const std::string l = label(m.variable, m.codes[k]);
    // Percentages are of all selected cases, not of the sum of the listed codes, so they may add
    // up to less than 100.
    out += "<tr data-code=\"" + codeCell(m.codes[k]) + "\"><td class=\"code\">" + codeCell(m.codes[k]) +
           "</td><td class=\"label\">" + (l.empty() ? "<span class=\"none\">no label</span>" : l) +
           "</td><td class=\"count\">" + std::to_string(m.counts[k]) + "</td><td class=\"count\">" +
           percentText(m.counts[k], m.cases) + "</td></tr>\n";
  }
  out += "</tbody>\n<tfoot><tr><th colspan=\"2\">Cases selected</th><td class=\"count\">" + std::to_string(m.cases) +
         "</td><td class=\"count\">100%</td></tr></tfoot>\n</table></div>\n";
  // With 100 cases and listed counts that add up to 97, the note speaks of 3 cases.
  if (sum < m.cases)
    out += "<p class=\"note\">" + std::to_string(m.cases - sum) +
           " of the cases have codes beyond those listed (not in the code table, or past the 30th code).</p>\n";
  // The chart: one bar per code, its length the count.
  const double height = ChartTop + static_cast<double>(m.codes.size()) * (BarHeight + BarGap) + ChartBottom;
  // 440 - 56 - 48 = 336 units for the longest bar; the 48 on the right leave room for the count
  // written after it.
  const double plot = ChartWidth - LabelWidthPx - 48;
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " + num(ChartWidth) + " " +
         num(height) + "\" width=\"" + num(ChartWidth) + "\" height=\"" + num(height) +
         "\" role=\"img\" aria-labelledby=\"" + id + "-title\" font-family=\"sans-serif\" font-size=\"12\">\n";
  for (size_t k = 0; k < m.codes.size(); ++k) {
    const double y = ChartTop + static_cast<double>(k) * (BarHeight + BarGap);
    // Lengths are relative to the largest count: with a largest of 40, a count of 10 is 336 x 10 /
    // 40 = 84 units long. If all counts are zero, the test avoids a division by zero.
    const double w = largest > 0 ? plot * m.counts[k] / largest : 0;
    const std::string code = codeCell(m.codes[k]);
    // The y of a text is its baseline, so y + 15 sets the text near the middle of a bar 22 units
    // high.
    out += "<g class=\"bar\" data-code=\"" + code + "\" data-count=\"" + std::to_string(m.counts[k]) + "\"><title>" +
           code + ": " + std::to_string(m.counts[k]) + "</title><text x=\"" + num(LabelWidthPx - 6) + "\" y=\"" +
           num(y + 15) + "\" text-anchor=\"end\">" + code + "</text><rect x=\"" + num(LabelWidthPx) + "\" y=\"" +
           num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(BarHeight) + "\" fill=\"" + colours.of(m.codes[k]) +
           "\" stroke=\"#1e1e1e\" stroke-width=\"0.5\"/><text x=\"" + num(LabelWidthPx + w + 4) + "\" y=\"" +
           num(y + 15) + "\">" + std::to_string(m.counts[k]) + "</text></g>\n";
  }
  out += "</svg>\n";
  if (colours.ordered)
    out += "<p class=\"note\">The codes are ordered: the colours run from light to dark in their order.</p>\n";
  return out + "</figure>\n";
}

// The figure's id, the heading and the control's line.
std::string TablesPage::crossHeading(const PageCrossTable& t, int number) {
  // crossFigure builds the same id for the chart's reference to the heading, so the two must stay
  // alike.
  const std::string id = "table-" + std::to_string(number);
  std::string rowTitle = variableTitle(t.rowVariable);
  rowTitle[0] = 'V';
  std::string out = "<figure id=\"" + id + "\" class=\"crosstab\" data-row=\"" + std::to_string(t.rowVariable) +
                    "\" data-column=\"" + std::to_string(t.columnVariable) + "\"";
  // A control variable of 0 means that the table has none.
  if (t.controlVariable)
    out += " data-control=\"" + std::to_string(t.controlVariable) + "\" data-control-code=\"" +
           codeCell(t.controlCode) + "\"";
  out += ">\n<h2 id=\"" + id + "-title\">Table " + std::to_string(number) + ". " + rowTitle + " (rows) by " +
         variableTitle(t.columnVariable) + " (columns)</h2>\n";
  if (t.controlVariable) {
    const std::string l = label(t.controlVariable, t.controlCode);
    out += "<p class=\"control\">Control: " + variableTitle(t.controlVariable) + ", code " + codeCell(t.controlCode) +
           (l.empty() ? "" : " (" + l + ")") + "</p>\n";
  }
  return out;
}

// The table of counts (with the percentages, means and standard deviations
// asked for) and the note that says what it holds.
std::string TablesPage::crossCounts(const PageCrossTable& t) {
  // The first row decides for the whole table whether percentages and means are shown. If it has
  // percentages, each other row must have one per count, since they are read by the same index
  // below.
  const bool percents = !t.rows.empty() && !t.rows[0].percents.empty();
  const bool means = !t.rows.empty() && t.rows[0].means;
  std::string out = "<div class=\"scroll\"><table class=\"counts\">\n<thead><tr><th>" + std::to_string(t.rowVariable) +
                    " \\ " + std::to_string(t.columnVariable) + "</th>";
  for (Code c : t.columns)
    out += "<th data-code=\"" + codeCell(c) + "\">" + codeCell(c) + labelSpan(label(t.columnVariable, c)) + "</th>";
  out += "<th>Total</th>";
  if (means) out += "<th>Mean</th><th>S.D.</th>";
  out += "</tr></thead>\n<tbody>\n";
  for (const PageTableRow& r : t.rows) {
    out += "<tr data-code=\"" + codeCell(r.code) + "\"><th>" + codeCell(r.code) +
           labelSpan(label(t.rowVariable, r.code)) + "</th>";
    // Each count is paired with the column code at the same position, so a row may not have more
    // counts than the table has columns.
    for (size_t c = 0; c < r.counts.size(); ++c) {
      out += "<td class=\"count\" data-code=\"" + codeCell(t.columns[c]) + "\" data-count=\"" +
             std::to_string(r.counts[c]) + "\"";
      if (percents) out += " data-percent=\"" + std::to_string(r.percents[c]) + "\"";
      out += ">" + std::to_string(r.counts[c]);
      if (percents) out += "<span class=\"pct\">" + std::to_string(r.percents[c]) + "%</span>";
      out += "</td>";
    }
    out += "<td class=\"count total\">" + std::to_string(r.total) + "</td>";
    // A row without a defined mean still gets its two cells, with dashes, so that it is as wide as
    // the heading.
    if (means && r.meanDefined)
      out += "<td class=\"count mean\">" + decimals(r.mean, 2) + "</td><td class=\"count sd\">" + decimals(r.sd, 2) +
             "</td>";
    else if (means)
      out += "<td class=\"count mean\">&#8211;</td><td class=\"count sd\">&#8211;</td>";
    out += "</tr>\n";
  }
  out += "</tbody>\n</table></div>\n";
  if (t.rows.empty()) out += "<p class=\"note\">No row of this table has cases to show.</p>\n";
  // The sentence grows with what was asked for, and the full stop comes with the last piece.
  std::string asked = "Counts";
  if (percents) asked += ", with the row percentages under them";
  if (means)
    asked +=
        "; the means and standard deviations of the column codes that are numbers, by row (a dash where no "
        "case of the row has such a code)";
  return out + "<p class=\"note\">" + asked + ". Total: the row's cases in the columns shown.</p>\n";
}

// The chart: one bar per row, its parts the row's shares of the columns.
std::string TablesPage::crossChart(const PageCrossTable& t, const std::string& id, const CodeColours& colours) {
  const double height = ChartTop + static_cast<double>(t.rows.size()) * (BarHeight + BarGap) + ChartBottom;
  // 440 - 56 - 16 = 368 units stand for 100%; the 16 on the right leave room for the half of the
  // "100%" label that extends past the bar's end.
  const double plot = ChartWidth - LabelWidthPx - 16;
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " + num(ChartWidth) + " " +
                    num(height) + "\" width=\"" + num(ChartWidth) + "\" height=\"" + num(height) +
                    "\" role=\"img\" aria-labelledby=\"" + id +
                    "-title\" font-family=\"sans-serif\" font-size=\"12\">\n";
  for (size_t k = 0; k < t.rows.size(); ++k) {
    const PageTableRow& r = t.rows[k];
    const double y = ChartTop + static_cast<double>(k) * (BarHeight + BarGap);
    out += "<g class=\"bar\" data-code=\"" + codeCell(r.code) + "\"><text x=\"" + num(LabelWidthPx - 6) + "\" y=\"" +
           num(y + 15) + "\" text-anchor=\"end\">" + codeCell(r.code) + "</text>";
    // The left edge of the next part; it moves on by the width of each part drawn.
    double x = LabelWidthPx;
    for (size_t c = 0; c < r.counts.size(); ++c) {
      // An empty part would leave a sliver of white outline, and a total of 0 would be a divisor
      // below.
      if (r.counts[c] == 0 || r.total == 0) continue;
      // The width comes from the counts and not from the rounded share, so rounding leaves no
      // gaps: 1 of 8 is 46 units and 3 of 8 is 138.
      const double w = plot * r.counts[c] / r.total;
      const std::string colour = colours.of(t.columns[c]);
      const std::string share = std::to_string(roundedPercent(r.counts[c], r.total)) + "%";
      out += "<g class=\"part\" data-code=\"" + codeCell(t.columns[c]) + "\" data-count=\"" +
             std::to_string(r.counts[c]) + "\"><title>" + codeCell(r.code) + " by " + codeCell(t.columns[c]) + ": " +
             std::to_string(r.counts[c]) + " of " + std::to_string(r.total) + " (" + share + ")</title><rect x=\"" +
             num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(BarHeight) + "\" fill=\"" +
             colour + "\" stroke=\"#ffffff\" stroke-width=\"1\"/>";
      // The share is written only where it fits: 1 of 10 is 36.8 units wide and gets its text, 1
      // of 11 is about 33.5 and doesn't. The part's title gives the share in either case.
      if (w >= 34)
        out += "<text x=\"" + num(x + w / 2) + "\" y=\"" + num(y + 15) + "\" text-anchor=\"middle\" fill=\"" +
               inkOn(colour) + "\">" + share + "</text>";
      out += "</g>";
      x += w;
    }
    out += "</g>\n";
  }
  // The five labels stand at x = 56, 148, 240, 332 and 424, centred on their marks, so the scale
  // matches the bars.
  for (int tick = 0; tick <= 100; tick += 25) {
    const double x = LabelWidthPx + plot * tick / 100.0;
    out += "<text x=\"" + num(x) + "\" y=\"" + num(height - 6) + "\" text-anchor=\"middle\" fill=\"#3c4850\">" +
           std::to_string(tick) + "%</text>";
  }
  return out + "\n</svg>\n";
}

namespace {

// The statistics of a table, each set with its figures and notes.
std::string statisticsBlocks(const std::vector<PageStatistics>& statistics) {
  std::string out;
  for (const PageStatistics& s : statistics) {
    // Titles, figures, values and sentences arrive as plain text, and a value such as "p < 0.0001"
    // contains a character that HTML would read as the start of a tag.
    out += "<div class=\"statistics\"><h3>" + escapeMarkup(s.title) + "</h3>\n";
    // A test that wasn't computed has notes alone, so the table with its heading row is left out.
    if (!s.rows.empty()) {
      out +=
          "<div class=\"scroll\"><table class=\"statistics\">\n<thead><tr><th>Figure</th><th>Value</th><th>What "
          "it says</th></tr></thead>\n<tbody>\n";
      for (const PageStatistic& f : s.rows)
        out += "<tr><td>" + escapeMarkup(f.figure) + "</td><td class=\"value\">" + escapeMarkup(f.value) + "</td><td>" +
               escapeMarkup(f.sentence) + "</td></tr>\n";
      out += "</tbody>\n</table></div>\n";
    }
    for (const std::string& n : s.notes) out += "<p class=\"note\">" + escapeMarkup(n) + "</p>\n";
    out += "</div>\n";
  }
  return out;
}

}  // namespace

std::string TablesPage::crossFigure(const PageCrossTable& t, int number) {
  const std::string id = "table-" + std::to_string(number);
  // One assignment of colours serves both the chart and the key, which is what makes the key valid
  // for the bars.
  const CodeColours colours = colourCodes(t.columns, orderOf(t.columnVariable));
  std::string out = crossHeading(t, number) + crossCounts(t) + crossChart(t, id, colours);
  out += keyOf(t.columns, colours, [&](Code c) { return label(t.columnVariable, c); });
  if (colours.ordered)
    out += "<p class=\"note\">The column codes are ordered: the colours run from light to dark in their order.</p>\n";
  return out + statisticsBlocks(t.statistics) + "</figure>\n";
}

void TablesPage::write(const std::function<bool(std::string_view)>& put) {
  std::string page = pageStart(heading_,
                               "table.counts, table.statistics { margin: 0.4em 0; font-size: 0.9em; }\n"
                               "table.counts th, table.counts td, table.statistics th, table.statistics td "
                               "{ padding: 0.15em 0.5em; border-bottom: 1px solid #d5dadd; text-align: left; "
                               "vertical-align: top; }\n"
                               "table.counts td.count { text-align: right; white-space: nowrap; }\n"
                               "table.counts span.label { display: block; font-weight: normal; color: #4a555c; "
                               "font-size: 0.9em; }\n"
                               "table.counts span.pct { display: block; color: #4a555c; font-size: 0.85em; }\n"
                               "table.statistics td.value { white-space: nowrap; }\n"
                               "p.control { margin: 0 0 0.4em 0; color: #4a555c; }\n"
                               "table.counts thead th { max-width: 10em; }\n"
                               "svg.chart { margin: 0.4em 0; }\n"
                               "h3 { font-size: 1em; margin: 0.8em 0 0.2em 0; }\n"
                               "@media (max-width: 480px) {\n"
                               "  table.statistics thead { display: none; }\n"
                               "  table.statistics tr, table.statistics td { display: block; }\n"
                               "  table.statistics td.value { white-space: normal; font-weight: bold; }\n"
                               "  table.statistics td { border-bottom: none; }\n"
                               "  table.statistics tr { border-bottom: 1px solid #d5dadd; padding: 0.3em 0; }\n"
                               "}\n");
  page += "<p class=\"heading\">" + pageText(about_) + "</p>\n";
  if (tables_.empty()) page += "<p>No table was made.</p>\n";
  // A false from put ends the writing at once, with nothing sent after it, not even the page's
  // end.
  if (!put(page)) return;
  // Marginals and cross-tabulations share one run of numbers: after three marginals, the first
  // cross-tabulation is Table 4 and its id is "table-4". Figures are built one at a time, just
  // before they are handed over.
  int number = 0;
  for (const PageMarginal& m : marginals_)
    if (!put(marginalFigure(m, ++number))) return;
  for (const PageCrossTable& t : tables_)
    if (!put(crossFigure(t, ++number))) return;
  // The answer isn't needed here, as nothing follows.
  put(pageEnd());
}

std::string TablesPage::html() {
  std::string page;
  write([&](std::string_view piece) {
    page += piece;
    // Accepts each piece, so write runs to the end and the string holds the whole page.
    return true;
  });
  return page;
}

std::string pageHeadingOf(const Session& session, const std::string& what) {
  std::string heading = "KORVEL " + what;
  const std::string dataset = trimName(session.dataset.descriptorName);
  // A session without a dataset name gets the heading without the colon.
  if (!dataset.empty()) heading += ": " + dataset;
  return heading;
}

std::string pageAboutOf(const Session& session) {
  const WorkingData& d = session.data;
  std::string about;
  // The dataset's description in the directory, when it is listed there.
  const std::string descriptor = trimName(session.dataset.descriptorName);
  // The description is a courtesy: if the directory is absent, can't be opened or doesn't list the
  // dataset, the text simply starts with the selection.
  if (!descriptor.empty() && session.files.exists(layout::directory::FileName)) {
    if (auto dir = session.files.openText(layout::directory::FileName)) {
      int record = 0;
      while (auto line = dir->next()) {
        // The first record isn't compared with the name, but it counts towards MaxRecords.
        if (++record == 1) continue;
        if (record > layout::directory::MaxRecords) break;
        std::string name = trimName(layout::columnsOf(*line, layout::directory::Name));
        std::string want = descriptor;
        // Names are compared without regard to the case of the letters a to z. Both are copies, so
        // the descriptor itself keeps its spelling.
        for (std::string* s : {&name, &want})
          for (char& c : *s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (name != want) continue;
        about = trimmed(layout::columnsOf(*line, layout::directory::Description));
        // The first matching record decides, even if its description is blank.
        break;
      }
    }
  }
  std::string noun = trimmed(d.caseNoun);
  // Starts at 1 to leave the first letter as it is: "SOCIETY" becomes "Society".
  for (size_t k = 1; k < noun.size(); ++k)
    if (noun[k] >= 'A' && noun[k] <= 'Z') noun[k] = static_cast<char>(noun[k] - 'A' + 'a');
  if (noun.empty()) noun = "Case";
  if (!about.empty()) about += ". ";
  about += "Selected: " + std::to_string(d.caseCount);
  // The total is mentioned only when it is known to be above 0.
  if (d.datasetCases > 0) about += " of " + std::to_string(d.datasetCases);
  about += " cases (" + noun + ")";
  about += d.variableCount == 1 ? "; variable" : "; variables";
  // The variable list is used from position 1, like the case list. A result may read "Selected:
  // 120 of 186 cases (Society); variables 3, 17."
  for (int v = 1; v <= d.variableCount; ++v)
    about += (v == 1 ? " " : ", ") + std::to_string(d.variableList[static_cast<size_t>(v)]);
  return about + ".";
}

}  // namespace korvel
