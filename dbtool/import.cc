/*
 * Turns a CLDF folder into a dataset of KORVEL text files and lists it in the database folder's
 * KORVEL.DIR. importDataset reads and codes the source, then hands over to the longer
 * writeDataset, which looks at what the database folder holds, picks a free prefix and has
 * DatasetBuilder make the files in memory. The shorter writeDataset puts them on disk as one
 * batch, with the directory list last. One TextLog runs through the building and the directory
 * record, so the report of changes has to be composed after both.
 */
#include "dbtool/import.h"

#include "dbtool/source_import.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "core/format.h"
#include "core/layout.h"
#include "database/descent.h"
#include "database/variable_types.h"
#include "dbtool/descent_import.h"
#include "dbtool/land_mask.h"
#include "dbtool/write_files.h"

namespace korvel::db {

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr const char* CaseNoun = " SOCIETIES";
using layout::LineBuilder;
namespace dsc = layout::descriptor;

// Used wherever names are compared, so that "korvel.dir" and "KORVEL.DIR" count as the same. The
// cast matters: std::tolower is undefined for negative values, which bytes above 127 become where
// char is signed.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Pads to two digits, 7 giving "07", so that numbered files sort in order. A number from 100 up
// keeps its three digits and makes the file name one character longer.
std::string twoDigits(int k) { return k < 10 ? "0" + std::to_string(k) : std::to_string(k); }

// Lines joined with CR LF, trailing blanks removed (the readers pad short lines).
class TextFile {
 public:
  // Only blanks at the end go; leading ones stay, because fields are placed by column. A text of
  // blanks alone becomes an empty line, which still counts as a line of the file.
  void line(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    bytes_ += text;
    bytes_ += LineEnd;
  }
  // A line kept at its full width.
  void fixed(const std::string& text) {
    bytes_ += text;
    bytes_ += LineEnd;
  }
  // Moves the bytes out rather than copying them, so call it once, after the last line has been
  // added.
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Words of `text` in lines of at most `width` characters; longer words are split.
std::vector<std::string> wrap(const std::string& text, size_t width) {
  // Words are packed greedily: a line is closed when the next word and the blank before it would
  // pass `width`. Runs of white space count as one blank, and a text without words gives no lines
  // at all. `width` must be at least 1, or the splitting loop below would not shrink the word.
  std::vector<std::string> lines;
  std::string current;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    while (word.size() > width) {
      // A word too long for a line starts on a line of its own and is cut into full-width pieces.
      // What is left of it, at most `width` characters, goes on as an ordinary word and can share
      // its line with the next one.
      if (!current.empty()) lines.push_back(current), current.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (!current.empty() && current.size() + 1 + word.size() > width) lines.push_back(current), current.clear();
    current += (current.empty() ? "" : " ") + word;
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

// A typed list of variable numbers with ranges: " 1,-3,8".
std::string numberList(const std::vector<int>& numbers) {
  std::string out;
  for (size_t k = 0; k < numbers.size();) {
    // `e` runs to the end of the consecutive numbers starting at `k`, so the input should be
    // ascending. {1,2,3,5,6,9} gives " 1,-3,5,6,9": the run 1 to 3 is shortened with a minus sign,
    // while the pair 5,6 is written out because a range would save nothing.
    size_t e = k;
    while (e + 1 < numbers.size() && numbers[e + 1] == numbers[e] + 1) ++e;
    out += (out.empty() ? " " : ",") + std::to_string(numbers[k]);
    if (e == k + 1)
      out += "," + std::to_string(numbers[e]);
    else if (e > k + 1)
      out += ",-" + std::to_string(numbers[e]);
    k = e + 1;
  }
  return out;
}

// A line of a bibliography or codebook index.
std::string indexRecord(int first, int last, const std::string& file) {
  namespace index = layout::index;
  return LineBuilder().number(index::First, first).number(index::Last, last).text(index::File, file).str();
}

// Eight characters with three decimals, 90 giving "  90.000". The width holds for values from -180
// to 180, "-180.000" filling it exactly; a larger number would widen the field and shift the
// records after it, so callers check the range first.
std::string coordinate(double value) {
  char b[32];
  std::snprintf(b, sizeof b, "%8.3f", value);
  return b;
}

}  // namespace

// Takes the first four letters or digits of the folder name in upper case, "DATA" if it has none.
// When that is in use, numbers from 2 to 99 replace its end until a free prefix turns up; an empty
// result means that none did. `taken` must hold lower-case names, since only the prefix is lowered
// here.
std::string choosePrefix(const std::string& folderName, const std::vector<std::string>& taken) {
  std::string base;
  for (char c : folderName)
    if (std::isalnum(static_cast<unsigned char>(c)) && base.size() < 4)
      base += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base.empty()) base = "DATA";
  // A prefix clashes with a name that merely begins with it, even that of an unrelated file. This
  // is stricter than comparing whole file names, but it keeps the files of two datasets apart
  // without knowing which files each one has.
  auto clashes = [&](const std::string& prefix) {
    std::string p = lower(prefix);
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& name) { return name.rfind(p, 0) == 0; });
  };
  if (!clashes(base)) return base;
  for (int n = 2; n <= 99; ++n) {
    std::string number = std::to_string(n);
    // The base gives way so that base and number stay within four characters: "DPLA" becomes
    // "DPL2" and, from 10 on, "DP10". A short base such as "AB" is kept whole and becomes "AB2".
    std::string candidate = base.substr(0, std::min(base.size(), 4 - number.size())) + number;
    if (!clashes(candidate)) return candidate;
  }
  return {};
}

namespace {

// Writes the files of one dataset, one method a file, into `out`.
class DatasetBuilder {
 public:
  // Keeps references to its arguments, prefix and title included, so they must outlive the
  // builder. The count of data files is rounded up: one variable more than a full file holds opens
  // another file, and no variables give no data file.
  DatasetBuilder(const CldfDataset& cldf, const CodedDataset& codedData, const std::string& prefix,
                 const std::string& title, TextLog& textLog, DatasetFiles& files)
      : in(cldf),
        coded(codedData),
        P(prefix),
        description(title),
        log(textLog),
        out(files),
        N(codedData.societies),
        M(codedData.variables),
        dataFileCount((M + VariablesPerDataFile - 1) / VariablesPerDataFile) {}

  // The order of the calls is the order of the files in `out.files`, and with it the order in
  // which they are written and reported. The methods also add to `out.changes` and the text log as
  // they go, so moving a call moves its messages too.
  void build() {
    // Clears what an earlier build may have left, changes included, because the methods below only
    // append.
    out = {};
    out.prefix = P;
    out.descriptor = descriptor;
    descriptorFile();
    dataFiles();
    caseLabels();
    sampleParts();
    variableOptions();
    coordinatesFile();
    mapSetFile();
    baseMapFile();
    bibliographyFiles();
    codebookFiles();
    familyFile();
    typesFile();
    for (BuiltFile& file : sourceTableFiles(in, coded, descriptor)) out.files.push_back(std::move(file));
    namespace dir = layout::directory;
    out.directoryRecord = LineBuilder()
                              .text(dir::Name, descriptor)
                              .text(dir::Description, fieldText(description, dir::Description.width, log))
                              .str();
  }

 private:
  void add(std::string name, std::string bytes, std::string what) {
    out.files.push_back({std::move(name), std::move(bytes), std::move(what)});
  }
  static std::string plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  }
  static std::string range(int a, int b) {
    return a == b ? std::to_string(a) : std::to_string(a) + "-" + std::to_string(b);
  }

  // Descriptor.
  void descriptorFile() {
    TextFile d;
    d.line(LineBuilder()
               .number(dsc::Cases, N)
               .text(dsc::CaseNoun, CaseNoun)
               .text(dsc::Title, in.sourceKind + " " + P)
               .text(dsc::OptionsFile, options)
               .str());
    // These lines hold a bare file name and no mark of what the file is for, so their order has to
    // be kept. The map set is named here too, which is why its file is written although it is
    // empty.
    for (const auto& name : {parts, coords, mapSet, baseMap, bibIndex, codebookIndex})
      d.line(LineBuilder().text(dsc::AuxiliaryFile, name).str());
    // The record length given here must agree with the bytes that dataFiles and caseLabels write:
    // 10 variables make 2 * 10 + 2 = 22 bytes. Change the width of a code or the line end in one
    // place and the others have to follow.
    auto entry = [&](const std::string& name, int count, layout::Layout kind, std::string_view type) {
      d.line(LineBuilder()
                 .text(dsc::EntryName, name)
                 .number(dsc::VariableCount, count)
                 .number(dsc::RecordLength, 2 * count + 2)  // the codes and CR LF
                 .number(dsc::LayoutKind, static_cast<int>(kind))
                 .text(dsc::TypeText, type)
                 .str());
    };
    for (int k = 1; k <= dataFileCount; ++k) {
      // Each file but the last is full; the last takes what remains. With VariablesPerDataFile + 3
      // variables the second file gets 3.
      int count = std::min(VariablesPerDataFile, M - (k - 1) * VariablesPerDataFile);
      entry(P + twoDigits(k) + ".DAT", count, layout::Layout::TextPairs, "DATA");
    }
    entry(labels, layout::MaxLabelPieces, layout::Layout::FormattedLines, dsc::LabelsType);
    // The labels are the one entry of the FormattedLines kind, and this format line belongs to it:
    // MaxLabelPieces pieces of two characters, the same width that caseLabels writes.
    d.line("(" + std::to_string(layout::MaxLabelPieces) + "A2)");
    add(descriptor, d.take(),
        "descriptor: " + plural(static_cast<size_t>(N), "society", "societies") + ", " +
            plural(static_cast<size_t>(dataFileCount), "data file", "data files") + " and the case labels");
  }

  // Data files: one record per society, two characters per variable, CR LF.
  void dataFiles() {
    for (int k = 1; k <= dataFileCount; ++k) {
      int first = (k - 1) * VariablesPerDataFile, last = std::min(M, first + VariablesPerDataFile);
      std::string bytes;
      // The exact size of the file, so the string grows without being copied. Here `first` and
      // `last` count from 0 with `last` excluded; the variable numbers in names and texts count
      // from 1, hence first + 1 in the description below.
      bytes.reserve(static_cast<size_t>(N) * static_cast<size_t>(2 * (last - first) + 2));
      for (int s = 0; s < N; ++s) {
        for (int v = first; v < last; ++v) {
          Code c = coded.cell(s, v);
          bytes += c.first;
          bytes += c.second;
        }
        bytes += LineEnd;
      }
      add(P + twoDigits(k) + ".DAT", std::move(bytes),
          "data of variables " + range(first + 1, last) + ": " + plural(static_cast<size_t>(N), "record", "records") +
              " of " + std::to_string(2 * (last - first) + 2) + " bytes");
    }
  }

  // Case labels: the first 16 characters of each society's name.
  void caseLabels() {
    TextFile f;
    // Written with fixed() because the descriptor promises a record length: with trailing blanks
    // removed, a short name would make its record too short and shift the labels after it.
    for (const auto& s : in.societies) f.fixed(fit(toKorvelText(s.name, log), 2 * layout::MaxLabelPieces));
    add(labels, f.take(), "case labels: " + plural(static_cast<size_t>(N), "line", "lines"));
  }

  // Sample parts: the whole sample, typed numbers, then one part per region.
  void sampleParts() {
    // `regions` remembers the order in which regions first appear among the societies, since the
    // map alone would sort them by name. Members are stored as case numbers from 1. A society
    // without a region is in no regional part but still belongs to the whole sample.
    std::vector<std::string> regions;
    std::map<std::string, std::vector<int>> members;
    for (int s = 0; s < N; ++s) {
      const std::string& r = in.societies[static_cast<size_t>(s)].region;
      if (r.empty()) continue;
      if (!members.count(r)) regions.push_back(r);
      members[r].push_back(s + 1);
    }
    TextFile list;
    namespace pl = layout::parts;
    auto listPart = [&](const std::string& name, const std::string& what) {
      list.line(LineBuilder().text(pl::Name, name).text(pl::Description, what).str());
    };
    listPart("ALL", "All " + std::to_string(N) + " societies of the dataset");
    listPart("TYPED", "Societies typed by their case numbers, ranges such as 3,-9 allowed");
    // The two fixed lines above use up part of the list's MaxLines. Regions beyond the rest get
    // neither a line nor a file, and a change is reported with their number.
    size_t listed = std::min(regions.size(), static_cast<size_t>(pl::MaxLines - pl::FixedLines));
    for (size_t k = 0; k < listed; ++k) {
      std::string name = P + twoDigits(static_cast<int>(k + 1)) + ".LST";
      const auto& numbers = members[regions[k]];
      listPart(name, fieldText(regions[k] + " (" + std::to_string(numbers.size()) +
                                   (numbers.size() == 1 ? " society)" : " societies)"),
                               pl::Description.width, log));
      TextFile part;
      for (int n : numbers) part.line(std::to_string(n));
      add(name, part.take(),
          "part of the sample: " + regions[k] + ", " + plural(numbers.size(), "society", "societies"));
    }
    if (regions.size() > listed)
      out.changes.push_back(std::to_string(regions.size() - listed) +
                            " regions not listed as parts of the sample: the list holds at most " +
                            std::to_string(listed) + " regions");
    add(parts, list.take(), "sample parts: the whole sample, typed numbers and " + plural(listed, "region", "regions"));
  }

  // Variable options: the two fixed choices, all variables when they fit, then one set per category.
  void variableOptions() {
    TextFile f;
    namespace opt = layout::options;
    // An option is a pair of lines, a title and then its numbers. The fixed choices keep to this:
    // the first has an example as its second line, the second a blank one. Dropping that blank
    // line would make the next title stand where numbers belong.
    f.line(fit("Variables typed by their numbers", opt::TitleWidth));
    f.line(" such as 1,-5,12");
    f.line(fit("Bibliography of the chosen societies", opt::TitleWidth));
    f.line(" ");
    std::vector<std::pair<std::string, std::vector<int>>> sets;
    constexpr size_t VariablesPerOption = opt::MaxListed;
    if (M <= static_cast<int>(VariablesPerOption)) {
      std::vector<int> all;
      for (int v = 1; v <= M; ++v) all.push_back(v);
      sets.emplace_back("All variables", all);
    }
    std::vector<std::string> order;
    std::map<std::string, std::vector<int>> byCategory;
    for (int v = 0; v < M; ++v) {
      // Copied, not referenced, since a variable without categories is given a substitute one here
      // and the source must stay as it is. A variable with several categories goes into the set of
      // each. `order` keeps the categories as they first appear.
      auto cats = in.variables[static_cast<size_t>(v)].categories;
      if (cats.empty()) cats.push_back("Other variables");
      for (const auto& c : cats) {
        if (!byCategory.count(c)) order.push_back(c);
        byCategory[c].push_back(v + 1);
      }
    }
    for (const auto& c : order) {
      const auto& numbers = byCategory[c];
      // Rounded up, so a category with 2 * MaxListed + 1 variables gives three sets, titled "1/3"
      // to "3/3", and the last holds a single variable. A category that fits in one set keeps its
      // plain title.
      size_t pieces = (numbers.size() + VariablesPerOption - 1) / VariablesPerOption;
      for (size_t k = 0; k < pieces; ++k) {
        std::vector<int> part(
            numbers.begin() + static_cast<long>(k * VariablesPerOption),
            numbers.begin() + static_cast<long>(std::min(numbers.size(), (k + 1) * VariablesPerOption)));
        std::string title = c;
        if (pieces > 1) title += " " + std::to_string(k + 1) + "/" + std::to_string(pieces);
        sets.emplace_back(title, part);
      }
    }
    for (const auto& [title, numbers] : sets) {
      f.line(fieldText(title + " (" + std::to_string(numbers.size()) + ")", opt::TitleWidth, log));
      f.line(numberList(numbers));
    }
    add(options, f.take(), "variable options: the 2 fixed choices and " + plural(sets.size(), "set", "sets"));
  }

  // Coordinates: 16 bytes a society, latitude and longitude in 8 characters each.
  void coordinatesFile() {
    std::string bytes;
    int placedOff = 0;
    for (const auto& s : in.societies) {
      // Both values must be present before they are read, which the order of the tests ensures. A
      // NaN fails the comparisons and so counts as unusable too. The limits themselves, such as
      // 180 E, are accepted.
      bool ok = s.latitude && s.longitude && *s.latitude >= -90 && *s.latitude <= 90 && *s.longitude >= -180 &&
                *s.longitude <= 180;
      if (!ok) {
        // North of the map's top row, so the society is never drawn.
        ++placedOff;
        // One message a society makes sense only where the source has coordinate columns. Without
        // them no society could have a position, and the single message after the loop stands for
        // the whole dataset.
        if (in.coordinateColumns)
          out.changes.push_back(in.societiesFile + ":" + std::to_string(s.line) + ": society " + s.id +
                                " has no usable coordinates (\"" + s.latitudeText + "\", \"" + s.longitudeText +
                                "\"): written as 90 N 0 E, off the map");
        // A record is written even without a position: records have no line ends or case numbers,
        // so a society's place in the file is what ties it to its coordinates, and a missing
        // record would shift those after it.
        bytes += coordinate(90.0) + coordinate(0.0);
      } else {
        bytes += coordinate(*s.latitude) + coordinate(*s.longitude);
      }
    }
    if (!in.coordinateColumns)
      out.changes.push_back("no coordinates given: all " + plural(static_cast<size_t>(N), "society", "societies") +
                            " written as 90 N 0 E, off the map");
    add(coords, std::move(bytes),
        "coordinates: " + plural(static_cast<size_t>(N), "record", "records") + " of " +
            std::to_string(layout::coordinates::RecordLength) + " bytes");
  }

  // Map set: empty; the societies are placed by their coordinates.
  void mapSetFile() { add(mapSet, "", "map set: empty"); }

  // Base map: three title lines, the 24 rows of land, the title line below the map.
  void baseMapFile() {
    TextFile f;
    f.line(fieldText(description, layout::basemap::Width, log));
    f.line(std::to_string(N) + " societies, " + std::to_string(M) + " variables");
    // Becomes an empty line, but it has to be there: it is the third title line, and the land rows
    // start right below it.
    f.line(" ");
    for (auto row : LandMask) f.fixed(std::string(row));
    f.line("Land (#) in 5-degree sectors; the left edge is 20 W");
    add(baseMap, f.take(), "base map: " + std::to_string(layout::basemap::Lines) + " lines");
  }

  // Bibliography: for each society its name, then each source it cites.
  void bibliographyFiles() {
    std::map<std::string, const BibEntry*> byKey;
    // Where a key occurs twice, emplace keeps the first entry. The map points into `in.sources`,
    // which stays unchanged while the builder runs.
    for (const auto& e : in.sources) byKey.emplace(e.key, &e);
    std::map<std::string, int> unknown;
    TextFile index;
    namespace bib = layout::bibliography;
    auto indexLine = [&](int first, int last, const std::string& name) { index.line(indexRecord(first, last, name)); };
    // Societies above this number cannot be indexed, so they get no entry in the files either; the
    // change added at the end says how many. The last file may cover fewer societies than the
    // others, as its range ends here.
    int covered = std::min(N, bib::MaxIndexedSociety);
    for (int first = 1, k = 1; first <= covered; first += SocietiesPerBibliographyFile, ++k) {
      int last = std::min(covered, first + SocietiesPerBibliographyFile - 1);
      std::string name = P + "B" + twoDigits(k) + ".TXT";
      indexLine(first, last, name);
      TextFile f;
      for (int n = first; n <= last; ++n) {
        const Society& s = in.societies[static_cast<size_t>(n - 1)];
        // Above 999 the number needs the wide key and its 5 columns.
        const bool wide = n > bib::MaxSociety;
        f.line(LineBuilder()
                   .text(bib::Key, wide ? bib::WideSocietyKey : bib::SocietyKey)
                   .number(wide ? bib::WideNumber : bib::Number, n)
                   .text(wide ? bib::WideText : bib::Text, fieldText(s.name + " (" + s.id + ")", bib::Text.width, log))
                   .str());
        const auto& keys = coded.societySources[static_cast<size_t>(n - 1)];
        // A society without sources still gets a line under its name, so the reader sees that
        // nothing was given.
        if (keys.empty()) f.line("        No sources given");
        for (const auto& key : keys) {
          auto e = byKey.find(key);
          std::string text;
          if (e == byKey.end()) {
            text = key;
            // Collected by key, so a source cited by many societies is reported once, after the
            // index is done. Its key is printed in place of the citation.
            ++unknown[key];
          } else {
            text = citation(*e->second);
          }
          // A source's further lines are indented, so that each source stands out.
          auto pieces = wrap(toKorvelText(text, log), 66);
          for (size_t p = 0; p < pieces.size(); ++p) f.line((p == 0 ? "        " : "          ") + pieces[p]);
        }
      }
      add(name, f.take(), "bibliography of societies " + range(first, last));
    }
    add(bibIndex, index.take(), "bibliography index");
    for (const auto& [key, count] : unknown)
      out.changes.push_back("source " + key +
                            (in.hasSources ? " is not in sources.bib" : " (there is no sources.bib)") +
                            ": its key stands in the bibliography");
    if (N > covered)
      out.changes.push_back(std::to_string(N - covered) + " societies above number " +
                            std::to_string(bib::MaxIndexedSociety) +
                            " have no bibliography entry (the bibliography index has 4 columns)");
  }

  // Codebooks: one file per data file; a header line per variable, then its value lines.
  void codebookFiles() {
    TextFile index;
    for (int k = 1; k <= dataFileCount; ++k) {
      int first = (k - 1) * VariablesPerDataFile, last = std::min(M, first + VariablesPerDataFile);
      std::string name = P + "C" + twoDigits(k) + ".TXT";
      // Codebook file k covers the same variables as data file k, because both compute their range
      // from VariablesPerDataFile in the same way.
      index.line(indexRecord(first + 1, last, name));
      TextFile f;
      namespace book = layout::codebook;
      for (int v = first; v < last; ++v) {
        const Variable& var = in.variables[static_cast<size_t>(v)];
        // An id that fits the tag field is set flush right in it; a longer one leaves the field
        // blank and goes in front of the title instead, so it is not cut to the tag's width. A
        // variable without a name has its id as title.
        std::string id = toKorvelText(var.id, log), title = var.name.empty() ? var.id : var.name;
        const size_t tagWidth = book::HeaderTag.width;
        std::string idField(tagWidth, ' ');
        if (id.size() <= tagWidth)
          idField = std::string(tagWidth - id.size(), ' ') + id;
        else
          title = var.id + " " + title;
        f.line(LineBuilder()
                   .number(book::Number, v + 1)
                   .text(book::HeaderTag, idField)
                   .text(book::Title, fieldText(title, book::Title.width, log))
                   .str());
        // Every section has its missing-data line, so no two header lines ever follow each other.
        for (const auto& value : coded.coding[static_cast<size_t>(v)].values)
          if (in.listsUnlabelledCodes || !value.label.empty())
            f.line(LineBuilder()
                       .text(book::ValueCode, value.code.str())
                       .text(book::ValueLabel, fieldText(value.label, book::ValueLabel.width, log))
                       .str());
      }
      add(name, f.take(), "codebook of variables " + range(first + 1, last));
    }
    add(codebookIndex, index.take(), "codebook index");
  }

  // Language families: one line a society, where the source named languages.
  void familyFile() {
    // No file is made when the source named no languages. Otherwise `with` counts the entries for
    // which a family was found, and the report shows it next to the number of lines.
    if (in.descent.empty()) return;
    size_t with = 0;
    for (const auto& d : in.descent) with += d.hasFamily();
    add(familyFileName(descriptor), familyFileBytes(in, log),
        "language families: " + plural(in.descent.size(), "line", "lines") + ", " + std::to_string(with) +
            " with a family");
  }

  // Each variable's type from the source, so that pages colour ordered codes
  // in their order.
  void typesFile() {
    if (in.variables.empty()) return;
    TextFile f;
    size_t ordered = 0;
    for (size_t v = 0; v < in.variables.size(); ++v) {
      // Two enums share the name VariableType: the unqualified one, found in this namespace, is
      // the source's, and korvel::VariableType is what the file stores. Types other than ordinal
      // and continuous become nominal, and both of those two count as ordered in the report.
      korvel::VariableType type = korvel::VariableType::Nominal;
      if (in.variables[v].type == VariableType::Ordinal) type = korvel::VariableType::Ordinal;
      if (in.variables[v].type == VariableType::Continuous) type = korvel::VariableType::Continuous;
      ordered += type != korvel::VariableType::Nominal;
      f.line(typeLineText(static_cast<int>(v + 1), type));
    }
    add(*typesFileName(descriptor), f.take(),
        "variable types: " + plural(in.variables.size(), "variable", "variables") + ", " + std::to_string(ordered) +
            " of them ordered");
  }

  // The declaration order matters: members are initialised in it, so P must come before the file
  // names made from it, and M before dataFileCount.
  const CldfDataset& in;
  const CodedDataset& coded;
  const std::string& P;
  const std::string& description;
  TextLog& log;
  DatasetFiles& out;
  const int N, M;
  const int dataFileCount;
  const std::string descriptor = P + ".DSC", labels = P + ".LAB", parts = P + "PRT.LST", options = P + "OPT.LST",
                    coords = P + "CRD.DAT", mapSet = P + "MAP.SET", baseMap = P + "WLD.MAP", bibIndex = P + "BIB.IDX",
                    codebookIndex = P + "CBK.IDX";
};

}  // namespace

// The builder lives for this one call, so the references it keeps stay valid. The result is in
// `out`, and nothing is written to disk yet.
void buildDataset(const CldfDataset& in, const CodedDataset& coded, const std::string& P,
                  const std::string& description, TextLog& log, DatasetFiles& out) {
  DatasetBuilder(in, coded, P, description, log, out).build();
}

namespace {}  // namespace

// Writes the dataset as a whole or not at all. Files go through the batch, which removes them
// again unless keep() is reached. They are written with the flag false, so an existing file makes
// the import fail instead of being overwritten.
bool writeDataset(const std::filesystem::path& dbFolder, const DatasetFiles& files,
                  const std::filesystem::path& directoryPath, const std::string& newDirectory, Problem& problem,
                  WriteFolder& folder) {
  FileBatch batch(folder);
  for (const auto& file : files.files) {
    std::filesystem::path path = dbFolder / file.name;
    std::string why;
    WriteResult result =
        file.pieces ? batch.write(path, file.pieces, false, &why) : batch.write(path, file.bytes, false, &why);
    if (result != WriteResult::Written) {
      problem = {path.string(), 0,
                 std::string(result == WriteResult::Exists ? "exists already" : "cannot be written: " + why) +
                     " (nothing of the dataset is left behind)"};
      return false;  // the batch takes its files away
    }
  }
  // The directory list comes last, so KORVEL.DIR does not name the dataset before its files are
  // there. It is the one file written with the flag true, as it normally exists already and has to
  // be replaced.
  std::string why;
  if (batch.write(directoryPath, newDirectory, true, &why) != WriteResult::Written)
    return failWith(problem, {directoryPath.string(), 0,
                              "cannot be replaced: " + why + " (nothing of the dataset is left behind)"});
  // From here on the files stay. An earlier call would leave them behind if replacing the
  // directory list failed.
  batch.keep();
  return true;
}

// Checks both folders before reading anything, then reads, adds the language families and codes
// the values, each step building on what the one before left in `in`. The database folder is not
// changed until writeDataset runs.
bool importDataset(const ImportOptions& options, std::vector<std::string>& report, Problem& problem) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With an error code the test gives false instead of throwing, so a path that is missing or
  // cannot be examined ends in the same message.
  if (!fs::is_directory(options.cldfFolder, ec))
    return failWith(problem, {options.cldfFolder.string(), 0, "is not a folder"});
  if (!fs::is_directory(options.dbFolder, ec))
    return failWith(problem, {options.dbFolder.string(), 0, "is not a folder (create it first)"});
  CldfDataset in;
  if (!readCldfFolder(options.cldfFolder, in, problem)) return false;
  readDatasetMetadata(options.cldfFolder, in);
  if (!readSocietyColumns(options.cldfFolder, in, problem)) return false;
  // Held apart because the coded dataset does not exist yet; appended below, so that these changes
  // follow those of the coding in the report.
  std::vector<std::string> familyChanges;
  addLanguageFamilies(in, glottolog(), familyChanges);
  CodedDataset coded;
  if (!codeDataset(in, coded, problem)) return false;
  coded.changes.insert(coded.changes.end(), familyChanges.begin(), familyChanges.end());
  std::string readLine = "read " + options.cldfFolder.string() + ": " + std::to_string(coded.societies) +
                         " societies, " + std::to_string(coded.variables) + " variables, " +
                         std::to_string(in.codes.size()) + " codes, " + std::to_string(in.dataRowCount()) +
                         " data rows, " +
                         (in.hasSources ? std::to_string(in.sources.size()) + " sources" : "no sources.bib");
  return writeDataset(options, in, coded, readLine, report, problem);
}

namespace {

// What the database folder holds already: the names taken by its files and
// by the datasets KORVEL.DIR lists, and the list itself.
struct DatabaseFolder {
  std::filesystem::path directoryPath;
  std::string directory;  // KORVEL.DIR's bytes; empty when there is none
  int records = 0;        // its records, the title record included
  std::vector<std::string> taken;
};

// Collects names from two sources, the files in the folder and the records of KORVEL.DIR, so a
// prefix stays taken even when the listed dataset's files are gone. A folder without KORVEL.DIR is
// no error: it leaves the list empty and `records` at 0.
bool readDatabaseFolder(const std::filesystem::path& dbFolder, DatabaseFolder& out, Problem& problem) {
  namespace fs = std::filesystem;
  std::error_code ec;
  out.directoryPath = dbFolder / layout::directory::FileName;
  for (const auto& entry : fs::directory_iterator(dbFolder, ec)) {
    std::string name = entry.path().filename().string();
    out.taken.push_back(lower(name));
    // Takes over the spelling found on disk. On a file system that tells cases apart, a list named
    // "korvel.dir" is then extended rather than joined by a second one.
    if (lower(name) == lower(layout::directory::FileName)) out.directoryPath = entry.path();
  }
  bool haveDirectory = fs::exists(out.directoryPath, ec);
  std::string why;
  if (haveDirectory && !readWhole(out.directoryPath, out.directory, why))
    return failWith(problem, {out.directoryPath.filename().string(), 0, why});
  std::istringstream lines(out.directory);
  std::string line;
  while (std::getline(lines, line)) {
    ++out.records;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first record is the list's title, not a dataset, so its name is not taken.
    if (out.records > 1) out.taken.push_back(lower(trim(layout::columnsOf(line, layout::directory::Name))));
  }
  // Checked before anything is built, since one more record would pass the limit. The count
  // includes the title record.
  if (out.records >= layout::directory::MaxRecords)
    return failWith(problem, {out.directoryPath.filename().string(), out.records,
                              "already lists 70 datasets, the most KORVEL reads"});
  return true;
}

// KORVEL.DIR with the new dataset's record after the others: a new list
// takes the folder's name as its title record.
std::string extendedDirectory(const std::filesystem::path& dbFolder, const DatabaseFolder& folder,
                              const std::string& record, TextLog& log) {
  std::string newDirectory = folder.directory;
  if (folder.records == 0) {
    // The folder's own name however it was typed ("db", "db/", "db/.", ".").
    std::filesystem::path named = std::filesystem::absolute(dbFolder).lexically_normal();
    // A normalised path that ends in a separator has an empty filename: "/data/db/." becomes
    // "/data/db/", whose parent path is "/data/db", and the title is "DB".
    if (named.filename().empty()) named = named.parent_path();
    std::string title = named.filename().string();
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    newDirectory =
        fit(toKorvelText(title, log), layout::directory::Name.width) + "Datasets imported with korvel-db" + LineEnd;
  } else if (!newDirectory.empty() && newDirectory.back() != '\n') {
    // The last record of the old list has no line end; without this one the new record would run
    // on in the same line.
    newDirectory += LineEnd;
  }
  // The record is padded to its field widths, and the blanks at its end are removed next. That
  // loop needs no test for an empty string, because the record holds the descriptor's name and so
  // stops it.
  newDirectory += record;
  while (newDirectory.back() == ' ') newDirectory.pop_back();
  return newDirectory + LineEnd;
}

// What had to change on the way in: the coding's, the building's and the
// texts'.
std::vector<std::string> importChanges(const CldfDataset& in, const CodedDataset& coded, const DatasetFiles& files,
                                       const TextLog& log) {
  std::vector<std::string> changes = coded.changes;
  // The rows are broken down by variable where possible: the list opens with " (" at its first
  // item and is closed only if it has one. Three rows for V1 and one for V2 give "4 data rows not
  // used: ... (V1: 3, V2: 1)".
  if (coded.extraRows > 0) {
    std::string byVariable;
    for (const auto& [id, n] : unusedRowsByVariable(in))
      byVariable += (byVariable.empty() ? " (" : ", ") + id + ": " + std::to_string(n);
    changes.push_back(std::to_string(coded.extraRows) +
                      " data rows not used: an earlier row gave the same society a value for that variable" +
                      (byVariable.empty() ? "" : byVariable + ")"));
  }
  changes.insert(changes.end(), files.changes.begin(), files.changes.end());
  for (const auto& line : log.describe()) changes.push_back(line);
  if (log.cutTexts > 0) changes.push_back(std::to_string(log.cutTexts) + " texts cut to the width of their field");
  return changes;
}

// The report: what was read, the files written, how to open the dataset and
// what had to change.
void reportImport(const ImportOptions& options, const CldfDataset& in, const DatasetFiles& files,
                  const DatabaseFolder& folder, const std::vector<std::string>& changes,
                  std::vector<std::string>& report) {
  // The count from before the import, title record included, and therefore also the new dataset's
  // number: a title and three datasets make 4 records, and the new one is number 4. With no list
  // yet the count is 0, and std::max turns it into 1.
  const int records = folder.records;
  report.push_back("wrote into " + options.dbFolder.string() + ":");
  for (const auto& file : files.files) report.push_back("  " + fit(file.name, 14) + " " + file.what);
  report.push_back("  " + fit(folder.directoryPath.filename().string(), 14) + " " +
                   (records == 0 ? "created with a title record and " : "extended by ") + "the dataset " +
                   files.descriptor + ", number " + std::to_string(std::max(records, 1)) + " in its list");
  report.push_back("open it with: korvel " + options.dbFolder.string() + "  (dataset " +
                   std::to_string(std::max(records, 1)) + " in the list)");
  // More cases than a session holds without --large.
  const auto cases = static_cast<int>(in.societies.size());
  if (cases > MaxRows)
    report.push_back("all " + std::to_string(cases) + " cases in one session: korvel --large " +
                     options.dbFolder.string() + "  (without --large a session takes " + std::to_string(MaxRows) +
                     " at a time)");
  if (changes.empty()) {
    report.push_back("no value had to change");
  } else {
    report.push_back("changed (" + std::to_string(changes.size()) + "):");
    for (const auto& c : changes) report.push_back("  " + c);
  }
}

}  // namespace

// The part of an import that comes after reading and coding; `readLine` is the caller's account of
// what it read. The folder is examined first, because both the prefix and the new directory list
// depend on what it holds.
bool writeDataset(const ImportOptions& options, const CldfDataset& in, const CodedDataset& coded,
                  const std::string& readLine, std::vector<std::string>& report, Problem& problem) {
  DatabaseFolder folder;
  if (!readDatabaseFolder(options.dbFolder, folder, problem)) return false;
  std::string prefix = choosePrefix(in.filesName.empty() ? in.folderName : in.filesName, folder.taken);
  if (prefix.empty())
    return failWith(problem, {options.dbFolder.string(), 0, "no free name prefix for the dataset's files"});
  std::string description = options.title;
  // The title given in the options comes first, then the source's own; failing both, one is made
  // from the folder name and the counts.
  if (description.empty()) description = in.title;
  if (description.empty())
    description = in.folderName + ": " + std::to_string(coded.societies) + " societies, " +
                  std::to_string(coded.variables) + " variables";
  TextLog log;
  DatasetFiles files;
  buildDataset(in, coded, prefix, description, log, files);
  // Must come before importChanges: a new list's title goes through the same text log, and what
  // changed in it would otherwise be missing from the report.
  const std::string newDirectory = extendedDirectory(options.dbFolder, folder, files.directoryRecord, log);
  if (!writeDataset(options.dbFolder, files, folder.directoryPath, newDirectory, problem,
                    options.folder ? *options.folder : diskWriteFolder()))
    return false;
  // The report is filled only after the files are in place, so a failed import adds nothing to it
  // and leaves its message in `problem`.
  report.push_back(readLine);
  reportImport(options, in, files, folder, importChanges(in, coded, files, log), report);
  return true;
}

}  // namespace korvel::db
