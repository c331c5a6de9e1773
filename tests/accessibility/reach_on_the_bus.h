#pragma once
// What the bus tests of reach share: a window made active as a user finds
// it, the Recipe File viewing one recipe, and a control read and worked
// over the accessibility bus as a screen reader does where a person cannot
// use it, or can.
#include <QAbstractButton>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recipe_window/window/form5_fixture.h"
#include "support/accessibility_bus.h"
#include "support/cookbook_builder.h"
#include "support/dialog_guard.h"
#include "support/x_section_program.h"

namespace testing_support {

class ReachOnTheBus : public OnAccessibilityBus {
 protected:
  // The window made active by the window manager, as a user finds it: the
  // focus moves its commands make are the user's only in the active window.
  static void waitActive(QWidget* window) {
    ASSERT_TRUE(waitFor([&] { return activeOnScreen(window); }))
        << stateOf(window->objectName().toUtf8().constData(), window);
  }

  // The Recipe File open, active, viewing its one recipe, "Dip".
  static void viewDip(Form5Fixture& fx) {
    ASSERT_TRUE(CookbookBuilder()
                    .recipe("Appetizers and beverages", "Dip", 1,
                            Recipe().line(1, "1", "cup", "sour cream"))
                    .write());
    ASSERT_NO_FATAL_FAILURE(waitActive(&fx.open()));
    ASSERT_TRUE(fx.viewFirstRecipe());
  }

  // Each of `controls` read on the bus: showing only where `shows`, not
  // enabled, no focus target, no action (a menu bar no command either);
  // then a reader's press, text, value and selection are sent to it, and
  // refused where the bus can refuse them. What they changed is for the
  // caller to see: it is seen once a press that ran would have clicked. A
  // dialog one of them opened is closed and fails the test.
  void expectOutOfReach(const std::vector<QWidget*>& controls, bool shows) {
    DialogGuard dialogs;
    for (QWidget* w : controls) {
      SCOPED_TRACE(w->objectName().toStdString());
      BusNode node;
      ASSERT_TRUE(bus().read(w, node));
      EXPECT_EQ(node.is("showing"), shows) << node.describe();
      EXPECT_FALSE(node.is("enabled") || node.is("sensitive")) << node.describe();
      EXPECT_FALSE(node.is("focusable") || node.is("editable")) << node.describe();
      EXPECT_TRUE(node.actions.empty()) << node.describe();
      if (qobject_cast<QMenuBar*>(w)) {
        EXPECT_EQ(node.childCount, 0) << node.describe();
      }
      EXPECT_FALSE(bus().doAction(w, "Press"));
      if (node.hasInterface("EditableText")) {
        bus().insertText(w, 0, "zq");
        bus().setText(w, "zq");
      }
      if (node.hasInterface("Text")) bus().selectText(w, 0, 1);
      if (node.hasInterface("Value")) bus().setValue(w, 1);
      if (node.hasInterface("Table")) bus().selectRow(w, 0);
    }
    EXPECT_TRUE(waitFor(
        [&] {
          for (QWidget* w : controls)
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) return false;
          return true;
        },
        60000, 300));
    EXPECT_EQ(dialogs.opened, std::vector<std::string>{});
  }

  // `w` read on the bus as a person finds it: showing and enabled.
  void expectInReach(QWidget* w) {
    SCOPED_TRACE(w->objectName().toStdString());
    BusNode node;
    ASSERT_TRUE(bus().read(w, node));
    EXPECT_TRUE(node.is("showing") && node.is("enabled")) << node.describe();
  }
};

}  // namespace testing_support
