/*
 * Turns the working data into text records, in a layout the user picks at the console, and sends
 * them to the file held in session.output. Control runs from the variable question through the
 * output name, the SYSTAT question and the format menu to a row writer, then mostly to a trailer.
 * Saved carries the answer along: its positions fetch the cells, its numbers label them in the
 * trailer. Cases, positions and the selection list count from 1. The row writers must finish
 * before writeVasFile, which closes the output and puts another file in its place.
 */
#include "datafiles/writer.h"

#include <optional>
#include <vector>

#include "core/format.h"
#include "core/input.h"
#include "core/marginals_cache.h"
#include "datafiles/working_export.h"

namespace korvel {

namespace {

constexpr int ChoiceWidth = 5;
constexpr int NumberWidth = 5;  // the numbers of the trailer records
// Also the width to which writeVasFile pads the output name, so that its look at the first 11
// characters stays inside the string.
constexpr size_t NameWidth = 14;
// Seven blanks, as long as a four-digit case-number suffix, so choices 0 and 2 give records of
// equal length unless five-digit numbers widen the latter.
constexpr const char* NoSuffix = "       ";

// The output choices of the format menu.
enum Choice {
  Cancel = -1,
  TwoColumn = 0,
  OneColumn = 1,
  TwoColumnNumbered = 2,
  // Keeps its meaning after the SYSTAT answer "Y" and is the highest choice taken there;
  // chooseFormat compares against it, so the order of the values matters.
  RapidOne = 3,
  RapidTwo = 4,
  CaseList = 5,
  VariableList = 6
};
// After the SYSTAT answer "Y", choices 0-2 mean these instead.
enum SystatChoice { Plexa = 0, Systat = 1, SystatNumbered = 2 };

// The variables to save: working variable numbers and their positions.
struct Saved {
  // Parallel lists: entry k of both is the same variable. With variables 3 and 12 in the working
  // data, the answer "12" gives numbers {12} and positions {2}.
  std::vector<int> numbers;
  std::vector<int> positions;
};

// Asks for the variables to save; nothing when the user leaves with -1.
std::optional<Saved> chooseVariables(Session& session) {
  Console& console = session.console;
  while (true) {
    console.line(" Variables to Save ?");
    console.stay(" <Rtn> for all; <-1> to Exit; <-2> to List Variables");
    int count = 0;
    int mode = 0;
    switch (enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars)) {
      case ListEntry::Cancelled:
        return std::nullopt;
      case ListEntry::AskAgain:
        // Goes on with the while loop, not the switch, so the whole question is printed again.
        continue;
      case ListEntry::Done: {
        Saved saved;
        // The selection list is filled from index 1. Its order is kept, and it becomes the order
        // of the columns in the file.
        for (int k = 1; k <= count; ++k) {
          int v = session.data.selectionList[static_cast<size_t>(k)];
          saved.numbers.push_back(v);
          // All variables taken: by position, so a number held twice still
          // writes each of its columns.
          saved.positions.push_back(mode == 1 ? k : session.data.variableIndex(v));
        }
        return saved;
      }
    }
  }
}

// The format menu; -1 for cancel.
int chooseFormat(Console& console, bool systat) {
  while (true) {
    console.line(" Choose as output format: ");
    console.line(" -1          = Cancel and return to menu");
    if (systat) {
      console.line("  0 or <Rtn> = PLEXA (.dat and .vas) files- Lorvan VN Programs");
      console.line("               [your file name must have .DAT extension]");
      console.line("               variable and case numbers written to .vas file");
      console.line("  1          = SYSTAT 2-3 column file");
      console.line("  2          = SYSTAT 2-3 column file with Case Numbers added ");
    } else {
      console.line("  0 or <Rtn> = 2 column KORVEL file");
      console.line("  1          = 1 column file");
      console.line("  2          = 2 column KORVEL file, Case Numbers added ");
      console.line("  3 = Rapid Access 1 column file (no end-of-line)");
      console.line("  4 = Rapid Access 2 column file (no end-of-line)");
      console.line("  5 = Labels file for cases (for use in sample selection)");
      console.line("  6 = Labels file for variables");
    }
    console.line(" ");
    console.stay(" Choice ? ");
    auto choice = readNumber(console, ChoiceWidth);
    // A non-number or a choice out of range prints the whole menu again. The range is -1 to 6, or
    // -1 to 3 after the SYSTAT answer "Y"; a plain Return arrives as 0.
    if (!choice || *choice < -1 || *choice > VariableList || (systat && *choice > RapidOne)) continue;
    return *choice;
  }
}

// No separator is added: the padding alone keeps the numbers apart, so {3, 12} gives "    3   12".
// A number that fills the width would touch the one before it, which is why caseNumberRow widens
// the columns.
std::string numberRow(std::span<const int> numbers, int width = NumberWidth) {
  std::string row;
  for (int n : numbers) row += rjust(n, width);
  return row;
}

// Declared ahead because caseNumberRow, which comes first, needs the same decision as the
// suffixes.
bool fiveDigitCases(const Session& session);

// The row of case numbers: 5 columns a number, 6 with --large once a number
// passes 9999 (the read-back knows them by the length of the row).
std::string caseNumberRow(const Session& session) {
  return numberRow(session.cases(), fiveDigitCases(session) ? NumberWidth + 1 : NumberWidth);
}

// Comes after the cells and tells which case each row and which variable each column belongs to.
// It lists the numbers, not the positions, in the same order as the cells were written.
void writeTrailer(Session& session, const Saved& saved) {
  session.output.toFile(" ---" + fit(session.data.caseNoun, NameWidth));
  session.output.toFile(caseNumberRow(session));
  session.output.toFile(" Variables as cols");
  session.output.toFile(numberRow(saved.numbers));
}

// What follows the cells of a case record.
enum class Suffix { None, Blanks, CaseNumber };

// With --large, case numbers of 10000 and more give every suffix of the file
// five digits.
bool fiveDigitCases(const Session& session) {
  // Without --large the width stays at four digits, and a larger case number shows as asterisks in
  // the suffix.
  if (!session.data.capacity.large) return false;
  for (int c : session.cases())
    if (c > 9999) return true;
  return false;
}

std::string suffixOf(Suffix suffix, int caseNumber, bool fiveDigits) {
  switch (suffix) {
    case Suffix::None:
      return {};
    case Suffix::Blanks:
      return NoSuffix;
    case Suffix::CaseNumber:
      return caseNumberSuffix(caseNumber, fiveDigits);
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

// One record per case: the saved cells, each made into text by `cellText`,
// then the suffix.
template <typename CellText>
void writeCaseRows(Session& session, const Saved& saved, CellText cellText, Suffix suffix) {
  const WorkingData& data = session.data;
  // Decided once for the file: the answer needs a scan of all cases, and one answer keeps the
  // suffixes equally long from record to record.
  const bool fiveDigits = fiveDigitCases(session);
  for (int i = 1; i <= data.caseCount; ++i) {
    std::string record;
    // Case 170 with " 3" and "10" becomes " 310" under choice 0, before its seven blanks.
    for (int p : saved.positions) record += cellText(data.cell(i, p));
    record += suffixOf(suffix, data.caseList[static_cast<size_t>(i)], fiveDigits);
    session.output.toFile(record);
  }
}

// All cells of all cases in one record, `cellText` of each.
template <typename CellText>
void writeRapidAccess(Session& session, const Saved& saved, CellText cellText) {
  // The whole matrix is gathered in memory and handed over in a single toFile call, since each
  // call ends a record. Cells run case by case: " 3", "10", " 5", " ." give " 310 5 .".
  const WorkingData& data = session.data;
  std::string record;
  for (int i = 1; i <= data.caseCount; ++i) {
    for (int p : saved.positions) record += cellText(data.cell(i, p));
  }
  session.output.toFile(record);
}

bool holdsNegativeCode(const WorkingData& data, int position) {
  for (int i = 1; i <= data.caseCount; ++i) {
    Code c = data.cell(i, position);
    // A minus sign counts only before a digit from 1 to 9.
    if (c.first == '-' && c.second >= '1' && c.second <= '9') return true;
  }
  return false;
}

// The SYSTAT width of each saved variable: 3 when its last category lies
// above " 9" (two-digit codes) or it holds a negative code, else 2.
std::vector<int> systatWidths(const Session& session, const Saved& saved) {
  std::vector<int> widths;
  for (int p : saved.positions) {
    int count = session.marginals.categoryCount[static_cast<size_t>(p)];
    // The count is tested first so that a variable without categories does not look up a label. A
    // last category "12" gives width 3, " 5" gives 2. The cells are searched as well because the
    // last category does not reveal a negative code: a variable ending at " 5" may still hold
    // "-1".
    bool wide = count > 0 &&
                session.marginals.categoryLabel[static_cast<size_t>(p)][static_cast<size_t>(count)] > Code(' ', '9');
    widths.push_back(wide || holdsNegativeCode(session.data, p) ? 3 : 2);
  }
  return widths;
}

void writeSystatRows(Session& session, const Saved& saved, const std::vector<int>& widths, bool numbered) {
  const WorkingData& data = session.data;
  const bool fiveDigits = fiveDigitCases(session);
  size_t q = saved.positions.size();
  for (int i = 1; i <= data.caseCount; ++i) {
    std::string record = " ";
    for (size_t k = 0; k < q; ++k) {
      Code c = data.cell(i, saved.positions[k]);
      // Width 2 drops the first character of the code, so a variable with a two-digit or negative
      // code must have width 3 or it would lose the digit or the sign. Widths 2 and 3 turn " 3"
      // and "10" into " 3 10" after the leading blank.
      std::string text = widths[k] == 3 ? std::string{c.first, c.second, ' '} : std::string{c.second, ' '};
      // The last variable of a row without case numbers drops the blank.
      if (k + 1 == q && !numbered) text.pop_back();
      record += text;
    }
    if (numbered) record += caseNumberSuffix(data.caseList[static_cast<size_t>(i)], fiveDigits);
    session.output.toFile(record);
  }
}

// The .vas file of the PLEXA pair: the output name with its extension made
// "vas". Closes the output file first.
void writeVasFile(Session& session, const Saved& saved, const NameCheck& isDatabaseFile) {
  std::string name = fit(session.output.name, NameWidth);
  // The rows end here; from now on a refusal leaves the output closed with the rows in it.
  session.output.close();
  // The last non-blank character among the first 11 (1-based e >= 1).
  size_t e = 11;
  while (e > 1 && name[e - 1] == ' ') --e;
  // The test e <= 4 demands at least one character before the dot and keeps e - 4 from wrapping
  // below zero. "OUT.DAT" has e = 7 and its dot at index 3, giving "OUT.vas"; "TEST.DA" also has e
  // = 7 but a "T" there, and is refused.
  if (e <= 4 || name[e - 4] != '.') {
    session.console.line(" Must use filename.DAT to write .vas file");
    return;
  }
  name.replace(e - 3, 3, "vas");
  // Asked before create, so that a file of the database is not touched.
  if (isDatabaseFile(name)) {
    session.console.line(" File " + trimName(name) + " is part of the database: the .vas file is not written");
    return;
  }
  auto file = session.files.create(name);
  if (!file) {
    session.console.line(" File " + trimName(name) + " cannot be written: check the name and the disk");
    session.output.writeFailed = true;  // the run ends with status 3
    return;
  }
  // The new file takes the place of the old one in session.output, which makes writeNumberList
  // below write into it.
  session.output.file = std::move(file);
  session.output.name = name;
  std::vector<int> list;
  // Each count stands before its numbers so a reader can tell where the variables end: variables 3
  // and 12 with cases 170 and 7 give 2, 3, 12, 2, 170, 7.
  list.push_back(static_cast<int>(saved.numbers.size()));
  list.insert(list.end(), saved.numbers.begin(), saved.numbers.end());
  list.push_back(session.data.caseCount);
  for (int c : session.cases()) list.push_back(c);
  writeNumberList(session, list);
}

void writeNormal(Session& session, const NameCheck& isDatabaseFile, const CodebookLookup& labels) {
  auto saved = chooseVariables(session);
  if (!saved) return;
  // The name decides before any layout question, so a statistics package's file skips the SYSTAT
  // question and the menu.
  if (auto target = exportTargetOf(session.output.name)) {
    writeWorkingExport(session, *target, saved->numbers, saved->positions, labels);
    return;
  }
  bool systat = false;
  if (session.dataSource != DataSource::Database) {
    session.console.stay(" Make PLEXA files or SYSTAT.dat file? (KORVEL cannot read)");
    // Any answer but yes leads to the plain menu.
    systat = readYesNo(session.console) == 'Y';
  }
  int choice = chooseFormat(session.console, systat);
  if (choice == Cancel) return;

  // Takes the second character even of a two-digit code: "10" gives "0" here, while oneCharCode,
  // used for choice 1, gives "1".
  auto second = [](Code c) { return std::string(1, c.second); };
  auto both = [](Code c) { return c.str(); };
  // Handled before the split because choice 3 means the same under both menus.
  if (choice == RapidOne) {
    writeRapidAccess(session, *saved, second);
    writeTrailer(session, *saved);
    return;
  }
  if (systat) {
    // systatWidths reads the category counts and labels, so they must be up to date first.
    if (!session.marginals.valid) countMarginals(session);
    auto widths = systatWidths(session, *saved);
    writeSystatRows(session, *saved, widths, choice == SystatNumbered);
    // The PLEXA pair has no trailer: its variable and case numbers go to the .vas file.
    if (choice == Plexa) {
      writeVasFile(session, *saved, isDatabaseFile);
    } else {
      writeTrailer(session, *saved);
    }
    return;
  }
  switch (choice) {
    case TwoColumn:
    case TwoColumnNumbered:
      writeCaseRows(session, *saved, both, choice == TwoColumnNumbered ? Suffix::CaseNumber : Suffix::Blanks);
      writeTrailer(session, *saved);
      break;
    case OneColumn:
      writeCaseRows(
          session, *saved, [](Code c) { return std::string(1, oneCharCode(c)); }, Suffix::None);
      writeTrailer(session, *saved);
      break;
    case RapidTwo:
      // No trailer follows, so the file holds nothing but the cells.
      writeRapidAccess(session, *saved, both);
      break;
    case CaseList:
      writeNumberList(session, session.cases());
      break;
    case VariableList:
      writeNumberList(session, session.variables());
      break;
    default:
      break;
  }
}

void writeReversed(Session& session) {
  auto saved = chooseVariables(session);
  if (!saved) return;
  const WorkingData& data = session.data;
  // Variables form the outer loop here, so a record runs over the cases with two characters a
  // cell. The trailer follows suit and names the variables first, then the cases.
  for (int p : saved->positions) {
    std::string record;
    for (int i = 1; i <= data.caseCount; ++i) record += data.cell(i, p).str();
    session.output.toFile(record);
  }
  session.output.toFile(" Variables as rows");
  session.output.toFile(numberRow(saved->numbers));
  session.output.toFile(" ---" + fit(data.caseNoun, NameWidth) + " as cols");
  session.output.toFile(caseNumberRow(session));
}

}  // namespace

std::string narrowNumber(int value, bool large) {
  // A negative value is below 10 and so gets width 1: -5 becomes "*". Without `large`, 12345 gets
  // width 4 and becomes "****".
  int width = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : value < 10000 || !large ? 4 : 5;
  return rjust(value, width);
}

void writeNumberList(Session& session, std::span<const int> numbers) {
  for (int n : numbers) session.output.toFile(narrowNumber(n, session.data.capacity.large));
}

char oneCharCode(Code code) { return code.first == ' ' ? code.second : code.first; }

std::string caseNumberSuffix(int caseNumber, bool fiveDigits) {
  if (fiveDigits) {
    if (caseNumber < 0 || caseNumber > 99999) return "   *****";
    // The range check leaves a quotient of 0 to 9; adding 10000 makes it five digits, of which the
    // last is kept. 32767 gives 10003, hence "3", then "2767" from the remainder; 7 gives "0" and
    // "0007".
    return "   " + std::to_string(10000 + caseNumber / 10000).substr(4) + digits4(caseNumber % 10000);
  }
  if (caseNumber < 0 || caseNumber > 9999) return "   ****";
  return "   " + digits4(caseNumber);
}

void writeDataFile(Session& session, const NameCheck& isDatabaseFile, const CodebookLookup& labels) {
  writeNormal(session, isDatabaseFile, labels);
}

void writeReversedFile(Session& session) { writeReversed(session); }

}  // namespace korvel
