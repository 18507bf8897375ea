// A session driven by scripted answers, with the screen captured and its
// files in memory (MemoryFileSystem); DiskScriptedSession runs on a fresh
// temporary folder, for the tests that need the disk itself. For unit tests
// of the dialogues.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/console.h"
#include "core/files.h"
#include "core/memory_files.h"
#include "core/platform.h"
#include "core/session.h"

namespace korvel::testing {

class TempFolder {
 public:
  TempFolder() { path_ = platform::makeTemporaryFolder("korvel-test-"); }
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

// The files of a MemoryFileSystem, written and read as a folder's.
class MemoryFolder {
 public:
  explicit MemoryFolder(MemoryFileSystem& files) : files_(files) {}
  void write(const std::string& name, std::string_view content) const { files_.add(name, std::string(content)); }
  std::string read(const std::string& name) const { return files_.has(name) ? files_.contents(name) : std::string(); }
  bool has(const std::string& name) const { return files_.has(name); }

 private:
  MemoryFileSystem& files_;
};

// Answers are given one per line; the screen is what a piped run would show.
struct ScriptedSession {
  explicit ScriptedSession(std::string answers = {})
      : in(std::move(answers)), console(in, out, true), folder(files), session(console, files) {}

  void answers(const std::string& text) {
    in.str(text);
    in.clear();
  }
  std::string screen() {
    console.finish();
    return out.str();
  }

  std::istringstream in;
  std::ostringstream out;
  Console console;
  MemoryFileSystem files;
  MemoryFolder folder;
  Session session;
};
// The same on a temporary folder of the disk.
struct DiskScriptedSession {
  explicit DiskScriptedSession(std::string answers = {})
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
