/*
 * Writes files by way of a temporary file in the target's folder, renamed into place once it is
 * complete and closed, so a failed write leaves the target as it was. The disk is reached through
 * WriteFolder, whose disk version is one shared object. FileBatch puts several such writes
 * together and removes the new files again in undo, which its destructor also calls. Reading goes
 * the other way, into one string, with a size limit checked before and during the read.
 */
#include "dbtool/write_files.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>

#include "core/files.h"
#include "core/format.h"
#include "core/platform_files.h"

namespace korvel::db {

namespace fs = std::filesystem;

namespace {

// A name in the same folder that no file uses: the file's name with a
// hidden prefix and a number.
fs::path temporaryFor(const WriteFolder& folder, const fs::path& path) {
  // Shared by the calls of this process, so two writes at once get different numbers; the check
  // below deals with names that other programs or earlier runs left behind.
  static std::atomic<unsigned> counter{0};
  for (int tries = 0; tries < 1000; ++tries) {
    fs::path candidate =
        path.parent_path() / ("." + path.filename().string() + ".korvel-db-" + std::to_string(counter++) + ".tmp");
    std::error_code ec;
    if (folder.kindAfterLinks(candidate) == FileKind::Missing &&
        !fs::is_symlink(fs::symlink_status(candidate, ec)))  // nor a dangling link
      return candidate;
  }
  // The empty path tells writeWhole that 1000 names in a row were taken.
  return {};
}

bool writeTemporary(WriteFolder& folder, const fs::path& path, const FilePieces& pieces, std::string& why) {
  auto sink = folder.create(path);
  if (!sink) {
    why = "its folder does not let a file be made (" + folder.lastError() + ")";
    return false;
  }
  bool ok = pieces([&sink](std::string_view piece) { return sink->write(piece.data(), piece.size()); });
  if (!ok) why = "not every byte could be written (" + folder.lastError() + ")";
  // The sink is closed even after a failed write, and before the caller renames or removes the
  // file. A close failure sets `why` only if the write went well, so the first cause is the one
  // reported.
  const bool closed = sink->close();
  if (ok && !closed) why = "it could not be closed in order (" + folder.lastError() + ")";
  return closed && ok;
}

// The bytes as one piece.
FilePieces whole(std::string_view bytes) {
  // The lambda keeps a view, not a copy: the bytes must outlive the FilePieces. Both callers use
  // it up within their own call.
  return [bytes](const std::function<bool(std::string_view)>& put) { return put(bytes); };
}

class DiskWriteFolder : public WriteFolder {
 public:
  FileKind kindAfterLinks(const fs::path& path) const override { return platform::kindAfterLinks(path); }
  std::unique_ptr<ByteSink> create(const fs::path& path) override {
    auto sink = files_.openForWriting(path);
    if (!sink) error_ = platform::lastFileError();
    return sink;
  }
  bool rename(const fs::path& from, const fs::path& to) override {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error_ = ec.message();
    return !ec;
  }
  void remove(const fs::path& path) override {
    std::error_code ec;
    // The error is dropped, since removal is clean-up after a result that is already decided.
    fs::remove(path, ec);
  }
  std::string lastError() const override { return error_.empty() ? platform::lastFileError() : error_; }

 private:
  DiskFileSystem files_{"."};
  std::string error_;
};

}  // namespace

WriteFolder& diskWriteFolder() {
  static DiskWriteFolder disk;
  return disk;
}

WriteResult writeWhole(const fs::path& path, std::string_view bytes, bool mayReplace, std::string* why,
                       WriteFolder& folder) {
  return writeWhole(path, whole(bytes), mayReplace, why, folder);
}

WriteResult writeWhole(const fs::path& path, const FilePieces& bytes, bool mayReplace, std::string* why,
                       WriteFolder& folder) {
  std::string cause;
  if (!why) why = &cause;
  FileKind kind = folder.kindAfterLinks(path);
  // Exists is also the answer when replacing is allowed but the path is something other than a
  // regular file, such as a folder.
  if (kind != FileKind::Missing && (!mayReplace || kind != FileKind::Regular)) return WriteResult::Exists;
  fs::path temporary = temporaryFor(folder, path);
  if (temporary.empty()) {
    *why = "no temporary name is free in its folder";
    return WriteResult::Failed;
  }
  if (!writeTemporary(folder, temporary, bytes, *why)) {
    folder.remove(temporary);
    return WriteResult::Failed;
  }
  // A name taken meanwhile is not replaced unless replacing was asked for.
  if (!mayReplace && folder.kindAfterLinks(path) != FileKind::Missing) {
    folder.remove(temporary);
    return WriteResult::Exists;
  }
  // Until this step the target has not been touched. Both names are in one folder, so the rename
  // need not cross file systems.
  if (!folder.rename(temporary, path)) {
    *why = "it could not be put in place (" + folder.lastError() + ")";
    folder.remove(temporary);
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

// Paths still in written_ when the batch ends are removed from the folder.
FileBatch::~FileBatch() { undo(); }

WriteResult FileBatch::write(const fs::path& path, std::string_view bytes, bool mayReplace, std::string* why) {
  return write(path, whole(bytes), mayReplace, why);
}

WriteResult FileBatch::write(const fs::path& path, const FilePieces& bytes, bool mayReplace, std::string* why) {
  // Asked before the write, since afterwards the path exists either way. A replaced file is not
  // listed, so undo neither deletes it nor brings back its old content.
  bool isNew = folder_.kindAfterLinks(path) == FileKind::Missing;
  WriteResult result = writeWhole(path, bytes, mayReplace, why, folder_);
  if (result == WriteResult::Written && isNew) written_.push_back(path);
  return result;
}

void FileBatch::undo() {
  for (const auto& p : written_) folder_.remove(p);
  // Emptying the list makes a second undo, such as the destructor's after an explicit call, do
  // nothing.
  written_.clear();
}

bool readWhole(const fs::path& path, std::string& out, std::string& why) {
  const DiskFileSystem files{path.parent_path().empty() ? fs::path(".") : path.parent_path()};
  return readWhole(files, path, out, why);
}

bool readWhole(const FileSystem& files, const fs::path& path, std::string& out, std::string& why) {
  // Cleared here and again on failures inside the loop, so `out` is empty whenever false is
  // returned.
  out.clear();
  auto size = files.sizeOf(path);
  if (files.kindOf(path) != FileKind::Regular || !size) {
    why = "cannot be read";
    return false;
  }
  if (*size > MaxWholeFileBytes) {
    why = "is larger than " + bytesNamed(MaxWholeFileBytes) + " (" + std::to_string(*size) +
          " bytes), the most korvel-db reads of one file";
    return false;
  }
  auto source = files.openForReading(path);
  if (!source) {
    why = "cannot be read";
    return false;
  }
  // Read straight into `out`, in blocks of up to 64 KiB: the first of the
  // size the file has (and a byte more, to find its end in the same read).
  constexpr size_t Block = 65536;
  // A file of 100 bytes gets a block of 101; one of 200000 bytes starts with 65536.
  size_t block = std::min<size_t>(static_cast<size_t>(*size) + 1, Block);
  while (true) {
    const size_t had = out.size();
    out.resize(had + block);
    long n = source->read(out.data() + had, block);
    // Cuts the string back to the bytes that arrived. A short read is no error: the loop goes on
    // until a read gives 0.
    out.resize(had + static_cast<size_t>(n > 0 ? n : 0));
    if (n < 0) {
      why = "cannot be read";
      out.clear();
      return false;
    }
    if (n == 0) break;
    // The file may have grown since its size was asked, so the limit is checked on what was really
    // read; `out` passes it by at most one block.
    if (out.size() > MaxWholeFileBytes) {
      why = "is larger than " + bytesNamed(MaxWholeFileBytes) + ", the most korvel-db reads of one file";
      out.clear();
      return false;
    }
    block = Block;
  }
  return true;
}

}  // namespace korvel::db
