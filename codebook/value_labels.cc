/*
 * Finds one variable's title and its codes with labels, going from the index to the codebook file
 * and then to the variable's section. Every lookup opens and reads the files anew. The function
 * handed out by codebookLookup wraps this search and puts an index fault on the console, while
 * other failures just give no entry.
 */
#include "codebook/value_labels.h"

#include <memory>

#include "codebook/book_files.h"
#include "core/format.h"
#include "core/layout.h"
#include "core/session.h"

namespace korvel {

CodebookLookup codebookLookup(const Session& session) {
  // Shared by all copies of the returned function, so one message at most is shown, whichever
  // variable is asked for. The session is held by reference and must outlive them.
  auto told = std::make_shared<bool>(false);
  return [&session, told](int variable) {
    std::string shortfall;
    std::optional<CodebookEntry> entry = findCodebookEntry(session, variable, &shortfall);
    if (!shortfall.empty() && !*told) {
      *told = true;
      session.console.line(shortfall);
    }
    return entry;
  };
}

std::optional<CodebookEntry> findCodebookEntry(const Session& session, int variable, std::string* shortfall) {
  const std::string& indexName = session.dataset.codebookIndex;
  auto index = session.files.openText(indexName);
  if (!index || !index->readable()) {
    // A missing index is a dataset without a codebook; one that is there
    // but cannot be opened or read is a fault the user hears of.
    if (const FileKind kind = session.files.kind(indexName);
        shortfall && (kind == FileKind::Regular || kind == FileKind::Other))
      *shortfall = " File " + padTo(trimName(indexName), layout::NameWidth) + " cannot be read";
    return std::nullopt;
  }
  const std::vector<IndexLine> lines = readIndex(*index);
  // The search goes on with the lines read before the error, so an entry and a shortfall can come
  // back together.
  if (index->failed() && shortfall) *shortfall = indexCutMessage(indexName, lines.size());
  // The first line whose range holds the variable decides; later ones are not tried even if its
  // file lacks the section.
  const IndexLine* holder = nullptr;
  for (const IndexLine& line : lines)
    if (line.holds(variable)) {
      holder = &line;
      break;
    }
  if (!holder) return std::nullopt;
  auto file = session.files.openText(holder->name);
  if (!file) return std::nullopt;
  BookFile book(std::move(*file), BookReader::Layout::Codebook);
  BookCursor reader(book);

  std::optional<KeptLine> line;
  while ((line = reader.next()))
    if (line->kind == BookLine::Kind::Broken || (line->kind == BookLine::Kind::Header && line->number == variable))
      break;
  if (!line || line->kind != BookLine::Kind::Header) return std::nullopt;

  CodebookEntry entry;
  entry.title = std::string(part(line->text, layout::codebook::Title));
  // For variable 9 of a block 7-11, header 8 came just before, so the value lines are already
  // known to be short.
  bool shortLayout = line->headerBefore != 0 && line->headerBefore == variable - 1;
  int blockEnd = variable;
  bool valuesSeen = false;
  while ((line = reader.next())) {
    // Values read before a broken line are kept and returned.
    if (line->kind == BookLine::Kind::Broken) break;
    if (line->kind == BookLine::Kind::Header) {
      if (valuesSeen || line->number != blockEnd + 1) break;
      ++blockEnd;
      shortLayout = true;
      continue;
    }
    valuesSeen = true;
    if (auto value = valueLine(line->text, shortLayout))
      entry.values.push_back({value->code, std::string(value->label)});
  }
  return entry;
}

}  // namespace korvel
