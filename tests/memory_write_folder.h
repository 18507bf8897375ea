// korvel-db's write seam (dbtool/write_files.h) on files held in memory, for
// tests: each way a write can fail on a disk can be asked for (a folder that
// lets no file be made, a full disk through the file system's capacity, a
// close that fails, a rename that fails), and `kindOf` may stand in for the
// kind of a name, for names taken by another program.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/memory_files.h"
#include "dbtool/write_files.h"

namespace korvel::testing {

class MemoryWriteFolder : public db::WriteFolder {
 public:
  explicit MemoryWriteFolder(const std::filesystem::path& root) : files(root) {}
  FileKind kindAfterLinks(const std::filesystem::path& path) const override {
    if (kindOf)
      if (auto kind = kindOf(path)) return *kind;
    return files.kindOf(path);
  }
  std::unique_ptr<ByteSink> create(const std::filesystem::path& path) override {
    if (refuseCreate) {
      error = "Permission denied";
      return nullptr;
    }
    error = "No space left on device";
    auto sink = files.openForWriting(path);
    if (!sink || !failClose) return sink;
    error = "Input/output error";
    return std::make_unique<FailingClose>(std::move(sink));
  }
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (refuseRename) {
      error = "Device or resource busy";
      return false;
    }
    return files.move(from, to);
  }
  void remove(const std::filesystem::path& path) override { files.erase(path); }
  std::string lastError() const override { return error; }

  MemoryFileSystem files;
  bool refuseCreate = false;
  bool refuseRename = false;
  bool failClose = false;
  std::function<std::optional<FileKind>(const std::filesystem::path&)> kindOf;
  std::string error;

 private:
  // A file whose bytes are written but whose close fails.
  class FailingClose : public ByteSink {
   public:
    explicit FailingClose(std::unique_ptr<ByteSink> sink) : sink_(std::move(sink)) {}
    bool write(const char* bytes, size_t size) override { return sink_->write(bytes, size); }
    bool close() override {
      sink_->close();
      return false;
    }

   private:
    std::unique_ptr<ByteSink> sink_;
  };
};

}  // namespace korvel::testing
