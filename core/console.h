// The console: records out, answers in.
//
// Every text the program shows is a record whose first character is carriage
// control (' ' new line, '0' one empty line first, '1' new page, '+' back to
// the start of the line). line() writes a full record; stay() writes a record
// that leaves the cursor after its last character, and the next record is then
// shown in full, first character included.
//
// answer() reads one line without its line end. When the input is not a
// terminal the answer is echoed, so a piped session reads like the screen.
// When the input has ended, answer() throws EndOfInput, and main() turns it
// into an orderly stop. When the screen cannot be written (standard output on
// a full disk or closed), answer() and finish() throw ScreenLost, and main()
// ends the run with status 3. The program throws nothing else of its own.
//
// On a terminal, answers can be read through a LineReader (the line editor).
// The text after the screen's last line end is then held back and handed to
// it as the prompt rather than written, so the screen shows the same text and
// the editor knows the columns the prompt takes.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvel {

class LineReader;

struct EndOfInput : std::runtime_error {
  EndOfInput() : std::runtime_error("end of input") {}
};

struct ScreenLost : std::runtime_error {
  ScreenLost() : std::runtime_error("standard output cannot be written") {}
};

// How bytes 128-165 and 200-208 (code page 437 symbols) reach the screen.
enum class ScreenBytes { Raw, Utf8 };

class Console {
 public:
  // `echo`: write each answer read, followed by a line end (non-terminal input).
  Console(std::istream& in, std::ostream& out, bool echo, ScreenBytes bytes = ScreenBytes::Raw);
  // Hands the stream what is still gathered.
  ~Console() { sendPending(); }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void line(std::string_view record) { put(record, false); }
  void stay(std::string_view record) { put(record, true); }
  // Ends the screen line inside a sequence of records (the code grid's row
  // wrap): the cursor goes to the start of a new line, as after an answer,
  // and the stay mark is cleared, so the next record takes its first
  // character as carriage control.
  void breakLine();
  std::string answer();
  // Reads every later answer through `reader`, which must outlive the console.
  void readThrough(LineReader& reader) { reader_ = &reader; }
  // Hands the stream every byte shown so far (they are otherwise gathered
  // into blocks until an answer is read or the run ends).
  void flush();
  // Ends the last screen line at the end of the run.
  void finish();
  // The screen is a terminal: the control bytes of a record's text (from
  // damaged or hostile files) are shown as visible stand-ins instead of being
  // sent as they are (a NUL as a blank); the line ends of the carriage control
  // are the console's own and are written as ever.
  void setTerminal(bool terminal) { terminal_ = terminal; }
  // Where note() writes: standard error in the program, nowhere by default.
  void setNotes(std::ostream& notes) { notes_ = &notes; }
  // A line about the run beside the screen (not a record), such as what a
  // typed name became.
  void note(std::string_view text);

 private:
  void put(std::string_view record, bool stayMark);
  void emit(std::string_view text);
  void write(std::string_view bytes);
  // The screen's bytes are gathered and go to the stream in blocks, and all
  // of them before an answer is read and at the end.
  void send(std::string_view bytes);
  void sendPending();

  std::istream& in_;
  std::ostream& out_;
  bool echo_;
  ScreenBytes bytes_;
  bool fresh_ = true;
  bool stayed_ = false;
  LineReader* reader_ = nullptr;
  std::string pending_;
  std::string open_;  // with a reader: the screen line's text not yet written
  bool terminal_ = false;
  std::ostream* notes_ = nullptr;
};

// The Unicode text of a code page 437 byte of the map's ranges, or empty.
std::string_view cp437Utf8(unsigned char byte);

}  // namespace korvel
