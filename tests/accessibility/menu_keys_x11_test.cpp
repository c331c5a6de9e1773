// Menus opened by their access keys on a real X display, with real keys:
// one Esc closes the menu and gives the keys back where they were, so the
// first Tab after it moves the focus, in every window; and Esc on a panel
// opened by an access key gives the focus back to the control it came from.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "accessibility/bus_test_windows.h"
#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/foodg_fixture.h"
#include "food_guides/window/convform.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/cookbook_builder.h"
#include "support/keyboard_reach.h"
#include "support/section_fixture.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::activeOnScreen;
using testing_support::waitFor;

std::string nameOf(const QWidget* w) {
  return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ")" : "nothing";
}

// The window active on screen with its focus on a control of its own.
::testing::AssertionResult meet(QWidget* window) {
  window->activateWindow();
  if (!waitFor([&] {
        QWidget* f = QApplication::focusWidget();
        return activeOnScreen(window) && f && f->window() == window && !qobject_cast<QMenuBar*>(f);
      }))
    return ::testing::AssertionFailure() << testing_support::stateOf("window", window)
                                         << "focus on " << nameOf(QApplication::focusWidget());
  return ::testing::AssertionSuccess();
}

// The first menu of the window's bar that its access key opens.
QAction* firstMenuTitle(QWidget* window, QChar& letter) {
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    if (bar->window() != window || !bar->isVisible()) continue;
    for (QAction* title : bar->actions()) {
      const QKeySequence key = QKeySequence::mnemonic(title->text());
      if (title->menu() && title->isVisible() && title->isEnabled() && !key.isEmpty()) {
        letter = QChar(key[0].toCombined() & 0xffff).toLower();
        return title;
      }
    }
  }
  return nullptr;
}

// Alt and the first menu's letter, Esc, then Tab: the menu opens, one Esc
// closes it with the focus back where it was, and that first Tab moves it.
::testing::AssertionResult oneEscGivesTheKeysBack(QWidget* window) {
  if (auto met = meet(window); !met) return met;
  QWidget* before = QApplication::focusWidget();
  QChar letter;
  QAction* title = firstMenuTitle(window, letter);
  if (!title) return ::testing::AssertionFailure() << "no menu opens by an access key";
  QMenu* menu = title->menu();
  testing_support::xKey(("alt+" + QString(letter)).toLatin1().constData());
  if (!waitFor([&] { return menu->isVisible(); }, 60000, 50))
    return ::testing::AssertionFailure()
           << "Alt+" << letter.toLatin1() << " did not open " << title->text().toStdString();
  testing_support::xKey("Escape");
  if (!waitFor([&] { return !menu->isVisible() && QApplication::focusWidget() == before; }))
    return ::testing::AssertionFailure()
           << "after one Esc the menu " << (menu->isVisible() ? "shows" : "is closed")
           << " and the focus is on " << nameOf(QApplication::focusWidget()) << ", not back on "
           << nameOf(before);
  // Where the focus lands, the window's rules may speak (a card box with
  // no command chosen): any answer does.
  testing_support::AnswersAnything answers;
  testing_support::xKey("Tab");
  if (!waitFor([&] { return QApplication::focusWidget() != before; }, 60000, 50))
    return ::testing::AssertionFailure()
           << "the first Tab after Esc left the focus on " << nameOf(before);
  return ::testing::AssertionSuccess();
}

using MenuKeysOnX = testing_support::OnX;

// Each window opened as the user opens it, handed to `check` while it lives.
using Check = std::function<void(QWidget*)>;
template <class Fixture>
void opened(const Check& check) {
  Fixture fx;
  check(&fx.open());
}
void mainScreen(const Check& check) {
  testing_support::MainScreenFixture fx;
  check(&fx.startMain());
}
struct ConvformFixture : testing_support::SectionFixture<Convform> {
  ConvformFixture() : SectionFixture(shell::Section::MeasurementGuide) {}
};
const struct {
  const char* name;
  void (*open)(const Check&);
} kWindows[] = {
    {"main screen", mainScreen},
    {"Recipe File", opened<Form5Fixture>},
    {"Daily Food Guide", opened<FoodgFixture>},
    {"Food Measurement Guide", opened<ConvformFixture>},
    {"Shopping List Maker", opened<ShoplistFixture>},
    {"Menu Planner", opened<ZcalandarFixture>},
    {"Emergency Storage", opened<Form24Fixture>},
};

TEST_F(MenuKeysOnX, OneEscClosesAMenuOpenedByItsAccessKeyInEveryWindow) {
  for (const auto& w : kWindows) {
    SCOPED_TRACE(w.name);
    w.open([](QWidget* window) { EXPECT_TRUE(oneEscGivesTheKeysBack(window)); });
  }
}

// The print panel's "Top Half of Page Printout" checked and focused, Alt+S
// opens Select Additional Recipes; Esc closes it and the keys are back on
// the layout option.
TEST_F(MenuKeysOnX, EscOnAdditionalRecipesGivesTheFocusBackToTheLayout) {
  Form5Fixture fx;
  using testing_support::Recipe;
  ASSERT_TRUE(testing_support::CookbookBuilder(1)
                  .recipe("Desserts", "Apple Pie", 1, Recipe().line(1, "1.5", "cup", "Flour"))
                  .write());
  TestForm5& f = fx.open();
  accessibility_testing::viewApplePie(f);
  ASSERT_TRUE(meet(&f));
  f.mOP->trigger();
  QRadioButton* topHalf = f.SSOption83[2];
  ASSERT_TRUE(waitFor([&] { return topHalf->isVisible(); }));
  topHalf->click();
  topHalf->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(
      waitFor([&] { return topHalf->hasFocus() && f.SSPanel80->SSCommand80[4]->isEnabled(); }));
  testing_support::xKey("alt+s");
  ASSERT_TRUE(waitFor([&] { return f.SSPanel13->isVisible(); }, 60000, 50))
      << "Alt+S opened nothing";
  testing_support::xKey("Escape");
  EXPECT_TRUE(waitFor([&] {
    return !f.SSPanel13->isVisible() && QApplication::focusWidget() == topHalf;
  })) << "the panel "
      << (f.SSPanel13->isVisible() ? "shows" : "closed") << ", the focus is on "
      << nameOf(QApplication::focusWidget());
}

}  // namespace
