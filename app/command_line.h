// korvel's command line, read into the run it asks for.
//
// The words are read from the left. --help (or -h), --version and --sample
// DIR end the reading where they stand: what follows them is not looked at
// (--sample takes its folder and nothing after it). A wrong word ends it too,
// with the message for standard error (without the leading "korvel: "); the
// message is followed by the usage. Whether the folder exists is for the
// caller to find out: reading the words touches no file.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/console.h"

namespace korvel {

struct CommandLine {
  enum class Run {
    Program,  // the program on the database in `folder`
    Help,     // the usage text, status 0
    Version,  // the version, status 0
    Sample,   // copy the sample database into `sampleTarget`
    Wrong,    // `error` and the usage, status 2
  };
  Run run = Run::Program;
  std::string error;
  std::filesystem::path folder = ".";
  std::filesystem::path sampleTarget;
  // --cp437 (Raw) or --utf8 (Utf8); none: the system's default.
  std::optional<ScreenBytes> bytes;
  bool noHistory = false;  // --no-history
  bool stats = false;      // --stats
  bool large = false;      // --large
};

// The words after the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

}  // namespace korvel
