// Record formats of data files: the edit-descriptor lines of a dataset
// descriptor, and how they turn records into two-character fields.
//
// Notation: a parenthesised, comma-separated list of items, each with an
// optional repeat count: Aw (w characters for one field; A alone is A2), nX
// (skip n columns), Tc (go to column c), TLn and TRn (n columns left or
// right), "/" (go on to the next record) and nested groups "n(...)". Blanks
// are ignored and letters may be lower case. Anything after the closing
// parenthesis is ignored. A format without any A item cannot be used.
//
// Contract of read():
// - The first record comes from `next`, and each "/" asks `next` for another.
// - Each A item fills the next field: a field of 2 columns as it stands, a
//   wider one keeps its last 2 characters, a 1-column field is the character
//   followed by a blank.
// - When the items run out before `count` fields are filled, the format starts
//   again on a new record from its last top-level group (or from its start when
//   it has none). Once `count` fields are filled, the items up to the next A
//   item or the end are still carried out ("/" reads on).
// - Columns beyond the end of a record read as blanks when `padShort` is set,
//   otherwise the read fails there. A read also fails when `next` has no
//   record before the fields are filled (after that, a missing record for a
//   trailing "/" is no failure).
// - On a failure, fields[0 .. fieldsRead-1] hold what was read; the rest are
//   left as they were.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/working_data.h"

namespace korvel {

class RecordFormat {
 public:
  // Nothing when the text is not a format of the notation above.
  static std::optional<RecordFormat> parse(std::string_view text);

  struct Result {
    bool ok = true;
    int fieldsRead = 0;
  };
  using NextRecord = std::function<bool(std::string&)>;
  Result read(const NextRecord& next, int count, std::span<Code> fields, bool padShort) const;

  struct Item {
    enum Kind { Field, Skip, Tab, TabLeft, TabRight, Slash, Group };
    Kind kind = Field;
    int repeat = 1;
    int n = 0;                // width, columns or column
    std::vector<Item> items;  // of a group
  };

 private:
  std::vector<Item> items_;
  int reversion_ = -1;  // index of the last top-level group, -1 for none
};

// The normalising of codes read through a format: a leading "0" becomes a
// blank, a left-justified character is moved right, two blanks become " 0".
Code normaliseCode(Code code);

}  // namespace korvel
