// The file layer's system calls on POSIX systems.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/platform_files.h"

namespace korvel::platform {

FileKind kindAfterLinks(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // A link whose target is missing is there, but it is no file.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0) return FileKind::Other;
    return FileKind::Missing;
  }
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  if (S_ISDIR(st.st_mode)) return FileKind::Folder;
  return FileKind::Other;
}

std::optional<FileId> idAfterLinks(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

namespace {

// Opened with O_NONBLOCK, so that a FIFO or a device cannot make the open
// wait; the descriptor is kept only for a regular file, and then made
// blocking again.
int openRegular(const std::filesystem::path& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

}  // namespace

int openRegularForReading(const std::filesystem::path& path) { return openRegular(path, O_RDONLY); }

int openRegularForWriting(const std::filesystem::path& path) {
  int fd = openRegular(path, O_WRONLY | O_CREAT);
  // Emptied only once it is known to be a regular file.
  if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

long readBytes(int descriptor, char* to, std::size_t size) {
  while (true) {
    ssize_t n = ::read(descriptor, to, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) return -1;
  }
}

bool seekTo(int descriptor, std::uint64_t offset) {
  return ::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

bool writeBytes(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(descriptor, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool closeDescriptor(int descriptor) { return ::close(descriptor) == 0; }

std::string lastFileError() { return std::generic_category().message(errno); }

}  // namespace korvel::platform

#endif  // _WIN32
