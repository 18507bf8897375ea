// Notices that several outputs of the working data show.
#pragma once

#include "core/session.h"

namespace korvel {

// The two records that warn that some columns hold only missing codes, shown
// when the selection's last existence check found no database file
// (session.selection.lastFileFound false).
void warnIfFileMissing(Session& session);

}  // namespace korvel
