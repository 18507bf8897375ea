#include "dbtool/stat_check.h"

#include <cstdint>

namespace korvel::db {

namespace {

// An unsigned number of `width` bytes at `at`, in the file's byte order.
uint64_t number(std::string_view b, size_t at, size_t width, bool bigEndian) {
  uint64_t v = 0;
  for (size_t k = 0; k < width; ++k) {
    auto byte = static_cast<unsigned char>(b[at + (bigEndian ? k : width - 1 - k)]);
    v = (v << 8) | byte;
  }
  return v;
}

int64_t signed32(std::string_view b, size_t at, bool bigEndian) {
  return static_cast<int32_t>(static_cast<uint32_t>(number(b, at, 4, bigEndian)));
}

std::string tooSmall(const std::string& what, uint64_t need, size_t size) {
  return "is too short for what its header declares (" + what + " need at least " + std::to_string(need) +
         " bytes, the file has " + std::to_string(size) + ")";
}

std::string savProblem(std::string_view b) {
  constexpr size_t HeaderSize = 176;
  if (b.size() < HeaderSize) return "";  // left to the parser, which reads no further
  bool big = false;
  int64_t layout = signed32(b, 64, false);
  if (layout != 2 && layout != 3) big = true;
  const int64_t segments = signed32(b, 68, big), compression = signed32(b, 72, big), cases = signed32(b, 80, big);
  const uint64_t size = b.size();
  // Every 8-byte segment of a case has a dictionary record of at least 32 bytes.
  if (segments > 0 && static_cast<uint64_t>(segments) * 32 > size)
    return tooSmall(std::to_string(segments) + " variable records", static_cast<uint64_t>(segments) * 32, b.size());
  if (segments > 0 && cases > 0) {
    uint64_t need = static_cast<uint64_t>(segments) * static_cast<uint64_t>(cases);
    // Uncompressed: 8 bytes a segment; bytecode: at least one command byte a segment.
    if (compression == 0) need *= 8;
    if (compression <= 1 && need > size)
      return tooSmall(std::to_string(cases) + " cases of " + std::to_string(segments) + " segments", need, b.size());
  }
  return "";
}

std::string dtaProblem(std::string_view b) {
  uint64_t variables = 0, cases = 0;
  if (b.size() >= 10 && static_cast<unsigned char>(b[0]) >= 102 && static_cast<unsigned char>(b[0]) <= 115) {
    bool big = b[1] == 1;
    variables = number(b, 4, 2, big);
    cases = number(b, 6, 4, big);
  } else if (b.rfind("<stata_dta>", 0) == 0) {
    size_t release = b.find("<release>");
    size_t order = b.find("<byteorder>");
    size_t k = b.find("<K>"), n = b.find("<N>");
    if (release == b.npos || order == b.npos || k == b.npos || n == b.npos || release + 12 > b.size() ||
        order + 14 > b.size())
      return "";
    int version = (b[release + 9] - '0') * 100 + (b[release + 10] - '0') * 10 + (b[release + 11] - '0');
    bool big = b.substr(order + 11, 3) == "MSF";
    size_t kWidth = version >= 119 ? 4 : 2, nWidth = version >= 118 ? 8 : 4;
    if (k + 3 + kWidth > b.size() || n + 3 + nWidth > b.size()) return "";
    variables = number(b, k + 3, kWidth, big);
    cases = number(b, n + 3, nWidth, big);
  } else {
    return "";
  }
  const uint64_t size = b.size();
  if (variables == 0) return cases > 0 ? "declares " + std::to_string(cases) + " cases but no variables" : "";
  // Each variable has at least a type and a name in the descriptors, each case a byte a variable.
  if (variables > size) return tooSmall(std::to_string(variables) + " variables", variables, b.size());
  if (cases > size / variables)
    return tooSmall(std::to_string(cases) + " cases of " + std::to_string(variables) + " variables", cases * variables,
                    b.size());
  return "";
}

std::string sas7bdatProblem(std::string_view b) {
  if (b.size() < 216) return "";
  const size_t shift = b[32] == '3' ? 4 : 0;
  const bool big = b[37] == 0;
  uint64_t header = number(b, 196 + shift, 4, big), page = number(b, 200 + shift, 4, big);
  if (header > b.size()) return tooSmall("a header of " + std::to_string(header) + " bytes", header, b.size());
  if (page > b.size()) return tooSmall("pages of " + std::to_string(page) + " bytes", page, b.size());
  return "";
}

}  // namespace

int repairPortableTable(std::string& bytes) {
  constexpr size_t TableStart = 200, TableSize = 256;
  bool seen[256] = {};
  int changed = 0;
  size_t k = 0;  // characters before bytes[i], line ends not counted
  for (size_t i = 0; i < bytes.size() && k < TableStart + TableSize; ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') continue;
    if (k++ < TableStart) continue;
    auto c = static_cast<unsigned char>(bytes[i]);
    if (seen[c] && c != '0') {
      bytes[i] = '0';
      ++changed;
    }
    seen[c] = true;
  }
  return changed;
}

std::string statHeaderProblem(std::string_view bytes, StatFormat format) {
  switch (format) {
    case StatFormat::Sav: return savProblem(bytes);
    case StatFormat::Dta: return dtaProblem(bytes);
    case StatFormat::Sas7bdat: return sas7bdatProblem(bytes);
    case StatFormat::Por:
    case StatFormat::Xpt: return "";
  }
  return "";
}

}  // namespace korvel::db
