/*
 * Keeps a whole file system in memory, as an ordered map from normal path to a shared node that
 * holds a file's kind, bytes, number and faults. Two names are links to one file when they share a
 * node. Opening a file gives a source or sink that holds the node itself, so it goes on working
 * after the name is moved or erased. Faults set on a node, and a capacity set for the whole
 * system, make opens, reads, writes and closes fail on demand.
 */
#include "core/memory_files.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvel {

namespace fs = std::filesystem;

MemoryFileSystem::MemoryFileSystem(fs::path root) : FileSystem(std::move(root)) {}

// Most names come normal already; making them normal again costs as much as
// the rest of a lookup.
std::string MemoryFileSystem::key(const fs::path& path) const {
  std::string text = path.string();
  if (isNormalPath(text)) return text;
  return path.lexically_normal().string();
}

namespace {

// The text a path holds, where it holds chars (not on Windows): nothing else.
template <class Path>
const std::string* textOf(const Path& path) {
  // The test is made at compile time because native() is a wide string on Windows and could not be
  // returned here; node() then falls back to key().
  if constexpr (std::is_same_v<typename Path::string_type, std::string>)
    return &path.native();
  else
    return nullptr;
}

}  // namespace

std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::node(const fs::path& path) const {
  // A normal path is its own key, looked up without a copy: every open and
  // every question about a file comes here.
  if (const std::string* text = textOf(path); text && isNormalPath(*text)) {
    auto it = nodes_.find(*text);
    return it == nodes_.end() ? nullptr : it->second;
  }
  auto it = nodes_.find(key(path));
  return it == nodes_.end() ? nullptr : it->second;
}

// Puts a fresh node under the name. Other names linked to the node it replaces, and files open on
// it, keep the old one.
std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::make(const std::string& name, FileKind kind) {
  auto n = std::make_shared<Node>();
  n->kind = kind;
  n->number = ++numbers_;
  nodes_[key(root() / name)] = n;
  return n;
}

void MemoryFileSystem::add(const std::string& name, std::string bytes) {
  make(name, FileKind::Regular)->bytes = std::move(bytes);
}
void MemoryFileSystem::copyFrom(const MemoryFileSystem& base) {
  // The nodes of base that more than one name shares, with their copies.
  std::vector<std::pair<const Node*, std::shared_ptr<Node>>> shared;
  for (const auto& [name, n] : base.nodes_) {
    const Node* original = n.get();
    // Links in base must become links among the copies, so a shared node is copied once and its
    // copy reused for each further name. An open file also raises the count; that only costs an
    // extra search.
    const bool linked = n.use_count() > 1;
    std::shared_ptr<Node> copy;
    if (linked) {
      auto it = std::find_if(shared.begin(), shared.end(), [original](const auto& s) { return s.first == original; });
      if (it != shared.end()) copy = it->second;
    }
    if (!copy) {
      copy = std::make_shared<Node>(*original);
      copy->number = ++numbers_;
      if (linked) shared.emplace_back(original, copy);
    }
    // The names arrive in key order, so the end is the right hint when this map starts empty.
    nodes_.insert_or_assign(nodes_.end(), name, std::move(copy));
  }
}

void MemoryFileSystem::resetTo(const MemoryFileSystem& base) {
  forgetCreated();
  capacity_.reset();
  // With the same names and no node shared on either side, the nodes can be overwritten in place,
  // which saves rebuilding the map. A linked or still open node rules this out: overwriting it
  // would also change what its other holder sees.
  bool same = nodes_.size() == base.nodes_.size();
  for (auto a = nodes_.begin(), b = base.nodes_.begin(); same && a != nodes_.end(); ++a, ++b)
    same = a->first == b->first && a->second.use_count() == 1 && b->second.use_count() == 1;
  if (!same) {
    nodes_.clear();
    copyFrom(base);
    return;
  }
  for (auto a = nodes_.begin(), b = base.nodes_.begin(); a != nodes_.end(); ++a, ++b) {
    *a->second = *b->second;
    // The assignment also copied base's number; a new one keeps the reset file distinct from the
    // one that stood here before.
    a->second->number = ++numbers_;
  }
}

void MemoryFileSystem::addFolder(const std::string& name) { make(name, FileKind::Folder); }
void MemoryFileSystem::addOther(const std::string& name) { make(name, FileKind::Other); }

void MemoryFileSystem::link(const std::string& name, const std::string& target) {
  auto n = node(root() / target);
  if (n) nodes_[key(root() / name)] = n;
}

// A name without a node gets one of kind Missing, so faults can be set before the file exists.
// has(), idOf() and the folder listings treat it as absent, and openForWriting() later turns it
// into a regular file with its faults kept.
MemoryFileSystem::Faults& MemoryFileSystem::faults(const std::string& name) {
  auto n = node(root() / name);
  if (!n) n = make(name, FileKind::Missing);
  return n->faults;
}

bool MemoryFileSystem::has(const std::string& name) const {
  auto n = node(root() / name);
  return n && n->kind != FileKind::Missing;
}

bool MemoryFileSystem::move(const fs::path& from, const fs::path& to) {
  auto n = node(from);
  if (!n || n->kind != FileKind::Regular) return false;
  // Erasing first matters when both paths have the same key: the other order would remove the
  // entry just stored. The local pointer keeps the node alive in between.
  nodes_.erase(key(from));
  nodes_[key(to)] = n;
  return true;
}

// Removes only this name; the bytes last as long as another name or an open file holds the node.
void MemoryFileSystem::erase(const fs::path& path) { nodes_.erase(key(path)); }

std::string MemoryFileSystem::contents(const std::string& name) const {
  auto n = node(root() / name);
  return n ? n->bytes : std::string{};
}

std::size_t MemoryFileSystem::used() const {
  // A file counts once, whatever the number of its names. Only a node held
  // more than once (by another name, or by an open file) can have another
  // name: every write asks this, so the others are not looked for.
  std::vector<const Node*> shared;
  std::size_t total = 0;
  for (const auto& [name, n] : nodes_) {
    if (n.use_count() > 1) {
      if (std::find(shared.begin(), shared.end(), n.get()) != shared.end()) continue;
      shared.push_back(n.get());
    }
    total += n->bytes.size();
  }
  return total;
}

FileKind MemoryFileSystem::kindOf(const fs::path& path) const {
  auto n = node(path);
  return n ? n->kind : FileKind::Missing;
}

std::optional<FileId> MemoryFileSystem::idOf(const fs::path& path) const {
  auto n = node(path);
  if (!n || n->kind == FileKind::Missing) return std::nullopt;
  // Linked names share a node and so give equal ids.
  return FileId{1, n->number};
}

std::optional<std::uintmax_t> MemoryFileSystem::sizeOf(const fs::path& path) const {
  auto n = node(path);
  if (!n || n->kind != FileKind::Regular) return std::nullopt;
  return n->bytes.size();
}

template <typename Visit>
void MemoryFileSystem::forEachIn(const fs::path& folder, Visit visit) const {
  // Keys are normal paths: an entry of the folder is its key, a separator
  // and a name without one.
  constexpr char Separator = static_cast<char>(fs::path::preferred_separator);
  std::string prefix = key(folder);
  if (prefix.empty() || prefix.back() != Separator) prefix += Separator;
  // Keys with the same prefix stand together, so the walk stops at the first one without it. For
  // folder /d the prefix is /d/, which keeps /dx out; /d/a gives the leaf a, while /d/s/b leaves
  // s/b and is skipped as lying deeper.
  for (auto it = nodes_.lower_bound(prefix); it != nodes_.end() && it->first.starts_with(prefix); ++it) {
    std::string_view leaf = std::string_view(it->first).substr(prefix.size());
    if (it->second->kind != FileKind::Missing && !leaf.empty() && leaf.find(Separator) == leaf.npos && !visit(leaf))
      return;
  }
}

std::vector<std::string> MemoryFileSystem::namesIn(const fs::path& folder) const {
  std::vector<std::string> names;
  forEachIn(folder, [&](std::string_view leaf) {
    names.emplace_back(leaf);
    return true;
  });
  return names;
}

std::optional<std::string> MemoryFileSystem::entryLike(const fs::path& folder, std::string_view leaf) const {
  std::optional<std::string> found;
  forEachIn(folder, [&](std::string_view entry) {
    if (sameIgnoringCase(entry, leaf)) found.emplace(entry);
    // Returning false ends the walk, so the first match in key order wins.
    return !found;
  });
  return found;
}

namespace {

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::shared_ptr<MemoryFileSystem::Node> n) : node_(std::move(n)) {}
  // Reads are cut short at the fault limit, and the next one fails: with 10 bytes and a limit of
  // 4, a read of 8 returns 4, then -1. The limit is tested before the end of the file, so a limit
  // equal to the file's size gives -1, not 0.
  long read(char* to, size_t size) override {
    const auto& limit = node_->faults.readErrorAfter;
    if (limit && at_ >= *limit) return -1;
    size_t end = std::min(node_->bytes.size(), at_ + size);
    if (limit) end = std::min(end, *limit);
    if (end <= at_) return 0;
    std::copy(node_->bytes.begin() + static_cast<long>(at_), node_->bytes.begin() + static_cast<long>(end), to);
    long n = static_cast<long>(end - at_);
    at_ = end;
    return n;
  }
  bool seek(std::uint64_t offset) override {
    // An offset past the end is accepted; the next read then returns 0, or -1 at or beyond a fault
    // limit.
    at_ = static_cast<size_t>(offset);
    return true;
  }

 private:
  std::shared_ptr<MemoryFileSystem::Node> node_;
  size_t at_ = 0;
};

class MemorySink : public ByteSink {
 public:
  MemorySink(std::shared_ptr<MemoryFileSystem::Node> n, const MemoryFileSystem& files)
      : node_(std::move(n)), files_(files) {}
  // Stores as much as fits and returns false when that is less than asked. With a fault limit of
  // 5, writes of 3 and 4 bytes store 3 and 2, and the second fails. The comparisons before each
  // subtraction keep the unsigned sizes from wrapping around.
  bool write(const char* bytes, size_t size) override {
    size_t room = size;
    if (auto limit = node_->faults.writeErrorAfter) room = std::min(room, *limit > written_ ? *limit - written_ : 0);
    if (auto capacity = files_.capacity()) {
      size_t used = files_.used();
      room = std::min(room, *capacity > used ? *capacity - used : 0);
    }
    node_->bytes.append(bytes, room);
    written_ += room;
    return room == size;
  }
  bool close() override { return !node_->faults.failClose; }

 private:
  std::shared_ptr<MemoryFileSystem::Node> node_;
  // Asked for capacity and use at each write, so the file system must outlive the sink.
  const MemoryFileSystem& files_;
  size_t written_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> MemoryFileSystem::openForReading(const fs::path& path) const {
  auto n = node(path);
  if (!n || n->kind != FileKind::Regular || n->faults.failOpen) return nullptr;
  return std::make_unique<MemorySource>(n);
}

// An existing node is emptied and reused, not replaced, so its links see the new content and its
// number and faults stay. Folders and other non-regular entries are refused before anything is
// changed.
std::unique_ptr<ByteSink> MemoryFileSystem::openForWriting(const fs::path& path) const {
  auto n = node(path);
  if (n && (n->faults.failOpen || (n->kind != FileKind::Regular && n->kind != FileKind::Missing))) return nullptr;
  if (!n) {
    n = std::make_shared<Node>();
    n->number = ++numbers_;
    nodes_[key(path)] = n;
  }
  n->kind = FileKind::Regular;
  n->bytes.clear();
  return std::make_unique<MemorySink>(n, *this);
}

}  // namespace korvel
