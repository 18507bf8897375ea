#include "codebook/listing.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codebook/book_files.h"
#include "codebook/societies_layout.h"
#include "core/code_table.h"
#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"

namespace korvel {

namespace {

// Failed opens in a row after which a request gives up.
constexpr int MaxDiskFailures = 3;

class Lister {
 public:
  Lister(Session& session, const Listing& listing)
      : s_(session),
        listing_(listing),
        bibliography_(listing.source == Listing::Source::Bibliography),
        societies_(!bibliography_ && listing.form == Listing::Form::Societies),
        toFile_(listing.toFile && session.output.file.has_value()) {}

  int run();

 private:
  enum class Outcome { Done, NotFound };

  void out(std::string_view record) {
    if (toFile_)
      s_.output.toFile(record);
    else
      s_.console.line(record);
  }
  void screen(std::string_view record) { s_.console.line(record); }
  // Opens a file of the listing.
  std::optional<TextReader> open(std::string_view name) { return openExisting(s_, name); }
  int ended() const { return bibliography_ ? 2 : 1; }

  std::vector<int> wantedIn(const IndexLine& line) const;
  int positionOf(int number) const;
  void showNumberHeader();
  struct Seek {
    std::optional<BookLine> line;  // the header line found, nothing at the end of the file
    bool broken = false;
  };
  Seek seekHeader(BookReader& reader, int number);
  Outcome listFile(BookReader& reader, const std::vector<int>& wanted);
  Outcome listBibliography(BookReader& reader, const std::vector<int>& wanted);
  void showTitle(int variable, const std::string& header);
  void showValue(const ValueLine& value);
  void showSocietyValues(int variable);
  void notFound(int number) {
    screen(" Error in finding Variable " + rjust(number, 4));
    screen(" See VN KORVEL Manual");
  }

  Session& s_;
  const Listing& listing_;
  bool bibliography_;
  bool societies_;
  bool toFile_;
  bool labels_ = true;
  bool wide_ = false;  // case numbers of 6 columns (--large)
  SocietiesLayout layout_;
  // Kept from section to section, so that their room is made once a listing.
  std::string record_;
  std::vector<ValueLine> values_;
};

int Lister::run() {
  CodebookState& state = s_.codebook;
  std::optional<TextReader> index;
  while (!(index = open(listing_.indexName)))
    if (++state.diskFailures >= MaxDiskFailures) return ended();
  const std::vector<IndexLine> lines = readIndex(*index);
  // A read error part of the way: the files after the last line read are
  // not used, and the user is told so.
  if (index->failed()) screen(indexCutMessage(listing_.indexName, lines.size()));
  index.reset();
  if (!lines.empty() && !s_.files.exists(lines.front().name)) {
    screen(bibliography_ ? " INSERT BIBLIOGRAPHY DISK  Volume 2 No. 1  IN DEFAULT DRIVE"
                         : " INSERT DISK with CODEBOOK(S) you wish to use IN DEFAULT OR SPECIFIED DRIVE");
    s_.console.stay(" press <Return> when ready");
    s_.console.answer();
  }

  if (societies_) {
    s_.console.stay(" Code numbers only? Y/N=Codes & Labels=<Rtn> ");
    labels_ = readYesNo(s_.console) != 'Y';
    layout_ = societiesLayout(s_.data.caseCount, labels_);
    // With --large, case numbers above 9999 take 6 columns: the names give
    // up two of theirs, or, with code numbers only, every entry widens and
    // 12 stand on a line.
    if (s_.data.capacity.large)
      for (int society : s_.cases()) wide_ = wide_ || society > 9999;
    if (wide_ && !labels_) layout_.perLine = std::min(layout_.perLine, 12);
    showNumberHeader();
  }

  for (const IndexLine& line : lines) {
    const std::vector<int> wanted = wantedIn(line);
    if (wanted.empty()) continue;
    state.diskFailures = 0;
    std::optional<TextReader> file;
    while (!(file = open(line.name))) {
      if (bibliography_) return 2;
      if (++state.diskFailures >= MaxDiskFailures) return 1;
      screen(" INSERT DISK " + line.name + " IN DEFAULT OR SPECIFIED DRIVE");
      s_.console.stay(" press <Return> when ready");
      s_.console.answer();
    }
    BookReader reader(std::move(*file),
                      bibliography_ ? BookReader::Layout::Bibliography : BookReader::Layout::Codebook);
    const Outcome outcome = bibliography_ ? listBibliography(reader, wanted) : listFile(reader, wanted);
    if (outcome == Outcome::NotFound) return 0;
  }
  if (bibliography_) return 2;
  return societies_ && toFile_ ? 0 : 1;
}

// The wanted numbers that the line's range holds, ascending, each once:
// variables of the working data for a codebook, the selected societies for
// a bibliography.
std::vector<int> Lister::wantedIn(const IndexLine& line) const {
  std::span<const int> items = bibliography_ ? s_.cases() : s_.variables();
  std::vector<int> wanted;
  for (int n : items)
    if (n > 0 && line.holds(n)) wanted.push_back(n);
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  return wanted;
}

int Lister::positionOf(int number) const {
  for (int p = 1; p <= s_.data.variableCount; ++p)
    if (s_.data.variableList[static_cast<size_t>(p)] == number) return p;
  return 0;
}

void Lister::showNumberHeader() {
  out(" CASE     ");
  const int count = s_.data.caseCount;
  const int pieces = std::min(layout_.nameWidth / 2, 8);
  std::string record = " NUMBER ";
  for (int p = 1; p <= count; ++p) {
    const int society = s_.data.caseList[static_cast<size_t>(p)];
    record += rjust(society, wide_ ? 6 : 4);
    if (labels_) {
      std::string name;
      if (society >= 1 && society < static_cast<int>(s_.data.caseLabels.size()))
        for (int k = 0; k < pieces; ++k)
          name += s_.data.caseLabels[static_cast<size_t>(society)][static_cast<size_t>(k)].str();
      record += fit(name, static_cast<size_t>(std::max(0, layout_.nameWidth - (wide_ ? 2 : 0))));
    }
    if (p == 1 && count == 2) record += "  ";
    if (p % layout_.perLine == 0) {
      out(record + " ");
      record = std::string(8, ' ');
    }
  }
  out(record + " ");
}

void Lister::showTitle(int variable, const std::string& header) {
  std::string_view h{header};
  out(" ");
  std::string title = " " + rjust(variable, 4);
  // The tag's columns 8-10 blank: only its first two are shown.
  const std::string_view tag = part(h, layout::codebook::HeaderTag);
  title += tag.substr(3, 3) == "   " ? tag.substr(0, 2) : tag;
  title += part(h, layout::codebook::HeaderCode);
  title += part(h, layout::codebook::HeaderExtra);
  title += part(h, layout::codebook::Title);
  out(title);
}

void Lister::showValue(const ValueLine& value) {
  // The record is made in one piece: a listing shows a record for every
  // value line it reads.
  std::string& record = record_;
  record.assign(societies_ ? 8 : 4, ' ');
  record += value.code.first;
  record += value.code.second;
  record += ' ';
  record += value.label;
  if (!societies_) {
    record += value.tail;
    out(record);
    return;
  }
  if (codeTablePosition(value.code) == 0) out(" Value not found");
  const auto slot = static_cast<size_t>(valueLabelSlot(value.code));
  s_.codebook.labels.label[slot] = value.label;
  s_.codebook.labels.set[slot] = true;
  out(record);
}

void Lister::showSocietyValues(int variable) {
  const int position = positionOf(variable);
  const ValueLabelCache& cache = s_.codebook.labels;
  const auto width = static_cast<size_t>(layout_.labelWidth);
  out(" CASE");
  std::string record = " VALUES  ";
  for (int p = 1; p <= s_.data.caseCount; ++p) {
    const Code code = s_.data.cell(p, position);
    const size_t blanks = wide_ && !labels_ ? 2 : 1;
    record.append(blanks, ' ');
    record += code.first;
    record += code.second;
    record.append(blanks, ' ');
    if (labels_) {
      const auto slot = static_cast<size_t>(valueLabelSlot(code));
      // The label fitted to the width: cut, or padded with blanks.
      const std::string_view label = cache.set[slot] ? std::string_view(cache.label[slot]) : std::string_view();
      const std::string_view shown = label.substr(0, std::min(label.size(), width));
      record += shown;
      record.append(width - shown.size(), ' ');
    }
    if (p % layout_.perLine == 0) {
      out(record + " ");
      record = std::string(9, ' ');
    }
  }
  out(record + " ");
}

// Reads forward to the header line of `number`. A broken line on the way
// ends the search with " Document Format Error"; the end of the file with the
// not-found message.
Lister::Seek Lister::seekHeader(BookReader& reader, int number) {
  Seek found;
  while ((found.line = reader.next())) {
    if (found.line->kind == BookLine::Kind::Broken) {
      screen(" Document Format Error");
      found.broken = true;
      return found;
    }
    if (found.line->kind == BookLine::Kind::Header && found.line->number == number) return found;
  }
  notFound(number);
  return found;
}

// Lists the sections of the wanted variables of one codebook file. A section
// is its header line, the header lines that continue its block (consecutive
// numbers), and the value lines after them; value lines after a block are in
// the short layout and belong to every variable of the block.
Lister::Outcome Lister::listFile(BookReader& reader, const std::vector<int>& wanted) {
  for (size_t i = 0; i < wanted.size(); ++i) {
    const int variable = wanted[i];
    Seek found = seekHeader(reader, variable);
    if (found.broken) continue;
    if (!found.line) return Outcome::NotFound;
    std::optional<BookLine> line = std::move(found.line);
    bool broken = false;

    // The block's header lines, from this variable's on.
    std::vector<std::string> headers{line->text};
    bool shortLayout = line->headerBefore != 0 && line->headerBefore == variable - 1;
    bool valuesSeen = false;
    std::vector<ValueLine>& values = values_;
    values.clear();
    s_.codebook.labels.clear();
    showTitle(variable, line->text);
    while ((line = reader.next())) {
      if (line->kind == BookLine::Kind::Broken) {
        broken = true;
        break;
      }
      if (line->kind == BookLine::Kind::Header) {
        if (!valuesSeen && line->number == variable + static_cast<int>(headers.size())) {
          headers.push_back(line->text);
          shortLayout = true;
          continue;
        }
        reader.unread(std::move(*line));
        break;
      }
      valuesSeen = true;
      if (auto value = valueLine(line->text, shortLayout)) {
        showValue(*value);
        values.push_back(std::move(*value));
      }
    }
    if (broken) {
      screen(" Document Format Error");
      continue;
    }
    if (societies_) showSocietyValues(variable);

    // Wanted variables further on in the same block share its value lines;
    // their header lines have been read with this section.
    const int lastInBlock = variable + static_cast<int>(headers.size()) - 1;
    while (i + 1 < wanted.size() && wanted[i + 1] <= lastInBlock) {
      const int member = wanted[++i];
      s_.codebook.labels.clear();
      showTitle(member, headers[static_cast<size_t>(member - variable)]);
      for (const ValueLine& value : values) showValue(value);
      if (societies_) showSocietyValues(member);
    }
  }
  return Outcome::Done;
}

// Lists the entries of the wanted societies of one bibliography file: a
// society's entries follow its QRSN# line up to the next one.
Lister::Outcome Lister::listBibliography(BookReader& reader, const std::vector<int>& wanted) {
  for (const int society : wanted) {
    Seek found = seekHeader(reader, society);
    if (found.broken) continue;
    if (!found.line) return Outcome::NotFound;
    std::optional<BookLine> line = std::move(found.line);
    namespace bib = layout::bibliography;
    if (part(line->text, bib::Key) == bib::WideSocietyKey)
      out(" " + std::string(part(line->text, bib::Key)) + rjust(society, 5) +
          std::string(part(line->text, bib::WideText)));
    else
      out(" " + std::string(part(line->text, bib::Key)) + rjust(society, 3) + std::string(part(line->text, bib::Text)));
    while ((line = reader.next())) {
      if (line->kind == BookLine::Kind::Broken) {
        screen(" Document Format Error");
        break;
      }
      if (line->kind == BookLine::Kind::Header) {
        reader.unread(std::move(*line));
        break;
      }
      out(" " + std::string(part(line->text, layout::bibliography::Text)));
    }
  }
  return Outcome::Done;
}

}  // namespace

int runListing(Session& session, const Listing& listing) { return Lister(session, listing).run(); }

}  // namespace korvel
