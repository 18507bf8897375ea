#include "database/directory.h"

#include <optional>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"
#include "database/record_format.h"
#include "database/selection_chain.h"

namespace korvel {

namespace {

namespace dir = layout::directory;
namespace dsc = layout::descriptor;
using layout::columnsOf;

struct DirectoryEntry {
  std::string name;         // 14 characters
  std::string description;  // 68 characters
};

// A whole number field of a line; blanks or anything that is not a number
// read as 0.
int numberAt(std::string_view line, layout::Field field) { return layout::numberOf(line, field).value_or(0); }

std::vector<DirectoryEntry> readDirectory(Session& session) {
  std::vector<DirectoryEntry> entries;
  if (auto reader = openChainFile(session, dir::FileName)) {
    while (static_cast<int>(entries.size()) < dir::MaxRecords) {
      auto line = reader->next();
      if (!line) break;
      entries.push_back({columnsOf(*line, dir::Name), columnsOf(*line, dir::Description)});
    }
    // A read error part of the way: the datasets after it are not listed.
    if (reader->failed())
      session.console.line(" File " + padTo(dir::FileName, layout::NameWidth) +
                           " cannot be read to its end: the list stops here");
  } else {
    // No directory: an empty title, so that the fixed entries are 1 and 2.
    entries.push_back({std::string(dir::Name.width, ' '), std::string(dir::Description.width, ' ')});
  }
  entries.push_back({"OTHER DATABASE", fit(" such as those listed above", dir::Description.width)});
  entries.push_back({"A KORVEL FILE ", fit(" e.g., of your own making", dir::Description.width)});
  return entries;
}

// Labels are blanked before the entries are read, so a dataset without a label file, or with a
// short one, shows none of the labels of the dataset before it.
void clearLabels(WorkingData& data) {
  for (auto& label : data.caseLabels) label.fill(Code{' ', ' '});
}

// Lines 1 .. maxRows of the case-label file, read with the entry's format.
void readLabels(Session& session, TextReader& file, const RecordFormat& format, int pieces) {
  if (pieces > layout::MaxLabelPieces) pieces = layout::MaxLabelPieces;
  bool ended = false;
  auto next = [&](std::string& out) {
    auto line = file.next();
    if (!line) {
      ended = true;
      return false;
    }
    out = *line;
    return true;
  };
  for (int j = 1; j <= session.data.capacity.maxRows; ++j) {
    std::array<Code, layout::MaxLabelPieces> read;
    read.fill(Code{' ', ' '});
    auto result = format.read(next, pieces, read, true);
    for (int p = 0; p < result.fieldsRead; ++p) {
      session.data.caseLabels[static_cast<size_t>(j)][static_cast<size_t>(p)] = read[static_cast<size_t>(p)];
    }
    if (!result.ok) {
      // The end of the file just ends the labels; anything else is an error.
      if (!ended || file.failed()) session.console.line(" Error reading Society LABELS ");
      return;
    }
  }
}

}  // namespace

namespace {

// The descriptor's first line (cases, case noun, options file) and the six
// lines of the auxiliary files.
void readDescriptorHead(Session& session, TextReader& descriptor) {
  WorkingData& data = session.data;
  DatasetTables& tables = session.dataset;
  auto nextLine = [&]() { return descriptor.next().value_or(std::string()); };
  std::string first = nextLine();
  data.datasetCases = numberAt(first, dsc::Cases);
  data.caseCapacity = std::max(0, std::min(data.capacity.maxRows, data.datasetCases));
  data.caseNoun = columnsOf(first, dsc::CaseNoun);
  tables.optionsFile = columnsOf(first, dsc::OptionsFile);
  session.console.line(" # of cases = " + rjustWide(data.datasetCases, 4, data.capacity.large));
  for (std::string* file : {&tables.partsFile, &tables.coordinatesFile, &tables.mapSetFile, &tables.baseMapFile,
                            &tables.bibliographyIndex, &tables.codebookIndex}) {
    *file = columnsOf(nextLine(), dsc::AuxiliaryFile);
  }
}

// How the reading of an entry's format line ends.
enum class FormatRead {
  Read,        // the entry is listed
  EndsList,    // the list of data files ends before the entry
  Terminated,  // the program stops
};

// The format line after an entry of a layout with a format, and the case
// labels when the entry is theirs.
FormatRead readEntryFormat(Session& session, TextReader& descriptor, DataFileEntry& entry) {
  Console& console = session.console;
  DatasetTables& tables = session.dataset;
  if (tables.formatCount + 1 > MaxFormats) {
    console.line(" Number of Allowable formats exceeded in " + tables.descriptorName);
    // The stop message stands on a line of its own, as the run ends.
    console.line(" Stop - Program terminated.");
    return FormatRead::Terminated;
  }
  auto formatLine = descriptor.next();
  std::optional<RecordFormat> format;
  if (formatLine) format = RecordFormat::parse(fit(*formatLine, dsc::FormatWidth));
  if (!format) {
    console.line(" Error in Formats for file" + entry.typeText + " on " + tables.descriptorName);
    return FormatRead::EndsList;
  }
  tables.formats[static_cast<size_t>(++tables.formatCount)] = fit(*formatLine, dsc::FormatWidth);
  entry.formatIndex = tables.formatCount;
  if (entry.typeText.starts_with(dsc::LabelsType)) {
    auto labels = openChainFile(session, trimName(entry.name));
    if (!labels) return FormatRead::EndsList;
    readLabels(session, *labels, *format, entry.variableCount);
  }
  return FormatRead::Read;
}

}  // namespace

bool readDescriptor(Session& session, TextReader& descriptor, std::string_view name) {
  Console& console = session.console;
  WorkingData& data = session.data;
  DatasetTables& tables = session.dataset;
  tables = DatasetTables{};
  tables.descriptorName = fit(name, layout::NameWidth);
  session.marginals.invalidate();
  readDescriptorHead(session, descriptor);

  clearLabels(data);
  int running = 0;
  data.totalVariables = 0;
  for (int i = 1; i <= MaxFiles; ++i) {
    auto line = descriptor.next();
    if (!line) break;
    DataFileEntry entry;
    entry.variableCount = numberAt(*line, dsc::VariableCount);
    if (entry.variableCount <= 0) break;
    entry.name = fit(columnsOf(*line, dsc::EntryName), layout::NameWidth);
    entry.recordLength = numberAt(*line, dsc::RecordLength);
    entry.layoutKind = layout::layoutOf(numberAt(*line, dsc::LayoutKind));
    entry.typeText = columnsOf(*line, dsc::TypeText);
    running += entry.variableCount;
    entry.lastVariable = running;
    if (layout::hasFormat(entry.layoutKind)) {
      const FormatRead read = readEntryFormat(session, descriptor, entry);
      if (read == FormatRead::Terminated) return false;
      if (read == FormatRead::EndsList) break;
    }
    tables.files[static_cast<size_t>(i)] = entry;
    tables.fileCount = i;
    data.totalVariables = entry.lastVariable;
    if (i == MaxFiles) {
      auto more = descriptor.next();
      if (more && numberAt(*more, dsc::VariableCount) > 0) {
        console.line(" Over " + rjust(MaxFiles, 4) + " Files: Memory Error");
      }
    }
  }
  // A read error part of the way: the dataset is what was read before it.
  if (descriptor.failed())
    console.line(" File " + padTo(trimName(name), layout::NameWidth) + " cannot be read to its end: " +
                 (data.totalVariables == 0
                      ? std::string("none of its variables are used")
                      : "only variables 1 to " + std::to_string(data.totalVariables) + " are used"));
  return true;
}

Step chooseDataset(Session& session) {
  Console& console = session.console;
  // The directory is always entered from outside the chain: it starts anew.
  closeChain(session);
  openChain(session);
  std::vector<DirectoryEntry> entries = readDirectory(session);
  // entries[0] is the title; n is the number of directory records.
  const int n = static_cast<int>(entries.size()) - 2;
  console.line(" Press <Rtn>      This version of KORVEL is programmed for " + entries[0].name);
  console.line("  <for 1st:>      The Datasets Available are:");
  for (int k = 2; k <= n + 2; ++k) {
    const DirectoryEntry& e = entries[static_cast<size_t>(k - 1)];
    console.line(rjust(k - 1, 4) + " " + e.name + e.description.substr(0, dir::ShownDescription));
  }
  console.line(" ");

  auto toKorvelFile = [&]() {
    closeChain(session);
    return Step{Next::Dispatch, MenuChoice{Action::ReadDataFile}};
  };
  auto read = [&](std::optional<TextReader>& reader, const std::string& name) {
    if (!readDescriptor(session, *reader, name)) {
      closeChain(session);
      return Step{Next::Stop};
    }
    return Step{Next::CaseSelection};
  };

  const std::string& firstListed = entries[1].name;
  while (true) {
    console.stay(" Number of Your Choice or <Rtn> for " + firstListed + "? ");
    auto answer = readNumber(console, 4);
    if (!answer) continue;
    int m = *answer == 0 ? 1 : *answer;
    if (m > n + 1 || m < 0) continue;
    if (m == n + 1) return toKorvelFile();
    if (m <= n - 1) {
      const std::string& name = entries[static_cast<size_t>(m)].name;
      auto reader = openChainFile(session, trimName(name));
      if (!reader) continue;
      return read(reader, name);
    }
    // OTHER DATABASE: a descriptor named by the user.
    while (true) {
      console.stay(" Name of RAPID ACCESS Database Directory to read:");
      std::string name = readText(console, layout::NameWidth);
      if (trimName(name) == "15") return toKorvelFile();
      if (trimName(name).empty()) name = firstListed;
      auto reader = openChainFile(session, trimName(name));
      if (!reader) continue;
      return read(reader, name);
    }
  }
}

}  // namespace korvel
