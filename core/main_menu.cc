/*
 * Turns the user's answers into an action code and flag. mainMenu() loops over showMenu() and
 * readOptions(), which maps a choice and its sub-option to a code and reports through Round
 * whether to return to the menu, ask the options again or go on. A name typed on the way goes to
 * openOutput(), and the choice is then returned only once that file is open; a blank name means no
 * file.
 */
#include "core/main_menu.h"

#include <cctype>

#include "core/format.h"
#include "core/input.h"
#include "database/database_files.h"

namespace korvel {

namespace {

constexpr int ChoiceWidth = 5;
constexpr int SubOptionWidth = 4;
constexpr size_t NameWidth = 14;

void showMenu(Console& console) {
  console.line(" __________________________________________________________________");
  console.line(" _SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__");
  console.line(" 1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  ");
  console.line(" 2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit");
  console.stay(" 2_Get___Bibliography__|________________|___________|______________ CHOICE? ");
}

std::string askFileName(Console& console, std::string_view prompt) {
  console.stay(std::string(prompt) + " ");
  return readText(console, NameWidth);
}

bool isBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Where a round of the menu goes on.
enum class Round { Menu, Options, Done };

// As built, this is a finished round with code 0 and no file, which is what a menu choice outside
// 1 to 9 yields. Returning a fresh Reading with another Round drops the code and name gathered so
// far.
struct Reading {
  Round round = Round::Done;
  MenuChoice choice{};
  std::string name = std::string(NameWidth, ' ');
  bool subOptionRead = false;
  int subOption = 0;
};

// Step 4 of one round: the sub-option and file name of a choice.
Reading readOptions(Console& console, int choice) {
  Reading r;
  // Stores the answer and tells through numeric whether it was a number. A failed reading returns
  // 0, which looks like the default option, so numeric must be tested before the result is relied
  // on.
  auto readSub = [&](bool& numeric) {
    auto value = readNumber(console, SubOptionWidth);
    numeric = value.has_value();
    r.subOptionRead = numeric;
    r.subOption = value.value_or(0);
    return r.subOption;
  };
  bool numeric = true;
  switch (choice) {
    case 1:
      r.choice.code = 9;
      console.line(" <Rtn> selects new cases, keeps the current variables");
      console.stay("  1    finds or deletes cases with certain values;     Option: ");
      if (readSub(numeric) == 1) r.choice.code = 7;
      break;
    case 2:
      r.choice.code = 8;
      console.line(" <Rtn> selects new variables, keeps the current cases, or gets bibliography");
      console.line("  1    selects new variables AND new cases");
      console.stay("  2    adds    new variables to current file;   Option: ");
      readSub(numeric);
      if (r.subOption == 1) r.choice.code = 10;
      if (r.subOption == 2) r.choice.flag = 2;
      break;
    case 3:
      // A bad answer repeats the question here, so the sub-option is known to be valid before the
      // file name is asked.
      while (true) {
        console.line(" <Rtn> show/write codes and value labels for societies ");
        console.line("  1    show/write numeric codes in current file");
        console.stay("  2    show/write numeric codes with REVERSED rows and columns;   Option: ");
        auto value = readNumber(console, SubOptionWidth);
        if (!value) continue;
        if (*value == -1) return Reading{Round::Menu};
        if (*value < 0 || *value > 2) continue;
        r.subOptionRead = true;
        r.subOption = *value;
        // Option 0 shares the codes of option 1 and differs by flag 1, by which dispatch() picks
        // showCaseValues().
        if (*value == 0) {
          r.choice.flag = 1;
          r.subOption = 1;
        }
        break;
      }
      r.name = askFileName(console, " press <Rtn>, or WRITE the file to disk with filename: ");
      // Each option has a pair of codes, the odd one without a file and the even one with it:
      // option 1 gives 1 or 2, option 2 gives 3 or 4.
      r.choice.code = 2 * r.subOption - (isBlank(r.name) ? 1 : 0);
      break;
    case 4:
      r.choice.code = 15;
      console.line(" <Rtn> retrieves a file made by KORVEL;  ADDS or REPLACES varia bles or cases");
      console.stay("  1    choose an entirely new database;     Option: ");
      if (readSub(numeric) == 1) r.choice.code = 16;
      break;
    case 5:
      r.choice.code = 11;
      console.line(" <Rtn> shows codebook for your variables");
      r.name = askFileName(console, " or WRITE the file to disk, with filename: ");
      if (!isBlank(r.name)) r.choice.code = 12;
      break;
    case 6:
      while (true) {
        console.line(" <Rtn> recode specific categories of variables");
        console.line("  1    dichotomize variables into  0-1 scale");
        console.line("  2    polycotomize variables into 0-1-...K scale");
        console.stay("  3    reverse the numbering of the categories of variables;    Option: ");
        auto value = readNumber(console, SubOptionWidth);
        if (!value) continue;
        if (*value == -1) return Reading{Round::Menu};
        if (*value < 0 || *value > 3) continue;
        r.subOptionRead = true;
        r.subOption = *value;
        // Options 0 to 3 become codes 19 to 22; the range check above keeps the code within the
        // recodings.
        r.choice.code = 19 + *value;
        break;
      }
      break;
    case 7:
      r.choice.code = 5;
      console.line(" <Rtn> maps your variables");
      r.name = askFileName(console, " or WRITE the file to disk, with filename: ");
      if (!isBlank(r.name)) r.choice.code = 6;
      break;
    case 8:
      r.choice.code = 17;
      console.line(" <Rtn> to tabulate marginal frequencies    for each variable");
      console.stay("  1    cross-tabs;     Option: ");
      readSub(numeric);
      // Checked here and not just at the end, because the upper limit is 1 instead of 3 and the
      // cross-tabulation branch goes on to ask for a file name.
      if (!numeric) return Reading{Round::Options};
      if (r.subOption < -1 || r.subOption > 1) return Reading{Round::Options};
      if (r.subOption == -1) return Reading{Round::Menu};
      if (r.subOption == 1) {
        r.choice.code = 18;
        console.line(" <Rtn> to do cross-tabulations");
        // Unlike the map and the codebook, the code stays 18 with or without a name; an open
        // session.output marks the difference.
        r.name = askFileName(console, " or WRITE the file to disk, with filename: ");
      }
      break;
    case 9:
      r.choice.code = 13;
      break;
    default:
      break;
  }
  // Choices 1, 2 and 4 rely on this shared check. An answer that is no number or lies outside -1
  // to 3 asks the options of the same choice again, and -1 cancels to the menu.
  if (!numeric) return Reading{Round::Options};
  if (r.subOptionRead) {
    if (r.subOption < -1 || r.subOption > 3) return Reading{Round::Options};
    if (r.subOption == -1) return Reading{Round::Menu};
  }
  return r;
}

bool isDiskDrive(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && std::string_view("AaBb").find(name[0]) != std::string_view::npos;
}

// Steps 6 and 7: opens the named output file. False sends the user back to
// the menu.
bool openOutput(Session& session, std::string name) {
  Console& console = session.console;
  // A refused name is replaced and goes through the tests from the top again, so a replacement
  // cannot skip one of them. The loop ends with a cancel, a failed creation or an open file.
  while (true) {
    if (trimName(name) == "-1") return false;
    if (isBlank(name)) {
      console.stay(" <-1 cancel> New filename? ");
      name = readText(console, NameWidth);
      continue;
    }
    // Comes before the overwrite question, so that a Y cannot replace a file recognized as part of
    // the database.
    if (isDatabaseFile(session.files, name, &session.dataset)) {
      console.line(" File " + trimName(name) + " is part of the database: choose another name");
      console.stay(" <-1 cancel> New filename? ");
      name = readText(console, NameWidth);
      continue;
    }
    const FileKind kind = session.files.kind(name);
    if (kind == FileKind::Folder || kind == FileKind::Other) {
      // A folder, a FIFO, a device or a socket is never opened.
      console.line(" File " + trimName(name) + " is not a regular file: choose another name");
      console.stay(" <-1 cancel> New filename? ");
      name = readText(console, NameWidth);
      continue;
    }
    if (kind == FileKind::Missing) {
      if (isDiskDrive(name)) {
        console.stay(std::string(" Make sure your FORMATTED disk is in Drive ") + name[0] +
                     " and Hit <Rtn> to continue");
        console.answer();
      }
    } else {
      console.stay(" File " + fit(name, NameWidth) + " exists. Are you sure you want to write over it? (Y/N) ");
      std::string answer = console.answer();
      // Only the first letter counts, and an empty answer becomes a blank, which means no.
      char c = answer.empty() ? ' ' : answer[0];
      if (c != 'Y' && c != 'y') {
        console.stay(" <-1 cancel> New filename? ");
        name = readText(console, NameWidth);
        continue;
      }
    }
    // The session is changed only after the creation succeeds, so a cancel or a failure leaves
    // output and outputName as they were.
    auto file = session.files.create(name);
    if (!file) {
      console.line(" File " + trimName(name) + " cannot be written: check the name and the disk");
      return false;
    }
    session.output = std::move(file);
    session.outputName = fit(name, NameWidth);
    return true;
  }
}

}  // namespace

MenuChoice mainMenu(Session& session) {
  Console& console = session.console;
  // Blanking once is enough: openOutput() sets the name only on success, and the menu then
  // returns.
  session.outputName = std::string(NameWidth, ' ');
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
    if (isBlank(r.name)) {
      session.subOptionFlag = r.choice.flag;
      return r.choice;
    }
    if (!openOutput(session, r.name)) continue;
    session.subOptionFlag = r.choice.flag;
    return r.choice;
  }
}

bool confirmExit(Session& session) {
  session.console.stay(" Are you sure you want to exit? Y to Exit");
  return readYesNo(session.console) == 'Y';
}

}  // namespace korvel
