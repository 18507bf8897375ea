// `korvel --sample DIR`: a copy of the sample database for a newcomer to
// start on (output files are written beside the database, so the installed
// copy cannot be used in place).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvel {

// The installed sample: `relative` (the path from the folder of the
// executable to the sample, fixed when the program is built) joined to the
// executable's folder, when a KORVEL.DIR is there. Otherwise, when the
// executable is the one in its build folder `buildDir`, the sample of the
// source tree `sourceSample`. Empty when there is none.
std::filesystem::path installedSample(const std::filesystem::path& executable, const std::filesystem::path& relative,
                                      const std::filesystem::path& buildDir, const std::filesystem::path& sourceSample);

// The path of the running executable (argv[0] where the system cannot say).
std::filesystem::path runningExecutable(const char* argv0);

// Copies the files of `sample` into `target`, made with its parents where
// missing. Refuses (writing nothing) a `target` that exists and is not an
// empty folder. Returns the files copied, or an error text naming what went
// wrong; files copied before a failed write are removed again.
struct SampleCopy {
  std::vector<std::string> files;
  std::string error;
  bool refused = false;  // nothing was written: `target` was not usable
};
SampleCopy copySample(const std::filesystem::path& sample, const std::filesystem::path& target);

}  // namespace korvel
