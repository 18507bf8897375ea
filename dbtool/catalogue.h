// The variables of a database, for finding them: for every dataset of
// KORVEL.DIR (or one of them), each variable that a data-file entry holds,
// with its source ID, its title, the words of its codebook section and the
// number of cases coded.
//
// readCatalogue() reads KORVEL.DIR, each chosen descriptor by the program's
// own reader, the codebook index and the codebook files it names, and then
// the data files of the variables it keeps. Case-label entries hold no
// variables. A variable's codebook section is its header line and the lines
// after it up to the next header; the value lines after a block of header
// lines belong to every variable of the block. Its title is columns 16-83 of
// the header, its source ID the header's tag (columns 5-10). Its words are
// those of the tag and the title, of every value label and of every other
// line of the section (notes beside the codes). A variable without a section
// has an empty title and no words. Where the import kept the dataset's
// variables table (database/source_tables.h), the source ID and the whole
// title are taken from there, and their words are added.
//
// With `words`, only the variables whose words hold every one of them are
// kept (see dbtool/words.h) and only their cases are counted. What could not
// be read on the way (a missing descriptor, codebook or data file) is said in
// `notes`, one line each, and the rest is listed all the same. Files are only
// read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files.h"
#include "dbtool/problem.h"

namespace korvel::db {

struct CatalogueEntry {
  int dataset = 0;         // its number in the list of datasets (from 1)
  std::string descriptor;  // the descriptor's name, trailing blanks removed
  int number = 0;          // the variable number
  std::string sourceId;    // UTF-8, blanks removed; may be empty
  std::string title;       // UTF-8, trailing blanks removed
  std::string words;       // folded (dbtool/words.h)
  int coded = 0;           // cases with a code (dbtool/coded_cases.h)
};

struct Catalogue {
  std::vector<CatalogueEntry> variables;  // by dataset, then by variable number
  std::vector<std::string> notes;         // "NAME.DSC: what could not be read"
};

// `dataset`: empty for every dataset, else its number in the list of
// datasets or its descriptor's name (as korvel-db export takes it). False,
// with the problem, when KORVEL.DIR cannot be read or the dataset is not in it.
bool readCatalogue(FileSystem& files, const std::string& dataset, const std::optional<std::vector<std::string>>& words,
                   Catalogue& out, Problem& problem);

}  // namespace korvel::db
