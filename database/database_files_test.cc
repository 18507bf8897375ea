#include "database/database_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "core/memory_files.h"
#include "core/platform.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// Two datasets; the first names every kind of file, the second only a data file.
void addDatabase(MemoryFileSystem& files) {
  // The second name is in lower case although the file is added as TWO.DSC, so finding TWO1.DAT
  // shows that lookup ignores case.
  files.add("KORVEL.DIR", "TEST DATABASE\r\nONE.DSC       The first\r\ntwo.dsc       The second\r\n");
  // The lines "(A2)" and "(8A2)" belong to the entries before them. ONELB.TXT is reached only if
  // the first is stepped over.
  files.add("ONE.DSC",
            "     3 SOCIETY                    ONEOPT.TXT\r\nONEPRT.TXT\r\nONECOOR.DAT\r\nONEMAPS.TXT\r\n"
            "ONEBASE.MAP\r\nONEBIB.NDX\r\nONECB.NDX\r\nONE1.DAT    2  6 0 DATA\r\nONE2.DAT    1  0 5 DATA\r\n"
            "(A2)\r\nONELB.TXT   8  0 5 LABELS\r\n(8A2)\r\n");
  files.add("ONEPRT.TXT", "ALL           The whole sample\r\nTYPED         Typed\r\nONEAFR.TXT    Africa\r\n");
  files.add("ONEBIB.NDX", "   1   3 ONEBIB1.TXT\r\n");
  files.add("ONECB.NDX", "   1   3 ONECB1.TXT\r\n   4   4 ONECB2.TXT\r\n");
  files.add("ONE1.DAT", " 1 2\r\n");
  // The six empty lines hold the places of the auxiliary files, so that TWO1.DAT is read as an
  // entry.
  files.add("TWO.DSC", "     2 SOCIETY\r\n\r\n\r\n\r\n\r\n\r\n\r\nTWO1.DAT    1  4 0 DATA\r\n");
  files.add("NOTES.TXT", "mine\r\n");
}

TEST(DatabaseFiles, EveryFileOfEveryDataset) {
  MemoryFileSystem files;
  addDatabase(files);
  auto names = databaseFileNames(files);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "KORVEL.DIR", "ONE.DSC",     "ONE.FAM",     "ONE.RAW",     "ONE.SOC",     "ONE.VRS",    "ONE1.DAT",
                "ONE2.DAT",   "ONEAFR.TXT",  "ONEBASE.MAP", "ONEBIB.NDX",  "ONEBIB1.TXT", "ONECB.NDX",  "ONECB1.TXT",
                "ONECB2.TXT", "ONECOOR.DAT", "ONELB.TXT",   "ONEMAPS.TXT", "ONEOPT.TXT",  "ONEPRT.TXT", "TWO1.DAT",
                "two.FAM",    "two.RAW",     "two.SOC",     "two.VRS",     "two.dsc"}));
}

// A directory that lists a dataset twice (in another letter case), and
// descriptors that are missing, empty, or end early: each gives the names it
// holds up to where it ends, the dataset listed twice once.
TEST(DatabaseFiles, DescriptorsThatEndEarlyGiveTheNamesTheyHold) {
  MemoryFileSystem files;
  addDatabase(files);
  files.add("KORVEL.DIR",
            "TEST DATABASE\r\nONE.DSC       The first\r\none.dsc       Again\r\nEMPTY.DSC     Empty\r\n"
            "SHORT.DSC     Its first line\r\nCUT.DSC       A format line missing\r\nGONE.DSC      Missing\r\n");
  files.add("ONE.TYP", "   1 NOMINAL\r\n");
  files.add("EMPTY.DSC", "");
  files.add("SHORT.DSC", "     3 SOCIETY                    SHORTOPT.TXT\r\nSHORTPRT.TXT\r\n");
  files.add("CUT.DSC", "     2 SOCIETY\r\n\r\n\r\n\r\n\r\n\r\n\r\nCUT1.DAT    1  0 5 DATA\r\n");
  auto names = databaseFileNames(files);
  std::sort(names.begin(), names.end());
  const std::vector<std::string> one = {"ONE.DSC",     "ONE.FAM",     "ONE.RAW",     "ONE.SOC",    "ONE.TYP",
                                        "ONE.VRS",     "ONE1.DAT",    "ONE2.DAT",    "ONEAFR.TXT", "ONEBASE.MAP",
                                        "ONEBIB.NDX",  "ONEBIB1.TXT", "ONECB.NDX",   "ONECB1.TXT", "ONECB2.TXT",
                                        "ONECOOR.DAT", "ONELB.TXT",   "ONEMAPS.TXT", "ONEOPT.TXT", "ONEPRT.TXT"};
  std::vector<std::string> want = {"CUT.DSC",   "CUT.FAM",   "CUT.RAW",   "CUT.SOC",   "CUT.VRS",      "CUT1.DAT",
                                   "EMPTY.DSC", "EMPTY.FAM", "EMPTY.RAW", "EMPTY.SOC", "EMPTY.VRS",    "GONE.DSC",
                                   "GONE.FAM",  "GONE.RAW",  "GONE.SOC",  "GONE.VRS",  "KORVEL.DIR",   "SHORT.DSC",
                                   "SHORT.FAM", "SHORT.RAW", "SHORT.SOC", "SHORT.VRS", "SHORTOPT.TXT", "SHORTPRT.TXT"};
  want.insert(want.end(), one.begin(), one.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);
}

TEST(DatabaseFiles, ByNameWithoutCaseAndThroughLinks) {
  MemoryFileSystem files;
  addDatabase(files);
  files.link("LINK.TXT", "ONE1.DAT");
  DatasetTables open;
  open.descriptorName = "MINE.DSC      ";
  open.codebookIndex = "MINECB.NDX    ";
  for (const char* name : {"korvel.dir", "one2.dat  ", "ONEAFR.TXT", "onecb2.txt", "TWO.DSC", "two1.dat", "LINK.TXT",
                           "./ONE.DSC", "SUB/../one1.dat"})
    EXPECT_TRUE(isDatabaseFile(files, name)) << name;
  // On Windows a drive letter names that drive, elsewhere the database folder.
  EXPECT_EQ(isDatabaseFile(files, "A:ONE1.DAT"), !platform::driveLetterNamesDrive());
  for (const char* name : {"NOTES.TXT", "NEW.TXT", "ALL", "TYPED", "MINE.DSC", ""})
    EXPECT_FALSE(isDatabaseFile(files, name)) << name;
  // A descriptor the user named, which KORVEL.DIR does not list.
  EXPECT_TRUE(isDatabaseFile(files, "mine.dsc", &open));
  EXPECT_TRUE(isDatabaseFile(files, "MINECB.NDX", &open));
}

// The set read once per open dataset answers as the reading on every question
// does, for the same names.
TEST(DatabaseFiles, TheSetKnownOnceAnswersAsEveryReading) {
  // The folder given as it is and as an absolute path: names compare alike.
  for (const char* root : {"memory", "/memory"}) {
    MemoryFileSystem files{root};
    addDatabase(files);
    files.link("LINK.TXT", "ONE1.DAT");
    DatasetTables open;
    open.descriptorName = "MINE.DSC      ";
    open.codebookIndex = "MINECB.NDX    ";
    DatabaseFileSet set;
    const DatasetTables* const none = nullptr;
    for (const DatasetTables* tables : {none, static_cast<const DatasetTables*>(&open)})
      for (const char* name : {"korvel.dir",
                               "one2.dat  ",
                               "ONEAFR.TXT",
                               "onecb2.txt",
                               "TWO.DSC",
                               "two1.dat",
                               "LINK.TXT",
                               "./ONE.DSC",
                               "SUB/../one1.dat",
                               "/memory/ONE1.DAT",
                               "/memory/./one1.dat",
                               "/memory//ONE1.DAT",
                               "NOTES.TXT",
                               "NEW.TXT",
                               "ALL",
                               "TYPED",
                               "MINE.DSC",
                               "mine.dsc",
                               "MINECB.NDX",
                               "",
                               "A:ONE1.DAT"}) {
        EXPECT_EQ(setContains(set, files, name, tables), isDatabaseFile(files, name, tables)) << root << " " << name;
        if (std::string_view(root) == "/memory" && std::string_view(name).starts_with("/memory") &&
            !platform::driveLetterNamesDrive()) {
          EXPECT_TRUE(setContains(set, files, name, tables)) << name;
        }
      }
  }
}

// What the set keeps is the names: links made after it was read, and files
// that were missing then and have come since, are still database files; a
// new open dataset is read anew.
TEST(DatabaseFiles, TheSetSeesLinksAndFilesMadeAfterItWasRead) {
  MemoryFileSystem files;
  addDatabase(files);
  DatabaseFileSet set;
  DatasetTables open;
  open.descriptorName = "ONE.DSC       ";
  EXPECT_FALSE(setContains(set, files, "LATER.TXT", &open));
  files.link("LATER.TXT", "ONE1.DAT");
  EXPECT_TRUE(setContains(set, files, "LATER.TXT", &open));
  // ONEBIB1.TXT was missing when the set was read.
  EXPECT_FALSE(setContains(set, files, "COPY.TXT", &open));
  files.add("onebib1.txt", "came later\r\n");
  files.link("COPY.TXT", "onebib1.txt");
  EXPECT_TRUE(setContains(set, files, "COPY.TXT", &open));
  EXPECT_TRUE(setContains(set, files, "ONEBIB1.TXT", &open));
  // The descriptor is not read again for the same dataset ...
  files.add("ONE.DSC", "     3 SOCIETY\r\n\r\n\r\n\r\n\r\n\r\n\r\nOTHER.DAT   2  6 0 DATA\r\n");
  EXPECT_TRUE(setContains(set, files, "ONE2.DAT", &open));
  // ... but for another one.
  open.descriptorName = "two.dsc       ";
  EXPECT_TRUE(setContains(set, files, "OTHER.DAT", &open));
  EXPECT_FALSE(setContains(set, files, "ONE2.DAT", &open));
}

TEST(DatabaseFiles, LinksOnTheDisk) {
  testing::TempFolder folder;
  folder.write("KORVEL.DIR", "T\r\nD.DSC         one\r\n");
  folder.write("D.DSC", "     1 SOCIETY\r\n\r\n\r\n\r\n\r\n\r\n\r\nD1.DAT      1  4 0 DATA\r\n");
  folder.write("D1.DAT", " 1\r\n");
  folder.write("MINE.TXT", "x");
  std::error_code noLinks;  // the Windows build makes no symbolic links
  std::filesystem::create_symlink("D1.DAT", folder.path() / "SOFT.TXT", noLinks);
  std::filesystem::create_hard_link(folder.path() / "D.DSC", folder.path() / "HARD.TXT");
  DiskFileSystem files{folder.path()};
  DatabaseFileSet set;
  for (const char* name : {"d1.dat", "HARD.TXT"}) {
    EXPECT_TRUE(isDatabaseFile(files, name)) << name;
    EXPECT_TRUE(setContains(set, files, name)) << name;
  }
  EXPECT_FALSE(setContains(set, files, "MINE.TXT"));
  std::filesystem::create_hard_link(folder.path() / "D1.DAT", folder.path() / "LATER.TXT");
  EXPECT_TRUE(setContains(set, files, "LATER.TXT"));
  EXPECT_FALSE(isDatabaseFile(files, "MINE.TXT"));
  EXPECT_TRUE(isDatabasePath(files, folder.path() / "HARD.TXT"));
  if (!noLinks) {
    EXPECT_TRUE(isDatabaseFile(files, "SOFT.TXT"));
    EXPECT_TRUE(isDatabasePath(files, folder.path() / "SOFT.TXT"));
  }
  EXPECT_FALSE(isDatabasePath(files, folder.path() / "MINE.TXT"));
}

}  // namespace
}  // namespace korvel
