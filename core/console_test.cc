#include "core/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/line_editor.h"

namespace korvel {
namespace {

// Stands for the line editor on a terminal: shows the prompt it is handed and
// the typed answer with its line end, as the screen would.
class FakeEditor : public LineReader {
 public:
  FakeEditor(std::ostream& screen, std::istream& typed) : screen_(screen), typed_(typed) {}
  std::optional<std::string> read(std::string_view prompt) override {
    prompts.emplace_back(prompt);
    screen_ << prompt;
    std::string text;
    if (!std::getline(typed_, text)) return std::nullopt;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    screen_ << text << '\n';
    return text;
  }
  std::vector<std::string> prompts;

 private:
  std::ostream& screen_;
  std::istream& typed_;
};

struct Piece {
  enum Kind { Line, Stay, Answer, Break } kind;
  const char* text;
};

struct Rendered {
  std::string screen;
  std::vector<std::string> prompts;  // handed to the editor
};

// The screen of `pieces`: answers echoed, or with `edited` read through a
// FakeEditor on the same screen. The end of input shows as "<end>".
Rendered render(std::initializer_list<Piece> pieces, std::string answers = {}, bool edited = false) {
  std::istringstream in(std::move(answers));
  std::ostringstream out;
  Console console{in, out, !edited};
  FakeEditor editor{out, in};
  if (edited) console.readThrough(editor);
  try {
    for (const auto& p : pieces) {
      if (p.kind == Piece::Line) console.line(p.text);
      if (p.kind == Piece::Stay) console.stay(p.text);
      if (p.kind == Piece::Answer) console.answer();
      if (p.kind == Piece::Break) console.breakLine();
    }
  } catch (const EndOfInput&) {
    out << "<end>";
  }
  console.finish();
  return {out.str(), editor.prompts};
}

TEST(Console, CarriageControl) {
  using P = Piece;
  struct Case {
    std::initializer_list<Piece> pieces;
    const char* answers;
    const char* screen;
  };
  const Case cases[] = {
      {{{P::Line, " first"}, {P::Line, " second"}}, "", "first\nsecond\n"},
      {{{P::Line, "0fresh"}}, "", "\nfresh\n"},
      {{{P::Line, " a"}, {P::Line, "0b"}}, "", "a\n\nb\n"},
      {{{P::Line, "1page"}}, "", "\fpage\n"},
      {{{P::Line, " a"}, {P::Line, "1b"}}, "", "a\n\fb\n"},
      {{{P::Line, " a"}, {P::Line, "+b"}}, "", "a\rb\n"},
      {{{P::Line, " a"}, {P::Line, ""}, {P::Line, " b"}}, "", "a\n\nb\n"},  // an empty record is " "
      {{{P::Line, " a"}, {P::Line, " "}}, "", "a\n\n"},
      {{{P::Stay, " Q? "}, {P::Line, " next"}}, "", "Q?  next\n"},  // shown in full
      {{{P::Stay, " Q? "}, {P::Answer, ""}, {P::Line, " next"}}, "7\n", "Q? 7\n next\n"},
      {{{P::Line, " a"}, {P::Answer, ""}, {P::Line, " b"}},
       "x\n",
       "ax\nb\n"},  // an answer after a full line is typed after it,
      {{{P::Stay, "."}, {P::Stay, "."}, {P::Stay, "."}, {P::Line, " "}}, "", ".. \n"},
      {{{P::Stay, " Q? "}, {P::Answer, ""}}, "yes\r\n", "Q? yes\n"},
      // A line break clears the stay mark: the next record's first character is carriage control.
      {{{P::Stay, " 1 "}, {P::Stay, "ab"}, {P::Break, ""}, {P::Stay, "  "}, {P::Stay, "cd"}, {P::Line, " "}},
       "",
       "1 ab\n cd \n"},
      {{{P::Stay, " x"}, {P::Break, ""}, {P::Line, " next"}}, "", "x\nnext\n"},
      {{{P::Stay, " x"}, {P::Break, ""}, {P::Line, "0gap"}}, "", "x\n\ngap\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(render(c.pieces, c.answers).screen, c.screen);
    // Through the line editor the screen is the same.
    EXPECT_EQ(render(c.pieces, c.answers, true).screen, c.screen);
  }
}

// The editor is handed what stands on the screen line before the answer, and
// only that: it redraws it whole while the answer is edited.
TEST(Console, TheEditorsPromptIsTheOpenScreenLine) {
  using P = Piece;
  struct Case {
    std::initializer_list<Piece> pieces;
    std::vector<std::string> prompts;
    const char* screen;
  };
  const Case cases[] = {
      {{{P::Line, " a"}, {P::Stay, " Q? "}, {P::Answer, ""}}, {"Q? "}, "a\nQ? 1\n"},
      {{{P::Stay, " 1 "}, {P::Stay, "ab"}, {P::Stay, "? "}, {P::Answer, ""}}, {"1 ab? "}, "1 ab? 1\n"},
      {{{P::Line, " full line"}, {P::Answer, ""}, {P::Answer, ""}}, {"full line", ""}, "full line1\n2\n"},
      {{{P::Line, " abc"}, {P::Line, "+x"}, {P::Answer, ""}}, {"x"}, "abc\rx1\n"},
      {{{P::Line, "1page"}, {P::Stay, " a"}, {P::Stay, "0Q?"}, {P::Answer, ""}}, {"a0Q?"}, "\fpage\na0Q?1\n"},
      {{{P::Stay, " x"}, {P::Break, ""}, {P::Stay, " Q?"}, {P::Answer, ""}}, {"Q?"}, "x\nQ?1\n"},
  };
  for (const auto& c : cases) {
    auto r = render(c.pieces, "1\n2\n", true);
    EXPECT_EQ(r.prompts, c.prompts);
    EXPECT_EQ(r.screen, c.screen);
  }
  // At the end of input the prompt stays shown and the line is ended.
  auto ended = render({{P::Stay, " Q? "}, {P::Answer, ""}}, "", true);
  EXPECT_EQ(ended.screen, "Q? <end>\n");
  EXPECT_EQ(render({{P::Stay, " Q? "}, {P::Answer, ""}}, "").screen, "Q? <end>\n");
}

TEST(Console, EndOfInputIsAnException) {
  std::istringstream in("");
  std::ostringstream out;
  Console console{in, out, true};
  EXPECT_THROW(console.answer(), EndOfInput);
}

// Only the map's two ranges of code page 437 have a Unicode form; the bytes
// around them have none.
TEST(Console, TheMapsBytesAndNoOthersHaveAUnicodeForm) {
  const struct {
    unsigned char byte;
    std::string_view text;
  } cases[] = {{127, ""},       {128, "\u00c7"}, {165, "\u00d1"}, {166, ""}, {199, ""},
               {200, "\u255a"}, {208, "\u2568"}, {209, ""},       {255, ""}};
  for (const auto& c : cases) EXPECT_EQ(cp437Utf8(c.byte), c.text) << int(c.byte);
}

TEST(Console, TranslatesMapBytesForUtf8Screens) {
  std::istringstream in;
  std::ostringstream raw, utf8;
  Console a{in, raw, false, ScreenBytes::Raw};
  Console b{in, utf8, false, ScreenBytes::Utf8};
  const std::string record = std::string(" x") + char(128) + char(165) + char(200) + char(208) + char(170);
  a.line(record);
  b.line(record);
  a.flush();
  b.flush();
  EXPECT_EQ(raw.str(), record.substr(1));
  EXPECT_EQ(utf8.str(), std::string("xÇÑ╚╨") + char(170));
}

TEST(Console, NulBytesReachOnlyAFileOrAPipeAsTheyAre) {
  for (bool terminal : {false, true}) {
    std::istringstream in;
    std::ostringstream out;
    Console console{in, out, true};
    console.setTerminal(terminal);
    console.line(std::string(" a\0b", 4));
    console.finish();
    EXPECT_EQ(out.str(), terminal ? std::string("a b\n") : std::string("a\0b\n", 4)) << terminal;
  }
}

// A case label with an escape sequence (retitle the terminal, clear the
// screen), a CR, a bell, a tab and a DEL: shown, not obeyed, on a terminal;
// a file or a pipe gets the bytes. The carriage control's own line ends and
// form feed are written as ever.
TEST(Console, ControlBytesOfTheTextAreShownOnATerminal) {
  const std::string label = " \x1b]0;owned\x07\x1b[2J\r\t\x7f!";
  const struct {
    bool terminal;
    ScreenBytes bytes;
    std::string shown;
  } cases[] = {
      {false, ScreenBytes::Raw, "\fA\n" + label.substr(1) + "\n"},
      {false, ScreenBytes::Utf8, "\fA\n" + label.substr(1) + "\n"},
      {true, ScreenBytes::Raw,
       "\fA\n?]0;owned?"
       "?[2J???"
       "!\n"},
      {true, ScreenBytes::Utf8, "\fA\n␛]0;owned␇␛[2J␍␉␡!\n"},
  };
  for (const auto& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    Console console{in, out, false, c.bytes};
    console.setTerminal(c.terminal);
    console.line("1A");
    console.line(label);
    console.finish();
    EXPECT_EQ(out.str(), c.shown) << c.terminal << static_cast<int>(c.bytes);
  }
}

TEST(Console, AScreenThatCannotBeWrittenEndsTheRun) {
  std::istringstream in("answer\n");
  std::ostringstream out;
  Console console{in, out, true};
  console.line(" text");
  out.setstate(std::ios::badbit);
  EXPECT_THROW(console.answer(), ScreenLost);
  EXPECT_THROW(console.finish(), ScreenLost);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Answers whose reading notes how much of the screen the stream held then.
class WatchedAnswers : public std::streambuf {
 public:
  WatchedAnswers(const std::ostringstream& screen, std::string answers)
      : screen_(screen), answers_(std::move(answers)) {}
  std::vector<size_t> seen;  // the screen's size at each first read of an answer

 protected:
  int_type underflow() override {
    if (at_ >= answers_.size()) return traits_type::eof();
    seen.push_back(screen_.str().size());
    // One answer at a time, so each is watched.
    const size_t end = answers_.find('\n', at_);
    const size_t next = end == std::string::npos ? answers_.size() : end + 1;
    setg(answers_.data() + at_, answers_.data() + at_, answers_.data() + next);
    at_ = next;
    return traits_type::to_int_type(*gptr());
  }

 private:
  const std::ostringstream& screen_;
  std::string answers_;
  size_t at_ = 0;
};

// The screen is gathered into blocks, but every byte shown before an answer
// is in the stream when the answer is read, and every byte at the end: a
// screen far larger than one block, in records of every kind, comes out whole.
TEST(Console, EveryByteShownReachesTheStreamBeforeAnAnswerAndAtTheEnd) {
  for (bool terminal : {false, true}) {
    std::ostringstream out;
    WatchedAnswers answers(out, "a\nb\n");
    std::istream in(&answers);
    std::string expected;
    {
      Console console{in, out, true};
      console.setTerminal(terminal);
      console.stay(" first?");
      expected += "first?";
      console.answer();
      expected += "a\n";
      for (int k = 0; k < 20000; ++k) {
        const std::string record = " record " + std::to_string(k);
        console.line(record);
        // The first follows the answer to a prompt that stayed: shown in full.
        expected += k == 0 ? record : "\n" + record.substr(1);
      }
      console.stay(" second?");
      expected += "\nsecond?";
      const size_t beforeSecond = expected.size();
      console.answer();
      expected += "b\n";
      console.line(" last");
      expected += " last";
      ASSERT_EQ(answers.seen.size(), 2u) << terminal;
      EXPECT_EQ(answers.seen[0], 6u) << terminal;
      EXPECT_EQ(answers.seen[1], beforeSecond) << terminal;
    }
    // Without finish() too: the console hands over the rest as it ends.
    EXPECT_EQ(out.str().size(), expected.size()) << terminal;
    EXPECT_TRUE(out.str() == expected) << terminal;
  }
}

}  // namespace
}  // namespace korvel
