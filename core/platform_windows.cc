#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/platform.h"

namespace korvel::platform {

namespace {
HANDLE handle(Stream stream) {
  switch (stream) {
    case Stream::Input:
      return GetStdHandle(STD_INPUT_HANDLE);
    case Stream::Output:
      return GetStdHandle(STD_OUTPUT_HANDLE);
    case Stream::Error:
      break;
  }
  return GetStdHandle(STD_ERROR_HANDLE);
}

// The console's output code page before the program changed it; 0 while it
// is unchanged.
UINT savedCodePage = 0;

void restoreCodePage() {
  if (savedCodePage != 0) SetConsoleOutputCP(savedCodePage);
  savedCodePage = 0;
}

BOOL WINAPI onControl(DWORD) {
  restoreCodePage();
  return FALSE;  // and on to the system's own handling, which ends the program
}
}  // namespace

// GetConsoleMode succeeds only on a console; _isatty would also say yes for NUL.
bool isTerminal(Stream stream) {
  DWORD mode = 0;
  return GetConsoleMode(handle(stream), &mode) != 0;
}

void useBinaryStandardStreams() {
  // A console keeps text mode, where Ctrl-Z ends the input as users expect.
  if (!isTerminal(Stream::Input)) _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

// The map's bytes are code page 437, which the program sets on the console.
bool screenIsUtf8ByDefault() { return false; }

void setScreenCharacterSet(bool utf8) {
  if (!isTerminal(Stream::Output)) return;
  const UINT before = GetConsoleOutputCP();
  if (before == 0) return;
  if (!SetConsoleOutputCP(utf8 ? CP_UTF8 : 437)) return;
  if (savedCodePage == 0) {
    savedCodePage = before;
    std::atexit(restoreCodePage);
    SetConsoleCtrlHandler(onControl, TRUE);
  }
}

bool driveLetterNamesDrive() { return true; }

bool namesIgnoreCase() { return true; }

std::string_view buildNotes() {
  return "The Windows build has no line editing (the console's own editing keys work\n"
         "within a run) and no SPSS, Stata and SAS files (korvel-db imports CLDF folders\n"
         "and exports CSV only); README.txt beside the programs says what it needs.\n";
}

std::filesystem::path makeTemporaryFolder(std::string_view prefix) {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) return {};
  std::random_device seed;
  std::mt19937 pick{seed()};
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name{prefix};
    for (int i = 0; i < 8; ++i) name += Letters[pick() % (sizeof Letters - 1)];
    auto path = base / name;
    // create_directory is false, without an error, when the name is taken.
    if (std::filesystem::create_directory(path, ec)) return path;
    if (ec) return {};
  }
  return {};
}

FileLock::FileLock(const std::filesystem::path& file) {
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  handle_ = h;
  OVERLAPPED whole{};
  held_ = LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) != 0;
}

FileLock::~FileLock() {
  if (!handle_) return;
  if (held_) {
    OVERLAPPED whole{};
    UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &whole);
  }
  CloseHandle(handle_);
}

std::string shellWord(std::string_view text) {
  const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("-_./:,+=@%\\").find(c) != std::string_view::npos;
  });
  if (plain) return std::string(text);
  // A double quote cannot stand in a Windows file name.
  return "\"" + std::string(text) + "\"";
}

}  // namespace korvel::platform
