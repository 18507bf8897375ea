// The history file of the answers: piece 0 is the file as a run finds it,
// piece 1 the answers of a run (one a line). The file is read, the answers are
// added, and it is written and read again, on the disk as the program does.
// What is read back must keep to the file's rules (at most MaxAnswers
// answers, none empty, too long or holding a line end) and must be the
// answers the run held: none lost, none changed.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/history.h"
#include "core/platform.h"
#include "fuzz/harness.h"

namespace {

// A folder of its own for the whole fuzzing process.
struct HistoryFolder {
  HistoryFolder() : path(korvel::platform::makeTemporaryFolder("korvel-fuzz-history-")) {}
  ~HistoryFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

void checkRules(const std::vector<std::string>& answers) {
  if (answers.size() > korvel::AnswerHistory::MaxAnswers) abort();
  for (const auto& answer : answers)
    if (answer.empty() || answer.size() > korvel::AnswerHistory::MaxAnswerBytes || answer.find('\n') != answer.npos)
      abort();
}

}  // namespace

KORVEL_FUZZ_TARGET(history) {
  using korvel::AnswerHistory;
  auto parts = korvel::fuzz::splitParts(data, size);
  checkRules(korvel::historyLines(parts[0]));

  static HistoryFolder folder;
  const auto file = folder.path / "state" / "history";
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (parts[0] != "!") {
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary).write(parts[0].data(), static_cast<std::streamsize>(parts[0].size()));
  }
  AnswerHistory history(file);
  history.load();
  checkRules(history.answers());
  if (parts.size() > 1) {
    // A run's answers past the limit each push the oldest out; a hundred of
    // them show that as well as thousands would.
    std::string_view answers = parts[1];
    for (size_t added = 0; !answers.empty() && added < AnswerHistory::MaxAnswers + 100; ++added) {
      size_t end = std::min(answers.find('\n'), answers.size());
      history.add(answers.substr(0, end));
      answers.remove_prefix(std::min(end + 1, answers.size()));
    }
  }
  checkRules(history.answers());
  if (!history.save()) return;
  AnswerHistory again(file);
  again.load();
  if (again.answers() != history.answers()) abort();
}
