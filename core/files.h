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
// OutputFile creates or overwrites, and only for names the user gave.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Reads a text file line by line; either line end is accepted and a trailing
// "\r" is not part of the line.
class TextReader {
 public:
  explicit TextReader(const std::filesystem::path& path);
  bool isOpen() const { return in_.is_open(); }
  // False when the file is open but its first bytes cannot be read (an empty
  // file is readable). Reads nothing away.
  bool readable();
  // The next line, or nothing at the end of the file or on a read failure.
  std::optional<std::string> next();
  // True once next() failed for a reason other than the end of the file.
  bool failed() const { return failed_; }

 private:
  std::ifstream in_;
  bool failed_ = false;
};

// A file of fixed-length records, read by record number: record r starts at
// byte (r - 1) * length. Line ends in the file belong to the record length.
class RecordFile {
 public:
  RecordFile(const std::filesystem::path& path, int length);
  bool isOpen() const { return in_.is_open(); }
  int length() const { return length_; }
  // Record r (from 1) into `out`. False when the record lies wholly or partly
  // beyond the end of the file (`out` then holds what could be read).
  bool read(long record, std::string& out);
  // The next record after the last one read (or the first).
  bool readNext(std::string& out);

 private:
  std::ifstream in_;
  int length_;
  long next_ = 1;
  // The record the stream stands at after a whole record was read; 0 when
  // unknown (the next read seeks).
  long at_ = 1;
  static constexpr long MaxSkip = 16;
};

// An output file the user named. record() writes a record and a CR LF line
// end; raw() writes bytes as they are.
class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& path);
  bool isOpen() const { return out_.is_open(); }
  void record(std::string_view text);
  void raw(std::string_view bytes);
  void close();
  bool good() const { return out_.good(); }

 private:
  std::ofstream out_;
};

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path root = ".");

  // The path a name stands for, letter case resolved; nothing for an empty name.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;
  // True when the name is an existing regular file.
  bool exists(std::string_view name) const;
  std::optional<TextReader> openText(std::string_view name) const;
  std::optional<RecordFile> openRecords(std::string_view name, int length) const;
  // Creates the file, or empties an existing one. Nothing when it cannot be.
  std::optional<OutputFile> create(std::string_view name) const;

  const std::filesystem::path& root() const { return root_; }
  // Every path that `create` opened for writing, in order.
  const std::vector<std::filesystem::path>& created() const { return created_; }

 private:
  std::filesystem::path root_;
  mutable std::vector<std::filesystem::path> created_;
};

// The name without trailing blanks.
std::string trimName(std::string_view name);

}  // namespace korvel
