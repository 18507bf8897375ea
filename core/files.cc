#include "core/files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/platform.h"

namespace korvel {

namespace fs = std::filesystem;

TextReader::TextReader(const fs::path& path) : in_(path, std::ios::binary) {}

std::optional<std::string> TextReader::next() {
  if (!in_.is_open()) return std::nullopt;
  std::string text;
  if (!std::getline(in_, text)) {
    if (!in_.eof()) failed_ = true;
    return std::nullopt;
  }
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

bool TextReader::readable() {
  if (!in_.is_open()) return false;
  in_.peek();
  if (in_.bad()) {
    failed_ = true;
    return false;
  }
  return true;
}

RecordFile::RecordFile(const fs::path& path, int length) : in_(path, std::ios::binary), length_(length) {}

bool RecordFile::read(long record, std::string& out) {
  out.clear();
  next_ = record + 1;
  if (!in_.is_open() || record < 1 || length_ <= 0) return false;
  // Records are mostly read in order: the stream is then already in place,
  // and a short skip forward is read through, so the buffer is kept instead
  // of being dropped by a seek.
  const long gap = record - at_;
  if (at_ > 0 && gap > 0 && gap <= MaxSkip) {
    in_.ignore(static_cast<std::streamsize>(gap) * length_);
  } else if (gap != 0 || at_ == 0) {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(record - 1) * length_);
  }
  at_ = 0;
  if (!in_) return false;
  out.resize(static_cast<size_t>(length_));
  in_.read(out.data(), length_);
  auto got = in_.gcount();
  out.resize(static_cast<size_t>(got));
  if (got != length_) return false;
  at_ = record + 1;
  return true;
}

bool RecordFile::readNext(std::string& out) { return read(next_, out); }

OutputFile::OutputFile(const fs::path& path) : out_(path, std::ios::binary | std::ios::trunc) {}

void OutputFile::record(std::string_view text) {
  if (text.empty()) text = " ";
  out_ << text << "\r\n";
}

void OutputFile::raw(std::string_view bytes) { out_ << bytes; }

void OutputFile::close() {
  if (out_.is_open()) out_.close();
}

std::string trimName(std::string_view name) {
  size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string{} : std::string{name.substr(0, end + 1)};
}

FileSystem::FileSystem(fs::path root) : root_(std::move(root)) {}

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<fs::path> FileSystem::resolve(std::string_view name) const {
  std::string text = trimName(name);
  if (!platform::driveLetterNamesDrive() && text.size() >= 2 && text[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(text[0])))
    text.erase(0, 2);
  if (text.empty()) return std::nullopt;
  fs::path typed{text};
  fs::path full = typed.is_absolute() ? typed : root_ / typed;
  std::error_code ec;
  if (fs::exists(full, ec) || platform::namesIgnoreCase()) return full;
  // Database files come from systems whose names ignore letter case.
  fs::path folder = full.parent_path();
  std::string leaf = full.filename().string();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (sameIgnoringCase(it->path().filename().string(), leaf)) return it->path();
  }
  return full;
}

namespace {
// The resolved path of `name` when it is an existing regular file.
std::optional<fs::path> regularFile(const FileSystem& files, std::string_view name) {
  auto path = files.resolve(name);
  std::error_code ec;
  if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
  return path;
}
}  // namespace

bool FileSystem::exists(std::string_view name) const { return regularFile(*this, name).has_value(); }

std::optional<TextReader> FileSystem::openText(std::string_view name) const {
  auto path = regularFile(*this, name);
  if (!path) return std::nullopt;
  TextReader reader{*path};
  if (!reader.isOpen()) return std::nullopt;
  return reader;
}

std::optional<RecordFile> FileSystem::openRecords(std::string_view name, int length) const {
  auto path = regularFile(*this, name);
  if (!path) return std::nullopt;
  RecordFile file{*path, length};
  if (!file.isOpen()) return std::nullopt;
  return file;
}

std::optional<OutputFile> FileSystem::create(std::string_view name) const {
  auto path = resolve(name);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (fs::is_directory(*path, ec)) return std::nullopt;
  OutputFile file{*path};
  if (!file.isOpen()) return std::nullopt;
  created_.push_back(*path);
  return file;
}

}  // namespace korvel
