/*
 * Checks that several files are replaced together or not at all. Each test writes the old set into
 * a temporary program folder, runs the replacement, and disturbs it by a kill, a failing step, a
 * target of the wrong kind or a link. Where a start of the program matters, recoverFolder plays
 * that part. The whole folder is then compared with the old or new set, so a leftover temporary
 * file fails a test as surely as wrong bytes do.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/file_io.h"
#include "platform/file_set.h"
#include "support/kill_points.h"
#include "support/program_folder_fixture.h"

using namespace platform;
using testing_support::ChildEnd;
using testing_support::TempProgramFolder;

namespace {

using Listing = std::map<std::string, std::string>;

// Maps every name in the folder to its bytes, or to "<other>" for what is not a regular file. The
// type test follows links, so a link to a regular file counts as one.
Listing listing(const TempProgramFolder& folder) {
  Listing out;
  for (const auto& e : std::filesystem::directory_iterator(folder.path()))
    out[e.path().filename().string()] = e.is_regular_file() ? folder.bytes(e.path().filename().string()) : "<other>";
  return out;
}

// The old set has A and B; the new one rewrites both and adds C.
const Listing kOld{{"A.Fil", "old A"}, {"B.Fil", "old B, longer"}};
// A grows from 5 to 13 bytes and B shrinks from 13 to 5, so old bytes left at a file's end would
// show. Undoing C means removing it.
const Listing kNew{{"A.Fil", "new A content"}, {"B.Fil", "new B"}, {"C.Fil", "new C"}};

void writeOld(const TempProgramFolder& folder) {
  for (const auto& [name, bytes] : kOld) folder.write(name, bytes);
}

// Puts each new file beside its target, as in "~A.Fil.restoring" for A.Fil, and pairs the target's
// bare name with the temporary's full path.
std::vector<SetMember> writeTemps(const TempProgramFolder& folder) {
  std::vector<SetMember> members;
  for (const auto& [name, bytes] : kNew) {
    folder.write("~" + name + ".restoring", bytes);
    members.push_back({name, folder.file("~" + name + ".restoring")});
  }
  return members;
}

std::vector<std::pair<std::string, std::string>> newFiles() { return {kNew.begin(), kNew.end()}; }

}  // namespace

// A kill before any step of the replacement, then the next start: the folder
// holds the whole old set or the whole new one and nothing else.
TEST(FileSet, AKillAtAnyStepLeavesAWholeSetAfterTheNextStart) {
  struct Way {
    const char* name;
    std::function<bool(const TempProgramFolder&)> run;
  } ways[] = {
      {"temporaries given", [](const TempProgramFolder& f) { return bool(replaceFileSet(f.path(), writeTemps(f))); }},
      {"bytes given", [](const TempProgramFolder& f) { return bool(writeFileSet(f.path(), newFiles())); }},
  };
  for (const auto& way : ways) {
    bool sawOld = false, sawNew = false;
    // There is no fixed number of steps: the kill moves one step later each time until the child
    // finishes before reaching it.
    for (int step = 1;; ++step) {
      SCOPED_TRACE(std::string(way.name) + ", killed before step " + std::to_string(step));
      TempProgramFolder folder;
      writeOld(folder);
      // The replacement, including writeTemps, runs in the child; recovery runs here in the
      // parent, with only what the child left on disk.
      const ChildEnd end = testing_support::runKilledAt(step, [&] { return way.run(folder); });
      ASSERT_NE(end, ChildEnd::Failed);
      recoverFolder(folder.path());
      const Listing after = listing(folder);
      EXPECT_TRUE(after == kOld || after == kNew) << ::testing::PrintToString(after);
      sawOld = sawOld || after == kOld;
      sawNew = sawNew || after == kNew;
      if (end == ChildEnd::Finished) {
        EXPECT_EQ(after, kNew);
        break;
      }
      // Ends the test if the child never gets to finish.
      ASSERT_LT(step, 200);
    }
    // The finished run accounts for sawNew, but sawOld has to come from a killed one, before the
    // new set took hold.
    EXPECT_TRUE(sawOld && sawNew) << way.name;
  }
}

// A step that fails leaves the old set, told to the caller.
TEST(FileSet, AFailedStepLeavesTheOldSet) {
  for (int failAt = 1;; ++failAt) {
    SCOPED_TRACE("step " + std::to_string(failAt) + " fails");
    TempProgramFolder folder;
    writeOld(folder);
    int step = 0;
    // Only the one step fails: with failAt 3, steps 1 and 2 go through, and so do those after 3,
    // which leaves undoing free to work.
    setFaultHook([&](FileOp, const std::string&) { return ++step == failAt; });
    const IoResult r = writeFileSet(folder.path(), newFiles());
    // Removed before recovery, whose own file operations must neither count nor fail.
    setFaultHook({});
    recoverFolder(folder.path());
    // The first run to succeed must give the new set, and ends the loop.
    if (r) {
      EXPECT_EQ(listing(folder), kNew);
      break;
    }
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(listing(folder), kOld);
    ASSERT_LT(failAt, 200);
  }
}

TEST(FileSet, ATargetThatCannotBeReplacedRefusesTheWholeSet) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* why;
  } cases[] = {
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "is a folder"},
      {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    writeOld(folder);
    // C.Fil comes last in the set, yet A and B must stay old too.
    c.make(folder.file("C.Fil"));
    std::string refused;
    const IoResult r = writeFileSet(folder.path(), newFiles(), &refused);
    EXPECT_FALSE(r);
    EXPECT_EQ(refused, "C.Fil");
    EXPECT_NE(r.message.find(c.why), std::string::npos) << r.message;
    Listing expected = kOld;
    expected["C.Fil"] = "<other>";
    EXPECT_EQ(listing(folder), expected);
  }
}

// A link among the targets is replaced by the new file; what it pointed to is not written.
TEST(FileSet, ALinkIsReplacedNotFollowed) {
  TempProgramFolder folder, outside;
  writeOld(folder);
  outside.write("Target", "outside");
  ::unlink(folder.file("A.Fil").c_str());
  // symlink fails on a name that exists, so the old A.Fil is removed first.
  ASSERT_EQ(symlink(outside.file("Target").c_str(), folder.file("A.Fil").c_str()), 0);
  ASSERT_TRUE(writeFileSet(folder.path(), newFiles()));
  EXPECT_EQ(listing(folder), kNew);
  EXPECT_EQ(outside.bytes("Target"), "outside");
}

TEST(FileSet, StartRemovesWhatKilledSavesLeft) {
  TempProgramFolder folder;
  writeOld(folder);
  // A process number no process has (above the kernel's highest).
  folder.write("A.Fil.tmp~99999999", "partial");
  folder.write("~B.Fil.restoring", "partial");
  // The number after "~" is the process that is saving. This one is alive, so its file must
  // survive the cleaning.
  const std::string own = "B.Fil.tmp~" + std::to_string(getpid());
  folder.write(own, "a save of this process under way");
  recoverFolder(folder.path());
  Listing expected = kOld;
  expected[own] = "a save of this process under way";
  EXPECT_EQ(listing(folder), expected);
}
