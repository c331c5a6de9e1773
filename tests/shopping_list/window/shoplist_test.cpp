// The Shopping List Maker window driven as a user drives it: items typed,
// amounts composed on the keys, rows edited and deleted in both orders and
// after a header sort, lists saved by the trip date and opened again, and
// the questions of Exit, New, Open and Clear Grid.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "shared/ui/typing_rules.h"
#include "shoplist_fixture.h"
#include "support/drawn_text.h"
#include "support/section_checks.h"
#include "support/user_input.h"

namespace {

using platform::Cancel;
using platform::No;
using platform::OK;
using platform::Yes;
using testing_support::typeInto;

// The bytes of a list file of rows (item cell, amount cell).
std::string listBytes(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string out;
  for (const auto& [item, amount] : rows) out += "\"" + item + "\"\r\n\"" + amount + "\"\r\n";
  return out;
}

// Three items; "Eggs" gets "2 Bags" through the amount keys.
void enterThreeItems(ShoplistFixture& fx) {
  for (const char* item : {"Milk", "Eggs", "Bread"}) fx.typeItem(QString::fromLatin1(item));
  fx.clickCell(2, 1);
  fx.form->SSCommand2[2]->click();
  fx.form->SSCommand3[0]->click();
  EXPECT_EQ(fx.form->Text1[1]->text(), QStringLiteral("2 Bags"));
  fx.form->SSCommand1[0]->click();
  settle();
}

std::vector<std::pair<std::string, std::string>> rowsOf(std::vector<std::pair<std::string, std::string>> rows,
                                                       int total) {
  rows.resize(static_cast<size_t>(total));
  return rows;
}

TEST(Shoplist, OpensOnTodayWithAnEmptyGridAndTheListCommandsOff) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tavolette - Shopping List Maker"));
  EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/9/26"));
  EXPECT_EQ(w.Grid1->rows(), 16);
  EXPECT_EQ(w.Grid1->textMatrix(0, 0), "Grocery Item");
  EXPECT_EQ(w.Grid1->textMatrix(0, 1), "Amount to Purchase");
  for (QPushButton* b : {w.Command1[5], w.Command1[6]}) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(w.mOS->isEnabled());
  EXPECT_FALSE(w.mOCl->isEnabled());
  // Print and Print Worksheet are offered; Copy waits for an item.
  for (QAction* a : {w.mOPrt, w.mOW}) EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(w.Command1[4]->isEnabled());
  EXPECT_FALSE(w.mECopy->isEnabled());
}

TEST(Shoplist, DayFirstOrderStartsTheDateBoxDayFirst) {
  ShoplistFixture fx;
  Shoplist& w = fx.start(true);
  EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("9/12/26"));
}

TEST(Shoplist, ItemsAndAnAmountSavedUnderTheTripDate) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  enterThreeItems(fx);
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{"Milk", pad30("Eggs") + "2 Bags", "Bread"}));
  EXPECT_EQ(w.Grid1->textMatrix(0, 0), "Grocery Items = 3");
  EXPECT_EQ(w.Grid1->textMatrix(2, 0), "  Eggs");
  EXPECT_EQ(w.Grid1->textMatrix(2, 1), "2 Bags");
  EXPECT_FALSE(w.RowPicked());  // storing drops the pick
  ASSERT_EQ(w.ListChanged, 1);
  // The first button to take the focus enables Save and Clear Grid.
  w.Command1[0]->setFocus();
  settle();
  ASSERT_TRUE(w.Command1[5]->isEnabled());

  w.Command1[5]->click();
  EXPECT_EQ(fx.folder.bytes("09Dec26.Lst"),
            listBytes(rowsOf({{"  Milk", ""}, {"  Eggs", "2 Bags"}, {"  Bread", ""}}, 15)));
  EXPECT_EQ(w.ListChanged, 0);

  // The same date again: the replace question, No keeps the old bytes.
  fx.typeItem(QStringLiteral("Tea"));
  const std::string before = fx.folder.bytes("09Dec26.Lst");
  fx.desktop.answerMsgBox(No, QStringLiteral("09Dec26.lst\rThis file already already exists.\rDo you want "
                                             "to replace it?"));
  w.Command1[5]->click();
  EXPECT_EQ(fx.folder.bytes("09Dec26.Lst"), before);
  EXPECT_EQ(w.ListChanged, 1);
  const auto asked = fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).back();
  EXPECT_EQ(asked.title, QStringLiteral("Save .lst File"));
  EXPECT_EQ(asked.buttons, platform::mb::YesNo + platform::mb::Exclamation + platform::mb::DefaultButton2);
}

TEST(Shoplist, AListReopensInTheOrderItWasSaved) {
  for (int order : {0, 1}) {
    SCOPED_TRACE(order);
    ShoplistFixture fx;
    Shoplist& w = fx.start();
    for (const char* item : {"pears", "Apples", "figs"}) fx.typeItem(QString::fromLatin1(item));
    w.SSOption1[order]->click();
    w.Command1[5]->click();
    fx.desktop.answerMsgBox(Yes, QStringLiteral("Do you really want To Clear the Grid?"));
    w.Command1[6]->click();
    ASSERT_TRUE(w.list.empty());
    EXPECT_EQ(w.Grid1->rows(), 15);
    EXPECT_EQ(w.Grid1->textMatrix(0, 0), "Grocery Item");

    fx.openNamed(QStringLiteral("09Dec26.Lst"));
    w.mOP_Click();
    const std::vector<std::string> saved =
        order == 0 ? std::vector<std::string>{"pears", "Apples", "figs"}
                   : std::vector<std::string>{"Apples", "figs", "pears"};
    EXPECT_EQ(w.list.List1, saved);
    EXPECT_TRUE(w.SSOption1[0]->isChecked());
    EXPECT_EQ(w.ListChanged, 0);
    EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/09/26"));
    EXPECT_EQ(w.StatusBar1->panelText(1), w.windowTitle());
  }
}

TEST(Shoplist, OpenedDatesFollowTheDateOrder) {
  for (bool dayFirst : {false, true}) {
    ShoplistFixture fx;
    fx.folder.write("09Dec26.Lst", listBytes({{"  Milk", ""}}));
    Shoplist& w = fx.start(dayFirst);
    fx.openNamed(QStringLiteral("09Dec26.Lst"));
    w.mOP_Click();
    EXPECT_EQ(w.Text1[2]->text(), dayFirst ? QStringLiteral("09/12/26") : QStringLiteral("12/09/26"));
    // The box's date names the file it came from.
    EXPECT_EQ(w.tripFileName(), "09Dec26");
  }
}

TEST(Shoplist, ACalendarPickShowsTheDayWithoutLeadingZeros) {
  for (bool dayFirst : {false, true}) {
    ShoplistFixture fx;
    Shoplist& w = fx.start(dayFirst);
    w.Text1_Click(2);
    ASSERT_TRUE(w.calendarShown());
    EXPECT_EQ(w.MonthView1->value(), QDate(2026, 12, 9));
    w.MonthView1_DateClick(QDate(2027, 1, 5));
    EXPECT_EQ(w.Text1[2]->text(), dayFirst ? QStringLiteral("5/1/27") : QStringLiteral("1/5/27"));
    EXPECT_FALSE(w.calendarShown());
    EXPECT_EQ(w.tripFileName(), "05Jan27");
    EXPECT_EQ(w.ListChanged, 1);
    // The box moves the calendar.
    w.Text1[2]->setText(dayFirst ? QStringLiteral("24/12/26") : QStringLiteral("12/24/26"));
    EXPECT_EQ(w.MonthView1->value(), QDate(2026, 12, 24));
  }
}

// The trip-date calendar as the user opens it, on the window's background:
// its "Today:" line reads on the colour it stands on.
TEST(Shoplist, TheCalendarsTodayLineReadsOnTheWindow) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  QTest::mouseClick(w.Text1[2], Qt::LeftButton);
  settle();
  ASSERT_TRUE(w.calendarShown());
  const auto* today = w.MonthView1->findChild<QLabel*>(QStringLiteral("Today"));
  ASSERT_NE(today, nullptr);
  ASSERT_TRUE(today->isVisible());
  EXPECT_EQ(today->text(), QStringLiteral("Today: 12/9/26"));
  const testing_support::DrawnText drawn = testing_support::drawnText(today);
  EXPECT_GT(drawn.textPixels, 0);
  EXPECT_GE(drawn.ratio, 4.5) << "text " << drawn.text.name().toStdString() << " on "
                              << drawn.back.name().toStdString();
}

TEST(Shoplist, GrabsTheWindow) {
  const char* folder = std::getenv("TAV_SHOPLIST_SHOTS");
  if (!folder) GTEST_SKIP() << "TAV_SHOPLIST_SHOTS not set";
  ShoplistFixture fx;
  fx.folder.write("09Dec26.Lst", listBytes({{"  Milk", ""}}));
  Shoplist& w = fx.start();
  enterThreeItems(fx);
  const QString dir = QString::fromLocal8Bit(folder) + QLatin1Char('/');
  fx.clickCell(1, 1);
  EXPECT_TRUE(w.grab().save(dir + QStringLiteral("shoplist_window.png")));
  w.Text1_Click(2);
  settle();
  EXPECT_TRUE(w.grab().save(dir + QStringLiteral("shoplist_calendar.png")));
  w.HideCalendar();
  w.mOSel_Click();
  settle();
  EXPECT_TRUE(w.grab().save(dir + QStringLiteral("shoplist_quick_select.png")));
  w.mOSel_Click();
  w.mOR_Click();
  settle();
  EXPECT_TRUE(w.grab().save(dir + QStringLiteral("shoplist_recipe_select.png")));
  w.mOR_Click();
  w.mOBC_Click();
  settle();
  EXPECT_TRUE(w.grab().save(dir + QStringLiteral("shoplist_background_selector.png")));
  w.Command16_Click(3);
  fx.desktop.answerMsgBox(No, QStringLiteral("before this action"));
  fx.nextOpen1([&](Open1& d) {
    d.show();
    settle();
    EXPECT_TRUE(d.grab().save(dir + QStringLiteral("shoplist_open1.png")));
    d.Command2->click();
  });
  w.mOP_Click();
}

TEST(Shoplist, ABadListFileKeepsTheListOnScreen) {
  ShoplistFixture fx;
  std::string many;
  for (int i = 0; i < 20001; ++i) many += "\"x\"\r\n";
  fx.folder.write("01Jan27.Lst", many);
  fx.folder.write("02Jan27.Lst", listBytes({{"  Kiwi", ""}}));
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));
  fx.desktop.answerMsgBox(No, QStringLiteral("before this action"));
  fx.desktop.answerMsgBox(OK, QStringLiteral("more than 20,000 items"));
  fx.openNamed(QStringLiteral("01Jan27.Lst"));
  w.mOP_Click();
  EXPECT_EQ(w.list.List1, std::vector<std::string>{"Milk"});
  EXPECT_EQ(fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).back().title, QStringLiteral("File Error"));

  // A file that goes before it is read.
  fx.desktop.answerMsgBox(No, QStringLiteral("before this action"));
  fx.desktop.answerMsgBox(OK, QStringLiteral("cannot be read"));
  fx.nextOpen1([&fx](Open1& d) {
    d.Text2->setText(QStringLiteral("02Jan27.Lst"));
    std::remove(fx.folder.file("02Jan27.Lst").c_str());
    d.Command1->click();
  });
  w.mOP_Click();
  EXPECT_EQ(w.list.List1, std::vector<std::string>{"Milk"});
  EXPECT_FALSE(fx.folder.exists("02Jan27.Lst"));  // reading creates nothing
}

TEST(Shoplist, RowKeysReachTheShownEntryInBothOrdersAndAfterASort) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  for (const char* item : {"cherries", "Apples", "bananas"}) fx.typeItem(QString::fromLatin1(item));

  // Alphabetical: row 1 shows Apples, the second entry.
  w.SSOption1[1]->click();
  fx.clickCell(1, 1);
  w.SSCommand2[3]->click();
  w.SSCommand1[0]->click();
  EXPECT_EQ(w.list.List1[1], pad30("Apples") + "3");

  // A popup between the pick and Enter changes nothing.
  fx.clickCell(2, 1);  // bananas
  w.SSCommand2[1]->click();
  w.ShowOptionsPopup();
  ASSERT_EQ(fx.form->popups.size(), 1u);
  w.SSCommand1[0]->click();
  EXPECT_EQ(w.list.List1[2], pad30("bananas") + "1");

  // An ascending sort on the amounts: the empty rows go first and are
  // removed, cherries (no amount) leads.
  w.Grid1->setRow(1);
  w.Grid1->setCol(1);
  QTest::mouseClick(w.Grid1->viewport(), Qt::LeftButton, {}, w.Grid1->cellRect(0, 1).center());
  settle();
  ASSERT_EQ(w.Grid1->textMatrix(1, 0), "  cherries");
  // Edit the row that shows cherries through its item cell.
  fx.clickCell(1, 0);
  QTest::keyClicks(w.Text1[0], QStringLiteral("Cherries"));
  QTest::keyClick(w.Text1[0], Qt::Key_Return);
  settle();
  EXPECT_EQ(w.list.List1[0], "Cherries");

  // Delete in alphabetical order: row 1 is Apples.
  w.SSOption1[1]->click();
  fx.clickCell(1, 0);
  ASSERT_TRUE(w.Command1[3]->isEnabled());
  fx.desktop.answerMsgBox(Yes, QStringLiteral("Delete Item and Amount for - \rApples, 3?"));
  w.Command1[3]->click();
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{"Cherries", pad30("bananas") + "1"}));
  // The red marking is gone.
  for (int r = 1; r < w.Grid1->rows(); ++r) EXPECT_FALSE(w.Grid1->cellBackColor(r, 0).has_value());
  const auto asked = fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).back();
  EXPECT_EQ(asked.title, QStringLiteral("Delete Row"));
}

TEST(Shoplist, AnEmptyAmountCellAsksForTheItemFirst) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));
  fx.desktop.answerMsgBox(OK, QStringLiteral("Please, enter an Item before any Amounts."));
  fx.clickCell(4, 1);
  EXPECT_EQ(w.PickedRow, 2);  // the first empty row
  EXPECT_TRUE(w.RowPicked());
  // Typed there, the item fills that row as a new entry.
  QTest::keyClicks(w.Text1[0], QStringLiteral("Eggs"));
  QTest::keyClick(w.Text1[0], Qt::Key_Return);
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{"Milk", "Eggs"}));
}

TEST(Shoplist, QuotesAreRefusedTypedOrPasted) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  for (int i : {0, 1}) {
    w.Text1[i]->setFocus();
    QTest::keyClicks(w.Text1[i], QStringLiteral("12\" pizza"));
    EXPECT_EQ(w.Text1[i]->text(), QStringLiteral("12 pizza"));
    w.Text1[i]->clear();
    testing_support::paste(w.Text1[i], QStringLiteral("a\"b"));
    EXPECT_EQ(w.Text1[i]->text(), QStringLiteral("ab"));
    w.Text1[i]->clear();
  }
}

// A long pasted item with a quote and characters the file cannot hold is
// kept as typing would keep it, and saved whole in the item's own field.
TEST(Shoplist, APastedItemIsSavedAsTypingWouldKeepIt) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  QTest::mouseClick(w.Text1[0], Qt::LeftButton);
  settle();
  testing_support::paste(
      w.Text1[0],
      QString::fromUtf8("Pa\"st\u0142e\u2192 this is a very long pasted grocery item name"));
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("Paste this is a very long"));
  EXPECT_NE(w.StatusBar1->panelText(1).indexOf(QLatin1String("Not typed")), -1);
  w.Command1[2]->click();  // Add to Item Grid
  settle();
  EXPECT_EQ(w.Grid1->textMatrix(1, 0), "  Paste this is a very long");
  EXPECT_EQ(w.Grid1->textMatrix(1, 1), "");

  // Typed up to three short of the limit, then a paste fills the rest only.
  QTest::mouseClick(w.Text1[0], Qt::LeftButton);
  typeInto(w.Text1[0], QStringLiteral("Twenty-two characters!"));
  testing_support::paste(w.Text1[0], QStringLiteral("Pa\"stry"));
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("Twenty-two characters!Pas"));
  w.Command1[2]->click();
  settle();

  w.Command1[0]->setFocus();
  settle();
  w.Command1[5]->click();  // Save
  EXPECT_EQ(fx.folder.bytes("09Dec26.Lst"),
            listBytes(rowsOf(
                {{"  Paste this is a very long", ""}, {"  Twenty-two characters!Pas", ""}}, 15)));
}

// A paste goes in where the caret stands: cut to the room left, it never
// takes from what the box held; a line break or tab in it is left out as
// typing leaves it out, so every item of the list file stays one line.
TEST(Shoplist, APasteNeverTouchesTheItemAroundItNorBreaksItsLine) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  const struct {
    QString typed;
    Qt::Key move;
    QString pasted, kept;
  } items[] = {
      {QStringLiteral("Beans"), Qt::Key_Home, QStringLiteral("Black beans and green "),
       QStringLiteral("Black beans and greeBeans")},
      {QString(), Qt::Key_End, QStringLiteral("Milk\nEggs"), QStringLiteral("MilkEggs")},
      {QStringLiteral("Rolls"), Qt::Key_Home, QStringLiteral("Bread\t"), QStringLiteral("BreadRolls")},
  };
  for (const auto& item : items) {
    QTest::mouseClick(w.Text1[0], Qt::LeftButton);
    settle();
    typeInto(w.Text1[0], item.typed);
    QTest::keyClick(w.Text1[0], item.move);
    testing_support::paste(w.Text1[0], item.pasted);
    EXPECT_EQ(w.Text1[0]->text(), item.kept);
    w.Command1[2]->click();  // Add to Item Grid
    settle();
  }
  w.Command1[0]->setFocus();
  settle();
  w.Command1[5]->click();  // Save
  EXPECT_EQ(fx.folder.bytes("09Dec26.Lst"),
            listBytes(rowsOf({{"  Black beans and greeBeans", ""}, {"  MilkEggs", ""}, {"  BreadRolls", ""}},
                             15)));
}

TEST(Shoplist, TheDateBoxRules) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  struct Case {
    const char* set;
    const char* shown;
  };
  const Case cases[] = {{"x", ""}, {"/", "/"}, {"12/9/2x", "12/9/2"}, {"12/25/26", "12/25/26"}};
  for (const auto& c : cases) {
    w.Text1[2]->setText(QString::fromLatin1(c.set));
    EXPECT_EQ(w.Text1[2]->text(), QString::fromLatin1(c.shown)) << c.set;
  }
  // A box holding no date saves nothing.
  fx.typeItem(QStringLiteral("Milk"));
  w.Text1[2]->setText(QStringLiteral("99/99/99"));
  fx.desktop.answerMsgBox(OK, QStringLiteral("not a date"));
  EXPECT_FALSE(w.SaveShoppingList());
  EXPECT_EQ(w.ListChanged, 1);
  EXPECT_EQ(QDir(QString::fromStdString(fx.folder.path())).entryList({"*.Lst"}, QDir::Files).size(), 0);
}

TEST(Shoplist, ExitQuestions) {
  struct Case {
    std::vector<int> answers;  // the save question, then the replace question
    bool closes;
    bool saved;
  };
  const Case cases[] = {{{Cancel}, false, false}, {{No}, true, false}, {{Yes}, true, true}};
  for (const auto& c : cases) {
    ShoplistFixture fx;
    Shoplist& w = fx.start();
    fx.typeItem(QStringLiteral("Milk"));
    fx.desktop.answerMsgBox(c.answers[0], QStringLiteral("Save changes made to Grocery Item Grid before exiting?"));
    w.mOex_Click();
    EXPECT_EQ(w.isLoaded(), !c.closes);
    EXPECT_EQ(fx.folder.exists("09Dec26.Lst"), c.saved);
  }
}

// The window lives for the run: each opening starts from the empty grid
// its load sets up, whatever the last one showed, so a save writes what the
// grid shows and nothing else.
TEST(Shoplist, ASecondOpeningStartsEmptyAndSavesWhatTheGridShows) {
  ShoplistFixture fx;
  fx.folder.write("09Dec26.Lst", listBytes({{"  Milk", ""}, {"  Eggs", ""}}));
  Shoplist& w = fx.start();
  fx.openNamed(QStringLiteral("09Dec26.Lst"));
  w.mOP_Click();
  ASSERT_EQ(w.list.List1, (std::vector<std::string>{"Milk", "Eggs"}));
  w.Command1[0]->click();  // Exit: nothing changed, nothing asked
  ASSERT_FALSE(w.isLoaded());

  fx.openAgain();
  EXPECT_EQ(fx.gridColumn(0), std::vector<std::string>(15, ""));
  EXPECT_EQ(w.Grid1->textMatrix(0, 0), "Grocery Item");
  fx.typeItem(QStringLiteral("Tea"));
  std::vector<std::string> onlyTea(15, "");
  onlyTea[0] = "  Tea";
  EXPECT_EQ(fx.gridColumn(0), onlyTea);

  fx.desktop.answerMsgBox(Yes, QStringLiteral("Save changes made to Grocery Item Grid before exiting?"))
      .answerMsgBox(Yes, QStringLiteral("Do you want to replace it?"));
  w.Command1[0]->click();
  ASSERT_FALSE(w.isLoaded());
  EXPECT_EQ(fx.folder.bytes("09Dec26.Lst"), listBytes(rowsOf({{"  Tea", ""}}, 15)));
}

TEST(Shoplist, ExitAsksAboutADatePickAndThenTheColours) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  w.MonthView1_DateClick(QDate(2026, 12, 24));
  EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/24/26"));
  // Grid text colour changed.
  fx.desktop.answerColor(255);
  w.mOTC_Click();
  fx.desktop.answerMsgBox(No, QStringLiteral("before exiting"))
      .answerMsgBox(Yes, QStringLiteral("Save changes made to Panel and or Text Color?"));
  w.mOex_Click();
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(SettingsStore::readText(settings::GridTextColorSetting), "255");
}

TEST(Shoplist, AFailedSaveIsReportedAndTheListStaysUnsaved) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  fx.desktop.answerMsgBox(Yes, QStringLiteral("before exiting")).answerMsgBox(OK, QStringLiteral("was not saved"));
  w.mOex_Click();
  platform::setFaultHook(nullptr);
  EXPECT_TRUE(w.isLoaded());  // Yes without a save keeps the window
  EXPECT_EQ(w.ListChanged, 1);
  EXPECT_FALSE(fx.folder.exists("09Dec26.Lst"));
  EXPECT_EQ(fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).back().title, QStringLiteral("Disk Error"));
  fx.desktop.answerMsgBox(No, QStringLiteral("before exiting"));
  w.mOex_Click();
}

TEST(Shoplist, NewOpenAndClearGridAskFirst) {
  ShoplistFixture fx;
  fx.folder.write("10Dec26.Lst", listBytes({{"  Kiwi", ""}}));
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));

  // Cancel at the save question changes nothing.
  fx.desktop.answerMsgBox(Cancel, QStringLiteral("before this action"));
  w.mON_Click();
  fx.desktop.answerMsgBox(Cancel, QStringLiteral("before this action"));
  w.mOP_Click();
  fx.desktop.answerMsgBox(Cancel, QStringLiteral("before this action"));
  w.mOCl_Click();
  EXPECT_EQ(w.list.List1, std::vector<std::string>{"Milk"});

  // No to the save question still asks about clearing.
  fx.desktop.answerMsgBox(No, QStringLiteral("before this action"))
      .answerMsgBox(No, QStringLiteral("Do you really want To Clear the Grid?"));
  w.mOCl_Click();
  EXPECT_EQ(w.list.List1, std::vector<std::string>{"Milk"});

  // Yes saving, but the replace answered No: New stops.
  w.Command1[5]->click();
  fx.typeItem(QStringLiteral("Eggs"));
  fx.desktop.answerMsgBox(Yes, QStringLiteral("before this action"))
      .answerMsgBox(No, QStringLiteral("Do you want to replace it?"));
  w.mON_Click();
  EXPECT_EQ(w.list.size(), 2u);

  // Saved under another date, New starts today's list in the short form.
  fx.desktop.answerMsgBox(Yes, QStringLiteral("before this action"));
  w.Text1[2]->setText(QStringLiteral("1/5/27"));
  w.mON_Click();
  EXPECT_TRUE(w.list.empty());
  EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/9/26"));
  EXPECT_TRUE(fx.folder.exists("05Jan27.Lst"));
  EXPECT_EQ(w.ListChanged, 0);
}

TEST(Shoplist, DeleteAnExistingListKeepsTheListOnScreen) {
  ShoplistFixture fx;
  fx.folder.write("09Dec26.Lst", listBytes({{"  Milk", ""}}));
  Shoplist& w = fx.start();
  fx.openNamed(QStringLiteral("09Dec26.Lst"));
  w.mOP_Click();
  fx.openNamed(QStringLiteral("09Dec26.Lst"));
  fx.desktop.answerMsgBox(Yes, QStringLiteral("Do you Really want to Delete - \r09Dec26.Lst?"));
  w.mODeLst_Click();
  EXPECT_FALSE(fx.folder.exists("09Dec26.Lst"));
  EXPECT_EQ(w.list.List1, std::vector<std::string>{"Milk"});
  // Nothing left: no dialog, the message.
  fx.desktop.answerMsgBox(OK, QStringLiteral("Currently, there are No Saved Lists"));
  w.mODeLst_Click();
  EXPECT_EQ(HINFO1::ListFileChoice, "");
}

// The trip-date box opens its calendar by keyboard as a drop-down list
// opens: the arrows move the day there, Enter chooses it into the box, and
// Esc, F4 or Alt+Up close the calendar only, the box keeping its date and
// the focus.
TEST(Shoplist, TheTripDateCalendarWorksByKeyboard) {
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  const Key opens[] = {{"Alt+Down", Qt::Key_Down, Qt::AltModifier},
                       {"F4", Qt::Key_F4, Qt::NoModifier}};
  const Key closes[] = {{"Esc", Qt::Key_Escape, Qt::NoModifier},
                        {"F4", Qt::Key_F4, Qt::NoModifier},
                        {"Alt+Up", Qt::Key_Up, Qt::AltModifier}};
  auto open = [](Shoplist& w, const Key& k) {
    QTest::keyClick(QApplication::focusWidget(), k.key, k.mods);
    settle();
    ASSERT_TRUE(w.calendarShown()) << k.name;
    ASSERT_TRUE(w.MonthView1->isAncestorOf(QApplication::focusWidget())) << k.name;
  };
  for (const Key& o : opens)
    for (const Key& c : closes) {
      SCOPED_TRACE(std::string(o.name) + ", then " + c.name);
      ShoplistFixture fx;
      Shoplist& w = fx.start();
      w.Text1[2]->setFocus(Qt::TabFocusReason);
      settle();
      ASSERT_EQ(QApplication::focusWidget(), w.Text1[2]);

      // Three days on and a week down from 9 December, chosen by Enter.
      open(w, o);
      for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), k);
      EXPECT_TRUE(w.calendarShown());
      EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/9/26"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      settle();
      EXPECT_FALSE(w.calendarShown());
      EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/19/26"));
      EXPECT_EQ(w.tripFileName(), "19Dec26");
      EXPECT_EQ(w.ListChanged, 1);
      EXPECT_EQ(QApplication::focusWidget(), w.Text1[0]);

      // Opened again and closed: the window stays, the date box keeps its
      // date and the focus, and the calendar shows that date again.
      w.Text1[2]->setFocus(Qt::TabFocusReason);
      settle();
      open(w, o);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
      QTest::keyClick(QApplication::focusWidget(), c.key, c.mods);
      settle();
      EXPECT_FALSE(w.calendarShown());
      EXPECT_TRUE(w.isLoaded());
      EXPECT_EQ(QApplication::focusWidget(), w.Text1[2]);
      EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/19/26"));
      EXPECT_EQ(w.MonthView1->value(), QDate(2026, 12, 19));
      EXPECT_TRUE(fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).empty());
    }
}

TEST(Shoplist, EscClosesTheCalendarThenExits) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  w.Text1_Click(2);
  ASSERT_TRUE(w.calendarShown());
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.calendarShown());
  EXPECT_TRUE(w.isLoaded());
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isLoaded());
}

TEST(Shoplist, HiddenTopToolbarComesBackFromTheStatusPanel) {
  ShoplistFixture fx;
  testing_support::expectHiddenTopToolbarComesBack(fx);
}

}  // namespace

// The keyboard way into the grid: Enter or Space on the current cell does
// what a click on it does.
TEST(Shoplist, EnterOrSpaceOnTheGridPicksTheCellAsAClick) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    ShoplistFixture fx;
    Shoplist& w = fx.start();
    for (const char* item : {"Milk", "Eggs"}) fx.typeItem(QString::fromLatin1(item));
    w.Grid1->setFocus();
    settle();
    QTest::keyClick(w.Grid1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w.Grid1, Qt::Key_Down);
    QTest::keyClick(w.Grid1, Qt::Key_Right);
    ASSERT_EQ(w.Grid1->row(), 2);
    ASSERT_EQ(w.Grid1->col(), 1);
    QTest::keyClick(w.Grid1, key);
    settle();
    EXPECT_TRUE(w.Text1[1]->hasFocus()) << key;
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Amount of Eggs")) << key;
  }
}

// A right-button release over each control that offers the popup, as a
// mouse gives it; the middle button brings none.
TEST(Shoplist, RightReleaseOverEveryPopupControlShowsThePopup) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));
  std::vector<QWidget*> controls{w.Form,     w.Image1,   w.Label1,   w.Label8,   w.Panel3D1, w.Panel3D2,
                                 w.Panel3D5, w.Panel3D6, w.Panel3D7, w.SSPanel1, w.SSPanel2, w.SSPanel3,
                                 w.SSPanel4, w.SSPanel5, w.SSFrame1, w.SSFrame2, w.SSFrame3, w.SSFrame4,
                                 w.SSFrame5, w.Grid1->viewport()};
  for (QLabel* l : w.Label2)
    if (l) controls.push_back(l);
  for (QPushButton* b : w.Command1)
    if (b) controls.push_back(b);
  for (QPushButton* b : w.SSCommand2) controls.push_back(b);
  for (QPushButton* b : w.SSCommand3) controls.push_back(b);
  for (QPushButton* b : w.SSCommand1)
    if (b) controls.push_back(b);
  for (QRadioButton* o : w.SSOption1) controls.push_back(o);
  controls.push_back(w.SSCheck1[0]);
  controls.push_back(w.SSCheck2[0]);
  testing_support::expectPopupOnRightRelease(*fx.form, controls, w.Grid1->viewport(),
                                             w.Grid1->cellRect(1, 0).center());
  const size_t before = fx.form->popups.size();
  QTest::mouseClick(w.Panel3D1, Qt::MiddleButton);
  settle();
  EXPECT_EQ(fx.form->popups.size(), before);
}

// A refusal is told on the status bar until the box keeps a keystroke or the
// focus moves; then the status bar shows what it showed before, unless the
// window has written something else there meanwhile.
TEST(Shoplist, ARefusalNoticeLastsUntilTheNextKeptKeystrokeOrFocusMove) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  const QString shown = w.StatusBar1->panelText(1);
  ASSERT_FALSE(shown.startsWith(QLatin1String("Not typed")));
  auto status = [&w] { return w.StatusBar1->panelText(1); };

  QTest::mouseClick(w.Text1[0], Qt::LeftButton);
  settle();
  testing_support::typeCharacters(w.Text1[0], QString::fromUtf8("\u0142"));
  EXPECT_TRUE(status().startsWith(QLatin1String("Not typed")));
  testing_support::typeCharacters(w.Text1[0], QStringLiteral("M"));
  EXPECT_EQ(status(), shown);

  // A full box, then the focus moved to the amount box.
  typeInto(w.Text1[0], QString(30, QLatin1Char('x')));
  EXPECT_EQ(status(), shared_ui::typing::refusalText(shared_ui::typing::Refusal::Full));
  w.Text1[1]->setFocus();
  settle();
  EXPECT_EQ(status(), shown);

  // What the window writes meanwhile stays.
  testing_support::typeCharacters(w.Text1[1], QStringLiteral("\""));
  ASSERT_TRUE(status().startsWith(QLatin1String("Not typed")));
  w.toolbars().setStatusText(QStringLiteral("Panel Color"));
  testing_support::typeCharacters(w.Text1[1], QStringLiteral("2"));
  EXPECT_EQ(status(), QStringLiteral("Panel Color"));
}

// The Options menu by keyboard: B passes over the disabled "Select
// Cook&book", which shares the letter, and runs "Grid &Background
// Selector", the only enabled item with it.
TEST(Shoplist, TheOptionsMenusLetterBRunsTheGridBackgroundSelector) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  ASSERT_FALSE(w.mOCB->menuAction()->isEnabled());
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_FALSE(w.SSPanel6->isVisible());
  QTest::keyClick(w.windowHandle(), Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == w.mO; }, 5000));
  QTest::keyClick(w.mO, Qt::Key_B);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.SSPanel6->isVisible(); }, 5000));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  w.Command16_Click(3);
}
