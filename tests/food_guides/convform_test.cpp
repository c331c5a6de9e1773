// The Food Measurement Guide window: the engine's screen on real controls,
// typing, the one selection across frames, the range panel, Esc, the
// frame's toolbars, help, popup, colours and the fresh start of every
// activation and opening.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "food_guides/window/convform.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_tables.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "shared/window_colors.h"
#include "support/beside_panel.h"
#include "support/section_checks.h"
#include "support/section_fixture.h"
#include "support/user_input.h"

using testing_support::DesktopCall;
using testing_support::settle;

namespace {

// Ties the shared section fixture to this window. A test calls open() once to get the live window,
// drives it by keys, clicks or direct handler calls, and then reads the controls, the engine
// behind them, and what the simulated desktop recorded. Settings a test needs are written after
// the fixture is built and before open().
struct ConvformFixture : testing_support::SectionFixture<Convform> {
  ConvformFixture() : SectionFixture(shell::Section::MeasurementGuide) {}
};

// The user clicks into the amount box and types.
void typeAmount(QLineEdit* box, const QString& typed) {
  // The click comes first because entering the box has effects of its own: it hides the result
  // line or range table and unselects the conversion button. Selecting all and deleting then makes
  // the keys replace the old amount instead of joining it. With an empty string the box is simply
  // left empty.
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, typed);
}

// Returns the index of every checked button, in rising order, so a caller can prove that exactly
// one is selected. Qt keeps radio buttons exclusive only among siblings, and these sit in several
// frames, so a second checked button elsewhere would show up here. Slots without a button are
// skipped.
std::vector<int> checkedButtons(const Convform& f) {
  std::vector<int> out;
  for (size_t i = 0; i < f.Option3D1.size(); ++i)
    if (f.Option3D1[i] && f.Option3D1[i]->isChecked()) out.push_back(static_cast<int>(i));
  return out;
}

// The controls in the state every activation leaves them.
void expectFreshStart(Convform& f) {
  // The checks cover both the menu marks and, at the end, the engine's own modes, because a window
  // could show 1/100th while the engine still rounds another way.
  EXPECT_TRUE(f.mOS->isChecked());
  EXPECT_FALSE(f.mODo->isChecked());
  for (QAction* a : {f.mORNo, f.mORTen, f.mORThou, f.mORNum}) EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
  EXPECT_TRUE(f.mORHun->isChecked());
  EXPECT_EQ(f.Label1->text(), QStringLiteral("Conversion Amount:"));
  EXPECT_FALSE(f.Label4->isVisible());
  EXPECT_FALSE(f.Text2->isVisible());
  EXPECT_FALSE(f.Panel3D1->isVisible());
  EXPECT_FALSE(f.Label3->isVisible());
  EXPECT_FALSE(f.Panel3D2->isVisible());
  EXPECT_EQ(f.Text1->text(), QString());
  EXPECT_EQ(checkedButtons(f), std::vector<int>{});
  EXPECT_EQ(f.engine.RoundingMode, food_guides::kHundredths);
  EXPECT_EQ(f.engine.EntryMode, 0);
}

}  // namespace

TEST(Convform, OpensInSingleEntryAtHundredthsWithTheFocusOnExit) {
  ConvformFixture fx;
  // A family name is on record, yet the whole title is compared below and must not contain it.
  ASSERT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, "Smith"));
  auto& f = fx.open();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(fx.main->isVisible());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavolette - Food Measurement Guide"));
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  expectFreshStart(f);
  // Other tests start from this: one Tab from Exit is expected to land in the amount box.
  EXPECT_EQ(QApplication::focusWidget(), f.Command2);

  // The length is checked apart from the text so that a lost or added blank shows as a number,
  // which is hard to see in the padded caption.
  EXPECT_EQ(f.Panel3D2->caption().size(), 74);
  EXPECT_EQ(f.Panel3D2->caption(),
            QStringLiteral("   Amount Converted                 =                Converted Amount     "));
  EXPECT_FALSE(f.Grid1->headerSort());
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(f.Grid1->colAlignment(c), platform::align::CenterCenter);
    EXPECT_EQ(f.Grid1->fixedAlignment(c), platform::align::CenterCenter);
  }
  // The two shares add up to 1, so the columns fill the grid: a width of 10000 twips would give
  // 4920 and 5080.
  const int32_t w = f.Grid1->widthTwips();
  EXPECT_EQ(f.Grid1->colWidth(0), std::lround(0.492 * w));
  EXPECT_EQ(f.Grid1->colWidth(1), std::lround(0.508 * w));

  // 43 buttons, each in its frame, captioned as the conversion table says.
  int buttons = 0;
  // The loop follows the engine's table, not the button array, so a table row whose button was
  // never made fails here. The count afterwards catches rows missing from the table itself.
  for (const auto& row : food_guides::conversionRows()) {
    QRadioButton* b = f.Option3D1[static_cast<size_t>(row.index)];
    ASSERT_NE(b, nullptr) << row.index;
    EXPECT_EQ(b->text(), QString::fromLatin1(row.caption));
    // The parent must be the right frame, since that decides where the button stands and which
    // buttons Qt treats as its siblings.
    EXPECT_EQ(b->parentWidget()->objectName(), QString::fromLatin1(food_guides::frameName(row.frame)));
    EXPECT_TRUE(b->isVisible());
    ++buttons;
  }
  EXPECT_EQ(buttons, 43);
  EXPECT_EQ(f.Frame3D5->title(), QStringLiteral("How Much = How Many"));
  // The main panel takes the Temperature frame's colour; the boxes the sample's.
  EXPECT_EQ(sections::backColor(f.Panel3D3), sections::backColor(f.Frame1));
  EXPECT_EQ(sections::backColor(f.Text1), window_colors::kSystemWindow);
  EXPECT_EQ(sections::backColor(f.Panel3D1), window_colors::kSystemWindow);
}

TEST(Convform, TypingAndAButtonShowTheResultLine) {
  ConvformFixture fx;
  auto& f = fx.open();
  typeAmount(f.Text1, QStringLiteral("2"));
  // Button 11 is Cups to Tablespoons: 2 times 16 gives 32. The unit names are plural here; an
  // amount of one gives "Cup = " instead.
  QTest::mouseClick(f.Option3D1[11], Qt::LeftButton);
  EXPECT_EQ(f.Text1->text(), QStringLiteral("2"));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Cups = "));
  EXPECT_EQ(f.Panel3D1->caption(), QStringLiteral("32"));
  EXPECT_EQ(f.Label3->text(), QStringLiteral("Tablespoons"));
  EXPECT_TRUE(f.Panel3D1->isVisible() && f.Label2->isVisible() && f.Label3->isVisible());
  // The unit name follows the result panel's right edge by 70 twips, so it must move when the
  // panel's width changes. One pixel is allowed for rounding.
  EXPECT_NEAR(f.Label3->x(), f.Panel3D1->x() + f.Panel3D1->width() + platform::twipsToPixels(70), 1);

  // Typing stops at ten characters; the formatted amount is not cut.
  typeAmount(f.Text1, QStringLiteral("123456789012"));
  EXPECT_EQ(f.Text1->text(), QStringLiteral("1234567890"));
  EXPECT_FALSE(f.Panel3D1->isVisible());  // entering the box clears the result line
  // Button 12 multiplies by eight: 1,234,567,890 becomes 9,876,543,120, a result too large for a
  // signed 32-bit integer.
  QTest::mouseClick(f.Option3D1[12], Qt::LeftButton);
  EXPECT_EQ(f.Text1->text(), QStringLiteral("1,234,567,890"));
  EXPECT_EQ(f.Panel3D1->caption(), QStringLiteral("9,876,543,120"));
  // The ending amount box takes ten typed characters too.
  f.mODo_Click();
  typeAmount(f.Text2, QStringLiteral("123456789012"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("1234567890"));
  // The engine keeps its own copy of the screen's texts, and typing must reach that copy as well
  // as the control.
  EXPECT_EQ(f.engine.screen.Text2, "1234567890");
  f.mOS_Click();
  typeAmount(f.Text1, QStringLiteral("1234567890"));
  QTest::mouseClick(f.Option3D1[12], Qt::LeftButton);
  // Ten digits and three commas make 13 characters, so this is the end of the formatted amount.
  // All five nines are then accepted, giving 18 characters: the limit of ten does not hold once a
  // conversion has formatted the box.
  f.Text1->setCursorPosition(13);
  QTest::keyClicks(f.Text1, QStringLiteral("99999"));
  EXPECT_EQ(f.Text1->text(), QStringLiteral("1,234,567,89099999"));
}

TEST(Convform, OneButtonIsSelectedAcrossTheFrames) {
  ConvformFixture fx;
  auto& f = fx.open();
  typeAmount(f.Text1, QStringLiteral("3"));
  QTest::mouseClick(f.Option3D1[11], Qt::LeftButton);
  EXPECT_EQ(checkedButtons(f), std::vector<int>{11});
  // This button is in use after one from another conversion, and the amount of 3 is converted anew
  // without being typed again.
  QTest::mouseClick(f.Option3D1[35], Qt::LeftButton);
  EXPECT_EQ(checkedButtons(f), std::vector<int>{35});
  EXPECT_EQ(f.Panel3D1->caption(), QStringLiteral("3"));
  // A click on the selected button raises nothing and keeps it selected.
  f.engine.screen.Panel3D1 = "unchanged";
  // The marker text was put in the engine's copy just before; a second conversion would overwrite
  // it, so finding it unchanged proves that none ran.
  QTest::mouseClick(f.Option3D1[35], Qt::LeftButton);
  EXPECT_EQ(checkedButtons(f), std::vector<int>{35});
  EXPECT_EQ(f.engine.screen.Panel3D1, "unchanged");
  // Entering an amount box unselects it, by code.
  QTest::mouseClick(f.Text1, Qt::LeftButton);
  EXPECT_EQ(checkedButtons(f), std::vector<int>{});
  EXPECT_EQ(f.engine.SelectedConversion, food_guides::kNoConversion);
}

// A click beside a button's caption, on the rest of its face, is a click
// on the button, handled whole: with the amount box empty, from the window
// as it opens and after the user has entered the box, it converts one.
TEST(Convform, AClickBesideTheCaptionSelectsTheButtonAndConvertsOne) {
  // The preparation is a plain function pointer taking the window, because each case opens its own
  // window and none exists yet when the table is built.
  const struct {
    const char* before;
    void (*prepare)(Convform&);
  } cases[] = {
      {"as opened", [](Convform&) {}},
      {"after entering the amount box",
       [](Convform& f) { QTest::mouseClick(f.Text1, Qt::LeftButton); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    ConvformFixture fx;
    auto& f = fx.open();
    c.prepare(f);
    ASSERT_EQ(f.Text1->text(), QString());
    QRadioButton* cupsToPints = f.Option3D1[14];
    ASSERT_EQ(cupsToPints->text(), QStringLiteral("Cups to Pints"));
    // Asserted, because if the click could not be made the checks below would say nothing about
    // the button.
    ASSERT_TRUE(testing_support::clickBesideCaption(cupsToPints));
    EXPECT_EQ(checkedButtons(f), std::vector<int>{14});
    // The empty box is filled in with the amount that was converted, so the user sees 1 beside the
    // result. Half a pint is shown as .5, without a leading zero or a padded second decimal.
    EXPECT_EQ(f.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Panel3D1->caption(), QStringLiteral(".5"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Cup = "));
    EXPECT_EQ(f.Label3->text(), QStringLiteral("Pint"));
    EXPECT_TRUE(f.Panel3D1->isVisible() && f.Label2->isVisible() && f.Label3->isVisible());
  }
}

TEST(Convform, RangeTableFillsTheGridAndEscClosesItThenTheWindow) {
  ConvformFixture fx;
  auto& f = fx.open();
  f.Toolbar2_ButtonClick(2);  // Multiple Entry
  EXPECT_TRUE(f.mODo->isChecked());
  EXPECT_EQ(f.Label1->text(), QStringLiteral("Beginning Entry:"));
  EXPECT_TRUE(f.Text2->isVisible() && f.Label4->isVisible());
  // Choosing Multiple Entry puts the focus in the first box, which is why the next line can type
  // without clicking it.
  EXPECT_EQ(QApplication::focusWidget(), f.Text1);
  QTest::keyClicks(f.Text1, QStringLiteral("1"));
  typeAmount(f.Text2, QStringLiteral("3"));
  f.Option3D1[11]->click();
  ASSERT_TRUE(f.Panel3D2->isVisible());
  // One heading row and one row for each amount from 1 to 3, in steps of one: 1 times 16, 2 times
  // 16, 3 times 16.
  ASSERT_EQ(f.Grid1->rows(), 4);
  const char* expected[4][2] = {{"Cups", "Tablespoons"}, {"1", "16"}, {"2", "32"}, {"3", "48"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(f.Grid1->textMatrix(r, c), expected[r][c]);
  // Centred on the main panel, 100 twips low, in its colour.
  EXPECT_NEAR(f.Panel3D2->x(), (f.Panel3D3->width() - f.Panel3D2->width()) / 2, 1);
  EXPECT_NEAR(f.Panel3D2->y(),
              (f.Panel3D3->height() - f.Panel3D2->height()) / 2 + platform::twipsToPixels(100), 2);
  EXPECT_EQ(sections::backColor(f.Panel3D2), sections::backColor(f.Panel3D3));
  // The pointer must be back to normal once the table is filled.
  EXPECT_FALSE(fx.desktop.busyPointer());

  // The first Esc is spent on the table and leaves the window open; only the second, with the
  // table gone, closes the window.
  QTest::keyClick(f.Grid1, Qt::Key_Escape);
  EXPECT_FALSE(f.Panel3D2->isVisible());
  EXPECT_TRUE(f.isVisible());
  QTest::keyClick(f.Command2, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(fx.main->isVisible());
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());

  // The next opening starts in Single Entry at 1/100th, with empty boxes.
  fx.main->mRC_Click();
  settle();
  // The window was reopened through the main screen's menu, not through open(), so the test hands
  // it the activation that resets the controls.
  fx.activate(&f);
  expectFreshStart(f);
  typeAmount(f.Text1, QStringLiteral("1"));
  // One divided by three, cut to hundredths, shows that the rounding mode really is back and not
  // only its menu mark.
  f.Option3D1[8]->click();
  EXPECT_EQ(f.Panel3D1->caption(), QStringLiteral(".33"));
}

namespace {

// Multiple Entry from 1 to 3 in Cups to Tablespoons: the range table shows.
void showRangeTable(Convform& f) {
  // The mode must be chosen first: it shows the second box and moves the focus into the first,
  // where the next keys go.
  f.Toolbar2_ButtonClick(2);  // Multiple Entry
  QTest::keyClicks(f.Text1, QStringLiteral("1"));
  typeAmount(f.Text2, QStringLiteral("3"));
  f.Option3D1[11]->click();
  settle();
  // A fatal assertion in a helper only returns from the helper, so callers wrap this call in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  ASSERT_TRUE(f.Panel3D2->isVisible());
  ASSERT_EQ(f.Grid1->textMatrix(3, 1), "48");
}

}  // namespace

// Nothing in the guide is saved, and the range table holds nothing beside
// it: a click at the middle of each control beside it does what it does
// without the table. Entering an amount box hides the table and leaves the
// focus there; a conversion button fills the table again under its units.
TEST(Convform, TheControlsBesideTheRangeTableActAsWithoutIt) {
  struct Case {
    const char* name;
    // A function finds the control, since every case runs on a new window.
    QWidget* (*control)(Convform&);
    bool tableShows;
    const char* heading[2];  // the table's units, when it shows
  };
  const Case cases[] = {
      {"Beginning Entry", [](Convform& f) -> QWidget* { return f.Text1; }, false, {}},
      {"Ending Amount", [](Convform& f) -> QWidget* { return f.Text2; }, false, {}},
      {"Grams to Ounces",
       [](Convform& f) -> QWidget* { return f.Option3D1[38]; },
       true,
       {"Grams", "Ounces"}},
      {"Pound of In Shell Walnuts",
       [](Convform& f) -> QWidget* { return f.Option3D1[5]; },
       true,
       {"lb(s). Walnuts (In Shells)", "Shelled Cups"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConvformFixture fx;
    auto& f = fx.open();
    ASSERT_NO_FATAL_FAILURE(showRangeTable(f));
    QWidget* control = c.control(f);
    // The click goes to the control's visible middle through the window, so a table lying over
    // that spot would make the case fail.
    ASSERT_TRUE(testing_support::clickAtVisibleMiddle(&f, control));
    EXPECT_EQ(f.Panel3D2->isVisible(), c.tableShows);
    if (c.tableShows) {
      EXPECT_EQ(f.Grid1->textMatrix(0, 0), c.heading[0]);
      EXPECT_EQ(f.Grid1->textMatrix(0, 1), c.heading[1]);
      // The range typed earlier still holds: the new conversion starts at 1 again, under its own
      // headings.
      EXPECT_EQ(f.Grid1->textMatrix(1, 0), "1");
    } else {
      EXPECT_EQ(QApplication::focusWidget(), control);
      QTest::keyClicks(control, QStringLiteral("5"));
      // Only the last character is compared, so the check does not depend on what the box held
      // before. The cast is sound because the cases that hide the table are the two line edits.
      EXPECT_TRUE(static_cast<QLineEdit*>(control)->text().endsWith(QLatin1Char('5')));
    }
    EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  }
  // Exit beside it leaves the window, as it does without the table.
  ConvformFixture fx;
  auto& f = fx.open();
  ASSERT_NO_FATAL_FAILURE(showRangeTable(f));
  ASSERT_TRUE(testing_support::clickAtVisibleMiddle(&f, f.Command2));
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(fx.main->isVisible());
}

// Tab from the table goes on to Exit and then to the amount box, whose
// entering hides the table.
TEST(Convform, TabFromTheRangeTableReachesExitAndThenTheAmountBox) {
  ConvformFixture fx;
  auto& f = fx.open();
  ASSERT_NO_FATAL_FAILURE(showRangeTable(f));
  f.Grid1->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), f.Grid1);
  std::vector<QWidget*> visited;
  // Six tabs at most, so a focus chain that never reaches the amount box fails below instead of
  // looping for ever. Each stop is recorded after events have settled.
  for (int i = 0; i < 6 && QApplication::focusWidget() != f.Text1; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    visited.push_back(QApplication::focusWidget());
  }
  // Must come before the index below, because size() - 2 would wrap round to a huge number with
  // fewer than two stops.
  ASSERT_GE(visited.size(), 2u);
  EXPECT_EQ(visited.back(), f.Text1);
  EXPECT_EQ(visited[visited.size() - 2], f.Command2);
  EXPECT_FALSE(f.Panel3D2->isVisible());
}

// Single Entry or Multiple Entry chosen while the table shows moves the
// focus into the amount box, which hides the table: no table is left up.
TEST(Convform, AnEntryModeChosenOverTheRangeTableLeavesNoTableUp) {
  struct Case {
    const char* name;
    // The same two modes are reached by the side toolbar's handler and by the menu item, to show
    // that both paths end alike.
    void (*choose)(Convform&);
    const char* label;
  };
  const Case cases[] = {
      {"Single Entry button", [](Convform& f) { f.Toolbar2_ButtonClick(1); }, "Conversion Amount:"},
      {"Multiple Entry button", [](Convform& f) { f.Toolbar2_ButtonClick(2); }, "Beginning Entry:"},
      {"Single Entry menu item", [](Convform& f) { f.mOS->trigger(); }, "Conversion Amount:"},
      {"Multiple Entry menu item", [](Convform& f) { f.mODo->trigger(); }, "Beginning Entry:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConvformFixture fx;
    auto& f = fx.open();
    ASSERT_NO_FATAL_FAILURE(showRangeTable(f));
    c.choose(f);
    settle();
    EXPECT_FALSE(f.Panel3D2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    EXPECT_EQ(f.Label1->text(), QString::fromLatin1(c.label));
    // The old range is discarded too: the first box held 1 before the choice.
    EXPECT_EQ(f.Text1->text(), QString());
  }
}

TEST(Convform, ANewActivationShowsTheStateTheEngineIsIn) {
  ConvformFixture fx;
  auto& f = fx.open();
  f.mODo->trigger();
  typeAmount(f.Text1, QStringLiteral("1"));
  typeAmount(f.Text2, QStringLiteral("2"));
  f.Option3D1[8]->click();
  // Changing the rounding while the table is up recalculates it in place: a third turns into .333
  // without another click on the button.
  f.mORThou->trigger();
  ASSERT_TRUE(f.mORThou->isChecked());
  ASSERT_TRUE(f.Panel3D2->isVisible());
  EXPECT_EQ(f.Grid1->textMatrix(1, 1), ".333");
  // Triggering a checkable QAction normally flips its mark, so a second choice could leave no
  // rounding mode marked at all.
  f.mORThou->trigger();  // already checked: nothing
  EXPECT_TRUE(f.mORThou->isChecked());

  // The window loses and regains activation without being closed. Range, table and rounding mode
  // must all be gone, just as after a new opening.
  fx.activate(fx.main.get());
  fx.activate(&f);
  expectFreshStart(f);
}

TEST(Convform, EnterInTheAmountBoxGivesTheHintOnlyAfterLeavingExit) {
  ConvformFixture fx;
  auto& f = fx.open();
  ASSERT_EQ(QApplication::focusWidget(), f.Command2);
  QTest::keyClick(f.Command2, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.Text1);
  // Leaving Exit sets this flag, and the hint on Enter depends on it.
  EXPECT_EQ(f.engine.ExitFocusFlag, 1);
  QTest::keyClicks(f.Text1, QStringLiteral("5"));
  // The answer is queued before the key press, because the message box comes up while that key is
  // being handled.
  fx.desktop.answerMsgBox(platform::OK);
  QTest::keyClick(f.Text1, Qt::Key_Return);
  auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QStringLiteral("After entering data, select action desired\rfrom displayed option buttons."));
  EXPECT_EQ(boxes[0].title, QStringLiteral("Input Information"));
  EXPECT_EQ(boxes[0].buttons, platform::mb::OKOnly | platform::mb::Information);
  EXPECT_FALSE(f.Panel3D1->isVisible());  // Enter converts nothing

  typeAmount(f.Text1, QStringLiteral("0"));
  QTest::keyClick(f.Text1, Qt::Key_Return);
  typeAmount(f.Text1, QString());
  QTest::keyClick(f.Text1, Qt::Key_Return);
  // Still the one box from before: neither a zero amount nor an empty one brings up the hint.
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).size(), 1u);
}

TEST(Convform, ToolbarsHelpAndTheWaysOut) {
  {
    // The inner block destroys this fixture before the loop below builds its own.
    ConvformFixture fx;
    auto& f = fx.open();
    for (int i = 1; i <= 49; ++i)
      EXPECT_EQ(f.toolbars().topButton(i)->isEnabled(), i != 30 && i != 45 && i != 46) << i;
    QTest::keyClick(f.Command2, Qt::Key_F1);
    f.mH->trigger();
    f.Toolbar1_ButtonClick(48);
    f.Toolbar2_ButtonClick(3);
    // Four routes, one topic: F1, the Help menu item, top button 48 and side button 3 each ask for
    // 3033 exactly once.
    EXPECT_EQ(fx.desktop.helpTopics(), (std::vector<int>{3033, 3033, 3033, 3033}));
    f.Toolbar2_ButtonClick(2);
    EXPECT_TRUE(f.mODo->isChecked());
    f.Toolbar2_ButtonClick(1);
    EXPECT_TRUE(f.mOS->isChecked());
    f.Toolbar2_ButtonClick(5);
    // The handler is called directly although button 45 is disabled, and the window must stay open
    // all the same.
    f.Toolbar1_ButtonClick(45);
    EXPECT_TRUE(f.isVisible());
  }
  // The order matters: the comparison with Top44 below picks out the first four ways by their
  // position, so a new way must be added on the correct side of it.
  enum Way { Top1, Top29, Top31, Top44, Top49, Side4, ExitButton, ExitItem, CloseBox };
  for (Way way : {Top1, Top29, Top31, Top44, Top49, Side4, ExitButton, ExitItem, CloseBox}) {
    SCOPED_TRACE(way);
    ConvformFixture fx;
    auto& f = fx.open();
    switch (way) {
      case Top1: f.Toolbar1_ButtonClick(1); break;
      case Top29: f.Toolbar1_ButtonClick(29); break;
      case Top31: f.Toolbar1_ButtonClick(31); break;
      case Top44: f.Toolbar1_ButtonClick(44); break;
      case Top49: f.Toolbar1_ButtonClick(49); break;
      case Side4: f.Toolbar2_ButtonClick(4); break;
      case ExitButton: f.Command2->click(); break;
      case ExitItem: f.mOex->trigger(); break;
      case CloseBox: f.close(); break;
    }
    settle();
    EXPECT_FALSE(f.isVisible());
    // The window object outlives its own closing while the fixture holds it, so its state can
    // still be read.
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(fx.main->isVisible());
    if (way <= Top44) {
      // Expected after the four top buttons up to 44; for the other ways out the status text is
      // not checked.
      EXPECT_EQ(f.toolbars().statusText(), QStringLiteral("Loading"));
    }
    EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  }
}

TEST(Convform, MainPanelStandsUnderTheToolbarAndComesBackUnderItAfterARestore) {
  ConvformFixture fx;
  auto& f = fx.open();
  const int32_t panelHeight = platform::pixelsToTwips(f.Panel3D3->height());
  // Compared in twips with a margin of 15, which is one pixel at 96 dots per inch.
  EXPECT_NEAR(platform::pixelsToTwips(f.Panel3D3->y()),
              testing_support::panelTopUnderToolbar(f, panelHeight, 30), 15);

  ConvformFixture hidden;
  // Written before the opening, as the hidden toolbar is expected from the very start; OFF on
  // record is read as 99.
  ASSERT_TRUE(SettingsStore::writeText(settings::TopToolbarSetting, "OFF"));
  auto& g = hidden.open();
  ASSERT_EQ(HINFO1::TopToolbarHidden, 99);
  EXPECT_FALSE(g.Toolbar1->isVisible());
  // Noted while the toolbar is hidden. pos() is relative to the parent, and bringing the toolbar
  // back must not shift the result panel within it.
  const QPoint resultAt = g.Panel3D1->pos();
  // Clicking this status panel brings the toolbar back, hides the panel itself and changes the
  // saved record.
  g.StatusBar1_PanelClick(2);
  EXPECT_TRUE(g.Toolbar1->isVisible());
  EXPECT_FALSE(g.StatusBar1->panelVisible(2));
  // The length is given because a string built from the bare literal would stop at its first zero
  // byte and be empty.
  EXPECT_EQ(hidden.recordBytes("GColor1.Fil", 20, 55).substr(0, 2), std::string("\0\0", 2));
  EXPECT_NEAR(platform::pixelsToTwips(g.Panel3D3->y()),
              testing_support::panelTopUnderToolbar(g, platform::pixelsToTwips(g.Panel3D3->height()), 0), 15);
  EXPECT_EQ(g.Panel3D1->pos(), resultAt);
}

TEST(Convform, RightButtonOpensThePopupOverFramesLabelsAndButtonsOnly) {
  ConvformFixture fx;
  auto& f = fx.open();
  QWidget* const popup[] = {f.Frame3D2, f.Frame1, f.Label1, f.Option3D1[5], f.Panel3D3};
  for (QWidget* w : popup) {
    const size_t before = f.popups.size();
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(3, 3));
    // Exactly one more: Qt passes an unhandled mouse event on to the parent widget, so a popup
    // raised at two levels would count twice.
    EXPECT_EQ(f.popups.size(), before + 1) << w->objectName().toStdString();

  }
  f.mODo_Click();
  typeAmount(f.Text1, QStringLiteral("1"));
  f.Option3D1[11]->click();
  const size_t before = f.popups.size();
  // The grid is clicked on its viewport, the widget that receives the mouse in a Qt scroll area.
  // The count was taken once, so none of the three may add a popup.
  for (QWidget* w : {static_cast<QWidget*>(f.Panel3D2), f.Grid1->viewport(), static_cast<QWidget*>(f.Text1)}) {
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(f.popups.size(), before) << w->objectName().toStdString();
  }
}

TEST(Convform, GridColoursAreReadFromTheSharedRecords) {
  struct Case {
    const char* name;
    // The saved texts for the grid's background and its text colour. A number is used as the
    // colour; "Default", an empty record or a word such as "red" falls back to the sample
    // background or to text colour 0.
    std::string record28, record29;
    bool picture;
    int32_t back, text;
  };
  const int32_t sample = window_colors::kSystemWindow;
  const Case cases[] = {
      {"the third picture", "WP3", "", true, 16777215, 0},  // the grid's own colour stays
      {"Default", "Default", "255", false, sample, 255},
      {"never saved", "", "", false, sample, 0},
      {"junk", "junk", "red", false, sample, 0},
      {"digits", "65280", "16711680", false, 65280, 16711680},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConvformFixture fx;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The picture has to be in the program folder before the window opens, because the first case
    // names it in the background record.
    ASSERT_TRUE(picture.save(QString::fromStdString(fx.folder.file("WP3.jpg"))));
    ASSERT_TRUE(SettingsStore::writeText(settings::GridBackgroundSetting, c.record28));
    ASSERT_TRUE(SettingsStore::writeText(settings::GridTextColorSetting, c.record29));
    auto& f = fx.open();
    EXPECT_EQ(f.Grid1->hasPicture(), c.picture);
    EXPECT_EQ(f.Grid1->backColor(), c.back);
    // The two records are judged separately: with "Default" and "255" the background falls back
    // while the text colour is still taken from its record.
    EXPECT_EQ(f.Grid1->foreColor(), c.text);
    // Nothing is written back.
    EXPECT_EQ(SettingsStore::readText(settings::GridBackgroundSetting), c.record28);
  }
}
