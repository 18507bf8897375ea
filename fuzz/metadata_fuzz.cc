// The reader of a CLDF dataset's metadata file (JSON): the whole input is the
// file. The title and the ID are taken from its top-level members as the
// import takes them; whatever the text, a member's value is found only at the
// top level and comes back as text.
#include <string>

#include "dbtool/source_import.h"
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(metadata) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::string_view key : {"dc:title", "rdf:ID", "dc:identifier", ""}) {
    auto value = korvel::db::topLevelJsonString(text, key);
    if (value && value->size() > text.size() * 4 + 4) abort();
  }
}
