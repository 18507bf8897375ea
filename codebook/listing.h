// The one operation behind the three codebook uses: it reads an index file,
// opens the codebook or bibliography files that hold the wanted numbers, in
// index order, and lists the section of every wanted number, in ascending
// order within each file.
//
// After a call: the output file is still open (the callers close it);
// session.codebook.diskFailures counts the
// failed opens in a row (cleared before each codebook or bibliography file);
// session.codebook.labels holds the labels of the last variable listed.
#pragma once

#include <string>

#include "core/session.h"

namespace korvel {

struct Listing {
  enum class Source { Codebook, Bibliography };
  enum class Form { Full, Societies };  // Societies: codebook source only
  Source source = Source::Codebook;
  Form form = Form::Full;
  std::string indexName;
  bool toFile = false;  // the listing goes into the open output file
};

// 2 after a bibliography (also when a bibliography file is missing); 0 after a
// variable or society that was not found, and after a societies listing into
// the output file; 1 otherwise.
int runListing(Session& session, const Listing& listing);

}  // namespace korvel
