/*
 * Maps between two-character codes and positions counted from 1; the order in which the table is
 * filled is what gives each code its position, and position 0 stands for a code not found.
 */
#include "tabulate/code_table.h"

namespace korvel {

namespace {

std::array<Code, CodeTableSize + 1> buildTable() {
  std::array<Code, CodeTableSize + 1> t{};
  int p = 0;
  auto add = [&](char a, char b) { t[static_cast<size_t>(++p)] = Code{a, b}; };
  add(' ', '.');
  // Numeric codes run from "-9" at position 2 to "99" at 110, so value equals position minus 11.
  for (char d = '9'; d >= '1'; --d) add('-', d);
  for (char d = '0'; d <= '9'; ++d) add(' ', d);
  for (char a = '1'; a <= '9'; ++a)
    for (char b = '0'; b <= '9'; ++b) add(a, b);
  for (char c = ':'; c <= '_'; ++c) add(' ', c);
  add(' ', '"');
  for (char c = 'a'; c <= 'z'; ++c) add(' ', c);
  for (char c : {'{', '|', '}', '~'}) add(' ', c);
  for (int i = 0; i < 4; ++i) add(' ', ' ');
  add(' ', '-');
  add(' ', '_');
  return t;
}

const std::array<Code, CodeTableSize + 1>& table() {
  static const auto t = buildTable();
  return t;
}

}  // namespace

Code codeTableEntry(int position) { return table()[static_cast<size_t>(position)]; }

int codeTablePosition(Code code) {
  const auto& t = table();
  for (int p = 1; p <= CodeTableSize; ++p)
    if (t[static_cast<size_t>(p)] == code) return p;
  return 0;
}

}  // namespace korvel
