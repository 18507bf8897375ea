// The session: the one shared state of a run, handed by reference to every
// dialogue. It owns the working data, the dataset tables, the caches, the
// main-loop flags and the open output file, and holds the console and the
// file system it talks through.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "codebook/codebook_state.h"
#include "core/action.h"
#include "core/console.h"
#include "core/files.h"
#include "core/marginals_cache.h"
#include "core/working_data.h"
#include "database/database_files.h"
#include "database/dataset.h"
#include "database/selection_state.h"
#include "map/map_state.h"
#include "recode/recoded_labels.h"

namespace korvel {

// What the main menu returns: the action and its variant.
struct MenuChoice {
  Action action = Action::None;
  Variant variant = Variant::Plain;
  friend bool operator==(MenuChoice, MenuChoice) = default;
};

// Where the program goes next. Each dialogue returns one of these instead of
// calling the next dialogue, so the chain of the program stays a flat loop.
enum class Next {
  Directory,          // choose a dataset and read its descriptor
  CaseSelection,      // the case selection from its start
  TypedCaseEntry,     // the case selection at the typed case numbers
  VariableSelection,  // the variable selection from its start
  VariableEntry,      // the variable prompt, the start already done
  Retrieval,          // read the codes of the listed variables
  Bibliography,       // the bibliography of the selected cases, asked for in the variable selection
  MainLoop,           // close the files, show the menu
  Dispatch,           // carry out `choice` as if the menu had returned it
  Exit,               // the exit was confirmed
  Stop,               // the orderly stop: the run ends with status 1
};

// What kind of file the working data came from last: the data files of the
// database (as the retrieval starts, and for files of layout kinds 0 and 1),
// records of 2 bytes a variable (kind 2, or a data file read back), records
// read through a format or of spaced pairs (kinds 3, 4 and 6 on), or lines
// read through a format (kind 5).
enum class DataSource { Database = 1, BytePairs = 2, Formatted = 3, FormattedLines = 4 };

class TablesPage;

struct Step {
  Next next = Next::MainLoop;
  MenuChoice choice{};
};

struct Session {
  Session(Console& c, FileSystem& f) : console(c), files(f) { tellLongLines(); }
  ~Session() { files.setLongLineNotice({}); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Console& console;
  FileSystem& files;

  WorkingData data;
  DatasetTables dataset;
  MarginalsCache marginals;
  MapState map;
  CodebookState codebook;
  SelectionState selection;
  // What the recodings made of the working variables' codes, for their labels.
  RecodeHistory recodes;

  // Main-loop state.
  bool casesOnly = false;
  int passCount = 0;
  bool bibliographyMode = false;
  Variant variant = Variant::Plain;  // of the last main menu choice

  // Finding and deleting cases: the mode letter ('F' or 'D') chosen in the
  // first pass of one use, kept for the later passes of that use.
  char findDeleteMode = ' ';

  // Variable selection in add mode: how many current variables are kept.
  int keptCount = 0;

  // The file named in the main menu, open until the next menu.
  std::optional<OutputFile> output;
  std::string outputName = std::string(14, ' ');

  // True once an output file could not be written completely: the run then
  // ends with exit status 3.
  bool writeFailed = false;
  // --stats: statistics records after cross-tabulation tables.
  bool stats = false;
  // The page the tables of a cross-tabulation go to, while one is made
  // (tabulate/tables_page.h): every output of the tables adds to it.
  TablesPage* tablesPage = nullptr;

  // The files of the database, which no output may replace (read once per
  // open dataset).
  DatabaseFileSet databaseFiles;
  bool isDatabaseFile(std::string_view name) { return databaseFiles.contains(files, name, &dataset); }

  // Where the working data came from last.
  DataSource dataSource = DataSource::Database;

  // Sizes the working data and everything kept by case or variable position
  // for `capacity` (at the start of the run, before any selection).
  void setCapacity(Capacity capacity) {
    data.setCapacity(capacity);
    marginals.setCapacity(capacity.maxVars);
    selection.keptList.assign(static_cast<size_t>(capacity.maxVars) + 1, 0);
    map.placement.assign(static_cast<size_t>(capacity.maxRows) + 1, CasePlacement{});
  }
  const Capacity& capacity() const { return data.capacity; }

  // The record on the screen and, when one is open, in the output file.
  void both(std::string_view record) {
    console.line(record);
    toFile(record);
  }
  void toFile(std::string_view record) {
    if (!output) return;
    output->record(record);
    if (output->failed()) abandonOutput();
  }
  void closeOutput() {
    if (output && !output->close()) abandonOutput();
    output.reset();
  }
  // Says that the output file could not be written completely, closes it and
  // marks the run (session.cc).
  void abandonOutput();
  // Has the file system's notice of cut lines shown on the console.
  void tellLongLines();

  std::span<const int> cases() const { return std::span<const int>(data.caseList).subspan(1, data.caseCount); }
  std::span<const int> variables() const {
    return std::span<const int>(data.variableList).subspan(1, data.variableCount);
  }
};

}  // namespace korvel
