#include "core/console.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

#include "core/line_editor.h"

namespace korvel {

Console::Console(std::istream& in, std::ostream& out, bool echo, ScreenBytes bytes)
    : in_(in), out_(out), echo_(echo), bytes_(bytes) {}

void Console::put(std::string_view record, bool stayMark) {
  // An empty record counts as a lone blank: it still starts a new line, and record[0] exists.
  if (record.empty()) record = " ";
  // After a stayed record the text continues the same line, so its first character is shown and
  // not taken as carriage control.
  if (stayed_) {
    emit(record);
  } else {
    switch (record[0]) {
      case '0':
        // On a fresh line a single break already leaves the blank line that '0' asks for.
        write(fresh_ ? "\n" : "\n\n");
        break;
      case '1':
        write(fresh_ ? "\f" : "\n\f");
        break;
      case '+':
        write("\r");
        break;
      default:
        if (!fresh_) write("\n");
        break;
    }
    emit(record.substr(1));
  }
  fresh_ = false;
  stayed_ = stayMark;
}

void Console::breakLine() {
  write("\n");
  fresh_ = true;
  stayed_ = false;
}

namespace {

bool controlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

}  // namespace

void Console::emit(std::string_view text) {
  // On a terminal, text from the database never steers the screen: a NUL
  // shows as a blank, any other control byte (an escape sequence's ESC, a CR,
  // a bell) as the Unicode picture of that control on a UTF-8 screen, "?" on
  // others.
  const bool guard = terminal_ && std::any_of(text.begin(), text.end(), controlByte);
  if (bytes_ == ScreenBytes::Raw && !guard) {
    write(text);
    return;
  }
  std::string shown;
  for (char c : text) {
    if (guard && controlByte(c)) {
      if (c == '\0') {
        shown += ' ';
      } else if (bytes_ == ScreenBytes::Utf8) {
        const unsigned picture = c == '\x7f' ? 0x2421u : 0x2400u + static_cast<unsigned char>(c);
        shown += static_cast<char>(0xE0 | (picture >> 12));
        shown += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
        shown += static_cast<char>(0x80 | (picture & 0x3F));
      } else {
        shown += '?';
      }
      continue;
    }
    std::string_view symbol = bytes_ == ScreenBytes::Utf8 ? cp437Utf8(static_cast<unsigned char>(c)) : "";
    if (symbol.empty())
      shown += c;
    else
      shown += symbol;
  }
  write(shown);
}

namespace {

// Screen bytes gathered before they go to the stream; on a terminal fewer,
// so that a long action's progress shows as soon as it did before.
constexpr size_t ScreenBlock = 64 * 1024;
constexpr size_t TerminalBlock = 8 * 1024;

}  // namespace

void Console::send(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() >= (terminal_ ? TerminalBlock : ScreenBlock)) sendPending();
}

void Console::sendPending() {
  if (pending_.empty()) return;
  out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  pending_.clear();
}

void Console::flush() {
  sendPending();
  out_.flush();
}

void Console::write(std::string_view bytes) {
  if (!reader_) {
    send(bytes);
    return;
  }
  auto end = bytes.find_last_of("\n\r\f");
  if (end == bytes.npos) {
    open_ += bytes;
    return;
  }
  send(open_);
  send(bytes.substr(0, end + 1));
  open_.assign(bytes.substr(end + 1));
}

std::string Console::answer() {
  sendPending();
  out_.flush();
  if (!out_) throw ScreenLost{};
  if (reader_) {
    std::optional<std::string> typed = reader_->read(open_);
    open_.clear();
    if (!typed) throw EndOfInput{};
    fresh_ = true;
    return std::move(*typed);
  }
  std::string text;
  if (!std::getline(in_, text)) throw EndOfInput{};
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (echo_) out_ << text << '\n';
  fresh_ = true;
  return text;
}

void Console::note(std::string_view text) {
  if (!notes_) return;
  flush();  // what the screen shows before the note comes first
  *notes_ << text << '\n';
  notes_->flush();
}

void Console::finish() {
  sendPending();
  out_ << open_;
  open_.clear();
  if (!fresh_) out_ << '\n';
  fresh_ = true;
  out_.flush();
  if (!out_) throw ScreenLost{};
}

// Bytes outside 128-165 and 200-208 give an empty result, on which emit() writes the byte
// unchanged.
std::string_view cp437Utf8(unsigned char byte) {
  static constexpr std::array<std::string_view, 38> low = {
      "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ", "Æ",
      "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ"};
  static constexpr std::array<std::string_view, 9> box = {"╚", "╔", "╩", "╦", "╠", "═", "╬", "╧", "╨"};
  if (byte >= 128 && byte <= 165) return low[byte - 128];
  if (byte >= 200 && byte <= 208) return box[byte - 200];
  return {};
}

}  // namespace korvel
