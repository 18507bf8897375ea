// The answers kept across runs for recall on a terminal.
//
// The history file holds one answer a line, oldest first ("\n" line ends),
// at most MaxAnswers of them. It is read once when the run starts and written
// once when it ends; a file that cannot be read or written is passed over
// without a word, and a run never fails because of it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class AnswerHistory {
 public:
  static constexpr std::size_t MaxAnswers = 1000;
  // Longer answers are neither kept nor read back.
  static constexpr std::size_t MaxAnswerBytes = 4096;

  // `file` empty: the answers of this run only, nothing read or written.
  explicit AnswerHistory(std::filesystem::path file = {}) : file_(std::move(file)) {}

  // Reads the file: its last MaxAnswers answers become the earlier answers.
  // Every "\r" at a line's end belongs to its line end; lines that are then
  // empty or too long are skipped; a missing, unreadable or
  // irregular file (a folder, a device) gives no answers.
  void load();
  // Adds an answer of this run. An empty answer, one too long, one that
  // could not be read back from its line as it is (holding "\n" or ending in
  // "\r"), and a repeat of the answer just before it are not kept; true when
  // it was kept.
  bool add(std::string_view answer);
  // Writes the file: what it holds now (another run may have written it
  // since load()) followed by this run's answers, cut to the last MaxAnswers.
  // The folders are made where missing; runs that save at once take turns
  // through a lock file beside it (the file's name with ".lock"), so that
  // none loses the answers of another. The file is replaced whole through a
  // temporary file beside it, so a failed write leaves the old one. Returns
  // false when it could not be written (nothing is shown).
  bool save() const;

  // Earlier answers and this run's, oldest first.
  const std::vector<std::string>& answers() const { return answers_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::vector<std::string> answers_;
  std::vector<std::string> added_;  // this run's, in order
};

// The history file of the environment: $XDG_STATE_HOME/korvel/history when
// XDG_STATE_HOME is an absolute path, else $HOME/.local/state/korvel/history;
// empty when neither gives one. Arguments may be null (unset).
std::filesystem::path historyFileFor(const char* xdgStateHome, const char* home);

// Reads answers from `text` (one a line) into the last MaxAnswers that pass
// the rules of load(). Exposed for the tests.
std::vector<std::string> historyLines(std::string_view text);

}  // namespace korvel
