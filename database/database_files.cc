#include "database/database_files.h"

#include "database/source_tables.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"
#include "database/descent.h"
#include "database/variable_types.h"

namespace korvel {

namespace {

// Lines read from one file at most; far more than any database file holds
// where names are listed.
constexpr int MaxListedLines = 1000;

namespace dsc = layout::descriptor;

// A name field, trailing blanks removed.
std::string nameAt(std::string_view line, layout::Field field) { return trimName(layout::columnsOf(line, field)); }

// A field without a number counts as 0, which as a variable count ends the entries in
// descriptor().
int numberAt(std::string_view line, layout::Field field) { return layout::numberOf(line, field).value_or(0); }

class Collector {
 public:
  explicit Collector(const FileSystem& files) : files_(files) {}

  // Keeps the first spelling met: after ONE.DSC, one.dsc adds nothing.
  void add(const std::string& name) {
    if (name.empty()) return;
    std::string key = lower(name);
    if (seen_.insert(key).second) names_.push_back(name);
  }

  // The names in `field` of the lines of a list file, from line `from` on.
  void listed(const std::string& list, layout::Field field, int from = 1) {
    if (list.empty()) return;
    auto reader = files_.openText(list);
    if (!reader) return;
    for (int k = 1; k <= MaxListedLines; ++k) {
      auto line = reader->next();
      if (!line) break;
      // Lines before `from` must still be read, as the reader only goes forward.
      if (k >= from) add(nameAt(*line, field));
    }
  }

  void descriptor(const std::string& name) {
    if (name.empty() || !descriptors_.insert(lower(name)).second) return;
    add(name);
    // The variable types beside the descriptor, where the database has them.
    if (auto types = typesFileName(name); types && files_.exists(*types)) add(*types);
    add(familyFileName(name));
    // The source tables beside it, whether they exist or not.
    for (SourceTable table : {SourceTable::Societies, SourceTable::Variables, SourceTable::Raw})
      if (auto source = sourceTableName(name, table)) add(*source);
    auto reader = files_.openText(name);
    if (!reader) return;
    auto first = reader->next();
    if (!first) return;
    add(nameAt(*first, dsc::OptionsFile));
    std::string aux[dsc::AuxiliaryLines];
    for (auto& file : aux) {
      auto line = reader->next();
      if (!line) break;
      file = nameAt(*line, dsc::AuxiliaryFile);
      add(file);
    }
    // The part files (the fixed lines are the whole sample and typed cases).
    listed(aux[0], layout::parts::Name, layout::parts::FixedLines + 1);
    listed(aux[4], layout::index::File);  // bibliography files
    listed(aux[5], layout::index::File);  // codebook files
    // Data-file entries, each kind 4 or 5 followed by its format line.
    for (int k = 0; k < MaxListedLines; ++k) {
      auto line = reader->next();
      if (!line) break;
      if (numberAt(*line, dsc::VariableCount) <= 0) break;
      add(nameAt(*line, dsc::EntryName));
      if (layout::hasFormat(layout::layoutOf(numberAt(*line, dsc::LayoutKind))) && !reader->next()) break;
    }
  }

  // Adds the names held in memory to those read from the descriptor, so they count even when it
  // cannot be opened. Files are numbered from 1.
  void open(const DatasetTables& t) {
    descriptor(trimName(t.descriptorName));
    for (const std::string* name : {&t.optionsFile, &t.partsFile, &t.coordinatesFile, &t.mapSetFile, &t.baseMapFile,
                                    &t.bibliographyIndex, &t.codebookIndex})
      add(trimName(*name));
    for (int f = 1; f <= t.fileCount && f < static_cast<int>(t.files.size()); ++f)
      add(trimName(t.files[static_cast<size_t>(f)].name));
  }

  std::vector<std::string> take() { return std::move(names_); }

  static std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

 private:
  const FileSystem& files_;
  std::vector<std::string> names_;
  std::set<std::string> seen_;
  // Kept apart from seen_, so that a name already added as an ordinary file is still read when it
  // turns up as a descriptor.
  std::set<std::string> descriptors_;
};

}  // namespace

std::vector<std::string> databaseFileNames(const FileSystem& files, const DatasetTables* open) {
  Collector c{files};
  const std::string directory = layout::directory::FileName;
  c.add(directory);
  if (auto reader = files.openText(directory)) {
    reader->next();  // the title record
    for (int k = 0; k < MaxListedLines; ++k) {
      auto line = reader->next();
      if (!line) break;
      c.descriptor(nameAt(*line, layout::directory::Name));
    }
  }
  if (open) c.open(*open);
  return c.take();
}

namespace {

// The comparison key of a path: absolute, normalised, in lower case.
std::string pathKey(const std::filesystem::path& p) {
  // Where the separator is "/", an absolute path in normal form is its own
  // absolute form (elsewhere making a path absolute may change its parts).
  if constexpr (std::filesystem::path::preferred_separator == '/') {
    std::string text = p.string();
    if (p.is_absolute() && isNormalPath(text)) return Collector::lower(std::move(text));
  }
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(p, ec);
  return Collector::lower((ec ? p : full).lexically_normal().string());
}

// The names of the open dataset that databaseFileNames() adds.
std::string openNames(const DatasetTables* open) {
  if (!open) return {};
  std::string names;
  for (const std::string* name :
       {&open->descriptorName, &open->optionsFile, &open->partsFile, &open->coordinatesFile, &open->mapSetFile,
        &open->baseMapFile, &open->bibliographyIndex, &open->codebookIndex})
    (names += *name) += '\n';
  for (int f = 1; f <= open->fileCount && f < static_cast<int>(open->files.size()); ++f)
    (names += open->files[static_cast<size_t>(f)].name) += '\n';
  return names;
}

}  // namespace

bool isDatabasePath(const FileSystem& files, const std::filesystem::path& target, const DatasetTables* open) {
  const std::string targetKey = pathKey(target);
  const auto targetId = files.idOf(target);
  for (const std::string& file : databaseFileNames(files, open)) {
    auto path = files.resolve(file);
    if (!path) continue;
    if (pathKey(*path) == targetKey) return true;
    if (targetId && files.idOf(*path) == targetId) return true;
  }
  return false;
}

namespace {

void readSet(DatabaseFileSet& set, const FileSystem& files, const DatasetTables* open) {
  set.files = &files;
  set.readFor = openNames(open);
  set.read = true;
  set.known.clear();
  for (std::string& name : databaseFileNames(files, open)) {
    DatabaseFileSet::Known k{std::move(name), std::nullopt, {}};
    auto path = files.resolve(k.name);
    if (!path) continue;
    k.key = pathKey(*path);
    if (files.kindOf(*path) != FileKind::Missing) k.path = std::move(path);
    set.known.push_back(std::move(k));
  }
}

}  // namespace

bool setContains(DatabaseFileSet& set, const FileSystem& files, std::string_view name, const DatasetTables* open) {
  auto target = files.resolve(name);
  if (!target) return false;
  if (!set.read || set.files != &files || openNames(open) != set.readFor) readSet(set, files, open);
  const std::string targetKey = pathKey(*target);
  const auto targetId = files.idOf(*target);
  for (DatabaseFileSet::Known& k : set.known) {
    // By name: another spelling of a file (come since the set was read)
    // differs from its name in letter case only, which the key leaves out.
    if (k.key == targetKey) return true;
    // By identity, only where the name asked about is an existing file.
    if (!targetId) continue;
    if (!k.path) {
      // Missing when the set was read: looked for again, as it may have come.
      auto path = files.resolve(k.name);
      if (path && files.idOf(*path) == targetId) return true;
      continue;
    }
    if (files.idOf(*k.path) == targetId) return true;
  }
  return false;
}

bool isDatabaseFile(Session& session, std::string_view name) {
  return setContains(session.databaseFiles, session.files, name, &session.dataset);
}

bool isDatabaseFile(const FileSystem& files, std::string_view name, const DatasetTables* open) {
  auto target = files.resolve(name);
  return target && isDatabasePath(files, *target, open);
}

}  // namespace korvel
