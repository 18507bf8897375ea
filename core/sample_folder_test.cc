#include "core/sample_folder.h"

#include <gtest/gtest.h>

#include "tests/scripted_session.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

TEST(SampleFolder, TheInstalledSampleIsFoundFromTheExecutable) {
  testing::TempFolder root;
  fs::create_directories(root.path() / "bin");
  fs::create_directories(root.path() / "share/korvel/sample");
  fs::create_directories(root.path() / "build");
  fs::create_directories(root.path() / "src/sample");
  root.write("src/sample/KORVEL.DIR", "KORVEL SAMPLE\n");
  const fs::path relative = "../share/korvel/sample";
  const fs::path build = root.path() / "build", source = root.path() / "src/sample";

  // Not installed: only the build folder's executable falls back to the source tree.
  EXPECT_EQ(installedSample(root.path() / "bin/korvel", relative, build, source), fs::path{});
  // The lookup beside the build folder leads to share/korvel/sample, which holds no KORVEL.DIR
  // yet, so the source tree's sample is returned.
  EXPECT_EQ(installedSample(root.path() / "build/korvel", relative, build, source), source);
  root.write("share/korvel/sample/KORVEL.DIR", "KORVEL SAMPLE\n");
  // Paths compare by their elements, not on disk, so this holds only because the result has its
  // ".." removed.
  EXPECT_EQ(installedSample(root.path() / "bin/korvel", relative, build, source), root.path() / "share/korvel/sample");
}

TEST(SampleFolder, CopiesIntoANewOrEmptyFolderOnly) {
  testing::TempFolder root;
  fs::create_directories(root.path() / "sample");
  root.write("sample/KORVEL.DIR", "KORVEL SAMPLE\r\n");
  root.write("sample/SAMPLE.DSC", "186 SOCIETY\r\n");

  // The folder "new" does not exist either, so this also covers the making of parents.
  auto copy = copySample(root.path() / "sample", root.path() / "new/mine");
  EXPECT_EQ(copy.error, "");
  EXPECT_EQ(copy.files, (std::vector<std::string>{"KORVEL.DIR", "SAMPLE.DSC"}));
  EXPECT_EQ(root.read("new/mine/SAMPLE.DSC"), "186 SOCIETY\r\n");

  fs::create_directories(root.path() / "empty");
  EXPECT_EQ(copySample(root.path() / "sample", root.path() / "empty").files.size(), 2u);

  // A folder that holds anything, or a file, is refused and left as it was.
  root.write("notes.txt", "mine");
  // The first target is the folder filled by the copy above, the second a plain file.
  for (const char* target : {"new/mine", "notes.txt"}) {
    // This text differs from the sample's, so a copy that overwrote the file would show in the
    // check after the loop.
    root.write("new/mine/SAMPLE.DSC", "changed");
    copy = copySample(root.path() / "sample", root.path() / target);
    EXPECT_TRUE(copy.refused) << target;
    EXPECT_NE(copy.error, "") << target;
    EXPECT_TRUE(copy.files.empty());
  }
  EXPECT_EQ(root.read("new/mine/SAMPLE.DSC"), "changed");
  EXPECT_EQ(root.read("notes.txt"), "mine");

  copy = copySample(root.path() / "missing", root.path() / "other");
  EXPECT_TRUE(copy.refused);
  // The sample is listed before the target is made, so a missing sample leaves no new folder.
  EXPECT_FALSE(fs::exists(root.path() / "other"));
}

// A copy that cannot be made says why and leaves no file behind: a target
// below a file, a sample folder without files.
TEST(SampleFolder, ACopyThatCannotBeMadeSaysWhyAndLeavesNothing) {
  testing::TempFolder root;
  root.write("notes.txt", "mine");
  fs::create_directories(root.path() / "empty");
  fs::create_directories(root.path() / "sample");
  root.write("sample/A.DSC", "first\r\n");
  root.write("sample/KORVEL.DIR", "KORVEL SAMPLE\r\n");
  // The first case passes the checks on the target, as nothing exists below a plain file, and
  // fails when the folder is made. The second stops earlier, at the empty list of files.
  const struct {
    const char* what;
    const char* sample;
    const char* target;
    std::string error;  // its start
  } cases[] = {
      {"a target below a file", "sample", "notes.txt/sub",
       (root.path() / "notes.txt/sub").string() + " cannot be made: "},
      {"a sample folder without files", "empty", "new",
       "the sample database " + (root.path() / "empty").string() + " cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SampleCopy copy = copySample(root.path() / c.sample, root.path() / c.target);
    // Only the start is compared, because the system's own message may follow it.
    EXPECT_EQ(copy.error.substr(0, c.error.size()), c.error) << copy.error;
    EXPECT_TRUE(copy.refused);
    EXPECT_TRUE(copy.files.empty());
    std::error_code ec;
    EXPECT_FALSE(fs::exists(root.path() / c.target, ec));
  }
  EXPECT_EQ(root.read("notes.txt"), "mine");
}

}  // namespace
}  // namespace korvel
