// What korvel-db import keeps of a dataset's source beside the database
// files: the societies table, the variables' source IDs and titles, and the
// raw values of binned variables (database/source_tables.h gives the files'
// form), and what it takes from the dataset's own description.
//
// - readDatasetMetadata(): a CLDF folder's metadata file (the first file
//   whose name ends in "-metadata.json", in name order) gives the dataset's
//   title (its top-level "dc:title") and its ID ("rdf:ID"). The name the
//   dataset's files are made from is the last word of that ID (words
//   separated by "-" or "_"; "dplace-dataset-ea" gives "ea"), else the title;
//   without a metadata file, the folder's name (as before).
// - readSocietyColumns(): every column of societies.csv, kept by society.
// - sourceTableFiles(): the three files for the dataset with the given
//   descriptor name; the societies file has the fixed columns first (case
//   number, ID (a CLDF dataset's; empty for other sources, whose rows have
//   none), name, glottocode, region, latitude, longitude as written) and
//   then every other column of the source under its own name.
// - unusedRowsByVariable(): the data rows not used (an earlier row gave the
//   society a value for that variable), counted by variable ID, in the order
//   of the variables.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dbtool/cldf.h"
#include "dbtool/coding.h"
#include "dbtool/import.h"

namespace korvel::db {

void readDatasetMetadata(const std::filesystem::path& folder, CldfDataset& dataset);

// The value of a top-level string member of a JSON text, nothing when it has
// none (for the metadata file).
std::optional<std::string> topLevelJsonString(std::string_view json, std::string_view key);

bool readSocietyColumns(const std::filesystem::path& folder, CldfDataset& dataset, Problem& problem);

std::vector<BuiltFile> sourceTableFiles(const CldfDataset& in, const CodedDataset& coded,
                                        const std::string& descriptor);

std::vector<std::pair<std::string, int>> unusedRowsByVariable(const CldfDataset& in);

}  // namespace korvel::db
