// korvel-db: makes and inspects KORVEL databases.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "dbtool/import.h"

namespace {

constexpr const char* Usage =
    "usage: korvel-db import CLDF_FOLDER DB_FOLDER [--title TEXT]\n"
    "  Reads a CLDF structure dataset (societies.csv, variables.csv, codes.csv,\n"
    "  data.csv, sources.bib) and adds it to the KORVEL database in DB_FOLDER.\n";

int runImport(const std::vector<std::string_view>& args) {
  korvel::db::ImportOptions options;
  std::vector<std::string_view> folders;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--title") {
      if (i + 1 >= args.size()) {
        std::cerr << "korvel-db: --title needs a text\n" << Usage;
        return 2;
      }
      options.title = std::string(args[++i]);
    } else if (!args[i].empty() && args[i][0] == '-') {
      std::cerr << "korvel-db: unknown option " << args[i] << "\n" << Usage;
      return 2;
    } else {
      folders.push_back(args[i]);
    }
  }
  if (folders.size() != 2) {
    std::cerr << Usage;
    return 2;
  }
  options.cldfFolder = folders[0];
  options.dbFolder = folders[1];
  std::vector<std::string> report;
  korvel::db::Problem problem;
  if (!korvel::db::importDataset(options, report, problem)) {
    std::cerr << "korvel-db: " << problem.text() << "\n"
              << "korvel-db: nothing was written\n";
    return 1;
  }
  for (const auto& line : report) std::cout << line << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << Usage;
    return args.empty() ? 2 : 0;
  }
  std::string_view command = args[0];
  args.erase(args.begin());
  if (command == "import") return runImport(args);
  std::cerr << "korvel-db: unknown command " << command << "\n" << Usage;
  return 2;
}
