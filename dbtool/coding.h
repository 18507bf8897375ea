// From the values of a CLDF dataset to the two-character codes of the
// program, variable by variable.
//
// - Categorical and ordinal variables: a code that fits two characters (its
//   right-justified form is one of the program's recognised codes, " ." and
//   blanks apart) is kept; every other code gets the next free number of
//   " 1" ... "99", and the codebook line of the new code names the old one.
//   A variable whose codes are whole numbers that run on from -1 to 0 is
//   renumbered as a scale (isSignedScale below), listed in that order.
//   A value with no Code_ID is matched against the variable's codes (by code,
//   then by name); one that matches none becomes a code of its own.
// - Continuous variables: the numbers are binned into " 1" ... " 9" by rank,
//   bin = 1 + 9 * (number of smaller values) / (number of values), so equal
//   values share a bin; the codebook gives each bin's range.
// - NA and empty values are " ." (missing). A value of a continuous variable
//   that is not a number is missing too, and reported.
// - Where a society has several rows for one variable, the first with a
//   value is used; every other row for that pair is counted.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/working_data.h"
#include "dbtool/cldf.h"
#include "dbtool/problem.h"

namespace korvel::db {

// One value line of a variable's codebook section.
struct ValueLabel {
  Code code;
  std::string label;  // UTF-8, not yet cut
};

struct VariableCoding {
  std::vector<ValueLabel> values;  // " ." first, then in code order of the source
  bool binned = false;
  int renumbered = 0;  // codes that did not fit two characters
  // A variable binned from its numbers without data rows (the statistics
  // files): each society's number, NaN where it has none, for the raw values.
  std::vector<double> rawNumbers;
};

struct CodedDataset {
  int societies = 0;
  int variables = 0;
  std::vector<Code> cells;  // society-major: cells[s * variables + v]
  std::vector<VariableCoding> coding;
  std::vector<std::vector<std::string>> societySources;  // BibTeX keys by society, first use first
  int extraRows = 0;                                     // rows not used because an earlier row of the pair had a value
  std::vector<std::string> changes;                      // every value that had to change, one line each

  Code cell(int society, int variable) const {
    return cells[static_cast<size_t>(society) * static_cast<size_t>(variables) + static_cast<size_t>(variable)];
  }
};

// False, with the problem, when a variable holds more codes than fit two characters.
bool codeDataset(const CldfDataset& in, CodedDataset& out, Problem& problem);

// The same in steps, for a dataset whose data rows are not all held at once:
// startCoding() makes the cells (all missing) for the societies and variables
// of `in`; codeVariables() codes the variables from..to-1 from the data rows
// `in` holds then (rows of other variables are passed over). Coding every
// variable once, in order, gives what codeDataset() gives, as long as each
// row is among the data of one call only.
void startCoding(const CldfDataset& in, CodedDataset& out);
bool codeVariables(const CldfDataset& in, int from, int to, CodedDataset& out, Problem& problem);
// The binning of continuous variable v (`var`) from its numbers, each with its
// society, as codeVariables() bins the numbers of its rows.
void binNumbers(const Variable& var, int v, std::vector<std::pair<double, int>> numbers, CodedDataset& out);

// Codes -1 to -9 are missing data in the program. Negative whole-number
// codes set apart from the others (as -9 "Not known" beside 1 to 6, and as
// the export writes such codes) stay codes of missing data. A variable whose
// whole-number codes run on from -1 to 0 (a scale such as -3 to 3) is
// renumbered 1, 2, ... in the order of its values instead, each code's label
// saying which value it stands for, and the report says so.
bool isSignedScale(const std::set<double>& wholeValues);
// The label of a renumbered code: "was -3: Against", or "was -3" alone.
std::string wasLabel(std::string_view value, std::string_view label);
// The report's line for a renumbered scale.
std::string signedScaleChange(const std::string& variableId, std::string_view first, std::string_view last,
                              size_t count);

// The right-justified two-character form of a code text when it is one of the
// program's recognised codes (" ." and blanks excepted).
bool fitsTwoCharacters(const std::string& text, Code& code);

// A number exactly, as "%.17g" writes it (the raw values of binned numbers).
std::string exactNumber(double value);
// A number as the codebook shows it: at most 6 significant digits, no
// trailing zeros.
std::string shortNumber(double value);

}  // namespace korvel::db
