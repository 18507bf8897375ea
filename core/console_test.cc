#include "core/console.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvel {
namespace {

struct Piece {
  enum Kind { Line, Stay, Answer, Break } kind;
  const char* text;
};

std::string render(std::initializer_list<Piece> pieces, std::string answers = {}) {
  std::istringstream in(std::move(answers));
  std::ostringstream out;
  Console console{in, out, true};
  for (const auto& p : pieces) {
    if (p.kind == Piece::Line) console.line(p.text);
    if (p.kind == Piece::Stay) console.stay(p.text);
    if (p.kind == Piece::Answer) console.answer();
    if (p.kind == Piece::Break) console.breakLine();
  }
  console.finish();
  return out.str();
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
      {{{P::Stay, " Q? "}, {P::Line, " next"}}, "", "Q?  next\n"},              // shown in full
      {{{P::Stay, " Q? "}, {P::Answer, ""}, {P::Line, " next"}}, "7\n", "Q? 7\n next\n"},
      {{{P::Line, " a"}, {P::Answer, ""}, {P::Line, " b"}}, "x\n", "ax\nb\n"},  // an answer after a full line is typed after it,
      {{{P::Stay, "."}, {P::Stay, "."}, {P::Stay, "."}, {P::Line, " "}}, "", ".. \n"},
      {{{P::Stay, " Q? "}, {P::Answer, ""}}, "yes\r\n", "Q? yes\n"},
      // A line break clears the stay mark: the next record's first character is carriage control.
      {{{P::Stay, " 1 "}, {P::Stay, "ab"}, {P::Break, ""}, {P::Stay, "  "}, {P::Stay, "cd"}, {P::Line, " "}},
       "",
       "1 ab\n cd \n"},
      {{{P::Stay, " x"}, {P::Break, ""}, {P::Line, " next"}}, "", "x\nnext\n"},
      {{{P::Stay, " x"}, {P::Break, ""}, {P::Line, "0gap"}}, "", "x\n\ngap\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(render(c.pieces, c.answers), c.screen);
}

TEST(Console, EndOfInputIsAnException) {
  std::istringstream in("");
  std::ostringstream out;
  Console console{in, out, true};
  EXPECT_THROW(console.answer(), EndOfInput);
}

TEST(Console, TranslatesMapBytesForUtf8Screens) {
  std::istringstream in;
  std::ostringstream raw, utf8;
  Console a{in, raw, false, ScreenBytes::Raw};
  Console b{in, utf8, false, ScreenBytes::Utf8};
  const std::string record = std::string(" x") + char(128) + char(165) + char(200) + char(208) + char(170);
  a.line(record);
  b.line(record);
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
