#include "datafiles/reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/format.h"
#include "core/input.h"

namespace korvel {

namespace {

constexpr size_t NameWidth = 14;
constexpr int NumberWidth = 5;  // the row- and column-number lines
constexpr Code TwoBlanks{' ', ' '};
// The longest line a data file of the program holds: the trailer's row of
// case numbers, 5 columns for each case the working data hold (6 with
// --large).
size_t maxReadBackLine(const Capacity& capacity) {
  return static_cast<size_t>(capacity.maxRows) * (capacity.large ? NumberWidth + 1 : NumberWidth);
}

enum class Mode { Replace, Vertical, Sideways };

// Field k (from 1) of a data line: two characters, blanks past the end.
Code fieldOf(std::string_view line, int k) {
  size_t at = static_cast<size_t>(2 * (k - 1));
  return at < line.size() ? Code::from(line.substr(at)) : TwoBlanks;
}

// The fields before the first field of two blanks, at most maxVars.
int variableCountOf(std::string_view line, int maxVars) {
  for (int k = 1; k <= maxVars; ++k) {
    if (fieldOf(line, k) == TwoBlanks) return k - 1;
  }
  return maxVars;
}

// The " ---" and " Variables as ..." lines that end the data.
bool endsData(std::string_view line, int fileVariables) {
  Code a = fieldOf(line, 1);
  if (fileVariables == 1) return a == Code(' ', '-') || a == Code(' ', 'V');
  Code b = fieldOf(line, 2);
  return (a == Code(' ', '-') && b == Code('-', '-')) || (a == Code(' ', 'V') && b == Code('a', 'r'));
}

void registerVariables(WorkingData& data) {
  data.clearVariableIndex();
  for (int k = 1; k <= data.variableCount; ++k) data.setVariableIndex(data.variableList[static_cast<size_t>(k)], k);
}

// One read of one file; `before` is the working data as they were when the
// read began, put back whenever the read cannot be completed soundly.
class Read {
 public:
  Read(Session& session, TextReader& file, std::string name, int fileVariables)
      : session_(session),
        console_(session.console),
        data_(session.data),
        file_(file),
        name_(std::move(name)),
        fileVariables_(fileVariables),
        before_(session.data),
        capacity_(session.data.capacity),
        maxLine_(maxReadBackLine(capacity_)) {}

  void run();

 private:
  bool chooseMode();
  void orient();
  void endOfData(int rows);
  void endOfFile(int rows);
  bool casesMismatch(int rows);
  void abandon(std::string_view message);
  void finish();
  // The next line; nothing, with tooLong_ set, for a line longer than any
  // the program writes.
  std::optional<std::string> next();
  void refuseLongLine();

  Session& session_;
  Console& console_;
  WorkingData& data_;
  TextReader& file_;
  std::string name_;
  int fileVariables_;
  const WorkingData before_;
  const Capacity capacity_;
  const size_t maxLine_;
  Mode mode_ = Mode::Replace;
  int total_ = 0;     // variables once the file is read
  int offset_ = 0;    // case positions before the first new row
  int firstNew_ = 1;  // variable position of the file's first field
  bool tooLong_ = false;
};

std::optional<std::string> Read::next() {
  auto line = file_.next();
  if (line && (line->size() > maxLine_ || file_.lastLineCut())) {
    tooLong_ = true;
    return std::nullopt;
  }
  return line;
}

std::string longLineMessage(const std::string& name, const Capacity& capacity) {
  return " File " + name + " has a line longer than " + std::to_string(maxReadBackLine(capacity)) +
         " characters: not a file KORVEL wrote, nothing read";
}

void Read::refuseLongLine() { abandon(longLineMessage(name_, capacity_)); }

// False when the user leaves or the merge is refused.
bool Read::chooseMode() {
  int m = data_.variableCount;
  if (fileVariables_ == m) {
    console_.line(" Vertical Merge Y/N=<Rtn> ?");
    char answer = readYesNo(console_);
    if (answer == '-') return false;
    if (answer == 'Y') mode_ = Mode::Vertical;
  }
  if (mode_ != Mode::Vertical && m > 0) {
    console_.stay(" Sideways Merge Y/N=<Rtn> ? ");
    char answer = readYesNo(console_);
    if (answer == '-') return false;
    if (answer == 'Y') {
      if (m + fileVariables_ > capacity_.maxVars) {
        console_.line(" Over " + rjust(capacity_.maxVars, 5) + " Variable Limit: aborted");
        return false;
      }
      // The 150th variable needs variables as rows, which hold 149 cases.
      if (m + fileVariables_ > capacity_.maxCols && data_.caseCount > capacity_.maxCols) {
        console_.line(" Over " + rjust(capacity_.maxCols, 5) + " Variable Limit: aborted");
        return false;
      }
      mode_ = Mode::Sideways;
    }
  }
  total_ = mode_ == Mode::Sideways ? m + fileVariables_ : fileVariables_;
  offset_ = mode_ == Mode::Vertical ? data_.caseCount : 0;
  firstNew_ = mode_ == Mode::Sideways ? m + 1 : 1;
  return true;
}

// More than 149 variables only fit with variables as rows. A replace turns
// the matrix whatever the cases held, since they are replaced.
void Read::orient() {
  if (total_ <= capacity_.maxCols || data_.orientation == 1 || !capacity_.reversible()) return;
  if (data_.caseCount > capacity_.maxCols && mode_ != Mode::Replace) return;
  data_.orientation = 1;
  if (mode_ == Mode::Replace) return;
  // The cells already held keep their (case, variable) values.
  for (int p = 1; p <= data_.caseCount; ++p) {
    for (int q = 1; q <= data_.variableCount; ++q) data_.matrix.at(q, p) = before_.matrix.at(p, q);
  }
}

void Read::run() {
  if (!chooseMode()) return;
  orient();
  for (int j = 1;; ++j) {
    auto line = next();
    if (!line) {
      if (tooLong_) {
        refuseLongLine();
      } else if (file_.failed()) {
        abandon(" Error reading case " + rjust(j, 4) + " Var " + rjust(total_ + 1, 4));
      } else {
        endOfFile(j - 1);
      }
      return;
    }
    if (endsData(*line, fileVariables_)) {
      endOfData(j - 1);
      return;
    }
    // The limits are checked on a data line, so a file that fills the matrix
    // exactly still reaches its numbers.
    int r = j + offset_;
    if (r > capacity_.maxRows) {
      console_.line(" Only " + rjust(j - 1, 5) + " cases read: memory limit");
      endOfFile(j - 1);
      return;
    }
    if (data_.orientation == 1 && r > capacity_.maxCols) {
      console_.line(" Only " + rjust(j - 1, 5) + " cases read: reversal limit");
      endOfFile(j - 1);
      return;
    }
    data_.caseList[static_cast<size_t>(r)] = r;
    for (int k = 0; k < fileVariables_; ++k) data_.cell(r, firstNew_ + k) = fieldOf(*line, k + 1);
  }
}

bool Read::casesMismatch(int rows) {
  if (mode_ != Mode::Sideways || rows == before_.caseCount) return false;
  console_.line(rjust(rows, 5) + " Cases in new file do not match " + rjust(before_.caseCount, 5) +
                " Cases in old file - merge aborted");
  data_ = before_;
  return true;
}

void Read::abandon(std::string_view message) {
  console_.line(message);
  data_ = before_;
}

// The data ended with the trailer's first line: the numbers follow.
void Read::endOfData(int rows) {
  if (casesMismatch(rows)) return;
  auto rowLine = next();
  if (tooLong_) return refuseLongLine();
  if (!rowLine) {
    // Nothing after the end-of-data line: numbered as a file without trailer.
    endOfFile(rows);
    return;
  }
  // With --large a row of 6 columns a number holds case numbers above 9999.
  const int rowWidth = capacity_.large && rows > 0 && rowLine->size() == static_cast<size_t>(rows) * (NumberWidth + 1)
                           ? NumberWidth + 1
                           : NumberWidth;
  auto rowNumbers = parseFields(*rowLine, rowWidth, rows);
  if (!rowNumbers) {
    abandon(" Error reading the row numbers: file not read");
    return;
  }
  data_.caseCount = rows + offset_;
  data_.variableCount = total_;
  console_.line(" Do you want to keep the society and variable numbers from the new file (Y/N) ?");
  console_.line(" N or <Rtrn> will renumber all variables from 1 to " + rjust(total_, 5));
  if (readYesNo(console_) == 'Y') {
    auto label = next();
    auto columnLine = label ? next() : std::nullopt;
    if (tooLong_) return refuseLongLine();
    auto columns = columnLine ? parseFields(*columnLine, NumberWidth, fileVariables_) : std::nullopt;
    // Variable numbers outside 1..MaxVarNumber could not be found again.
    bool usable = columns.has_value();
    for (int k = 0; usable && k < fileVariables_; ++k) {
      int v = (*columns)[static_cast<size_t>(k)];
      usable = v >= 1 && v <= MaxVarNumber;
    }
    if (!usable) {
      abandon(" Error reading the column numbers: file not read");
      return;
    }
    for (int i = 1; i <= rows; ++i) {
      data_.caseList[static_cast<size_t>(offset_ + i)] = (*rowNumbers)[static_cast<size_t>(i - 1)];
    }
    for (int k = 0; k < fileVariables_; ++k) {
      data_.variableList[static_cast<size_t>(firstNew_ + k)] = (*columns)[static_cast<size_t>(k)];
    }
  } else {
    for (int k = 1; k <= total_; ++k) data_.variableList[static_cast<size_t>(k)] = k;
  }
  finish();
}

// The file ended (or a limit was reached) without the trailer: every case
// and variable is numbered by its position.
void Read::endOfFile(int rows) {
  if (casesMismatch(rows)) return;
  data_.caseCount = rows + offset_;
  data_.variableCount = total_;
  console_.line(" EOF: Renumbered variables from 1 to " + rjust(total_, 5));
  for (int k = 1; k <= total_; ++k) data_.variableList[static_cast<size_t>(k)] = k;
  console_.line(" EOF: Renumbered cases from 1 to " + rjust(data_.caseCount, 5));
  for (int p = 1; p <= data_.caseCount; ++p) data_.caseList[static_cast<size_t>(p)] = p;
  finish();
}

void Read::finish() {
  registerVariables(data_);
  // Codes from a file: no recoding of this session made them.
  session_.recodes.forgetAll();
  // The cases changed, so their places on the map must be found again.
  session_.map.clear();
}

}  // namespace

void readDataFile(Session& session) {
  Console& console = session.console;
  session.dataSource = DataSource::BytePairs;
  console.line(" Option to Read RAW Data File, including those Created by KORVEL");
  console.line(" and Replace or Merge (if size correct) with Current Data File");
  console.line(" <-1> to Exit");
  console.stay(" Name of KORVEL datafile to read ? ");
  std::string name = readText(console, NameWidth);
  if (trimName(name) == "-1") return;
  auto file = openExisting(session, name);
  if (!file) return;
  session.marginals.invalidate();

  const Capacity& capacity = session.data.capacity;
  file->allowLongLines(maxReadBackLine(capacity));
  auto first = file->next();
  if (first && (first->size() > maxReadBackLine(capacity) || file->lastLineCut())) {
    console.line(longLineMessage(trimName(name), capacity));
    return;
  }
  int fileVariables = first ? variableCountOf(*first, capacity.maxVars) : 0;
  if (fileVariables == 0) {
    console.line(" File " + name + " has no data on its first line: nothing read");
    return;
  }
  // Start again at the first line.
  file = openExisting(session, name);
  if (!file) return;
  file->allowLongLines(maxReadBackLine(capacity));
  Read read{session, *file, trimName(name), fileVariables};
  read.run();
}

}  // namespace korvel
