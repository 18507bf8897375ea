// Format lines: the edit-descriptor notation of a descriptor's format lines,
// and reading records through a parsed format. Piece 0's first line is the
// format, piece 1's lines are the records, piece 0's first byte picks the
// count of fields and whether short records are padded.
#include <array>
#include <string>
#include <vector>

#include "database/record_format.h"
#include "fuzz/harness.h"

using namespace korvel;

KORVEL_FUZZ_TARGET(format) {
  auto parts = fuzz::splitParts(data, size);
  std::string_view text = parts[0];
  text = text.substr(0, std::min(text.find('\n'), text.size()));
  auto format = RecordFormat::parse(text);
  if (!format) return;

  std::vector<std::string> records;
  if (parts.size() > 1) {
    std::string_view rest = parts[1];
    while (!rest.empty() && records.size() < 400) {
      size_t end = std::min(rest.find('\n'), rest.size());
      records.emplace_back(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }
  const int choice = size > 0 ? data[0] : 0;
  std::array<Code, MaxVars> fields{};
  for (int count : {1, 1 + choice % MaxVars, MaxVars}) {
    for (bool pad : {false, true}) {
      size_t at = 0;
      auto next = [&](std::string& out) {
        if (at >= records.size()) return false;
        out = records[at++];
        return true;
      };
      auto result = format->read(next, count, fields, pad);
      for (int i = 0; i < result.fieldsRead; ++i) normaliseCode(fields[static_cast<size_t>(i)]);
    }
  }
}
