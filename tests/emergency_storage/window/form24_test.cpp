// The Emergency Storage window driven as a user drives it: opened from the
// main screen, filled from the shipped defaults, entered through the grid,
// the Input Box and the calendar, switched between views, saved, backed up,
// restored and closed.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include "emergency_storage/storage_files.h"
#include "form24_fixture.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/month_view.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/quoted_line_file.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "support/section_checks.h"
#include "support/user_input.h"

using platform::Cancel;
using platform::No;
using platform::OK;
using platform::Yes;
using testing_support::DesktopCall;

namespace {

// Today is 20 December 2009 in every test here.
struct Today {
  Today() {
    shared::dates::setNowSource([] { return QDateTime(QDate(2009, 12, 20), QTime(12, 0)); });
  }
  ~Today() { shared::dates::setNowSource(nullptr); }
};

std::vector<std::string> savedTable(const Form24Fixture& fx) {
  return QuotedLineFile::decode(fx.folder.bytes("EmerE1.Fil"));
}

std::string row2Item(const Form24Fixture& fx) {
  return QuotedLineFile::decode(fx.folder.bytes("EmerE3.Fil"))[1];
}

// A key that types one character, whatever the keyboard.
void typeCharacter(QWidget* box, QChar ch) { testing_support::typeCharacters(box, QString(ch)); }

// A table file whose row 2 holds an item with 5 lbs on hand.
void writeTable(Form24Fixture& fx, const std::string& family = "3") {
  std::vector<std::string> items(480);
  items[8] = "Rice";
  items[8 + 2] = "2 lbs";
  items[8 + 4] = "5 lbs";
  items[10 * 8] = "Water";  // row 11
  fx.folder.write("EmerE1.Fil", QuotedLineFile::encode(items));
  fx.folder.write("FdsB2.Fil", "\"" + family + "\"\r\n");
}

}  // namespace

TEST(Form24, MainRoadFromTheMainScreenToSaveAndExit) {
  Today today;
  Form24Fixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, "Miller"));
  TestForm24& f = fx.open();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Miller Tavolette - Emergency Storage"));
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());
  EXPECT_FALSE(fx.main->isVisible());
  EXPECT_EQ(HINFO1::StorageKind, 1);
  EXPECT_EQ(f.Grid1->rows(), 61);
  EXPECT_EQ(fx.cell(0, 5), "Last\rAction\rDate\r(mm/dd/yy)");
  EXPECT_EQ(f.Text2->text(), QStringLiteral("1"));
  EXPECT_FALSE(f.Command3D1[0]->isEnabled());

  fx.desktop.answerMsgBox(Yes, QStringLiteral("Replace Item Titles with Default Titles?"));
  fx.click(f.Command4);
  EXPECT_EQ(fx.cell(2, 0), row2Item(fx));
  fx.desktop.answerMsgBox(Yes, QStringLiteral("with Default Amounts?"));
  fx.click(f.Command5);
  EXPECT_EQ(fx.cell(2, 2), "300 lbs");

  f.Text2->setFocus();
  f.Text2->selectAll();
  fx.type(f.Text2, QStringLiteral("4"));
  EXPECT_EQ(fx.cell(2, 1), "4");
  EXPECT_EQ(fx.cell(2, 3), "1200 lbs");
  EXPECT_EQ(fx.cell(11, 3), "1460 gals");
  EXPECT_EQ(f.model.DataChanged, 1);

  fx.clickCell(2, 6);  // an addition
  EXPECT_TRUE(f.Text1->hasFocus());
  fx.type(f.Text1, QStringLiteral("50"));
  EXPECT_EQ(fx.cell(2, 4), "50 lbs");
  EXPECT_TRUE(f.Command6->hasFocus());
  fx.clickCell(2, 7);  // a use
  fx.type(f.Text1, QStringLiteral("10"));
  EXPECT_EQ(fx.cell(2, 4), "40 lbs");
  EXPECT_EQ(fx.cell(2, 6), "");

  fx.clickCell(2, 5);  // the date, from the calendar
  ASSERT_TRUE(f.MonthView1->isVisible());
  EXPECT_EQ(f.MonthView1->value(), QDate(2009, 12, 20));  // today
  fx.clickDay(25);
  EXPECT_EQ(fx.cell(2, 5), "12/25/09");
  EXPECT_FALSE(f.MonthView1->isVisible());

  fx.click(f.Command6);
  EXPECT_EQ(f.model.DataChanged, 0);
  const auto items = savedTable(fx);
  ASSERT_EQ(items.size(), 480u);
  const std::vector<std::string> row1(items.begin(), items.begin() + 8);
  EXPECT_EQ(row1, (std::vector<std::string>{"FOOD", "*", "*", "*", "*", "*", "*", "*"}));
  const std::vector<std::string> row2(items.begin() + 8, items.begin() + 16);
  EXPECT_EQ(row2, (std::vector<std::string>{row2Item(fx), " 4", "300 lbs", " 1200 lbs", "40 lbs",
                                            "12/25/09", "", "10"}));
  EXPECT_EQ(fx.folder.bytes("FdsB2.Fil"), "\"4\"\r\n");
  EXPECT_EQ(QuotedLineFile::encode(items), fx.folder.bytes("EmerE1.Fil"));

  const QPoint place = f.pos();
  fx.click(f.Command2);  // nothing unsaved: no question
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(fx.main->isVisible());
  EXPECT_EQ(fx.main->pos(), place);
  EXPECT_EQ(HINFO1::StorageKind, 0);
}

// A fresh folder: the title rows show from the first opening the "*" the
// first save writes into them, so their amount cells take no entry that the
// save would drop; the table is not changed by it and saves as it always has.
TEST(Form24, FreshTitleRowsShowTheirMarksAndTakeNoEntry) {
  Today today;
  Form24Fixture fx;
  TestForm24& f = fx.open();
  for (int r : storage::StorageTitleRows)
    for (int c = 1; c < storage::kColumns; ++c) EXPECT_EQ(fx.cell(r, c), "*") << r << "," << c;
  EXPECT_EQ(fx.cell(2, 1), "");
  EXPECT_EQ(f.model.DataChanged, 0);

  fx.desktop.answerMsgBox(Yes, QStringLiteral("Replace Item Titles with Default Titles?"));
  fx.click(f.Command4);
  for (const auto& [row, col] : {std::pair{12, 4}, std::pair{1, 2}, std::pair{46, 6}}) {
    SCOPED_TRACE(row * 10 + col);
    fx.clickCell(2, 0);
    fx.clickCell(row, col);
    EXPECT_EQ(f.Grid1->row(), row);
    EXPECT_EQ(f.Grid1->col(), 0);
    EXPECT_EQ(f.model.InputColumn, 0);
    EXPECT_FALSE(f.Text1->hasFocus());
  }

  fx.click(f.Command6);
  const auto titles = QuotedLineFile::decode(fx.folder.bytes("EmerE3.Fil"));
  std::vector<std::string> items;
  for (int r = 1; r <= storage::kRows; ++r)
    for (int c = 0; c < storage::kColumns; ++c)
      items.push_back(c == 0 ? titles[static_cast<size_t>(r - 1)] : storage::isTitleRow(r) ? "*" : "");
  EXPECT_EQ(fx.folder.bytes("EmerE1.Fil"), QuotedLineFile::encode(items));
  EXPECT_EQ(fx.folder.bytes("FdsB2.Fil"), "\"1\"\r\n");
}

TEST(Form24, DayFirstDateOrder) {
  Today today;
  Form24Fixture fx;
  fx.dateFormat = QStringLiteral("d/M/yy");
  writeTable(fx);
  TestForm24& f = fx.open();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavolette - Emergency Storage"));
  EXPECT_EQ(fx.cell(0, 5), "Last\rAction\rDate\r(dd/mm/yy)");
  fx.clickCell(2, 5);
  fx.clickDay(25);
  EXPECT_EQ(fx.cell(2, 5), "25/12/09");
  // Reopening the cell puts the calendar on its date; a cell naming no date leaves it.
  f.MonthView1->setValue(QDate(2020, 1, 1));
  fx.clickCell(2, 0);
  fx.clickCell(2, 5);
  EXPECT_EQ(f.MonthView1->value(), QDate(2009, 12, 25));
  f.model.table.set(2, 5, "99/99/99");
  f.Grid1->setTextMatrix(2, 5, "99/99/99");
  fx.clickCell(2, 0);
  fx.clickCell(2, 5);
  EXPECT_EQ(f.MonthView1->value(), QDate(2009, 12, 25));
}

TEST(Form24, GridClicksOpenTheEntryTheirColumnAllows) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  TestForm24& f = fx.open();
  // After an amount per person the next click only moves the cursor.
  fx.clickCell(2, 3);
  EXPECT_EQ(f.Grid1->col(), 2);
  EXPECT_TRUE(f.Text1->hasFocus());
  fx.clickCell(2, 6);
  EXPECT_FALSE(f.Text1->hasFocus());
  EXPECT_EQ(f.model.InputColumn, 0);
  fx.clickCell(2, 6);
  EXPECT_TRUE(f.Text1->hasFocus());

  // No amount on hand: the message, the cursor stays on column 7.
  fx.desktop.answerMsgBox(OK, QStringLiteral("There is No Amount On Hand Total"));
  fx.clickCell(3, 0);
  fx.clickCell(5, 7);
  EXPECT_EQ(f.Grid1->col(), 7);
  EXPECT_TRUE(f.Command2->hasFocus());

  // An unnamed row sends the entry to its name, which takes 20 characters.
  fx.desktop.answerMsgBox(OK, QStringLiteral("Please enter Storage Item Name First!"));
  fx.clickCell(4, 4);
  fx.clickCell(4, 6);
  EXPECT_EQ(f.Grid1->col(), 0);
  fx.type(f.Text1, QStringLiteral("Twenty characters ok!!"));
  EXPECT_EQ(fx.cell(4, 0), "Twenty characters ok");

  // Amount columns take digits, "." and "/" as the last character typed.
  fx.clickCell(2, 0);
  fx.clickCell(2, 6);
  QTest::keyClicks(f.Text1, QStringLiteral("-5"));
  EXPECT_EQ(f.Text1->text(), QStringLiteral("5"));
  QTest::keyClicks(f.Text1, QStringLiteral("/2x"));
  EXPECT_EQ(f.Text1->text(), QStringLiteral("5/2"));

  // A double quote is refused in every column, typed or pasted.
  fx.clickCell(2, 0);
  QTest::keyClicks(f.Text1, QStringLiteral("Rice \"long\""));
  EXPECT_EQ(f.Text1->text(), QStringLiteral("Rice long"));
  // So is a character Windows-1252 cannot hold, in both boxes.
  typeCharacter(f.Text1, QChar(0x2713));
  EXPECT_EQ(f.Text1->text(), QStringLiteral("Rice long"));
  typeCharacter(f.Text1, QChar(0xE9));  // one it can hold
  EXPECT_EQ(f.Text1->text(), QStringLiteral("Rice long") + QChar(0xE9));
  f.Text2->setFocus();
  f.Text2->clear();
  typeCharacter(f.Text2, QChar(0x0663));
  QTest::keyClicks(f.Text2, QStringLiteral("4"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("4"));
}

TEST(Form24, IncompleteDefaultFilesAreReportedAndChangeNothing) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  fx.folder.write("EmerE3.Fil", "\"T\"\r\n");
  fx.folder.write("EmerE4.Fil", "\"1\"\r\n");
  TestForm24& f = fx.open();
  fx.desktop.answerMsgBox(No, QStringLiteral("Replace Item Titles with Default Titles?"));
  fx.click(f.Command4);
  fx.desktop.answerMsgBox(Yes, QStringLiteral("Replace Item Titles with Default Titles?"))
      .answerMsgBox(
          OK, QStringLiteral("The default item titles (EmerE3.Fil) are missing or incomplete."));
  fx.click(f.Command4);
  fx.desktop.answerMsgBox(Yes, QStringLiteral("with Default Amounts?"))
      .answerMsgBox(OK,
                    QStringLiteral("The default amounts (EmerE4.Fil) are missing or incomplete."));
  fx.click(f.Command5);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title,
            QStringLiteral("Default Setting"));
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);
  EXPECT_EQ(fx.cell(2, 0), "Rice");
  EXPECT_EQ(fx.cell(2, 2), "2 lbs");
  EXPECT_EQ(f.model.DataChanged, 0);
}

TEST(Form24, CategorySwitchAsksAboutUnsavedChanges) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  TestForm24& f = fx.open();
  const std::string saved = fx.folder.bytes("EmerE1.Fil");
  fx.clickCell(2, 0);
  fx.type(f.Text1, QStringLiteral("Beans"));
  ASSERT_EQ(f.model.DataChanged, 1);

  fx.desktop.answerMsgBox(Cancel, QStringLiteral("These button are for review only!"));
  fx.click(f.Command3D1[1]);
  EXPECT_FALSE(f.Command3D1[0]->isEnabled());
  EXPECT_EQ(f.model.DataChanged, 1);

  fx.desktop.answerMsgBox(No, QStringLiteral("Save changes made to Food Storage data before this action?"));
  fx.click(f.Command3D1[1]);
  EXPECT_EQ(f.Grid1->rows(), 11);
  EXPECT_EQ(fx.cell(2, 0), "Rice");
  EXPECT_EQ(fx.folder.bytes("EmerE1.Fil"), saved);
  EXPECT_TRUE(f.Command3D1[0]->isEnabled());
  EXPECT_FALSE(f.Command3D1[1]->isEnabled());
  EXPECT_FALSE(f.Command6->isEnabled());
  EXPECT_FALSE(f.Text2->isEnabled());
  EXPECT_FALSE(f.mOID->isEnabled());
  EXPECT_TRUE(f.Command2->hasFocus());

  // In a category view the grid only says so.
  fx.desktop.answerMsgBox(OK, QStringLiteral("can only be entered or changed when All data"));
  fx.clickCell(2, 6);

  fx.click(f.Command3D1[0]);  // never asks
  EXPECT_EQ(f.Grid1->rows(), 61);
  fx.clickCell(2, 0);
  fx.type(f.Text1, QStringLiteral("Beans"));
  fx.desktop.answerMsgBox(Yes);
  fx.click(f.Command3D1[2]);
  EXPECT_EQ(f.Grid1->rows(), 2);
  EXPECT_EQ(fx.cell(1, 0), "Water");
  EXPECT_EQ(savedTable(fx)[8], "Beans");
  EXPECT_EQ(savedTable(fx)[1], "*");

  // The Misc. view: six rows, no title row.
  fx.click(f.Command3D1[8]);
  EXPECT_EQ(f.Grid1->rows(), 7);
}

TEST(Form24, ExitAndEscAskBeforeUnsavedWorkIsLost) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  TestForm24& f = fx.open();
  fx.clickCell(2, 0);
  fx.type(f.Text1, QStringLiteral("Beans"));

  fx.desktop.answerMsgBox(Cancel, QStringLiteral("Save changes made to Food Storage data before exiting?"));
  fx.click(f.Command2);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.model.DataChanged, 1);

  // A save that fails keeps the window and the work.
  platform::setFaultHook([](platform::FileOp op, const std::string& path) {
    return op == platform::FileOp::Write && path.find("EmerE1") != std::string::npos;
  });
  fx.desktop.answerMsgBox(Yes).answerMsgBox(OK, QStringLiteral("The storage table could not be saved."));
  fx.click(f.Command2);
  platform::setFaultHook(nullptr);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.model.DataChanged, 1);

  fx.desktop.answerMsgBox(No);
  QTest::keyClick(f.Command2, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(QuotedLineFile::decode(fx.folder.bytes("EmerE1.Fil"))[8], "Rice");
}

TEST(Form24, BackupAndRestoreHandOverToTheUtility) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  int runs = 0;
  int16_t mode = 0, flag = 0;
  fx.formFactory = [&] {
    auto w = std::make_unique<TestForm24>();
    w->setBackupUtility([&] {
      ++runs;
      mode = HINFO1::BackupMode;
      flag = HINFO1::RestoreFlag;
      HINFO1::BackupMode = HINFO1::RestoreFlag = 0;
    });
    return w;
  };
  TestForm24& f = fx.open();
  EXPECT_TRUE(f.mUB->isEnabled());
  fx.clickCell(2, 0);
  fx.type(f.Text1, QStringLiteral("Beans"));

  fx.desktop.answerMsgBox(Cancel, QStringLiteral("before making backup?"));
  f.mUB->trigger();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(f.model.DataChanged, 1);
  fx.desktop.answerMsgBox(No);
  f.mUB->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(mode, 16);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(f.model.DataChanged, 1);  // Exit still asks
  fx.desktop.answerMsgBox(Yes);
  f.mUB->trigger();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(f.model.DataChanged, 0);
  EXPECT_EQ(savedTable(fx)[8], "Beans");

  // A restore from the Water view reloads the All view; the family file stays.
  fx.folder.write("FdsB2.Fil", "\"7\"\r\n");
  const std::string family = fx.folder.bytes("FdsB2.Fil");
  fx.click(f.Command3D1[2]);
  f.mUR->trigger();
  settle();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(mode, 17);
  EXPECT_EQ(flag, 99);
  EXPECT_EQ(f.Grid1->rows(), 61);
  EXPECT_FALSE(f.Command3D1[0]->isEnabled());
  EXPECT_TRUE(f.Command3D1[2]->isEnabled());
  EXPECT_TRUE(f.Command6->isEnabled());
  EXPECT_EQ(f.Text2->text(), QStringLiteral("7"));
  EXPECT_EQ(fx.folder.bytes("FdsB2.Fil"), family);

  // Unsaved work is asked about before the reload drops it.
  fx.clickCell(2, 0);
  fx.type(f.Text1, QStringLiteral("Corn"));
  fx.desktop.answerMsgBox(Cancel, QStringLiteral("before restoring?"));
  f.mUR->trigger();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(fx.cell(2, 0), "Corn");
}

TEST(Form24, ClearLastActionColumns) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  TestForm24& f = fx.open();
  fx.clickCell(2, 6);
  fx.type(f.Text1, QStringLiteral("2"));
  ASSERT_EQ(fx.cell(2, 4), "7");  // no total needed yet: no unit
  fx.click(f.Command6);
  fx.desktop.answerMsgBox(No, QStringLiteral("Delete All Last Action Data,"));
  f.mOClr->trigger();
  EXPECT_EQ(fx.cell(2, 6), "2");
  EXPECT_EQ(f.model.DataChanged, 0);
  fx.desktop.answerMsgBox(Yes);
  f.mOClr->trigger();
  EXPECT_EQ(fx.cell(2, 6), "");
  EXPECT_EQ(fx.cell(2, 4), "7");
  EXPECT_EQ(fx.cell(1, 6), "*");
  EXPECT_EQ(f.model.DataChanged, 1);
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());
}

TEST(Form24, CopyPutsTheRowsTheGridHoldsOnTheClipboard) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  TestForm24& f = fx.open();
  fx.desktop.answerMsgBox(OK, QStringLiteral("Data has been copied to the Windows Clipboard."));
  f.mOCopy->trigger();
  // Lines another program reads: each ends in LF, no CR left.
  const QString all = fx.desktop.clipboardText();
  EXPECT_EQ(all.count(QLatin1Char('\n')), 3 + 2);  // head lines, Rice and Water
  EXPECT_FALSE(all.contains(QLatin1Char('\r')));
  EXPECT_TRUE(all.endsWith(QLatin1Char('\n')));
  EXPECT_TRUE(all.split(QLatin1Char('\n'))[3].startsWith(QStringLiteral("Rice ")));
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Copy Option"));

  // From a category view: its rows only, here by the side toolbar's button.
  f.Command3D1[2]->click();
  fx.desktop.answerMsgBox(OK);
  f.Toolbar2_ButtonClick(5);
  const QStringList water = fx.desktop.clipboardText().split(QLatin1Char('\n'));
  ASSERT_EQ(water.size(), 5);  // three head lines, Water, and the empty tail
  EXPECT_TRUE(water[3].startsWith(QStringLiteral("Water")));
}

TEST(Form24, WithoutTheUtilityBackupAndRestoreAreDisabled) {
  Today today;
  Form24Fixture fx;
  TestForm24& f = fx.open();
  EXPECT_FALSE(f.mUB->isEnabled());
  EXPECT_FALSE(f.mUR->isEnabled());
}

TEST(Form24, UnreadableTableIsReportedAndShownEmpty) {
  Today today;
  Form24Fixture fx;
  writeTable(fx, "12345");  // shown whole: the limit binds typing only
  platform::setFaultHook([](platform::FileOp op, const std::string& path) {
    return op == platform::FileOp::Read && path.find("EmerE1") != std::string::npos;
  });
  fx.desktop.answerMsgBox(OK, QStringLiteral("The storage table (EmerE1.Fil) could not be read."));
  TestForm24& f = fx.open();
  platform::setFaultHook(nullptr);
  EXPECT_EQ(fx.cell(2, 0), "");
  EXPECT_EQ(f.Text2->text(), QStringLiteral("12345"));
}

TEST(Form24, ToolbarsAndPopup) {
  Today today;
  Form24Fixture fx;
  std::vector<bool> copyShown;
  fx.onPopup = [&](Form24& w, QMenu*) { copyShown.push_back(w.mOCop->isVisible()); };
  TestForm24& f = fx.open();
  EXPECT_FALSE(f.toolbars().topButton(6)->isEnabled());
  EXPECT_FALSE(f.mR->menuAction()->isVisible());

  QTest::mouseClick(f.Panel3D1, Qt::RightButton);
  settle();
  ASSERT_EQ(copyShown.size(), 1u);
  EXPECT_TRUE(copyShown[0]);
  EXPECT_FALSE(f.mOCop->isVisible());  // the menu bar does not show it

  QTest::keyClick(f.Command2, Qt::Key_F1);
  EXPECT_EQ(fx.desktop.helpTopics(), std::vector<int>{3024});

  f.Grid1->setTextMatrix(5, 0, "Salt");
  emit f.Grid1->BeforeScrollTip(5);
  EXPECT_EQ(f.Grid1->scrollTipText(), " Row 5: Salt ");

  // A click into the Input Box with no cell chosen.
  fx.desktop.answerMsgBox(OK, QStringLiteral("Please first select Grid location for input."));
  fx.click(f.Text1);
  EXPECT_TRUE(f.Command2->hasFocus());

  // Side button 4 in a category view changes nothing.
  f.Command3D1[2]->click();
  fx.desktop.answerMsgBox(OK, QStringLiteral("can only be entered or changed when All data"));
  f.Toolbar2_ButtonClick(4);

  for (int button : {1, 5, 7, 44}) {
    if (!f.isVisible()) fx.openAgain();
    f.Toolbar1_ButtonClick(button);
    settle();
    EXPECT_FALSE(f.isVisible()) << button;
    EXPECT_TRUE(fx.main->isVisible()) << button;
  }
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);
}

// Pictures to look at by eye: with TAV_FORM24_SHOTS naming a folder, the
// window is grabbed filled from the defaults, in the All view, with the
// calendar open and in the Food view.
TEST(Form24Screens, GrabsTheWindow) {
  const char* shots = std::getenv("TAV_FORM24_SHOTS");
  if (!shots) GTEST_SKIP() << "TAV_FORM24_SHOTS not set";
  auto grab = [&](QWidget& w, const char* name) {
    EXPECT_TRUE(w.grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + QLatin1String(name)));
  };
  Today today;
  Form24Fixture fx;
  for (int n = 1; n <= 16; ++n) {
    QFile picture(QStringLiteral(TAV_ASSETS_DIR "/WP%1.jpg").arg(n));
    if (picture.open(QIODevice::ReadOnly)) fx.folder.write("WP" + std::to_string(n) + ".jpg", picture.readAll().toStdString());
  }
  fx.screen = QSize(1440, 900);
  TestForm24& f = fx.open(true);
  f.showMaximized();
  settle();
  f.Form_Activate();
  settle();
  fx.desktop.answerMsgBox(Yes).answerMsgBox(Yes);
  fx.click(f.Command4);
  fx.click(f.Command5);
  f.Text2->setFocus();
  f.Text2->selectAll();
  fx.type(f.Text2, QStringLiteral("4"));
  fx.clickCell(2, 6);
  fx.type(f.Text1, QStringLiteral("150"));
  fx.click(f.Command6);
  f.Grid1->setTopRow(1);
  settle();
  grab(f, "form24_all.png");
  fx.clickCell(2, 5);
  grab(f, "form24_calendar.png");
  fx.click(f.Command3D1[1]);
  grab(f, "form24_food.png");
  f.mOGB_Click();
  grab(f, "form24_selector.png");
  f.Command16_Click(3);
  fx.click(f.Command3D1[0]);
  f.Command1_Click();
  settle();
  grab(f, "form24_print.png");
}

TEST(Form24, HiddenTopToolbarComesBackFromTheStatusPanel) {
  Form24Fixture fx;
  testing_support::expectHiddenTopToolbarComesBack(fx);
}

// The keyboard alone: Tab to the grid, arrows to the cell, Enter opens the
// entry a click would open; typed and entered, the cell and the saved file
// are those of the same entry made with the mouse.
TEST(Form24, KeyboardAloneEntersACellAsAClickDoes) {
  enum Way { Mouse, Keyboard };
  std::string savedBy[2];
  for (Way way : {Mouse, Keyboard}) {
    Today today;
    Form24Fixture fx;
    writeTable(fx);
    TestForm24& f = fx.open();
    if (way == Mouse) {
      fx.clickCell(2, 6);
    } else {
      for (int i = 0; i < 60 && QApplication::focusWidget() != f.Grid1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
      }
      ASSERT_EQ(QApplication::focusWidget(), f.Grid1);
      QTest::keyClick(f.Grid1, Qt::Key_Home, Qt::ControlModifier);
      QTest::keyClick(f.Grid1, Qt::Key_Down);
      for (int i = 0; i < 6; ++i) QTest::keyClick(f.Grid1, Qt::Key_Right);
      ASSERT_EQ(f.Grid1->row(), 2);
      ASSERT_EQ(f.Grid1->col(), 6);
      QTest::keyClick(f.Grid1, Qt::Key_Return);
      settle();
    }
    ASSERT_TRUE(f.Text1->hasFocus()) << way;
    fx.type(f.Text1, QStringLiteral("50"));
    EXPECT_EQ(fx.cell(2, 4), "55") << way;
    EXPECT_EQ(fx.cell(2, 6), "50") << way;
    EXPECT_TRUE(f.Command6->hasFocus()) << way;
    QTest::keyClick(f.Command6, Qt::Key_Space);  // Save
    settle();
    EXPECT_EQ(f.model.DataChanged, 0) << way;
    savedBy[way] = fx.folder.bytes("EmerE1.Fil");

    // Space opens the entry too; Esc in the Input Box is the window's Esc: Exit.
    if (way == Keyboard) {
      f.Grid1->setFocus();
      settle();
      QTest::keyClick(f.Grid1, Qt::Key_Space);
      settle();
      EXPECT_TRUE(f.Text1->hasFocus());
      QTest::keyClick(f.Text1, Qt::Key_Escape);
      settle();
      EXPECT_FALSE(f.isVisible());
    }
  }
  EXPECT_EQ(savedBy[Keyboard], savedBy[Mouse]);
}

// Typing the Input Box refuses is heard and seen, and Enter never wipes the
// cell with a box that only the refusal left empty.
TEST(Form24, RefusedTypingIsHeardAndSeenAndTheItemStays) {
  const struct {
    const char* name;
    int col;
    QString typed;
    const char* statusSays;
    std::string cellAfterEnter;
  } cases[] = {
      {"outside the code page", 0, QStringLiteral("寿司"), "cannot be kept here", "Rice"},
      {"a double quote", 0, QStringLiteral("\""), "double quote", "Rice"},
      {"a full box", 0, QStringLiteral("Long grain white rice!"), "full", "Long grain white ric"},
      {"a letter for an amount added", 6, QStringLiteral("x"), "only a number", ""},
  };
  for (const auto& c : cases) {
    Today today;
    Form24Fixture fx;
    writeTable(fx);
    TestForm24& f = fx.open();
    fx.clickCell(2, c.col);
    ASSERT_TRUE(f.Text1->hasFocus()) << c.name;
    for (QChar ch : c.typed) typeCharacter(f.Text1, ch);
    settle();
    EXPECT_FALSE(fx.desktop.callsOf(DesktopCall::Beep).empty()) << c.name;
    EXPECT_TRUE(f.StatusBar1->panelText(1).contains(QLatin1String(c.statusSays))) << c.name;
    const size_t beeps = fx.desktop.callsOf(DesktopCall::Beep).size();
    fx.type(f.Text1, QString());  // Enter
    EXPECT_EQ(fx.cell(2, c.col), c.cellAfterEnter) << c.name;
    if (c.col == 6 || c.cellAfterEnter == "Rice") {
      // Nothing was committed: the entry stays open and says so again.
      EXPECT_GT(fx.desktop.callsOf(DesktopCall::Beep).size(), beeps) << c.name;
      EXPECT_TRUE(f.Text1->hasFocus()) << c.name;
      EXPECT_EQ(f.model.DataChanged, 0) << c.name;
      // What the user empties himself is still entered as empty.
      typeCharacter(f.Text1, QLatin1Char('x'));
      QTest::keyClick(f.Text1, Qt::Key_Backspace);
      fx.type(f.Text1, QString());
      EXPECT_EQ(fx.cell(2, c.col), "") << c.name;
    }
    f.model.DataChanged = 0;
  }
}

// A refused keystroke over a selection leaves the selection as it was: what
// is typed next replaces it, and the files hold that.
TEST(Form24, ARefusedKeystrokeKeepsTheSelectionTheNextTypingReplaces) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  TestForm24& f = fx.open();
  fx.clickCell(2, 0);
  ASSERT_TRUE(f.Text1->hasFocus());
  QTest::keyClick(f.Text1, Qt::Key_A, Qt::ControlModifier);
  fx.type(f.Text1, QStringLiteral("Milk"), false);
  QTest::keyClick(f.Text1, Qt::Key_A, Qt::ControlModifier);
  typeCharacter(f.Text1, QLatin1Char('"'));
  settle();
  EXPECT_EQ(f.Text1->selectedText(), QStringLiteral("Milk"));
  fx.type(f.Text1, QStringLiteral("Beans"));
  EXPECT_EQ(fx.cell(2, 0), "Beans");

  f.Text2->setFocus();
  QTest::keyClick(f.Text2, Qt::Key_A, Qt::ControlModifier);
  fx.type(f.Text2, QStringLiteral("12"), false);
  QTest::keyClick(f.Text2, Qt::Key_A, Qt::ControlModifier);
  typeCharacter(f.Text2, QLatin1Char('a'));
  settle();
  EXPECT_EQ(f.Text2->selectedText(), QStringLiteral("12"));
  fx.type(f.Text2, QStringLiteral("5"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("5"));

  fx.click(f.Command6);
  EXPECT_EQ(savedTable(fx)[8], "Beans");
  EXPECT_EQ(fx.folder.bytes("FdsB2.Fil"), "\"5\"\r\n");
}

// A restore reloads the window over an open print panel: the panel goes as
// its Cancel takes it, and Options and its popup are there again.
TEST(Form24, RestoreFromThePrintPanelGivesTheOptionsBack) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  fx.formFactory = [&] {
    auto w = std::make_unique<TestForm24>();
    w->setBackupUtility([] {});
    return w;
  };
  TestForm24& f = fx.open();
  fx.click(f.Command1);
  ASSERT_TRUE(f.SSPanel80->isVisible());
  ASSERT_FALSE(f.mO->isEnabled());
  f.mUR->trigger();
  settle();
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.mO->isEnabled());
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());
  QTest::mouseClick(f.Panel3D1, Qt::RightButton);
  settle();
  ASSERT_EQ(f.popups.size(), 1u);
  EXPECT_TRUE(f.popups[0]->isEnabled());
}

// A right-button release over each control that offers the popup, as a
// mouse gives it.
TEST(Form24, RightReleaseOverEveryPopupControlShowsThePopup) {
  Today today;
  Form24Fixture fx;
  writeTable(fx);
  TestForm24& f = fx.open();
  std::vector<QWidget*> controls{f.Form,     f.Image1,   f.Command1, f.Command2, f.Command4, f.Command5,
                                 f.Command6, f.Label1,   f.Label2,   f.Panel3D1, f.Panel3D4, f.Panel3D5,
                                 f.Panel3D6, f.Grid1->viewport()};
  for (QPushButton* b : f.Command3D1) controls.push_back(b);
  testing_support::expectPopupOnRightRelease(f, controls, f.Grid1->viewport(), f.Grid1->cellRect(3, 1).center());
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);
}
