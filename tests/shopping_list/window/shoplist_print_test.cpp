// Printing from the Shopping List Maker: the list and the worksheet in the
// shared print panel, the list's options, what each redraw draws, and the
// panel's keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <cstdlib>

#include "platform/print/print_control.h"
#include "platform/print/scripted_print_dialogs.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "shoplist_fixture.h"
#include "support/keyboard_reach.h"

using testing_support::DesktopCall;
using testing_support::ScriptedPrintDialogs;

namespace {

using platform::OK;

// Runs the window and its print panel against scripted dialogs and reads the result as data: the
// preview's document is a set of pages holding text runs and drawn lines, so a test can ask what
// would be printed without comparing pixels. Members are destroyed in reverse order, so the
// scripted dialogs go before the window fixture that form points into.
struct PrintFixture {
  ShoplistFixture fx;
  ScriptedPrintDialogs dialogs;
  Shoplist* form = nullptr;

  // The printer is reported as installed before start(), so whatever the window asks while it
  // loads already finds one.
  PrintFixture() {
    dialogs.printerInstalled = true;
    form = &fx.start();
  }
  Shoplist& w() { return *form; }
  print_panel::PrintPreviewPanel& panel() { return *form->SSPanel80; }
  // Fetched from the preview control on each call, so a check made after a redraw reads the
  // document as it is then.
  const platform::PrintDocument& doc() { return panel().VSPrinter1->document(); }
  // A run counts only when its whole text matches, on whichever page it stands; a title drawn as
  // part of a longer run would not be found.
  bool prints(const QString& text) {
    for (const auto& page : doc().pages)
      for (const auto& run : page.texts)
        if (run.text == text) return true;
    return false;
  }
  // An item prints as a run that starts with a five-character tick box. The helper drops the box
  // and trims the rest, so "[   ]  Milk" matches "Milk" but "[   ]  Milk powder" does not.
  bool printsItem(const QString& item) {
    for (const auto& page : doc().pages)
      for (const auto& run : page.texts)
        if (run.text.startsWith(QStringLiteral("[   ]")) && run.text.mid(5).trimmed() == item)
          return true;
    return false;
  }
  // The two documents are told apart by their titles alone.
  bool worksheetShown() { return prints(QStringLiteral("Shopping List Worksheet")); }
  bool listShown() { return prints(QStringLiteral("Grocery Shopping List")); }
  // Counts the drawn lines of the first page only, and gives 0 when there is no page.
  size_t lines() { return doc().pages.empty() ? 0 : doc().pages[0].lines.size(); }
  // Settles after the click, so callers can check the panel straight away.
  void click(QAbstractButton* b) {
    b->click();
    settle();
  }
};

TEST(ShoplistPrint, NoEntriesIsRefusedAndNoPanelOpens) {
  PrintFixture p;
  Shoplist& w = p.w();
  // The answer is queued before the click because the message box opens, and needs its answer,
  // while the click is still being handled.
  p.fx.desktop.answerMsgBox(OK, QStringLiteral("There are currently No Entries to Print!"));
  p.click(w.Command1[4]);
  const auto boxes = p.fx.desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Print"));
  EXPECT_FALSE(p.panel().isVisible());
  // A refusal leaves the status bar on the window's title and the menu usable, as if Print had not
  // been chosen.
  EXPECT_EQ(w.StatusBar1->panelText(1), w.windowTitle());
  EXPECT_TRUE(w.mO->isEnabled());
}

TEST(ShoplistPrint, TheListOpensWithItsOptionsAndTheMenuOff) {
  PrintFixture p;
  Shoplist& w = p.w();
  // The panel starts with this caption; opening the list replaces it below, while the worksheet
  // leaves it alone.
  EXPECT_EQ(p.panel().SSOption81->text(), QStringLiteral("Only Rows with a To Do Item"));
  p.fx.typeItem(QStringLiteral("Milk"));
  p.fx.typeItem(QStringLiteral("Eggs"));
  // Picks a row first, so that the check after opening can show that printing drops the pick.
  p.fx.clickCell(1, 0);
  ASSERT_TRUE(w.RowPicked());
  p.click(w.Command1[4]);
  ASSERT_TRUE(p.panel().isVisible());
  EXPECT_FALSE(w.RowPicked());
  EXPECT_FALSE(w.mO->isEnabled());
  EXPECT_TRUE(p.panel().printOptionsFrame()->isEnabled());
  EXPECT_EQ(p.panel().SSOption81->text(), QStringLiteral("Print all Gridlines with data"));
  EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Print"));
  // The grid's screen font gives the printer's serif face at 12 points.
  EXPECT_EQ(p.panel().Panel3D80[0]->text(), QStringLiteral(" Times New Roman"));
  EXPECT_EQ(p.panel().Panel3D80[1]->text(), QStringLiteral(" 12"));
  EXPECT_TRUE(p.printsItem(QStringLiteral("Milk")));
  EXPECT_TRUE(p.printsItem(QStringLiteral("Eggs")));
  // The expected date is built from the trip-date box and the current date order, so the check
  // follows the box instead of fixing one day.
  EXPECT_TRUE(p.prints(shared::dates::longDate(w.Text1[2]->text(), HINFO1::DateOrder)));
  EXPECT_EQ(w.helpTopic(), 1014);

  // The side toolbar only beeps.
  w.Toolbar2_ButtonClick(7);
  w.Toolbar2_ButtonClick(9);
  EXPECT_EQ(p.fx.desktop.callsOf(DesktopCall::Beep).size(), 2u);
  // An empty clipboard shows that the buttons copied nothing; the two beeps are one for each
  // button.
  EXPECT_TRUE(p.fx.desktop.clipboardText().isEmpty());

  p.click(p.panel().SSCommand80[2]);
  EXPECT_FALSE(p.panel().isVisible());
  EXPECT_TRUE(w.mO->isEnabled());
  EXPECT_EQ(w.StatusBar1->panelText(1), w.windowTitle());
  EXPECT_EQ(w.helpTopic(), 3035);
}

TEST(ShoplistPrint, EveryGridRowWithAnItemPrints) {
  PrintFixture p;
  Shoplist& w = p.w();
  for (const char* item : {"Milk", "Eggs", "Bread"}) p.fx.typeItem(QString::fromLatin1(item));
  // As a sort on amounts can leave them: the first row empty, an entry below
  // the count of entries.
  w.Grid1->setTextMatrix(4, 0, w.Grid1->textMatrix(1, 0));
  w.Grid1->setTextMatrix(4, 1, "2 Dozen");
  w.Grid1->setTextMatrix(1, 0, "");
  p.click(w.Command1[4]);
  ASSERT_TRUE(p.panel().isVisible());
  // Three entries now stand in rows 2, 3 and 4, with Milk in row 4. Printing only as many rows as
  // there are entries would stop at row 3 and lose Milk.
  for (const char* item : {"Milk", "Eggs", "Bread"})
    EXPECT_TRUE(p.printsItem(QString::fromLatin1(item))) << item;
  EXPECT_TRUE(p.prints(QStringLiteral("2 Dozen")));
  EXPECT_EQ(w.Grid1->row(), 2);  // the entry check stopped at the first item
}

TEST(ShoplistPrint, TheWorksheetOpensOverAnEmptyListAndPrintTurnsItToTheList) {
  PrintFixture p;
  Shoplist& w = p.w();
  w.mOW->trigger();
  settle();
  ASSERT_TRUE(p.panel().isVisible());
  // The worksheet needs no entries, so the question that stops an empty list is not asked here.
  EXPECT_TRUE(p.fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  EXPECT_TRUE(p.worksheetShown());
  EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Print worksheet"));
  // Unlike the list, the worksheet leaves the menu enabled and the options frame off.
  EXPECT_TRUE(w.mO->isEnabled());
  EXPECT_FALSE(p.panel().printOptionsFrame()->isEnabled());
  EXPECT_EQ(p.panel().SSOption81->text(), QStringLiteral("Only Rows with a To Do Item"));
  // The item box's screen font gives the printer's serif face.
  EXPECT_EQ(p.panel().Panel3D80[0]->text(), QStringLiteral(" Times New Roman"));

  // "&Print" with no entries: refused, the worksheet stays, and stays the
  // document that a redraw draws.
  p.fx.desktop.answerMsgBox(OK, QStringLiteral("No Entries to Print"));
  w.mOPrt->trigger();
  settle();
  EXPECT_EQ(w.StatusBar1->panelText(1), w.windowTitle());
  EXPECT_TRUE(p.worksheetShown());
  p.click(p.panel().SSCommand2);  // Auto Size
  EXPECT_TRUE(p.worksheetShown());

  // Closes the panel so that an item can be typed; with one entry the same Print command then goes
  // through.
  p.click(p.panel().SSCommand80[2]);
  p.fx.typeItem(QStringLiteral("Milk"));
  w.Toolbar2_ButtonClick(8);  // Print Worksheet
  settle();
  ASSERT_TRUE(p.worksheetShown());
  w.mOPrt->trigger();
  settle();
  // The open panel changes document in place, and the options frame and the menu take the states
  // that belong to the list.
  EXPECT_TRUE(p.listShown());
  EXPECT_FALSE(p.worksheetShown());
  EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Print"));
  EXPECT_TRUE(p.panel().printOptionsFrame()->isEnabled());
  EXPECT_FALSE(w.mO->isEnabled());
}

TEST(ShoplistPrint, FontPageSetUpAndAutoSizeRedrawTheDocumentShown) {
  PrintFixture p;
  Shoplist& w = p.w();
  p.fx.typeItem(QStringLiteral("Milk"));
  struct Case {
    const char* name;
    bool worksheet;
  } cases[] = {{"list", false}, {"worksheet", true}};
  // Both cases run in one window, so each must put back what the next one relies on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.worksheet)
      w.mOW_Click();
    else
      w.mOPrt_Click();
    settle();
    ASSERT_EQ(p.worksheetShown(), c.worksheet);

    platform::FontChoice arial;
    arial.name = QStringLiteral("Arial");
    arial.size = 10;
    p.fx.desktop.answerFont(arial);
    p.click(p.panel().SSCommand80[0]);
    EXPECT_EQ(p.worksheetShown(), c.worksheet);
    EXPECT_EQ(p.listShown(), !c.worksheet);
    EXPECT_EQ(p.doc().pages[0].texts[0].font.name, QStringLiteral("Arial"));
    EXPECT_EQ(p.doc().pages[0].texts[0].font.size, 12);  // the title: the size + 2

    // Orientation 1 is shown as Landscape.
    p.dialogs.answerPageSetup(platform::PageSetup{QPageSize::Letter, 1});
    p.click(p.panel().SSCommand80[1]);
    EXPECT_EQ(p.panel().Panel3D80[2]->text(), QStringLiteral(" Landscape"));
    EXPECT_EQ(p.worksheetShown(), c.worksheet);
    EXPECT_EQ(p.listShown(), !c.worksheet);
    // Goes back to orientation 0, so that Landscape in the second case comes from its own page
    // set-up and is not left over from the first.
    p.dialogs.answerPageSetup(platform::PageSetup{QPageSize::Letter, 0});
    p.click(p.panel().SSCommand80[1]);

    p.click(p.panel().SSCommand2);
    EXPECT_EQ(p.worksheetShown(), c.worksheet);
    EXPECT_EQ(p.listShown(), !c.worksheet);
    p.click(p.panel().SSCommand80[2]);
  }
}

TEST(ShoplistPrint, TheOptionsRenderExceptWhileLoading) {
  PrintFixture p;
  Shoplist& w = p.w();
  for (const char* item : {"Milk", "Eggs", "Bread", "Tea", "Rice", "Salt"})
    p.fx.typeItem(QString::fromLatin1(item));
  p.click(w.Command1[4]);
  const QString date = shared::dates::longDate(w.Text1[2]->text(), HINFO1::DateOrder);
  ASSERT_TRUE(p.prints(date));
  const size_t withDivider = p.lines();
  // The count is unsigned: with no lines, withDivider - 1 would wrap round to a huge number
  // instead of failing clearly.
  ASSERT_GT(withDivider, 0u);

  p.click(w.SSCheck80);
  // The flags count the other way from the boxes: ticked is 0, unticked is 1.
  EXPECT_EQ(w.PrintLayout, 1);
  EXPECT_EQ(p.lines(), withDivider - 1);
  p.click(w.SSCheck81);
  EXPECT_EQ(w.PrintDateFlag, 1);
  EXPECT_FALSE(p.prints(date));
  // The last item is still there, so leaving out the divider and the date costs no row.
  EXPECT_TRUE(p.printsItem(QStringLiteral("Salt")));

  // A click while the window loads stores the option and draws nothing.
  HINFO1::MsgAnswer = HINFO1::mark::Loading;
  p.click(w.SSCheck80);
  EXPECT_EQ(w.PrintLayout, 0);
  // The box is ticked again and its flag is back to 0, yet the line count is still one short: the
  // old drawing was kept.
  EXPECT_EQ(p.lines(), withDivider - 1);
  HINFO1::MsgAnswer = 0;

  // Every load starts with both options on; the Recipe File's layout is its own.
  p.click(p.panel().SSCommand80[2]);
  // The typed items are unsaved, so leaving asks about them; No lets the window close.
  p.fx.desktop.answerMsgBox(platform::No);
  w.mOex_Click();
  settle();
  ASSERT_FALSE(w.isVisible());
  p.fx.clickSection(shell::Section::ShoppingList);
  settle();
  EXPECT_EQ(w.PrintLayout, 0);
  // This is the telling pair: the date box was left unticked with its flag at 1, so only the new
  // load can have reset it.
  EXPECT_EQ(w.PrintDateFlag, 0);
  EXPECT_TRUE(w.SSCheck80->isChecked());
  EXPECT_TRUE(w.SSCheck81->isChecked());
}

TEST(ShoplistPrint, GuideLinesStoredInRecord50AndSelectedAtLoadWithoutWriting) {
  PrintFixture p;
  Shoplist& w = p.w();
  p.fx.typeItem(QStringLiteral("Milk"));
  EXPECT_EQ(SettingsStore::readText(settings::ShoppingGuideLinesSetting), "");
  p.click(w.Command1[4]);
  p.click(p.panel().SSOption82[1]);
  // The stored text is the index of the chosen option button.
  EXPECT_EQ(SettingsStore::readText(settings::ShoppingGuideLinesSetting), "1");
  EXPECT_EQ(p.panel().VSPrinter1->guideLines(), 1);
  p.click(p.panel().SSOption82[0]);
  EXPECT_EQ(SettingsStore::readText(settings::ShoppingGuideLinesSetting), "0");

  // Changes the setting directly while the panel still has option 0 selected, so option 1 after
  // the next load can only come from the store.
  ASSERT_TRUE(SettingsStore::writeText(settings::ShoppingGuideLinesSetting, "1"));
  p.click(p.panel().SSCommand80[2]);
  p.fx.desktop.answerMsgBox(platform::No);
  w.mOex_Click();
  settle();
  // Taken after the window closes and before it loads again, so a write made while the load
  // selects the option would show as a difference.
  const std::string before = p.fx.folder.bytes("GColor3.Fil");
  p.fx.clickSection(shell::Section::ShoppingList);
  settle();
  EXPECT_TRUE(p.panel().SSOption82[1]->isChecked());
  EXPECT_EQ(p.panel().VSPrinter1->guideLines(), 1);
  EXPECT_EQ(p.fx.folder.bytes("GColor3.Fil"), before);
  // The load must not leave its Loading mark behind, since option clicks made under that mark draw
  // nothing.
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
}

TEST(ShoplistPrint, EscGivesNormalThenCancel) {
  PrintFixture p;
  Shoplist& w = p.w();
  p.fx.typeItem(QStringLiteral("Milk"));
  p.click(w.Command1[4]);
  p.click(p.panel().SSCommand1);
  // The caption names what the next click will do, so "Normal" means that the preview is enlarged
  // now.
  ASSERT_EQ(p.panel().SSCommand1->text(), QStringLiteral("Normal"));
  // The first Esc only undoes the enlargement, and the second closes the panel. The window behind
  // it stays open both times.
  QTest::keyClick(p.panel().SSCommand80[2], Qt::Key_Escape);
  settle();
  EXPECT_EQ(p.panel().SSCommand1->text(), QStringLiteral("Enlarge"));
  EXPECT_TRUE(p.panel().isVisible());
  QTest::keyClick(p.panel().SSCommand80[2], Qt::Key_Escape);
  settle();
  EXPECT_FALSE(p.panel().isVisible());
  EXPECT_TRUE(w.isVisible());
}

// Pictures to look at by eye: with TAV_SHOPLIST_SHOTS naming a folder, the
// list's preview and the worksheet's.
TEST(ShoplistPrint, GrabsBothPreviews) {
  const char* folder = std::getenv("TAV_SHOPLIST_SHOTS");
  if (!folder) GTEST_SKIP() << "TAV_SHOPLIST_SHOTS not set";
  PrintFixture p;
  Shoplist& w = p.w();
  for (int i = 1; i <= 12; ++i) p.fx.typeItem(QStringLiteral("Grocery item %1").arg(i));
  // Picks the amount cell of row 3; the three buttons then compose "2 Bags" and store it, so the
  // picture has an amount to show.
  p.fx.clickCell(3, 1);
  w.SSCommand2[2]->click();
  w.SSCommand3[0]->click();
  w.SSCommand1[0]->click();
  settle();
  const QString dir = QString::fromLocal8Bit(folder) + QLatin1Char('/');
  p.click(w.Command1[4]);
  EXPECT_TRUE(w.grab().save(dir + QStringLiteral("shoplist_print_list.png")));
  p.click(p.panel().SSCommand80[2]);
  w.mOW_Click();
  settle();
  EXPECT_TRUE(w.grab().save(dir + QStringLiteral("shoplist_print_worksheet.png")));
}

}  // namespace

// With the print panel open over a list of one item, typed blind round the
// Tab cycle, nothing reaches the item box or the remembered names behind
// the panel: the list, its names file and the preview keep what they had.
TEST(ShoplistPrint, NothingTypedBlindWithThePanelOpenReachesTheListBehindIt) {
  // Each screen size gets its own fixture, because the mode is chosen when the window opens.
  for (const bool fullScreen : {false, true}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "smaller screen");
    ShoplistFixture fx;
    ScriptedPrintDialogs dialogs;
    dialogs.printerInstalled = true;
    Shoplist& w = fx.open(fullScreen);
    fx.typeItem(QStringLiteral("Milk"));
    // Read after Milk is typed, so a name remembered for Milk itself does not count as a change.
    const std::string names = fx.folder.bytes("LISTNAME.Fil");
    w.mOPrt_Click();
    settle();
    ASSERT_TRUE(w.SSPanel80->isVisible());
    EXPECT_EQ(testing_support::typeWhereTabLandsUnseen(&w, QStringLiteral("ghost")),
              std::vector<std::string>{});
    EXPECT_EQ(fx.folder.bytes("LISTNAME.Fil"), names);
    EXPECT_EQ(w.list.List1, std::vector<std::string>{"Milk"});
  }
}
