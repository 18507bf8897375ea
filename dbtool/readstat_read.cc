// Reading SPSS, Stata and SAS files with ReadStat, from memory.
#include <readstat.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "core/format.h"
#include "dbtool/charset.h"
#include "dbtool/cldf.h"
#include "dbtool/stat_check.h"
#include "dbtool/stat_files.h"

namespace korvel::db {

namespace {

// The bytes the library reads, with its file position.
struct Memory {
  // Not owned: the bytes must stay in place until the parse is over.
  std::string_view bytes;
  // Stays between 0 and bytes.size(); readMemory relies on it.
  size_t at = 0;
};

// The path is ignored, since the bytes are already here; opening only goes back to the start.
int openMemory(const char*, void* io) {
  static_cast<Memory*>(io)->at = 0;
  return 0;
}
int closeMemory(void*) { return 0; }
// Gives the new position, or -1 with the position unchanged. With 100 bytes and the position at
// 40, an offset of 10 from the current place gives 50, and -4 from the end gives 96.
readstat_off_t seekMemory(readstat_off_t offset, readstat_io_flags_t whence, void* io) {
  auto* m = static_cast<Memory*>(io);
  long long base = whence == READSTAT_SEEK_SET   ? 0
                   : whence == READSTAT_SEEK_CUR ? static_cast<long long>(m->at)
                                                 : static_cast<long long>(m->bytes.size());
  long long to = base + static_cast<long long>(offset);
  // The place just after the last byte is allowed; a read there gives 0 bytes.
  if (to < 0 || to > static_cast<long long>(m->bytes.size())) return -1;
  m->at = static_cast<size_t>(to);
  return static_cast<readstat_off_t>(to);
}
ssize_t readMemory(void* buffer, size_t n, void* io) {
  auto* m = static_cast<Memory*>(io);
  // Cuts the read at the end of the bytes. The subtraction is unsigned and would wrap round if
  // `at` could pass the end, which seekMemory prevents.
  size_t k = std::min(n, m->bytes.size() - m->at);
  // An empty view may have a null data pointer, which memcpy must not be given.
  if (k > 0) std::memcpy(buffer, m->bytes.data() + m->at, k);
  m->at += k;
  return static_cast<ssize_t>(k);
}
// Progress is not reported; both the memory and the disk reader use this handler.
readstat_error_t updateMemory(long, readstat_progress_handler, void*, void*) { return READSTAT_OK; }

// The file the library reads from the disk, a block at a time, so that a
// file's bytes are never all in memory.
struct DiskFile {
  // Opened and closed by readStatFile, not by the handlers.
  std::FILE* file = nullptr;
  // The size found before the parse, from which seekDisk counts places relative to the end.
  long long size = 0;
};

int openDisk(const char*, void* io) {
  auto* d = static_cast<DiskFile*>(io);
  return d->file && std::fseek(d->file, 0, SEEK_SET) == 0 ? 0 : -1;
}
// Leaves the file open on purpose: readStatFile closes it after the parse, and closing it here too
// would close it twice.
int closeDisk(void*) { return 0; }
readstat_off_t seekDisk(readstat_off_t offset, readstat_io_flags_t whence, void* io) {
  // As in memory: no place before the start or beyond the end.
  auto* d = static_cast<DiskFile*>(io);
  long long base = whence == READSTAT_SEEK_SET   ? 0
                   : whence == READSTAT_SEEK_CUR ? static_cast<long long>(ftello(d->file))
                                                 : d->size;
  long long to = base + static_cast<long long>(offset);
  // `base` has its own test because ftello gives -1 on failure: with an offset of 10 the sum would
  // be 9, which looks like a good place.
  if (base < 0 || to < 0 || to > d->size || fseeko(d->file, static_cast<off_t>(to), SEEK_SET) != 0) return -1;
  return static_cast<readstat_off_t>(to);
}
ssize_t readDisk(void* buffer, size_t n, void* io) {
  auto* d = static_cast<DiskFile*>(io);
  size_t k = std::fread(buffer, 1, n, d->file);
  // Fewer bytes than asked for are normal at the end of the file; only a real read error gives -1.
  if (k < n && std::ferror(d->file)) return -1;
  return static_cast<ssize_t>(k);
}

// The most columns, and the most value labels, a file may declare.
constexpr size_t MaxColumns = 100'000;
// Counted over all label sets of the file together, not for each set.
constexpr size_t MaxLabels = 1'000'000;

std::string tooManyRows() {
  return "more than " + grouped(MaxStatRows) + " rows: a dataset holds at most " + grouped(MaxStatRows) + " cases";
}

// Works byte by byte, so letters of several bytes in UTF-8 are not matched across case. The cast
// is needed because tolower is undefined for negative char values.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The text as valid UTF-8: every byte that is not part of a character becomes U+FFFD.
std::string validText(const char* text) {
  // A null pointer, which the library gives for an absent text, becomes the empty text.
  std::string s = text ? text : "";
  if (invalidUtf8At(s) == std::string::npos) return s;
  std::string out;
  while (!s.empty()) {
    size_t bad = invalidUtf8At(s);
    if (bad == std::string::npos) {
      out += s;
      break;
    }
    out += s.substr(0, bad);
    appendUtf8(out, 0xFFFD);
    // Drops the good part and the one bad byte, so each pass shortens the text and the loop ends.
    // "a", a stray byte 0xFF and "b" become "a", U+FFFD and "b".
    s.erase(0, bad + 1);
  }
  return out;
}

// The state of one parse, handed to every handler as its context. The vectors by column grow
// together in onVariable and share the index of table->columns; parseStat finishes the table from
// them once the library is done.
struct Reader {
  const StatKeep* keep = nullptr;
  std::string fileName;
  StatTable* table = nullptr;
  // Only the name is kept here, and parseStat looks the set up after the parse, so labels may
  // arrive before or after their column.
  std::vector<std::string> labelSetOf;  // by column
  // Turns false when onValue gives up a text column; the column stays in the table without values.
  std::vector<bool> keepText;           // by column
  std::vector<bool> anyText;            // by column: kept whatever it holds
  bool firstStringSeen = false;
  std::vector<bool> counted;  // by column: its values count towards MaxStatValues
  size_t countedColumns = 0;
  long headerRows = -1;  // the rows the header gives, -1 where it gives none
  // Cells held so far in the counted columns, including the gaps filled in for skipped rows.
  size_t values = 0;
  size_t labels = 0;
  std::map<std::string, StatColumn> labelSets;  // only their label vectors are used
  std::string libraryMessage;
  Problem problem;
  // Tells a refusal made by these handlers from an error of the library.
  bool stopped = false;

  // Meant for `return r->stop(...)`: the returned code makes the library end the parse, and
  // parseStat then reports this message instead of the library's own.
  int stop(const std::string& message) {
    problem = {fileName, 0, message};
    stopped = true;
    return READSTAT_HANDLER_ABORT;
  }
};

// A StatValue left at its defaults stands for a system missing value. The missing kinds are tested
// before the number is read, since they have none to give.
StatValue valueOf(readstat_value_t value, readstat_variable_t* variable) {
  StatValue v;
  if (readstat_value_is_system_missing(value)) return v;
  if (readstat_value_is_tagged_missing(value)) {
    v.kind = StatValue::Kind::TaggedMissing;
    v.tag = readstat_value_tag(value);
    return v;
  }
  if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
    // The text itself is not stored here; onValue puts it in the column's texts.
    v.kind = readstat_value_is_defined_missing(value, variable) ? StatValue::Kind::UserMissing : StatValue::Kind::Text;
    return v;
  }
  v.number = readstat_double_value(value);
  // Infinity and NaN are treated as system missing, so later code finds only finite numbers.
  if (!std::isfinite(v.number)) return StatValue{};
  // A value declared missing by the user keeps its number, so it can still be matched with its
  // label.
  v.kind = readstat_value_is_defined_missing(value, variable) ? StatValue::Kind::UserMissing : StatValue::Kind::Number;
  return v;
}

int onMetadata(readstat_metadata_t* metadata, void* context) {
  auto* r = static_cast<Reader*>(context);
  r->table->fileLabel = validText(readstat_get_file_label(metadata));
  r->headerRows = readstat_get_row_count(metadata);
  // Refuses before any value is read. A header without a count gives a negative number, which
  // passes; onValue then checks the rows as they come.
  if (r->headerRows > MaxStatRows) return r->stop(tooManyRows());
  return READSTAT_HANDLER_OK;
}

int onVariable(int index, readstat_variable_t* variable, const char* labelSet, void* context) {
  auto* r = static_cast<Reader*>(context);
  StatTable& t = *r->table;
  // The index is used directly for the table's columns and the vectors by column, so a gap or a
  // repeat would attach values to the wrong column.
  if (index != static_cast<int>(t.columns.size())) return r->stop("the columns are not numbered in order");
  if (t.columns.size() >= MaxColumns) return r->stop("more than " + grouped(MaxColumns) + " columns");
  StatColumn c;
  c.name = validText(readstat_variable_get_name(variable));
  c.label = validText(readstat_variable_get_label(variable));
  c.numeric = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_NUMERIC;
  switch (readstat_variable_get_measure(variable)) {
    case READSTAT_MEASURE_NOMINAL:
      c.measure = StatColumn::Measure::Nominal;
      break;
    case READSTAT_MEASURE_ORDINAL:
      c.measure = StatColumn::Measure::Ordinal;
      break;
    case READSTAT_MEASURE_SCALE:
      c.measure = StatColumn::Measure::Scale;
      break;
    default:
      break;
  }
  // Cut to 1,048,576, so the width always fits an int.
  c.width = static_cast<int>(std::min<size_t>(readstat_variable_get_storage_width(variable), 1u << 20));
  if (c.numeric) {
    int ranges = readstat_variable_get_missing_ranges_count(variable);
    for (int k = 0; k < ranges && k < 16; ++k) {
      readstat_value_t lo = readstat_variable_get_missing_range_lo(variable, k);
      readstat_value_t hi = readstat_variable_get_missing_range_hi(variable, k);
      c.missingRanges.emplace_back(readstat_double_value(lo), readstat_double_value(hi));
    }
  }
  bool any = false;
  const std::string n = lower(c.name);
  // Columns with these names, or asked for in `keep`, are not counted towards the limit on values.
  bool named = latitudeName(n) || longitudeName(n) || (c.numeric && n == "case");
  for (const auto& wanted : r->keep->names) named = named || lower(wanted) == n;
  if (!c.numeric) {
    // The first text column is kept whatever it holds, as are the named ones. Other text columns
    // stay only while their texts are short enough to be codes; onValue decides that.
    any = !r->firstStringSeen || named;
    named = any;
    r->firstStringSeen = true;
  }
  // The values of the columns that can become variables are limited; the
  // header's row count refuses a file before its values are read.
  r->counted.push_back(!named);
  // The count rises only for columns that are not named. With 200 such columns and 10,000 rows,
  // 2,000,000 is compared with the limit. An unknown row count is taken as 0, because -1 would
  // turn into a huge unsigned number and refuse every file.
  if (!named && ++r->countedColumns * static_cast<size_t>(std::max(r->headerRows, 0L)) > MaxStatValues)
    return r->stop(tooManyValues());
  r->keepText.push_back(true);
  r->anyText.push_back(any);
  r->labelSetOf.push_back(labelSet ? labelSet : "");
  t.columns.push_back(std::move(c));
  return READSTAT_HANDLER_OK;
}

int onValue(int row, readstat_variable_t* variable, readstat_value_t value, void* context) {
  auto* r = static_cast<Reader*>(context);
  StatTable& t = *r->table;
  int index = readstat_variable_get_index(variable);
  if (index < 0 || static_cast<size_t>(index) >= t.columns.size() || row < 0)
    return r->stop("a value of a column the file does not declare");
  if (row >= MaxStatRows) return r->stop(tooManyRows());
  StatColumn& c = t.columns[static_cast<size_t>(index)];
  // Comes before the return for dropped text columns, so their cells still count as rows.
  t.rows = std::max(t.rows, row + 1);
  if (!c.numeric && !r->keepText[static_cast<size_t>(index)]) return READSTAT_HANDLER_OK;
  if (static_cast<size_t>(row) >= c.values.size()) {
    // Rows may be skipped. With 3 values held and row 5 arriving, 3 cells are added, making 6; the
    // cells for rows 3 and 4 stay system missing.
    size_t more = static_cast<size_t>(row) + 1 - c.values.size();
    if (r->counted[static_cast<size_t>(index)] && (r->values += more) > MaxStatValues) return r->stop(tooManyValues());
    c.values.resize(static_cast<size_t>(row) + 1);
    if (!c.numeric) c.texts.resize(static_cast<size_t>(row) + 1);
  }
  StatValue v = valueOf(value, variable);
  c.values[static_cast<size_t>(row)] = v;
  if (!c.numeric && v.kind != StatValue::Kind::SystemMissing) {
    std::string text = validText(readstat_string_value(value));
    // The limit is in bytes after trimming: "A1" stays, while "abc" drops the whole column,
    // including the short texts already stored.
    if (!r->anyText[static_cast<size_t>(index)] && trimmed(text).size() > 2) {
      // Longer texts: not a column of codes, and not needed.
      if (r->counted[static_cast<size_t>(index)]) r->values -= c.values.size();
      // Swapping with an empty vector gives the memory back, which clear() need not do. The cells
      // were taken off the total before this, while the size was still known.
      std::vector<StatValue>().swap(c.values);
      std::vector<std::string>().swap(c.texts);
      c.textsKept = false;
      // From now on onValue skips this column and parseStat does not fill it up again.
      r->keepText[static_cast<size_t>(index)] = false;
      return READSTAT_HANDLER_OK;
    }
    c.texts[static_cast<size_t>(row)] = std::move(text);
  }
  return READSTAT_HANDLER_OK;
}

int onValueLabel(const char* labelSet, readstat_value_t value, const char* label, void* context) {
  auto* r = static_cast<Reader*>(context);
  if (++r->labels > MaxLabels) return r->stop("more than " + grouped(MaxLabels) + " value labels");
  // Creates the set at its first label. A missing name is stored as the empty one, which parseStat
  // attaches to no column.
  StatColumn& set = r->labelSets[labelSet ? labelSet : ""];
  std::string text = validText(label);
  // Tested first, because such a label belongs to the tag and not to a number.
  if (readstat_value_is_tagged_missing(value)) {
    set.taggedLabels.emplace_back(readstat_value_tag(value), text);
  } else if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
    set.textLabels.emplace_back(validText(readstat_string_value(value)), text);
  } else {
    double x = readstat_double_value(value);
    if (std::isfinite(x)) set.valueLabels.emplace_back(x, text);
  }
  return READSTAT_HANDLER_OK;
}

void onError(const char* message, void* context) {
  auto* r = static_cast<Reader*>(context);
  // Keeps only the first message. Trailing white space is cut because parseStat puts the message
  // in brackets.
  if (r->libraryMessage.empty() && message) {
    r->libraryMessage = validText(message);
    while (!r->libraryMessage.empty() && std::isspace(static_cast<unsigned char>(r->libraryMessage.back())))
      r->libraryMessage.pop_back();
  }
}

}  // namespace

namespace {

// Parses through the io handlers set on `parser` (which it frees).
bool parseStat(readstat_parser_t* parser, StatFormat format, const std::string& fileName, const StatKeep& keep,
               StatTable& out, Problem& problem) {
  // The library passes two contexts: this Reader goes to the handlers set here, while the io
  // handlers get the Memory or DiskFile that the caller has set.
  Reader r;
  r.keep = &keep;
  r.fileName = fileName;
  r.table = &out;
  readstat_set_metadata_handler(parser, onMetadata);
  readstat_set_variable_handler(parser, onVariable);
  readstat_set_value_handler(parser, onValue);
  readstat_set_value_label_handler(parser, onValueLabel);
  readstat_set_error_handler(parser, onError);
  readstat_error_t error = READSTAT_OK;
  // Nothing is opened by this path: the open handlers ignore it.
  const char* path = fileName.c_str();
  switch (format) {
    case StatFormat::Sav:
      error = readstat_parse_sav(parser, path, &r);
      break;
    case StatFormat::Por:
      error = readstat_parse_por(parser, path, &r);
      break;
    case StatFormat::Dta:
      error = readstat_parse_dta(parser, path, &r);
      break;
    case StatFormat::Sas7bdat:
      error = readstat_parse_sas7bdat(parser, path, &r);
      break;
    case StatFormat::Xpt:
      error = readstat_parse_xport(parser, path, &r);
      break;
  }
  // Freed before the results are looked at, so no return below has to do it.
  readstat_parser_free(parser);
  // Looked at before `error`, because a stop also makes the library return an error, with a less
  // useful text.
  if (r.stopped) {
    problem = r.problem;
    return false;
  }
  if (error != READSTAT_OK) {
    std::string why = readstat_error_message(error);
    if (!r.libraryMessage.empty()) why += " (" + r.libraryMessage + ")";
    problem = {fileName, 0, "cannot be read as " + aStatFormatName(format) + ": " + why};
    return false;
  }
  // Every column has a value for every row; the label sets go to their columns.
  for (size_t k = 0; k < out.columns.size(); ++k) {
    StatColumn& c = out.columns[k];
    if (c.numeric || r.keepText[k]) {
      // The filled-up cells count too: a counted column with 7 values in a table of 10 rows adds
      // 3.
      if (r.counted[k] && (r.values += static_cast<size_t>(out.rows) -
                                       std::min(c.values.size(), static_cast<size_t>(out.rows))) > MaxStatValues)
        return failWith(problem, {fileName, 0, tooManyValues()});
      // Columns that ended early get system missing values and empty texts; dropped text columns
      // stay empty.
      c.values.resize(static_cast<size_t>(out.rows));
      if (!c.numeric) c.texts.resize(static_cast<size_t>(out.rows));
    }
    auto set = r.labelSets.find(r.labelSetOf[k]);
    if (r.labelSetOf[k].empty() || set == r.labelSets.end()) continue;
    // Copied, not moved, since several columns may use the same set.
    c.valueLabels = set->second.valueLabels;
    c.textLabels = set->second.textLabels;
    c.taggedLabels = set->second.taggedLabels;
    // The stable sort keeps labels of equal values in file order, so the removal below leaves the
    // first: 2 "b", 1 "a", 2 "c" become 1 "a", 2 "b". Text and tagged labels keep their order and
    // repeats.
    std::stable_sort(c.valueLabels.begin(), c.valueLabels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    c.valueLabels.erase(std::unique(c.valueLabels.begin(), c.valueLabels.end(),
                                    [](const auto& a, const auto& b) { return a.first == b.first; }),
                        c.valueLabels.end());
  }
  return true;
}

}  // namespace

// `fileName` serves only for messages. The header is checked before the library sees a byte.
bool readStatBytes(std::string_view bytes, StatFormat format, const std::string& fileName, const StatKeep& keep,
                   StatTable& out, Problem& problem) {
  out = {};
  out.format = format;
  if (std::string why = statHeaderProblem(bytes, format); !why.empty()) return failWith(problem, {fileName, 0, why});
  // Declared outside the block because `bytes` may point into it until the parse is over.
  std::string repaired;
  if (format == StatFormat::Por) {
    repaired = bytes;
    if (repairPortableTable(repaired) > 0) bytes = repaired;
  }
  Memory memory{bytes};
  readstat_parser_t* parser = readstat_parser_init();
  readstat_set_open_handler(parser, openMemory);
  readstat_set_close_handler(parser, closeMemory);
  readstat_set_seek_handler(parser, seekMemory);
  readstat_set_read_handler(parser, readMemory);
  readstat_set_update_handler(parser, updateMemory);
  readstat_set_io_ctx(parser, &memory);
  return parseStat(parser, format, fileName, keep, out, problem);
}

bool readStatFile(const std::filesystem::path& file, StatFormat format, const StatKeep& keep, StatTable& out,
                  Problem& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return failWith(problem, {file.string(), 0, "is not a file"});
  auto size = std::filesystem::file_size(file, ec);
  // `ec` is looked at first for the message too, since the size means nothing after a failure.
  if (ec || size > MaxStatFileBytes)
    return failWith(problem,
                    {file.string(), 0, ec ? "cannot be read" : "is larger than " + bytesNamed(MaxStatFileBytes)});
  // An empty file goes this way as well, because mmap refuses a length of 0; the header check then
  // sees the empty bytes.
  if (format == StatFormat::Por || size == 0) {
    // A portable file's character table may need repair: it is read whole.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in || in.bad()) return failWith(problem, {file.string(), 0, "cannot be read"});
    std::string bytes = s.str();
    return readStatBytes(bytes, format, file.string(), keep, out, problem);
  }
  // The header is checked on the file mapped into memory (only the pages
  // the check reads are read), then the library reads the file from the disk.
  out = {};
  out.format = format;
  // Until fdopen succeeds, each return has to close this descriptor itself.
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return failWith(problem, {file.string(), 0, "cannot be read"});
  void* mapped = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) {
    ::close(fd);
    problem = {file.string(), 0, "cannot be read"};
    return false;
  }
  // Held as a string of its own, so it outlives the mapping removed next.
  std::string why =
      statHeaderProblem(std::string_view(static_cast<const char*>(mapped), static_cast<size_t>(size)), format);
  ::munmap(mapped, static_cast<size_t>(size));
  if (!why.empty()) {
    ::close(fd);
    problem = {file.string(), 0, why};
    return false;
  }
  // From here the stream owns the descriptor, and the fclose at the end closes both. If fdopen
  // fails, the descriptor is still ours to close.
  DiskFile disk{::fdopen(fd, "rb"), static_cast<long long>(size)};
  if (!disk.file) {
    ::close(fd);
    problem = {file.string(), 0, "cannot be read"};
    return false;
  }
  readstat_parser_t* parser = readstat_parser_init();
  readstat_set_open_handler(parser, openDisk);
  readstat_set_close_handler(parser, closeDisk);
  readstat_set_seek_handler(parser, seekDisk);
  readstat_set_read_handler(parser, readDisk);
  readstat_set_update_handler(parser, updateMemory);
  readstat_set_io_ctx(parser, &disk);
  // The result is kept so that the file is closed after success and failure alike.
  const bool ok = parseStat(parser, format, file.string(), keep, out, problem);
  std::fclose(disk.file);
  return ok;
}

}  // namespace korvel::db
