#include "database/database_files.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/format.h"
#include "core/input.h"
#include "database/descent.h"
#include "database/layout.h"
#include "database/variable_types.h"

namespace korvel {

namespace {

// Lines read from one file at most; far more than any database file holds
// where names are listed.
constexpr int MaxListedLines = 1000;

namespace dsc = layout::descriptor;

// A name field, trailing blanks removed.
std::string nameAt(std::string_view line, layout::Field field) { return trimName(layout::columnsOf(line, field)); }

int numberAt(std::string_view line, layout::Field field) { return layout::numberOf(line, field).value_or(0); }

class Collector {
 public:
  explicit Collector(const FileSystem& files) : files_(files) {}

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
      if (k >= from) add(nameAt(*line, field));
    }
  }

  void descriptor(const std::string& name) {
    if (name.empty() || !descriptors_.insert(lower(name)).second) return;
    add(name);
    // The variable types beside the descriptor, where the database has them.
    if (auto types = typesFileName(name); types && files_.exists(*types)) add(*types);
    add(familyFileName(name));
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

bool isDatabasePath(const FileSystem& files, const std::filesystem::path& target, const DatasetTables* open) {
  std::error_code ec;
  auto key = [&](const std::filesystem::path& p) {
    std::filesystem::path full = std::filesystem::absolute(p, ec);
    return Collector::lower((ec ? p : full).lexically_normal().string());
  };
  const std::string targetKey = key(target);
  const auto targetId = files.idOf(target);
  for (const std::string& file : databaseFileNames(files, open)) {
    auto path = files.resolve(file);
    if (!path) continue;
    if (key(*path) == targetKey) return true;
    if (targetId && files.idOf(*path) == targetId) return true;
  }
  return false;
}

bool isDatabaseFile(const FileSystem& files, std::string_view name, const DatasetTables* open) {
  auto target = files.resolve(name);
  return target && isDatabasePath(files, *target, open);
}

}  // namespace korvel
