/*
 * Turns a typed console line into numbers, padded text, codes or a file name, and builds the
 * question for a list of variables on top of these. parseFields and parseNumber both pass their
 * field text to fieldValue, so they accept the same numbers. For a typed list, enterNumberList
 * reads the fields, expands the ranges, checks the numbers against the session's variable index
 * and only then fills the session's selection list. Input errors come back as an empty optional or
 * a result value, and asking again is left to the caller.
 */
#include "core/input.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "core/console.h"
#include "core/format.h"
#include "core/layout.h"
#include "core/session.h"

namespace korvel {

namespace {

// A field's text as a whole number, blanks ignored; empty reads as 0.
std::optional<int> fieldValue(std::string_view field) {
  long value = 0;
  int sign = 1;
  bool signSeen = false;
  bool digitSeen = false;
  for (char c : field) {
    if (c == ' ') continue;
    // A sign counts once and before the first digit; a later one falls through to the digit test
    // and is refused, as in "5-" or "--5".
    if ((c == '-' || c == '+') && !signSeen && !digitSeen) {
      signSeen = true;
      sign = c == '-' ? -1 : 1;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    digitSeen = true;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value is at most 10000009 here and a long run of digits cannot
    // overflow, even where long has 32 bits.
    if (value > 1000000) return std::nullopt;
  }
  if (signSeen && !digitSeen) return std::nullopt;
  value *= sign;
  // Checked after the sign is applied, because the range is lopsided: -32768 passes and 32768 does
  // not.
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<std::vector<int>> parseFields(std::string_view line, int width, int count) {
  std::vector<int> values(static_cast<size_t>(count > 0 ? count : 0), 0);
  size_t pos = 0;
  for (int i = 0; i < count && pos < line.size(); ++i) {
    size_t start = pos;
    size_t end = start;
    bool comma = false;
    // A negative width becomes a huge size_t, so only a comma or the end of the line closes the
    // field; with width 0 pos never moves and every number is 0.
    while (end < line.size() && end - start < static_cast<size_t>(width)) {
      if (line[end] == ',') {
        comma = true;
        break;
      }
      ++end;
    }
    auto value = fieldValue(line.substr(start, end - start));
    if (!value) return std::nullopt;
    values[static_cast<size_t>(i)] = *value;
    // Only a comma that closed the field is skipped. One that follows a full field opens the next,
    // empty one: "123,4" with width 3 gives 123, 0, 4.
    pos = comma ? end + 1 : end;
  }
  return values;
}

std::optional<int> parseNumber(std::string_view line, int width) {
  // parseFields(line, width, 1) without its list: every field of every file
  // read goes through here.
  if (line.empty()) return 0;
  size_t end = 0;
  while (end < line.size() && end < static_cast<size_t>(width) && line[end] != ',') ++end;
  return fieldValue(line.substr(0, end));
}

std::string textField(std::string_view line, size_t n) { return fit(line, n); }

std::optional<int> readNumber(Console& console, int width) { return parseNumber(console.answer(), width); }

std::optional<std::vector<int>> readNumbers(Console& console, int width, int count) {
  return parseFields(console.answer(), width, count);
}

std::string readText(Console& console, size_t n) { return textField(console.answer(), n); }

namespace {

bool webPageName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.ends_with(".htm") || lower.ends_with(".html");
}

std::string_view trailingBlanksCut(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

}  // namespace

std::string readFileName(Console& console, size_t n) {
  const std::string typed = console.answer();
  std::string field = textField(typed, n);
  const std::string_view full = trailingBlanksCut(typed), kept = trailingBlanksCut(field);
  if (full.size() > n) {
    std::string text = "korvel: the file name \"" + std::string(full) + "\" is cut to its first " + std::to_string(n) +
                       " characters: \"" + std::string(kept) + "\"";
    // A cut can leave a page name intact: "world-maps.html" at 14 characters becomes
    // "world-maps.htm".
    if (webPageName(full) && !webPageName(kept)) text += " (no longer an .html name: no web page is written)";
    console.note(text);
  }
  return field;
}

char foldYesNo(char c) {
  switch (c) {
    case 'l':
    case 'r':
    case 'c':
    case 'y':
    case 'n':
      return static_cast<char>(c - 'a' + 'A');
    default:
      return c;
  }
}

char readYesNo(Console& console) {
  std::string line = console.answer();
  return line.empty() ? ' ' : foldYesNo(line[0]);
}

Code codeOf(std::string_view answer) {
  Code code = Code::from(answer);
  // A blank second character marks a one-character answer, so "7" becomes " 7"; two blanks stay as
  // they are.
  if (code.second == ' ') code = Code{' ', code.first};
  return code;
}

Code readCode(Console& console) { return codeOf(console.answer()); }

std::optional<TextReader> openExisting(Session& session, std::string_view name) {
  FileKind kind = FileKind::Missing;
  auto reader = session.files.openText(name, kind);
  if (reader && reader->readable()) return reader;
  if (kind == FileKind::Regular || kind == FileKind::Other) {
    // It is there but cannot be read (or is no file, such as a FIFO or a
    // device, which is never opened): the reader then goes on as for a
    // missing file, told why.
    session.console.line(" File " + padTo(name, layout::NameWidth) + " cannot be read");
    return std::nullopt;
  }
  session.console.line(" File " + padTo(name, layout::NameWidth) + " not found");
  return std::nullopt;
}

std::string digits4(int n) {
  std::string out(4, '0');
  for (int i = 3; i >= 0; --i, n /= 10) out[static_cast<size_t>(i)] = static_cast<char>('0' + n % 10);
  return out;
}

// The result is built apart and copied back at the end, so on Error the list is unchanged, though
// count may already be lowered to its size.
Expand expandRanges(std::vector<int>& list, int& count, int capacity) {
  if (count > static_cast<int>(list.size())) count = static_cast<int>(list.size());
  std::vector<int> expanded;
  int walked = 0;
  int previous = 0;
  auto put = [&](int value) {
    if (static_cast<int>(expanded.size()) < capacity) expanded.push_back(value);
    ++walked;
    // Moves on even when the value is dropped, so a later range still starts from the right
    // number.
    previous = value;
  };
  for (int j = 0; j < count; ++j) {
    int entry = list[static_cast<size_t>(j)];
    if (entry == 0) break;
    if (entry > 0) {
      put(entry);
      continue;
    }
    if (j == 0) return Expand::Error;
    int b = -entry;
    if (b <= previous) return Expand::Error;
    // a+1 .. b take the place of -b; whatever lies beyond the capacity is
    // dropped but still counted.
    for (int v = previous + 1; v <= b; ++v) put(v);
  }
  // Cleared first, so no old entry stands behind a shorter result: {5, 0, 7} becomes {5, 0, 0}.
  std::fill(list.begin(), list.end(), 0);
  if (list.size() < expanded.size()) list.resize(expanded.size(), 0);
  std::copy(expanded.begin(), expanded.end(), list.begin());
  count = walked;
  return Expand::Ok;
}

namespace {

void showVariables(Console& console, std::span<const int> numbers) {
  console.line(" Variables");
  showNumberRows(console, numbers);
}

}  // namespace

ListEntry enterNumberList(Session& session, std::span<const int> available, int& resultCount, int& mode, int capacity) {
  Console& console = session.console;
  constexpr int MaxFields = 200;
  std::vector<int> list;
  while (true) {
    int fields = mode == SingleVariableMode ? 1 : static_cast<int>(available.size());
    // At least one field keeps list[0] below valid when nothing is available.
    if (fields < 1) fields = 1;
    if (fields > MaxFields) fields = MaxFields;
    auto read = readNumbers(console, 5, fields);
    if (!read) return ListEntry::AskAgain;
    list = *read;
    // Tested before the general negative case, since -2 shows the variables and asks again while
    // other negative numbers cancel.
    if (list[0] != -2) break;
    showVariables(console, available);
    if (mode == SingleVariableMode) {
      console.stay(" Variable? ");
    } else {
      console.line(" Selected Variables (comma separated)");
      console.stay("?");
    }
  }
  if (list[0] < 0) return ListEntry::Cancelled;
  auto& selection = session.data.selectionList;
  // Return gives 0 here, and so does a typed 0 or an answer that starts with a comma.
  if (list[0] == 0) {
    if (mode == SingleVariableMode) {
      resultCount = 0;
      selection[1] = 0;
      return ListEntry::Done;
    }
    int n = 0;
    for (int v : available) {
      if (n >= session.data.capacity.maxVars) break;
      selection[static_cast<size_t>(++n)] = v;
    }
    resultCount = n;
    mode = 1;
    showVariables(console, available);
    return ListEntry::Done;
  }
  int walked = static_cast<int>(list.size());
  if (mode != SingleVariableMode && expandRanges(list, walked, capacity) == Expand::Error) return ListEntry::AskAgain;
  int entries = 0;
  while (entries < static_cast<int>(list.size()) && list[static_cast<size_t>(entries)] != 0) ++entries;
  for (int i = 0; i < entries; ++i) {
    int v = list[static_cast<size_t>(i)];
    if (session.data.variableIndex(v) == 0) {
      console.line(" Variable " + rjust(v, 5) + " not retrieved");
      showVariables(console, available);
      return ListEntry::AskAgain;
    }
  }
  // walked also counts what expandRanges dropped: "1,-151" at capacity 150 keeps 150 entries but
  // walks 151 and is refused.
  int count = mode == SingleVariableMode ? entries : std::max(entries, walked);
  if (count > capacity) {
    console.line(" OVER LIMIT OF " + rjust(capacity, 4) + " VARIABLES");
    return ListEntry::AskAgain;
  }
  // Reached only after the checks above, so AskAgain leaves selection as it was; entries go in
  // from slot 1.
  for (int i = 0; i < entries; ++i) selection[static_cast<size_t>(i + 1)] = list[static_cast<size_t>(i)];
  resultCount = entries;
  showVariables(console, std::span<const int>(selection).subspan(1, static_cast<size_t>(entries)));
  return ListEntry::Done;
}

}  // namespace korvel
