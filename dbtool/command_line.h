// korvel-db's command line, read into the command it asks for.
//
// The first word is the command (or --help, -h, --version); the words after
// it are the command's. A line that is wrong in its words gives Wrong, with
// the message for standard error (without the leading "korvel-db: ", and
// empty when the usage alone says it); the usage follows it. Whether the
// folders and files exist, and whether the column options fit the file
// imported, is for the command to find out: reading the words touches no file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::db {

struct DbCommandLine {
  enum class Command {
    Usage,      // no words: the usage on standard output, status 2
    Help,       // the usage on standard output, status 0
    Version,    // the version, status 0
    Import,     // operands: the CLDF folder or statistics file, the database folder
    Check,      // operands: the database folder
    Find,       // operands: the database folder and the typed words; `words` holds them folded
    Variables,  // operands: the database folder and maybe a dataset
    Export,     // operands: the database folder, the dataset, the file written
    Wrong,      // `error` and the usage on standard error, status 2
  };
  Command command = Command::Usage;
  std::string error;
  std::vector<std::string> operands;

  // import
  std::string title;                                 // --title; empty for a default
  std::string labels, lat, lon, region, glottocode;  // the column options; empty when not given
  std::string firstColumnOption;                     // the first column option given ("--lat"), if any

  // find
  std::vector<std::string> words;
};

// The words after the program's name.
DbCommandLine parseDbCommandLine(std::span<const std::string_view> args);

}  // namespace korvel::db
