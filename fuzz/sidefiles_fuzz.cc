// The files that stand beside a descriptor P.DSC, read through the file
// system as the program reads them: piece 0 is the types file P.TYP, pieces
// 1-3 the source tables P.SOC, P.VRS and P.RAW. Each is read and checked as
// korvel-db check does; every record of the tables must come back the same
// when its fields are written as a record again.
#include <cstdlib>
#include <string>

#include "database/source_tables.h"
#include "database/variable_types.h"
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(sidefiles) {
  using namespace korvel;
  auto parts = fuzz::splitParts(data, size);
  parts.resize(4, "!");
  MemoryFileSystem files("/memory");
  const char* names[] = {"P.TYP", "P.SOC", "P.VRS", "P.RAW"};
  for (size_t i = 0; i < 4; ++i)
    if (parts[i] != "!") files.add(names[i], parts[i]);

  readVariableTypes(files, "P.DSC");
  readSourceTables(files, "P.DSC");
  const SourceTable tables[] = {SourceTable::Societies, SourceTable::Variables, SourceTable::Raw};
  for (size_t t = 0; t < 3; ++t) {
    if (auto reader = files.openText(names[t + 1])) checkSourceTable(*reader, tables[t], 40, 30);
    std::string_view text = parts[t + 1];
    for (int lines = 0; !text.empty() && lines < 400; ++lines) {
      size_t end = std::min(text.find('\n'), text.size());
      std::string_view line = text.substr(0, end);
      text.remove_prefix(std::min(end + 1, text.size()));
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      auto fields = csvFields(line);
      if (csvFields(csvRecord(fields)) != fields) abort();
    }
  }
}
