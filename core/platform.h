// What differs between the systems the program is built for (Linux and other
// POSIX systems; Windows): the standard streams and the console, the rules of
// file names, temporary folders. Everything else in the program is the same
// source on both. platform_posix.cc and platform_windows.cc hold the two
// sides; the build takes one of them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvel::platform {

enum class Stream { Input, Output, Error };

// True when the stream is an interactive terminal (on Windows: a console
// window; a redirection to NUL is not one).
bool isTerminal(Stream stream);

// Makes standard input (unless it is a console), standard output and standard
// error pass bytes unchanged, so that piped and redirected output is byte for
// byte the same on every system (Windows would otherwise write CR before every
// LF). Call before anything is read or written.
void useBinaryStandardStreams();

// The character set the screen shows by default: true for UTF-8 (a POSIX
// terminal whose locale is UTF-8), false for code page 437.
bool screenIsUtf8ByDefault();

// On a Windows console, shows the bytes written from now on as UTF-8 text
// (`utf8`) or as code page 437 characters, and gives the console its own code
// page back when the program ends (normally, on exit() or on Ctrl-C). Nothing
// elsewhere: a POSIX terminal shows what its locale says, and files and pipes
// take the bytes as they are.
void setScreenCharacterSet(bool utf8);

// True when a leading drive letter and colon ("A:NAME") names that drive; on
// POSIX systems it names the folder the program works in.
bool driveLetterNamesDrive();

// What the programs' --help adds about this system's build: on Windows, what
// the build lacks (line editing, SPSS, Stata and SAS files); nothing elsewhere.
std::string_view buildNotes();

// True when the system itself finds a file whatever the letter case of its
// name (Windows); otherwise the file layer looks for a name that differs only
// in case.
bool namesIgnoreCase();

// A new, empty folder in the system's temporary folder, its name starting
// with `prefix`; an empty path when none could be made.
std::filesystem::path makeTemporaryFolder(std::string_view prefix);

// The text as one word of a command typed into the system's shell: as it is
// when it holds only letters, digits and - _ . / : , + = @ % (and \ on
// Windows), otherwise quoted ('...' on POSIX systems, "..." on Windows).
std::string shellWord(std::string_view text);

// An exclusive lock on a file (made when missing), held from construction,
// which waits for another holder to let go, until destruction. held() is false
// when the file could not be opened or locked. Every run that takes the lock
// of one file takes turns with the others, also in one process.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return held_; }

 private:
  void* handle_ = nullptr;  // the open file (a descriptor on POSIX systems)
  bool held_ = false;
};

}  // namespace korvel::platform
