/*
 * Reads one variable's entry straight from the codebook files: the index gives the file, a forward
 * search finds the header, and the lines after it supply the labels. A failure before the header
 * is found returns nothing; after it, whatever has been gathered is returned.
 */
#include "codebook/value_labels.h"

#include "codebook/book_files.h"
#include "core/session.h"

namespace korvel {

// The returned function holds a reference, so the session must outlive it. The files are opened
// and read anew at each call.
CodebookLookup codebookLookup(const Session& session) {
  return [&session](int variable) { return findCodebookEntry(session, variable); };
}

std::optional<CodebookEntry> findCodebookEntry(const Session& session, int variable) {
  auto index = session.files.openText(session.dataset.codebookIndex);
  if (!index) return std::nullopt;
  const std::vector<IndexLine> lines = readIndex(*index);
  const IndexLine* holder = nullptr;
  for (const IndexLine& line : lines)
    if (line.holds(variable)) {
      holder = &line;
      break;
    }
  if (!holder) return std::nullopt;
  auto file = session.files.openText(holder->name);
  if (!file) return std::nullopt;
  BookReader reader(std::move(*file), BookReader::Layout::Codebook);

  std::optional<BookLine> line;
  while ((line = reader.next()))
    if (line->kind == BookLine::Kind::Broken || (line->kind == BookLine::Kind::Header && line->number == variable))
      break;
  if (!line || line->kind != BookLine::Kind::Header) return std::nullopt;

  CodebookEntry entry;
  entry.title = std::string(part(line->text, layout::codebook::Title));
  // A header that follows the one of the preceding number lies inside a block, whose values use
  // the short layout: for variable 8, headerBefore is then 7.
  bool shortLayout = line->headerBefore != 0 && line->headerBefore == variable - 1;
  int blockEnd = variable;
  bool valuesSeen = false;
  while ((line = reader.next())) {
    if (line->kind == BookLine::Kind::Broken) break;
    if (line->kind == BookLine::Kind::Header) {
      // Only the next consecutive number, before any value line, extends the block; another header
      // belongs to a different section.
      if (valuesSeen || line->number != blockEnd + 1) break;
      ++blockEnd;
      shortLayout = true;
      continue;
    }
    valuesSeen = true;
    if (auto value = valueLine(line->text, shortLayout)) entry.values.push_back({value->code, value->label});
  }
  return entry;
}

}  // namespace korvel
