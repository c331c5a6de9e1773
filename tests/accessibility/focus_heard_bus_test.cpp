// The focus as a screen reader hears it over the accessibility bus: after a
// key or a command the last focus event names the control that holds the
// keys (and reads focused), and reading a drop-down list (its state, its
// text, its list and the item its list marks chosen) sends no focus event
// and moves nothing: not the box's value, not its list's highlight.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessibility/bus_test_windows.h"
#include "backup/window/backup1.h"
#include "platform/desktop.h"
#include "platform/file_lists/drive_list.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "support/accessibility_bus.h"
#include "support/keyboard_reach.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::AccessibilityBus;
using testing_support::BusFocusEvent;
using testing_support::BusNode;
using testing_support::waitFor;

class FocusHeard : public testing_support::OnAccessibilityBus {
 protected:
  // The window active on screen, and the bus's focus events listened to.
  void meetListening(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(waitFor([&] { return testing_support::activeOnScreen(window); }))
        << testing_support::stateOf("window", window);
    ASSERT_TRUE(bus().listenToFocusEvents());
  }

  // The events since the last call, the last focus heard kept.
  ::testing::AssertionResult take(std::vector<BusFocusEvent>& events) {
    if (auto got = bus().focusEvents(events); !got) return got;
    if (const std::string last = testing_support::lastFocusGained(events); !last.empty())
      lastHeard_ = last;
    heard_.insert(heard_.end(), events.begin(), events.end());
    return ::testing::AssertionSuccess();
  }

  // The last focus event names the control that holds the keys, and that
  // control reads focused on the bus.
  ::testing::AssertionResult heardWhereTheKeysAre() {
    QWidget* keys = nullptr;
    const bool settled = waitFor([&] {
      std::vector<BusFocusEvent> events;
      if (!take(events)) return false;
      keys = QApplication::focusWidget();
      return keys && lastHeard_ == AccessibilityBus::objectPathOf(keys);
    });
    const std::string keysName = keys ? keys->objectName().toStdString() : "nothing";
    if (!settled)
      return ::testing::AssertionFailure()
             << "the keys are in " << keysName
             << "; the last focus heard: " << AccessibilityBus::describeSource(lastHeard_)
             << " (all heard: " << testing_support::describeFocusEvents(heard_) << ")";
    BusNode node;
    if (auto read = bus().read(keys, node); !read) return read;
    if (!node.is("focused"))
      return ::testing::AssertionFailure()
             << keysName << " holds the keys, but the bus gives " << node.describe();
    heard_.clear();
    return ::testing::AssertionSuccess();
  }

  // Every drop-down list that shows in `window` read whole: no focus event
  // comes of it, and neither the box's value nor its list's highlight moves.
  ::testing::AssertionResult readingSendsNoFocusEvent(QWidget* window) {
    std::vector<BusFocusEvent> events;
    if (auto got = take(events); !got) return got;
    int read = 0;
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
      if (!c->isVisible()) continue;
      ++read;
      const int value = c->currentIndex();
      const int highlight = c->view()->currentIndex().row();
      BusNode node;
      if (auto r = bus().read(c, node, 3); !r) return r;
      if (auto got = take(events); !got) return got;
      if (!events.empty())
        return ::testing::AssertionFailure()
               << "reading " << c->objectName().toStdString()
               << " sent focus events: " << testing_support::describeFocusEvents(events) << " ("
               << events.size() << " in all)";
      if (c->currentIndex() != value || c->view()->currentIndex().row() != highlight)
        return ::testing::AssertionFailure()
               << "reading " << c->objectName().toStdString() << " moved its value from " << value
               << " to " << c->currentIndex() << ", its list's highlight from " << highlight
               << " to " << c->view()->currentIndex().row();
    }
    if (read == 0) return ::testing::AssertionFailure() << "no drop-down list shows";
    return ::testing::AssertionSuccess();
  }

  // Heard where the keys are, read whole without a focus event, and still
  // heard where the keys are.
  void expectHeardAndReadQuietly(QWidget* window) {
    EXPECT_TRUE(heardWhereTheKeysAre());
    EXPECT_TRUE(readingSendsNoFocusEvent(window));
    EXPECT_TRUE(heardWhereTheKeysAre());
  }

 private:
  std::string lastHeard_;
  std::vector<BusFocusEvent> heard_;
};

using accessibility_testing::viewApplePie;
using accessibility_testing::writeDesserts;

// Recipe File, Alt+V on a type without recipes: the notice, then the keys
// in "Recipe type", where the reader hears them; reading the box sends
// nothing for the items of its closed list.
TEST_F(FocusHeard, RecipeTypeAfterTheNoRecipesNotice) {
  Form5Fixture fx;
  writeDesserts();
  TestForm5& f = fx.open();
  meetListening(&f);
  fx.desktop.answerMsgBox(platform::OK);
  testing_support::xKey("alt+v");
  ASSERT_TRUE(waitFor([&] { return fx.desktop.pendingAnswers() == 0 && f.Combo1->hasFocus(); }))
      << "the notice was " << (fx.desktop.pendingAnswers() ? "not shown" : "shown");
  expectHeardAndReadQuietly(&f);
}

// A list opened by F4, its highlight moved, and closed by Esc: the keys
// are back in the box, and reading it moves nothing.
TEST_F(FocusHeard, AListClosedByEsc) {
  Form5Fixture fx;
  writeDesserts();
  TestForm5& f = fx.open();
  meetListening(&f);
  f.Combo1->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return f.Combo1->hasFocus(); }));
  testing_support::xKey("F4");
  ASSERT_TRUE(waitFor([&] { return f.Combo1->view()->isVisible(); }, 60000, 50));
  const int value = f.Combo1->currentIndex();
  testing_support::xKey("Down");
  ASSERT_TRUE(waitFor([&] { return f.Combo1->view()->currentIndex().row() != value; }, 60000, 20));
  testing_support::xKey("Escape");
  ASSERT_TRUE(waitFor([&] { return !f.Combo1->view()->isVisible() && f.Combo1->hasFocus(); }));
  EXPECT_EQ(f.Combo1->currentIndex(), value) << "Esc chose";
  expectHeardAndReadQuietly(&f);
}

// The print panel's recipe slots, the first slot holding the recipe shown,
// with the keys in a slot and in a slot's type.
TEST_F(FocusHeard, RecipeFilePrintSlots) {
  Form5Fixture fx;
  writeDesserts();
  TestForm5& f = fx.open();
  viewApplePie(f);
  meetListening(&f);
  accessibility_testing::openPrintSlots(f);
  for (QComboBox* slot : {f.Combo9[0], f.Combo8[1]}) {
    SCOPED_TRACE(slot->objectName().toStdString());
    slot->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return slot->hasFocus(); }));
    expectHeardAndReadQuietly(&f);
  }
}

// Restore's Drives, with the keys in it.
TEST_F(FocusHeard, RestoreDrives) {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  const auto d = accessibility_testing::showRestore();
  meetListening(d.get());
  // Moved there, so that the reader hears it go there.
  d->SSCommand1->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return d->SSCommand1->hasFocus(); }));
  d->Drive1->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return d->Drive1->hasFocus(); }));
  expectHeardAndReadQuietly(d.get());
  HINFO1::ResetAll();
}

}  // namespace
