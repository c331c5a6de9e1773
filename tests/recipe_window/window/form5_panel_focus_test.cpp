// Every panel of the Recipe File window, opened each way it can be opened
// and closed by its own button and by Esc, gives the focus back where the
// user came from: the button that opened it, or the control that had the
// focus when a menu item or a side toolbar button opened it. A panel opened
// from a button of another panel that has closed since gives it back where
// the first was opened from. Where the window's own rule puts the focus on
// closing (the name change's Cancel puts it on Exit), that rule stands.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "form5_fixture.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "shared/print_panel/print_preview_panel.h"
#include "support/cookbook_builder.h"
#include "support/user_input.h"

namespace {

using testing_support::click;

std::string nameOf(const QWidget* w) {
  return w ? w->objectName().toStdString() : std::string("no control");
}

// Banana Bread viewed, as a user leaves it: the focus on Modify.
TestForm5& viewBananaBread(Form5Fixture& fx) {
  EXPECT_TRUE(testing_support::CookbookBuilder(1)
                  .recipe("Breads", "Banana Bread", 1,
                          testing_support::Recipe()
                              .line(1, "2", "cup", "flour")
                              .line(2, "3", "", "bananas")
                              .yield("1", "Loaf(s)"))
                  .write());
  TestForm5& f = fx.open();
  fx.desktop.answerMsgBox(platform::OK,
                          QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  click(f.Command2);
  testing_support::choose(f.Combo1, QStringLiteral("Breads"));
  EXPECT_TRUE(fx.chooseFirstName());
  EXPECT_EQ(f.Text5[0]->text(), QStringLiteral("flour"));
  return f;
}

// How a panel is opened; gives the control the user came from.
using Open = std::function<QWidget*(Form5Fixture&, TestForm5&)>;

// The control that has the focus as a menu item or toolbar button is chosen.
QWidget* byAction(QAction* a) {
  QWidget* from = QApplication::focusWidget();
  a->trigger();
  settle();
  return from;
}

QWidget* byButton(QPushButton* b) {
  click(b);
  return b;
}

const Open kSearchButton = [](Form5Fixture&, TestForm5& f) { return byButton(f.Command16); };
const Open kSearchMenu = [](Form5Fixture&, TestForm5& f) { return byAction(f.mOsr); };
const Open kSearchToolbar = [](Form5Fixture&, TestForm5& f) {
  return byAction(f.toolbars().sideButton(2));
};

Open thenButton(const Open& first, QPushButton* TestForm5::*button) {
  return [first, button](Form5Fixture& fx, TestForm5& f) {
    QWidget* from = first(fx, f);
    click(f.*button);
    return from;
  };
}

// The ingredient search run for "flour" over all recipes before it closes.
Open thenIngredientSearch(const Open& first) {
  return [first](Form5Fixture& fx, TestForm5& f) {
    QWidget* from = thenButton(first, &TestForm5::Command12)(fx, f);
    f.Text12->setFocus();
    testing_support::typeInto(f.Text12, QStringLiteral("flour"));
    click(f.Command22);
    EXPECT_TRUE(f.Grid2->isVisible());
    return from;
  };
}

QPushButton* printCancel(TestForm5& f) {
  return f.SSPanel80->command(print_panel::PanelCommand::Cancel);
}

// A control of the window, named by its member.
template <auto Member>
auto* control(TestForm5& f) {
  return f.*Member;
}

struct PanelCase {
  const char* name;
  Open open;
  std::function<QWidget*(TestForm5&)> panel;
  std::function<QPushButton*(TestForm5&)> closeButton;
  // Where the window's own rule puts the focus on closing; else where the user came from.
  std::function<QWidget*(TestForm5&)> ruled = {};
};

}  // namespace

TEST(Form5PanelFocus, EveryPanelGivesTheFocusBackWhereTheUserCameFrom) {
  using F = TestForm5;
  const PanelCase cases[] = {
      {"Search Options by the Search button", kSearchButton, control<&F::SSPanel6>,
       control<&F::Command18>},
      {"Search Options by the Options menu", kSearchMenu, control<&F::SSPanel6>,
       control<&F::Command18>},
      {"Search Options by the side toolbar", kSearchToolbar, control<&F::SSPanel6>,
       control<&F::Command18>},
      {"word search from the Search button", thenButton(kSearchButton, &F::Command11),
       control<&F::SSPanel2>, control<&F::Command13>},
      {"word search from the Options menu", thenButton(kSearchMenu, &F::Command11),
       control<&F::SSPanel2>, control<&F::Command13>},
      {"word search from the side toolbar", thenButton(kSearchToolbar, &F::Command11),
       control<&F::SSPanel2>, control<&F::Command13>},
      {"ingredient search from the Search button", thenIngredientSearch(kSearchButton),
       control<&F::SSPanel8>, control<&F::Command21>},
      {"ingredient search from the Options menu", thenIngredientSearch(kSearchMenu),
       control<&F::SSPanel8>, control<&F::Command21>},
      {"ingredient search from the side toolbar", thenIngredientSearch(kSearchToolbar),
       control<&F::SSPanel8>, control<&F::Command21>},
      {"calculator by its button", [](Form5Fixture&, F& f) { return byButton(f.Command8); },
       control<&F::SSPanel5>, control<&F::Command10>},
      {"calculator by the Options menu", [](Form5Fixture&, F& f) { return byAction(f.mOCal); },
       control<&F::SSPanel5>, control<&F::Command10>},
      {"name change by the Options menu",
       [](Form5Fixture&, F& f) {
         f.mO_Click();
         return byAction(f.mOChange);
       },
       control<&F::SSPanel10>, control<&F::Command24>, control<&F::Command3>},
      {"cookbook titles by the Options menu",
       [](Form5Fixture&, F& f) { return byAction(f.mOCBTle); }, control<&F::SSPanel12>,
       control<&F::SSCommand3>},
      {"print panel by its button", [](Form5Fixture&, F& f) { return byButton(f.Command7); },
       control<&F::SSPanel80>, printCancel},
      {"print panel by the Options menu", [](Form5Fixture&, F& f) { return byAction(f.mOP); },
       control<&F::SSPanel80>, printCancel},
      {"print panel by the side toolbar",
       [](Form5Fixture&, F& f) { return byAction(f.toolbars().sideButton(5)); },
       control<&F::SSPanel80>, printCancel},
      {"additional recipes from the print panel",
       [](Form5Fixture&, F& f) -> QWidget* {
         click(f.Command7);
         click(f.SSOption83[2]);
         return byButton(f.SSPanel80->SSCommand80[4]);
       },
       control<&F::SSPanel13>, control<&F::SSCommand6>},
  };
  for (const PanelCase& c : cases) {
    for (const bool esc : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (esc ? ", closed by Esc" : ", closed by its button"));
      Form5Fixture fx;
      TestForm5& f = viewBananaBread(fx);
      ASSERT_EQ(QApplication::focusWidget(), f.Command5);
      QWidget* from = c.open(fx, f);
      QWidget* panel = c.panel(f);
      ASSERT_TRUE(panel->isVisible());
      ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()))
          << nameOf(QApplication::focusWidget());
      if (esc)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      else
        click(c.closeButton(f));
      settle();
      EXPECT_FALSE(panel->isVisible());
      QWidget* expected = c.ruled ? c.ruled(f) : from;
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == expected; }, 2000))
          << "the focus is on " << nameOf(QApplication::focusWidget()) << ", not "
          << nameOf(expected);
      EXPECT_TRUE(expected->isVisible());
    }
  }
}
