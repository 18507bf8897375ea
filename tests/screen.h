// The expected screen of a piped run, built the way the console writes it:
// full records, prompts that stay on the line, and echoed answers. For tests
// that compare a whole screen.
//
//   Screen want;
//   want.line(" Title").stay(" Option ? ").answer("3").line(" Done");
//   EXPECT_EQ(s.screen(), want.end());
//
// A record's first character is carriage control and is not shown; a record
// after a prompt that stayed is shown in full, as the console does.
#pragma once

#include <initializer_list>
#include <string>

namespace korvel::testing {

struct Screen {
  std::string text;
  bool fresh = true;
  bool stayed = false;

  Screen& line(const std::string& r) { return put(r, false); }
  Screen& stay(const std::string& r) { return put(r, true); }
  Screen& lines(std::initializer_list<std::string> records) {
    for (const auto& r : records) line(r);
    return *this;
  }
  Screen& answer(const std::string& a) {
    text += a + "\n";
    fresh = true;
    return *this;
  }
  // The screen once the run has ended (the console ends an open line).
  std::string end() const { return fresh ? text : text + "\n"; }

 private:
  Screen& put(const std::string& r, bool stay) {
    if (stayed) {
      text += r;
    } else {
      if (!fresh) text += "\n";
      text += r.substr(1);
    }
    fresh = false;
    stayed = stay;
    return *this;
  }
};

// The records of a file the program writes, each with its CR LF.
inline std::string crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace korvel::testing
