// The actions of the main menu, by the codes the menu gives them, and the
// variant of an action that a sub-option chooses.
#pragma once

namespace korvel {

enum class Action : int {
  None = 0,                   // nothing: the menu again
  ShowCodes = 1,              // the codes on the screen
  WriteCodes = 2,             // the codes into the output file
  ShowReversed = 3,           // the codes with rows and columns reversed, on the screen
  WriteReversed = 4,          // the same into the output file
  Map = 5,                    // maps on the screen
  MapIntoFile = 6,            // maps into the output file
  FindOrDelete = 7,           // find or delete cases with certain values
  NewVariables = 8,           // new variables, the cases kept
  NewCases = 9,               // new cases, the variables kept
  NewCasesAndVariables = 10,  // both anew
  Codebook = 11,              // the codebook of the variables on the screen
  CodebookIntoFile = 12,      // the same into the output file
  Exit = 13,                  // the exit question
  ReadDataFile = 15,          // read a data file made by the program
  NewDatabase = 16,           // choose another database
  Marginals = 17,
  CrossTabs = 18,
  RecodeValues = 19,
  Dichotomize = 20,
  Polycotomize = 21,
  Invert = 22,
};

// The actions of the analysis menu, which work on the counted marginals.
constexpr bool countsMarginals(Action a) { return a >= Action::Marginals && a <= Action::Invert; }

// What a sub-option of the menu adds to its action.
enum class Variant : int {
  Plain = 0,
  ValueLabels = 1,   // ShowCodes and WriteCodes: the values of the cases with their labels
  AddVariables = 2,  // NewVariables: added to the current ones
};

}  // namespace korvel
