// The session: the one shared state of a run, handed by reference to every
// dialogue. It owns the working data, the dataset tables, the caches, the
// state each subsystem keeps between requests, the main-loop flags and the
// output file, and holds the console and the file system it talks through.
// It is data: every state it holds is declared in core/, and the
// subsystems' behaviour works on it from above.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/action.h"
#include "core/codebook_state.h"
#include "core/console.h"
#include "core/dataset.h"
#include "core/files.h"
#include "core/map_state.h"
#include "core/marginals_cache.h"
#include "core/output.h"
#include "core/recode_state.h"
#include "core/selection_state.h"
#include "core/working_data.h"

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

struct Step {
  Next next = Next::MainLoop;
  MenuChoice choice{};
};

struct Session {
  Session(Console& c, FileSystem& f) : console(c), files(f), output(c) { tellLongLines(); }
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
  FindDeleteState findDelete;
  // What the recodings made of the working variables' codes, for their labels.
  RecodeHistory recodes;

  // Main-loop state.
  bool casesOnly = false;
  int passCount = 0;
  bool bibliographyMode = false;
  Variant variant = Variant::Plain;  // of the last main menu choice

  // The file named in the main menu, open until the next menu.
  Output output;

  // --stats: statistics records after cross-tabulation tables.
  bool stats = false;

  // The files of the database, which no output may replace (read once per
  // open dataset, database/database_files.h).
  DatabaseFileSet databaseFiles;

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

  // Has the file system's notice of cut lines shown on the console.
  void tellLongLines();

  std::span<const int> cases() const { return std::span<const int>(data.caseList).subspan(1, data.caseCount); }
  std::span<const int> variables() const {
    return std::span<const int>(data.variableList).subspan(1, data.variableCount);
  }
};

}  // namespace korvel
