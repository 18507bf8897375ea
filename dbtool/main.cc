// korvel-db: imports, checks and exports KORVEL databases.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/platform.h"
#include "dbtool/catalogue.h"
#include "dbtool/check.h"
#include "dbtool/command_line.h"
#include "dbtool/export.h"
#include "dbtool/import.h"
#include "dbtool/stat_files.h"
#include "dbtool/variable_list.h"

namespace {

// Printed on standard output when the usage or help is asked for, and on standard error after a
// mistake in the command line.
constexpr const char* Usage =
    "usage: korvel-db import CLDF_FOLDER DB_FOLDER [--title TEXT]\n"
    "       korvel-db import FILE DB_FOLDER [--title TEXT] [--labels COLUMN]\n"
    "                        [--lat COLUMN --lon COLUMN] [--region COLUMN]\n"
    "                        [--glottocode COLUMN]\n"
    "       korvel-db check DB_FOLDER\n"
    "       korvel-db find DB_FOLDER WORD...\n"
    "       korvel-db variables DB_FOLDER [DATASET]\n"
    "       korvel-db export DB_FOLDER DATASET OUT.csv|.sav|.dta|.por|.xpt|.sas7bdat\n"
    "       korvel-db --help\n"
    "       korvel-db --version\n"
    "  import  reads a CLDF structure dataset (societies.csv, variables.csv, codes.csv,\n"
    "          data.csv, sources.bib), or an SPSS, Stata or SAS file (FILE.sav, .zsav,\n"
    "          .por, .dta, .sas7bdat, .xpt: each row a case, each numeric column a\n"
    "          variable), and adds it to the KORVEL database in DB_FOLDER\n"
    "  check   reports every problem of the database, with file and line;\n"
    "          exit status 0 when there is none, 1 otherwise\n"
    "  find    lists the variables whose title, codebook text or value labels hold\n"
    "          every WORD (letter case and accents ignored; a word also finds the\n"
    "          words it begins: fish finds fishing), with dataset, variable number,\n"
    "          source ID, number of cases coded and title\n"
    "  variables  lists every variable of the database, or of one dataset, alike\n"
    "  export  writes every case and variable of a dataset (its number in the list\n"
    "          of datasets, or its descriptor's name) as CSV, or as an SPSS, Stata or\n"
    "          SAS file with its titles (and value labels where the format has them)\n";

// Begins with a colon because it is written straight after a file name, and ends the line itself.
const char* const NoStatFiles =
    ": SPSS, Stata and SAS files are not in this build of korvel-db (it was built without ReadStat)\n";

// Reads two operands without a check, so the command line parser must have made sure of both.
// Gives 2 for options that do not fit together or do not fit the input, 1 when the import cannot
// be done, 0 when it is.
int runImport(const korvel::db::DbCommandLine& line) {
  korvel::db::ImportOptions options;
  options.cldfFolder = line.operands[0];
  options.dbFolder = line.operands[1];
  options.title = line.title;
  std::error_code ec;
  // A folder whose name looks like a statistics file is still read as CLDF. With `ec` the folder
  // test does not throw: a path that does not exist gives false, so a missing FILE.sav goes on to
  // statImport, whose problem is then reported.
  const bool statFile =
      korvel::db::statFormatOf(options.cldfFolder) && !std::filesystem::is_directory(options.cldfFolder, ec);
  // A CLDF import has no use for the column options, so one that was given is refused by name
  // instead of being silently ignored.
  if (!statFile && !line.firstColumnOption.empty()) {
    std::cerr << "korvel-db: " << line.firstColumnOption << " is for SPSS, Stata and SAS files\n" << Usage;
    return 2;
  }
  // True when exactly one of the two is given; both or neither pass.
  if (line.lat.empty() != line.lon.empty()) {
    std::cerr << "korvel-db: --lat and --lon go together\n" << Usage;
    return 2;
  }
  if (statFile && !korvel::db::statFilesAvailable()) {
    std::cerr << "korvel-db: " << line.operands[0] << NoStatFiles;
    return 1;
  }
  // Filled by position, so the order here has to follow the order of the members in
  // StatImportOptions. The four column options after the labels are easy to swap unnoticed.
  korvel::db::StatImportOptions stat{options.cldfFolder, options.dbFolder, options.title, line.labels,
                                     line.lat,           line.lon,         line.region,   line.glottocode};
  std::vector<std::string> report;
  korvel::db::Problem problem;
  // Only one of the two importers runs. Both give false on failure and leave the reason in
  // `problem`.
  if (statFile ? !korvel::db::statImport(stat, report, problem)
               : !korvel::db::importDataset(options, report, problem)) {
    std::cerr << "korvel-db: " << problem.text() << "\n"
              << "korvel-db: nothing was written\n";
    return 1;
  }
  for (const auto& text : report) std::cout << text << "\n";
  return 0;
}

// Exit status 2 means that there was no folder to check, which a script can tell from 1, a
// database with problems.
int runCheck(const std::string& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::cerr << "korvel-db: " << folder << " is not a folder\n";
    return 2;
  }
  korvel::db::CheckReport report;
  korvel::db::checkDatabase(folder, report);
  for (const auto& p : report.problems) std::cout << p.text() << "\n";
  for (const auto& line : report.checked) std::cout << "checked " << line << "\n";
  size_t n = report.problems.size();
  // Gives "no problems", "1 problem" or "2 problems".
  std::cout << (n == 0 ? std::string("no problems") : std::to_string(n) + (n == 1 ? " problem" : " problems")) << "\n";
  return n == 0 ? 0 : 1;
}

// Takes the database folder, the dataset and the output file, in this order, and reads all three
// without checking the count.
int runExport(const std::vector<std::string>& args) {
  korvel::db::ExportResult result;
  korvel::db::Problem problem;
  std::vector<std::string> notes;
  // No format means that the output is not a statistics file, and the export goes to exportDataset
  // below.
  auto format = korvel::db::statFormatOf(args[2]);
  if (format && !korvel::db::statFilesAvailable()) {
    std::cerr << "korvel-db: " << args[2] << NoStatFiles;
    return 1;
  }
  // `*format` is read only in the branch where a format was found.
  if (format ? !korvel::db::statExport(args[0], args[1], args[2], *format, result, notes, problem)
             : !korvel::db::exportDataset(args[0], args[1], args[2], result, problem)) {
    std::cerr << "korvel-db: " << problem.text() << "\n";
    return 1;
  }
  // These messages do not stop the report: the counts are still printed, but the exit status
  // becomes 1.
  for (const auto& m : result.messages) std::cerr << "korvel-db: KORVEL says: " << m << "\n";
  std::cout << "wrote " << args[2] << ": " << result.cases << " cases, " << result.variables << " variables\n";
  for (const auto& n : notes) std::cout << "  not kept: " << n << "\n";
  return result.messages.empty() ? 0 : 1;
}

// find and variables: the listing on standard output, what could not be read
// on standard error.
int runListing(const std::string& folder, const std::string& dataset,
               const std::optional<std::vector<std::string>>& words) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::cerr << "korvel-db: " << folder << " is not a folder\n";
    return 2;
  }
  korvel::DiskFileSystem files(folder);
  korvel::db::Catalogue catalogue;
  korvel::db::Problem problem;
  // `words` without a value asks for a plain listing, and with a value for a search. An empty
  // `dataset` sets no limit to one dataset.
  if (!korvel::db::readCatalogue(files, dataset, words, catalogue, problem)) {
    std::cerr << "korvel-db: " << problem.text() << "\n";
    return 1;
  }
  // The second argument is the text for an empty listing. The test asks whether `words` is set,
  // not whether it holds a word.
  for (const auto& line :
       korvel::db::listingLines(catalogue.variables, words ? "no variable holds every word" : "no variable"))
    std::cout << line << "\n";
  for (const auto& note : catalogue.notes) std::cerr << "korvel-db: " << note << "\n";
  // A listing with variables still ends with 1 when there are notes, since part of the database
  // may be absent from it.
  return catalogue.variables.empty() || !catalogue.notes.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  using Command = korvel::db::DbCommandLine::Command;
  korvel::platform::useBinaryStandardStreams();
  // Leaves out the program's name. The views point into argv, which lasts until the program ends.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const korvel::db::DbCommandLine line = korvel::db::parseDbCommandLine(args);
  const std::vector<std::string>& operands = line.operands;
  switch (line.command) {
    case Command::Usage:
    case Command::Help:
      std::cout << Usage;
      // The Windows build says what it lacks in its own words.
      if (!korvel::platform::buildNotes().empty())
        std::cout << korvel::platform::buildNotes();
      else if (!korvel::db::statFilesAvailable())
        std::cout << "This build has no SPSS, Stata and SAS files (it was built without ReadStat).\n";
      // Both commands print the same text, but only a request for help counts as success.
      return line.command == Command::Usage ? 2 : 0;
    case Command::Version:
      std::cout << "korvel-db 3.3\n";
      return 0;
    case Command::Import:
      return runImport(line);
    case Command::Check:
      return runCheck(operands[0]);
    case Command::Export:
      return runExport(operands);
    case Command::Find:
      // The empty dataset name makes find search the whole database.
      return runListing(operands[0], "", line.words);
    case Command::Variables:
      return runListing(operands[0], operands.size() == 2 ? operands[1] : std::string(), std::nullopt);
    // The only case that does not return: it goes on to the error and usage text after the switch.
    case Command::Wrong:
      break;
  }
  if (!line.error.empty()) std::cerr << "korvel-db: " << line.error << "\n";
  std::cerr << Usage;
  return 2;
}
