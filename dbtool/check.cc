/*
 * Checks a folder of database files and collects what is wrong with them in a CheckReport. The
 * walk starts at the directory file; each descriptor found there is read for its case count, its
 * auxiliary files and its data-file entries, and the counts taken from it then serve as limits for
 * the checks of the other files. Findings go through problem(), and a check mostly carries on
 * after one, so a single run can report many. The descriptor is also given to the program's own
 * reader, and the two readings are compared.
 */
#include "dbtool/check.h"

#include <cstdlib>

#include "database/source_tables.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <sstream>

#include "core/console.h"
#include "core/files.h"
#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"
#include "core/session.h"
#include "core/working_data.h"
#include "database/descent.h"
#include "database/directory.h"
#include "database/record_format.h"
#include "database/variable_types.h"
#include "dbtool/write_files.h"

namespace korvel::db {

namespace {

namespace fs = std::filesystem;

using layout::columnsOf;
using layout::Field;
using layout::Layout;
using layout::numberOf;
namespace dir = layout::directory;
namespace dsc = layout::descriptor;

// "columns 11-13" for a message.
std::string columnsText(Field f) { return "columns " + std::to_string(f.first) + "-" + std::to_string(f.last()); }

// Joins runs of consecutive numbers: 1, 2, 3, 5 becomes "1-3, 5". Only neighbours in the list are
// joined, so the numbers should come in rising order. An empty list gives an empty text.
std::string ranges(const std::vector<int>& numbers) {
  std::string out;
  for (size_t k = 0; k < numbers.size();) {
    size_t e = k;
    while (e + 1 < numbers.size() && numbers[e + 1] == numbers[e] + 1) ++e;
    if (!out.empty()) out += ", ";
    out += std::to_string(numbers[k]);
    if (e > k) out += "-" + std::to_string(numbers[e]);
    // Goes on after the run just written, so a number is not written twice.
    k = e + 1;
  }
  return out;
}

// The order matters: with "\r\n" the '\r' is last only once the '\n' is gone. At most one of each
// is removed.
void stripLineEnd(std::string& record) {
  if (!record.empty() && record.back() == '\n') record.pop_back();
  if (!record.empty() && record.back() == '\r') record.pop_back();
}

// The files of the descriptor's lines 2 to 7, as the messages name them.
constexpr const char* AuxiliaryWhat[dsc::AuxiliaryLines] = {
    "sample-parts list", "coordinates file", "map-set file", "base map", "bibliography index", "codebook index"};

// found tells an empty file from one that could not be opened; both have no lines.
struct Lines {
  bool found = false;
  std::vector<std::string> lines;
};

// Keeps a reference to the caller's report, which must outlive the checker.
class Checker {
 public:
  Checker(const fs::path& folder, CheckReport& report) : files_(folder), report_(report) {}

  void run() {
    const std::string D = dir::FileName;
    Lines directory = readLines(D);
    if (!directory.found) return problem(D, 0, "not found");
    if (directory.lines.empty()) return problem(D, 0, "empty: no title record and no dataset");
    if (directory.lines.size() == 1) problem(D, 0, "lists no dataset (line 1 is the title record)");
    std::set<std::string> seen;
    for (size_t k = 1; k < directory.lines.size(); ++k) {
      int line = static_cast<int>(k + 1);
      if (line > dir::MaxRecords) {
        problem(
            D, line,
            "beyond the " + std::to_string(dir::MaxRecords) + " records KORVEL reads: this dataset is never offered");
        // Goes on to the next line, so the records past the limit are reported one by one, but
        // their descriptors are not checked.
        continue;
      }
      std::string name = trimName(columnsOf(directory.lines[k], dir::Name));
      if (name.empty()) {
        problem(D, line, "no descriptor name in " + columnsText(dir::Name));
        continue;
      }
      auto path = files_.resolve(name);
      if (!files_.exists(name)) {
        problem(D, line, "descriptor " + name + " not found");
        continue;
      }
      // Two names that resolve to the same path are one dataset, checked once. The path is
      // dereferenced only after exists() has found the file.
      if (!seen.insert(path->string()).second) continue;
      checkDescriptor(name);
    }
  }

 private:
  void problem(const std::string& file, int line, std::string message) {
    report_.problems.push_back({file, line, std::move(message)});
  }

  // A file that cannot be opened gives no lines and no message; the caller decides what that
  // means. Overlong lines and oversized files are reported here, so the callers need not look for
  // them.
  Lines readLines(const std::string& name) {
    Lines out;
    auto reader = files_.openText(name);
    if (!reader || !reader->isOpen()) return out;
    out.found = true;
    std::uintmax_t bytes = 0;
    bool cutTold = false;
    while (auto line = reader->next()) {
      out.lines.push_back(*line);
      // Only the first cut line of a reading is reported, so a file full of long lines does not
      // flood the report.
      if (reader->lastLineCut() && !cutTold) {
        cutTold = true;
        problem(
            name, static_cast<int>(out.lines.size()),
            "longer than " + std::to_string(MaxLineLength) + " characters: KORVEL passes over the rest of the line");
      }
      // The 1 stands for the line end, which the reader does not hand over.
      bytes += line->size() + 1;
      if (bytes > MaxWholeFileBytes) {
        problem(name, 0,
                "larger than " + bytesNamed(MaxWholeFileBytes) + ": only its first " + bytesNamed(MaxWholeFileBytes) +
                    " are checked");
        // The line that passed the limit is already in the list, so the callers still check what
        // was read up to here.
        break;
      }
    }
    return out;
  }

  // Gives 0 when the size cannot be had, which the callers then see as a file without records. The
  // name must resolve, so call this only for a file that exists() has found.
  std::uintmax_t sizeOf(const std::string& name) {
    std::error_code ec;
    auto size = fs::file_size(*files_.resolve(name), ec);
    return ec ? 0 : size;
  }

  // A file named on a descriptor line: present and named.
  bool named(const std::string& descriptor, int line, const std::string& name, const std::string& what) {
    // An empty name and a missing file get different messages, but both return false, which tells
    // the caller to leave the contents alone.
    if (name.empty()) {
      problem(descriptor, line, "no " + what + " named");
      return false;
    }
    if (!files_.exists(name)) {
      problem(descriptor, line, what + " " + name + " not found");
      return false;
    }
    return true;
  }

  // One data file of a dataset. Variables are numbered through the whole descriptor, so an entry
  // covers firstVariable to firstVariable + count - 1. The format stays empty for a layout that
  // has none.
  struct Entry {
    int line = 0;
    std::string name;
    int count = 0, recordLength = 0;
    Layout kind = Layout::TextPairs;
    int firstVariable = 0;
    bool labels = false;
    std::string format;
  };

  // The number of cases of the descriptor's first line; 0 when it holds none KORVEL reads.
  int checkCaseCount(const std::string& D, const std::string& first) {
    auto cases = numberOf(first, dsc::Cases);
    const std::string caseField = trimName(columnsOf(first, dsc::Cases));
    // Tells a number too large for the field from text that is no number: numberOf refuses both,
    // but only the first consists of digits and blanks.
    const bool digits = !caseField.empty() && caseField.find_first_not_of(" 0123456789") == std::string::npos;
    if (!cases && digits)
      problem(D, 1,
              "the number of cases " + trimName(caseField.substr(caseField.find_first_not_of(' '))) + " is above " +
                  std::to_string(dsc::MaxCases) + ", the most the field holds: KORVEL reads it as 0");
    else if (!cases || *cases <= 0)
      problem(D, 1, columnsText(dsc::Cases) + " do not hold the number of cases");
    else
      return *cases;
    // With 0 cases the later comparisons of record counts find nothing missing, so one bad count
    // does not cause a message for each data file.
    return 0;
  }

  // The format line after an entry whose layout has one; false when KORVEL
  // ends the list of data files there, or stops the program.
  bool readFormatLine(const std::string& D, const Lines& desc, size_t& at, int& formats, Entry& e) {
    // The count runs over the whole descriptor, which is why it is passed by reference; entries
    // without a format do not raise it.
    if (++formats > MaxFormats) {
      problem(D, e.line, "a 25th format line: KORVEL stops the program here");
      return false;
    }
    // The caller has already moved at past the entry, so it points to the format line here.
    if (at >= desc.lines.size()) {
      problem(D, e.line,
              "the format line of " + e.name + " is missing; KORVEL ends the list of data files before this entry");
      return false;
    }
    e.format = fit(desc.lines[at], dsc::FormatWidth);
    // Steps over the format line, so that readEntries finds the next entry there.
    ++at;
    if (!RecordFormat::parse(e.format)) {
      problem(D, e.line + 1,
              "the format line of " + e.name + " does not parse: " + trimName(e.format) +
                  "; KORVEL ends the list of data files before this entry");
      return false;
    }
    // A missing file ends the list only for case labels. For data variables the entry stays, and
    // checkEntry reports the file.
    if (e.labels && !files_.exists(e.name)) {
      problem(D, e.line,
              "case-label file " + e.name + " not found; KORVEL ends the list of data files before this entry");
      return false;
    }
    return true;
  }

  // The data-file entries, as far as KORVEL reads them.
  std::vector<Entry> readEntries(const std::string& D, const Lines& desc) {
    std::vector<Entry> entries;
    int formats = 0, total = 0;
    // Line numbers count from 1 and indexes from 0.
    size_t at = dsc::FirstEntryLine - 1;
    while (at < desc.lines.size()) {
      const std::string& text = desc.lines[at];
      Entry e;
      e.line = static_cast<int>(at + 1);
      // Moves on before the layout is known, so that readFormatLine starts at the line after the
      // entry.
      ++at;
      auto count = numberOf(text, dsc::VariableCount);
      if (!count) {
        problem(D, e.line, columnsText(dsc::VariableCount) + " do not hold the number of variables");
        break;
      }
      // KORVEL ends the list at a count of 0 (the usual end) or below.
      if (*count < 0)
        problem(D, e.line,
                "the number of variables " + std::to_string(*count) + " in " + columnsText(dsc::VariableCount) +
                    " is below 0: KORVEL ends the list of data files here");
      if (*count <= 0) break;
      // Tested after the count, so a closing line with count 0 right after the last allowed entry
      // is not reported.
      if (entries.size() == static_cast<size_t>(MaxFiles)) {
        problem(D, e.line,
                "more than " + std::to_string(MaxFiles) + " data files: this entry and those after it are not read");
        break;
      }
      e.name = trimName(columnsOf(text, dsc::EntryName));
      e.count = *count;
      auto length = numberOf(text, dsc::RecordLength);
      auto kind = numberOf(text, dsc::LayoutKind);
      if (!length) problem(D, e.line, columnsText(dsc::RecordLength) + " do not hold the record length");
      if (!kind) problem(D, e.line, columnsText(dsc::LayoutKind) + " do not hold the layout kind");
      // An unreadable length or layout kind is reported but does not end the list: the entry is
      // kept with 0, so the variable numbers of the entries after it stay right.
      e.recordLength = length.value_or(0);
      e.kind = layout::layoutOf(kind.value_or(0));
      e.labels = columnsOf(text, dsc::TypeText).starts_with(dsc::LabelsType);
      // Entries of 10, 5 and 8 variables start at variables 1, 11 and 16. Label entries take
      // numbers too.
      e.firstVariable = total + 1;
      total += e.count;
      // The entry is added only after its format line has been accepted, so a listed entry whose
      // layout has a format also has one that parses.
      if (layout::hasFormat(e.kind) && !readFormatLine(D, desc, at, formats, e)) break;
      entries.push_back(e);
    }
    return entries;
  }

  // Works in a fixed order: the case count and the entries come first, because the checks after
  // them use the number of cases, the number of variables and the map of data variables as their
  // limits.
  void checkDescriptor(const std::string& D) {
    // Counted before the file is read, so an empty descriptor is a dataset too.
    ++report_.datasets;
    Lines desc = readLines(D);
    if (desc.lines.empty()) return problem(D, 0, "empty");
    const std::string& first = desc.lines[0];
    const int datasetCases = checkCaseCount(D, first);
    std::string optionsFile = trimName(columnsOf(first, dsc::OptionsFile));
    std::string auxiliary[dsc::AuxiliaryLines];
    for (int k = 0; k < dsc::AuxiliaryLines; ++k) {
      if (desc.lines.size() <= static_cast<size_t>(k + 1)) {
        problem(D, k + 2, std::string("missing: the line of the ") + AuxiliaryWhat[k]);
        continue;
      }
      auxiliary[k] = trimName(columnsOf(desc.lines[static_cast<size_t>(k + 1)], dsc::AuxiliaryFile));
    }

    const std::vector<Entry> entries = readEntries(D, desc);
    int totalVariables = 0, lastData = 0;
    for (const auto& e : entries) {
      // The entries come in rising order of variables, so the last one leaves the total. lastData
      // passes over label entries, whose variables do not count against the limit below.
      totalVariables = e.firstVariable + e.count - 1;
      if (!e.labels) lastData = totalVariables;
    }
    if (lastData > MaxVarNumber)
      problem(D, 0, "data variables up to " + std::to_string(lastData) + ": those above 2000 cannot be chosen");
    if (entries.empty()) problem(D, dsc::FirstEntryLine, "no data-file entry");

    // Indexed by variable number, with slot 0 unused. Label variables stay false, so the codebook
    // index need not cover them.
    std::vector<bool> dataVariable(static_cast<size_t>(totalVariables) + 1, false);
    for (const auto& e : entries) {
      checkEntry(D, e, datasetCases);
      if (!e.labels)
        for (int v = e.firstVariable; v < e.firstVariable + e.count; ++v) dataVariable[static_cast<size_t>(v)] = true;
    }
    checkNamedFiles(D, optionsFile, auxiliary, datasetCases, totalVariables, dataVariable);
    compareWithProgram(D, static_cast<int>(entries.size()), totalVariables);
    checkFamilies(D, datasetCases);
    checkTypes(D, totalVariables);
    checkSourceTables(D, datasetCases, totalVariables);

    int files = static_cast<int>(entries.size()), labelVariables = 0;
    for (const auto& e : entries)
      if (e.labels) labelVariables += e.count;
    // The summary line is added whether or not problems were found, so it shows what was looked at
    // and is no sign of success.
    report_.checked.push_back(D + ": " + std::to_string(datasetCases) + " cases, " + std::to_string(totalVariables) +
                              " variables (" + std::to_string(labelVariables) + " of them case labels) in " +
                              std::to_string(files) + (files == 1 ? " file" : " files"));
  }

  // What the descriptor's first lines name: the options file and the
  // auxiliary files, each checked when it is there.
  void checkNamedFiles(const std::string& D, const std::string& optionsFile, const std::string* auxiliary, int cases,
                       int totalVariables, const std::vector<bool>& dataVariable) {
    // The line numbers are those of the descriptor where the name stands, while the checks
    // themselves report under the name of the file they read.
    if (named(D, 1, optionsFile, "variable-options file")) checkOptions(optionsFile, totalVariables);
    if (named(D, 2, auxiliary[0], AuxiliaryWhat[0])) checkParts(auxiliary[0], cases);
    if (named(D, 3, auxiliary[1], AuxiliaryWhat[1])) checkCoordinates(auxiliary[1], cases);
    if (named(D, 4, auxiliary[2], AuxiliaryWhat[2])) checkMapSet(auxiliary[2], cases);
    if (named(D, 5, auxiliary[3], AuxiliaryWhat[3])) checkBaseMap(auxiliary[3]);
    // The empty list of wanted numbers is fine here: reportUnindexed looks at it for the codebook
    // only.
    if (named(D, 6, auxiliary[4], AuxiliaryWhat[4])) checkIndex(auxiliary[4], false, cases, {});
    if (named(D, 7, auxiliary[5], AuxiliaryWhat[5])) checkIndex(auxiliary[5], true, totalVariables, dataVariable);
  }

  // The family file beside the descriptor, where there is one: a line a case.
  void checkFamilies(const std::string& D, int cases) {
    // The file is optional, so its absence is no problem.
    const std::string name = familyFileName(D);
    if (!files_.exists(name)) return;
    const Lines lines = readLines(name);
    for (size_t k = 0; k < lines.lines.size(); ++k) {
      const FamilyLine line = parseFamilyLine(lines.lines[k]);
      if (!line.problem.empty()) problem(name, static_cast<int>(k + 1), line.problem + ": KORVEL reads no family");
    }
    // Only too few lines are reported; lines beyond the last case are not.
    if (static_cast<int>(lines.lines.size()) < cases)
      problem(name, 0,
              std::to_string(lines.lines.size()) + " lines for " + std::to_string(cases) +
                  " cases: the cases after the last line have no family");
  }

  // The variable types beside the descriptor, where there are any: a type
  // line each, in rising order of variable numbers, for variables the
  // dataset has.
  void checkTypes(const std::string& D, int totalVariables) {
    const auto name = typesFileName(D);
    if (!name || !files_.exists(*name)) return;
    const Lines lines = readLines(*name);
    // The highest variable number so far, against which the next line is measured.
    int last = 0;
    std::vector<int> beyond;  // variables the dataset does not have
    for (size_t k = 0; k < lines.lines.size(); ++k) {
      const int at = static_cast<int>(k + 1);
      const auto line = parseTypeLine(lines.lines[k]);
      if (!line) {
        problem(*name, at,
                "not a type line (a variable number in " + columnsText(layout::types::Number) +
                    ", NOMINAL, ORDINAL or CONTINUOUS in " + columnsText(layout::types::Type) +
                    "): KORVEL passes over it");
        continue;
      }
      // Numbers beyond the dataset are gathered for one message at the end. With no known
      // variables this test is off, as it would only repeat the trouble with the descriptor.
      if (totalVariables > 0 && line->variable > totalVariables)
        beyond.push_back(line->variable);
      else if (line->variable <= last)
        problem(*name, at,
                "variable " + std::to_string(line->variable) + " after variable " + std::to_string(last) +
                    ": the numbers must rise");
      // The maximum keeps the bar where it was after a fall: with 5, 3, 4 both 3 and 4 are
      // reported as coming after 5. A number beyond the dataset raises the bar too.
      last = std::max(last, line->variable);
    }
    if (!beyond.empty())
      problem(*name, 0,
              (beyond.size() == 1 ? "variable " : "variables ") + ranges(beyond) + " not in the dataset (" +
                  std::to_string(totalVariables) + " variables): KORVEL passes over them");
  }

  // The source tables beside the descriptor, those that exist.
  void checkSourceTables(const std::string& D, int cases, int variables) {
    if (cases < 1 || variables < 1) return;  // the descriptor's own problems say enough
    // The tables are optional and independent of one another, so a missing one just lets the loop
    // go on.
    for (SourceTable table : {SourceTable::Societies, SourceTable::Variables, SourceTable::Raw}) {
      auto name = sourceTableName(D, table);
      if (!name || !files_.exists(*name)) continue;
      auto reader = files_.openText(*name);
      if (!reader) continue;
      for (const std::string& text : checkSourceTable(*reader, table, cases, variables)) {
        const size_t colon = text.find(": ");
        // The line number is read from the sixth character of the text, and the message is what
        // follows the first ": ". This splits the number off into the problem's own field; a
        // change to how checkSourceTable words its texts must be matched here.
        problem(*name, std::atoi(text.c_str() + 5), colon == std::string::npos ? text : text.substr(colon + 2));
      }
    }
  }

  // The program's own reading of the descriptor must agree with this one.
  void compareWithProgram(const std::string& D, int files, int totalVariables) {
    // The program gets an empty input and a string for its screen, so its reading neither waits
    // for keys nor shows anything to the user.
    std::istringstream in;
    std::ostringstream screen;
    Console console(in, screen, false);
    DiskFileSystem fileSystem(files_.root());
    Session session(console, fileSystem);
    auto reader = fileSystem.openText(D);
    if (!reader || !readDescriptor(session, *reader, fit(D, layout::NameWidth)))
      return;  // the stop is reported already
    // Comes before the search, so that output the console still holds is in the text.
    console.flush();
    // readDescriptor can succeed although a label line failed, and the text on the screen is then
    // the trace used here. The words must match the program's own message exactly.
    if (screen.str().find("Error reading Society LABELS") != std::string::npos)
      problem(D, 0, "KORVEL cannot read a line of the case-label file (\" Error reading Society LABELS \")");
    // This guards the checker itself: if its reading of the entries and the program's drift apart,
    // the difference is reported even when neither found an error.
    if (session.dataset.fileCount != files || session.data.totalVariables != totalVariables)
      problem(D, 0,
              "KORVEL reads " + std::to_string(session.dataset.fileCount) + " data files and " +
                  std::to_string(session.data.totalVariables) + " variables here, the check " + std::to_string(files) +
                  " and " + std::to_string(totalVariables));
  }

  // The entry's own fields: its count, layout kind and format.
  struct EntryFormat {
    std::optional<RecordFormat>
        format;             // of a layout with a format (entries whose format does not parse are not listed)
    bool countOk = true;    // the format gives one field a variable
    bool oneRecord = true;  // no "/": a case is one record (only such formats are measured)
    int wanted = 0;         // the fields read from a record
  };

  // Reports what can be told from the entry alone, without its data file, and returns what
  // checkEntry needs to know about the format.
  EntryFormat checkEntryFields(const std::string& D, const Entry& e) {
    if (e.count > MaxVars)
      problem(D, e.line,
              std::to_string(e.count) + " variables in " + e.name + ": a data file holds at most " +
                  std::to_string(MaxVars));
    const int kind = static_cast<int>(e.kind);
    // A kind above the last one matches no branch of checkEntry, so the records of such an entry
    // are not examined.
    if (kind > static_cast<int>(Layout::FormattedLines))
      problem(D, e.line,
              "layout kind " + std::to_string(kind) + " is none of 0-5 (KORVEL reads its records one after another)");
    if (e.labels && !layout::hasFormat(e.kind))
      problem(D, e.line,
              "the case-label entry has layout kind " + std::to_string(kind) +
                  ": labels are read only through a format (kind 4 or 5)");
    EntryFormat f;
    f.oneRecord = e.format.find('/') == std::string::npos;
    // The number of variables is capped at what the program reads, so that an entry which is too
    // large, already reported above, does not ask for more fields than that.
    f.wanted = e.labels ? std::min(e.count, layout::MaxLabelPieces) : std::min(e.count, MaxVars);
    if (!layout::hasFormat(e.kind)) return f;
    f.format = RecordFormat::parse(e.format);
    if (f.format && f.oneRecord && !e.labels) {
      // Asks for one field more than needed, to tell a format that gives too many from one that
      // fits. For 10 variables it tries 11: the result 10 is right, 11 means "more than 10", and 8
      // is too few.
      int given = fieldsFromOneRecord(*f.format, f.wanted + 1);
      f.countOk = given == f.wanted;
      if (!f.countOk)
        problem(D, e.line + 1,
                "the format gives " +
                    (given > f.wanted ? "more than " + std::to_string(f.wanted) : std::to_string(given)) +
                    " fields a record, the entry " + std::to_string(e.count) + " variables");
    }
    return f;
  }

  // The data file's size in records of `recordLength` bytes, against the cases.
  void checkRecordCount(const std::string& D, const Entry& e, int recordLength, int cases) {
    // Returns before the divisions below, which a length of 0 would break.
    if (recordLength <= 0)
      return problem(D, e.line, "record length " + std::to_string(recordLength) + " for " + e.name);
    const auto size = sizeOf(e.name);
    const auto length = static_cast<std::uintmax_t>(recordLength);
    if (size % length != 0)
      problem(e.name, 0,
              "the record length " + std::to_string(length) + " does not divide the file size " + std::to_string(size));
    // Only whole records count: 1000 bytes in records of 30 make 33 records with 10 bytes left
    // over, so 40 cases give both messages. Records beyond the last case are not reported.
    if (size / length < static_cast<std::uintmax_t>(cases))
      problem(e.name, 0,
              std::to_string(size / length) + " records for " + std::to_string(cases) +
                  " cases: the others cannot be read");
  }

  // Codes as text in fields of 2 (or 3, spaced) bytes.
  void checkPairs(const std::string& D, const Entry& e, int cases) {
    const int nv = e.count;
    // Ten variables need 20 bytes as plain pairs and 30 as spaced ones.
    const int need = e.kind == Layout::TextPairs ? 2 * nv : 3 * nv;
    if (e.recordLength < need)
      problem(D, e.line,
              "records of " + std::to_string(e.recordLength) + " bytes cannot hold " + std::to_string(nv) +
                  " fields (they need " + std::to_string(need) + ")");
    checkRecordCount(D, e, e.recordLength, cases);
    // The program reads a record without its line end.
    std::string first;
    auto file = files_.openRecords(e.name, e.recordLength);
    // Looks at the first record only, and only when the stated length is enough, since a shorter
    // one has been reported already. A length of 20 that includes "\r\n" leaves 18 bytes, too few
    // for ten pairs.
    if (e.recordLength >= need && file && file->read(1, first)) {
      stripLineEnd(first);
      if (static_cast<int>(first.size()) < need)
        problem(e.name, 1,
                "record 1 holds " + std::to_string(first.size()) + " bytes before its line end, the " +
                    std::to_string(nv) + " fields need " + std::to_string(need));
    }
  }

  // The fields of the entry are checked first, so their problems are reported even when the data
  // file is missing. After that the layout decides how the size and the records are measured.
  void checkEntry(const std::string& D, const Entry& e, int cases) {
    const EntryFormat f = checkEntryFields(D, e);
    if (e.name.empty()) return problem(D, e.line, "no data file named in columns 1-10");
    if (!files_.exists(e.name)) return problem(D, e.line, "data file " + e.name + " not found");
    const int nv = e.count;
    if (e.kind == Layout::TextPairs || e.kind == Layout::SpacedPairs) {
      checkPairs(D, e, cases);
    } else if (e.kind == Layout::Bytes || static_cast<int>(e.kind) < 0) {
      // With one byte a variable, the record length follows from the number of variables, and the
      // length stated in the entry is not used.
      checkRecordCount(D, e, nv, cases);
    } else if (e.kind == Layout::BytePairs) {
      if (e.recordLength < 2 * nv)
        problem(D, e.line,
                "records of " + std::to_string(e.recordLength) + " bytes cannot hold " + std::to_string(nv) +
                    " fields of 2 bytes");
      checkRecordCount(D, e, e.recordLength, cases);
    } else if (e.kind == Layout::Formatted) {
      checkRecordCount(D, e, e.recordLength, cases);
      std::string first;
      auto file = files_.openRecords(e.name, e.recordLength);
      // The order of the conditions matters: the record is read, then loses its line end through
      // the comma operator, and only then is measured. A format with the wrong number of fields is
      // left out, as it has its own message.
      if (f.format && f.oneRecord && f.countOk && file && e.recordLength > 0 && file->read(1, first) &&
          (stripLineEnd(first), !readsWithin(*f.format, first, f.wanted)))
        problem(D, e.line + 1, "the format reads beyond the " + std::to_string(e.recordLength) + " bytes of a record");
    } else if (e.kind == Layout::FormattedLines) {
      Lines lines = readLines(e.name);
      // Labels are needed for no more than MaxRows cases, so a larger dataset may have fewer label
      // lines than cases.
      int needed = e.labels ? std::min(cases, MaxRows) : cases;
      // With a "/" in the format a case takes several lines, so the number of lines says nothing
      // directly about the cases.
      if (f.oneRecord && static_cast<int>(lines.lines.size()) < needed)
        problem(e.name, 0,
                std::to_string(lines.lines.size()) + (e.labels ? " labels for " : " lines for ") +
                    std::to_string(needed) + " cases");
    }
  }

  // How many fields, up to `limit`, the format fills from one record.
  static int fieldsFromOneRecord(const RecordFormat& format, int limit) {
    // Hands the format one long blank record and then refuses more, so the reading ends where a
    // second record would begin. The contents do not matter, only how many fields were filled.
    int calls = 0;
    auto next = [&](std::string& out) {
      if (calls++ > 0) return false;
      out.assign(4096, ' ');
      return true;
    };
    std::vector<Code> fields(static_cast<size_t>(limit));
    auto result = format.read(next, limit, fields, true);
    // A reading that succeeds filled the limit, so a result equal to limit means "at least that
    // many".
    return result.ok ? limit : result.fieldsRead;
  }

  // True when `count` fields can be read from `record` without padding it.
  static bool readsWithin(const RecordFormat& format, const std::string& record, int count) {
    // The same single-record trick as in fieldsFromOneRecord, but with the real record and with
    // padding turned off, so a field past its end makes the reading fail.
    int calls = 0;
    auto next = [&](std::string& out) {
      if (calls++ > 0) return false;
      out = record;
      return true;
    };
    std::vector<Code> fields(static_cast<size_t>(count));
    return format.read(next, count, fields, false).ok;
  }

  // The file holds pairs of lines, a title and then its list of variables. The fixed options at
  // the top are only counted; the lists after them are read in full.
  void checkOptions(const std::string& name, int totalVariables) {
    Lines f = readLines(name);
    namespace options = layout::options;
    constexpr size_t FixedLines = 2 * options::FixedOptions;
    if (f.lines.size() < FixedLines) problem(name, 0, "fewer than the two fixed options (4 lines)");
    if (f.lines.size() % 2 != 0) problem(name, static_cast<int>(f.lines.size()), "a title line without its list");
    for (size_t k = FixedLines + 1; k < f.lines.size(); k += 2) {
      int line = static_cast<int>(k + 1);
      auto numbers = parseFields(f.lines[k], options::NumberWidth, MaxVars);
      if (!numbers) {
        problem(name, line, "not a list of numbers in fields of 6 columns");
        continue;
      }
      std::vector<int> list = *numbers;
      // A list ends at its first 0. Without one, find returns the end and the whole list counts.
      int count = static_cast<int>(std::find(list.begin(), list.end(), 0) - list.begin());
      if (count == 0) {
        problem(name, line, "an empty list");
        continue;
      }
      // A negative first number is refused before expandRanges is called, so the expansion does
      // not run on such a list.
      if (list[0] < 0 || expandRanges(list, count, MaxVars) == Expand::Error) {
        problem(name, line, "a range that does not rise");
        continue;
      }
      if (count > MaxCols)
        problem(name, line, std::to_string(count) + " variables: at most " + std::to_string(MaxCols) + " can be taken");
      for (int i = 0; i < count && i < MaxVars; ++i)
        if (list[static_cast<size_t>(i)] > totalVariables) {
          problem(name, line,
                  "variable " + std::to_string(list[static_cast<size_t>(i)]) + " is beyond the " +
                      std::to_string(totalVariables) + " of the dataset");
          // One number beyond the dataset is enough; the rest of the list is not reported.
          break;
        }
    }
  }

  // Follows the list to the part files it names. Trouble in the list is reported under the list's
  // name, trouble in a part file under that file's own name and line.
  void checkParts(const std::string& name, int cases) {
    Lines f = readLines(name);
    if (f.lines.size() < layout::parts::FixedLines)
      problem(name, 0, "fewer than the two fixed lines (whole sample, typed numbers)");
    for (size_t k = layout::parts::FixedLines; k < f.lines.size(); ++k) {
      int line = static_cast<int>(k + 1);
      if (line > layout::parts::MaxLines) {
        problem(name, line, "beyond the " + std::to_string(layout::parts::MaxLines) + " lines KORVEL reads");
        // One message stands for the lines past the limit, and their part files are not opened.
        break;
      }
      std::string part = trimName(columnsOf(f.lines[k], layout::parts::Name));
      if (part.empty()) {
        problem(name, line, "no part file named");
        continue;
      }
      if (!files_.exists(part)) {
        problem(name, line, "part file " + part + " not found");
        continue;
      }
      Lines p = readLines(part);
      for (size_t j = 0; j < p.lines.size(); ++j) {
        std::string text = p.lines[j];
        size_t b = text.find_first_not_of(' ');
        // The case number ends at the first blank or comma after it, so "  12, text" is read from
        // index 2 up to 4 and gives "12". What follows the number is ignored.
        size_t e = b == std::string::npos ? b : text.find_first_of(" ,", b);
        auto n =
            b == std::string::npos ? std::nullopt : parseNumber(text.substr(b, e == std::string::npos ? e : e - b), 6);
        // A blank line has no number and is reported like any other text that is none.
        if (!n) {
          problem(part, static_cast<int>(j + 1), "not a case number");
        } else if (*n < 1 || *n > cases) {
          problem(part, static_cast<int>(j + 1),
                  "case " + std::to_string(*n) + " is not one of 1-" + std::to_string(cases));
        }
      }
    }
  }

  void checkCoordinates(const std::string& name, int cases) {
    namespace coords = layout::coordinates;
    constexpr auto CoordinateRecord = static_cast<std::uintmax_t>(coords::RecordLength);
    auto file = files_.openRecords(name, coords::RecordLength);
    const auto size = sizeOf(name);
    // The size is tested before the records are read, so leftover bytes at the end are found even
    // when they lie beyond the last case.
    if (size % CoordinateRecord != 0)
      problem(name, 0, "the file size " + std::to_string(size) + " is not a whole number of 16-byte records");
    if (size / CoordinateRecord < static_cast<std::uintmax_t>(cases))
      problem(name, 0,
              std::to_string(size / CoordinateRecord) + " records for " + std::to_string(cases) +
                  " cases: the map fails for cases beyond them");
    std::string record;
    // Stops at the first record that cannot be read; the missing ones are covered by the count
    // above.
    for (int r = 1; file && r <= cases && file->read(r, record); ++r) {
      // Blanks are dropped wherever they stand, and strtod must then use up what is left: "12. 5"
      // passes as 12.5, while "12.5N" and a blank field fail.
      auto number = [](const std::string& field) {
        std::string t;
        for (char c : field)
          if (c != ' ') t += c;
        if (t.empty()) return false;
        char* end = nullptr;
        std::strtod(t.c_str(), &end);
        return end == t.c_str() + t.size();
      };
      if (!number(record.substr(coords::Latitude.offset(), coords::Latitude.width)) ||
          !number(record.substr(coords::Longitude.offset(), coords::Longitude.width))) {
        // The file has no lines, so the record number goes into the message and the line is 0.
        problem(name, 0, "record " + std::to_string(r) + " is not two numbers of 8 characters");
      }
    }
  }

  void checkMapSet(const std::string& name, int cases) {
    Lines f = readLines(name);
    namespace mapset = layout::mapset;
    // Lines past MaxLines are passed over without a message.
    for (size_t k = 0; k < f.lines.size() && k < static_cast<size_t>(mapset::MaxLines); ++k) {
      int line = static_cast<int>(k + 1);
      auto society = numberOf(f.lines[k], mapset::Society), row = numberOf(f.lines[k], mapset::Row),
           col = numberOf(f.lines[k], mapset::Column);
      // Row and column need only be readable numbers; their size is not tested. The society is
      // also held against the number of cases, where 0 raises no problem.
      if (!society || !row || !col) {
        problem(name, line, "columns 1-9 are not three numbers of 3 columns");
      } else if (*society > cases || *society < 0) {
        problem(name, line, "society " + std::to_string(*society) + " is not one of 1-" + std::to_string(cases));
      }
    }
  }

  // Only a lack of lines is a problem; more than needed are accepted.
  void checkBaseMap(const std::string& name) {
    Lines f = readLines(name);
    if (f.lines.size() < static_cast<size_t>(layout::basemap::Lines))
      problem(name, 0, std::to_string(f.lines.size()) + " lines: a base map has 28 (3 title lines, 24 rows, 1 title)");
  }

  // The section number a line of a codebook or bibliography file starts;
  // 0 for a line within a section, none for a line that cannot be read.
  std::optional<int> sectionNumber(const std::string& file, int at, const std::string& text, bool codebook) {
    if (codebook) {
      auto n = numberOf(text, layout::codebook::Number);
      if (!n) problem(file, at, columnsText(layout::codebook::Number) + " are neither blank nor a number");
      return n;
    }
    namespace bib = layout::bibliography;
    // The key decides which columns hold the number, so it has to be looked at before the number
    // is read.
    const bool wide = columnsOf(text, bib::Key) == bib::WideSocietyKey;
    auto n = numberOf(text, wide ? bib::WideNumber : bib::Number);
    if (!n) {
      problem(file, at, columnsText(wide ? bib::WideNumber : bib::Number) + " are neither blank nor a number");
      return n;
    }
    // A number on a line without a society key does not start a section. This comes after the test
    // of the number, so unreadable columns are reported whatever the key is.
    if (!wide && columnsOf(text, bib::Key) != bib::SocietyKey) return 0;
    return n;
  }

  // The sections of one file an index line names, those of numbers first to
  // last (and up to `highest`) marked in `found`.
  void checkSections(const std::string& file, bool codebook, int first, int last, int highest,
                     std::vector<bool>& found) {
    Lines body = readLines(file);
    int previous = 0;
    for (size_t j = 0; j < body.lines.size(); ++j) {
      const int at = static_cast<int>(j + 1);
      const std::optional<int> section = sectionNumber(file, at, body.lines[j], codebook);
      // Lines that could not be read were reported by sectionNumber and leave previous as it was.
      if (!section) continue;
      const int number = *section;
      if (number == 0) continue;
      // Equal numbers in a row are allowed; only a fall is reported.
      if (number < previous)
        problem(file, at,
                std::to_string(number) + " after " + std::to_string(previous) +
                    ": the sections must rise, a search reads forward only");
      // Follows the last number even after a fall, unlike checkTypes: with 5, 3, 4 only the 3 is
      // reported.
      previous = number;
      // A section counts only when the index line that names this file covers its number, as one
      // outside that range would not be looked up here. The bounds 1 and highest also keep the
      // index inside found.
      if (number >= first && number <= last && number >= 1 && number <= highest)
        found[static_cast<size_t>(number)] = true;
    }
  }

  // The numbers the index leaves out, and those it covers without a section.
  void reportUnindexed(const std::string& name, bool codebook, int highest, const std::vector<bool>& wanted,
                       const std::vector<bool>& covered, const std::vector<bool>& found) {
    // A number goes into one list at most: uncovered when no index line has it in its range,
    // missing when a range has it but no section was found.
    std::vector<int> uncovered, missing;
    for (int n = 1; n <= highest; ++n) {
      // The bibliography index has 4 columns for a case number: cases above
      // 9999 cannot have an entry.
      bool needed = codebook ? (static_cast<size_t>(n) < wanted.size() && wanted[static_cast<size_t>(n)])
                             : n <= layout::bibliography::MaxIndexedSociety;
      // For the codebook these are the data variables; variables holding case labels need no
      // section.
      if (!needed) continue;
      if (!covered[static_cast<size_t>(n)])
        uncovered.push_back(n);
      else if (!found[static_cast<size_t>(n)])
        missing.push_back(n);
    }
    // Words the start of both messages, in singular or plural: "variables 3-5, 9 are".
    auto items = [&](const std::vector<int>& numbers) {
      bool one = numbers.size() == 1;
      return std::string(codebook ? (one ? "variable " : "variables ") : (one ? "case " : "cases ")) + ranges(numbers) +
             (one ? " is" : " are");
    };
    if (!uncovered.empty()) problem(name, 0, items(uncovered) + " in no range of the index");
    if (!missing.empty())
      problem(name, 0, items(missing) + (codebook ? " without a codebook section" : " without a bibliography entry"));
  }

  // A codebook (variables) or bibliography (cases) index and the files it names.
  void checkIndex(const std::string& name, bool codebook, int highest, const std::vector<bool>& wanted) {
    Lines f = readLines(name);
    // One slot more than highest, so that a number is its own index. The maximum keeps the size at
    // 1 or more when there are no cases or variables.
    std::vector<bool> covered(static_cast<size_t>(std::max(highest, 0)) + 1, false);
    std::vector<bool> found(covered.size(), false);
    namespace index = layout::index;
    for (size_t k = 0; k < f.lines.size() && k < static_cast<size_t>(index::MaxLines); ++k) {
      int line = static_cast<int>(k + 1);
      auto a = numberOf(f.lines[k], index::First), b = numberOf(f.lines[k], index::Last);
      std::string file = trimName(columnsOf(f.lines[k], index::File));
      if (!a || !b) {
        problem(name, line, "columns 1-8 are not two numbers of 4 columns");
        continue;
      }
      // Reported, but the line is still followed: an empty range covers nothing, yet its file is
      // checked for being there and for rising sections.
      if (*a > *b) problem(name, line, "the range " + std::to_string(*a) + "-" + std::to_string(*b) + " is empty");
      // Marked before the file is looked at, so when the file is missing its numbers are reported
      // as lacking a section and not as lying in no range. The bounds clip the range to the
      // vector: 0-500 with 186 cases marks 1 to 186.
      for (int n = std::max(*a, 1); n <= *b && n <= highest; ++n) covered[static_cast<size_t>(n)] = true;
      if (file.empty()) {
        problem(name, line, "no file named in " + columnsText(index::File));
        continue;
      }
      if (!files_.exists(file)) {
        problem(name, line, (codebook ? "codebook " : "bibliography ") + file + " not found");
        continue;
      }
      // found is shared by the index lines, so sections spread over several files add up before
      // reportUnindexed judges them.
      checkSections(file, codebook, *a, *b, highest, found);
    }
    reportUnindexed(name, codebook, highest, wanted, covered, found);
  }

  DiskFileSystem files_;
  CheckReport& report_;
};

}  // namespace

// Empties the report first, so findings of an earlier call are lost; a caller who wants to keep
// them must copy them before.
void checkDatabase(const std::filesystem::path& folder, CheckReport& report) {
  report = {};
  Checker(folder, report).run();
}

}  // namespace korvel::db
