/*
 * Builds small folder trees under temporary directories and checks how the drive list, folder list
 * and file list show them and move through them. The drives are faked: a volume source set by the
 * test stands in for the system's mounts, and the program folder is pointed into one of them. Both
 * settings are global to the process, so a test must put them back before the folders they name go
 * away. The widget tests drive the lists by code, mouse and keyboard, and count signals to tell a
 * real change from a repeated or refused one.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/file_lists/dir_list.h"
#include "platform/file_lists/drive_list.h"
#include "platform/file_lists/file_list.h"
#include "platform/file_lists/volumes.h"
#include "platform/program_folder.h"

using platform::Volume;

namespace {

// Three "drives" under one temporary folder: c holds the program folder,
// d is an ordinary volume, e is listed but has no medium (does not exist).
struct DriveTree {
  // The members are initialised in this order and each builds on the ones above: dir must exist
  // before root, and root before the drive paths. previous is read before the constructor body
  // sets the new program folder, so it still holds the old one.
  QTemporaryDir dir;
  QString root = dir.path();
  QString c = root + "/c", d = root + "/d", e = root + "/e";
  QString program = c + "/prog";
  std::string previous = platform::programFolder();

  DriveTree() {
    QDir().mkpath(program + "/Recipes");
    QDir().mkpath(program + "/apples");
    QDir().mkpath(d + "/Stick");
    platform::setProgramFolder(program.toStdString());
    // The source captures this, so the tree must outlive its use; the destructor clears it. The
    // volumes are given in reverse order on purpose, so that a list in the order c, d, e shows
    // sorting at work.
    platform::setVolumeSource([this] {
      return std::vector<Volume>{{e, "EMPTY"}, {d, "STICK"}, {c, ""}};
    });
  }
  ~DriveTree() {
    platform::setVolumeSource(nullptr);
    platform::setProgramFolder(previous);
  }
  // A failed ASSERT leaves only this function, not the test that called it. The file stays empty
  // and is closed when f goes out of scope.
  void touch(const QString& path) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
};

// The paths in row order, so an index into the result is also a row for openEntry.
std::vector<QString> entries(const platform::DirList& list) {
  std::vector<QString> out;
  for (int i = 0; i < list.count(); ++i) out.push_back(list.entryPath(i));
  return out;
}

}  // namespace

TEST(Volumes, ProgramFolderVolumeComesFirstThenByMountPoint) {
  QTemporaryDir tmp;
  const QString r = tmp.path();
  QDir().mkpath(r + "/b/prog");
  QDir().mkpath(r + "/a");
  QFile hosts(r + "/hosts");
  ASSERT_TRUE(hosts.open(QIODevice::WriteOnly));
  hosts.close();
  // Five mounts go in and three come out: the file is dropped, and "/b/" and "/b" become one root
  // without the slash. That root leads because it holds the program folder, although "/" and "/a"
  // sort before it.
  platform::setVolumeSource([&] {
    return std::vector<Volume>{{"/", ""}, {r + "/b/", "B"}, {r + "/hosts", ""}, {r + "/a", "A"},
                               {r + "/b", "again"}};
  });
  const auto vols = platform::driveVolumes(r + "/b/prog");
  // Cleared before the checks, since a failed ASSERT returns at once and the source refers to the
  // local r.
  platform::setVolumeSource(nullptr);
  // The bound file is no drive; a mount point listed twice is one drive.
  ASSERT_EQ(vols.size(), 3u);
  EXPECT_EQ(vols[0].root, r + "/b");
  EXPECT_EQ(vols[1].root, "/");
  EXPECT_EQ(vols[2].root, r + "/a");
}

TEST(Volumes, AFolderBelongsToTheDeepestMountPointHoldingIt) {
  const std::vector<Volume> vols{{"/", ""}, {"/media/ab", ""}, {"/media/a", ""}};
  struct Case { const char* path; int volume; };
  // The number is the index in vols as given, -1 for none. "/media/abc" begins with the text
  // "/media/ab" but is not inside it, so it falls to "/", index 0. "/media/a/../ab" is resolved
  // first and gives 1, not 2.
  const Case cases[] = {
      {"/media/a", 2}, {"/media/a/x", 2}, {"/media/ab/x", 1}, {"/media/abc", 0},
      {"/media/a/../ab", 1}, {"/", 0}, {"relative", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::volumeIndexOf(vols, c.path), c.volume);
  }
}

TEST(Volumes, PatternsMatchWithoutRegardToCase) {
  struct Case { const char* name; const char* pattern; bool match; };
  // A semicolon separates alternatives, and one match is enough. The dot counts as written: "*.*"
  // does not take a name without one, and "*.rc1" does not take plain "rc1".
  const Case cases[] = {
      {"ApplePie.rc1", "*.rc1", true},   {"APPLEPIE.RC1", "*.rc1", true},
      {"pie.Rc1", "*.rc1", true},        {"pie.rc1.bak", "*.rc1", false},
      {"pie.rc10", "*.rc1", false},      {"rc1", "*.rc1", false},
      {"pie.bbb", "*.rc1", false},       {"list.LST", "*.rc1;*.lst", true},
      {"anything", "*.*", false},        {"any.thing", "*.*", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.pattern);
    EXPECT_EQ(platform::matchesFilePattern(c.name, c.pattern), c.match);
  }
}

TEST(FileList, ListsMatchingPlainFilesInCaseBlindOrder) {
  DriveTree t;
  const QString f = t.program + "/Recipes";
  for (const char* n : {"zucchini.rc1", "Apple.RC1", "banana.Rc1", "notes.txt", ".hidden.rc1"})
    t.touch(f + "/" + n);
  // A folder whose name fits the pattern, which must stay out. With notes.txt failing the pattern
  // and the dot file hidden, three of the six entries remain.
  QDir().mkpath(f + "/folder.rc1");
  platform::FileList list;
  list.setPattern("*.rc1");
  ASSERT_TRUE(list.setPath(f));
  ASSERT_EQ(list.listCount(), 3);
  EXPECT_EQ(list.list(0), "Apple.RC1");
  EXPECT_EQ(list.list(1), "banana.Rc1");
  EXPECT_EQ(list.list(2), "zucchini.rc1");

  // A folder that cannot be read leaves the list as it was.
  EXPECT_FALSE(list.setPath(f + "/missing"));
  EXPECT_EQ(list.path(), f);
  EXPECT_EQ(list.listCount(), 3);

  // A file that appears later shows after a refresh.
  t.touch(f + "/cherry.rc1");
  list.refresh();
  // Sorted in between banana and zucchini, not added at the end.
  EXPECT_EQ(list.list(2), "cherry.rc1");
}

TEST(FileList, ClickRunsOnSelectionNotOnFocus) {
  DriveTree t;
  t.touch(t.program + "/a.rc1");
  t.touch(t.program + "/b.rc1");
  QWidget window;
  auto* other = new QPushButton(&window);
  auto* list = new platform::FileList(&window);
  list->setGeometry(0, 40, 200, 100);
  list->setPattern("*.rc1");
  ASSERT_TRUE(list->setPath(t.program));
  QSignalSpy clicks(list, &platform::FileList::Click);
  QSignalSpy doubles(list, &platform::FileList::DblClick);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The focus is put elsewhere first, so that the list then gains it as if by the Tab key. Gaining
  // it may make a row current, but must not select one or run Click.
  other->setFocus();
  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(list->fileName(), QString());

  // Row 1 is b.rc1. The rectangle is in viewport coordinates, so the clicks go to the viewport and
  // not to the list itself.
  const QRect second = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(list->fileName(), "b.rc1");
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(list->fileName(), "a.rc1");
  // A double click: its first click selects, then the double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  // Only the single click moved the selection, from a.rc1 back to b.rc1, which makes the third
  // Click. The double click finds b.rc1 already selected and adds none.
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_EQ(doubles.count(), 1);
  EXPECT_EQ(list->fileName(), "b.rc1");
}

TEST(DirList, ShowsTheChainAboveAndTheSubfoldersBelow) {
  DriveTree t;
  platform::DirList list;
  QSignalSpy changes(&list, &platform::DirList::Change);
  ASSERT_TRUE(list.setPath(t.program + "/"));
  EXPECT_EQ(list.path(), t.program);
  EXPECT_EQ(changes.count(), 1);
  const auto e = entries(list);
  // At least "/", the program folder and its two subfolders. How many folders lie between depends
  // on where the temporary directory is, so the later checks count from the program folder's row.
  ASSERT_GE(e.size(), 4u);
  EXPECT_EQ(e.front(), "/");
  // The chosen folder, then its subfolders in case-blind order.
  const auto at = std::find(e.begin(), e.end(), t.program);
  ASSERT_NE(at, e.end());
  EXPECT_EQ(list.currentRow(), int(at - e.begin()));
  ASSERT_EQ(e.end() - at, 3);
  EXPECT_EQ(at[1], t.program + "/apples");
  EXPECT_EQ(at[2], t.program + "/Recipes");

  // The same folder again is no change.
  ASSERT_TRUE(list.setPath(t.program));
  EXPECT_EQ(changes.count(), 1);
  // Opening the parent entry moves up.
  list.openEntry(int(at - e.begin()) - 1);
  EXPECT_EQ(list.path(), t.c);
  EXPECT_EQ(changes.count(), 2);
}

TEST(DirList, AFolderThatCannotBeReadIsNeverChosen) {
  DriveTree t;
  platform::DirList list;
  ASSERT_TRUE(list.setPath(t.program));
  QSignalSpy changes(&list, &platform::DirList::Change);
  QSignalSpy refused(&list, &platform::DirList::Unreadable);
  EXPECT_FALSE(list.setPath(t.e));
  EXPECT_EQ(refused.count(), 0);  // code gets false, the user's opening the event

  // The folder goes away while it is listed, then the user opens it.
  const auto e = entries(list);
  // The row is taken before the removal; the list is not refreshed, so it still shows the folder
  // when it is opened.
  const int row = int(std::find(e.begin(), e.end(), t.program + "/apples") - e.begin());
  ASSERT_TRUE(QDir(t.program + "/apples").removeRecursively());
  list.openEntry(row);
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(refused.at(0).at(0).toString(), t.program + "/apples");
  EXPECT_EQ(list.path(), t.program);
  EXPECT_EQ(changes.count(), 0);
}

TEST(DirList, EachDriveKeepsItsLastFolder) {
  DriveTree t;
  platform::DirList list;
  // Before any visit: the program folder on its own volume, the top elsewhere.
  ASSERT_TRUE(list.setDrive(t.d));
  EXPECT_EQ(list.path(), t.d);
  ASSERT_TRUE(list.setDrive(t.c));
  EXPECT_EQ(list.path(), t.program);
  // Choosing a folder by path also sets the last folder of the drive it lies on, so these two
  // calls leave Stick for d and Recipes for c.
  ASSERT_TRUE(list.setPath(t.d + "/Stick"));
  ASSERT_TRUE(list.setPath(t.program + "/Recipes"));
  ASSERT_TRUE(list.setDrive(t.d));
  EXPECT_EQ(list.path(), t.d + "/Stick");
  ASSERT_TRUE(list.setDrive(t.c));
  EXPECT_EQ(list.path(), t.program + "/Recipes");
  // A drive without its medium.
  EXPECT_FALSE(list.setDrive(t.e));
  EXPECT_EQ(list.path(), t.program + "/Recipes");
}

TEST(DriveList, ChangeRunsWhenTheDriveDiffersByUserOrCode) {
  DriveTree t;
  platform::DriveList drives;
  ASSERT_EQ(drives.volumes().size(), 3u);
  EXPECT_EQ(drives.drive(), t.c);  // the program folder's volume is drive C:
  EXPECT_EQ(drives.volumes()[1].root, t.d);
  EXPECT_EQ(drives.itemText(1), t.d + "  [STICK]");
  QSignalSpy changes(&drives, &platform::DriveList::Change);

  // Drive c is already the current one, so this is no change.
  drives.setFirstDrive();
  EXPECT_EQ(changes.count(), 0);
  ASSERT_TRUE(drives.setDrive(t.d + "/Stick"));  // any folder names its drive
  EXPECT_EQ(drives.drive(), t.d);
  EXPECT_EQ(changes.count(), 1);
  // A relative path lies on no volume: the call is refused and the current drive stays.
  EXPECT_FALSE(drives.setDrive("relative/path"));
  EXPECT_EQ(changes.count(), 1);

  QTest::keyClick(&drives, Qt::Key_Down);  // the user picks the next drive
  // A drive without its medium can still be picked here; it is the folder list that refuses to
  // open it.
  EXPECT_EQ(drives.drive(), t.e);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(drives.currentIndex(), 2);
}

TEST(DirList, ADriveWhoseLastFolderWentAwayStartsAfresh) {
  DriveTree t;
  platform::DirList list;
  ASSERT_TRUE(list.setPath(t.program + "/apples"));
  // Leaves c with apples as its last folder, so that going back to c has to look it up after it is
  // gone.
  ASSERT_TRUE(list.setPath(t.d));
  ASSERT_TRUE(QDir(t.program + "/apples").removeRecursively());
  ASSERT_TRUE(list.setDrive(t.c));
  // The fallback is the same as for a drive never visited: the program folder on its own volume.
  EXPECT_EQ(list.path(), t.program);
}
