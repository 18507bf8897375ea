// The file layer: every file the program reads or writes goes through here.
//
// Names are used as typed or as stored in the database files, trailing blanks
// removed. A leading drive letter and colon ("A:NAME") names that drive on
// Windows and the folder the program works in elsewhere. When a name does not
// exist as written, a file in the same folder whose name differs only in
// letter case is used instead (Windows itself matches names so). Names are
// never passed to a shell.
//
// Database files are only opened for reading (TextReader, RecordFile); only
// OutputFile creates or overwrites, and only for names the user gave. Only
// regular files are opened: a folder, a FIFO, a device or a socket under a
// name is never opened, so none of them can block the program.
//
// FileSystem is an interface: DiskFileSystem works on a folder of the disk,
// MemoryFileSystem (core/memory_files.h) holds its files in memory and can be
// told to fail, for tests. Both hand out the same readers and writers, which
// work on the small ByteSource and ByteSink below.
//
// Every line read by a TextReader is at most MaxLineLength characters: the
// rest of a longer line is read and passed over, the reader says so
// (lastLineCut), and the file system calls its long-line notice once per file
// and run. Every write is checked: an OutputFile that could not write a byte
// or close its file says so (failed) and writes nothing more.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

inline constexpr size_t MaxLineLength = 8192;

// What a name stands for on the disk, after links.
enum class FileKind { Missing, Regular, Folder, Other };

// The identity of a file after links: two names of one file (a link, a hard
// link, another spelling) have the same identity.
struct FileId {
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  friend bool operator==(const FileId&, const FileId&) = default;
};

// The bytes of a file open for reading.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `to`: the number read, 0 at the end of the file,
  // -1 on a read error.
  virtual long read(char* to, size_t size) = 0;
  // Places the next read at byte `offset`; false when it cannot be.
  virtual bool seek(std::uint64_t offset) = 0;
};

// The bytes of a file open for writing.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // False when not every byte could be written.
  virtual bool write(const char* bytes, size_t size) = 0;
  // False when the file could not be closed in order (its last bytes may be lost).
  virtual bool close() = 0;
};

class FileSystem;

// Reads a text file line by line; either line end is accepted and a trailing
// "\r" is not part of the line.
class TextReader {
 public:
  TextReader(std::unique_ptr<ByteSource> source, std::string name, const FileSystem* owner = nullptr);
  bool isOpen() const { return source_ != nullptr; }
  // False when the file is open but its first bytes cannot be read (an empty
  // file is readable). Reads nothing away.
  bool readable();
  // The next line, or nothing at the end of the file or on a read failure.
  std::optional<std::string> next();
  // The same into `line` (its room reused), false where next() gives nothing
  // (`line` is then empty).
  bool next(std::string& line);
  // True once next() failed for a reason other than the end of the file.
  bool failed() const { return failed_; }
  // True when the last line next() gave was longer than the limit
  // (MaxLineLength unless allowLongLines): it holds its first characters up
  // to the limit, the rest was passed over.
  bool lastLineCut() const { return cut_; }
  // Lines of up to `limit` characters (at least MaxLineLength) are read
  // whole from here on: for the files the program itself writes with longer
  // lines.
  void allowLongLines(size_t limit) { limit_ = std::max(limit, MaxLineLength); }

 private:
  // More bytes into the buffer; false at the end or on an error.
  bool fill();

  std::unique_ptr<ByteSource> source_;
  std::string name_;
  const FileSystem* owner_;
  std::string buffer_;
  size_t at_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  bool cut_ = false;
  size_t limit_ = MaxLineLength;
};

// A file of fixed-length records, read by record number: record r starts at
// byte (r - 1) * length. Line ends in the file belong to the record length.
class RecordFile {
 public:
  RecordFile(std::unique_ptr<ByteSource> source, int length);
  bool isOpen() const { return source_ != nullptr; }
  int length() const { return length_; }
  // Record r (from 1) into `out`. False when the record lies wholly or partly
  // beyond the end of the file or cannot be read (`out` then holds what could
  // be read).
  bool read(long record, std::string& out);
  // The next record after the last one read (or the first).
  bool readNext(std::string& out);
  // True once a read failed for a reason other than the end of the file.
  bool failed() const { return failed_; }

 private:
  std::unique_ptr<ByteSource> source_;
  int length_;
  long next_ = 1;
  // Bytes start_ .. start_ + buffer_.size() - 1 of the file, as last read.
  std::string buffer_;
  std::uint64_t start_ = 0;
  bool failed_ = false;
};

// An output file the user named. record() writes a record and a CR LF line
// end; raw() writes bytes as they are. Once a write fails, nothing more is
// written and failed() is true; close() is false when the file could not be
// written completely.
class OutputFile {
 public:
  OutputFile(std::unique_ptr<ByteSink> sink, std::string name);
  bool isOpen() const { return sink_ != nullptr; }
  void record(std::string_view text);
  void raw(std::string_view bytes);
  bool close();
  bool failed() const { return failed_; }
  // The name the file was created under, trailing blanks removed.
  const std::string& name() const { return name_; }

 private:
  void flush();

  std::unique_ptr<ByteSink> sink_;
  std::string name_;
  std::string buffer_;
  bool failed_ = false;
};

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path root = ".");
  virtual ~FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // The path a name stands for, letter case resolved; nothing for an empty name.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;
  // What the name stands for; Missing for an empty name.
  FileKind kind(std::string_view name) const;
  // True when the name is an existing regular file.
  bool exists(std::string_view name) const;
  // The file's identity after links; nothing when it does not exist.
  std::optional<FileId> identity(std::string_view name) const;
  std::optional<TextReader> openText(std::string_view name) const;
  // The same, with `found` set to what kind(name) would give, from the one
  // look-up of the name.
  std::optional<TextReader> openText(std::string_view name, FileKind& found) const;
  std::optional<RecordFile> openRecords(std::string_view name, int length) const;
  // Creates the file, or empties an existing regular file. Nothing when it
  // cannot be, or when the name stands for anything but a regular file.
  std::optional<OutputFile> create(std::string_view name) const;

  const std::filesystem::path& root() const { return root_; }
  // Every path that `create` opened for writing, in order.
  const std::vector<std::filesystem::path>& created() const { return created_; }

  // Called with the file's name the first time in a run that a line of a
  // file is cut at MaxLineLength.
  void setLongLineNotice(std::function<void(const std::string& name)> notice) { notice_ = std::move(notice); }
  void tellLongLine(const std::string& name) const;

  // What an implementation provides, on resolved paths.
  virtual FileKind kindOf(const std::filesystem::path& path) const = 0;
  virtual std::optional<FileId> idOf(const std::filesystem::path& path) const = 0;
  virtual std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& path) const = 0;
  // The names of the entries of a folder, among which resolve() looks for
  // another spelling of a name (nothing when it cannot be listed, or where the
  // system itself matches names without regard to case).
  virtual std::vector<std::string> namesIn(const std::filesystem::path& folder) const = 0;
  // The first of namesIn(folder) that is `leaf` but for letter case, if any.
  // A system that can find it without listing the whole folder may say so.
  virtual std::optional<std::string> entryLike(const std::filesystem::path& folder, std::string_view leaf) const;
  // A regular file opened for reading, without waiting on anything; nothing
  // when it is anything else or cannot be opened.
  virtual std::unique_ptr<ByteSource> openForReading(const std::filesystem::path& path) const = 0;
  // A regular file created or emptied for writing; nothing when it cannot be.
  virtual std::unique_ptr<ByteSink> openForWriting(const std::filesystem::path& path) const = 0;

 protected:
  // Forgets the files created and the names whose cut lines were told, as
  // for a file system made anew.
  void forgetCreated() {
    created_.clear();
    told_.clear();
  }

 private:
  std::filesystem::path root_;
  mutable std::vector<std::filesystem::path> created_;
  std::function<void(const std::string&)> notice_;
  mutable std::set<std::string> told_;
};

// The folder of the disk the program works in.
class DiskFileSystem : public FileSystem {
 public:
  explicit DiskFileSystem(std::filesystem::path root = ".") : FileSystem(std::move(root)) {}

  FileKind kindOf(const std::filesystem::path& path) const override;
  std::optional<FileId> idOf(const std::filesystem::path& path) const override;
  std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& path) const override;
  std::vector<std::string> namesIn(const std::filesystem::path& folder) const override;
  std::unique_ptr<ByteSource> openForReading(const std::filesystem::path& path) const override;
  std::unique_ptr<ByteSink> openForWriting(const std::filesystem::path& path) const override;
};

// The name without trailing blanks.
std::string trimName(std::string_view name);

// True when the two names are the same but for the letter case of ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// True when `text` is a path in normal form already: no empty, "." or ".."
// part, and only the system's own separator. (Most paths are, and making one
// normal again costs as much as looking it up.)
bool isNormalPath(std::string_view text);

}  // namespace korvel
