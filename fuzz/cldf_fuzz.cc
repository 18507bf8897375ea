// The reader of a CLDF structure dataset folder and the coding of what it
// read: pieces 0-5 are societies.csv, variables.csv, codes.csv, data.csv,
// sources.bib and the metadata file dataset-metadata.json (a piece that is
// "!" alone, or missing, leaves that file out). The folder is read through
// the import's own functions in the import's order (the tables, the
// metadata, every column of the societies, their language families) and
// coded as the import codes it. Of the dataset's files only what the
// readers' own code writes is made (the sources' citations, the source
// tables, the family file): the rest of the writer takes the coded dataset
// whatever its source, and would take most of a run.
//
// The folder lives for the whole fuzzing process and a file is written only
// when its piece differs from the run before, so that a run costs little
// more than the reading.
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/platform.h"
#include "dbtool/bibtex.h"
#include "dbtool/cldf.h"
#include "dbtool/coding.h"
#include "dbtool/descent_import.h"
#include "dbtool/glottolog.h"
#include "dbtool/source_import.h"
#include "fuzz/harness.h"

namespace {

const std::array<const char*, 6> Names = {"societies.csv", "variables.csv", "codes.csv",
                                          "data.csv",      "sources.bib",   "dataset-metadata.json"};

class CldfFolder {
 public:
  // The dataset folder has the same name in every process, as the import
  // takes the dataset's name from it.
  CldfFolder() : top_(korvel::platform::makeTemporaryFolder("korvel-fuzz-cldf-")), path_(top_ / "dataset") {
    std::error_code ec;
    std::filesystem::create_directory(path_, ec);
    for (auto& held : held_) held.reserve(HeldRoom);
  }
  ~CldfFolder() {
    std::error_code ec;
    std::filesystem::remove_all(top_, ec);
  }
  CldfFolder(const CldfFolder&) = delete;
  CldfFolder& operator=(const CldfFolder&) = delete;

  // File i holds `bytes`, or is absent for nothing.
  void put(size_t i, const std::optional<std::string>& bytes) {
    if (bytes.has_value() == present_[i] && (!bytes || *bytes == held_[i])) return;
    std::error_code ec;
    const auto file = path_ / Names[i];
    if (bytes) {
      if (std::FILE* out = std::fopen(file.string().c_str(), "wb")) {
        std::fwrite(bytes->data(), 1, bytes->size(), out);
        std::fclose(out);
      }
    } else {
      std::filesystem::remove(file, ec);
    }
    // Into the room held from the start: a run that changes a file then
    // frees what it allocates, and libFuzzer sees no memory kept that would
    // make it look for a leak after the run.
    held_[i].assign(bytes ? *bytes : std::string());
    present_[i] = bytes.has_value();
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path top_;
  std::filesystem::path path_;
  // Inputs are at most fuzz/run.sh's -max_len; a longer piece only costs
  // the look for a leak after its run.
  static constexpr size_t HeldRoom = 8192;
  std::array<std::string, Names.size()> held_;
  std::array<bool, Names.size()> present_{};
};

}  // namespace

KORVEL_FUZZ_TARGET(cldf) {
  using namespace korvel::db;
  static CldfFolder folder;
  auto parts = korvel::fuzz::splitParts(data, size);
  for (size_t i = 0; i < Names.size(); ++i) {
    std::optional<std::string> bytes;
    if (i < parts.size() && parts[i] != "!") bytes = std::move(parts[i]);
    folder.put(i, bytes);
  }
  CldfDataset dataset;
  Problem problem;
  if (!readCldfFolder(folder.path(), dataset, problem)) return;
  readDatasetMetadata(folder.path(), dataset);
  if (!readSocietyColumns(folder.path(), dataset, problem)) return;
  std::vector<std::string> changes;
  // Only a dataset with glottocodes is looked up (the catalogue is made at
  // its first use).
  if (dataset.glottocodeColumn) addLanguageFamilies(dataset, glottolog(), changes);
  CodedDataset coded;
  if (!codeDataset(dataset, coded, problem)) return;
  // What the import writes from the readers' own files: the citation of
  // every source, the source tables and the family file.
  for (const BibEntry& entry : dataset.sources) citation(entry);
  sourceTableFiles(dataset, coded, "FUZZ.DSC");
  TextLog log;
  familyFileBytes(dataset, log);
}
