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
//
// setContains() tells the same through a DatabaseFileSet (core/dataset.h),
// but reads the directory and the
// descriptors once per open dataset (again when the open dataset's names
// differ from those it read them for) rather than on every question. What it
// keeps is the names and where they lead; the identities of the database
// files and of the name asked about are taken anew on every question, and a
// database file that was missing when the set was read is looked for again
// each time, so a link made since, or a file come since, is seen as well.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/dataset.h"
#include "core/files.h"
#include "core/session.h"

namespace korvel {

std::vector<std::string> databaseFileNames(const FileSystem& files, const DatasetTables* open = nullptr);

bool isDatabaseFile(const FileSystem& files, std::string_view name, const DatasetTables* open = nullptr);

// Whether `name` is one of the database files through `set`, which is read
// again when it was read for other files or another open dataset.
bool setContains(DatabaseFileSet& set, const FileSystem& files, std::string_view name,
                 const DatasetTables* open = nullptr);

// The same through the session's set, for the session's open dataset.
bool isDatabaseFile(Session& session, std::string_view name);

// The same for a path as it stands (not resolved in the database folder).
bool isDatabasePath(const FileSystem& files, const std::filesystem::path& target, const DatasetTables* open = nullptr);

}  // namespace korvel
