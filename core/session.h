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
#include "core/console.h"
#include "core/files.h"
#include "core/working_data.h"
#include "database/dataset.h"
#include "database/selection_state.h"
#include "map/map_state.h"
#include "tabulate/marginals_cache.h"

namespace korvel {

// What MainMenu returns: the action code and its sub-option flag.
struct MenuChoice {
  int code = 0;
  int flag = 0;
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
  MainLoop,           // close the files, show the menu
  Dispatch,           // carry out `choice` as if the menu had returned it
  Exit,               // the exit was confirmed
  Stop,               // the orderly stop: the run ends with status 1
};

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

  // Main-loop state.
  bool casesOnly = false;
  int passCount = 0;
  bool bibliographyMode = false;
  int subOptionFlag = 0;  // of the last MainMenu call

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

  // Where the working data came from last, and the last existence check.
  int dataSourceKind = 1;
  bool fileFound = false;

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
