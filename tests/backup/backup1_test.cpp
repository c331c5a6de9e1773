// The backup window offscreen: texts by mode, the start command's
// enabling, the dispatches, the ways out, and the callers' hand-off.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "backup/window/backup1.h"
#include "backup_test_support.h"
#include "platform/controls/controls.h"
#include "platform/file_io.h"
#include "platform/file_lists/dir_list.h"
#include "platform/file_lists/drive_list.h"
#include "platform/file_lists/volumes.h"
#include "platform/program_folder.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/ui/section_frame.h"
#include "support/cookbook_builder.h"
#include "support/framed_main_screen.h"
#include "support/scripted_desktop.h"

using testing_support::DesktopCall;

namespace {

// Replaces the options popup with a counter. The base version is not called, so a test can send
// right-button releases and read from popups how many of them asked for the menu.
class TestBackup1 : public Backup1 {
 public:
  int popups = 0;

 protected:
  void ShowOptionsPopup(const QPoint&) override { ++popups; }
};

// A program folder on "drive C:", a stick on D: and a drive E: without its medium.
struct WindowFixture {
  // Declaration order matters here: the paths below are built from tmp, program from c, and stick
  // from d, so each must come after what it uses.
  QTemporaryDir tmp;
  QString c = tmp.path() + "/c", d = tmp.path() + "/d", e = tmp.path() + "/e";
  QString program = c + "/prog";
  QString stick = d + "/Stick";
  // Read while the members are initialised, before the constructor body moves the program folder,
  // so the destructor can put the old one back.
  std::string previousProgram = platform::programFolder();
  testing_support::ScriptedDesktop desktop;
  backup_testing::InstantClock clock;
  // Declared last, so the window is the first member to go, and it never outlives the scripted
  // desktop or the temporary folder.
  std::unique_ptr<TestBackup1> form;

  WindowFixture() {
    // Creating prog and Stick also creates the folders of drives C: and D: above them. The folder
    // for E: is deliberately left out, which is what makes that drive unreadable.
    QDir().mkpath(program);
    QDir().mkpath(stick);
    platform::setProgramFolder(program.toStdString());
    platform::setFaultHook(nullptr);
    platform::clearFolderCapacities();
    // The source captures this, so it must not outlive the fixture; the destructor clears it.
    platform::setVolumeSource([this] {
      return std::vector<platform::Volume>{{c, ""}, {d, "STICK"}, {e, "EMPTY"}};
    });
    // The shared globals start afresh for each fixture. Values a test wants, such as MsgAnswer or
    // ScreenMode, therefore have to be set after the fixture is built and before open().
    HINFO1::ResetAll();
    HINFO1::CurrentCookbook = 1;
  }
  ~WindowFixture() {
    // The window goes first, while the volume source and the program folder it was opened with are
    // still in place.
    form.reset();
    platform::setFaultHook(nullptr);
    platform::clearFolderCapacities();
    platform::setVolumeSource(nullptr);
    platform::setProgramFolder(previousProgram);
  }
  // Sets the modes before the window is constructed, because its texts depend on them. A second
  // call builds the new window before the assignment destroys the old one, and any reference
  // returned earlier is then dangling.
  TestBackup1& open(int mode, int restoreFlag) {
    HINFO1::BackupMode = int16_t(mode);
    HINFO1::RestoreFlag = int16_t(restoreFlag);
    form = std::make_unique<TestBackup1>();
    form->show();
    return *form;
  }
  void write(const QString& path, const std::string& bytes) const {
    // A failed ASSERT in this helper marks the test as failed but returns only from write(); the
    // calling test carries on.
    ASSERT_TRUE(platform::writeFileAtomic(path.toStdString(), bytes));
  }
  std::string read(const QString& path) const { return backup_testing::bytesOf(path.toStdString()); }
};

// Label1 as it reads: the underlined letters' ampersands back, lines by CR.
QString label1Caption(QLabel* label) {
  QString html = label->text();
  // The ampersand goes in as an entity because the text is parsed as HTML next: "<u>M</u>ake"
  // becomes "&amp;Make" and is read back as "&Make".
  html.replace(QStringLiteral("<u>"), QStringLiteral("&amp;")).replace(QStringLiteral("</u>"), QString());
  QString plain = QTextDocumentFragment::fromHtml(html).toPlainText();
  // Non-breaking spaces become plain ones, and both the line separator and the newline become CR,
  // so the expected texts can be written with ordinary spaces and \r.
  plain.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x2028), QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return plain;
}

TEST(Backup1, TextsByModeAndDirection) {
  // One row for each mode. K is the wording used in the title and the instructions, W the shorter
  // wording in the deletion question; W is null for restores, whose branch does not read it.
  struct Case {
    int mode;
    const char* K;
    const char* W;  // backups only
  };
  const std::vector<Case> cases = {
      {0, "Recipes from Cookbook #3", "Recipe"},   {1, "Recipes from Cookbook #3", nullptr},
      {14, "Basic Files", "Basic"},                {15, "Basic Files", nullptr},
      {16, "Emergency Files", "Emergency"},        {17, "Emergency Files", nullptr},
      {18, "Additional Files", "Additional"},      {19, "Additional Files", nullptr},
      {34, "2026 Menu Planner File", " 2026 Menu Planner"}, {35, "2026 Menu Planner File", nullptr},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.mode);
    WindowFixture fx;
    HINFO1::CurrentCookbook = 3;
    // The fraction shows that the year is cut and not rounded: 2026.7 has to give 2026 in the
    // captions and in PlanYear, where rounding would give 2027.
    HINFO1::MsgAnswer = 2026.7;
    // In this table even modes are backups and odd ones the matching restores, so 14 backs up the
    // set that 15 restores. Restores are opened with RestoreFlag 99.
    const bool restore = cs.mode % 2 == 1;
    auto& w = fx.open(cs.mode, restore ? 99 : 0);
    const QString K = cs.K;
    if (!restore) {
      EXPECT_EQ(w.windowTitle(), "Backup " + K);
      EXPECT_EQ(label1Caption(w.Label1).toStdString(),
                ("This utility allows you to make a backup disk(s) of the " + K +
                    " contained within this program.  To make the backup disk(s), first insert a blank formatted disk "
                    "in Drive a: or select location for backup, then select Drive or location from the Drives and or "
                    "Folders lists below, then Click the &Make Backup Button and follow directions as they appear.").toStdString());
      EXPECT_EQ(w.SSCommand2->text(), "&Make Backup");
      EXPECT_TRUE(w.mOM->isVisible());
      EXPECT_FALSE(w.mOR->isVisible());
      // The deletion question names the set and the path shown.
      w.Dir1->setPath(fx.stick);
      // The answer is queued before the click, since the question is asked inside the handler. No
      // ends the matter there, so only the wording of the box is examined.
      fx.desktop.answerMsgBox(platform::No);
      w.SSCommand2_Click();
      const auto box = fx.desktop.callsOf(DesktopCall::MsgBox).back();
      // For mode 34, W begins with a space, so the question reads "existing  2026" with two
      // spaces. The later tests on the year set match that same spacing.
      EXPECT_EQ(box.text, QStringLiteral("This utility will first Delete all existing ") + cs.W +
                              " files\rlocated in Path: [STICK] " + fx.stick + "/\r\rProceed?");
      EXPECT_EQ(box.title, "Delete Files");
      EXPECT_EQ(box.buttons, platform::mb::YesNoCancel + platform::mb::Question + platform::mb::DefaultButton2);
    } else {
      EXPECT_EQ(w.windowTitle(), "Restore " + K + " from Backup Media");
      EXPECT_EQ(label1Caption(w.Label1).toStdString(),
                ("Restore " + K + " from backup media to Tavolette Program.\rCAUTION: RESTORE FUNCTION WILL FIRST "
                "ERASE ALL EXISTING " + K.toUpper() + " IN THE PROGRAM AND THEN RESTORE FILES.\rTo restore, first "
                "place backup disk in Drive a: or select backup files location, then select Drive and or folder from "
                "the Drive/Folders lists below, then Click &Restore " + K + " Button and follow directions as they "
                "appear.").toStdString());
      EXPECT_EQ(w.SSCommand2->text(), "&Restore " + K);
      EXPECT_FALSE(w.mOM->isVisible());
      EXPECT_TRUE(w.mOR->isVisible());
    }
    // MsgAnswer holds a year in every case, but only the planner modes 34 and 35 may take it over;
    // the others must leave PlanYear at 0.
    EXPECT_EQ(w.PlanYear, cs.mode >= 34 ? 2026 : 0);
  }
}

TEST(Backup1, UnknownModesAndYearsNeverStart) {
  struct Case {
    int mode, flag;
    double year;
  };
  // Modes 2 and 36 are not in the table of known modes, 34 has no year, 35 has a year of five
  // digits, and 16 is a backup mode opened with the restore flag.
  for (const Case cs : {Case{2, 0, 0}, Case{36, 0, 0}, Case{34, 0, 0}, Case{35, 99, 10000}, Case{16, 99, 0}}) {
    SCOPED_TRACE(cs.mode);
    WindowFixture fx;
    HINFO1::MsgAnswer = cs.year;
    auto& w = fx.open(cs.mode, cs.flag);
    // The stick would normally enable the start button, so its staying disabled here is due to the
    // mode, flag or year and not to the folder.
    w.Dir1->setPath(fx.stick);
    EXPECT_FALSE(w.SSCommand2->isEnabled());
    // Calling the handlers directly bypasses the disabled controls. Each handler has to refuse by
    // itself, with no question asked and no file written.
    w.SSCommand2_Click();
    w.mOM_Click();
    w.mOR_Click();
    EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
    EXPECT_TRUE(QDir(fx.stick).entryList(QDir::Files).isEmpty());
  }
}

TEST(Backup1, StartIsEnabledOnlyAwayFromTheProgramFolder) {
  WindowFixture fx;
  fx.write(fx.program + "/Appenfil.db1", "");
  auto& w = fx.open(0, 0);
  EXPECT_EQ(w.Dir1->path(), fx.program);
  EXPECT_EQ(w.Label5->text(), fx.program + "/");
  EXPECT_FALSE(w.SSCommand2->isEnabled());
  EXPECT_FALSE(w.mOM->isEnabled());
  EXPECT_FALSE(w.SSPanel2->isVisible());
  EXPECT_FALSE(w.ProgressBar1->isVisible());

  // The folder directly above the program folder is already far enough away; only the program
  // folder itself is barred.
  w.Dir1->setPath(fx.c);
  EXPECT_TRUE(w.SSCommand2->isEnabled());
  w.Dir1->setPath(fx.program);
  EXPECT_FALSE(w.SSCommand2->isEnabled());

  // The program folder under another name is still the program folder.
  ASSERT_EQ(symlink(fx.program.toUtf8().constData(), (fx.c + "/link").toUtf8().constData()), 0);
  // The link's path differs as text from the program folder's, so comparing strings would let it
  // through. The two have to be recognised as the same folder.
  w.Dir1->setPath(fx.c + "/link");
  EXPECT_FALSE(w.SSCommand2->isEnabled());
  // A drive change enables the menu item; on the link it is refused.
  w.Drive1->setDriveIndex(1);
  EXPECT_TRUE(w.mOM->isEnabled());
  w.Dir1->setPath(fx.c + "/link");
  w.mOM_Click();
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  // DiskInfo.bk1 is the file a completed backup leaves at its destination, so its absence shows
  // that nothing was written into the program folder through the link.
  EXPECT_FALSE(QFileInfo::exists(fx.program + "/DiskInfo.bk1"));

  // A drive that cannot be read: the message, then the first drive at the program folder, once.
  fx.desktop.answerMsgBox(platform::OK, "Device/Drive is Unavailable!");
  // Index 2 is drive E:, whose folder was never created.
  w.Drive1->setDriveIndex(2);
  const auto box = fx.desktop.callsOf(DesktopCall::MsgBox).back();
  EXPECT_EQ(box.title, "Device/Drive Error");
  EXPECT_EQ(box.buttons, platform::mb::OKOnly + platform::mb::Critical);
  EXPECT_EQ(w.Drive1->drive(), fx.c);
  EXPECT_EQ(w.Dir1->path(), fx.program);
  EXPECT_FALSE(w.SSCommand2->isEnabled());
  // The menu item and the start button follow different rules: the drive change leaves the item
  // enabled even though the folder is the program folder again. The handler's own check is what
  // refuses a run there.
  EXPECT_TRUE(w.mOM->isEnabled());
  // Falling back to the first drive is itself a drive change and must not bring up the message
  // again. The count also covers the refused menu click above, which showed no box.
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).size(), 1u);
}

TEST(Backup1, DispatchesAndWhatTheyLeave) {
  WindowFixture fx;
  // Cookbook 1 is the one the fixture makes current, so this is the recipe that the backup picks
  // up.
  ASSERT_TRUE(testing_support::CookbookBuilder(1)
                  .recipe("Soups", "Bean Soup", 1, testing_support::Recipe().line(1, "1", "cup", "beans"))
                  .write());
  // No or Cancel at the question: nothing happens.
  auto& w = fx.open(0, 0);
  w.Dir1->setPath(fx.stick);
  // The same question is declined once through the button and once through the menu item, as both
  // lead to the same run.
  fx.desktop.answerMsgBox(platform::No, "Proceed?");
  w.SSCommand2_Click();
  fx.desktop.answerMsgBox(platform::Cancel, "Proceed?");
  w.mOM_Click();
  EXPECT_FALSE(w.SSPanel2->isVisible());
  EXPECT_TRUE(QDir(fx.stick).entryList(QDir::Files).isEmpty());

  // A completed recipe backup disables start and the menu item.
  w.Drive1->setDriveIndex(1);
  w.Dir1->setPath(fx.stick);
  fx.desktop.answerMsgBox(platform::Yes, "Proceed?");
  w.SSCommand2_Click();
  EXPECT_EQ(w.SSPanel2->caption(), "Backup Complete");
  EXPECT_TRUE(w.SSPanel2->isVisible());
  EXPECT_FALSE(w.ProgressBar1->isVisible());
  EXPECT_FALSE(w.SSCommand2->isEnabled());
  EXPECT_FALSE(w.mOM->isEnabled());
  EXPECT_TRUE(QFileInfo::exists(fx.stick + "/DiskInfo.bk1"));
  EXPECT_EQ(w.BackupPath, (fx.stick + "/").toStdString());
  // A folder change enables start, a drive change both.
  w.Dir1->setPath(fx.d);
  EXPECT_TRUE(w.SSCommand2->isEnabled());
  EXPECT_FALSE(w.mOM->isEnabled());
  // Drive 1 is already selected, so the test goes by way of drive 0 to make choosing it a real
  // change.
  w.Drive1->setDriveIndex(0);
  w.Drive1->setDriveIndex(1);
  EXPECT_TRUE(w.mOM->isEnabled());

  // The close box and Exit both reset the modes.
  w.close();
  EXPECT_EQ(HINFO1::BackupMode, 0);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
  // The restore reads the backup that was just written to the stick, so this part depends on the
  // steps before it. From here on w refers to a destroyed window.
  auto& r = fx.open(1, 99);
  r.Dir1->setPath(fx.stick);
  fx.desktop.answerMsgBox(platform::Yes, "Delete all existing Recipe files");
  r.SSCommand2_Click();
  EXPECT_EQ(r.SSPanel2->caption(), "Restoration Completed");
  EXPECT_FALSE(r.SSCommand2->isEnabled());
  EXPECT_FALSE(r.mOR->isEnabled());
  r.SSCommand1_Click();
  EXPECT_FALSE(r.isVisible());
  EXPECT_EQ(HINFO1::BackupMode, 0);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
}

TEST(Backup1, CancelledStorageBackupAndTheCloseBoxMidStep) {
  WindowFixture fx;
  for (const char* n : {"EmerE1.Fil", "EmerE3.Fil", "EmerE4.Fil"}) fx.write(fx.program + "/" + n, "x");
  auto& w = fx.open(16, 0);
  w.Dir1->setPath(fx.stick);
  // With no room on the stick, the first attempt to store a file leads to the disk-full question,
  // which is then answered with Cancel.
  platform::setFolderCapacity(fx.stick.toStdString(), 0);
  fx.desktop.answerMsgBox(platform::Yes, "Delete all existing Emergency files")
      .answerMsgBox(platform::Cancel, "Disk is either Full")
      .answerMsgBox(platform::OK, "You have cancelled the backup proceedure!");
  // A value other than 0 is planted so that finding 0 afterwards proves the cancelled run cleared
  // it.
  HINFO1::MsgAnswer = 5;
  w.SSCommand2_Click();
  EXPECT_EQ(w.SSPanel2->caption(), "Backup Terminated by User");
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  // Unlike a completed recipe backup, a cancelled run leaves start enabled, and the second run
  // below relies on that.
  EXPECT_TRUE(w.SSCommand2->isEnabled());

  // While a step runs, the close box is ignored and nothing else starts.
  platform::clearFolderCapacities();
  // Starts as true so that the test also fails if the hook never gets to act while a step is
  // running.
  bool closedMidStep = true;
  // The fault hook serves as a way into the middle of a run: at a sync, while the window reports
  // running, it checks the controls and tries to close. It returns false throughout, so no file
  // operation is made to fail.
  platform::setFaultHook([&](platform::FileOp op, const std::string&) {
    if (op == platform::FileOp::Sync && w.running()) {
      EXPECT_FALSE(w.SSCommand2->isEnabled());
      EXPECT_FALSE(w.SSCommand1->isEnabled());
      EXPECT_FALSE(w.mOe->isEnabled());
      w.close();
      closedMidStep = !w.isVisible();
    }
    return false;
  });
  fx.desktop.answerMsgBox(platform::Yes, "Delete all existing Emergency files");
  w.SSCommand2_Click();
  platform::setFaultHook(nullptr);
  EXPECT_FALSE(closedMidStep);
  EXPECT_EQ(w.SSPanel2->caption(), "Backup Complete");
  // Closing resets BackupMode to 0, so the 16 still standing confirms that the close attempt had
  // no effect on the modes either.
  EXPECT_EQ(HINFO1::BackupMode, 16);
  EXPECT_EQ(fx.read(fx.stick + "/EmerE1.EmE"), "x");
}

TEST(Backup1, YearBackupKeepsStartEnabled) {
  WindowFixture fx;
  // The file name begins with a space, and the size is 431 * 700 = 301,700 bytes. The copy on the
  // stick must have exactly that size.
  fx.write(fx.program + "/ 2026.Mnu", std::string(431 * 700, ' '));
  HINFO1::MsgAnswer = 2026;
  auto& w = fx.open(34, 0);
  w.Dir1->setPath(fx.stick);
  fx.desktop.answerMsgBox(platform::Yes, "existing  2026 Menu Planner files");
  w.SSCommand2_Click();
  EXPECT_EQ(w.SSPanel2->caption(), "Backup Complete");
  // The year set differs here from the recipe set, whose finished backup disables the start
  // button.
  EXPECT_TRUE(w.SSCommand2->isEnabled());
  EXPECT_EQ(fx.read(fx.stick + "/ 2026.Mb1").size(), 431u * 700);
}

TEST(Backup1, OptionsPopupWhereTheRightButtonIsReleased) {
  WindowFixture fx;
  auto& w = fx.open(16, 0);
  // The casts give the list a single element type, as the targets are of different widget classes.
  for (QWidget* target : {static_cast<QWidget*>(w.Form), static_cast<QWidget*>(w.Label3),
                          static_cast<QWidget*>(w.SSCommand1), static_cast<QWidget*>(w.SSCommand2)}) {
    const int before = w.popups;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    // Exactly one more is expected: a release that was counted again on its way up to a parent
    // widget would give two.
    EXPECT_EQ(w.popups, before + 1) << target->objectName().toStdString();
  }
  const int before = w.popups;
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  // The panel is the counter-example: a right-button release on it must leave the count as it was.
  QApplication::sendEvent(w.SSPanel1, &release);
  EXPECT_EQ(w.popups, before);
}

// Checks size and position against main screen measures given in twips. The tolerance of 15 twips
// is one pixel at 96 dpi, which allows for rounding to whole pixels.
TEST(Backup1, PlacementOnTheMainScreen) {
  using platform::pixelsToTwips;
  for (int mode : {0, 9}) {
    SCOPED_TRACE(mode);
    WindowFixture fx;
    HINFO1::ScreenMode = int16_t(mode);
    HINFO1::MainWidth = 15000;
    HINFO1::MainHeight = 10500;
    auto& w = fx.open(16, 0);
    w.Form_Activate();
    QApplication::processEvents();
    // In the full display the window's outer size, frame and title bar included.
    const QSize size = mode == 0 ? w.frameGeometry().size() : w.size();
    const int width = pixelsToTwips(size.width()), height = pixelsToTwips(size.height());
    if (mode == 0) {
      // 0.6 of the main width 15000 is 9000, and 0.712 of the main height 10500 is 7476.
      EXPECT_NEAR(width, 9000, 15);
      EXPECT_NEAR(height, 7476, 15);
    } else {
      EXPECT_NEAR(pixelsToTwips(w.Form->height()), 6285, 15);
      EXPECT_NEAR(pixelsToTwips(w.Form->width()), 7125, 15);
    }
    // Centred across the main screen, and 415 twips below centre vertically. With the full-display
    // size that is 7500 - 4500 = 3000 for x and 5250 - 3738 + 415 = 1927 for y.
    EXPECT_NEAR(pixelsToTwips(w.x()), 7500 - width / 2, 15);
    EXPECT_NEAR(pixelsToTwips(w.y()), 5250 - height / 2 + 415, 15);
  }
}

// In the full display the window is 0.6 of the main screen's outer width
// and 0.712 of its outer height, frame and title bar included, as shown by
// the main screen; not a share of its face.
TEST(Backup1, InTheFullDisplayItIsAShareOfTheMainScreensOuterSize) {
  using platform::pixelsToTwips;
  using platform::twipsToPixels;
  for (const QRect& face : testing_support::kMainScreenFaces) {
    SCOPED_TRACE(face.width());
    WindowFixture fx;
    HINFO1::ScreenMode = 0;
    testing_support::FramedMainScreen main(face);
    // Without a frame the outer size and the face would be the same, and the test could not tell
    // which of them the share was taken from.
    ASSERT_TRUE(main.framed);
    const QSize expected = main.outerShare(0.6, 0.712);
    auto& w = fx.open(16, 0);
    // The frame's measures are dependable only once the window system has shown the window, so the
    // size is not set before then.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Form_Activate();
    // The window system may apply a resize later, so the size is polled until it matches or the
    // wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.frameGeometry().size() == expected; }))
        << "outer " << w.frameGeometry().width() << "x" << w.frameGeometry().height() << ", expected "
        << expected.width() << "x" << expected.height();
  }
}

// With a picture for background, the picture covers the surface down to the
// window's bottom edge in both display modes: no band of the window's colour
// is left under it, looking like a strip below the panel.
TEST(Backup1, BackgroundPictureReachesTheBottomEdge) {
  for (int mode : {0, 9}) {
    SCOPED_TRACE(mode);
    WindowFixture fx;
    HINFO1::ScreenMode = int16_t(mode);
    HINFO1::MainWidth = 12000;
    HINFO1::MainHeight = 8715;
    HINFO1::MainBackground = std::string("WP1");
    auto& w = fx.open(16, 0);
    w.Form_Activate();
    QApplication::processEvents();
    ASSERT_FALSE(w.Image1->isHidden());
    // Together with the check that y is 0, an equal bottom edge means the picture spans the full
    // height of the surface.
    EXPECT_EQ(w.Image1->geometry().bottom(), w.Form->rect().bottom());
    EXPECT_EQ(w.Image1->y(), 0);
  }
}

// A caller as the planner and the storage window hand over: the modes set,
// the utility run until it closes, the modes back at 0.
void standInCaller(int mode, int flag, double year, const std::function<void()>& utility) {
  HINFO1::RestoreFlag = int16_t(flag);
  HINFO1::BackupMode = int16_t(mode);
  HINFO1::MsgAnswer = year;
  // The utility has to build its window inside this call, after the modes are set, and close it
  // before returning, as the checks below expect that closing to have reset them.
  utility();
  EXPECT_EQ(HINFO1::BackupMode, 0);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
}

TEST(Backup1, StandInCallersOfTheYearAndStorageSets) {
  WindowFixture fx;
  const std::string year(431 * 700, 'y');
  fx.write(fx.program + "/ 2026.Mnu", year);
  // Each file holds its own name, so a restore that mixed the files up would show in the contents.
  for (const char* n : {"EmerE1.Fil", "EmerE3.Fil", "EmerE4.Fil"}) fx.write(fx.program + "/" + n, n);
  // The utility as main.cpp gives it, with the user's steps in place of the event loop.
  auto utility = [&](const char* question) {
    // Returns the utility for one question. The inner lambda refers to fx, so it may be run only
    // while the fixture lives; here each is run at once.
    return [&fx, question] {
      TestBackup1 w;
      w.show();
      w.Dir1->setPath(fx.stick);
      fx.desktop.answerMsgBox(platform::Yes, question);
      w.SSCommand2_Click();
      w.SSCommand1_Click();
    };
  };
  // Both backups go to the same stick before the program's files are overwritten, so the old
  // contents can come back only from there. The restores then run in the same order.
  standInCaller(34, 0, 2026, utility("existing  2026 Menu Planner files"));
  standInCaller(16, 0, 0, utility("existing Emergency files"));
  fx.write(fx.program + "/ 2026.Mnu", "changed");
  fx.write(fx.program + "/EmerE1.Fil", "changed");
  standInCaller(35, 99, 2026, utility("Menu Planner files"));
  standInCaller(17, 99, 0, utility("Emerg. files"));
  // Compared inside EXPECT_TRUE so that a failure does not print two strings of up to 301,700
  // characters.
  EXPECT_TRUE(fx.read(fx.program + "/ 2026.Mnu") == year);
  EXPECT_EQ(fx.read(fx.program + "/EmerE1.Fil"), "EmerE1.Fil");
}

}  // namespace

namespace {

// The environment variable must be set before this is called, which the test ensures by skipping
// otherwise. The folder it names must already exist, as saving a picture does not create it.
void grab(QWidget& w, const char* name) {
  const QString folder = QString::fromLocal8Bit(std::getenv("TAV_BACKUP_SHOTS"));
  EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
}

// Pictures of the window after a backup over two small sticks and after its restore.
TEST(Backup1, GrabsTheWindow) {
  if (!std::getenv("TAV_BACKUP_SHOTS")) GTEST_SKIP() << "TAV_BACKUP_SHOTS not set";
  WindowFixture fx;
  ASSERT_TRUE(testing_support::CookbookBuilder(1)
                  .generate(60, [](int r) { return testing_support::Recipe().line(1, std::to_string(r), "cup", "rice").record(); },
                            [](int r) { return "Dish " + std::to_string(r); })
                  .write());
  const QString second = fx.d + "/Second";
  QDir().mkpath(second);
  // The capacity comes to 8,800 + 180 + 81,800 = 90,780, chosen with the 60 recipes so that the
  // backup runs over onto a second disk.
  platform::setFolderCapacity(fx.stick.toStdString(), 22 * 400 + 180 + 40 * 2045);
  auto& w = fx.open(0, 0);
  w.Drive1->setDriveIndex(1);
  w.Dir1->setPath(fx.stick);
  fx.desktop.answerMsgBox(platform::Yes, "Proceed?")
      .answerMsgBox(platform::OK, "Please Insert Backup Disk #2")
      .answerFolder(second);
  w.SSCommand2_Click();
  EXPECT_EQ(w.SSPanel2->caption(), "Backup Complete");
  grab(w, "backup1_backup.png");
  w.SSCommand1_Click();

  auto& r = fx.open(1, 99);
  r.Drive1->setDriveIndex(1);
  r.Dir1->setPath(fx.stick);
  // The restore starts again from the first stick and is sent to the second folder by its own
  // prompts, which are worded differently from those of the backup.
  fx.desktop.answerMsgBox(platform::Yes, "Delete all existing Recipe files")
      .answerMsgBox(platform::OK, "Please insert Backup Disk #2")
      .answerMsgBox(platform::OK, "Please insert Backup Disk #2")
      .answerFolder(second);
  r.SSCommand2_Click();
  EXPECT_EQ(r.SSPanel2->caption(), "Restoration Completed");
  grab(r, "backup1_restore.png");
}

}  // namespace

// After a run the focus is back where the user started it, on a control
// that shows and takes it; where the run has left that control disabled (the
// start button after a finished recipe backup or a restore), on the
// window's first control, the drive list.
TEST(Backup1, AfterARunTheFocusIsBackWhereTheUserStartedIt) {
  enum class Start { ByTheButton, ByTheMenuFromTheFolders };
  struct Case {
    const char* name;
    int mode, restoreFlag;
    Start start;
    const char* question;
    // A function and not a pointer, because the table is built before any window exists; it is
    // called once the run is over.
    std::function<QWidget*(Backup1&)> expected;
  };
  const Case cases[] = {
      {"a recipe backup by its button", 0, 0, Start::ByTheButton, "Proceed?",
       [](Backup1& b) -> QWidget* { return b.Drive1; }},
      {"a recipe backup by the menu", 0, 0, Start::ByTheMenuFromTheFolders, "Proceed?",
       [](Backup1& b) -> QWidget* { return b.Dir1; }},
      {"a year backup by its button", 34, 0, Start::ByTheButton, "Proceed?",
       [](Backup1& b) -> QWidget* { return b.SSCommand2; }},
      {"a recipe restore by its button", 1, 99, Start::ByTheButton,
       "Delete all existing Recipe files", [](Backup1& b) -> QWidget* { return b.Drive1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture fx;
    ASSERT_TRUE(
        testing_support::CookbookBuilder(1)
            .recipe("Soups", "Bean Soup", 1, testing_support::Recipe().line(1, "1", "cup", "beans"))
            .write());
    fx.write(fx.program + "/ 2026.Mnu", std::string(431 * 700, ' '));
    HINFO1::MsgAnswer = 2026;
    // Each case has a fresh fixture and so an empty stick, which is why a restore case first makes
    // its own backup.
    if (c.restoreFlag == 99) {
      // A backup on the stick to restore from.
      auto& b = fx.open(0, 0);
      b.Dir1->setPath(fx.stick);
      fx.desktop.answerMsgBox(platform::Yes, "Proceed?");
      b.SSCommand2_Click();
      b.close();
    }
    auto& w = fx.open(c.mode, c.restoreFlag);
    w.activateWindow();
    // Qt reports a focus widget only for an active window, so without this wait the focus check
    // could find none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The drive change enables the menu item; triggering a disabled action would do nothing and no
    // run would start.
    w.Drive1->setDriveIndex(1);
    w.Dir1->setPath(fx.stick);
    fx.desktop.answerMsgBox(platform::Yes, c.question);
    if (c.start == Start::ByTheButton) {
      // A real click, unlike a direct call of the handler, also gives the button the focus, and
      // that is the starting point this case needs.
      QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
    } else {
      w.Dir1->setFocus();
      w.mOM->trigger();
    }
    // The focus says something only after a completed run, so the test stops here if the question
    // was not accepted or the run broke off.
    ASSERT_TRUE(w.SSPanel2->caption() == "Backup Complete" ||
                w.SSPanel2->caption() == "Restoration Completed")
        << w.SSPanel2->caption().toStdString();
    QWidget* expected = c.expected(w);
    EXPECT_EQ(QApplication::focusWidget(), expected)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no control");
    EXPECT_TRUE(expected->isVisible() && expected->isEnabled());
  }
}
