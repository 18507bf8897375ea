// The file layer's system calls on Windows.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <system_error>

#include "core/platform_files.h"

namespace korvel::platform {

namespace {

// A handle on what the path names after links, opened with no access so that
// nothing about the file changes; INVALID_HANDLE_VALUE when there is none.
// Folders need FILE_FLAG_BACKUP_SEMANTICS to be opened at all.
HANDLE openForQuery(const std::filesystem::path& path) {
  return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Only a file on a disk is a regular file: a console, a pipe, a serial port or
// the NUL device under a name (NUL, CON, COM1 name devices in every folder)
// is not.
bool isRegular(HANDLE h) {
  if (GetFileType(h) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileInformationByHandle(h, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The descriptor of an open handle of a regular file, or -1 (the handle is
// then closed).
int descriptorOf(HANDLE h, int flags) {
  if (h == INVALID_HANDLE_VALUE) return -1;
  if (!isRegular(h)) {
    CloseHandle(h);
    return -1;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), flags | _O_BINARY);
  if (fd < 0) CloseHandle(h);
  return fd;
}

}  // namespace

FileKind kindAfterLinks(const std::filesystem::path& path) {
  HANDLE h = openForQuery(path);
  if (h == INVALID_HANDLE_VALUE) {
    // A link whose target is missing is there, but it is no file.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ? FileKind::Other : FileKind::Missing;
  }
  FileKind kind = FileKind::Other;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info)) {
    kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::Regular;
  }
  CloseHandle(h);
  return kind;
}

// The volume's serial number and the file's index on it, which name one file
// whatever link or spelling leads to it.
std::optional<FileId> idAfterLinks(const std::filesystem::path& path) {
  HANDLE h = openForQuery(path);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  if (!ok) return std::nullopt;
  return FileId{info.dwVolumeSerialNumber,
                (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

int openRegularForReading(const std::filesystem::path& path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return descriptorOf(h, _O_RDONLY);
}

int openRegularForWriting(const std::filesystem::path& path) {
  HANDLE h =
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return -1;
  // Emptied only once it is known to be a regular file.
  if (!isRegular(h) || !SetEndOfFile(h)) {
    CloseHandle(h);
    return -1;
  }
  return descriptorOf(h, _O_WRONLY);
}

long readBytes(int descriptor, char* to, std::size_t size) {
  const unsigned chunk = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
  return _read(descriptor, to, chunk);
}

bool seekTo(int descriptor, std::uint64_t offset) {
  if (offset > static_cast<std::uint64_t>(LLONG_MAX)) return false;
  const auto at = static_cast<long long>(offset);
  return _lseeki64(descriptor, at, SEEK_SET) == at;
}

bool writeBytes(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const unsigned chunk = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
    int n = _write(descriptor, bytes, chunk);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool closeDescriptor(int descriptor) { return _close(descriptor) == 0; }

std::string lastFileError() {
  // The handle calls set the system's error, the descriptor calls errno.
  if (const DWORD error = GetLastError(); error != 0) return std::system_category().message(static_cast<int>(error));
  return std::generic_category().message(errno);
}

}  // namespace korvel::platform
