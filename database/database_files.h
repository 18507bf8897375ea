// The files of the database: what no output may replace.
//
// databaseFileNames() lists KORVEL.DIR and every file that a descriptor it
// lists names, for every dataset of the folder: the descriptor, its options,
// sample-parts list and the part files that list names, coordinates, map-set
// and base map files, the bibliography and codebook indexes and the files
// they name, the variable types file where there is one
// (database/variable_types.h), the data and case-label files of its entries,
// and its family file (database/descent.h). The dataset
// open in the session (which may have been named by the user and not be
// listed) is added to them. Names are as stored, trailing blanks removed;
// files that are missing are listed too, so that no output can create one.
//
// isDatabaseFile() tells whether a name is one of them: by name, without
// regard to letter case, or by identity, so that a link or a hard link to a
// database file, under any name, is one too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "database/dataset.h"

namespace korvel {

std::vector<std::string> databaseFileNames(const FileSystem& files, const DatasetTables* open = nullptr);

bool isDatabaseFile(const FileSystem& files, std::string_view name, const DatasetTables* open = nullptr);
// The same for a path as it stands (not resolved in the database folder).
bool isDatabasePath(const FileSystem& files, const std::filesystem::path& target, const DatasetTables* open = nullptr);

}  // namespace korvel
