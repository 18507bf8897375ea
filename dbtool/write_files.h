// Writing files so that a failure leaves nothing behind: every file is first
// written whole under a temporary name in its own folder and only then
// renamed to its name, so a file either stands complete or not at all.
//
// writeWhole() writes one file that way: with `mayReplace` false a file
// already there is never replaced (nor a name that is anything but a file).
// FileBatch writes several files, each through a temporary name, and takes
// them all away again when one of them fails, so that a dataset is written
// whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"

namespace korvel::db {

// Bytes read whole from one file at most (64 MiB): a larger file is refused.
inline constexpr std::uintmax_t MaxWholeFileBytes = 64ull * 1024 * 1024;

enum class WriteResult { Written, Exists, Failed };

// Where korvel-db writes: the disk (diskWriteFolder) or, for tests, files
// held in memory that can be told to fail. Paths are whole paths.
class WriteFolder {
 public:
  virtual ~WriteFolder() = default;
  virtual FileKind kindAfterLinks(const std::filesystem::path& path) const = 0;
  // A new file open for writing; nothing when it cannot be made.
  virtual std::unique_ptr<ByteSink> create(const std::filesystem::path& path) = 0;
  // `from` takes the name `to`, replacing a file there.
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void remove(const std::filesystem::path& path) = 0;
  // What the system said of the last call that failed.
  virtual std::string lastError() const = 0;
};
WriteFolder& diskWriteFolder();

// `why`, when given, gets what went wrong on Failed ("its folder does not let
// a file be made (Permission denied)", "not every byte could be written (No
// space left on device)").
WriteResult writeWhole(const std::filesystem::path& path, std::string_view bytes, bool mayReplace,
                       std::string* why = nullptr, WriteFolder& folder = diskWriteFolder());

// A file's bytes made while it is written, so that a large file is never
// whole in memory: the function hands each piece to `put` (false when the
// piece could not be written) and is false when it stopped for that.
using FilePieces = std::function<bool(const std::function<bool(std::string_view)>& put)>;
WriteResult writeWhole(const std::filesystem::path& path, const FilePieces& pieces, bool mayReplace,
                       std::string* why = nullptr, WriteFolder& folder = diskWriteFolder());

class FileBatch {
 public:
  explicit FileBatch(WriteFolder& folder = diskWriteFolder()) : folder_(folder) {}
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;
  // Takes away what the batch wrote unless it was kept.
  ~FileBatch();

  WriteResult write(const std::filesystem::path& path, std::string_view bytes, bool mayReplace = false,
                    std::string* why = nullptr);
  WriteResult write(const std::filesystem::path& path, const FilePieces& pieces, bool mayReplace = false,
                    std::string* why = nullptr);
  // The files written stay.
  void keep() { written_.clear(); }
  // Takes away every new file the batch wrote.
  void undo();

 private:
  WriteFolder& folder_;
  std::vector<std::filesystem::path> written_;
};

// Reads a whole regular file of at most MaxWholeFileBytes. `why` says what
// went wrong otherwise ("cannot be read", "is larger than ..."); nothing of a
// file that fails part of the way is kept. The first form reads from the
// disk, the second through `files` (a resolved path).
bool readWhole(const std::filesystem::path& path, std::string& out, std::string& why);
bool readWhole(const FileSystem& files, const std::filesystem::path& path, std::string& out, std::string& why);

}  // namespace korvel::db
