// Line editing with libedit (built only where the library is found).
#include "core/line_editor.h"

#include <histedit.h>

#include <clocale>
#include <cstdio>
#include <cwchar>

namespace korvel {
namespace {

// True when the editor can show `text` as a prompt: printable characters of
// the locale's character set, so that it knows their screen width.
bool showable(std::string_view text) {
  std::mbstate_t state{};
  while (!text.empty()) {
    wchar_t c = 0;
    std::size_t n = std::mbrtowc(&c, text.data(), text.size(), &state);
    if (n == 0 || n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) return false;
    if (wcwidth(c) < 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

// Ctrl-D: the end of input on an empty line, as on a terminal without the
// editor (and, unlike the editor's own binding, without showing "^D");
// otherwise it deletes the character under the cursor.
unsigned char endOrDelete(EditLine* el, int) {
  const LineInfo* line = el_line(el);
  if (line->buffer == line->lastchar) return CC_EOF;
  if (line->cursor == line->lastchar) return CC_NORM;
  el_cursor(el, 1);
  el_deletestr(el, 1);
  return CC_REFRESH;
}

class Libedit final : public LineReader {
 public:
  Libedit(EditLine* el, History* hist, AnswerHistory& answers) : el_(el), hist_(hist), answers_(answers) {
    HistEvent event;
    ::history(hist_, &event, H_SETSIZE, static_cast<int>(AnswerHistory::MaxAnswers));
    for (const auto& answer : answers_.answers()) ::history(hist_, &event, H_ENTER, answer.c_str());
    el_set(el_, EL_CLIENTDATA, this);
    el_set(el_, EL_PROMPT, &Libedit::promptOf);
    el_set(el_, EL_EDITOR, "emacs");
    // Restores the terminal before a signal ends the program, and follows
    // changes of the window's size.
    el_set(el_, EL_SIGNAL, 1);
    el_set(el_, EL_HIST, ::history, hist_);
    // Wide names: the editor keeps them as given (it copies narrow ones and
    // never frees the copies).
    el_wset(el_, EL_ADDFN, L"korvel-end-or-delete", L"End of input on an empty line, else delete", &endOrDelete);
    el_set(el_, EL_BIND, "^D", "korvel-end-or-delete", nullptr);
    el_source(el_, nullptr);  // the user's ~/.editrc, where there is one
  }
  ~Libedit() override {
    el_end(el_);
    history_end(hist_);
  }
  Libedit(const Libedit&) = delete;
  Libedit& operator=(const Libedit&) = delete;

  std::optional<std::string> read(std::string_view prompt) override {
    if (showable(prompt)) {
      prompt_.assign(prompt);
    } else {
      // Shown as it is; the editor then counts columns from the prompt's end.
      std::fwrite(prompt.data(), 1, prompt.size(), stdout);
      prompt_.clear();
    }
    int count = 0;
    const char* line = el_gets(el_, &count);
    std::fflush(stdout);
    if (!line || count <= 0) return std::nullopt;
    std::string answer{line, static_cast<std::size_t>(count)};
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    if (answers_.add(answer)) {
      HistEvent event;
      ::history(hist_, &event, H_ENTER, answer.c_str());
    }
    return answer;
  }

 private:
  static char* promptOf(EditLine* el) {
    void* self = nullptr;
    el_get(el, EL_CLIENTDATA, &self);
    return static_cast<Libedit*>(self)->prompt_.data();
  }

  EditLine* el_;
  History* hist_;
  AnswerHistory& answers_;
  std::string prompt_;
};

}  // namespace

bool lineEditingBuilt() { return true; }

std::unique_ptr<LineReader> terminalLineEditor(AnswerHistory& history) {
  // Typed letters beyond ASCII are read in the terminal's character set.
  std::setlocale(LC_CTYPE, "");
  History* hist = history_init();
  if (!hist) return nullptr;
  EditLine* el = el_init("korvel", stdin, stdout, stderr);
  if (!el) {
    history_end(hist);
    return nullptr;
  }
  return std::make_unique<Libedit>(el, hist, history);
}

}  // namespace korvel
