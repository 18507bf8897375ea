// Test helper: the figures R computed on the sample database's codes
// (stats/fixtures/r, written by its make_fixtures.R), read back as
// fields separated by "|".
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/working_data.h"

namespace korvel::testing {

inline std::filesystem::path statsFixtures() {
  return std::filesystem::path(KORVEL_SOURCE_DIR) / "stats" / "fixtures" / "r";
}

inline std::vector<std::string> splitBars(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t bar = line.find('|', start);
    fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

// The lines of a fixture file, split, keyed by their first field.
inline std::map<std::string, std::vector<std::string>> fixtureRecords(const std::string& name) {
  std::map<std::string, std::vector<std::string>> records;
  std::ifstream in(statsFixtures() / name);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    auto fields = splitBars(line);
    records[fields[0]] = fields;
  }
  return records;
}

// One society of the sample: its part, coordinates and codes of variables 1-14.
struct SampleSociety {
  int number = 0;
  int part = 0;
  double latitude = 0.0;
  double longitude = 0.0;
  std::vector<Code> codes;  // codes[v - 1]
};

inline std::vector<SampleSociety> sampleSocieties() {
  std::vector<SampleSociety> out;
  std::ifstream in(statsFixtures() / "sample_cases.txt");
  std::string line;
  while (std::getline(in, line)) {
    auto f = splitBars(line);
    if (f.size() < 5) continue;
    SampleSociety s;
    s.number = std::atoi(f[0].c_str());
    s.part = std::atoi(f[1].c_str());
    s.latitude = std::atof(f[2].c_str());
    s.longitude = std::atof(f[3].c_str());
    for (size_t k = 4; k < f.size(); ++k) s.codes.push_back(Code::from(f[k]));
    out.push_back(s);
  }
  return out;
}

}  // namespace korvel::testing
