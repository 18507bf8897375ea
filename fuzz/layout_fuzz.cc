// Retrieval from data files of every layout kind. Piece 0 holds the
// descriptor's data-file entries and format lines (after a fixed head), piece
// 1 the bytes of F.DAT, piece 2 the bytes of G.DAT, and piece 3 the case and
// variable numbers (two lines of 4-column fields) to retrieve.
#include <memory>
#include <string>

#include "core/input.h"
#include "database/directory.h"
#include "database/retrieval.h"
#include "fuzz/harness.h"

using namespace korvel;

namespace {

const std::string Head = "     9 SOCIETY                    OPT.TXT\r\nPARTS\r\nC\r\nM\r\nB\r\nBIB\r\nCB\r\n";

void fill(const std::string& line, int limit, int capacity, std::array<int, MaxRows + 1>& list, int& count) {
  count = 0;
  if (auto numbers = parseFields(line, 4, capacity)) {
    for (int v : *numbers) {
      if (v < 1 || v > limit) break;
      list[static_cast<size_t>(++count)] = v;
    }
  }
}

}  // namespace

KORVEL_FUZZ_TARGET(layout) {
  auto parts = fuzz::splitParts(data, size);
  parts.resize(4);
  auto run = std::make_unique<fuzz::Run>("");
  run->files.add("TEST.DSC", Head + parts[0]);
  if (parts[1] != "!") run->files.add("F.DAT", parts[1]);
  if (parts[2] != "!") run->files.add("G.DAT", parts[2]);
  Session& s = run->session;
  auto reader = s.files.openText("TEST.DSC");
  if (reader && readDescriptor(s, *reader, "TEST.DSC")) {
    std::string_view lists = parts[3];
    size_t end = std::min(lists.find('\n'), lists.size());
    std::string caseLine(lists.substr(0, end));
    std::string varLine(end < lists.size() ? lists.substr(end + 1) : std::string_view{});
    if (caseLine.empty()) caseLine = "   1   2   3";
    if (varLine.empty()) varLine = "   1   2   3   4";
    std::array<int, MaxRows + 1> cases{};
    std::array<int, MaxRows + 1> vars{};
    int caseCount = 0;
    int varCount = 0;
    fill(caseLine, 9999, 60, cases, caseCount);
    fill(varLine, MaxVarNumber, 60, vars, varCount);
    WorkingData& d = s.data;
    d.caseCount = caseCount;
    for (int i = 1; i <= caseCount; ++i) d.caseList[static_cast<size_t>(i)] = cases[static_cast<size_t>(i)];
    d.variableCount = varCount;
    for (int i = 1; i <= varCount; ++i) d.variableList[static_cast<size_t>(i)] = vars[static_cast<size_t>(i)];
    d.orientation = chooseOrientation(d.variableCount, d.caseCount);
    s.selection.keptCount = 0;
    try {
      retrieveVariables(s);
    } catch (const EndOfInput&) {
      // The retrieval's questions (a missing file) have no answers here.
    }
  }
}
