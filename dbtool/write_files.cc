#include "dbtool/write_files.h"

#include <atomic>
#include <cstdint>
#include <system_error>

#include "core/files.h"
#include "core/platform_files.h"

namespace korvel::db {

namespace fs = std::filesystem;

namespace {

// A name in the same folder that no file uses: the file's name with a
// hidden prefix and a number.
fs::path temporaryFor(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  for (int tries = 0; tries < 1000; ++tries) {
    fs::path candidate =
        path.parent_path() / ("." + path.filename().string() + ".korvel-db-" + std::to_string(counter++) + ".tmp");
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  return {};
}

bool writeTemporary(const fs::path& path, const FilePieces& pieces, std::string& why) {
  int fd = platform::openRegularForWriting(path);
  if (fd < 0) {
    why = "its folder does not let a file be made (" + platform::lastFileError() + ")";
    return false;
  }
  bool ok = pieces([fd](std::string_view piece) { return platform::writeBytes(fd, piece.data(), piece.size()); });
  if (!ok) why = "not every byte could be written (" + platform::lastFileError() + ")";
  const bool closed = platform::closeDescriptor(fd);
  if (ok && !closed) why = "it could not be closed in order (" + platform::lastFileError() + ")";
  return closed && ok;
}

// The bytes as one piece.
FilePieces whole(std::string_view bytes) {
  return [bytes](const std::function<bool(std::string_view)>& put) { return put(bytes); };
}

}  // namespace

WriteResult writeWhole(const fs::path& path, std::string_view bytes, bool mayReplace, std::string* why) {
  return writeWhole(path, whole(bytes), mayReplace, why);
}

WriteResult writeWhole(const fs::path& path, const FilePieces& bytes, bool mayReplace, std::string* why) {
  std::error_code ec;
  std::string cause;
  if (!why) why = &cause;
  FileKind kind = platform::kindAfterLinks(path);
  if (kind != FileKind::Missing && (!mayReplace || kind != FileKind::Regular)) return WriteResult::Exists;
  fs::path temporary = temporaryFor(path);
  if (temporary.empty()) {
    *why = "no temporary name is free in its folder";
    return WriteResult::Failed;
  }
  if (!writeTemporary(temporary, bytes, *why)) {
    fs::remove(temporary, ec);
    return WriteResult::Failed;
  }
  // A name taken meanwhile is not replaced unless replacing was asked for.
  if (!mayReplace && platform::kindAfterLinks(path) != FileKind::Missing) {
    fs::remove(temporary, ec);
    return WriteResult::Exists;
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    *why = "it could not be put in place (" + ec.message() + ")";
    fs::remove(temporary, ec);
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

FileBatch::~FileBatch() { undo(); }

WriteResult FileBatch::write(const fs::path& path, std::string_view bytes, bool mayReplace, std::string* why) {
  return write(path, whole(bytes), mayReplace, why);
}

WriteResult FileBatch::write(const fs::path& path, const FilePieces& bytes, bool mayReplace, std::string* why) {
  bool isNew = platform::kindAfterLinks(path) == FileKind::Missing;
  WriteResult result = writeWhole(path, bytes, mayReplace, why);
  if (result == WriteResult::Written && isNew) written_.push_back(path);
  return result;
}

void FileBatch::undo() {
  std::error_code ec;
  for (const auto& p : written_) fs::remove(p, ec);
  written_.clear();
}

bool readWhole(const fs::path& path, std::string& out, std::string& why) {
  out.clear();
  DiskFileSystem files{path.parent_path().empty() ? fs::path(".") : path.parent_path()};
  auto size = files.sizeOf(path);
  if (files.kindOf(path) != FileKind::Regular || !size) {
    why = "cannot be read";
    return false;
  }
  if (*size > MaxWholeFileBytes) {
    why = "is larger than 64 MiB (" + std::to_string(*size) + " bytes), the most korvel-db reads of one file";
    return false;
  }
  auto source = files.openForReading(path);
  if (!source) {
    why = "cannot be read";
    return false;
  }
  char block[65536];
  while (true) {
    long n = source->read(block, sizeof block);
    if (n < 0) {
      why = "cannot be read";
      out.clear();
      return false;
    }
    if (n == 0) break;
    if (out.size() + static_cast<size_t>(n) > MaxWholeFileBytes) {
      why = "is larger than 64 MiB, the most korvel-db reads of one file";
      out.clear();
      return false;
    }
    out.append(block, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace korvel::db
