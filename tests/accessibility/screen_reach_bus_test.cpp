// What the screen takes from a person, the accessibility bus takes from a
// screen reader: a control of a hidden panel or of a closed window reads
// not showing there, a disabled one or one whose window a standing question
// keeps from input reads not enabled; none offers an action, and a reader's
// press, text, value and selection sent to it change no file and nothing
// the window shows.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "accessibility/reach_on_the_bus.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "platform/out_of_reach.h"
#include "platform/spelling/correction_dialog.h"
#include "platform/spelling/scripted_spelling.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/settings_store.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/shown_values.h"

namespace {

using testing_support::BusNode;

// Every file of the program folder with its bytes.
std::map<std::string, std::string> filesIn(const testing_support::TempProgramFolder& folder) {
  std::map<std::string, std::string> out;
  const QDir dir(QString::fromStdString(folder.path()));
  for (const QString& name : dir.entryList(QDir::Files)) {
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::ReadOnly)) out[name.toStdString()] = f.readAll().toStdString();
  }
  return out;
}

// The controls a reader sends commands to: buttons, boxes, lists, grids,
// scroll bars; those the program names.
bool isCommandable(const QWidget* w) {
  return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
         (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
          qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
          qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
          qobject_cast<const platform::Grid*>(w));
}

std::vector<QWidget*> commandableIn(QWidget* within) {
  std::vector<QWidget*> out;
  for (QWidget* w : within->findChildren<QWidget*>())
    if (isCommandable(w)) out.push_back(w);
  return out;
}

class ScreenReachOnTheBus : public testing_support::ReachOnTheBus {
 protected:
  // The Recipe File open and active, creating `name` with its first line
  // typed (the notice of an empty type answered).
  static void createRecipe(Form5Fixture& fx, const QString& name, const QString& line) {
    ASSERT_NO_FATAL_FAILURE(waitActive(&fx.open()));
    TestForm5& f = *fx.form;
    fx.desktop.answerMsgBox(platform::OK,
                            QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    f.Command1->click();
    settle();
    f.Text8->setFocus();
    QTest::keyClicks(f.Text8, name);
    f.Text5[0]->setFocus();
    QTest::keyClicks(f.Text5[0], line);
    settle();
  }
};

// The Recipe File open with no panel shown: every control of its hidden
// panels (Cookbook Titles, the calculator, the name change, the search
// options and panels, the print panel) is not there for a reader. Its
// press on the hidden "Save Changes and Close", after its text into the
// hidden "Title of cookbook 1", keeps both saved titles.
TEST_F(ScreenReachOnTheBus, TheHiddenPanelsOfTheRecipeFileActOnNothing) {
  Form5Fixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(2), "Family Dinners"));
  ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(3), "Baking"));
  TestForm5& f = fx.open();
  ASSERT_NO_FATAL_FAILURE(waitActive(&f));
  ASSERT_TRUE(f.SSPanel12->isHidden());
  const std::string titles = fx.folder.bytes("GColor4.Fil");
  ASSERT_NE(titles.find("Family Dinners"), std::string::npos);
  const auto files = filesIn(fx.folder);
  const auto shown = testing_support::shownValues(&f);
  const QString caption = f.windowTitle();
  const bool options = f.mO->menuAction()->isEnabled();

  BusNode title;
  ASSERT_TRUE(bus().read(f.Text17[0], title));
  EXPECT_FALSE(bus().insertText(f.Text17[0], 0, "Lost") &&
               f.Text17[0]->text() == QStringLiteral("Lost"));
  expectOutOfReach({f.Text17[0], f.SSCommand4}, false);
  EXPECT_EQ(fx.folder.bytes("GColor4.Fil"), titles);
  EXPECT_EQ(f.windowTitle(), caption);

  std::vector<QWidget*> hidden;
  for (QWidget* w : commandableIn(&f))
    if (!w->isVisible()) hidden.push_back(w);
  ASSERT_GT(hidden.size(), 20u);
  expectOutOfReach(hidden, false);
  EXPECT_EQ(filesIn(fx.folder), files);
  EXPECT_EQ(testing_support::shownValues(&f), shown);
  EXPECT_EQ(f.windowTitle(), caption);
  EXPECT_EQ(f.mO->menuAction()->isEnabled(), options);
  EXPECT_TRUE(f.isVisible());
}

// With the print panel open over a viewed recipe, a press on the hidden
// "Search by Recipe" opens no search panel and leaves the print panel and
// the Options menu as they were.
TEST_F(ScreenReachOnTheBus, APressOnAHiddenSearchCommandLeavesThePrintPanelOpen) {
  Form5Fixture fx;
  ASSERT_NO_FATAL_FAILURE(viewDip(fx));
  TestForm5& f = *fx.form;
  f.Command7->click();
  settle();
  ASSERT_TRUE(f.SSPanel80->isVisible());
  ASSERT_FALSE(f.Command11->isVisible());
  const auto shown = testing_support::shownValues(&f);
  const bool options = f.mO->menuAction()->isEnabled();
  expectOutOfReach({f.Command11, f.Command12}, false);
  EXPECT_TRUE(f.SSPanel80->isVisible());
  EXPECT_FALSE(f.SSPanel6->isVisible());
  EXPECT_EQ(f.mO->menuAction()->isEnabled(), options);
  EXPECT_EQ(testing_support::shownValues(&f), shown);
}

// The Menu Planner left without saving (Esc, No): back on the main screen,
// its closed window's "Breakfast 1" takes no text and its Save writes no
// day; its drop-down "Number of following days", disabled in its hidden
// panel, opens no list.
TEST_F(ScreenReachOnTheBus, AClosedWindowTakesNoTextAndSavesNothing) {
  ZcalandarFixture fx;
  TestZcalandar& f = fx.open();
  ASSERT_NO_FATAL_FAILURE(waitActive(&f));
  f.Text1[0]->setFocus();
  zcalandar_testing::typeInto(f.Text1[0], QStringLiteral("eggs"));
  fx.desktop.answerMsgBox(platform::No,
                          QStringLiteral("Save changes/entries before next action or exiting?"));
  QTest::keyClick(f.Text1[0], Qt::Key_Escape);
  settle();
  ASSERT_EQ(fx.desktop.pendingAnswers(), 0u);
  ASSERT_TRUE(testing_support::waitFor([&] { return !f.isVisible() && fx.main->isVisible(); }));
  const auto files = filesIn(fx.folder);
  const auto shown = testing_support::shownValues(&f);

  EXPECT_FALSE(bus().insertText(f.Text1[0], 0, "eggs") &&
               f.Text1[0]->text() == QStringLiteral("eggs"));
  expectOutOfReach({f.Text1[0], f.Command1, f.menuBar()}, false);
  EXPECT_FALSE(fx.saved(5, 3));
  EXPECT_EQ(filesIn(fx.folder), files);
  EXPECT_EQ(testing_support::shownValues(&f), shown);
  EXPECT_FALSE(f.isVisible());

  ASSERT_FALSE(f.Combo5->isEnabled());
  expectOutOfReach({f.Combo5}, false);
  EXPECT_FALSE(f.Combo5->view()->isVisible());
}

// A drop-down list that shows but is disabled ("Number of following days"
// with the print/view panel open) reads not enabled and opens no list;
// the panel's enabled controls read showing and enabled.
TEST_F(ScreenReachOnTheBus, ADisabledDropDownThatShowsOpensNoList) {
  ZcalandarFixture fx;
  TestZcalandar& f = fx.open();
  ASSERT_NO_FATAL_FAILURE(waitActive(&f));
  f.Command7->click();
  settle();
  ASSERT_TRUE(f.SSPanel3->isVisible());
  ASSERT_TRUE(f.Combo5->isVisible() && !f.Combo5->isEnabled());
  const auto shown = testing_support::shownValues(&f);
  expectOutOfReach({f.Combo5}, true);
  EXPECT_FALSE(f.Combo5->view()->isVisible());
  EXPECT_EQ(testing_support::shownValues(&f), shown);
  for (QWidget* w : commandableIn(f.SSPanel3))
    if (w->isVisible() && w->isEnabled() && !platform::outOfReach(w)) expectInReach(w);
}

// While a question stands over the window, the window's controls read
// showing but not enabled and take no press: `window`'s `controls`, with
// the question held open by the scripted desktop while `raise` runs. No
// file changes and no second question comes meanwhile.
class QuestionStanding : public ScreenReachOnTheBus {
 protected:
  void expectHeldBehind(testing_support::ScriptedDesktop& desktop,
                        const testing_support::TempProgramFolder& folder, QWidget* window,
                        const QString& question, const std::vector<QWidget*>& controls,
                        const std::function<void()>& raise) {
    for (QWidget* w : controls) ASSERT_NO_FATAL_FAILURE(expectInReach(w));
    const auto files = filesIn(folder);
    bool stood = false;
    desktop.answerMsgBoxAfter(platform::Cancel, question, [&] {
      stood = true;
      const size_t asked = desktop.callsOf(testing_support::DesktopCall::MsgBox).size();
      const auto shown = testing_support::shownValues(window);
      expectOutOfReach(controls, true);
      EXPECT_EQ(filesIn(folder), files);
      EXPECT_EQ(testing_support::shownValues(window), shown);
      EXPECT_EQ(desktop.callsOf(testing_support::DesktopCall::MsgBox).size(), asked);
    });
    raise();
    settle();
    EXPECT_TRUE(stood);
    EXPECT_EQ(desktop.pendingAnswers(), 0u);
    // Answered Cancel: the window is there to use again.
    EXPECT_TRUE(window->isVisible());
    for (QWidget* w : controls) expectInReach(w);
  }
};

// "Save changes/entries before next action or exiting?" over the Menu
// Planner: Save, Print/View, Edit Lists and Exit take no press.
TEST_F(QuestionStanding, TheMenuPlannerBehindItsSaveQuestion) {
  ZcalandarFixture fx;
  TestZcalandar& f = fx.open();
  ASSERT_NO_FATAL_FAILURE(waitActive(&f));
  f.Text1[0]->setFocus();
  zcalandar_testing::typeInto(f.Text1[0], QStringLiteral("Oatmeal"));
  expectHeldBehind(fx.desktop, fx.folder, &f,
                   QStringLiteral("Save changes/entries before next action or exiting?"),
                   {f.Command1, f.Command7, f.Command4, f.Command2, f.Text1[1], f.menuBar()},
                   [&] { QTest::keyClick(f.Text1[0], Qt::Key_Escape); });
  EXPECT_FALSE(fx.saved(5, 3));
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Oatmeal"));
}

// "Save Current Recipe before next action or exiting?" over a recipe
// being created: its Save saves nothing and the card keeps what was typed.
TEST_F(QuestionStanding, TheRecipeCardBehindItsSaveQuestion) {
  Form5Fixture fx;
  ASSERT_NO_FATAL_FAILURE(createRecipe(fx, QStringLiteral("Tea"), QStringLiteral("1 bag tea")));
  TestForm5& f = *fx.form;
  ASSERT_TRUE(f.Command6->isEnabled());
  expectHeldBehind(fx.desktop, fx.folder, &f,
                   QStringLiteral("Save Current Recipe before next action or exiting?"),
                   {f.Command6, f.Text5[1]}, [&] { QTest::keyClick(f.Text5[0], Qt::Key_Escape); });
  EXPECT_FALSE(fx.folder.exists("Appenfil.db1"));
  EXPECT_EQ(f.Text8->text(), QStringLiteral("Tea"));
  EXPECT_EQ(f.Text5[0]->text(), QStringLiteral("1 bag tea"));
}

// "Save changes made to Grocery Item Grid before exiting?" over the
// Shopping List Maker: its Save takes no press.
TEST_F(QuestionStanding, TheShoppingListBehindItsSaveQuestion) {
  ShoplistFixture fx;
  Shoplist& w = fx.open();
  ASSERT_NO_FATAL_FAILURE(waitActive(&w));
  fx.typeItem(QStringLiteral("Milk"));
  ASSERT_EQ(w.ListChanged, 1);
  expectHeldBehind(fx.desktop, fx.folder, &w,
                   QStringLiteral("Save changes made to Grocery Item Grid before exiting?"),
                   {w.Command1[5], w.Command1[4], w.Text1[0]}, [&] { w.Command1[0]->click(); });
}

// The Spelling Check's dialog standing over the card: the card reads not
// enabled, and its Save saves nothing; the card keeps its lines.
TEST_F(ScreenReachOnTheBus, TheCardBehindTheSpellingCheck) {
  Form5Fixture fx;
  fx.formFactory = [] {
    auto f = std::make_unique<TestForm5>();
    f->setSpellComponentFactory([](QWidget* parent) {
      return std::make_unique<platform::spelling::SpellComponent>(
          std::make_unique<testing_support::ScriptedEngine>(
              std::set<std::string>{"2", "cups"},
              std::map<std::string, std::vector<std::string>>{{"flowr", {"flour"}}}),
          std::make_unique<platform::spelling::QtCorrectionPrompt>(parent, nullptr));
    });
    return f;
  };
  ASSERT_NO_FATAL_FAILURE(createRecipe(fx, QStringLiteral("Cake"), QStringLiteral("2 cups flowr")));
  TestForm5& f = *fx.form;
  ASSERT_TRUE(f.Command6->isEnabled() && f.Command25->isEnabled());
  const auto files = filesIn(fx.folder);

  bool stood = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* dialog =
        qobject_cast<platform::spelling::SpellCorrectionDialog*>(QApplication::activeModalWidget());
    if (stood || !dialog || !dialog->isVisible()) return;
    stood = true;
    watch.stop();
    const auto shown = testing_support::shownValues(&f);
    expectOutOfReach({f.Command6, f.Text5[0], f.Text8}, true);
    EXPECT_EQ(filesIn(fx.folder), files);
    EXPECT_EQ(testing_support::shownValues(&f), shown);
    // The dialog's own controls are the reader's.
    expectInReach(dialog->cancelButton);
    dialog->cancelButton->click();
  });
  watch.start(10);
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Spelling Check has been canceled"));
  f.Command25->click();
  settle();
  EXPECT_TRUE(stood);
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);
  EXPECT_EQ(filesIn(fx.folder), files);
  EXPECT_EQ(f.Text8->text(), QStringLiteral("Cake"));
  EXPECT_EQ(f.Text5[0]->text(), QStringLiteral("2 cups flowr"));
}

}  // namespace
