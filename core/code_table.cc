/*
 * Lists the recognised codes in order and derives from that list a reverse index keyed by a code's
 * two bytes, so both directions are plain array reads. Each array is built on first use and
 * constant afterwards. A changed order in buildTable() therefore carries through to positions and
 * comparisons alike.
 */
#include "core/code_table.h"

namespace korvel {

namespace {

std::array<Code, CodeTableSize + 1> buildTable() {
  std::array<Code, CodeTableSize + 1> t{};
  int p = 0;
  auto add = [&](char a, char b) { t[static_cast<size_t>(++p)] = Code{a, b}; };
  add(' ', '.');
  // Counting down puts -9 at position 2 and -1 at 10, so 0 lands on ZeroPosition.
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

namespace {

// The first position of every possible two-byte code, so that counting a
// whole matrix costs one look-up per cell instead of a walk of the table.
std::array<unsigned char, 65536> buildPositions() {
  std::array<unsigned char, 65536> positions{};
  const auto& t = table();
  // Walking down lets the lowest position overwrite repeats: two blanks end at 180, not 183. Codes
  // never written keep 0.
  for (int p = CodeTableSize; p >= 1; --p) {
    Code c = t[static_cast<size_t>(p)];
    positions[static_cast<size_t>(static_cast<unsigned char>(c.first)) * 256 + static_cast<unsigned char>(c.second)] =
        static_cast<unsigned char>(p);
  }
  return positions;
}

}  // namespace

int codeTablePosition(Code code) {
  static const auto positions = buildPositions();
  return positions[static_cast<size_t>(static_cast<unsigned char>(code.first)) * 256 +
                   static_cast<unsigned char>(code.second)];
}

bool listedBefore(Code a, Code b) {
  int pa = codeTablePosition(a), pb = codeTablePosition(b);
  // Unrecognised codes become 186, behind every listed one; two of them tie and fall through to
  // the byte comparison.
  if (pa == 0) pa = CodeTableSize + 1;
  if (pb == 0) pb = CodeTableSize + 1;
  if (pa != pb) return pa < pb;
  return a < b;
}

}  // namespace korvel
