// The meal pickers' lists in the window and the Edit Lists panel.
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_io.h"
#include "shared/quoted_line_file.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;
using testing_support::DesktopCall;
using Items = std::vector<std::string>;

namespace {

// Items are taken in the order the box shows them, so comparing the result checks the sorting as
// well as the content.
QStringList itemsOf(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

}  // namespace

TEST(ZcalandarLists, TheListsFillTheSortedPickersAndMissingOnesStayMissing) {
  ZcalandarFixture fx;
  // The name is written in lower case here and as "Menu1.Fil" in other tests; the list must be
  // found either way.
  fx.folder.write("menu1.fil", QuotedLineFile::encode({"toast", "Eggs", "bacon"}));
  // Three forms of line are accepted: quoted, bare, and quoted without a closing mark. Each gives
  // one item without its quotes.
  fx.folder.write("Menu3.Fil", "\"Stew\"\r\nbare item\r\n\"unclosed");
  auto& f = fx.open();
  // The order ignores case; by plain character codes "Eggs" would come before "bacon".
  EXPECT_EQ(itemsOf(f.Combo1), (QStringList{"bacon", "Eggs", "toast"}));
  EXPECT_EQ(itemsOf(f.Combo2), QStringList{});
  EXPECT_EQ(itemsOf(f.Combo3), (QStringList{"bare item", "Stew", "unclosed"}));
  EXPECT_FALSE(fx.folder.exists("Menu2.Fil"));
  // Sorting happens in the picker alone: loading leaves the file's order, its odd quoting and its
  // missing last line break as they were.
  EXPECT_EQ(fx.folder.bytes("Menu3.Fil"), "\"Stew\"\r\nbare item\r\n\"unclosed");
}

TEST(ZcalandarLists, ThePanelOpensOnBreakfastWithItsInstructions) {
  ZcalandarFixture fx;
  fx.folder.write("Menu2.Fil", QuotedLineFile::encode({"Soup"}));
  auto& f = fx.open();
  f.Command4_Click();
  settle();
  EXPECT_TRUE(f.Panel3D3->isVisible());
  EXPECT_EQ(f.Panel3D3->caption(), QStringLiteral("Edit Breakfast List"));
  EXPECT_EQ(f.Label4Text,
            QStringLiteral("To Add a New Breakfast Item:\rType New Breakfast Item and then\rPress the "
                           "Enter Key.\r\rTo Delete an Existing Breakfast Item:\rFirst select "
                           "Breakfast Item from Drop-Down list.\rThen Click Delete Command Button"));
  // Label4Text keeps carriage returns, while the label itself needs line feeds. The text has six
  // of them, counting the pair after "Key." as two.
  EXPECT_EQ(f.Label4->text().count(QLatin1Char('\n')), 6);  // shown on seven lines
  // The button of the list being edited is the disabled one. Going from Breakfast to Lunch
  // therefore swaps the states of Command10 and Command8 below.
  EXPECT_FALSE(f.Command10->isEnabled());
  EXPECT_TRUE(f.Command8->isEnabled());
  EXPECT_FALSE(f.mOCal->isEnabled());
  EXPECT_EQ(f.toolbars().statusText(), QStringLiteral("Edit Lists"));
  // Click focus takes the controls beside the panel out of the Tab order while the panel's buttons
  // join it. Closing the panel must put both back, or Tab would skip the menu lines or land on
  // hidden buttons.
  EXPECT_EQ(f.Text1[0]->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(f.Command1->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(f.Command8->focusPolicy(), Qt::StrongFocus);

  f.Command8_Click();
  EXPECT_EQ(f.Panel3D3->caption(), QStringLiteral("Edit Lunch List"));
  EXPECT_TRUE(f.Label4Text.startsWith(QStringLiteral("To Add a New Lunch Item:\r")));
  EXPECT_EQ(itemsOf(f.Combo4), QStringList{"Soup"});
  EXPECT_TRUE(f.Command10->isEnabled());
  EXPECT_FALSE(f.Command8->isEnabled());

  f.Command11_Click();
  settle();
  EXPECT_FALSE(f.Panel3D3->isVisible());
  EXPECT_EQ(f.Text1[0]->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(f.Command8->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  // Focus returns to the button that opens the panel.
  EXPECT_EQ(focused(), f.Command4);
}

TEST(ZcalandarLists, AddRefusesADuplicateAndFillsThePickerAtOnce) {
  ZcalandarFixture fx;
  fx.folder.write("Menu1.Fil", QuotedLineFile::encode({"Eggs"}));
  auto& f = fx.open();
  f.Command4_Click();
  // Duplicates are matched without regard to case, so "EGGS" is refused against "Eggs" and the box
  // is emptied for the next try.
  typeInto(f.Text2, QStringLiteral("EGGS"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Entry already exists!"));
  enter(f.Text2);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Edit Routine"));
  EXPECT_TRUE(f.Text2->text().isEmpty());
  // Trailing spaces count: "Eggs " is not trimmed, so it passes as a new item beside "Eggs".
  typeInto(f.Text2, QStringLiteral("Eggs "));
  enter(f.Text2);
  typeInto(f.Text2, QStringLiteral("apple"));
  enter(f.Text2);
  // The file itself is in sorted order after an add: "apple" was entered last and stands first.
  EXPECT_EQ(fx.listItems("Menu1.Fil"), (Items{"apple", "Eggs", "Eggs "}));
  EXPECT_EQ(itemsOf(f.Combo1), (QStringList{"apple", "Eggs", "Eggs "}));
  EXPECT_EQ(itemsOf(f.Combo4), (QStringList{"apple", "Eggs", "Eggs "}));
  EXPECT_FALSE(f.Command12->isEnabled());
}

// A list file that cannot be read is said at load and never written over;
// the other lists are read as usual.
TEST(ZcalandarLists, AListThatCannotBeReadIsSaidAndLeftAsItIs) {
  ZcalandarFixture fx;
  // A directory with the list's name makes the read fail although the name exists, which sets this
  // case apart from a list that is simply missing.
  ASSERT_TRUE(std::filesystem::create_directory(fx.folder.file("Menu2.Fil")));
  fx.folder.write("Menu1.Fil", QuotedLineFile::encode({"Eggs"}));
  // The answer is queued before the window opens, as the message comes up during the load.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("The list \"Menu2.Fil\" cannot be read."));
  auto& f = fx.open();
  EXPECT_EQ(itemsOf(f.Combo1), (QStringList{"Eggs"}));
  EXPECT_EQ(f.Combo2->count(), 0);
  typeInto(f.Text1[7], QStringLiteral("Soup"));
  // Learning is called directly on a line holding new text, and must neither replace the directory
  // nor add to the picker.
  f.LearnMenuLine(7);
  EXPECT_TRUE(std::filesystem::is_directory(fx.folder.file("Menu2.Fil")));
  EXPECT_EQ(f.Combo2->count(), 0);
}

TEST(ZcalandarLists, AFullListRefusesTheAddWithAMessage) {
  ZcalandarFixture fx;
  Items full;
  // Counting from 10000 gives every item five digits, so sorting as text and counting up give the
  // same order.
  for (int i = 0; i < menu_planner::kFullMealList; ++i) full.push_back("item " + std::to_string(10000 + i));
  fx.folder.write("Menu1.Fil", QuotedLineFile::encode(full));
  // The bytes are kept for comparison, since a refused add must not rewrite the file even with
  // equal items.
  const std::string before = fx.folder.bytes("Menu1.Fil");
  auto& f = fx.open();
  f.Command4_Click();
  typeInto(f.Text2, QStringLiteral("Toast"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("This list is full: it holds 1000 items. Delete an item to make room."));
  enter(f.Text2);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Edit Routine"));
  EXPECT_EQ(fx.folder.bytes("Menu1.Fil"), before);
  EXPECT_EQ(f.Combo4->count(), menu_planner::kFullMealList);
}

TEST(ZcalandarLists, DeleteTakesThePickedItemAndNeverTheOnlyOne) {
  ZcalandarFixture fx;
  // "Stew" and "stew" differ only in case. The panel's add would refuse the second, so the pair is
  // written straight to the file.
  fx.folder.write("Menu3.Fil", QuotedLineFile::encode({"Stew", "Pie", "stew"}));
  auto& f = fx.open();
  f.Command4_Click();
  f.Command9_Click();
  choose(f.Combo4, QStringLiteral("stew"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("stew"));
  EXPECT_TRUE(f.Command12->isEnabled());
  EXPECT_EQ(focused(), f.Command12);
  f.Command12_Click();
  settle();
  // The first match, case ignored; the rest keep their file order.
  EXPECT_EQ(fx.listItems("Menu3.Fil"), (Items{"Pie", "stew"}));
  EXPECT_EQ(itemsOf(f.Combo3), (QStringList{"Pie", "stew"}));
  EXPECT_FALSE(f.Command12->isEnabled());
  EXPECT_EQ(focused(), f.Command11);

  // The file is written while the window is already open, so the item can be picked only because
  // switching lists reads the file again.
  fx.folder.write("Menu2.Fil", QuotedLineFile::encode({"Soup"}));
  f.Command8_Click();
  choose(f.Combo4, QStringLiteral("Soup"));
  f.Command12_Click();
  // With one item left, Delete changes neither the file nor the picker.
  EXPECT_EQ(fx.listItems("Menu2.Fil"), Items{"Soup"});
  EXPECT_EQ(itemsOf(f.Combo4), QStringList{"Soup"});
}

// A learned line stays when the panel adds an item. While the panel is
// open, the menu lines beside it take no click and no typing, so nothing
// is learned behind the list the panel edits.
TEST(ZcalandarLists, ALearnedLineStaysAfterAnAddAndTheLinesBesideThePanelLearnNothing) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  click(f.Text1[1]);
  typeInto(f.Text1[1], QStringLiteral("Granola"));
  // Moving to the next line is what makes the window learn the one just left; the list file did
  // not exist until then.
  click(f.Text1[2]);
  EXPECT_EQ(fx.listItems("Menu1.Fil"), Items{"Granola"});
  f.Command4_Click();
  EXPECT_EQ(itemsOf(f.Combo4), QStringList{"Granola"});
  click(f.Text1[3]);
  // The click on a menu line must leave the focus inside the panel, which is why that line stays
  // empty.
  EXPECT_TRUE(f.Panel3D3->isAncestorOf(focused()));
  click(f.Text1[4]);
  EXPECT_TRUE(f.Text1[3]->text().isEmpty());
  typeInto(f.Text2, QStringLiteral("Yogurt"));
  enter(f.Text2);
  // The add has to build on the list as learned; one working from the list as first loaded would
  // write "Yogurt" alone and lose "Granola".
  EXPECT_EQ(fx.listItems("Menu1.Fil"), (Items{"Granola", "Yogurt"}));
}

TEST(ZcalandarLists, AFailedRewriteIsReportedAndKeepsTheFile) {
  ZcalandarFixture fx;
  fx.folder.write("Menu1.Fil", QuotedLineFile::encode({"Eggs"}));
  auto& f = fx.open();
  // The hook fails only writes to paths containing "Menu", so the lists can still be read and
  // other files are untouched.
  platform::setFaultHook([](platform::FileOp op, const std::string& p) {
    return op == platform::FileOp::Write && p.find("Menu") != std::string::npos;
  });
  // Learning, then the panel's add.
  click(f.Text1[0]);
  typeInto(f.Text1[0], QStringLiteral("Toast"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Menu1.Fil"));
  // Leaving the line starts the learning, and with it the first failed write.
  click(f.Text1[1]);
  f.Command4_Click();
  typeInto(f.Text2, QStringLiteral("Bagel"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Menu1.Fil"));
  enter(f.Text2);
  // The hook lives outside the fixture and would go on failing writes in later tests.
  platform::setFaultHook({});
  for (const auto& call : fx.desktop.callsOf(DesktopCall::MsgBox))
    EXPECT_EQ(call.title, QStringLiteral("Edit Routine"));
  EXPECT_EQ(fx.listItems("Menu1.Fil"), Items{"Eggs"});
  // The picker follows the file and not the typing: neither "Toast" nor "Bagel" may appear, since
  // neither was stored.
  EXPECT_EQ(itemsOf(f.Combo1), QStringList{"Eggs"});
}
