// The Utilities menu's hand-over of the selected year's file to the backup
// and restore utility, through a scripted stand-in.
#include <QComboBox>

#include <functional>

#include <gtest/gtest.h>

#include "platform/month_view.h"
#include "shared/hinfo1.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;

namespace {

// What Backup1 does with the hand-over: it sees the three values, resets
// the mode and the flag, and a restore puts other bytes into the year file.
struct StandIn {
  // The function handed out captures this, so the StandIn must stay where it is for as long as the
  // window may call it.
  ZcalandarFixture& fx;
  int calls = 0;
  int16_t mode = 0, flag = 0;
  double year = 0;
  std::function<void()> operator()() {
    return [this] {
      ++calls;
      // Copied before the reset below, since the shared values are back at 0 when the test gets to
      // look. The year travels in MsgAnswer.
      mode = HINFO1::BackupMode;
      flag = HINFO1::RestoreFlag;
      year = HINFO1::MsgAnswer;
      if (mode == 35) {
        menu_planner::DayLines lines;
        lines[0] = "Restored eggs";
        // 52 x 700 = 36,400 zero bytes go ahead of the encoded record, which puts it where the
        // window reads 5 March 2024.
        fx.folder.write(" 2024.Mnu", std::string(52 * 700, '\0') + menu_planner::encodeDayRecord(lines));
      }
      HINFO1::BackupMode = 0;
      HINFO1::RestoreFlag = 0;
    };
  }
};

}  // namespace

TEST(ZcalandarUtilities, WithoutTheUtilityBothItemsStayDisabled) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.mU_Click();
  EXPECT_FALSE(f.mUB->isEnabled());
  EXPECT_FALSE(f.mUR->isEnabled());
}

TEST(ZcalandarUtilities, AnEmptyYearDisablesBackup) {
  ZcalandarFixture fx;
  StandIn standIn{fx};
  auto& f = fx.open();
  f.setBackupUtility(standIn());
  f.mU_Click();
  EXPECT_FALSE(f.mUB->isEnabled());  // the load left the file empty
  EXPECT_TRUE(f.mUR->isEnabled());
  typeInto(f.Text1[0], QStringLiteral("Eggs"));
  f.Command1_Click();
  // The items are set when the menu opens, so it is opened again after the save: the file now has
  // content and Backup becomes available.
  f.mU_Click();
  EXPECT_TRUE(f.mUB->isEnabled());
}

TEST(ZcalandarUtilities, BackupAsksAboutUnsavedLinesFirst) {
  ZcalandarFixture fx;
  StandIn standIn{fx};
  auto& f = fx.open();
  f.setBackupUtility(standIn());
  typeInto(f.Text1[0], QStringLiteral("Eggs"));
  const QString question = QStringLiteral("Save changes/entries before next action or exiting?");
  fx.desktop.answerMsgBox(platform::Cancel, question);
  f.mUB_Click();
  // Cancel stops before the hand-over and leaves the line and DayChanged as they were, which is
  // why the second try asks again.
  EXPECT_EQ(standIn.calls, 0);
  EXPECT_EQ(f.DayChanged, 1);
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Eggs"));

  fx.desktop.answerMsgBox(platform::Yes, question);
  f.mUB_Click();
  EXPECT_EQ(standIn.calls, 1);
  EXPECT_EQ(fx.saved(5, 3)->at(0), "Eggs");  // saved before the hand-over
  EXPECT_EQ(standIn.mode, 34);
  EXPECT_EQ(standIn.flag, 0);
  EXPECT_EQ(standIn.year, 2024);
  EXPECT_EQ(HINFO1::BackupMode, 0);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
}

TEST(ZcalandarUtilities, RestoreReloadsTheWindowFromTheRestoredFile) {
  ZcalandarFixture fx;
  StandIn standIn{fx};
  auto& f = fx.open();
  HINFO1::FamilyName = "Rossi";
  // The name was set after the opening, so the caption is brought up to date by hand; the reload
  // must then keep it.
  f.setWindowTitle(f.captionText());
  f.setBackupUtility(standIn());
  f.mUR_Click();
  EXPECT_EQ(standIn.mode, 35);
  EXPECT_EQ(standIn.flag, 99);
  EXPECT_EQ(standIn.year, 2024);
  EXPECT_EQ(HINFO1::BackupMode, 0);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
  EXPECT_EQ(f.MonthView1->value(), QDate(2024, 3, 5));
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Restored eggs"));
  // Still 31 and not 62: the reload refills the list instead of adding to it.
  EXPECT_EQ(f.Combo5->count(), 31);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rossi Tavolette - Menu Planner"));
  EXPECT_TRUE(f.Command2->isEnabled());
  // Shared by the whole program, so it is cleared for the tests that follow.
  HINFO1::FamilyName.clear();
}

TEST(ZcalandarUtilities, RestoreWithUnsavedLinesAsksAndCancelStops) {
  ZcalandarFixture fx;
  StandIn standIn{fx};
  auto& f = fx.open();
  f.setBackupUtility(standIn());
  typeInto(f.Text1[2], QStringLiteral("Typed"));
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save changes/entries"));
  f.mUR_Click();
  EXPECT_EQ(standIn.calls, 0);
  EXPECT_EQ(f.Text1[2]->text(), QStringLiteral("Typed"));
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes/entries"));
  f.mUR_Click();
  EXPECT_EQ(standIn.calls, 1);
  EXPECT_EQ(f.Text1[2]->text(), QString());
}
