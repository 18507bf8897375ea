/*
 * Turns a dataset of a database folder into CSV by running the program's own descriptor reader and
 * retrieval in a session whose console is a pair of string streams. A dataset number or name leads
 * to a descriptor, the descriptor fills the session's tables, and these give the variables to
 * fetch and the case labels. The codes are then retrieved block by block into one array, case
 * after case, which datasetTable joins with the codebook for the shared export writer. The
 * descriptor has to be read first, since the later steps rest on its tables. What the program
 * prints is collected as messages and does not stop the export.
 */
#include "dbtool/export.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "codebook/book_files.h"
#include "core/console.h"
#include "core/files.h"
#include "core/format.h"
#include "core/layout.h"
#include "core/session.h"
#include "database/database_files.h"
#include "database/directory.h"
#include "database/record_format.h"
#include "database/retrieval.h"
#include "dbtool/write_files.h"

namespace korvel::db {

namespace {

namespace fs = std::filesystem;

// The program's messages in the screen text, one a line, "# of cases" and
// the progress of the retrieval left out.
void collectMessages(const std::string& screen, std::vector<std::string>& out) {
  std::istringstream lines(screen);
  std::string line;
  // Both ends are trimmed first, because the tests below look for their words at the very start of
  // the line.
  while (std::getline(lines, line)) {
    while (!line.empty() && line[0] == ' ') line.erase(0, 1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    // An empty line has no such character either, so blank lines are dropped together with rows of
    // progress dots.
    if (line.find_first_not_of(". ") == std::string::npos || line.rfind("# of cases", 0) == 0 ||
        line.rfind("...wait...", 0) == 0 || line.rfind("Reading file", 0) == 0)
      continue;
    out.push_back(line);
  }
}

// The label of every case: its pieces read from the case-label file with the
// entry's format, as the program reads them (at most 8 pieces).
void readCaseLabels(const FileSystem& files, const DatasetTables& t, const DataFileEntry& e, int cases,
                    std::vector<std::string>& labels) {
  auto file = files.openText(trimName(e.name));
  // Returning here leaves `labels` empty, which lets dataVariables try the next case-label entry.
  if (!file || e.formatIndex < 1) return;
  auto format = RecordFormat::parse(t.formats[static_cast<size_t>(e.formatIndex)]);
  if (!format) return;
  // The count comes from the descriptor; the clamp keeps it within the fixed array the pieces are
  // read into.
  const int pieces = std::clamp(e.variableCount, 0, layout::MaxLabelPieces);
  auto next = [&](std::string& line) {
    auto l = file->next();
    if (!l) return false;
    line = *l;
    return true;
  };
  for (int c = 0; c < cases; ++c) {
    std::array<Code, layout::MaxLabelPieces> read;
    read.fill(Code{' ', ' '});
    auto result = format->read(next, pieces, read, true);
    std::string label;
    // Only the pieces really read are joined, each two characters long, so 8 pieces make a label
    // of 16.
    for (int p = 0; p < result.fieldsRead; ++p) label += read[static_cast<size_t>(p)].str();
    labels.push_back(label);
    // The label of the failing record is kept as far as it was read, and reading stops there.
    if (!result.ok) break;
  }
  // Cases after a failed read get empty labels, so that the list can be indexed by case.
  labels.resize(static_cast<size_t>(std::max(cases, 0)));
}

// The descriptor a dataset names: by its number in the list of KORVEL.DIR,
// or by name.
bool descriptorOf(const FileSystem& files, const std::string& dataset, std::string& name, Problem& problem) {
  name = dataset;
  // A name made only of digits is therefore taken as a number and cannot be chosen as a name.
  bool number = !dataset.empty() && dataset.find_first_not_of("0123456789") == std::string::npos;
  if (!number) return true;
  auto dir = files.openText(layout::directory::FileName);
  if (!dir) return failWith(problem, {layout::directory::FileName, 0, "not found"});
  // More than 6 digits become 0, which is refused below; this keeps std::stoi from throwing on a
  // number too large for an int.
  int wanted = std::stoi(dataset.size() > 6 ? std::string("0") : dataset);
  int record = 0;
  name.clear();
  while (auto line = dir->next()) {
    if (++record > layout::directory::MaxRecords) break;
    // The first record is not a dataset: dataset 1 is in record 2.
    if (record == wanted + 1) name = trimName(layout::columnsOf(*line, layout::directory::Name));
  }
  // Number 0 would match the first record and may have filled `name`, so it needs its own test. An
  // empty name means that the list ended before the wanted record or that the record names
  // nothing.
  if (wanted < 1 || name.empty())
    return failWith(problem, {layout::directory::FileName, 0, "has no dataset number " + dataset});
  return true;
}

// The numbers of the dataset's data variables (the case labels are none),
// and the labels read when they are wanted.
std::vector<int> dataVariables(const FileSystem& files, const DatasetTables& t, int cases, bool withLabels,
                               std::vector<std::string>& labels) {
  std::vector<int> variables;
  for (int f = 1; f <= t.fileCount; ++f) {
    const DataFileEntry& e = t.files[static_cast<size_t>(f)];
    if (e.typeText.starts_with(layout::descriptor::LabelsType)) {
      // Once one entry has given labels, later ones are not read; an entry that gave none leaves
      // the next its chance.
      if (withLabels && labels.empty()) readCaseLabels(files, t, e, cases, labels);
      continue;
    }
    // An entry stores its last variable and its count: last 12 and count 5 give variables 8 to 12.
    // Numbers outside 1 to MaxVarNumber are left out.
    for (int v = e.lastVariable - e.variableCount + 1; v <= e.lastVariable && v <= MaxVarNumber; ++v)
      if (v >= 1) variables.push_back(v);
  }
  return variables;
}

// Every case's codes of the variables, retrieved as the program does, a
// block of the working data's size at a time; `in` is given one empty answer
// for each retrieval, which may ask for the data diskette once.
std::vector<Code> retrieveCells(Session& session, std::istringstream& in, const std::vector<int>& variables,
                                int cases) {
  const size_t width = variables.size();
  // Starts every cell as missing; the blocks below overwrite them.
  std::vector<Code> cells(static_cast<size_t>(std::max(cases, 0)) * width, MISSING);
  // Rounded up, so a part block counts as one: with blocks of 225 cases and 149 variables, 230
  // cases and 160 variables make 2 by 2 blocks.
  const int blocksOfCases = (cases + MaxRows - 1) / MaxRows;
  const int blocksOfVariables = static_cast<int>((width + MaxCols - 1) / MaxCols);
  // Two line ends for each block and 8 to spare, so 2 by 2 blocks get 16. They must be there
  // before the first retrieval, as nobody is at the console to answer.
  in.str(std::string(static_cast<size_t>(2 * blocksOfCases * blocksOfVariables) + 8, '\n'));
  WorkingData& d = session.data;
  for (int c0 = 0; c0 < cases; c0 += MaxRows) {
    const int n = std::min(MaxRows, cases - c0);
    for (size_t v0 = 0; v0 < width; v0 += MaxCols) {
      const int m = static_cast<int>(std::min(static_cast<size_t>(MaxCols), width - v0));
      // One session serves all blocks, so the state of the block before is reset before the new
      // lists go in.
      d.orientation = 0;
      d.clearVariableIndex();
      d.caseCount = n;
      // The session's lists count from 1, while c0 and v0 count from 0: the block at c0 = 225 with
      // 5 cases asks for cases 226 to 230.
      for (int j = 1; j <= n; ++j) d.caseList[static_cast<size_t>(j)] = c0 + j;
      d.variableCount = m;
      for (int i = 1; i <= m; ++i) d.variableList[static_cast<size_t>(i)] = variables[v0 + static_cast<size_t>(i) - 1];
      session.selection.keptCount = 0;
      retrieveVariables(session);
      // Puts the block in its place in the whole array. With width 160, c0 = 225 and v0 = 149, the
      // cell j = 2, i = 3 goes to row 226, column 151, which is index 226 * 160 + 151 = 36311.
      for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= m; ++i)
          cells[static_cast<size_t>(c0 + j - 1) * width + v0 + static_cast<size_t>(i) - 1] = d.cell(j, i);
    }
  }
  return cells;
}

}  // namespace

bool retrieveDataset(const fs::path& dbFolder, const std::string& dataset, bool withLabels, RetrievedDataset& out,
                     Problem& problem) {
  out = {};
  std::error_code ec;
  if (!fs::is_directory(dbFolder, ec)) return failWith(problem, {dbFolder.string(), 0, "is not a folder"});
  DiskFileSystem files(dbFolder);
  std::string name;
  if (!descriptorOf(files, dataset, name, problem)) return false;
  auto reader = files.openText(name);
  if (!reader) return failWith(problem, {name, 0, "not found"});

  // The program's session, on a console that nobody answers.
  std::istringstream in;
  std::ostringstream screen;
  Console console(in, screen, false);
  Session session(console, files);
  if (!readDescriptor(session, *reader, fit(name, layout::NameWidth)))
    return failWith(problem,
                    {name, 0, "holds more than " + std::to_string(MaxFormats) + " format lines: KORVEL stops on it"});
  const DatasetTables& t = session.dataset;
  const int cases = session.data.datasetCases;
  std::vector<int> variables = dataVariables(files, t, cases, withLabels, out.labels);
  std::vector<Code> cells = retrieveCells(session, in, variables, cases);
  console.finish();
  collectMessages(screen.str(), out.messages);
  // `t` refers into the session, which ends with this function, so the tables are copied out.
  out.tables = t;
  out.cases = cases;
  out.variables = std::move(variables);
  out.cells = std::move(cells);
  return true;
}

namespace {

// The codebook's entries of every variable it holds, as the program reads
// them (code page 437).
CodebookLookup datasetCodebook(const FileSystem& files, const std::string& indexName) {
  // Shared, because the function returned below goes on using the map after this one has ended.
  auto book = std::make_shared<std::map<int, CodebookEntry>>();
  auto index = files.openText(trimName(indexName));
  // Without an index the map stays empty and the lookup finds no entry for any variable.
  if (index) {
    for (const auto& line : readIndex(*index)) {
      auto file = files.openText(trimName(line.name));
      if (!file) continue;
      BookReader reader(std::move(*file), BookReader::Layout::Codebook);
      CodebookEntry* current = nullptr;
      while (auto l = reader.next()) {
        if (l->kind == BookLine::Kind::Header) {
          // A header opens an entry only when its number belongs to this index line and has none
          // yet, so the first entry found wins. Otherwise `current` is null and the value lines
          // that follow are passed over. The pointer stays valid as the map grows, since std::map
          // does not move its elements.
          current = line.holds(l->number) && !book->count(l->number) ? &(*book)[l->number] : nullptr;
          if (current) current->title = std::string(part(l->text, layout::codebook::Title));
        } else if (l->kind == BookLine::Kind::Value && current) {
          current->values.push_back({Code::from(part(l->text, layout::codebook::ValueCode)),
                                     std::string(part(l->text, layout::codebook::ValueLabel))});
        } else if (l->kind == BookLine::Kind::Broken) {
          // Values after a broken line are not added to the entry before it; the next accepted
          // header starts again.
          current = nullptr;
        }
      }
    }
  }
  return [book](int variable) -> std::optional<CodebookEntry> {
    auto it = book->find(variable);
    if (it == book->end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace

StatTable datasetTable(const FileSystem& files, const RetrievedDataset& retrieved, const ExportTarget& target) {
  ExportRows rows;
  for (int c = 1; c <= retrieved.cases; ++c) rows.cases.push_back(c);
  rows.variables = retrieved.variables;
  const size_t width = retrieved.variables.size();
  // Rows and columns count from 0 here, while the case numbers above start at 1. Both functions
  // hold `retrieved` by reference, so it must outlive their use.
  rows.cell = [&retrieved, width](size_t row, size_t column) { return retrieved.cells[row * width + column]; };
  rows.caseLabel = [&retrieved](size_t row) { return row < retrieved.labels.size() ? retrieved.labels[row] : ""; };
  return exportTable(files, retrieved.tables, rows, datasetCodebook(files, retrieved.tables.codebookIndex), target);
}

bool exportDataset(const fs::path& dbFolder, const std::string& dataset, const fs::path& outFile, ExportResult& result,
                   Problem& problem, WriteFolder& folder) {
  result = {};
  std::error_code ec;
  RetrievedDataset retrieved;
  if (!retrieveDataset(dbFolder, dataset, true, retrieved, problem)) return false;
  // Handed over before the checks on the output file, so the caller has the messages even when the
  // export is then refused.
  result.messages = retrieved.messages;
  const int cases = retrieved.cases;
  const size_t width = retrieved.variables.size();

  // No file already in the database folder is overwritten, and no file of
  // the database is written under any name or through any link.
  if (fs::exists(outFile, ec)) {
    // Made absolute first, because a bare name such as out.csv has an empty parent path.
    fs::path parent = fs::absolute(outFile).parent_path();
    // Compares the folders themselves and not their spelling, so a relative path or a link to the
    // database folder matches too.
    if (fs::equivalent(parent, fs::absolute(dbFolder), ec))
      return failWith(problem, {outFile.string(), 0, "is a file of the database folder: it is not overwritten"});
  }
  DiskFileSystem files(dbFolder);
  // Unlike the test above, this one also applies when the file does not exist, as with a name the
  // database lists but lacks.
  if (isDatabasePath(files, outFile, &retrieved.tables))
    return failWith(problem, {outFile.string(), 0, "is a file of the database: it is not written"});

  ExportTarget target;
  target.csv = true;
  std::string text;
  for (const std::string& record : csvRecords(datasetTable(files, retrieved, target))) text += record + "\r\n";
  // Written whole under a temporary name and then renamed: a failed export
  // leaves no part of a file.
  std::string why;
  // An output path that is a folder ends in the Exists case, hence the wording of its message.
  switch (writeWhole(outFile, text, true, &why, folder)) {
    case WriteResult::Written:
      break;
    case WriteResult::Exists:
      problem = {outFile.string(), 0, "is not a regular file: it is not written"};
      return false;
    case WriteResult::Failed:
      problem = {outFile.string(), 0, "cannot be written: " + why + " (nothing is left behind)"};
      return false;
  }
  // The counts are set only once the file is written; after a failure they remain 0.
  result.cases = cases;
  result.variables = static_cast<int>(width);
  return true;
}

}  // namespace korvel::db
