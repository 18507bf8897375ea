/*
 * Answers the platform questions for POSIX systems. Several functions are empty or constant,
 * because these systems need no stream or console switching; the rest lean on the locale
 * variables, mkdtemp() and flock().
 */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/platform.h"

namespace korvel::platform {

namespace {
int descriptor(Stream stream) {
  switch (stream) {
    case Stream::Input:
      return STDIN_FILENO;
    case Stream::Output:
      return STDOUT_FILENO;
    case Stream::Error:
      break;
  }
  return STDERR_FILENO;
}

bool utf8Locale() {
  // The first of these that is set decides, as for the C library's locale.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset: with LC_ALL empty and LANG "en_US.UTF-8" the answer is
    // true, but LC_ALL "C" decides first and gives false.
    if (value && *value) {
      std::string_view v{value};
      return v.find("UTF-8") != v.npos || v.find("utf8") != v.npos || v.find("utf-8") != v.npos ||
             v.find("UTF8") != v.npos;
    }
  }
  return false;
}
}  // namespace

bool isTerminal(Stream stream) { return isatty(descriptor(stream)) == 1; }

void useBinaryStandardStreams() {}

bool screenIsUtf8ByDefault() { return isTerminal(Stream::Output) && utf8Locale(); }

void setScreenCharacterSet(bool) {}

bool driveLetterNamesDrive() { return false; }

bool namesIgnoreCase() { return false; }

std::string_view buildNotes() { return {}; }

std::filesystem::path makeTemporaryFolder(std::string_view prefix) {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp() replaces the six X in place, so pattern then names the folder made.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

FileLock::FileLock(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // Stored plus one, so that descriptor 0 does not look like the null handle of a failed open.
  handle_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(fd) + 1);
  int result;
  do {
    // The lock belongs to this open of the file, so a second FileLock in the same process waits as
    // well. A signal only restarts the wait.
    result = ::flock(fd, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  held_ = result == 0;
}

FileLock::~FileLock() {
  if (!handle_) return;
  const int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(handle_) - 1);
  if (held_) ::flock(fd, LOCK_UN);
  ::close(fd);
}

std::string shellWord(std::string_view text) {
  const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("-_./:,+=@%").find(c) != std::string_view::npos;
  });
  if (plain) return std::string(text);
  std::string quoted = "'";
  // A quote cannot stand inside '...', so it closes, adds \' and reopens: it's becomes 'it'\''s'.
  // Empty text gives ''.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace korvel::platform
