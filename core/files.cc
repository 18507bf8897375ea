/*
 * Turns names into paths and hands out buffered readers and writers on them. A name passes through
 * resolve(), then kindOf(), then openForReading() or openForWriting(), and the reader or writer
 * owns the source or sink that comes back. OutputFile gathers bytes up to a block, so whether all
 * was written is known only after close(). A TextReader keeps a plain pointer to its FileSystem,
 * which must outlive it.
 */
#include "core/files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

#include "core/platform.h"
#include "core/platform_files.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

// Bytes read or written at a time.
constexpr size_t BlockSize = 64 * 1024;
// A text file is read in blocks that grow from this size to BlockSize, so
// that the many small files of a database cost no more than they hold.
constexpr size_t FirstBlockSize = 512;
// Bytes read for a record that lies away from the last ones read.
constexpr size_t JumpSize = 4096;

}  // namespace

TextReader::TextReader(std::unique_ptr<ByteSource> source, std::string name, const FileSystem* owner)
    : source_(std::move(source)), name_(std::move(name)), owner_(owner) {}

// Drops the bytes already taken and appends one block, so pointers into buffer_ do not survive a
// call. Once ended_ or failed_ is set, the source is not asked again.
bool TextReader::fill() {
  if (!source_ || ended_ || failed_) return false;
  if (at_ > 0) {
    buffer_.erase(0, at_);
    at_ = 0;
  }
  size_t had = buffer_.size();
  const size_t block = std::clamp(buffer_.capacity() * 2, FirstBlockSize, BlockSize);
  buffer_.resize(had + block);
  long n = source_->read(buffer_.data() + had, block);
  buffer_.resize(had + static_cast<size_t>(n > 0 ? n : 0));
  if (n < 0) failed_ = true;
  if (n == 0) ended_ = true;
  return n > 0;
}

std::optional<std::string> TextReader::next() {
  std::string text;
  if (!next(text)) return std::nullopt;
  return text;
}

bool TextReader::next(std::string& text) {
  cut_ = false;
  text.clear();
  if (!source_) return false;
  // Tells an empty line from the end of the file: a lone "\n" gives true and an empty text, no
  // bytes at all give false.
  bool any = false;
  size_t length = 0;  // of the whole line, line end excluded
  char last = 0;
  while (true) {
    if (at_ >= buffer_.size() && !fill()) break;
    any = true;
    const char* begin = buffer_.data() + at_;
    const size_t left = buffer_.size() - at_;
    const char* end = static_cast<const char*>(std::memchr(begin, '\n', left));
    const size_t piece = end ? static_cast<size_t>(end - begin) : left;
    // Only the first limit_ characters (and a "\r" after them) are
    // kept; the rest of the line is read and dropped.
    if (text.size() <= limit_) text.append(begin, std::min(piece, limit_ + 1 - text.size()));
    // Kept across pieces, since a "\r" can end one block with its "\n" starting the next, or lie
    // past the characters kept.
    if (piece > 0) last = begin[piece - 1];
    length += piece;
    at_ += piece;
    if (end) {
      ++at_;
      break;
    }
  }
  if (failed_ || !any) {
    text.clear();
    return false;
  }
  // With a limit of 8192, a line of 8192 characters and "\r" counts 8193 and drops to 8192 here,
  // so it is not cut; the resize below then takes the "\r" off.
  if (last == '\r') --length;
  cut_ = length > limit_;
  text.resize(std::min(length, limit_));
  if (cut_ && owner_) owner_->tellLongLine(name_);
  return true;
}

bool TextReader::readable() {
  if (!source_) return false;
  if (at_ < buffer_.size() || ended_) return !failed_;
  // The result is ignored because an empty file gives false as well; failed_ tells the two apart.
  fill();
  return !failed_;
}

RecordFile::RecordFile(std::unique_ptr<ByteSource> source, int length) : source_(std::move(source)), length_(length) {}

bool RecordFile::read(long record, std::string& out) {
  out.clear();
  // Moved on before any check, so readNext() after a failed read goes to the following record
  // instead of repeating it.
  next_ = record + 1;
  if (!source_ || record < 1 || length_ <= 0) return false;
  // Record 3 of length 80 starts at byte 160. Both factors are widened first, so the product is
  // not limited to the range of a 32-bit long.
  const std::uint64_t from = static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(length_);
  const size_t want = static_cast<size_t>(length_);
  // Records are mostly read in order: a window of the file is kept, and
  // read anew only when the record lies outside it.
  if (from < start_ || from + want > start_ + buffer_.size()) {
    if (!source_->seek(from)) {
      failed_ = true;
      return false;
    }
    // Reading on from the window's end reads a block ahead; a jump reads
    // little more than the record, as a jump is likely to be followed by
    // another.
    const bool onward =
        !buffer_.empty() && from >= start_ + buffer_.size() && from - (start_ + buffer_.size()) < BlockSize;
    start_ = from;
    buffer_.resize(std::max(onward ? BlockSize : JumpSize, want));
    size_t got = 0;
    // One read may give less than asked for. What came before the end or an error stays in the
    // window.
    while (got < buffer_.size()) {
      long n = source_->read(buffer_.data() + got, buffer_.size() - got);
      if (n < 0) failed_ = true;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    buffer_.resize(got);
  }
  const size_t offset = static_cast<size_t>(from - start_);
  // With a file of 100 bytes and length 80, record 2 gets 20 bytes and false; a record starting
  // past the end leaves `out` empty.
  if (offset < buffer_.size()) out.assign(buffer_, offset, std::min(want, buffer_.size() - offset));
  return out.size() == want;
}

bool RecordFile::readNext(std::string& out) { return read(next_, out); }

OutputFile::OutputFile(std::unique_ptr<ByteSink> sink, std::string name)
    : sink_(std::move(sink)), name_(std::move(name)) {}

void OutputFile::flush() {
  if (!sink_ || buffer_.empty()) return;
  if (!failed_ && !sink_->write(buffer_.data(), buffer_.size())) failed_ = true;
  buffer_.clear();
}

void OutputFile::record(std::string_view text) {
  if (!sink_ || failed_) return;
  if (text.empty()) text = " ";
  // The room of a whole block at once, rather than grown record by record.
  if (buffer_.capacity() < BlockSize) buffer_.reserve(BlockSize);
  buffer_.append(text);
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= BlockSize) flush();
}

void OutputFile::raw(std::string_view bytes) {
  if (!sink_ || failed_) return;
  // With 65000 bytes waiting, 500 more are only added, while 536 fill the block: the waiting bytes
  // then go first, which keeps the order.
  if (buffer_.size() + bytes.size() < BlockSize) {
    buffer_.append(bytes);
    return;
  }
  // A block or more (a whole page): written as it stands, not copied first.
  flush();
  if (!failed_ && !sink_->write(bytes.data(), bytes.size())) failed_ = true;
}

// Needed after the last record, since destroying an OutputFile does not flush its buffer. A second
// call only repeats the result.
bool OutputFile::close() {
  if (!sink_) return !failed_;
  flush();
  if (!sink_->close()) failed_ = true;
  sink_.reset();
  return !failed_;
}

std::string trimName(std::string_view name) {
  size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string{} : std::string{name.substr(0, end + 1)};
}

FileSystem::FileSystem(fs::path root) : root_(std::move(root)) {}

// Sizes are compared first, so std::equal cannot run past the end of b. The casts are needed
// because tolower does not accept negative characters.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool isNormalPath(std::string_view text) {
  constexpr char Separator = static_cast<char>(fs::path::preferred_separator);
  if (text.empty() || (Separator != '/' && text.find('/') != text.npos)) return false;
  size_t start = text.front() == Separator ? 1 : 0;
  // With "/" as the separator, `<=` lets the loop see the empty part after a final one, so "a/"
  // and "/" give false and "/a/b" true.
  while (start <= text.size()) {
    size_t end = std::min(text.find(Separator, start), text.size());
    std::string_view part = text.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// Takes the first match in the order of namesIn(). For a folder of the disk that order is
// unspecified, so with "DATA" and "data" present, "Data" may find either.
std::optional<std::string> FileSystem::entryLike(const fs::path& folder, std::string_view leaf) const {
  for (std::string& entry : namesIn(folder))
    if (sameIgnoringCase(entry, leaf)) return std::move(entry);
  return std::nullopt;
}

std::optional<fs::path> FileSystem::resolve(std::string_view name) const {
  std::string text = trimName(name);
  if (!platform::driveLetterNamesDrive() && text.size() >= 2 && text[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(text[0])))
    text.erase(0, 2);
  if (text.empty()) return std::nullopt;
  fs::path typed{text};
  fs::path full = typed.is_absolute() ? typed : root_ / typed;
  if (kindOf(full) != FileKind::Missing) return full;
  // Database files come from systems whose names ignore letter case.
  fs::path folder = full.parent_path();
  // Only the last part of the path is matched this way; the folders before it must be spelled as
  // they are.
  if (auto entry = entryLike(folder, full.filename().string())) return folder / *entry;
  // A missing file still gets its path, which create() needs to make it.
  return full;
}

FileKind FileSystem::kind(std::string_view name) const {
  auto path = resolve(name);
  return path ? kindOf(*path) : FileKind::Missing;
}

bool FileSystem::exists(std::string_view name) const { return kind(name) == FileKind::Regular; }

std::optional<FileId> FileSystem::identity(std::string_view name) const {
  auto path = resolve(name);
  if (!path) return std::nullopt;
  return idOf(*path);
}

std::optional<TextReader> FileSystem::openText(std::string_view name) const {
  FileKind found = FileKind::Missing;
  return openText(name, found);
}

std::optional<TextReader> FileSystem::openText(std::string_view name, FileKind& found) const {
  auto path = resolve(name);
  found = path ? kindOf(*path) : FileKind::Missing;
  // `found` is already set, so Regular without a reader means the file is there but could not be
  // opened.
  if (found != FileKind::Regular) return std::nullopt;
  auto source = openForReading(*path);
  if (!source) return std::nullopt;
  return TextReader{std::move(source), trimName(name), this};
}

std::optional<RecordFile> FileSystem::openRecords(std::string_view name, int length) const {
  auto path = resolve(name);
  if (!path || kindOf(*path) != FileKind::Regular) return std::nullopt;
  auto source = openForReading(*path);
  if (!source) return std::nullopt;
  return RecordFile{std::move(source), length};
}

std::optional<OutputFile> FileSystem::create(std::string_view name) const {
  // Through the case match, creating "out.txt" where only "OUT.TXT" exists empties that file
  // instead of adding a second.
  auto path = resolve(name);
  if (!path) return std::nullopt;
  FileKind k = kindOf(*path);
  if (k != FileKind::Missing && k != FileKind::Regular) return std::nullopt;
  auto sink = openForWriting(*path);
  if (!sink) return std::nullopt;
  created_.push_back(*path);
  return OutputFile{std::move(sink), trimName(name)};
}

void FileSystem::tellLongLine(const std::string& name) const {
  if (!notice_) return;
  auto path = resolve(name);
  // Spellings that resolve to one path share a key and are told once. A file is marked only while
  // a notice is set, so one set later still hears of it.
  if (!told_.insert(path ? path->lexically_normal().string() : name).second) return;
  notice_(name);
}

namespace {

// Owns the descriptor; not copyable, as two copies would close it twice.
class DiskSource : public ByteSource {
 public:
  explicit DiskSource(int fd) : fd_(fd) {}
  ~DiskSource() override { platform::closeDescriptor(fd_); }
  DiskSource(const DiskSource&) = delete;
  DiskSource& operator=(const DiskSource&) = delete;
  long read(char* to, size_t size) override { return platform::readBytes(fd_, to, size); }
  bool seek(std::uint64_t offset) override { return platform::seekTo(fd_, offset); }

 private:
  int fd_;
};

class DiskSink : public ByteSink {
 public:
  explicit DiskSink(int fd) : fd_(fd) {}
  ~DiskSink() override {
    if (fd_ >= 0) platform::closeDescriptor(fd_);
  }
  DiskSink(const DiskSink&) = delete;
  DiskSink& operator=(const DiskSink&) = delete;
  bool write(const char* bytes, size_t size) override { return fd_ >= 0 && platform::writeBytes(fd_, bytes, size); }
  bool close() override {
    if (fd_ < 0) return false;
    bool ok = platform::closeDescriptor(fd_);
    // Set even when closing failed: the number may soon belong to another file, which the
    // destructor would then close.
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

}  // namespace

FileKind DiskFileSystem::kindOf(const fs::path& path) const { return platform::kindAfterLinks(path); }

std::optional<FileId> DiskFileSystem::idOf(const fs::path& path) const { return platform::idAfterLinks(path); }

std::optional<std::uintmax_t> DiskFileSystem::sizeOf(const fs::path& path) const {
  std::error_code ec;
  auto bytes = fs::file_size(path, ec);
  // On an error file_size() gives the largest value of its type, so ec has to decide.
  if (ec) return std::nullopt;
  return bytes;
}

std::vector<std::string> DiskFileSystem::namesIn(const fs::path& folder) const {
  std::vector<std::string> names;
  // Where the system itself matches names without regard to case, a name it
  // did not find has no other spelling to look for.
  if (platform::namesIgnoreCase()) return names;
  std::error_code ec;
  // An empty folder is what parent_path() gives for a bare name. The forms with ec report an error
  // instead of throwing, and one midway keeps the names found so far.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

std::unique_ptr<ByteSource> DiskFileSystem::openForReading(const fs::path& path) const {
  int fd = platform::openRegularForReading(path);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskSource>(fd);
}

std::unique_ptr<ByteSink> DiskFileSystem::openForWriting(const fs::path& path) const {
  int fd = platform::openRegularForWriting(path);
  // A null sink makes create() return nothing, and the path is then not added to created_.
  if (fd < 0) return nullptr;
  return std::make_unique<DiskSink>(fd);
}

}  // namespace korvel
