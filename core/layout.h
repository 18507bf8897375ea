// The layouts of the database's files, in one place: every column, width and
// limit that the program's readers, the checker of korvel-db and its writer
// use. database/FORMAT.md describes the same files in prose, with examples.
//
// A Field is a run of columns of a line (or of bytes of a record), counted
// from 1. columnsOf() reads it blank-padded, numberOf() as a whole number by
// the console's field rules. Header only, so that every subsystem that reads
// one of these files can use it as a description of data.
#pragma once

#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/format.h"
#include "core/input.h"
#include "core/working_data.h"

namespace korvel::layout {

struct Field {
  size_t first;  // first column, from 1
  size_t width;
  constexpr size_t last() const { return first + width - 1; }
  constexpr size_t offset() const { return first - 1; }  // from 0
};

// Columns of `field` of a line, cut or blank-padded to the field's width.
inline std::string columnsOf(std::string_view line, Field field) {
  std::string_view rest = line.size() >= field.first ? line.substr(field.offset()) : std::string_view{};
  return fit(rest, field.width);
}

// The field as a whole number; nothing when it is not one (blanks read as 0).
inline std::optional<int> numberOf(std::string_view line, Field field) {
  return parseNumber(columnsOf(line, field), static_cast<int>(field.width));
}

// A line written field by field: each text stands in its field's columns,
// cut or blank-padded to its width, blanks between fields; numbers are
// right-justified. Fields are placed left to right.
class LineBuilder {
 public:
  LineBuilder& text(Field field, std::string_view text) {
    line_.resize(field.offset(), ' ');
    line_ += fit(text, field.width);
    return *this;
  }
  LineBuilder& number(Field field, long value) { return text(field, rjust(value, static_cast<int>(field.width))); }
  const std::string& str() const { return line_; }

 private:
  std::string line_;
};

// Every file name in the database has 14 characters.
inline constexpr size_t NameWidth = 14;

// KORVEL.DIR: a title record, then one record per dataset.
namespace directory {
inline constexpr const char* FileName = "KORVEL.DIR";
inline constexpr Field Name{1, NameWidth};  // a descriptor's file name; the title on record 1
inline constexpr Field Description{15, 68};
inline constexpr size_t ShownDescription = 60;  // characters of the description in the list
inline constexpr int MaxRecords = 71;           // the title record included
}  // namespace directory

// A dataset descriptor: line 1, six lines of file names, then the data-file
// entries, each of kind 4 or 5 followed by its format line.
namespace descriptor {
inline constexpr Field Cases{1, 6};
inline constexpr int MaxCases = 32767;  // the case count is read as a 16-bit number
inline constexpr Field CaseNoun{7, NameWidth};
inline constexpr Field Title{21, NameWidth};  // read by no one
inline constexpr Field OptionsFile{35, NameWidth};
// Lines 2-7: the sample-parts list, coordinates, map set, base map,
// bibliography index and codebook index, each in columns 1-14.
inline constexpr Field AuxiliaryFile{1, NameWidth};
inline constexpr int AuxiliaryLines = 6;
inline constexpr int FirstEntryLine = 8;

// A data-file entry line.
inline constexpr Field EntryName{1, 10};  // stored as 14 characters: the 10 read and 4 blanks
inline constexpr Field VariableCount{11, 3};
inline constexpr Field RecordLength{14, 3};
inline constexpr Field LayoutKind{17, 2};
inline constexpr Field TypeText{20, NameWidth};
inline constexpr std::string_view LabelsType = "LABELS";  // the type text of the case-label entry
inline constexpr size_t FormatWidth = 81;                 // characters of a format line
// MaxFiles entries and MaxFormats format lines (core/working_data.h).
}  // namespace descriptor

// How a data file is read, from its entry's layout kind.
enum class Layout : int {
  TextPairs = 0,       // text records of the record length, 2 characters a variable
  Bytes = 1,           // raw records of one byte a variable (and every negative kind)
  BytePairs = 2,       // raw records of the record length, 2 bytes a variable
  SpacedPairs = 3,     // text records, a skipped character and 2 characters a variable
  Formatted = 4,       // text records of the record length, read through the format line
  FormattedLines = 5,  // lines read forward, one a case, through the format line
  // 6 and above: records of the record length read one after another, through the format.
};
constexpr Layout layoutOf(int kind) { return static_cast<Layout>(kind); }
// Kinds 4 and above have a format line after their entry.
constexpr bool hasFormat(Layout kind) { return static_cast<int>(kind) >= static_cast<int>(Layout::Formatted); }

// Case-label file: line j holds the label of case j, up to 8 pieces of 2.
inline constexpr int MaxLabelPieces = 8;

// Sample-parts list: line 1 the whole sample, line 2 the typed numbers,
// lines 3 on the parts.
namespace parts {
inline constexpr Field Name{1, NameWidth};  // the part's file of case numbers
inline constexpr Field Description{15, 68};
inline constexpr int FixedLines = 2;
inline constexpr int MaxLines = 100;

// The case number of a line of a part file: the first number on the line,
// written in free form; nothing when the line does not start with one.
inline std::optional<int> caseNumberOf(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  size_t end = i;
  if (end < line.size() && (line[end] == '-' || line[end] == '+')) ++end;
  size_t digits = end;
  while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
  if (end == digits) return std::nullopt;
  // The number ends at a blank, a comma or the end of the line.
  if (end < line.size() && line[end] != ' ' && line[end] != ',' && line[end] != '\t' && line[end] != '/') {
    return std::nullopt;
  }
  return parseNumber(line.substr(i, end - i), static_cast<int>(end - i));
}
}  // namespace parts

// Variable-options file: pairs of a title line and a list of numbers; pairs 0
// and 1 are the fixed choices (typed numbers, bibliography).
namespace options {
inline constexpr size_t TitleWidth = 37;
inline constexpr size_t ShownList = 37;  // characters of a list shown beside its title
inline constexpr int NumberWidth = 6;    // fields of a taken list
inline constexpr int FixedOptions = 2;
inline constexpr int MaxListed = MaxCols;  // variables a set may hold
}  // namespace options

// Coordinates file: one raw 16-byte record per society number.
namespace coordinates {
inline constexpr Field Latitude{1, 8};
inline constexpr Field Longitude{9, 8};
inline constexpr int RecordLength = 16;
}  // namespace coordinates

// Map-set file: a society's map cell, one a line.
namespace mapset {
inline constexpr Field Society{1, 3};
inline constexpr Field Row{4, 3};
inline constexpr Field Column{7, 3};
inline constexpr int MaxSociety = 999;  // three columns
inline constexpr int MaxLines = 1000;
}  // namespace mapset

// Base map: 3 title lines, 24 rows of 79 cells, the title line below the map.
namespace basemap {
inline constexpr int TitleLines = 3;
inline constexpr int Rows = 24;
inline constexpr int Lines = TitleLines + Rows + 1;
inline constexpr size_t Width = 79;
}  // namespace basemap

// Bibliography and codebook indexes: a range of numbers and the file that
// holds it, one a line.
namespace index {
inline constexpr Field First{1, 4};
inline constexpr Field Last{5, 4};
inline constexpr Field File{10, NameWidth};
inline constexpr int MaxLines = 71;
}  // namespace index

// Codebook file: header lines (a variable number in columns 1-4) and value
// lines (columns 1-4 blank) in the standard layout, or the short one after a
// block of header lines.
namespace codebook {
inline constexpr Field Number{1, 4};
inline constexpr Field HeaderTag{5, 6};  // shown on the title line
inline constexpr Field HeaderCode{11, 2};
inline constexpr Field HeaderExtra{13, 3};
inline constexpr Field Title{16, 68};
inline constexpr Field ValueTail{5, 3};   // shown after the label in the full listing
inline constexpr Field ValueBlank{9, 2};  // must be blank
inline constexpr Field ValueCode{11, 2};
inline constexpr Field ValueLabel{16, 68};
inline constexpr Field ShortBlank{5, 2};  // must be blank
inline constexpr Field ShortCode{7, 2};
inline constexpr Field ShortLabel{12, 68};
inline constexpr size_t LineWidth = 83;
}  // namespace codebook

// Bibliography file: a key, a number and a text on each line; the key QRSN#
// starts the entries of the society whose number it holds. A society above
// 999 starts with the key QRSN+, whose number has 5 columns and the text
// after it.
namespace bibliography {
inline constexpr Field Key{1, 5};
inline constexpr Field Number{6, 3};
inline constexpr Field Text{9, 68};
inline constexpr std::string_view SocietyKey = "QRSN#";
inline constexpr int MaxSociety = 999;  // three columns
inline constexpr std::string_view WideSocietyKey = "QRSN+";
inline constexpr Field WideNumber{6, 5};
inline constexpr Field WideText{11, 68};
// The index of the bibliography files gives 4 columns to a case number.
inline constexpr int MaxIndexedSociety = 9999;
}  // namespace bibliography

// Variable types: one line per variable whose type the source gave, in
// rising order of variable numbers; the file is named after the descriptor
// (variable_types.h).
namespace types {
inline constexpr Field Number{1, 4};
inline constexpr Field Type{6, 10};  // NOMINAL, ORDINAL or CONTINUOUS
inline constexpr std::string_view Extension = ".TYP";
}  // namespace types

// Family file (optional, beside the descriptor: its name with the extension
// FAM): line j holds the language and family of case j. A line whose
// language field is blank is a case of no family.
namespace families {
inline constexpr const char* Extension = "FAM";
inline constexpr Field Glottocode{1, 8};  // the society's glottocode as the source gave it
inline constexpr Field Language{10, 8};   // the glottocode of the language it counts as
inline constexpr Field Family{19, 8};     // the glottocode of the top-level family
inline constexpr Field LanguageName{28, 40};
inline constexpr Field FamilyName{69, 40};
inline constexpr size_t PathColumn = 110;  // from here: the path, family first, language last
inline constexpr char PathSeparator = '/';
}  // namespace families

}  // namespace korvel::layout
