// A session driven by scripted answers, with the screen captured and a fresh
// temporary folder as its disk. For unit tests of the dialogues.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/console.h"
#include "core/files.h"
#include "core/session.h"

namespace korvel::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, std::string_view content) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// Answers are given one per line; the screen is what a piped run would show.
struct ScriptedSession {
  explicit ScriptedSession(std::string answers = {})
      : in(std::move(answers)), console(in, out, true), files(folder.path()), session(console, files) {}

  void answers(const std::string& text) {
    in.str(text);
    in.clear();
  }
  std::string screen() {
    console.finish();
    return out.str();
  }

  TempFolder folder;
  std::istringstream in;
  std::ostringstream out;
  Console console;
  DiskFileSystem files;
  Session session;
};

}  // namespace korvel::testing
