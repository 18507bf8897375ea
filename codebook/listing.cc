#include "codebook/listing.h"

#include <algorithm>
#include <memory>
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

  const std::vector<int>& wantedIn(const IndexLine& line);
  int positionOf(int number) const;
  void showNumberHeader();
  BookFile* bookOf(const IndexLine& line);
  struct Seek {
    std::optional<KeptLine> line;  // the header line found, nothing at the end of the file
    bool broken = false;
  };
  Seek seekHeader(BookCursor& reader, int number);
  Outcome listFile(BookCursor& reader, const std::vector<int>& wanted);
  Outcome listBibliography(BookCursor& reader, const std::vector<int>& wanted);
  void showTitle(int variable, std::string_view header);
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
  std::vector<std::string_view> headers_;
  std::vector<int> wanted_;  // of the index line being listed
  // The codebook or bibliography files opened so far, by the name the index
  // gives, each read once however many index lines name it. Forgotten when
  // the user is asked to insert a disk: the files may then be others.
  struct Kept {
    std::string name;
    std::unique_ptr<BookFile> file;
  };
  std::vector<Kept> kept_;
  std::unique_ptr<BookFile> unkept_;
  std::optional<std::optional<FileId>> outputId_;  // of the output file, once asked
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
    const std::vector<int>& wanted = wantedIn(line);
    if (wanted.empty()) continue;
    state.diskFailures = 0;
    BookFile* file = bookOf(line);
    if (!file) return bibliography_ ? 2 : 1;
    BookCursor reader(*file);
    const Outcome outcome = bibliography_ ? listBibliography(reader, wanted) : listFile(reader, wanted);
    if (outcome == Outcome::NotFound) return 0;
  }
  if (bibliography_) return 2;
  return societies_ && toFile_ ? 0 : 1;
}

// The file of an index line, opened (asking for its disk while it cannot be,
// up to the failures allowed) or as read for an earlier line of the same
// name. Nothing when the listing gives up.
BookFile* Lister::bookOf(const IndexLine& line) {
  for (const Kept& k : kept_)
    if (k.name == line.name) return k.file.get();
  std::optional<TextReader> opened;
  while (!(opened = open(line.name))) {
    if (bibliography_) return nullptr;
    if (++s_.codebook.diskFailures >= MaxDiskFailures) return nullptr;
    screen(" INSERT DISK " + line.name + " IN DEFAULT OR SPECIFIED DRIVE");
    s_.console.stay(" press <Return> when ready");
    s_.console.answer();
    kept_.clear();
  }
  auto file = std::make_unique<BookFile>(
      std::move(*opened), bibliography_ ? BookReader::Layout::Bibliography : BookReader::Layout::Codebook);
  // A listing into the output file that reads that same file reads it anew
  // for every line: what it has written so far is part of it.
  if (toFile_ && s_.output.file) {
    if (!outputId_) outputId_ = s_.files.identity(s_.output.file->name());
    const auto book = s_.files.identity(line.name);
    if (!*outputId_ || !book || **outputId_ == *book) {
      unkept_ = std::move(file);
      return unkept_.get();
    }
  }
  kept_.push_back({line.name, std::move(file)});
  return kept_.back().file.get();
}

// The wanted numbers that the line's range holds, ascending, each once:
// variables of the working data for a codebook, the selected societies for
// a bibliography.
const std::vector<int>& Lister::wantedIn(const IndexLine& line) {
  std::span<const int> items = bibliography_ ? s_.cases() : s_.variables();
  std::vector<int>& wanted = wanted_;
  wanted.clear();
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
  std::string& record = record_;
  record.assign(" NUMBER ");
  for (int p = 1; p <= count; ++p) {
    const int society = s_.data.caseList[static_cast<size_t>(p)];
    record += rjust(society, wide_ ? 6 : 4);
    if (labels_) {
      // The name's pieces, cut or padded with blanks to the width.
      const auto width = static_cast<size_t>(std::max(0, layout_.nameWidth - (wide_ ? 2 : 0)));
      const size_t start = record.size();
      if (society >= 1 && society < static_cast<int>(s_.data.caseLabels.size()))
        for (int k = 0; k < pieces && record.size() - start < width; ++k) {
          const Code piece = s_.data.caseLabels[static_cast<size_t>(society)][static_cast<size_t>(k)];
          record += piece.first;
          record += piece.second;
        }
      record.resize(start + width, ' ');
    }
    if (p == 1 && count == 2) record += "  ";
    if (p % layout_.perLine == 0) {
      record += ' ';
      out(record);
      record.assign(8, ' ');
    }
  }
  record += ' ';
  out(record);
}

void Lister::showTitle(int variable, std::string_view h) {
  out(" ");
  std::string& title = record_;
  title.assign(" ");
  title += rjust(variable, 4);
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
  std::string& record = record_;
  record.assign(" VALUES  ");
  const size_t blanks = wide_ && !labels_ ? 2 : 1;
  // A case's entry: its code between blanks, then its label fitted to the
  // width (cut, or padded with blanks). Each is made in place in the record.
  const size_t entry = 2 * blanks + 2 + (labels_ ? width : 0);
  const int count = s_.data.caseCount;
  const int perLine = std::max(layout_.perLine, 1);
  // Records of perLine entries each, made in place after their first
  // columns; a record that is not full is the last (so a blank one follows
  // the last full record).
  int p = 1;
  while (true) {
    const int n = std::max(0, std::min(count, p + perLine - 1) - p + 1);
    const size_t at = record.size();
    record.resize(at + entry * static_cast<size_t>(n), ' ');
    char* e = record.data() + at;
    for (const int last = p + n - 1; p <= last; ++p, e += entry) {
      const Code code = s_.data.cell(p, position);
      e[blanks] = code.first;
      e[blanks + 1] = code.second;
      if (labels_) {
        const auto slot = static_cast<size_t>(valueLabelSlot(code));
        const std::string_view label = cache.set[slot] ? std::string_view(cache.label[slot]) : std::string_view();
        label.copy(e + 2 * blanks + 2, std::min(label.size(), width));
      }
    }
    record += ' ';
    out(record);
    if (n < perLine) break;
    record.assign(9, ' ');
  }
}

// Reads forward to the header line of `number`. A broken line on the way
// ends the search with " Document Format Error"; the end of the file with the
// not-found message.
Lister::Seek Lister::seekHeader(BookCursor& reader, int number) {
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
Lister::Outcome Lister::listFile(BookCursor& reader, const std::vector<int>& wanted) {
  for (size_t i = 0; i < wanted.size(); ++i) {
    const int variable = wanted[i];
    Seek found = seekHeader(reader, variable);
    if (found.broken) continue;
    if (!found.line) return Outcome::NotFound;
    std::optional<KeptLine> line = found.line;
    bool broken = false;

    // The block's header lines, from this variable's on.
    std::vector<std::string_view>& headers = headers_;
    headers.assign(1, line->text);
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
        reader.unread();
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
Lister::Outcome Lister::listBibliography(BookCursor& reader, const std::vector<int>& wanted) {
  for (const int society : wanted) {
    Seek found = seekHeader(reader, society);
    if (found.broken) continue;
    if (!found.line) return Outcome::NotFound;
    std::optional<KeptLine> line = found.line;
    namespace bib = layout::bibliography;
    const bool wide = part(line->text, bib::Key) == bib::WideSocietyKey;
    std::string& record = record_;
    record.assign(" ");
    record += part(line->text, bib::Key);
    record += rjust(society, wide ? 5 : 3);
    record += part(line->text, wide ? bib::WideText : bib::Text);
    out(record);
    while ((line = reader.next())) {
      if (line->kind == BookLine::Kind::Broken) {
        screen(" Document Format Error");
        break;
      }
      if (line->kind == BookLine::Kind::Header) {
        reader.unread();
        break;
      }
      record.assign(" ");
      record += part(line->text, bib::Text);
      out(record);
    }
  }
  return Outcome::Done;
}

}  // namespace

int runListing(Session& session, const Listing& listing) { return Lister(session, listing).run(); }

}  // namespace korvel
