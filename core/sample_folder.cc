/*
 * Finds the sample database that belongs to a program's executable and copies its files into
 * another folder. The path from runningExecutable suits installedSample, whose result in turn
 * suits copySample. copySample checks the target and lists the sample before it creates anything,
 * and reports failures in its result.
 */
#include "core/sample_folder.h"

#include <algorithm>
#include <system_error>

namespace korvel {

namespace fs = std::filesystem;

fs::path installedSample(const fs::path& executable, const fs::path& relative, const fs::path& buildDir,
                         const fs::path& sourceSample) {
  std::error_code ec;
  fs::path folder = executable.parent_path();
  // The ".." is resolved by text alone: /usr/bin with ../share/korvel/sample gives
  // /usr/share/korvel/sample.
  fs::path installed = (folder / relative).lexically_normal();
  if (fs::is_regular_file(installed / "KORVEL.DIR", ec)) return installed;
  // equivalent compares the folders on disk, not their spelling, so a relative path or a link to
  // the build folder matches too.
  if (!buildDir.empty() && fs::equivalent(folder, buildDir, ec) && fs::is_regular_file(sourceSample / "KORVEL.DIR", ec))
    return sourceSample;
  return {};
}

fs::path runningExecutable(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  // Without /proc/self/exe, argv[0] is resolved against the current folder, and stands as given
  // when that fails.
  fs::path given = argv0 ? argv0 : "";
  fs::path found = fs::canonical(given, ec);
  return ec ? given : found;
}

SampleCopy copySample(const fs::path& sample, const fs::path& target) {
  SampleCopy result;
  std::error_code ec;
  if (fs::is_symlink(target, ec) && !fs::exists(target, ec)) {
    // A link whose target is missing: making the folder would fail on the link.
    result.error =
        target.string() + " is a link to " + fs::read_symlink(target, ec).string() + ", which does not exist";
    result.refused = true;
    return result;
  }
  if (fs::exists(target, ec)) {
    if (!fs::is_directory(target, ec)) {
      result.error = target.string() + " exists and is not a folder";
      result.refused = true;
      return result;
    }
    if (!fs::is_empty(target, ec) || ec) {
      result.error = target.string() + " is not empty";
      result.refused = true;
      return result;
    }
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(sample, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  if (ec || files.empty()) {
    result.error = "the sample database " + sample.string() + " cannot be read";
    result.refused = true;
    return result;
  }
  // Directory iteration has no set order; sorting makes the copying and result.files the same on
  // every run.
  std::sort(files.begin(), files.end());
  fs::create_directories(target, ec);
  if (ec) {
    result.error = target.string() + " cannot be made: " + ec.message();
    result.refused = true;
    return result;
  }
  for (const auto& file : files) {
    fs::path to = target / file.filename();
    // With copy_options::none a file already at the destination is an error and is not
    // overwritten.
    fs::copy_file(file, to, fs::copy_options::none, ec);
    if (ec) {
      result.error = to.string() + " cannot be written: " + ec.message();
      // The error text is built first because these removals reuse ec. refused stays false here,
      // since writing had begun.
      for (const auto& written : result.files) fs::remove(target / written, ec);
      fs::remove(to, ec);
      result.files.clear();
      return result;
    }
    result.files.push_back(file.filename().string());
  }
  return result;
}

}  // namespace korvel
