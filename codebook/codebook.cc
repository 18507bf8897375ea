/*
 * Describes each of the three displays as a Listing, lets runListing carry it out, then closes the
 * output file and names the step that follows. Only the bibliography chooses that step by the
 * result.
 */
#include "codebook/codebook.h"

#include "codebook/listing.h"
#include "core/notices.h"

namespace korvel {

Step listCodebook(Session& session) {
  Listing listing;
  listing.indexName = session.dataset.codebookIndex;
  listing.toFile = session.output.file.has_value();
  runListing(session, listing);
  session.output.close();
  return Step{Next::MainLoop};
}

Step showCaseValues(Session& session, bool toFile) {
  Listing listing;
  listing.form = Listing::Form::Societies;
  listing.indexName = session.dataset.codebookIndex;
  // A request for the file counts only while one is open; otherwise the listing falls back to the
  // screen, warning included.
  listing.toFile = toFile && session.output.file.has_value();
  if (!listing.toFile) warnIfFileMissing(session);
  runListing(session, listing);
  session.output.close();
  return Step{Next::MainLoop};
}

Step listBibliography(Session& session) {
  Listing listing;
  listing.source = Listing::Source::Bibliography;
  listing.indexName = session.dataset.bibliographyIndex;
  const int result = runListing(session, listing);
  session.output.close();
  session.bibliographyMode = false;
  return Step{result == 2 ? Next::VariableSelection : Next::MainLoop};
}

}  // namespace korvel
