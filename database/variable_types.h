// The types of a dataset's variables, where the database keeps them, and the
// order of a variable's codes that pages colour by.
//
// The types file stands beside the descriptor and has its name with the
// extension TYP (SAMPLE.DSC: SAMPLE.TYP; a name without an extension gets
// .TYP added when the name still has at most 14 characters). It is written
// by korvel-db import; a database made by hand need not have one. One line
// per variable: the variable number in columns 1-4, its type from column 6:
// NOMINAL (categories without an order), ORDINAL (ordered categories) or
// CONTINUOUS (numbers, coded by bins in their order); any letter case.
// Lines that are none of these are passed over by the program (korvel-db
// check reports them).
//
// The order of a variable's codes: ORDINAL and CONTINUOUS are ordered,
// NOMINAL is not, and a variable the file does not name (or a dataset
// without the file) is of unknown order; then the session's recodings of it
// (recode/recoded_labels.h), oldest first: the classes that dichotomizing or
// polycotomizing made are ordered, inverting and value recoding keep the
// order that was.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/files.h"
#include "core/page.h"

namespace korvel {

struct Session;

enum class VariableType { Nominal, Ordinal, Continuous };

// The types file of a descriptor name (trailing blanks ignored); nothing when
// the name leaves no room for it.
std::optional<std::string> typesFileName(std::string_view descriptorName);

// The word of a type in the file, and the type of a word (any case, blanks
// around it ignored).
std::string typeWord(VariableType type);
std::optional<VariableType> typeOfWord(std::string_view word);

// One line of the file: its variable number and type, when it is a type line.
struct TypeLine {
  int variable = 0;
  VariableType type = VariableType::Nominal;
};
std::optional<TypeLine> parseTypeLine(std::string_view line);
std::string typeLineText(int variable, VariableType type);

// The types the file of the dataset gives (empty without one). The file is
// only read.
std::map<int, VariableType> readVariableTypes(const FileSystem& files, std::string_view descriptorName);

// The order of each variable's codes in the session as it is now: the
// recodings, then the database's types file (read once, here).
OrderLookup codeOrderLookup(const Session& session);

}  // namespace korvel
