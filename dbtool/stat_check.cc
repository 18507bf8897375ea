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

// Every name of a dictionary section (`count` entries of `width` bytes at
// `at`) must end within its entry: the reader hands the value-label names
// over as they stand in the file, and one without its terminating zero would
// be read beyond the section.
std::string unterminatedName(std::string_view b, size_t at, uint64_t count, size_t width, const char* what) {
  if (at > b.size() || count > (b.size() - at) / width)
    return "ends inside its dictionary (the " + std::string(what) + "s of its " + std::to_string(count) + " variables)";
  for (uint64_t k = 0; k < count; ++k) {
    std::string_view entry = b.substr(at + k * width, width);
    if (entry.find('\0') == entry.npos)
      return "has a " + std::string(what) + " without its terminating zero (variable " + std::to_string(k + 1) + ")";
  }
  return "";
}

// The dictionary of a Stata file of formats 105 to 115: the header, then the
// variable types, names, sort list, display formats and value-label names.
std::string oldDtaNames(std::string_view b, unsigned version, uint64_t variables) {
  size_t nameWidth = version >= 110 ? 33 : 9;
  size_t formatWidth = version >= 114 ? 49 : 12;
  size_t header = 4 + 2 + 4 + (version >= 108 ? 81 : 32) + 18;
  size_t names = header + variables;
  size_t formats = names + variables * nameWidth + 2 * (variables + 1);
  size_t labels = formats + variables * formatWidth;
  if (auto why = unterminatedName(b, names, variables, nameWidth, "variable name"); !why.empty()) return why;
  return unterminatedName(b, labels, variables, nameWidth, "value-label name");
}

// The same for formats 117 to 119, whose sections are tagged.
std::string newDtaNames(std::string_view b, unsigned version, uint64_t variables, bool big) {
  size_t at = b.find("</N>");
  if (at == b.npos) return "";
  at += 4;
  auto expect = [&](std::string_view tag) {
    if (at > b.size() || b.substr(at, tag.size()) != tag) return false;
    at += tag.size();
    return true;
  };
  if (!expect("<label>")) return "";
  size_t lengthWidth = version >= 118 ? 2 : 1;
  if (at + lengthWidth > b.size()) return "";
  at += lengthWidth + number(b, at, lengthWidth, big);
  if (!expect("</label>") || !expect("<timestamp>") || at >= b.size()) return "";
  at += 1 + static_cast<unsigned char>(b[at]);
  if (!expect("</timestamp>") || !expect("</header>") || !expect("<map>")) return "";
  at += 14 * 8;
  if (!expect("</map>") || !expect("<variable_types>")) return "";
  at += variables * 2;
  size_t nameWidth = version >= 118 ? 129 : 33;
  if (!expect("</variable_types>") || !expect("<varnames>")) return "";
  if (auto why = unterminatedName(b, at, variables, nameWidth, "variable name"); !why.empty()) return why;
  at += variables * nameWidth;
  if (!expect("</varnames>") || !expect("<sortlist>")) return "";
  at += (variables + 1) * (version >= 119 ? 4 : 2);
  if (!expect("</sortlist>") || !expect("<formats>")) return "";
  at += variables * (version >= 118 ? 57 : 49);
  if (!expect("</formats>") || !expect("<value_label_names>")) return "";
  return unterminatedName(b, at, variables, nameWidth, "value-label name");
}

std::string cutShort(uint64_t need, size_t size) {
  return "is incomplete: it ends after " + std::to_string(size) + " bytes, where its contents need " +
         std::to_string(need) + " or more";
}

// A Stata file of formats 105 to 115 whose header, dictionary, data and value
// labels are not all there. The reader stops quietly where such a file ends
// (it drops the rows or value labels that are missing), so the whole file is
// walked here: the dictionary, the expansion fields, the rows (by the widths
// of the variable types) and each value-label table with its length.
std::string oldDtaIncomplete(std::string_view b, unsigned version, uint64_t variables, uint64_t cases) {
  size_t nameWidth = version >= 110 ? 33 : 9;
  size_t formatWidth = version >= 114 ? 49 : 12;
  uint64_t at = 4 + 2 + 4 + (version >= 108 ? 81 : 32) + 18;
  const uint64_t types = at;
  // Types, names, sort list, formats, value-label names, variable labels.
  at += variables + variables * nameWidth + 2 * (variables + 1) + variables * formatWidth + variables * nameWidth +
        variables * (version >= 108 ? 81 : 32);
  if (at > b.size()) return cutShort(at, b.size());
  uint64_t row = 0;
  for (uint64_t k = 0; k < variables; ++k) {
    auto type = static_cast<unsigned char>(b[types + k]);
    if (version >= 111) {
      row += type <= 244 ? type : type == 251 ? 1 : type == 252 ? 2 : type == 255 ? 8 : 4;
    } else {
      row += type == 'b' ? 1 : type == 'i' ? 2 : type == 'd' ? 8 : type > 0x7f ? type - 0x7fu : 4;
    }
  }
  // Expansion fields: a type byte and a length, until type 0 with length 0.
  const size_t lengthWidth = version >= 108 ? 4 : 2;
  for (;;) {
    if (at + 1 + lengthWidth > b.size()) return cutShort(at + 1 + lengthWidth, b.size());
    auto type = static_cast<unsigned char>(b[at]);
    uint64_t length = number(b, at + 1, lengthWidth, b[1] != 2);
    at += 1 + lengthWidth;
    if (type == 0 && length == 0) break;
    if (length > b.size() - at) return cutShort(at + length, b.size());
    at += length;
  }
  if (row > 0 && cases > (b.size() - at) / row) return cutShort(at + cases * row, b.size());
  at += cases * row;
  if (version < 106) return "";  // the older value labels are not walked
  // Value-label tables: a length, the label name, 3 bytes of padding, the table.
  while (at < b.size()) {
    if (at + 4 + nameWidth + 3 > b.size()) return cutShort(at + 4 + nameWidth + 3, b.size());
    uint64_t length = number(b, at, 4, b[1] != 2);
    at += 4 + nameWidth + 3;
    if (length > b.size() - at) return cutShort(at + length, b.size());
    at += length;
  }
  return "";
}

std::string dtaProblem(std::string_view b) {
  uint64_t variables = 0, cases = 0;
  unsigned version = 0;
  bool big = false, tagged = false;
  if (b.size() >= 10 && b[0] != '<') {
    version = static_cast<unsigned char>(b[0]);
    // As the reader takes it: little-endian only when the file says so (2).
    big = b[1] != 2;
    variables = number(b, 4, 2, big);
    cases = number(b, 6, 4, big);
  } else if (b.rfind("<stata_dta>", 0) == 0) {
    tagged = true;
    size_t release = b.find("<release>");
    size_t order = b.find("<byteorder>");
    size_t k = b.find("<K>"), n = b.find("<N>");
    if (release == b.npos || order == b.npos || k == b.npos || n == b.npos || release + 12 > b.size() ||
        order + 14 > b.size())
      return "";
    version =
        static_cast<unsigned>((b[release + 9] - '0') * 100 + (b[release + 10] - '0') * 10 + (b[release + 11] - '0'));
    big = b.substr(order + 11, 3) != "LSF";
    size_t kWidth = version >= 119 ? 4 : 2, nWidth = version >= 118 ? 8 : 4;
    if (k + 3 + kWidth > b.size() || n + 3 + nWidth > b.size()) return "";
    variables = number(b, k + 3, kWidth, big);
    cases = number(b, n + 3, nWidth, big);
  } else {
    return "";
  }
  // Stata writes formats up to 115 with a binary header, 117 to 119 with a tagged one.
  if (tagged ? version < 117 || version > 119 : version < 105 || version > 115)
    return "is not a Stata file of a format that is read (format " + std::to_string(version) +
           "; formats 105 to 115 and 117 to 119 are read)";
  const uint64_t size = b.size();
  if (variables == 0) return cases > 0 ? "declares " + std::to_string(cases) + " cases but no variables" : "";
  // Each variable has at least a type and a name in the descriptors, each case a byte a variable.
  if (variables > size) return tooSmall(std::to_string(variables) + " variables", variables, b.size());
  if (cases > size / variables)
    return tooSmall(std::to_string(cases) + " cases of " + std::to_string(variables) + " variables", cases * variables,
                    b.size());
  std::string why = tagged ? newDtaNames(b, version, variables, big) : oldDtaNames(b, version, variables);
  if (!why.empty()) return why;
  if (!tagged) return oldDtaIncomplete(b, version, variables, cases);
  // Formats 117 to 119 close with their end tag.
  constexpr std::string_view End = "</stata_dta>";
  if (b.size() < End.size() || b.substr(b.size() - End.size()) != End)
    return "is incomplete: it does not end with the closing tag " + std::string(End) + " of a Stata file";
  return "";
}

// A transport file is made of 80-byte records, the last one padded.
std::string xptProblem(std::string_view b) {
  if (b.size() % 80 != 0)
    return "is incomplete: a transport file is made of 80-byte records, and it ends " + std::to_string(b.size() % 80) +
           " bytes into one";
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
    case StatFormat::Sav:
      return savProblem(bytes);
    case StatFormat::Dta:
      return dtaProblem(bytes);
    case StatFormat::Sas7bdat:
      return sas7bdatProblem(bytes);
    case StatFormat::Xpt:
      return xptProblem(bytes);
    case StatFormat::Por:
      return "";
  }
  return "";
}

}  // namespace korvel::db
