// The dataset tables: what a dataset descriptor says about its files.
//
// Filled by reading a descriptor; read by the case and variable selection,
// the retrieval, the map and the codebook display. Entries are 1-based.
#pragma once

#include <array>
#include <string>

#include "core/working_data.h"
#include "database/layout.h"

namespace korvel {

struct DataFileEntry {
  std::string name = std::string(14, ' ');  // 14 characters
  int variableCount = 0;
  int recordLength = 0;
  layout::Layout layoutKind = layout::Layout::TextPairs;  // any value the kind field holds
  int lastVariable = 0;                                   // running total of the variable counts up to this entry
  int formatIndex = 0;                                    // 1-based into DatasetTables::formats, 0 for none
  std::string typeText = std::string(14, ' ');
};

struct DatasetTables {
  std::string descriptorName = std::string(14, ' ');
  std::string optionsFile = std::string(14, ' ');
  std::string partsFile = std::string(14, ' ');
  std::string coordinatesFile = std::string(14, ' ');
  std::string mapSetFile = std::string(14, ' ');
  std::string baseMapFile = std::string(14, ' ');
  std::string bibliographyIndex = std::string(14, ' ');
  std::string codebookIndex = std::string(14, ' ');

  std::array<DataFileEntry, MaxFiles + 1> files{};
  int fileCount = 0;
  std::array<std::string, MaxFormats + 1> formats{};  // 81 characters each
  int formatCount = 0;
};

}  // namespace korvel
