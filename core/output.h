// The output file named in the main menu, open from the menu call to the
// next menu, and the records the actions write to it.
//
// Contract:
// - `both` shows a record on the console and writes it to the file when one
//   is open; `toFile` only writes it to the file (nothing when none is open).
// - A record that cannot be written abandons the file: the console says
//   " File NAME could not be written completely: the disk may be full", the
//   file is closed and forgotten, and `writeFailed` is set (the run then
//   ends with exit status 3). A close that fails abandons it the same way.
// - `name` is the name the menu was given, blank-padded to the width of a
//   file name, also while no file is open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/console.h"
#include "core/files.h"
#include "core/layout.h"

namespace korvel {

class Output {
 public:
  explicit Output(Console& console) : console_(console) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::optional<OutputFile> file;
  std::string name = std::string(layout::NameWidth, ' ');
  bool writeFailed = false;

  void both(std::string_view record) {
    console_.line(record);
    toFile(record);
  }
  void toFile(std::string_view record) {
    if (!file) return;
    file->record(record);
    if (file->failed()) abandon();
  }
  void close() {
    if (file && !file->close()) abandon();
    file.reset();
  }
  // Says that the file could not be written completely, closes it and marks
  // the run.
  void abandon();

 private:
  Console& console_;
};

}  // namespace korvel
