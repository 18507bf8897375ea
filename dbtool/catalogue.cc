#include "dbtool/catalogue.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "codebook/book_files.h"
#include "core/console.h"
#include "core/format.h"
#include "core/layout.h"
#include "core/session.h"
#include "database/directory.h"
#include "database/source_tables.h"
#include "dbtool/charset.h"
#include "dbtool/coded_cases.h"
#include "dbtool/words.h"

namespace korvel::db {

namespace {

namespace book = layout::codebook;

std::string trimmed(std::string_view text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(' ') - b + 1));
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

struct Listed {
  int number;
  std::string name;
};

// The datasets of KORVEL.DIR in the order of its list (record 1 is the title).
bool listedDatasets(const FileSystem& files, std::vector<Listed>& out, Problem& problem) {
  auto dir = files.openText(layout::directory::FileName);
  if (!dir) return failWith(problem, {layout::directory::FileName, 0, "not found"});
  int record = 0;
  while (auto line = dir->next()) {
    if (++record > layout::directory::MaxRecords) break;
    if (record == 1) continue;
    std::string name = trimName(layout::columnsOf(*line, layout::directory::Name));
    if (!name.empty()) out.push_back({record - 1, name});
  }
  if (dir->failed()) return failWith(problem, {layout::directory::FileName, 0, "cannot be read"});
  return true;
}

// What one section of the codebook gave.
struct Section {
  std::string sourceId;
  std::string title;
  std::string words;
};

// The sections of the wanted variables in the files of the codebook index.
// A header counts only in a file whose index range holds its number, and
// only its first section counts.
void readSections(const FileSystem& files, const std::string& indexName, const std::set<int>& wanted,
                  std::map<int, Section>& sections, std::vector<std::string>& notes) {
  if (indexName.empty()) return;
  auto index = files.openText(indexName);
  if (!index) {
    notes.push_back("codebook index " + indexName + " not found");
    return;
  }
  std::set<std::string> told;
  for (const IndexLine& entry : readIndex(*index)) {
    const std::string name = trimName(entry.name);
    if (name.empty() || entry.last < entry.first) continue;
    auto text = files.openText(name);
    if (!text) {
      if (told.insert(name).second) notes.push_back("codebook file " + name + " not found");
      continue;
    }
    BookReader reader(std::move(*text), BookReader::Layout::Codebook);
    std::vector<Section*> block;  // the variables the next value lines belong to
    int lastHeader = 0;           // the header just before, 0 after any other line
    int blockSize = 0;
    while (auto line = reader.next()) {
      if (line->kind == BookLine::Kind::Broken) {
        block.clear();
        lastHeader = 0;
        blockSize = 0;
        continue;
      }
      if (line->kind == BookLine::Kind::Header) {
        const int v = line->number;
        if (lastHeader == 0 || v != lastHeader + 1) {
          block.clear();
          blockSize = 0;
        }
        lastHeader = v;
        ++blockSize;
        if (!entry.holds(v) || !wanted.count(v) || sections.count(v)) continue;
        Section& s = sections[v];
        s.sourceId = trimmed(part(line->text, book::HeaderTag));
        s.title = trimmed(part(line->text, book::Title));
        appendFolded(std::string_view(line->text).substr(book::HeaderTag.offset()), s.words);
        block.push_back(&s);
        continue;
      }
      lastHeader = 0;
      if (block.empty()) continue;
      auto value = valueLine(line->text, blockSize >= 2);
      std::string_view said =
          value ? std::string_view(value->label) : std::string_view(line->text).substr(book::HeaderTag.offset());
      std::string folded;
      appendFolded(said, folded);
      for (Section* s : block) s->words += folded;
    }
  }
}

// The variables table that korvel-db import keeps beside a dataset
// (database/source_tables.h): each variable's source ID and whole title, by
// variable number. Empty when the dataset has none; records that cannot be
// used are passed over.
std::map<int, SourceVariable> sourceVariables(const FileSystem& files, const std::string& descriptor) {
  std::map<int, SourceVariable> out;
  auto name = sourceTableName(descriptor, SourceTable::Variables);
  if (!name || !files.exists(*name)) return out;
  auto file = files.openText(*name);
  if (!file) return out;
  for (int line = 1; line <= MaxSourceRecords + 1; ++line) {
    auto text = file->next();
    if (!text) break;
    if (line == 1) continue;
    auto fields = csvFields(*text);
    if (fields.size() < 3 || fields[0].empty() || fields[0].size() > 4 ||
        fields[0].find_first_not_of("0123456789") != std::string::npos)
      continue;
    const int number = std::stoi(fields[0]);
    if (number < 1 || invalidUtf8At(fields[1]) != std::string::npos || invalidUtf8At(fields[2]) != std::string::npos)
      continue;
    out[number] = SourceVariable{fields[1], fields[2], fields.size() > 3 && fields[3] == "1"};
  }
  return out;
}

// The folded words of a UTF-8 text, appended.
void appendFoldedUtf8(std::string_view utf8, std::string& out) {
  TextLog ignored;
  appendFolded(toKorvelText(utf8, ignored), out);
}

// The datasets asked for: all of KORVEL.DIR's, or the one named (by its
// number in the list, by its descriptor's name, or by a descriptor the list
// does not name).
bool chooseDatasets(FileSystem& files, const std::string& dataset, std::vector<Listed>& chosen, Problem& problem) {
  std::vector<Listed> listed;
  if (!listedDatasets(files, listed, problem)) return false;
  if (dataset.empty()) {
    chosen = listed;
    return true;
  }
  const bool number = dataset.find_first_not_of("0123456789") == std::string::npos;
  for (const Listed& l : listed)
    if (number ? dataset.size() <= 6 && l.number == std::stoi(dataset) : upper(l.name) == upper(dataset))
      chosen.push_back(l);
  if (chosen.empty() && !number && files.exists(dataset)) chosen.push_back({0, dataset});
  if (chosen.empty()) return failWith(problem, {layout::directory::FileName, 0, "has no dataset " + dataset});
  chosen.resize(1);
  return true;
}

// The numbers of the dataset's data variables, in rising order.
std::vector<int> variableNumbers(const DatasetTables& tables) {
  std::vector<int> numbers;
  for (int f = 1; f <= tables.fileCount; ++f) {
    const DataFileEntry& e = tables.files[static_cast<size_t>(f)];
    if (e.typeText.starts_with(layout::descriptor::LabelsType)) continue;
    for (int v = std::max(1, e.lastVariable - e.variableCount + 1); v <= e.lastVariable && v <= MaxVarNumber; ++v)
      numbers.push_back(v);
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

// The catalogue's entries of one dataset: each variable with its codebook
// section's ID, title and words (the source's own where the import kept
// them), those that hold every word when words are given.
std::vector<CatalogueEntry> entriesOf(FileSystem& files, const Listed& l, const DatasetTables& tables,
                                      const std::vector<int>& numbers,
                                      const std::optional<std::vector<std::string>>& words,
                                      std::vector<std::string>& notes) {
  std::map<int, Section> sections;
  readSections(files, trimName(tables.codebookIndex), std::set<int>(numbers.begin(), numbers.end()), sections, notes);
  const std::map<int, SourceVariable> source = sourceVariables(files, l.name);
  std::vector<CatalogueEntry> kept;
  for (int v : numbers) {
    CatalogueEntry entry;
    entry.dataset = l.number;
    entry.descriptor = l.name;
    entry.number = v;
    if (auto s = sections.find(v); s != sections.end()) {
      entry.sourceId = cp437ToUtf8(s->second.sourceId);
      entry.title = cp437ToUtf8(s->second.title);
      entry.words = std::move(s->second.words);
    }
    // The source's own ID and whole title, where the import kept them.
    if (auto s = source.find(v); s != source.end()) {
      if (!s->second.id.empty()) entry.sourceId = s->second.id;
      if (!s->second.title.empty()) entry.title = s->second.title;
      appendFoldedUtf8(s->second.id, entry.words);
      appendFoldedUtf8(s->second.title, entry.words);
    }
    if (words && !holdsEveryWord(entry.words, *words)) continue;
    kept.push_back(std::move(entry));
  }
  return kept;
}

}  // namespace

bool readCatalogue(FileSystem& files, const std::string& dataset, const std::optional<std::vector<std::string>>& words,
                   Catalogue& out, Problem& problem) {
  out = {};
  std::vector<Listed> chosen;
  if (!chooseDatasets(files, dataset, chosen, problem)) return false;
  for (const Listed& l : chosen) {
    auto reader = files.openText(l.name);
    if (!reader) {
      out.notes.push_back(l.name + ": not found");
      continue;
    }
    std::istringstream in;
    std::ostringstream screen;
    Console console(in, screen, false);
    Session session(console, files);
    if (!readDescriptor(session, *reader, fit(l.name, layout::NameWidth))) {
      out.notes.push_back(l.name + ": holds more than " + std::to_string(MaxFormats) +
                          " format lines: KORVEL stops on it");
      continue;
    }
    const DatasetTables tables = session.dataset;
    const int cases = session.data.datasetCases;
    std::vector<std::string> notes;
    std::vector<CatalogueEntry> kept = entriesOf(files, l, tables, variableNumbers(tables), words, notes);
    std::vector<int> keptNumbers;
    for (const auto& entry : kept) keptNumbers.push_back(entry.number);
    std::vector<int> counts = countCodedCases(files, tables, cases, keptNumbers, notes);
    for (size_t i = 0; i < kept.size(); ++i) kept[i].coded = counts[i];
    for (auto& note : notes) out.notes.push_back(l.name + ": " + note);
    for (auto& entry : kept) out.variables.push_back(std::move(entry));
  }
  return true;
}

}  // namespace korvel::db
