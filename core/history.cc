#include "core/history.h"

#include "core/platform.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace korvel {
namespace {

// A file longer than this is read from this far before its end: it can only
// have grown so by hand, and its last answers are the ones that count.
constexpr std::uintmax_t MaxReadBytes = 8u << 20;

std::string readTail(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  bool cut = size > MaxReadBytes;
  if (cut) in.seekg(static_cast<std::streamoff>(size - MaxReadBytes));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {};
  if (cut) {
    // The first line read is a piece of an answer.
    auto end = text.find('\n');
    // With no line end in the part read, all of it belongs to one cut line and is dropped.
    text.erase(0, end == text.npos ? text.size() : end + 1);
  }
  return text;
}

// An answer is kept only as it can be read back from its line: not empty,
// not too long, no line end in it and no "\r" at its end (which reading
// takes for part of a line end).
bool keepable(std::string_view answer) {
  return !answer.empty() && answer.size() <= AnswerHistory::MaxAnswerBytes && answer.find('\n') == answer.npos &&
         answer.back() != '\r';
}

void append(std::vector<std::string>& answers, std::string_view answer) {
  if (!keepable(answer)) return;
  if (!answers.empty() && answers.back() == answer) return;
  answers.emplace_back(answer);
}

void cutToLimit(std::vector<std::string>& answers) {
  if (answers.size() > AnswerHistory::MaxAnswers)
    answers.erase(answers.begin(), answers.end() - static_cast<std::ptrdiff_t>(AnswerHistory::MaxAnswers));
}

}  // namespace

std::vector<std::string> historyLines(std::string_view text) {
  std::vector<std::string> answers;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    // A line end of "\r\n", also one doubled by an editor.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (keepable(line)) answers.emplace_back(line);
  }
  cutToLimit(answers);
  return answers;
}

void AnswerHistory::load() {
  if (file_.empty()) return;
  answers_ = historyLines(readTail(file_));
  // answers_ has just been replaced, so this run's answers are put back after those of the file;
  // load() may therefore follow add().
  for (const auto& answer : added_) append(answers_, answer);
  cutToLimit(answers_);
}

bool AnswerHistory::add(std::string_view answer) {
  // The comparison includes loaded answers: repeating the last answer of the file as the first of
  // this run adds nothing.
  if (!keepable(answer) || (!answers_.empty() && answers_.back() == answer)) return false;
  answers_.emplace_back(answer);
  added_.emplace_back(answer);
  cutToLimit(answers_);
  return true;
}

bool AnswerHistory::save() const {
  if (file_.empty()) return false;
  if (added_.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) return false;
  // Runs that end together take turns: each reads what the one before it
  // wrote and adds its own answers, so none is lost.
  std::filesystem::path lockName = file_;
  lockName += ".lock";
  const platform::FileLock lock(lockName);
  if (!lock.held()) return false;
  std::vector<std::string> answers = historyLines(readTail(file_));
  for (const auto& answer : added_) append(answers, answer);
  cutToLimit(answers);

  std::filesystem::path temporary = file_;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    // The answers are the user's own: readable by the user alone.
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ec);
    for (const auto& answer : answers) out << answer << '\n';
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, file_, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

std::filesystem::path historyFileFor(const char* xdgStateHome, const char* home) {
  std::filesystem::path base;
  if (xdgStateHome && *xdgStateHome && std::filesystem::path(xdgStateHome).is_absolute())
    base = xdgStateHome;
  else if (home && *home)
    base = std::filesystem::path(home) / ".local" / "state";
  else
    return {};
  return base / "korvel" / "history";
}

}  // namespace korvel
