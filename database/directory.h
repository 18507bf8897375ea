// The database directory and the dataset descriptor.
//
// chooseDataset() lists the datasets of KORVEL.DIR (its first record is the
// title, the others are datasets; OTHER DATABASE and A KORVEL FILE follow
// them), lets the user choose one by number or name a descriptor, reads the
// descriptor and goes on to the case selection. A KORVEL FILE leads to the
// dispatch of ReadDataFile; the orderly stop (more than 24 format lines) to Stop.
// When KORVEL.DIR is missing, the two fixed entries are offered as 1 and 2.
//
// readDescriptor() reads an opened descriptor into session.dataset and sets
// datasetCases, caseCapacity, caseNoun, totalVariables and caseLabels of the
// working data; the working lists are not touched. It returns false for the
// orderly stop, after its two messages. Data-file entries end at the first
// entry with a variable count of 0 (or blank), at the end of the file, after
// 71 entries, at an entry whose format line is missing or cannot be used, and
// before a case-label entry whose file is missing.
#pragma once

#include <string_view>

#include "core/files.h"
#include "core/session.h"

namespace korvel {

Step chooseDataset(Session& session);

// `name`: the descriptor's name as listed or typed (14 characters).
bool readDescriptor(Session& session, TextReader& descriptor, std::string_view name);

}  // namespace korvel
