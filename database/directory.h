// The database directory and the dataset descriptor.
//
// chooseDataset() shows the datasets listed in KORVEL.DIR, reads the chosen
// descriptor into session.dataset and the dataset facts of the working data,
// and says where the program goes next: the case selection, the reading of a
// data file (Dispatch with code 15), or the orderly stop.
#pragma once

#include "core/session.h"

namespace korvel {

Step chooseDataset(Session& session);

}  // namespace korvel
