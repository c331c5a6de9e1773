// The backup sets through the scripted desktop, on "disks" that are folders
// of a set capacity, with the bytes on the medium and in the program folder
// checked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>

#include <filesystem>
#include <functional>
#include <map>

#include "backup/backup_sets.h"
#include "backup_test_support.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "platform/program_folder.h"
#include "recipe_card/old_conversion.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "support/cookbook_builder.h"
#include "support/kill_points.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace backup;
using namespace backup_testing;
using testing_support::CookbookBuilder;
using testing_support::DesktopCall;
using testing_support::Recipe;

namespace {

// Data files here are plain runs of fixed-length records, so record r starts at byte (r - 1) * L.
// The expected slices and the disk capacities below are built from that.
constexpr int L = recipe_card::kRecipeRecordLength;

// The backup's prompt writes Insert with a capital, the restore's below with a small letter, so
// the two texts are different. Tests append the disk number they expect, as in kNextDisk + "2".
const QString kNextDisk = QStringLiteral("Please Insert Backup Disk #");
const QString kRestoreDisk = QStringLiteral("Please insert Backup Disk #");
const QString kNewBlank = QStringLiteral("Disk is either Full");

// One temporary program folder, one scripted desktop and one set of media serve a whole test.
// Several backups and restores may run in it, with freshRun between them. Answers must be queued
// before the step that asks for them, in the order of the prompts.
class BackupSetsTest : public ::testing::Test {
  // Public: the table cases of RestoreSafety script through it.
 public:
  testing_support::TempProgramFolder program;
  testing_support::ScriptedDesktop desktop;
  InstantClock clock;
  Media media;
  RecordingView view;
  // Holds a pointer to `view` above, so both must live equally long. The steps read the cookbook,
  // the path and, for year sets, the year from here.
  StepContext c;

  // Disk A is given no capacity here. Tests that need a disk to fill up make their own with a size
  // and call freshRun again with its path.
  void SetUp() override { freshRun(media.disk("A")); }
  // A fresh context for the next step, as a new start command gives.
  void freshRun(const std::string& path) {
    // A whole new context drops whatever the last step left in it, such as the path of the last
    // disk of a backup. The desktop is not touched, so answers queued before this call still
    // count.
    c = StepContext();
    c.view = &view;
    // Cookbook 3 gives the endings the tests look for: .bk3 for the information and data files on
    // the medium, .db3 for the index files.
    c.cookbook = 3;
    c.BackupPath = path;
    // Assigned in place, so the pointer stored in c.view stays good while the recorded status,
    // buttons and paths start afresh. Read the view of one run before calling freshRun for the
    // next.
    view = RecordingView();
  }
  // Disk paths end in a separator, so that a file name can be appended directly. The folder
  // chooser's answer has none, so the last character is cut off.
  static QString folder(const std::string& disk) {
    return QString::fromStdString(disk.substr(0, disk.size() - 1));
  }
  // The restore's prompt for disk `k` found in `disk`: BackupPath holds the
  // previous disk, so the prompt comes again and the chooser picks `disk`.
  void restoreDiskIn(int k, const std::string& disk) {
    // Three answers are queued, in the order they are used: OK with the old disk still in place,
    // OK again, then the folder. A test in which the old folder is gone must not use this helper,
    // as the chooser then comes after the first OK.
    desktop.answerMsgBox(platform::OK, kRestoreDisk + QString::number(k))
        .answerMsgBox(platform::OK, kRestoreDisk + QString::number(k))
        .answerFolder(folder(disk));
  }

  // Cookbook 3: records 1 to 150 in use, named only at 3, 7 and 150, and a
  // record 160 that no line names.
  void writeCookbook() {
    // The record number is part of the content, so a record that lands in the wrong place, or
    // comes from the wrong disk, changes the compared bytes.
    auto rec = [](int r) {
      return Recipe().line(1, std::to_string(r), "cup", "item " + std::to_string(r)).record();
    };
    // The highest number in an index line is 150, so a backup takes 150 records and leaves out 151
    // to 160. Tests therefore cut the expected data file to 150 * L after a restore.
    ASSERT_TRUE(CookbookBuilder(3)
                    .generate(150, rec,
                              [](int r) { return r == 3 || r == 7 || r == 150 ? "Dish " + std::to_string(r) : ""; })
                    .record(160, Recipe(rec(160)))
                    .write());
  }
  // The index files come first, in the order of recipeIndexNames, and the data file is last. Tests
  // rely on this when they take before.back() as the recipe data.
  std::vector<std::string> liveSet(int cookbook = 3) {
    std::vector<std::string> out;
    for (const auto& n : recipeIndexNames(cookbook)) out.push_back(program.bytes(n));
    out.push_back(program.bytes(recipe_card::recipeDataFileName(cookbook)));
    return out;
  }
  // Used to size a first disk: the index bytes, 180 for the information file, then n * L for n
  // records. It reads the live files, so call it after the cookbook is written.
  int64_t indexBytesTotal() {
    int64_t total = 0;
    for (const auto& n : recipeIndexNames(3)) total += static_cast<int64_t>(program.bytes(n).size());
    return total;
  }
  // Queues a Yes to the question asked before a recipe restore. Leave it out where the restore is
  // expected to stop before asking, or the answer stays pending.
  void answerRestoreYes() { desktop.answerMsgBox(platform::Yes, QStringLiteral("Delete all existing")); }
  // Every entry of the program folder with its bytes.
  std::map<std::string, std::string> programFolderFiles() {
    std::map<std::string, std::string> out;
    // Anything that is not a regular file is kept as "<other>", so a folder standing in a file's
    // place shows up in a comparison instead of being read.
    for (const auto& e : std::filesystem::directory_iterator(program.path()))
      out[e.path().filename().string()] = e.is_regular_file() ? program.bytes(e.path().filename().string()) : "<other>";
    return out;
  }
  // Empties the folder first, so that files created since the snapshot go too. It is meant for
  // snapshots of plain files: an "<other>" entry would come back as a file with that text.
  void putBack(const std::map<std::string, std::string>& files) {
    for (const auto& e : std::filesystem::directory_iterator(program.path())) std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : files) program.write(name, bytes);
  }
  // The restore prepares its files in the program folder under names that start with "~", such as
  // ~Recipe2.db3. After any ending, good or bad, none may be left.
  bool noTemporaryFiles() {
    return QDir(QString::fromStdString(program.path())).entryList({"~*"}, QDir::Files).isEmpty();
  }
};

// The count comes from the index lines alone: the cases write no data file. It sets how many
// records a backup copies, so a wrong line must not push it up or hide a good one.
TEST_F(BackupSetsTest, RecipeCountTakesTheHighestNumberedLineUpTo30000) {
  struct Case {
    std::vector<std::string> lines;
    int count;
  };
  // The order of the lines does not matter: 3, 150, 7 gives 150. Blank and short lines are passed
  // over. A number above 30000 is skipped, not cut down to the limit: 32000 beside 12 gives 12.
  const std::vector<Case> cases = {
      {{recipe_card::RecipeIndexLine::form("A", 3), recipe_card::RecipeIndexLine::form("B", 150),
        recipe_card::RecipeIndexLine::form("C", 7)},
       150},
      {{" ", "short line 99", recipe_card::RecipeIndexLine::form("A", 2)}, 2},
      {{recipe_card::RecipeIndexLine::form("A", 30000), recipe_card::RecipeIndexLine::form("B", 30001)}, 30000},
      {{std::string(52, ' ') + "32000", recipe_card::RecipeIndexLine::form("B", 12)}, 12},
  };
  for (const auto& cs : cases) {
    // A new program folder for each case, used instead of the fixture's, so that index lines of an
    // earlier case cannot add to the count.
    testing_support::TempProgramFolder p;
    ASSERT_TRUE(CookbookBuilder(3).indexLines("Soups", cs.lines).write());
    EXPECT_EQ(RecipeCount(3), cs.count) << cs.lines[0];
    // The count creates no index file.
    EXPECT_EQ(QDir(QString::fromStdString(p.path())).entryList(QDir::Files).size(), 1);
  }
}

// The plain round trip, with neighbours on the medium. Names that differ from the set's own only
// in letter case are old copies and must go; other files, and the set of another cookbook, must
// stay.
TEST_F(BackupSetsTest, RecipeSetOnOneDiskRestoresIdentically) {
  writeCookbook();
  media.disk("A");
  // Another cookbook's set and a user's file of a like name stay.
  const std::string a = c.BackupPath;
  // A file in the program folder that belongs to no set.
  program.write("x", "");
  ASSERT_TRUE(platform::writeFileAtomic(a + "photos.db3", "photo"));
  ASSERT_TRUE(platform::writeFileAtomic(a + "DiskInfo.bk1", "other set"));
  ASSERT_TRUE(platform::writeFileAtomic(a + "diskinfo.BK3", "old info"));
  ASSERT_TRUE(platform::writeFileAtomic(a + "RECIPE2.BK3", "old data"));
  const auto before = liveSet();

  EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
  // A completed backup leaves 0 here and a cancelled one leaves 2, as the disk change tests show.
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  // In order: kind of set, number of this disk, number of the next disk, records on this disk,
  // records in all, layout mark. The last disk repeats its own number as the next one, so "1", "1"
  // is a set of one disk.
  EXPECT_EQ(infoRecords(a + "DiskInfo.bk3"),
            (std::array<std::string, 6>{"Recipe", "1", "1", "150", "150", "T1"}));
  // Six records of 30 bytes, whatever the texts in them. The capacity sums in the other tests
  // count on this size.
  EXPECT_EQ(bytesOf(a + "DiskInfo.bk3").size(), 180u);
  EXPECT_TRUE(sameBytes(bytesOf(a + "Recipe2.bk3"), before.back().substr(0, 150 * L)));
  for (const auto& n : recipeIndexNames(3)) EXPECT_EQ(bytesOf(a + n), program.bytes(n)) << n;
  EXPECT_EQ(bytesOf(a + "photos.db3"), "photo");
  EXPECT_EQ(bytesOf(a + "DiskInfo.bk1"), "other set");
  // On a file system that tells letter cases apart, the old file would otherwise lie beside the
  // new DiskInfo.bk3 and two sets would seem to be present.
  EXPECT_FALSE(platform::fileExists(a + "diskinfo.BK3"));
  EXPECT_FALSE(platform::fileExists(a + "RECIPE2.BK3"));
  // After a recipe backup the start button stays off, unlike after a year backup, which can be
  // repeated at once.
  EXPECT_FALSE(view.startEnabled);
  EXPECT_FALSE(view.itemEnabled);

  // The live cookbook changes; the restore brings back the set, and record
  // 160, which the set does not hold, is gone.
  ASSERT_TRUE(CookbookBuilder(3).recipe("Soups", "Later", 2, Recipe().line(1, "9", "cup", "x")).write());
  // Clears the recorded view too, so that the status and button checks below can only come from
  // the restore.
  freshRun(a);
  answerRestoreYes();
  EXPECT_EQ(RestoreRecipes(c), Outcome::Completed);
  auto after = liveSet();
  // The data file is replaced as a whole, not written over in place, so the expected file ends at
  // record 150 even though the live one ran on to 160.
  auto expected = before;
  expected.back().resize(150 * L);
  EXPECT_TRUE(after == expected);
  EXPECT_EQ(view.status, "Restoration Completed");
  EXPECT_FALSE(view.startEnabled);
  EXPECT_TRUE(noTemporaryFiles());
}

// A record is never split between disks: the odd 100 bytes on A and 7 bytes on B stay unused, and
// the next disk starts with a whole record. Records 1 to 140 go to A, 141 to 145 to B, 146 to 150
// to C.
TEST_F(BackupSetsTest, RecipeSetSpansThreeDisksAndComesBackWhole) {
  writeCookbook();
  const auto before = liveSet();
  // Disk A takes the indexes, the information file and 140 records and a
  // part of the next; B takes 5 records; C the rest.
  const std::string a = media.disk("A", indexBytesTotal() + 180 + 140 * L + 100);
  // Room for the information file and five records. The 7 bytes over make sure that the backup
  // rounds down.
  const std::string b = media.disk("B", 180 + 5 * L + 7);
  const std::string cc = media.disk("C");
  // The prompt names the number of the disk wanted, so a number skipped or used twice would not
  // match the script.
  desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
  desktop.answerMsgBox(platform::OK, kNextDisk + "3").answerFolder(folder(cc));
  EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
  // Disk 1 alone carries the total of 150. The later disks leave that record empty, and their
  // counts of 5 and 5 bring the sum 140 + 5 + 5 to it.
  EXPECT_EQ(infoRecords(a + "DiskInfo.bk3"), (std::array<std::string, 6>{"Recipe", "1", "2", "140", "150", "T1"}));
  EXPECT_EQ(infoRecords(b + "DiskInfo.bk3"), (std::array<std::string, 6>{"Recipe", "2", "3", "5", "", "T1"}));
  EXPECT_EQ(infoRecords(cc + "DiskInfo.bk3"), (std::array<std::string, 6>{"Recipe", "3", "3", "5", "", "T1"}));
  EXPECT_TRUE(sameBytes(bytesOf(a + "Recipe2.bk3"), before.back().substr(0, 140 * L)));
  // B starts at record 141, which is byte 140 * L. C below starts five records later, at 145 * L.
  EXPECT_TRUE(sameBytes(bytesOf(b + "Recipe2.bk3"), before.back().substr(140 * L, 5 * L)));
  EXPECT_TRUE(sameBytes(bytesOf(cc + "Recipe2.bk3"), before.back().substr(145 * L, 5 * L)));
  // Only the disks changed to are shown: the path of the first disk was already set when the
  // backup started.
  EXPECT_EQ(view.pathsShown, (std::vector<std::string>{b, cc}));
  EXPECT_EQ(clock.pauses(), 0);  // the recipe set does not pause

  ASSERT_TRUE(CookbookBuilder(3).recipe("Soups", "Later", 2, Recipe().line(1, "9", "cup", "x")).write());
  freshRun(a);
  answerRestoreYes();
  // When disk 2 is asked for, the path still points to A; when disk 3 is asked for, it points to
  // B. That is why each change takes two prompts before the chooser comes.
  restoreDiskIn(2, b);
  restoreDiskIn(3, cc);
  EXPECT_EQ(RestoreRecipes(c), Outcome::Completed);
  auto expected = before;
  expected.back().resize(150 * L);
  EXPECT_TRUE(liveSet() == expected);
}

// The indexes and the information file fit on disk 1, but the 100 bytes left are less than one
// record. The backup must not treat this as a failed first disk: it writes a count of 0 and goes
// on to disk 2.
TEST_F(BackupSetsTest, FirstRecordNotFittingLeavesDiskOneWithNone) {
  writeCookbook();
  const std::string a = media.disk("A", indexBytesTotal() + 180 + 100);
  const std::string b = media.disk("B");
  desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
  EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
  // The total is still 150, although this disk holds none. That is how a restore can tell this set
  // from one of an empty cookbook, whose total is 0.
  EXPECT_EQ(infoRecords(a + "DiskInfo.bk3"), (std::array<std::string, 6>{"Recipe", "1", "2", "0", "150", "T1"}));
  EXPECT_EQ(bytesOf(a + "Recipe2.bk3"), "");
  EXPECT_EQ(infoRecords(b + "DiskInfo.bk3"), (std::array<std::string, 6>{"Recipe", "2", "2", "150", "", "T1"}));

  // A set whose first disk holds no records is restored all the same.
  const auto before = liveSet();
  ASSERT_TRUE(CookbookBuilder(3).recipe("Soups", "Later", 2, Recipe().line(1, "9", "cup", "x")).write());
  freshRun(a);
  answerRestoreYes();
  // Disk 1 adds no records, so all 150 come from disk 2 and must still land from record 1 on.
  restoreDiskIn(2, b);
  EXPECT_EQ(RestoreRecipes(c), Outcome::Completed);
  auto expected = before;
  expected.back().resize(150 * L);
  EXPECT_TRUE(liveSet() == expected);
}

// With no cookbook files the backup still succeeds and writes a set whose counts are both 0.
// Restoring that set must not wipe a cookbook made since.
TEST_F(BackupSetsTest, EmptyCookbookBacksUpEmptyFilesAndRestoresNothing) {
  const std::string a = c.BackupPath;
  EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
  EXPECT_EQ(infoRecords(a + "DiskInfo.bk3"), (std::array<std::string, 6>{"Recipe", "1", "1", "0", "0", "T1"}));
  EXPECT_EQ(bytesOf(a + "Recipe2.bk3"), "");
  for (const auto& n : recipeIndexNames(3)) EXPECT_EQ(bytesOf(a + n), "") << n;
  // Nothing was created in the program folder.
  EXPECT_TRUE(QDir(QString::fromStdString(program.path())).entryList(QDir::Files).isEmpty());

  // The cookbook is written only now, after the empty backup, so that there is something to lose.
  writeCookbook();
  const auto before = liveSet();
  freshRun(a);
  answerRestoreYes();
  // The restore first asks its question and only then finds that the set holds no recipes, so a
  // Yes has to be queued before this message.
  desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes Restore Files Were Found on This Disk!"));
  EXPECT_EQ(RestoreRecipes(c), Outcome::GivenUp);
  EXPECT_TRUE(liveSet() == before);
  // A restore that was given up turns the start button on again, so the user can try another disk.
  EXPECT_TRUE(view.startEnabled);
}

// The set on the medium is named for cookbook 3. A restore for cookbook 2 looks for its own names,
// finds none, and stops before the question about deleting.
TEST_F(BackupSetsTest, AnotherCookbooksSetIsNotFound) {
  writeCookbook();
  const std::string a = c.BackupPath;
  ASSERT_EQ(BackupRecipes(c), Outcome::Completed);
  freshRun(a);
  c.cookbook = 2;
  desktop.answerMsgBox(platform::OK, QStringLiteral("Unable to find Backup Disk #1 or Backup files!\rPlease insert "
                                                    "Disk #1 into selected Drive and Try again."));
  EXPECT_EQ(RestoreRecipes(c), Outcome::GivenUp);
  // The script matches on the text, so the title and the buttons of the box are checked from the
  // recorded call.
  const auto& box = desktop.callsOf(DesktopCall::MsgBox).back();
  EXPECT_EQ(box.title, "Disk Error");
  EXPECT_EQ(box.buttons, platform::mb::OKOnly + platform::mb::Critical);
}

TEST_F(BackupSetsTest, DiskChangeAnswers) {
  writeCookbook();
  // Disk 1 is full after 140 of 150 records, so every block below reaches the prompt for disk 2.
  // Each block makes its own disks, so files of one cannot disturb the next.
  const int64_t firstDisk = indexBytesTotal() + 180 + 140 * L + 100;

  {  // Cancel at the disk change ends the backup as cancelled.
    const std::string a = media.disk("A1", firstDisk);
    freshRun(a);
    desktop.answerMsgBox(platform::Cancel, kNextDisk + "2");
    EXPECT_EQ(BackupRecipes(c), Outcome::Cancelled);
    // 2 is the mark of a cancel. The outcome alone is not enough, as callers can also read this
    // shared variable.
    EXPECT_EQ(HINFO1::MsgAnswer, 2);
  }
  {  // A disk failing at once is asked for again under the same number: no gap.
    const std::string a = media.disk("A2", firstDisk);
    // A capacity of 0 takes no byte, so not even the information file can be written. The number 2
    // is therefore still free, and the next disk must get it.
    const std::string dead = media.disk("Dead", 0);
    const std::string b = media.disk("B2");
    freshRun(a);
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(dead));
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
    EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
    EXPECT_EQ(infoRecords(b + "DiskInfo.bk3")[1], "2");
    // Whatever the failed attempt began on the dead disk is removed again, so it cannot later pass
    // for disk 2.
    EXPECT_TRUE(QDir(folder(dead)).entryList(QDir::Files).isEmpty());
  }
  {  // The full disk offered again is refused; the folder chooser's Cancel
     // and the program folder bring back the prompt.
    const std::string a = media.disk("A3", firstDisk);
    const std::string b = media.disk("B3");
    freshRun(a);
    // Four tries at disk 2: the full disk 1, which brings an extra message; a cancelled chooser;
    // the program folder, refused without a message; and at last a proper disk. Cancelling the
    // chooser does not cancel the backup.
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(a));
    desktop.answerMsgBox(platform::OK, QStringLiteral("Backup Disk #1 of this backup is still in the drive."));
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(std::nullopt);
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(QString::fromStdString(program.path()));
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
    EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
    // Still the record of disk 1, naming disk 2 as next: the refusal came before anything was
    // written over it.
    EXPECT_EQ(infoRecords(a + "DiskInfo.bk3")[2], "2");
    EXPECT_EQ(infoRecords(b + "DiskInfo.bk3")[1], "2");
    EXPECT_FALSE(program.exists("DiskInfo.bk3"));
  }
  {  // A medium folder that has gone: the chooser starts at the nearest folder.
    // Two levels deep, so that removing "Gone" takes away both the medium's folder and its parent.
    // The nearest folder that is left is then the media root.
    const std::string a = media.disk("Gone/Deeper", firstDisk);
    const std::string b = media.disk("B4");
    freshRun(a);
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
    ASSERT_EQ(BackupRecipes(c), Outcome::Completed);
    freshRun(a);
    answerRestoreYes();
    // One prompt is enough here. The old folder no longer exists, so the first OK leads straight
    // to the chooser, unlike in restoreDiskIn.
    desktop.answerMsgBox(platform::OK, kRestoreDisk + "2").answerFolder(folder(b));
    // The stick holding disk 1 is gone before disk 2 is asked for.
    std::function<void()> pull = [&] { QDir(QString::fromStdString(media.root() + "/Gone")).removeRecursively(); };
    // The hook serves as a trigger, not as a fault: it returns false, so the open goes ahead. It
    // fires when the restore opens its temporary data file, and clearing `pull` makes it act once.
    platform::setFaultHook([&](platform::FileOp op, const std::string& path) {
      if (op == platform::FileOp::Open && path.find("~Recipe2.db3") != std::string::npos && pull) {
        pull();
        pull = nullptr;
      }
      return false;
    });
    EXPECT_EQ(RestoreRecipes(c), Outcome::Completed);
    // The hook is global and holds references to locals of this block, so it must be taken out
    // before they go.
    platform::setFaultHook(nullptr);
    const auto folders = desktop.callsOf(DesktopCall::Folder);
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.back().title, "Backup Disk #2");
    // The recorded text of a folder call is the folder the chooser opened at.
    EXPECT_EQ(folders.back().text, QString::fromStdString(media.root()));
  }
}

// Trouble on disk 1 comes in two forms. If the test copy fails, the backup ends, as a cancel or as
// given up. If the disk takes the test but is too small, the user may choose another and the set
// starts again as disk 1.
TEST_F(BackupSetsTest, FirstDiskFailuresAskForANewBlankDiskOrGiveUp) {
  writeCookbook();
  {  // The test copy fails: Cancel is a cancel, OK gives up at the first drive.
    const std::string a = media.disk("Full");
    // The path must contain "/Full/", so that the program folder's own Appenfil.db3 can still be
    // opened. The fault lasts until the hook is cleared, so both answers meet the same failure.
    platform::setFaultHook([](platform::FileOp op, const std::string& path) {
      return op == platform::FileOp::Open && path.find("/Full/Appenfil.db3") != std::string::npos;
    });
    // Cancel gives Cancelled and leaves 2 in MsgAnswer. OK gives GivenUp, leaves 0 and sends the
    // view back to the first drive.
    for (int answer : {platform::Cancel, platform::OK}) {
      freshRun(a);
      desktop.answerMsgBox(answer, QStringLiteral("Unable to access Disk or Disk is Full!\rMake sure Disk is in "
                                                  "Drive and Not Write Protected!"));
      EXPECT_EQ(BackupRecipes(c), answer == platform::OK ? Outcome::GivenUp : Outcome::Cancelled);
      EXPECT_EQ(HINFO1::MsgAnswer, answer == platform::OK ? 0 : 2);
      EXPECT_EQ(view.returnedToFirstDrive, answer == platform::OK);
      EXPECT_TRUE(QDir(folder(a)).entryList(QDir::Files).isEmpty());
    }
    platform::setFaultHook(nullptr);
  }
  {  // The index files do not fit: a new blank disk takes the whole set.
    const std::string a = media.disk("Small", 200);  // the information file and one index file
    const std::string b = media.disk("Big");
    freshRun(a);
    desktop.answerMsgBox(platform::OK, kNewBlank).answerFolder(folder(b));
    EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
    // The files that did fit are taken off the small disk again. Otherwise it would hold part of a
    // set next to the whole one on the other disk.
    EXPECT_TRUE(QDir(folder(a)).entryList(QDir::Files).isEmpty());
    for (const auto& n : recipeIndexNames(3)) EXPECT_EQ(bytesOf(b + n), program.bytes(n));
    // The replacement disk counts as disk 1, not 2: nothing of the set remains on the first.
    EXPECT_EQ(infoRecords(b + "DiskInfo.bk3")[1], "1");

    // The same small disk once more, now with a Cancel at the prompt for a blank one.
    freshRun(a);
    desktop.answerMsgBox(platform::Cancel, kNewBlank);
    EXPECT_EQ(BackupRecipes(c), Outcome::Cancelled);
    EXPECT_EQ(HINFO1::MsgAnswer, 2);
  }
}

// Writing through a link would overwrite a file outside the medium, and reading through one would
// bring foreign bytes into the cookbook. The backup puts its own file in the link's place, and the
// restore refuses the link.
TEST_F(BackupSetsTest, LinksOnTheMediumAreReplacedNotFollowed) {
  writeCookbook();
  const std::string a = c.BackupPath;
  const std::string outside = media.disk("Outside") + "target";
  ASSERT_TRUE(platform::writeFileAtomic(outside, "keep me"));
  // One link for the data file and one for an index file, as the set writes both kinds. The
  // target's text shows below whether either was followed.
  ASSERT_EQ(symlink(outside.c_str(), (a + "Recipe2.bk3").c_str()), 0);
  ASSERT_EQ(symlink(outside.c_str(), (a + "Appenfil.db3").c_str()), 0);
  EXPECT_EQ(BackupRecipes(c), Outcome::Completed);
  EXPECT_EQ(bytesOf(outside), "keep me");
  EXPECT_EQ(bytesOf(a + "Recipe2.bk3").size(), 150u * L);

  // A link as a set file is not read by a restore.
  const auto before = liveSet();
  // A good set with one index file swapped for a link of the same name. The link leads to a
  // readable file, so the refusal is not due to a failed read.
  ASSERT_EQ(unlink((a + "Soupnfil.db3").c_str()), 0);
  ASSERT_EQ(symlink(outside.c_str(), (a + "Soupnfil.db3").c_str()), 0);
  freshRun(a);
  answerRestoreYes();
  desktop.answerMsgBox(platform::OK, QStringLiteral("Unable to access Disk. Make sure Disk is in Drive!"));
  EXPECT_EQ(RestoreRecipes(c), Outcome::GivenUp);
  EXPECT_TRUE(liveSet() == before);
}

// Whatever goes wrong during a restore, the live files stay as they were.
TEST_F(BackupSetsTest, RestoreSafety) {
  // Each case damages the media or installs a fault, and queues the answers the restore will then
  // ask for. The loop makes a good two-disk set first and checks the same results afterwards,
  // whichever way the restore failed.
  struct Case {
    const char* name;
    std::function<void(BackupSetsTest&, const std::string& a, const std::string& b)> arrange;
  };
  const std::vector<Case> cases = {
      {"Cancel at disk 2",
       [](BackupSetsTest& t, const std::string&, const std::string&) {
         // A single Cancel at the first prompt for disk 2, by which time disk 1 has already been
         // accepted.
         t.answerRestoreYes();
         t.desktop.answerMsgBox(platform::Cancel, kRestoreDisk + "2");
       }},
      {"short data file",
       [](BackupSetsTest& t, const std::string& a, const std::string&) {
         // The information file promises 140 records and the file now holds 139. The restore
         // reports that it found no restore files instead of taking what is there.
         ASSERT_EQ(truncate((a + "Recipe2.bk3").c_str(), 139 * L), 0);
         t.answerRestoreYes();
         t.desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes Restore Files Were Found"));
       }},
      {"short data file on disk 2, then Cancel",
       [](BackupSetsTest& t, const std::string&, const std::string& b) {
         // Disk 2 should hold records 141 to 150, which is ten, and now has nine. A bad later disk
         // is not the end: the same number is asked for again, and here the second answer is
         // Cancel.
         ASSERT_EQ(truncate((b + "Recipe2.bk3").c_str(), 9 * L), 0);
         t.answerRestoreYes();
         t.restoreDiskIn(2, b);
         t.desktop.answerMsgBox(platform::Cancel, kRestoreDisk + "2");
       }},
      {"missing index file",
       [](BackupSetsTest& t, const std::string& a, const std::string&) {
         // The data is whole, but one index file is gone, so the set as a whole is not usable.
         ASSERT_EQ(unlink((a + "Vegenfil.db3").c_str()), 0);
         t.answerRestoreYes();
         t.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Unable to access Disk."));
       }},
      {"write failure in the program folder",
       [](BackupSetsTest& t, const std::string&, const std::string& b) {
         t.answerRestoreYes();
         t.restoreDiskIn(2, b);
         t.desktop.answerMsgBox(platform::OK, QStringLiteral("The files could not be restored. The files of the "
                                                             "program were left as they were."));
         // The set is whole, but flushing it in the program folder fails.
         platform::setFaultHook([](platform::FileOp op, const std::string& path) {
           // The flush fails only once the temporary data file has content. A flush of the still
           // empty file passes, so the failure comes late, after both disks have been read. The
           // stamp is tested before its size is used, as the file may not exist.
           return op == platform::FileOp::Sync && path.find("~Recipe2.db3") != std::string::npos &&
                  platform::fileStamp(path) && platform::fileStamp(path)->size > 0;
         });
       }},
      {"No at the question",
       [](BackupSetsTest& t, const std::string&, const std::string&) {
         // With No, nothing has been read or written yet; the checks below still apply unchanged.
         t.desktop.answerMsgBox(platform::No, QStringLiteral("Delete all existing Recipe files"));
       }},
  };
  writeCookbook();
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    // The capacity is worked out anew for each case, because the recipe added further down can
    // change the size of the index files.
    const std::string a = media.disk(std::string("A ") + cs.name, indexBytesTotal() + 180 + 140 * L);
    const std::string b = media.disk(std::string("B ") + cs.name);
    freshRun(a);
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
    ASSERT_EQ(BackupRecipes(c), Outcome::Completed);
    ASSERT_TRUE(CookbookBuilder(3).recipe("Soups", "Later", 2, Recipe().line(1, "9", "cup", "x")).write());
    // Taken after the added recipe, so the live files differ from the set. Had even one file been
    // restored, the comparison would show it.
    const auto before = liveSet();
    freshRun(a);
    cs.arrange(*this, a, b);
    // The cases end as Cancelled or as GivenUp, so the test asks just that none counts as
    // completed.
    EXPECT_NE(RestoreRecipes(c), Outcome::Completed);
    platform::setFaultHook(nullptr);
    EXPECT_TRUE(liveSet() == before);
    EXPECT_NE(view.status, "Restoration Completed");
    EXPECT_TRUE(view.startEnabled);
    EXPECT_TRUE(noTemporaryFiles());
    // Nothing left in the queue means that each scripted prompt really came, so the restore got as
    // far as the case intends.
    EXPECT_EQ(desktop.pendingAnswers(), 0u);
  }
}

// A file with the right name is not enough: its records must name the right kind of set and fit
// together. A file that fails early is treated as no disk 1 at all; one with a bad count is turned
// down only after the question.
TEST_F(BackupSetsTest, BadInformationFilesAreNoDiskOne) {
  writeCookbook();
  const auto before = liveSet();
  // Writes a text as a counted string in 30 bytes. The encoded result is used without a check, so
  // the text must fit.
  auto record = [](std::string_view text) {
    return records::overlay({}, *records::CountedStringRecord::encode(text, 30), 30);
  };
  // The two length bytes come low byte first: 0xF4 is 244, plus 1 * 256 makes 500, far more than
  // the 28 bytes that follow. A reader that believed it would run past the record.
  const std::string overLong = std::string("\xF4\x01", 2) + std::string(28, 'R');  // length 500
  struct Case {
    const char* name;
    std::string info;
    // Tells which message to expect: true if the file passes as disk 1 and the restore asks before
    // it finds the fault.
    bool questionAsked;
  };
  // "Only started" has four zeroed records between the kind and the mark, 30 + 120 + 30 = 180
  // bytes, so its size alone looks right. "Absurd count" also shows that blanks before "Recipe"
  // are accepted: the question is still asked.
  const std::vector<Case> cases = {
      {"another set's kind", record("MPlan") + record("1") + record("1") + record("5") + record("5") + record("T1"),
       false},
      {"only started", record("Recipe") + std::string(120, '\0') + record("T1"), false},
      {"over-long records", overLong + overLong + overLong + overLong + overLong + record("T1"), false},
      {"absurd count", record("  Recipe") + record("1") + record("1") + record("99999") + record("5") + record("T1"),
       true},
      {"truncated", record("Recipe").substr(0, 9), false},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    const std::string a = media.disk(cs.name);
    ASSERT_TRUE(platform::writeFileAtomic(a + "DiskInfo.bk3", cs.info));
    // A data file is present in all cases, so that the refusal is due to the information file.
    ASSERT_TRUE(platform::writeFileAtomic(a + "Recipe2.bk3", std::string(5 * L, 'x')));
    freshRun(a);
    if (cs.questionAsked) {
      answerRestoreYes();
      desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes Restore Files"));
    } else {
      desktop.answerMsgBox(platform::OK, QStringLiteral("Unable to find Backup Disk #1 or Backup files!"));
    }
    EXPECT_EQ(RestoreRecipes(c), Outcome::GivenUp);
    EXPECT_TRUE(liveSet() == before);
  }
}

// ---- Older sets of cookbook 1 ----

TEST_F(BackupSetsTest, OlderSetsRestoreInTheirRecordLayout) {
  // The older information file: five records of 15 bytes and no layout mark, 75 bytes in all.
  auto oldInfo = [](int disk, int next, int count, int total) {
    std::string out;
    for (std::string r : {std::string("Recipe"), std::to_string(disk), std::to_string(next), std::to_string(count),
                          std::to_string(total)})
      out += records::overlay({}, *records::CountedStringRecord::encode(r, 15), 15);
    return out;
  };
  // A record of 1545 bytes, blank but for its ends: "Old " with a four-digit number in the first 8
  // bytes, as "Old 1001" for r = 1, and "Full " in the last 5.
  auto oldRecord = [](int r) {
    std::string rec(1545, ' ');
    rec.replace(0, 8, "Old " + std::to_string(r + 1000).substr(0, 4));
    rec.replace(1540, 5, "Full ");
    return rec;
  };
  auto newRecord = [](int r) {
    return Recipe().line(1, std::to_string(r), "cup", "item").record().encode();
  };
  struct Case {
    const char* name;
    std::function<std::string(int)> record;
    int length;
    // Whether the restored file must be recognised as being in the old layout, which happens for
    // the 1545-byte records.
    bool oldLayoutFound;
  };
  const std::vector<Case> cases = {{"2045-byte records", newRecord, 2045, false},
                                   {"1545-byte records", oldRecord, 1545, true}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    testing_support::TempProgramFolder p;
    const std::string a = media.disk(std::string("Old1 ") + cs.name);
    const std::string b = media.disk(std::string("Old2 ") + cs.name);
    std::string disk1, disk2;
    // Five records in all, three on disk 1 and two on disk 2. The counts given to oldInfo below
    // must agree with these loops.
    for (int r = 1; r <= 3; ++r) disk1 += cs.record(r);
    for (int r = 4; r <= 5; ++r) disk2 += cs.record(r);
    ASSERT_TRUE(platform::writeFileAtomic(a + "DiskInfo.bk1", oldInfo(1, 2, 3, 5)));
    ASSERT_TRUE(platform::writeFileAtomic(a + "Recipe2.bk1", disk1));
    // Empty index files will do: they have to exist, and the number of records comes from the
    // information file.
    for (const auto& n : recipeIndexNames(1)) ASSERT_TRUE(platform::writeFileAtomic(a + n, ""));
    ASSERT_TRUE(platform::writeFileAtomic(b + "DiskInfo.bk1", oldInfo(2, 2, 2, 5)));
    // In the older sets the data file on disk 2 ends in .bk2, the number of the disk, while the
    // information file keeps .bk1.
    ASSERT_TRUE(platform::writeFileAtomic(b + "Recipe2.bk2", disk2));
    freshRun(a);
    c.cookbook = 1;
    answerRestoreYes();
    restoreDiskIn(2, b);
    EXPECT_EQ(RestoreRecipes(c), Outcome::Completed);
    // The records are joined byte for byte in the length they had. The restore does not convert
    // them.
    EXPECT_TRUE(sameBytes(p.bytes("Recipe2.db1"), disk1 + disk2));
    // Looks at the file just restored into `p`, so it has to run before that folder goes at the
    // end of the loop body.
    EXPECT_EQ(recipe_card::DetectOldDatabase(), cs.oldLayoutFound);
  }
}

// ---- The menu year set ----

class YearSetTest : public BackupSetsTest {
 protected:
  // Bytes per day in the year file. Day d starts at (d - 1) * D.
  static constexpr int D = 700;
  std::string year;  // the source file's bytes
  void SetUp() override {
    BackupSetsTest::SetUp();
    // freshRun knows nothing of years, so the year is set again here and in freshYearRun. A year
    // test that called plain freshRun would lose it.
    c.PlanYear = 2026;
    // 431 days. The information file names the first day that is not on the disk, so a full year
    // shows as " 432".
    for (int d = 1; d <= 431; ++d) {
      // Each seventh day is filled with zero bytes, the others with blanks. A copy that stopped at
      // a zero or trimmed blanks would not match.
      std::string rec(D, d % 7 == 0 ? '\0' : ' ');
      // Adding 1000 and dropping the first digit gives three digits, so day 7 is "day 007" and the
      // text is 7 bytes long for every day.
      rec.replace(0, 7, "day " + std::to_string(d + 1000).substr(1));
      year += rec;
    }
    // The leading blank is part of the file's name. The copy on the medium, " 2026.Mb1", has it
    // too.
    program.write(" 2026.Mnu", year);
  }
  void freshYearRun(const std::string& path) {
    freshRun(path);
    c.PlanYear = 2026;
  }
};

TEST_F(YearSetTest, OneDiskAndSplitAtDay250RestoreIdentically) {
  const std::string a = c.BackupPath;
  EXPECT_EQ(BackupMenuYear(c), Outcome::Completed);
  // The records differ from those of a recipe set: the fourth is the next day to copy and the
  // fifth is the year, both with a leading blank.
  EXPECT_EQ(infoRecords(a + "Disk2026.Mbk"), (std::array<std::string, 6>{"MPlan", "1", "1", " 432", " 2026", "T1"}));
  EXPECT_TRUE(sameBytes(bytesOf(a + " 2026.Mb1"), year));
  EXPECT_TRUE(view.startEnabled);  // a year backup can be made again at once

  // After 249 days of 700 bytes the 300 bytes left cannot take another day, so disk 2 has to start
  // with day 250.
  const std::string a2 = media.disk("A2", 180 + 249 * D + 300);
  const std::string b2 = media.disk("B2");
  freshYearRun(a2);
  desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b2));
  EXPECT_EQ(BackupMenuYear(c), Outcome::Completed);
  // Disk 1 ends before day 250 and disk 2 goes on to the end. Unlike the recipe counts, these
  // numbers run on from disk to disk.
  EXPECT_EQ(infoRecords(a2 + "Disk2026.Mbk"),
            (std::array<std::string, 6>{"MPlan", "1", "2", " 250", " 2026", "T1"}));
  EXPECT_EQ(infoRecords(b2 + "Disk2026.Mbk"),
            (std::array<std::string, 6>{"MPlan", "2", "2", " 432", " 2026", "T1"}));
  // The file on disk 2 starts at once with day 250, which is byte 249 * D of the whole year; there
  // is no gap for the days on disk 1.
  EXPECT_TRUE(sameBytes(bytesOf(b2 + " 2026.Mb1").substr(0, D), year.substr(249 * D, D)));
  EXPECT_GE(clock.pauses(), 2);

  // The restore asks for disk 2 once disk 1's 249 days are placed.
  program.write(" 2026.Mnu", "changed");
  freshYearRun(a2);
  desktop.answerMsgBox(platform::Yes, QStringLiteral("This utility will first Delete all existing Menu Planner "
                                                     "files\rlocated in Tavolette Program!\r\rProceed?"));
  restoreDiskIn(2, b2);
  EXPECT_EQ(RestoreMenuYear(c), Outcome::Completed);
  EXPECT_TRUE(sameBytes(program.bytes(" 2026.Mnu"), year));
  EXPECT_EQ(view.status, "Restoration Completed");
}

// In all these cases the restore stops before its question, so the one message is the whole script
// and the live year is never at stake.
TEST_F(YearSetTest, RestoreRefusesWhatIsNotDiskOneOfTheYear) {
  struct Case {
    const char* name;
    std::function<void(const std::string& dir)> arrange;
  };
  auto info = [](std::array<std::string, 6> rec) { return diskInfoBytes(rec); };
  const std::vector<Case> cases = {
      {"a 2025 set",
       [&](const std::string& d) {
         ASSERT_TRUE(platform::writeFileAtomic(d + "Disk2025.Mbk", info({"MPlan", "1", "1", " 432", " 2025", "T1"})));
       }},
      {"disk 2 first",
       [&](const std::string& d) {
         // The day file is whole here; the disk number 2 alone makes it unfit to start from.
         ASSERT_TRUE(platform::writeFileAtomic(d + "Disk2026.Mbk", info({"MPlan", "2", "2", " 432", " 2026", "T1"})));
         ASSERT_TRUE(platform::writeFileAtomic(d + " 2026.Mb1", std::string(431 * D, ' ')));
       }},
      {"no year copy",
       [&](const std::string& d) {
         ASSERT_TRUE(platform::writeFileAtomic(d + "Disk2026.Mbk", info({"MPlan", "1", "1", " 432", " 2026", "T1"})));
       }},
      {"a falling day number",
       [&](const std::string& d) {
         // Next day 0 on disk 1 would mean that the days run backwards, as a set starts at day 1.
         ASSERT_TRUE(platform::writeFileAtomic(d + "Disk2026.Mbk", info({"MPlan", "1", "2", " 0", " 2026", "T1"})));
       }},
      {"last disk short of the year",
       [&](const std::string& d) {
         // The set claims to end with this disk, yet stops at day 200 instead of 432. The day file
         // itself is long enough, so the number in the record decides.
         ASSERT_TRUE(platform::writeFileAtomic(d + "Disk2026.Mbk", info({"MPlan", "1", "1", " 200", " 2026", "T1"})));
         ASSERT_TRUE(platform::writeFileAtomic(d + " 2026.Mb1", std::string(431 * D, ' ')));
       }},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    const std::string d = media.disk(cs.name);
    cs.arrange(d);
    freshYearRun(d);
    desktop.answerMsgBox(platform::OK, QStringLiteral("Unable to find Backup Disk or Location containing "
                                                      "requested files!"));
    EXPECT_EQ(RestoreMenuYear(c), Outcome::GivenUp);
    EXPECT_TRUE(sameBytes(program.bytes(" 2026.Mnu"), year));
    EXPECT_TRUE(noTemporaryFiles());
  }
}

// Both runs copy the same unchanged year and split it at the same day, so their disks 2 hold the
// same days. The mark of the run is what tells them apart.
TEST_F(YearSetTest, DiskTwoOfAnotherRunIsRefused) {
  auto backUp = [&](const std::string& one, const std::string& two) {
    freshYearRun(one);
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(two));
    ASSERT_EQ(BackupMenuYear(c), Outcome::Completed);
  };
  const std::string a1 = media.disk("A1", 180 + 249 * D + 300), b1 = media.disk("B1");
  backUp(a1, b1);
  const std::string a2 = media.disk("A2", 180 + 249 * D + 300), b2 = media.disk("B2");
  backUp(a2, b2);
  program.write(" 2026.Mnu", "live");
  freshYearRun(a1);
  desktop.answerMsgBox(platform::Yes, QStringLiteral("Menu Planner"));
  // The disk is read and turned down, and the same number is asked for again; the Cancel below
  // answers that second request.
  restoreDiskIn(2, b2);
  desktop.answerMsgBox(platform::Cancel, kRestoreDisk + "2");
  EXPECT_EQ(RestoreMenuYear(c), Outcome::Cancelled);
  // "live" is no valid year file. It serves as a text that would vanish at the first write.
  EXPECT_EQ(program.bytes(" 2026.Mnu"), "live");
  EXPECT_TRUE(noTemporaryFiles());
  EXPECT_EQ(desktop.pendingAnswers(), 0u);
}

TEST_F(YearSetTest, CancelAtDiskTwoKeepsTheLiveYear) {
  // Exactly 249 days fit, with no byte to spare. The split is the same as with 300 bytes over.
  const std::string a = media.disk("A2", 180 + 249 * D);
  const std::string b = media.disk("B2");
  desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
  freshYearRun(a);
  ASSERT_EQ(BackupMenuYear(c), Outcome::Completed);
  program.write(" 2026.Mnu", "live");
  freshYearRun(a);
  desktop.answerMsgBox(platform::Yes, QStringLiteral("Menu Planner"));
  desktop.answerMsgBox(platform::Cancel, kRestoreDisk + "2");
  EXPECT_EQ(RestoreMenuYear(c), Outcome::Cancelled);
  EXPECT_EQ(program.bytes(" 2026.Mnu"), "live");
  EXPECT_TRUE(noTemporaryFiles());
}

TEST_F(YearSetTest, MissingYearFileEndsTheBackup) {
  ASSERT_EQ(unlink(program.file(" 2026.Mnu").c_str()), 0);
  // Two blanks before the year: one from the sentence and one that belongs to the file name.
  desktop.answerMsgBox(platform::OK, QStringLiteral("Unable to find  2026.Mnu in Tavolette Program!"));
  EXPECT_EQ(BackupMenuYear(c), Outcome::GivenUp);
  // Looking for the file must not create it, or the next backup would copy an empty year.
  EXPECT_FALSE(program.exists(" 2026.Mnu"));
  EXPECT_TRUE(QDir(folder(c.BackupPath)).entryList(QDir::Files).isEmpty());
}

// ---- The storage sets ----

class StorageSetTest : public BackupSetsTest {
 protected:
  // Set 16 copies the three Emer files, from .Fil in the program folder to .EmE on the medium.
  // storageSet gives null for a number it does not know, so the number here must be a known one.
  const StorageSet& set = *storageSet(16);
  void SetUp() override {
    BackupSetsTest::SetUp();
    program.write("EmerE1.Fil", "\"table\"\r\n");
    program.write("EmerE3.Fil", "\"titles\"\r\n");
    program.write("EmerE4.Fil", "\"amounts\"\r\n");
    // Not one of the set's files. The tests use it to see that a restore leaves its neighbours
    // alone.
    program.write("FdsB2.Fil", "\"4\"\r\n");
  }
  // The positions matter to the callers: 0 is EmerE1, 1 is EmerE3, 2 is EmerE4 and 3 is FdsB2.
  std::vector<std::string> live() {
    return {program.bytes("EmerE1.Fil"), program.bytes("EmerE3.Fil"), program.bytes("EmerE4.Fil"),
            program.bytes("FdsB2.Fil")};
  }
};

TEST_F(StorageSetTest, BackupAndIdenticalRestoreLeaveTheFamilyCountAlone) {
  const std::string a = c.BackupPath;
  // Same name in other letter case: an old copy, which the backup has to remove.
  ASSERT_TRUE(platform::writeFileAtomic(a + "emere1.eme", "old copy"));
  EXPECT_EQ(BackupStorageFiles(c, set), Outcome::Completed);
  EXPECT_EQ(bytesOf(a + "EmerE1.EmE"), "\"table\"\r\n");
  EXPECT_EQ(bytesOf(a + "EmerE4.EmE"), "\"amounts\"\r\n");
  EXPECT_FALSE(platform::fileExists(a + "emere1.eme"));
  const auto before = live();
  program.write("EmerE1.Fil", "changed");
  // Changed together with EmerE1, but expected to keep the new value after the restore, as it does
  // not belong to the set.
  program.write("FdsB2.Fil", "\"6\"\r\n");
  freshRun(a);
  desktop.answerMsgBox(platform::Yes, QStringLiteral("This utility will first Delete all existing Emerg. "
                                                     "files\rlocated in Tavolette Program!\r\rProceed?"));
  EXPECT_EQ(RestoreStorageFiles(c, set), Outcome::Completed);
  EXPECT_EQ(program.bytes("EmerE1.Fil"), before[0]);
  EXPECT_EQ(program.bytes("EmerE4.Fil"), before[2]);
  EXPECT_EQ(program.bytes("FdsB2.Fil"), "\"6\"\r\n");
  EXPECT_EQ(view.status, "Restoration Completed");
  EXPECT_FALSE(view.startEnabled);
  EXPECT_TRUE(noTemporaryFiles());
}

TEST_F(StorageSetTest, FullMediumKeepsNoCopiesAndCancelReports) {
  // The 15 bytes take the 9 of EmerE1 but not the 10 of EmerE3 as well, so the copying breaks off
  // in the middle of the set. The set is then begun again on the roomy disk and the partial copy
  // removed.
  const std::string a = media.disk("Full", 15);
  const std::string b = media.disk("Roomy");
  freshRun(a);
  desktop.answerMsgBox(platform::OK, kNewBlank).answerFolder(folder(b));
  EXPECT_EQ(BackupStorageFiles(c, set), Outcome::Completed);
  EXPECT_TRUE(QDir(folder(a)).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(bytesOf(b + "EmerE3.EmE"), "\"titles\"\r\n");

  freshRun(a);
  // After a Cancel the storage backup shows one more message. The recipe backup ends without it.
  desktop.answerMsgBox(platform::Cancel, kNewBlank)
      .answerMsgBox(platform::OK, QStringLiteral("You have cancelled the backup proceedure!"));
  EXPECT_EQ(BackupStorageFiles(c, set), Outcome::Cancelled);
  EXPECT_EQ(HINFO1::MsgAnswer, 2);
  EXPECT_TRUE(QDir(folder(a)).entryList(QDir::Files).isEmpty());
}

// One missing copy makes the set unusable, and the other files are not restored on their own.
// After the message the restore asks its question again, and No then ends it as cancelled.
TEST_F(StorageSetTest, PartialSetOnTheMediumAndMissingProgramFile) {
  const std::string a = c.BackupPath;
  ASSERT_EQ(BackupStorageFiles(c, set), Outcome::Completed);
  ASSERT_EQ(unlink((a + "EmerE4.EmE").c_str()), 0);
  program.write("EmerE1.Fil", "live");
  const auto before = live();
  freshRun(a);
  desktop.answerMsgBox(platform::Yes, QStringLiteral("Emerg."))
      .answerMsgBox(platform::OK, QStringLiteral("Unable to find Backup Disk or Location"))
      .answerMsgBox(platform::No, QStringLiteral("Emerg."));
  EXPECT_EQ(RestoreStorageFiles(c, set), Outcome::Cancelled);
  EXPECT_EQ(live(), before);
  EXPECT_TRUE(view.startEnabled);

  // Now a file is missing on the program's side. The backup has to notice before it clears the
  // medium, since the copies there may be the last ones.
  ASSERT_EQ(unlink(program.file("EmerE3.Fil").c_str()), 0);
  freshRun(a);
  desktop.answerMsgBox(platform::OK, QStringLiteral("Unable to find EmerE3.Fil in Tavolette Program!"));
  EXPECT_EQ(BackupStorageFiles(c, set), Outcome::GivenUp);
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().title, "Backup Error");
  EXPECT_EQ(bytesOf(a + "EmerE1.EmE"), "\"table\"\r\n");  // the old copies stay
}

// A storage file far past any table (a sparse file of 1 TiB) is not copied
// to the medium: the backup stops at once, as for a missing file.
TEST_F(StorageSetTest, AHugeSparseFileIsNotCopied) {
  const std::string a = c.BackupPath;
  // 1 << 40 bytes is 1 TiB. Growing a file this way leaves a hole, so the test needs hardly any
  // disk space.
  ASSERT_EQ(truncate(program.file("EmerE4.Fil").c_str(), int64_t{1} << 40), 0);
  desktop.answerMsgBox(platform::OK, QStringLiteral("Unable to find EmerE4.Fil in Tavolette Program!"));
  EXPECT_EQ(BackupStorageFiles(c, set), Outcome::GivenUp);
  // The other two files are not copied either: the sizes are checked before the first copy.
  EXPECT_TRUE(QDir(folder(a)).entryList(QDir::Files).isEmpty());
}

// The number of a mode picks the file names, the word in the questions and the status text.
// Numbers outside the table, such as 0 and 20, give null, so a caller must test the result.
TEST(StorageSetsTable, NamesOfEachMode) {
  EXPECT_EQ(storageSet(14)->mediumNames, (std::vector<std::string>{"FdsB1.Fds", "FdsB2.Fds", "FdsB3.Fds", "FdsB4.Fds"}));
  EXPECT_EQ(storageSet(19)->programNames, (std::vector<std::string>{"AddA1.Fil", "AddA3.Fil", "AddA4.Fil"}));
  EXPECT_EQ(storageSet(19)->word, "Addt'l.");
  EXPECT_EQ(storageSet(17)->status, "Restoring Emergency Food Storage Files");
  EXPECT_EQ(storageSet(0), nullptr);
  EXPECT_EQ(storageSet(20), nullptr);
}

TEST(DiskInfoFile, BytesOfTheCurrentLayout) {
  const std::string bytes = diskInfoBytes({"MPlan", "1", "1", " 432", " 2026", "T1"});
  ASSERT_EQ(bytes.size(), 180u);
  // Two length bytes, low byte first, then the text. The size is passed to std::string because the
  // zero byte would otherwise end the literal.
  EXPECT_EQ(bytes.substr(0, 7), std::string("\x05\x00MPlan", 7));
  // The fourth record starts at 3 * 30 = 90, and the sixth, checked below, at 5 * 30 = 150. The
  // leading blank counts in the length, hence 4 for " 432".
  EXPECT_EQ(bytes.substr(90, 6), std::string("\x04\x00 432", 6));
  EXPECT_EQ(bytes.substr(150, 4), std::string("\x02\x00T1", 4));
  EXPECT_EQ(blankLed(250), " 250");
}

// A restore killed at any step, then the next start: the program folder holds
// the whole set it had or the whole restored one, and nothing else.
TEST_F(BackupSetsTest, ARestoreKilledAtAnyStepLeavesAWholeSet) {
  writeCookbook();
  // Two disks, so that kills can also fall between reading the first and asking for the second.
  const std::string a = media.disk("A", indexBytesTotal() + 180 + 140 * L);
  const std::string b = media.disk("B");
  freshRun(a);
  desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(b));
  ASSERT_EQ(BackupRecipes(c), Outcome::Completed);
  // The live cookbook changes after the backup; an index file and the data differ.
  ASSERT_TRUE(CookbookBuilder(3).recipe("Soups", "Later", 2, Recipe().line(1, "9", "cup", "x")).write());
  const auto before = programFolderFiles();
  // Queues its own answers on every call, as each attempt goes through all the prompts from the
  // start.
  auto restore = [&] {
    freshRun(a);
    answerRestoreYes();
    restoreDiskIn(2, b);
    return RestoreRecipes(c) == Outcome::Completed;
  };
  // One run without a kill gives the end state that the killed runs are compared with.
  ASSERT_TRUE(restore());
  const auto restored = programFolderFiles();
  ASSERT_NE(restored, before);

  // Both must become true. If one never did, the kills would have missed the moment at which the
  // new files take over.
  bool sawOld = false, sawNew = false;
  // The number of steps is not known beforehand. The kill point moves on by one until a run
  // finishes before reaching it.
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    // The run before may have left either set or half-done files, so each run starts from the same
    // folder.
    putBack(before);
    const auto end = testing_support::runKilledAt(step, restore);
    ASSERT_NE(end, testing_support::ChildEnd::Failed);
    // Does what the next start would do: it completes or undoes the replacement that was cut
    // short. The folder is judged after this, not straight after the kill.
    platform::recoverFolder(program.path());
    const auto after = programFolderFiles();
    EXPECT_TRUE(after == before || after == restored);
    sawOld = sawOld || after == before;
    sawNew = sawNew || after == restored;
    if (end == testing_support::ChildEnd::Finished) break;
    // A limit, so that a restore that never finishes fails the test instead of looping for ever.
    ASSERT_LT(step, 2000);
  }
  EXPECT_TRUE(sawOld && sawNew);
}

// A program file that cannot be replaced stops the restore before any file is.
TEST_F(BackupSetsTest, ATargetThatIsAFolderLeavesEveryFile) {
  writeCookbook();
  const std::string a = c.BackupPath;
  ASSERT_EQ(BackupRecipes(c), Outcome::Completed);
  ASSERT_TRUE(CookbookBuilder(3).recipe("Soups", "Later", 2, Recipe().line(1, "9", "cup", "x")).write());
  const std::string data = recipe_card::recipeDataFileName(3);
  // A folder takes the data file's place under the same name, and a file cannot replace it. The
  // index files could still be replaced, which is what must not happen.
  ASSERT_EQ(unlink(program.file(data).c_str()), 0);
  std::filesystem::create_directory(program.file(data));
  // Taken with the folder in place, which appears as "<other>". The comparison below thus covers
  // the index files, the folder and any leftover temporary file.
  const auto before = programFolderFiles();
  freshRun(a);
  answerRestoreYes();
  desktop.answerMsgBox(platform::OK, QStringLiteral("These files could not be replaced:\r") +
                                         QString::fromStdString(data) + QStringLiteral(" is a folder"));
  EXPECT_EQ(RestoreRecipes(c), Outcome::GivenUp);
  EXPECT_EQ(programFolderFiles(), before);
  EXPECT_NE(view.status, "Restoration Completed");
  EXPECT_EQ(desktop.pendingAnswers(), 0u);
}

// Later disks are taken only from the backup run of disk 1; a set written
// before runs were marked restores as it did.
TEST_F(BackupSetsTest, LaterDisksComeOnlyFromTheRunOfDiskOne) {
  writeCookbook();
  const int64_t first = indexBytesTotal() + 180 + 140 * L;
  auto backUp = [&](const std::string& one, const std::string& two) {
    freshRun(one);
    desktop.answerMsgBox(platform::OK, kNextDisk + "2").answerFolder(folder(two));
    ASSERT_EQ(BackupRecipes(c), Outcome::Completed);
  };
  const std::string a1 = media.disk("A1", first), b1 = media.disk("B1");
  backUp(a1, b1);
  // The second run holds another recipe 145 on its disk 2.
  ASSERT_TRUE(CookbookBuilder(3).recipe("Soups", "Other", 145, Recipe().line(1, "7", "cup", "y")).write());
  const std::string a2 = media.disk("A2", first), b2 = media.disk("B2");
  backUp(a2, b2);
  // The disks must differ, or the last check of the retry below could not tell which disk 2 was
  // used.
  ASSERT_NE(bytesOf(b1 + "Recipe2.bk3"), bytesOf(b2 + "Recipe2.bk3"));
  // Each run marks its disks alike and apart from the other's; the records
  // still read "T1" as the layout has it.
  EXPECT_EQ(readDiskInfo(a1 + "DiskInfo.bk3").run, readDiskInfo(b1 + "DiskInfo.bk3").run);
  EXPECT_NE(readDiskInfo(a1 + "DiskInfo.bk3").run, readDiskInfo(b2 + "DiskInfo.bk3").run);
  EXPECT_FALSE(readDiskInfo(b2 + "DiskInfo.bk3").run.empty());
  // The mark of the run lies behind the "T1" in the same record. The stored length covers only
  // those two letters, so reading the record as text does not show it.
  EXPECT_EQ(infoRecords(b2 + "DiskInfo.bk3")[5], "T1");
  EXPECT_EQ(bytesOf(a1 + "DiskInfo.bk3").size(), 180u);
  const std::string data = recipe_card::recipeDataFileName(3);

  // Disk 2 of the second run after disk 1 of the first: refused, asked again.
  program.write(data, "live");
  // First attempt: the wrong disk 2 is refused and the user gives up. The live data must still be
  // the text written above.
  freshRun(a1);
  answerRestoreYes();
  restoreDiskIn(2, b2);
  desktop.answerMsgBox(platform::Cancel, kRestoreDisk + "2");
  EXPECT_EQ(RestoreRecipes(c), Outcome::Cancelled);
  EXPECT_EQ(program.bytes(data), "live");
  freshRun(a1);
  answerRestoreYes();
  restoreDiskIn(2, b2);
  // Second attempt: after the refusal the right disk is chosen at the next prompt, and the restore
  // goes on without starting again at disk 1.
  desktop.answerMsgBox(platform::OK, kRestoreDisk + "2").answerFolder(folder(b1));
  EXPECT_EQ(RestoreRecipes(c), Outcome::Completed);
  // Disk 2 begins with record 141, so from byte 140 * L on the restored data must be the disk's
  // file.
  EXPECT_TRUE(sameBytes(program.bytes(data).substr(140 * L), bytesOf(b1 + "Recipe2.bk3")));

  // The same disks without the run's mark, as older sets were written.
  for (const std::string& d : {a2, b1}) {
    std::string info = bytesOf(d + "DiskInfo.bk3");
    // Skips five records of 30 bytes, then 2 length bytes and "T1", and zeroes the other 26 bytes.
    // The layout mark stays and the mark of the run is gone.
    std::fill(info.begin() + 5 * 30 + 4, info.end(), '\0');
    ASSERT_TRUE(platform::writeFileAtomic(d + "DiskInfo.bk3", info));
  }
  program.write(data, "live");
  // Disk 1 of the second run with disk 2 of the first. Without marks there is nothing to compare,
  // so the pair is accepted and the restore completes.
  freshRun(a2);
  answerRestoreYes();
  restoreDiskIn(2, b1);
  EXPECT_EQ(RestoreRecipes(c), Outcome::Completed);
  EXPECT_EQ(desktop.pendingAnswers(), 0u);
}

// The values come from a file on a medium, so a text that is no whole number within the limits
// must give no value. Blanks in front are allowed, the limits themselves count as inside, and an
// empty text reads as 0 if the range has it.
TEST(DiskInfoFile, NumbersOutOfRangeAreNoNumbers) {
  struct Case {
    const char* text;
    int lo, hi;
    std::optional<int> value;
  } cases[] = {
      {" 250", 1, 432, 250}, {"2", 1, 2, 2},          {"99999999999", 1, 9999, std::nullopt},
      {"-3", 1, 9, std::nullopt}, {"2.5", 1, 9, std::nullopt}, {"", 0, 9, 0},
      {"433", 1, 432, std::nullopt},
  };
  for (const auto& cs : cases) {
    DiskInfo info;
    info.rec[3] = cs.text;
    // The records are counted from 1 here: 4 means rec[3], which was filled just above.
    EXPECT_EQ(info.integer(4, cs.lo, cs.hi), cs.value) << cs.text;
  }
}

}  // namespace
