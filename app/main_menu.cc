#include "app/main_menu.h"

#include <cctype>
#include <optional>

#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"
#include "database/database_files.h"

namespace korvel {

namespace {

constexpr int ChoiceWidth = 5;
constexpr int SubOptionWidth = 4;

void showMenu(Console& console) {
  console.line(" __________________________________________________________________");
  console.line(" _SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__");
  console.line(" 1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  ");
  console.line(" 2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit");
  console.stay(" 2_Get___Bibliography__|________________|___________|______________ CHOICE? ");
}

std::string askFileName(Console& console, std::string_view prompt) {
  console.stay(std::string(prompt) + " ");
  return readFileName(console, layout::NameWidth);
}

bool isBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Where a round of the menu goes on.
enum class Round { Menu, Options, Done };

struct Reading {
  Round round = Round::Done;
  MenuChoice choice{};
  std::string name = std::string(layout::NameWidth, ' ');
  bool subOptionRead = false;
  int subOption = 0;
};

// The sub-option as a number; nothing when the answer is not one.
std::optional<int> readSubOption(Console& console, Reading& r) {
  auto value = readNumber(console, SubOptionWidth);
  r.subOptionRead = value.has_value();
  r.subOption = value.value_or(0);
  return value;
}

// A sub-option asked until it is one of 0..last; -1 goes back to the menu.
std::optional<int> askSubOption(Console& console, Reading& r, int last, const auto& prompt) {
  while (true) {
    prompt();
    auto value = readNumber(console, SubOptionWidth);
    if (!value) continue;
    if (*value == -1) return std::nullopt;
    if (*value < 0 || *value > last) continue;
    r.subOptionRead = true;
    r.subOption = *value;
    return value;
  }
}

// Menu choice 1: new cases, or finding and deleting cases.
Reading selectCasesOptions(Console& console) {
  Reading r;
  r.choice.action = Action::NewCases;
  console.line(" <Rtn> selects new cases, keeps the current variables");
  console.stay("  1    finds or deletes cases with certain values;     Option: ");
  auto value = readSubOption(console, r);
  if (!value) return Reading{Round::Options};
  if (*value == 1) r.choice.action = Action::FindOrDelete;
  return r;
}

// Menu choice 2: new variables, new cases and variables, or variables added.
Reading selectVariablesOptions(Console& console) {
  Reading r;
  r.choice.action = Action::NewVariables;
  console.line(" <Rtn> selects new variables, keeps the current cases, or gets bibliography");
  console.line("  1    selects new variables AND new cases");
  console.stay("  2    adds    new variables to current file;   Option: ");
  if (!readSubOption(console, r)) return Reading{Round::Options};
  if (r.subOption == 1) r.choice.action = Action::NewCasesAndVariables;
  if (r.subOption == 2) r.choice.variant = Variant::AddVariables;
  return r;
}

// Menu choice 3: the codes (or the values with their labels), normal or
// reversed, on the screen or into a file.
Reading showOrWriteOptions(Console& console) {
  Reading r;
  auto value = askSubOption(console, r, 2, [&] {
    console.line(" <Rtn> show/write codes and value labels for societies ");
    console.line("  1    show/write numeric codes in current file");
    console.stay("  2    show/write numeric codes with REVERSED rows and columns;   Option: ");
  });
  if (!value) return Reading{Round::Menu};
  if (*value == 0) {
    r.choice.variant = Variant::ValueLabels;
    r.subOption = 1;
  }
  r.name = askFileName(console, " press <Rtn>, or WRITE the file to disk with filename: ");
  const bool toFile = !isBlank(r.name);
  if (r.subOption == 1)
    r.choice.action = toFile ? Action::WriteCodes : Action::ShowCodes;
  else
    r.choice.action = toFile ? Action::WriteReversed : Action::ShowReversed;
  return r;
}

// Menu choice 4: read a data file, or choose another database.
Reading readFileOptions(Console& console) {
  Reading r;
  r.choice.action = Action::ReadDataFile;
  console.line(" <Rtn> retrieves a file made by KORVEL;  ADDS or REPLACES varia bles or cases");
  console.stay("  1    choose an entirely new database;     Option: ");
  auto value = readSubOption(console, r);
  if (!value) return Reading{Round::Options};
  if (*value == 1) r.choice.action = Action::NewDatabase;
  return r;
}

// Menu choices 5 and 7: the codebook or the maps, on the screen or into a file.
Reading screenOrFileOptions(Console& console, std::string_view what, Action onScreen, Action intoFile) {
  Reading r;
  r.choice.action = onScreen;
  console.line(what);
  r.name = askFileName(console, " or WRITE the file to disk, with filename: ");
  if (!isBlank(r.name)) r.choice.action = intoFile;
  return r;
}

// Menu choice 6: one of the four recodings.
Reading recodeOptions(Console& console) {
  Reading r;
  auto value = askSubOption(console, r, 3, [&] {
    console.line(" <Rtn> recode specific categories of variables");
    console.line("  1    dichotomize variables into  0-1 scale");
    console.line("  2    polycotomize variables into 0-1-...K scale");
    console.stay("  3    reverse the numbering of the categories of variables;    Option: ");
  });
  if (!value) return Reading{Round::Menu};
  constexpr Action recodings[] = {Action::RecodeValues, Action::Dichotomize, Action::Polycotomize, Action::Invert};
  r.choice.action = recodings[*value];
  return r;
}

// Menu choice 8: the marginals, or cross-tabulations with their file name.
Reading tabulateOptions(Console& console) {
  Reading r;
  r.choice.action = Action::Marginals;
  console.line(" <Rtn> to tabulate marginal frequencies    for each variable");
  console.stay("  1    cross-tabs;     Option: ");
  if (!readSubOption(console, r)) return Reading{Round::Options};
  if (r.subOption < -1 || r.subOption > 1) return Reading{Round::Options};
  if (r.subOption == -1) return Reading{Round::Menu};
  if (r.subOption == 1) {
    r.choice.action = Action::CrossTabs;
    console.line(" <Rtn> to do cross-tabulations");
    r.name = askFileName(console, " or WRITE the file to disk, with filename: ");
  }
  return r;
}

// One round of the options of a menu choice: its sub-option and file name.
Reading readOptions(Console& console, int choice) {
  Reading r;
  switch (choice) {
    case 1:
      r = selectCasesOptions(console);
      break;
    case 2:
      r = selectVariablesOptions(console);
      break;
    case 3:
      r = showOrWriteOptions(console);
      break;
    case 4:
      r = readFileOptions(console);
      break;
    case 5:
      r = screenOrFileOptions(console, " <Rtn> shows codebook for your variables", Action::Codebook,
                              Action::CodebookIntoFile);
      break;
    case 6:
      r = recodeOptions(console);
      break;
    case 7:
      r = screenOrFileOptions(console, " <Rtn> maps your variables", Action::Map, Action::MapIntoFile);
      break;
    case 8:
      r = tabulateOptions(console);
      break;
    case 9:
      r.choice.action = Action::Exit;
      break;
    default:
      break;
  }
  if (r.round != Round::Done) return r;
  // A sub-option beyond those of any choice asks for the options again; -1
  // goes back to the menu.
  if (r.subOptionRead) {
    if (r.subOption < -1 || r.subOption > 3) return Reading{Round::Options};
    if (r.subOption == -1) return Reading{Round::Menu};
  }
  return r;
}

bool isDiskDrive(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && std::string_view("AaBb").find(name[0]) != std::string_view::npos;
}

// Opens the named output file, asking again for a name that cannot be used
// and before writing over a file. False sends the user back to the menu.
bool openOutput(Session& session, std::string name) {
  Console& console = session.console;
  while (true) {
    if (trimName(name) == "-1") return false;
    if (isBlank(name)) {
      console.stay(" <-1 cancel> New filename? ");
      name = readFileName(console, layout::NameWidth);
      continue;
    }
    if (isDatabaseFile(session, name)) {
      console.line(" File " + trimName(name) + " is part of the database: choose another name");
      console.stay(" <-1 cancel> New filename? ");
      name = readFileName(console, layout::NameWidth);
      continue;
    }
    const FileKind kind = session.files.kind(name);
    if (kind == FileKind::Folder || kind == FileKind::Other) {
      // A folder, a FIFO, a device or a socket is never opened.
      console.line(" File " + trimName(name) + " is not a regular file: choose another name");
      console.stay(" <-1 cancel> New filename? ");
      name = readFileName(console, layout::NameWidth);
      continue;
    }
    if (kind == FileKind::Missing) {
      if (isDiskDrive(name)) {
        console.stay(std::string(" Make sure your FORMATTED disk is in Drive ") + name[0] +
                     " and Hit <Rtn> to continue");
        console.answer();
      }
    } else {
      console.stay(" File " + fit(name, layout::NameWidth) + " exists. Are you sure you want to write over it? (Y/N) ");
      std::string answer = console.answer();
      char c = answer.empty() ? ' ' : answer[0];
      if (c != 'Y' && c != 'y') {
        console.stay(" <-1 cancel> New filename? ");
        name = readFileName(console, layout::NameWidth);
        continue;
      }
    }
    auto file = session.files.create(name);
    if (!file) {
      console.line(" File " + trimName(name) + " cannot be written: check the name and the disk");
      session.output.writeFailed = true;  // the run ends with status 3
      return false;
    }
    session.output.file = std::move(file);
    session.output.name = fit(name, layout::NameWidth);
    return true;
  }
}

}  // namespace

MenuChoice mainMenu(Session& session) {
  Console& console = session.console;
  session.output.name = std::string(layout::NameWidth, ' ');
  while (true) {
    showMenu(console);
    auto choice = readNumber(console, ChoiceWidth);
    if (!choice) continue;
    Reading r;
    do {
      console.line(" ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel ");
      r = readOptions(console, *choice);
    } while (r.round == Round::Options);
    if (r.round == Round::Menu) continue;
    if (!isBlank(r.name) && !openOutput(session, r.name)) continue;
    session.variant = r.choice.variant;
    return r.choice;
  }
}

bool confirmExit(Session& session) {
  session.console.stay(" Are you sure you want to exit? Y to Exit");
  return readYesNo(session.console) == 'Y';
}

}  // namespace korvel
