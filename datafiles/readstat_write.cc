// Writing SPSS, Stata and SAS files with ReadStat, into memory.
#include <readstat.h>

#include <cctype>
#include <cstdio>
#include <memory>

#include "datafiles/stat_table.h"

namespace korvel {

// The other definition, in stat_table.cc, is compiled only where KORVEL_HAVE_READSTAT is
// undefined. A build that compiles this file must define it, or the function exists twice.
bool statFilesAvailable() { return true; }

namespace {

// What each format holds: the longest variable label and value label in bytes,
// whether it has value labels (of strings), whether its texts must be ASCII.
struct Limits {
  // Lengths count bytes after conversion. A valueLabel of 0 is never applied as a limit, because
  // addValueLabels returns early for the formats whose valueLabels is false.
  size_t variableLabel, valueLabel;
  bool valueLabels, textLabels, ascii;
};

Limits limitsOf(StatFormat format, const StatWriteOptions& options) {
  switch (format) {
    case StatFormat::Sav:
      return {255, 120, true, true, false};
    case StatFormat::Por:
      return {255, 60, true, true, true};
    case StatFormat::Dta:
      // The value label limit follows the version asked for: 115 gives 80 bytes, 118 gives 32000.
      return {80, options.stataVersion >= 117 ? size_t{32000} : size_t{80}, true, false, false};
    case StatFormat::Xpt:
      return {40, 0, false, false, true};
    case StatFormat::Sas7bdat:
      return {256, 0, false, false, false};
  }
  return {};
}

// The file is built in memory and written whole at the end.
struct Output {
  // beginWriting hands ReadStat the address of this struct as the context of both callbacks, so it
  // must stay in place until the writing has ended.
  std::string bytes;
  std::string libraryMessage;
};

ssize_t writeBytes(const void* data, size_t length, void* context) {
  static_cast<Output*>(context)->bytes.append(static_cast<const char*>(data), length);
  // ReadStat takes a count below the length as a failed write; the append takes everything, so the
  // full length goes back.
  return static_cast<ssize_t>(length);
}

void onError(const char* message, void* context) {
  auto* out = static_cast<Output*>(context);
  // Only the first message is kept; statFileBytes adds it in parentheses to the text of the error
  // code.
  if (out->libraryMessage.empty() && message) out->libraryMessage = message;
}

// A text the format can hold: cut to `limit` bytes at a character boundary,
// non-ASCII characters as "?" where the format needs ASCII.
struct Texts {
  // Held by reference, so the Limits must outlive this object. The counters below run over every
  // call for one file, labels and cells alike, until addNotes reports them.
  const Limits& limits;
  bool latin1 = false;  // the texts of Stata files before format 118
  int cut = 0, replaced = 0;
  std::string operator()(std::string text, size_t limit) {
    // Conversion comes before the cut, so the limit applies to the bytes really written: ten "é"
    // count as 10 in Latin-1, not 20. At most one of the two conversions runs, since limitsOf asks
    // for ASCII only outside Stata.
    if (latin1) {
      std::string out;
      for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 128) {
          out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
          // Lead bytes C2 and C3 cover U+0080 to U+00FF, which is the upper half of Latin-1. "é"
          // is C3 A9: 3 shifted by 6 is C0, and with the low six bits 29 this gives E9.
          out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
        } else if ((c & 0xC0) != 0x80) {
          // One "?" per character, not per byte: the lead byte is replaced and the continuation
          // bytes after it are dropped, so "€" (E2 82 AC) counts once.
          out += '?';
          ++replaced;
        }
      }
      text = std::move(out);
    }
    if (limits.ascii) {
      std::string ascii;
      for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 128) {
          ascii += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {
          ascii += '?';
          ++replaced;
        }
      }
      text = std::move(ascii);
    }
    if (text.size() > limit) {
      // text[at] is the first byte to go. While it is a continuation byte the cut moves back, so
      // no character is split: "abcé" at limit 4 steps from 4 to 3 and leaves "abc". Latin-1 skips
      // this, as there a byte such as A9 is a whole character.
      size_t at = limit;
      while (!latin1 && at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
      text.resize(at);
      ++cut;
    }
    return text;
  }
};

// An empty result tells addVariable to set no format. A string of width 12 gives "%12s" for Stata
// and "A12" for SPSS; two decimals give "%9.2f" and "F8.2".
std::string displayFormat(StatFormat format, const StatColumn& c, bool coordinate) {
  bool stata = format == StatFormat::Dta;
  if (format == StatFormat::Xpt || format == StatFormat::Sas7bdat) return "";
  if (!c.numeric) return stata ? "%" + std::to_string(c.width) + "s" : "A" + std::to_string(c.width);
  if (c.decimals > 0) return stata ? "%9." + std::to_string(c.decimals) + "f" : "F8." + std::to_string(c.decimals);
  // Reached only when the column names no decimals of its own, which take precedence.
  if (coordinate) return stata ? "%9.3f" : "F8.3";
  return stata ? "%8.0g" : "F8.0";
}

// The column's value labels, where the format holds them; the count of
// those it cannot hold is added to `leftOut`.
void addValueLabels(readstat_writer_t* w, readstat_variable_t* v, readstat_type_t type, const StatColumn& c,
                    StatFormat format, Texts& texts, size_t& leftOut) {
  const Limits& limits = texts.limits;
  const bool labelled = c.numeric ? !c.valueLabels.empty() : !c.textLabels.empty();
  if (!labelled) return;
  // SAS formats lose every label here, Stata only those of string columns. They are counted one by
  // one, not per column, for addNotes.
  if (!limits.valueLabels || (!c.numeric && !limits.textLabels)) {
    leftOut += c.numeric ? c.valueLabels.size() : c.textLabels.size();
    return;
  }
  readstat_label_set_t* set = readstat_add_label_set(w, type, c.name.c_str());
  if (c.numeric)
    for (const auto& [x, label] : c.valueLabels)
      readstat_label_double_value(set, x, texts(label, limits.valueLabel).c_str());
  else
    for (const auto& [x, label] : c.textLabels) {
      // The key goes through the same conversion and width as the cells in writeRows. The two must
      // stay alike, or a label would no longer match its value.
      std::string key = texts(x, static_cast<size_t>(c.width));
      // A portable file's reader takes the variable's width for a label's value.
      if (format == StatFormat::Por) key.resize(static_cast<size_t>(c.width), ' ');
      readstat_label_string_value(set, key.c_str(), texts(label, limits.valueLabel).c_str());
    }
  // Only columns that got a label set reach this point, so the others keep the library's own
  // measure.
  readstat_variable_set_label_set(v, set);
  readstat_variable_set_measure(v, READSTAT_MEASURE_NOMINAL);
}

// One column as a variable of the file: its name, label, display format,
// value labels and missing values.
readstat_variable_t* addVariable(readstat_writer_t* w, const StatColumn& c, StatFormat format, Texts& texts,
                                 size_t& labelsLeftOut) {
  // The same type is passed to addValueLabels, so that the label set and its variable agree.
  readstat_type_t type = !c.numeric ? READSTAT_TYPE_STRING : c.integer ? READSTAT_TYPE_INT32 : READSTAT_TYPE_DOUBLE;
  std::string name = c.name;
  // A portable file's names are upper case.
  if (format == StatFormat::Por)
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  readstat_variable_t* v = readstat_add_variable(w, name.c_str(), type, c.numeric ? 0 : static_cast<size_t>(c.width));
  if (!c.label.empty()) readstat_variable_set_label(v, texts(c.label, texts.limits.variableLabel).c_str());
  // Compares the column's own name, not the upper-cased copy, so coordinates are recognised in
  // portable files too.
  std::string display = displayFormat(format, c, c.name == "lat" || c.name == "lon");
  if (!display.empty()) readstat_variable_set_format(v, display.c_str());
  addValueLabels(w, v, type, c, format, texts, labelsLeftOut);
  if (format == StatFormat::Sav || format == StatFormat::Por)
    for (const auto& [lo, hi] : c.missingRanges) readstat_variable_add_missing_double_range(v, lo, hi);
  return v;
}

// Must follow the adding of all variables, because ReadStat writes the header from them here. The
// row count is announced now, and writeRows has to deliver exactly that many.
readstat_error_t beginWriting(readstat_writer_t* w, StatFormat format, Output& out, long rows) {
  switch (format) {
    case StatFormat::Sav:
      return readstat_begin_writing_sav(w, &out, rows);
    case StatFormat::Por:
      return readstat_begin_writing_por(w, &out, rows);
    case StatFormat::Dta:
      return readstat_begin_writing_dta(w, &out, rows);
    case StatFormat::Xpt:
      return readstat_begin_writing_xport(w, &out, rows);
    case StatFormat::Sas7bdat:
      return readstat_begin_writing_sas7bdat(w, &out, rows);
  }
  return READSTAT_OK;
}

// Every row's values, up to the first error.
readstat_error_t writeRows(readstat_writer_t* w, const StatTable& table,
                           const std::vector<readstat_variable_t*>& variables, StatFormat format, Texts& texts) {
  readstat_error_t error = READSTAT_OK;
  for (size_t r = 0; error == READSTAT_OK && r < static_cast<size_t>(table.rows); ++r) {
    error = readstat_begin_row(w);
    for (size_t k = 0; error == READSTAT_OK && k < table.columns.size(); ++k) {
      const StatColumn& c = table.columns[k];
      const StatValue& value = c.values[r];
      // A column marked integer must hold whole numbers within the 32-bit range, since the cast
      // does not check them.
      if (value.kind == StatValue::Kind::Number && c.integer)
        error = readstat_insert_int32_value(w, variables[k], static_cast<int32_t>(value.number));
      else if (value.kind == StatValue::Kind::Number)
        error = readstat_insert_double_value(w, variables[k], value.number);
      else if (!c.numeric) {
        // A string column has no separate missing value here: any cell that is neither a number
        // nor a text becomes an empty string. The last branch is thus left to numeric columns
        // without a number.
        std::string text = value.kind == StatValue::Kind::Text ? texts(c.texts[r], static_cast<size_t>(c.width)) : "";
        // A portable file's reader takes every string at its variable's width.
        if (format == StatFormat::Por) text.resize(static_cast<size_t>(c.width), ' ');
        error = readstat_insert_string_value(w, variables[k], text.c_str());
      } else
        error = readstat_insert_missing_value(w, variables[k]);
    }
    // An error from a cell ends both loops through their conditions and skips the end of the row,
    // so the first error is the one returned.
    if (error == READSTAT_OK) error = readstat_end_row(w);
  }
  return error;
}

// What the file could not hold as it was, for the report.
void addNotes(StatFormat format, size_t labelsLeftOut, const Texts& texts, std::vector<std::string>& notes) {
  // Stata has a wording of its own because it does hold labels of numeric columns; only those of
  // strings were left out.
  if (labelsLeftOut > 0)
    notes.push_back(
        std::to_string(labelsLeftOut) + (labelsLeftOut == 1 ? " value label" : " value labels") +
        " not written: " + aStatFormatName(format) +
        (format == StatFormat::Dta ? " holds no value labels of string variables" : " holds no value labels"));
  if (texts.cut > 0) notes.push_back(std::to_string(texts.cut) + " texts cut to the length the format holds");
  if (texts.replaced > 0)
    notes.push_back(std::to_string(texts.replaced) + (texts.replaced == 1 ? " character" : " characters") +
                    (texts.latin1 ? " outside Latin-1 written as \"?\" (the format holds Latin-1)"
                                  : " outside ASCII written as \"?\" (the format holds ASCII)"));
}

}  // namespace

// The order is fixed: callbacks and settings, then the variables, then the header, the rows and
// the end. `bytes` and `notes` change only on success, `why` only on failure.
bool statFileBytes(const StatTable& table, StatFormat format, const StatWriteOptions& options, std::string& bytes,
                   std::vector<std::string>& notes, std::string& why) {
  const Limits limits = limitsOf(format, options);
  // Version 115 therefore gets Latin-1 texts and 118 keeps UTF-8.
  Texts texts{limits, format == StatFormat::Dta && options.stataVersion < 118};
  Output out;
  // Frees the writer, and the variables it owns, on either return. Being declared after `out`, it
  // is destroyed first.
  std::unique_ptr<readstat_writer_t, void (*)(readstat_writer_t*)> writer(readstat_writer_init(), readstat_writer_free);
  readstat_writer_t* w = writer.get();
  readstat_set_data_writer(w, writeBytes);
  readstat_writer_set_error_handler(w, onError);
  if (format == StatFormat::Dta) readstat_writer_set_file_format_version(w, static_cast<uint8_t>(options.stataVersion));
  // Version 5 transport files allow names of 8 characters, the limit nameLimit applies in
  // working_export.cc.
  if (format == StatFormat::Xpt) readstat_writer_set_file_format_version(w, 5);
  if (format == StatFormat::Sav && options.compressed) readstat_writer_set_compression(w, READSTAT_COMPRESS_BINARY);
  if (!table.fileLabel.empty()) readstat_writer_set_file_label(w, texts(table.fileLabel, 64).c_str());

  std::vector<readstat_variable_t*> variables;
  size_t labelsLeftOut = 0;
  // One variable per column in the same order; writeRows pairs them by index.
  for (const auto& c : table.columns) variables.push_back(addVariable(w, c, format, texts, labelsLeftOut));
  readstat_error_t error = beginWriting(w, format, out, table.rows);
  if (error == READSTAT_OK) error = writeRows(w, table, variables, format, texts);
  // The file is complete only after this call, so `bytes` is handed over below it.
  if (error == READSTAT_OK) error = readstat_end_writing(w);
  if (error != READSTAT_OK) {
    why = readstat_error_message(error);
    if (!out.libraryMessage.empty()) why += " (" + out.libraryMessage + ")";
    return false;
  }
  bytes = std::move(out.bytes);
  addNotes(format, labelsLeftOut, texts, notes);
  return true;
}

}  // namespace korvel
