// Files held in memory, for tests of everything that reads and writes files:
// each file can be told to fail (its open, a read after so many bytes, a
// write after so many bytes, its close), and the whole can be given the
// room of a small disk, so that writes beyond it fail as on a full disk.
// Names are resolved as on the disk (letter case, drive letters); a link
// gives a file a second name with the same identity.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/files.h"

namespace korvel {

class MemoryFileSystem : public FileSystem {
 public:
  struct Faults {
    bool failOpen = false;
    std::optional<std::size_t> readErrorAfter;   // bytes read before reads fail
    std::optional<std::size_t> writeErrorAfter;  // bytes written before writes fail
    bool failClose = false;
  };

  explicit MemoryFileSystem(std::filesystem::path root = "memory");

  void add(const std::string& name, std::string bytes);
  // Every name of `base` (which has the same root) with a copy of its file:
  // bytes, kind and faults, under an identity of its own; names that are
  // links of one file in `base` are links of one copy. Quicker than adding
  // the files one by one, for runs that all start from the same files.
  void copyFrom(const MemoryFileSystem& base);
  // Makes this file system what a new one given copyFrom(base) would be (no
  // capacity, nothing created or told), keeping the memory of its files
  // where it holds the same names as `base` with no file open and no link,
  // so that a run after run on the same files allocates nothing for them.
  void resetTo(const MemoryFileSystem& base);
  void addFolder(const std::string& name);
  // A name that is neither a file nor a folder (a FIFO, a device).
  void addOther(const std::string& name);
  // `name` becomes a second name of the file `target`.
  void link(const std::string& name, const std::string& target);
  Faults& faults(const std::string& name);
  // All files together hold at most this many bytes.
  void setCapacity(std::size_t bytes) { capacity_ = bytes; }
  bool has(const std::string& name) const;
  // On resolved paths, as a writer that goes through a temporary name needs:
  // the file at `from` takes the name `to` (false when there is no file at
  // `from`), and a name is taken away.
  bool move(const std::filesystem::path& from, const std::filesystem::path& to);
  void erase(const std::filesystem::path& path);
  std::string contents(const std::string& name) const;

  FileKind kindOf(const std::filesystem::path& path) const override;
  std::optional<FileId> idOf(const std::filesystem::path& path) const override;
  std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& path) const override;
  std::vector<std::string> namesIn(const std::filesystem::path& folder) const override;
  std::optional<std::string> entryLike(const std::filesystem::path& folder, std::string_view leaf) const override;
  std::unique_ptr<ByteSource> openForReading(const std::filesystem::path& path) const override;
  std::unique_ptr<ByteSink> openForWriting(const std::filesystem::path& path) const override;

  struct Node {
    FileKind kind = FileKind::Regular;
    std::string bytes;
    Faults faults;
    std::uint64_t number = 0;
  };
  // The bytes all files hold together, and the room left.
  std::size_t used() const;
  std::optional<std::size_t> capacity() const { return capacity_; }

 private:
  std::string key(const std::filesystem::path& path) const;
  // Calls `visit` with the name of every entry of the folder, in order, while it returns true.
  template <typename Visit>
  void forEachIn(const std::filesystem::path& folder, Visit visit) const;
  std::shared_ptr<Node> node(const std::filesystem::path& path) const;
  std::shared_ptr<Node> make(const std::string& name, FileKind kind);

  // Writing creates files, so the table changes under const calls too.
  mutable std::map<std::string, std::shared_ptr<Node>> nodes_;
  mutable std::uint64_t numbers_ = 0;
  std::optional<std::size_t> capacity_;
};

}  // namespace korvel
