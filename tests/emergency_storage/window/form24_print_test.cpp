// The storage window's print panel: its openers, the on-hand ranges, the
// options that render again, the snapshot and the panel's keys.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "form24_fixture.h"
#include "platform/desktop.h"
#include "platform/print/print_control.h"
#include "platform/print/scripted_print_dialogs.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/quoted_line_file.h"
#include "shared/settings_store.h"

using platform::OK;
using testing_support::ScriptedPrintDialogs;

namespace {

// Opens the storage window over a small known table, so a test can tell from the presence or
// absence of a few texts which rows and columns were rendered.
struct PrintFixture {
  Form24Fixture fx;
  ScriptedPrintDialogs dialogs;
  TestForm24* form = nullptr;

  // Rows 2 and 30 named; row 2 with an amount on hand when `onHand`.
  explicit PrintFixture(bool onHand) {
    dialogs.printerInstalled = true;
    // The file is one flat list of 60 rows by 8 columns, where row r (from 1) and column c (from
    // 0) stand at (r - 1) * 8 + c.
    std::vector<std::string> items(480);
    // Title rows carry "*" in columns 1 to 7; row 12, for example, fills items 89 to 95.
    for (int r : {1, 12, 25, 33, 39, 46})
      for (int c = 1; c < 8; ++c) items[static_cast<size_t>((r - 1) * 8 + c)] = "*";
    // Row 2 starts at item 8: its name is there, its amount on hand at 12 and its date at 13. Row
    // 30 starts at 29 * 8 = 232 and gets a name only, so it never counts as on hand.
    items[8] = "Rice";
    items[8 + 4] = onHand ? "5 lbs" : "";
    items[8 + 5] = "12/25/09";
    items[29 * 8] = "Candles";
    // The table has to be in the folder before the window opens, because opening loads it.
    fx.folder.write("EmerE1.Fil", QuotedLineFile::encode(items));
    form = &fx.open();
    // Pins the date printed after "As of"; it must be set before a test opens the print panel.
    form->printToday = [] { return QDate(2009, 12, 25); };
  }
  TestForm24& f() { return *form; }
  // Searches each page of the preview's current document for a run equal to the whole text; a run
  // that merely contains it does not match.
  bool prints(const QString& text) const {
    for (const auto& page : form->SSPanel80->VSPrinter1->document().pages)
      for (const auto& run : page.texts)
        if (run.text == text) return true;
    return false;
  }
};

}  // namespace

TEST(Form24Print, WithoutAmountsOnHandOnlyTheCompleteFormsPrint) {
  PrintFixture p(false);
  TestForm24& f = p.f();
  // Starts from a different mode, so the 4 expected below can only come from opening the panel.
  HINFO1::ImportMode = 3;
  p.fx.click(f.Command1);
  ASSERT_TRUE(f.SSPanel80->isVisible());
  EXPECT_FALSE(f.SSOption83[0]->isEnabled());
  EXPECT_FALSE(f.SSOption83[1]->isEnabled());
  EXPECT_TRUE(f.SSOption83[3]->isChecked());
  EXPECT_EQ(HINFO1::ImportMode, 4);
  EXPECT_TRUE(p.prints(QStringLiteral("Rice")));
  EXPECT_TRUE(p.prints(QStringLiteral("Candles")));
  EXPECT_TRUE(p.prints(QStringLiteral("12/25/09")));
  // Opened from the button the status shows "Print"; the Options menu is off.
  EXPECT_EQ(f.StatusBar1->panelText(1), QStringLiteral("Print"));
  EXPECT_FALSE(f.mO->isEnabled());
  // The side toolbar only beeps.
  f.Toolbar2_ButtonClick(5);
  // With the panel closed this button copies the grid's rows, so the empty clipboard shows that
  // the copy was held back.
  EXPECT_EQ(p.fx.desktop.callsOf(testing_support::DesktopCall::Beep).size(), 1u);
  EXPECT_TRUE(p.fx.desktop.clipboardText().isEmpty());
  p.fx.click(f.SSPanel80->SSCommand80[2]);
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.mO->isEnabled());
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());
}

TEST(Form24Print, RangesAndOptionsRenderAgain) {
  PrintFixture p(true);
  TestForm24& f = p.f();
  f.mOPrt->trigger();
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());  // from the menu: the caption
  EXPECT_TRUE(f.SSOption83[0]->isEnabled());
  f.SSOption83[2]->click();  // first five columns
  EXPECT_EQ(HINFO1::ImportMode, 3);
  // The date is column 5 counted from 0, the sixth column, so a print of the first five leaves it
  // out.
  EXPECT_FALSE(p.prints(QStringLiteral("12/25/09")));
  f.SSOption83[0]->click();  // on-hand rows only
  EXPECT_TRUE(p.prints(QStringLiteral("Rice")));
  // Candles has no amount on hand and drops out, while Rice stays with its 5 lbs.
  EXPECT_FALSE(p.prints(QStringLiteral("Candles")));
  f.SSOption83[3]->click();  // all columns of the same opening's snapshot
  EXPECT_TRUE(p.prints(QStringLiteral("12/25/09")));
  EXPECT_TRUE(p.prints(QStringLiteral("Candles")));
  // Both spaces after "of" matter, since prints() compares whole runs.
  const QString asOf = QStringLiteral("As of  ") + shared::dates::format(QDate(2009, 12, 25), u"Long Date");
  EXPECT_TRUE(p.prints(asOf));
  f.SSCheck80->click();
  EXPECT_FALSE(p.prints(asOf));
  EXPECT_EQ(print_font::numberValue(HINFO1::SharedMode), 0);
  // Lines must exist before the click, or the empty list after it would prove nothing.
  const size_t lines = f.SSPanel80->VSPrinter1->document().pages[0].lines.size();
  EXPECT_GT(lines, 0u);
  f.SSCheck81->click();
  EXPECT_TRUE(f.SSPanel80->VSPrinter1->document().pages[0].lines.empty());

  // Guide lines: written on a click, not at load.
  EXPECT_FALSE(SettingsStore::tryReadText(settings::StorageGuideLinesSetting).has_value() &&
               !SettingsStore::readText(settings::StorageGuideLinesSetting).empty());
  f.SSPanel80->SSOption82[1]->click();
  EXPECT_EQ(SettingsStore::readText(settings::StorageGuideLinesSetting), "1");
}

TEST(Form24Print, FontChosenLastsUntilThePanelCloses) {
  PrintFixture p(true);
  TestForm24& f = p.f();
  p.fx.click(f.Command1);
  // The size text begins with a space, which is part of the comparison.
  EXPECT_EQ(f.SSPanel80->Panel3D80[1]->text(), QStringLiteral(" 14"));
  platform::FontChoice arial;
  arial.name = QStringLiteral("Arial");
  arial.size = 10;
  // The answer is queued before the click because the font dialog is asked for while the click is
  // handled.
  p.fx.desktop.answerFont(arial);
  p.fx.click(f.SSPanel80->SSCommand80[0]);
  EXPECT_EQ(f.SSPanel80->Panel3D80[1]->text(), QStringLiteral(" 10"));
  p.fx.click(f.SSPanel80->SSCommand80[2]);
  p.fx.click(f.Command1);
  // Closing the panel drops the chosen font, so the next opening is back at 14 points and not at
  // 10.
  EXPECT_EQ(f.SSPanel80->Panel3D80[1]->text(), QStringLiteral(" 14"));
  EXPECT_TRUE(f.SSPanel80->Panel3D80[0]->text().contains(QStringLiteral("Times New Roman")));
}

TEST(Form24Print, FromACategoryViewTheWholeTablePrints) {
  PrintFixture p(true);
  TestForm24& f = p.f();
  f.Command3D1[2]->click();  // Water
  EXPECT_FALSE(f.Command1->isEnabled());
  // Print's own button is disabled in a category view, so the panel is opened from the side
  // toolbar.
  f.Toolbar2_ButtonClick(6);
  ASSERT_TRUE(f.SSPanel80->isVisible());
  // The Water view shows row 11 alone; Rice in row 2 and Candles in row 30 can print only if the
  // whole table is used.
  EXPECT_TRUE(p.prints(QStringLiteral("Rice")));
  EXPECT_TRUE(p.prints(QStringLiteral("Candles")));
}

TEST(Form24Print, EscClosesThePreviewStepByStep) {
  PrintFixture p(true);
  TestForm24& f = p.f();
  p.fx.click(f.Command1);
  QTest::keyClick(f.SSPanel80->SSCommand80[2], Qt::Key_F1);
  // With the panel open F1 gives the panel's own help topic, not the window's.
  EXPECT_EQ(p.fx.desktop.helpTopics(), std::vector<int>{1014});
  p.fx.click(f.SSPanel80->SSCommand1);
  EXPECT_EQ(f.SSPanel80->SSCommand1->text(), QStringLiteral("Normal"));
  // The first Esc only undoes the enlargement, the second closes the panel and the third closes
  // the window, so each state is checked before the next key.
  QTest::keyClick(f.SSPanel80->SSCommand80[2], Qt::Key_Escape);
  settle();
  EXPECT_EQ(f.SSPanel80->SSCommand1->text(), QStringLiteral("Enlarge"));
  EXPECT_TRUE(f.SSPanel80->isVisible());
  QTest::keyClick(f.SSPanel80->SSCommand80[2], Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.isVisible());
  QTest::keyClick(f.Command2, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.isVisible());
}
