// The dataset tables: what a dataset descriptor says about its files.
//
// Filled by reading a descriptor; read by the case and variable selection,
// the retrieval, the map and the codebook display. Entries are 1-based.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/layout.h"
#include "core/working_data.h"

namespace korvel {

struct DataFileEntry {
  std::string name = std::string(layout::NameWidth, ' ');
  int variableCount = 0;
  int recordLength = 0;
  layout::Layout layoutKind = layout::Layout::TextPairs;  // any value the kind field holds
  int lastVariable = 0;                                   // running total of the variable counts up to this entry
  int formatIndex = 0;                                    // 1-based into DatasetTables::formats, 0 for none
  std::string typeText = std::string(layout::NameWidth, ' ');
};

struct DatasetTables {
  std::string descriptorName = std::string(layout::NameWidth, ' ');
  std::string optionsFile = std::string(layout::NameWidth, ' ');
  std::string partsFile = std::string(layout::NameWidth, ' ');
  std::string coordinatesFile = std::string(layout::NameWidth, ' ');
  std::string mapSetFile = std::string(layout::NameWidth, ' ');
  std::string baseMapFile = std::string(layout::NameWidth, ' ');
  std::string bibliographyIndex = std::string(layout::NameWidth, ' ');
  std::string codebookIndex = std::string(layout::NameWidth, ' ');

  std::array<DataFileEntry, MaxFiles + 1> files{};
  int fileCount = 0;
  std::array<std::string, MaxFormats + 1> formats{};  // 81 characters each
  int formatCount = 0;
};

class FileSystem;

// The files of the database that no output may replace, as read for the
// open dataset: their names and where they lead. Data only:
// database/database_files.h reads the set and asks it.
struct DatabaseFileSet {
  struct Known {
    std::string name;
    std::optional<std::filesystem::path> path;  // nothing while the file is missing
    std::string key;                            // of the path, for the comparison by name
  };
  const FileSystem* files = nullptr;
  std::string readFor;  // the open dataset's names when the set was read
  bool read = false;
  std::vector<Known> known;
};

}  // namespace korvel
