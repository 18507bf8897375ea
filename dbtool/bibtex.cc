/*
 * Reads BibTeX source text into entries and turns entries into plain citations. parseBibtex()
 * refuses text that is not UTF-8, then a BibParser walks it once from front to back, its methods
 * sharing one position and one line count, and appends each finished entry to the caller's list.
 * Field values stay raw LaTeX there. citation() fetches them by name, passes them through
 * latexToText(), which hands backslash commands to command(), and joins the parts that are not
 * empty.
 */
#include "dbtool/bibtex.h"

#include <cctype>

#include "dbtool/charset.h"

namespace korvel::db {

// A search in source order, so the first of repeated fields wins. The comparison is exact and the
// parser stores names in lower case: ask for "author", not "Author". A missing field and an empty
// one look the same.
std::string BibEntry::field(std::string_view name) const {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return {};
}

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower() must not be given a negative value, which a byte of a UTF-8 letter is where char is
  // signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

class BibParser {
 public:
  // Keeps a view and a reference, not copies: the text and the file name must both outlive the
  // parser.
  BibParser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  // True at the end of the text, also when it holds no entry at all. On a failure the entries
  // finished before it stay in out.
  bool run(std::vector<BibEntry>& out, Problem& problem) {
    while (true) {
      while (pos_ < text_.size() && text_[pos_] != '@') advance();
      if (pos_ >= text_.size()) return true;
      // Kept because an unclosed entry is noticed only at the end of the text, while the message
      // has to name the line where it began.
      int start = line_;
      advance();  // '@'
      std::string type = lower(word());
      skipSpace();
      if (pos_ >= text_.size() || (text_[pos_] != '{' && text_[pos_] != '('))
        return failWith(problem, {file_, start, "no \"{\" after @" + type});
      char close = text_[pos_] == '{' ? '}' : ')';
      // Skipped while pos_ is still on the opening character, which skipBalanced() has to count.
      // For other types the advance() below steps past it.
      if (type == "comment" || type == "preamble" || type == "string") {
        if (!skipBalanced()) return failWith(problem, {file_, start, "@" + type + " is not closed"});
        continue;
      }
      advance();
      BibEntry entry;
      entry.line = start;
      entry.type = type;
      skipSpace();
      while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != close && !isSpace(text_[pos_]))
        entry.key += text_[pos_], advance();
      if (entry.key.empty()) return failWith(problem, {file_, start, "an entry without a key"});
      skipSpace();
      // Each turn takes the end of the entry, one comma or one field, so a trailing or doubled
      // comma is accepted.
      while (true) {
        if (pos_ >= text_.size()) return failWith(problem, {file_, start, "entry " + entry.key + " is not closed"});
        if (text_[pos_] == close) {
          advance();
          break;
        }
        if (text_[pos_] == ',') {
          advance();
          skipSpace();
          continue;
        }
        int fieldLine = line_;
        std::string name = lower(word());
        skipSpace();
        // An empty name has to end the loop: word() has then consumed nothing, and another turn
        // would stand at the same place.
        if (name.empty() || pos_ >= text_.size() || text_[pos_] != '=')
          return failWith(problem, {file_, fieldLine, "expected \"name = value\" in entry " + entry.key});
        advance();
        std::string value;
        if (!readValue(value))
          return failWith(problem,
                          {file_, fieldLine, "the value of " + name + " in entry " + entry.key + " is not closed"});
        entry.fields.emplace_back(name, value);
        skipSpace();
      }
      out.push_back(std::move(entry));
    }
  }

 private:
  static bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
  // The one place where pos_ moves, which keeps line_ right for the messages. The caller must know
  // that pos_ is inside the text.
  void advance() {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
  void skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) advance();
  }
  // Serves for entry types, field names and bare values such as 1950. It may return an empty text
  // with pos_ unmoved, which is an error where a field name or a value is due.
  std::string word() {
    std::string w;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.' || c == '+' ||
          c == '/') {
        w += c;
        advance();
      } else {
        break;
      }
    }
    return w;
  }
  // Passes over a {...} or (...) group, the opening character at pos_.
  bool skipBalanced() {
    // Only the kind of bracket that opened the group is counted, so "(x = {y}" stays open whatever
    // its braces do. Quotes and backslashes have no special meaning here.
    char open = text_[pos_], close = open == '{' ? '}' : ')';
    int depth = 0;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      // Moving on before the test leaves pos_ just past the closing character on success;
      // readValue() relies on that.
      advance();
      if (c == open) ++depth;
      if (c == close && --depth == 0) return true;
    }
    return false;
  }
  // Appends the pieces joined with "#": {a} # " and " # {b} gives "a and b". False means that the
  // text ended too early or that no piece stood where one was due, as in "title = ,".
  bool readValue(std::string& value) {
    while (true) {
      skipSpace();
      if (pos_ >= text_.size()) return false;
      char c = text_[pos_];
      if (c == '{') {
        size_t begin = pos_ + 1;
        if (!skipBalanced()) return false;
        // pos_ is one past the closing brace: for {ab} at 0, begin is 1, pos_ is 4 and the length
        // 4 - 1 - 1 = 2.
        value += text_.substr(begin, pos_ - 1 - begin);
      } else if (c == '"') {
        advance();
        int depth = 0;
        size_t begin = pos_;
        // A quote within braces belongs to the value and does not end it.
        while (pos_ < text_.size() && (text_[pos_] != '"' || depth > 0)) {
          if (text_[pos_] == '{') ++depth;
          if (text_[pos_] == '}') --depth;
          advance();
        }
        if (pos_ >= text_.size()) return false;
        value += text_.substr(begin, pos_ - begin);
        advance();
      } else {
        std::string w = word();
        if (w.empty()) return false;
        value += w;
      }
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == '#') {
        advance();
        continue;
      }
      return true;
    }
  }

  std::string_view text_;
  const std::string& file_;
  size_t pos_ = 0;
  int line_ = 1;
};

// The Latin-1 letter that an accent command puts on a base letter, or 0.
char32_t accented(char accent, char base) {
  // bases and points run in parallel: for the accent '"' and the base 'u', the letter is at index
  // 9 of bases and points[9] is 0xFC.
  struct Row {
    char accent;
    const char* bases;
    // The acute row fills all twelve places, so a longer row needs a larger array. The zeros that
    // pad shorter rows are not reached, as the search stops at the end of bases.
    char32_t points[12];
  };
  static const Row rows[] = {
      {'"', "AEIOUaeiouy", {0xC4, 0xCB, 0xCF, 0xD6, 0xDC, 0xE4, 0xEB, 0xEF, 0xF6, 0xFC, 0xFF}},
      {'\'', "AEIOUYaeiouy", {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFD}},
      {'`', "AEIOUaeiou", {0xC0, 0xC8, 0xCC, 0xD2, 0xD9, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9}},
      {'^', "AEIOUaeiou", {0xC2, 0xCA, 0xCE, 0xD4, 0xDB, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB}},
      {'~', "ANOano", {0xC3, 0xD1, 0xD5, 0xE3, 0xF1, 0xF5}},
      {'c', "Cc", {0xC7, 0xE7}},
      {'r', "Aa", {0xC5, 0xE5}},
  };
  for (const auto& row : rows) {
    if (row.accent != accent) continue;
    for (int k = 0; row.bases[k]; ++k)
      if (row.bases[k] == base) return row.points[k];
  }
  return 0;
}

}  // namespace

bool parseBibtex(std::string_view text, const std::string& fileName, std::vector<BibEntry>& out, Problem& problem) {
  out.clear();
  // The whole text is checked before any parsing, so a bad byte is reported even if a malformed
  // entry stands before it, and out is then empty.
  if (size_t bad = invalidUtf8At(text); bad != std::string_view::npos) {
    int line = 1;
    for (size_t i = 0; i < bad; ++i)
      if (text[i] == '\n') ++line;
    problem = {fileName, line, "not UTF-8 text"};
    return false;
  }
  BibParser parser(text, fileName);
  return parser.run(out, problem);
}

namespace {

// The letter after an accent command at k: "a", "{a}" or " a"; 0 for an
// empty group (the accent has no letter). k is left after it.
char accentLetter(std::string_view v, size_t& k) {
  while (k < v.size() && (v[k] == ' ' || v[k] == '{')) ++k;
  if (k >= v.size()) return 0;
  if (v[k] == '}') {
    while (k < v.size() && v[k] == '}') ++k;
    return 0;
  }
  // One byte is enough: for a letter of several bytes command() finds no accented form and writes
  // this byte, and latexToText() copies the rest after it.
  char c = v[k++];
  // A dotless \i counts as a plain i, so that \'{\i} finds 0xED in the acute row.
  if (c == '\\' && k < v.size() && (v[k] == 'i' || v[k] == 'j')) c = v[k++];
  while (k < v.size() && v[k] == '}') ++k;
  return c;
}

// A command by name at i (after its backslash): a letter such as \ss or
// \o, or the name itself for an unknown command, so that nothing vanishes.
// Gives the place after it (and after the blank that ends a known name).
size_t namedCommand(std::string_view v, size_t i, std::string& out) {
  // The name is the whole run of letters, so \omega is not taken for \o.
  size_t e = i + 1;
  while (e < v.size() && std::isalpha(static_cast<unsigned char>(v[e]))) ++e;
  std::string name(v.substr(i + 1, e - i - 1));
  static const std::pair<const char*, char32_t> named[] = {
      {"ss", 0xDF}, {"o", 0xF8},  {"O", 0xD8},   {"l", 0x142},  {"L", 0x141}, {"ae", 0xE6}, {"AE", 0xC6},
      {"aa", 0xE5}, {"AA", 0xC5}, {"oe", 0x153}, {"OE", 0x152}, {"i", 'i'},   {"j", 'j'}};
  bool known = false;
  for (const auto& [n, p] : named)
    if (name == n) appendUtf8(out, p), known = true;
  if (!known) out += name;
  // The blank in "Stra\ss e" only ends the name and must go, or the word would be split. After an
  // unknown name it stays.
  if (known && e < v.size() && v[e] == ' ') ++e;
  return e;
}

// The command at i (a backslash and what follows it); gives the place after it.
size_t command(std::string_view v, size_t i, std::string& out) {
  // The caller has checked that a character follows the backslash.
  char cmd = v[i + 1];
  size_t k = i + 2;
  if (std::string_view("\"'`^~=.").find(cmd) != std::string_view::npos ||
      ((cmd == 'c' || cmd == 'v' || cmd == 'u' || cmd == 'H' || cmd == 'k' || cmd == 'r') && k < v.size() &&
       (v[k] == '{' || v[k] == ' '))) {
    if (char base = accentLetter(v, k)) {
      if (char32_t a = accented(cmd, base))
        appendUtf8(out, a);
      else
        out += base;
    }
    return k;
  }
  if (std::isalpha(static_cast<unsigned char>(cmd))) return namedCommand(v, i, out);
  // Written straight to out, so an escaped brace is kept although latexToText() drops bare ones.
  out += cmd;  // \& \% \$ \_ \# and the like
  return i + 2;
}

}  // namespace

// Converts first and tidies second, because blanks that meet can come from different places: "A~B
// {C}\n D" gives "A B C D".
std::string latexToText(std::string_view v) {
  std::string out;
  size_t i = 0;
  while (i < v.size()) {
    char c = v[i];
    if (c == '{' || c == '}') {
      ++i;
    } else if (c == '~') {
      out += ' ';
      ++i;
    } else if (c == '-' && i + 1 < v.size() && v[i + 1] == '-') {
      out += '-';
      while (i < v.size() && v[i] == '-') ++i;
    } else if (c == '\\' && i + 1 < v.size()) {
      // A lone backslash at the very end does not come here but is copied as it is.
      i = command(v, i, out);
    } else {
      out += c;
      ++i;
    }
  }
  // One blank between words; control characters are blanks too.
  std::string tidy;
  for (char ch : out) {
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed and would
    // turn into blanks.
    char b = (static_cast<unsigned char>(ch) < 0x20) ? ' ' : ch;
    if (b == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
    tidy += b;
  }
  while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
  return tidy;
}

std::string citation(const BibEntry& e) {
  // Values are converted before they are tested, so a field holding only {} or blanks counts as
  // missing.
  auto f = [&](const char* name) { return latexToText(e.field(name)); };
  std::string out = f("author");
  if (out.empty()) out = f("editor");
  std::string year = f("year");
  if (!year.empty()) out += (out.empty() ? "(" : " (") + year + ")";
  // Writes the separator only when something stands before it, so a citation does not begin with
  // one.
  auto add = [&](const std::string& part, const char* before) {
    if (part.empty()) return;
    if (!out.empty()) out += before;
    out += part;
  };
  add(f("title"), " ");
  std::string container = f("journal");
  if (container.empty()) container = f("booktitle");
  // A part ends with a full stop unless it ends a sentence already.
  auto endSentence = [&] {
    if (!out.empty() && out.back() != '.' && out.back() != '?' && out.back() != '!') out += '.';
  };
  // Only when a container follows: a citation that ends with its title gets no added full stop.
  if (!container.empty()) endSentence();
  add(container, " ");
  add(f("volume"), ", ");
  add(f("pages"), ", ");
  std::string place = f("address"), publisher = f("publisher");
  if (!place.empty() || !publisher.empty()) {
    endSentence();
    add(place.empty() ? publisher : publisher.empty() ? place : place + ": " + publisher, " ");
  }
  // With none of the fields above, the key stands for the entry.
  if (out.empty()) out = e.key;
  return out;
}

}  // namespace korvel::db
