// The focus as a screen reader hears it over the accessibility bus: after a
// key or a command the last focus event names the control that holds the
// keys (and reads focused), and reading a drop-down list (its state, its
// text, its list and the item its list marks chosen) sends no focus event
// and moves nothing: not the box's value, not its list's highlight.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accessibility/bus_test_windows.h"
#include "backup/window/backup1.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/desktop.h"
#include "platform/file_lists/drive_list.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/background_selector.h"
#include "shell/startfrm.h"
#include "support/accessibility_bus.h"
#include "support/keyboard_reach.h"
#include "support/section_fixture.h"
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

// ---- a focus passed on ------------------------------------------------------

namespace {

// A user's command, and what shows once it is done.
struct Step {
  std::string name;
  std::function<void()> command;
  std::function<bool()> done;
};

// A window on screen and the commands taken on it in turn; `keep` holds
// what the window lives in.
struct Scene {
  std::shared_ptr<void> keep;
  QWidget* window = nullptr;
  std::vector<Step> steps;
};

// A real click at the centre of `w`, which takes the focus as a user's does.
void realClick(const QWidget* w) { testing_support::click(w); }

// `panel` shows with the keys in it.
std::function<bool()> opened(const QWidget* panel) {
  return [panel] { return panel->isVisible() && panel->isAncestorOf(QApplication::focusWidget()); };
}

// `panel` is hidden and the keys are somewhere in the program.
std::function<bool()> closed(const QWidget* panel) {
  return [panel] { return panel->isHidden() && QApplication::focusWidget(); };
}

// Create, a recipe typed, Save: the card empties for the next recipe, with
// the keys in the name box, the recipe picker behind it passing on the
// focus its Save gave it.
Scene saveInCreateMode() {
  auto fx = std::make_shared<Form5Fixture>();
  TestForm5& f = fx->open();
  Scene s{fx, &f, {}};
  s.steps.push_back(
      {"Create",
       [fx, &f] {
         fx->desktop.answerMsgBox(platform::OK);
         realClick(f.Command1);
       },
       [fx, &f] { return fx->desktop.pendingAnswers() == 0 && f.Text8->hasFocus(); }});
  s.steps.push_back({"a name and a line typed",
                     [&f] {
                       QTest::keyClicks(f.Text8, QStringLiteral("Tea"));
                       QTest::keyClick(f.Text8, Qt::Key_Return);
                       QTest::keyClicks(f.Text1[0], QStringLiteral("1"));
                       QTest::keyClick(f.Text1[0], Qt::Key_Return);
                       QTest::keyClicks(f.Text4[0], QStringLiteral("cup"));
                       QTest::keyClick(f.Text4[0], Qt::Key_Return);
                       QTest::keyClicks(f.Text5[0], QStringLiteral("tea leaves"));
                     },
                     [&f] { return f.Text5[0]->hasFocus() && f.Command6->isEnabled(); }});
  s.steps.push_back({"Save", [&f] { realClick(f.Command6); },
                     [fx, &f] {
                       return fx->folder.exists("Appenfil.db1") && f.Text8->text().isEmpty() &&
                              f.Text8->hasFocus();
                     }});
  return s;
}

// The print panel over a recipe viewed, Tab into its amount format (onto
// the checked option, not the first), Select Additional Recipes over it,
// and both closed again.
Scene recipeFilePrintPanels() {
  auto fx = std::make_shared<Form5Fixture>();
  writeDesserts();
  TestForm5& f = fx->open();
  viewApplePie(f);
  print_panel::PrintPreviewPanel* panel = f.SSPanel80;
  Scene s{fx, &f, {}};
  s.steps.push_back({"Print", [&f] { realClick(f.Command7); }, opened(panel)});
  s.steps.push_back({"Tab into the amount format",
                     [&f] {
                       // From the stop before the group.
                       QWidget* before = f.SSOption80[1]->previousInFocusChain();
                       while (before && (f.Frame2->isAncestorOf(before) || before == f.Frame2 ||
                                         (before->focusPolicy() & Qt::TabFocus) != Qt::TabFocus ||
                                         !before->isVisible() || !before->isEnabled()))
                         before = before->previousInFocusChain();
                       ASSERT_TRUE(before);
                       before->setFocus(Qt::OtherFocusReason);
                       ASSERT_TRUE(waitFor([&] { return before->hasFocus(); }));
                       testing_support::xKey("Tab");
                     },
                     [&f] { return f.SSOption80[0]->hasFocus(); }});
  s.steps.push_back(
      {"Top Half of Page Printout", [&f] { realClick(f.SSOption83[2]); },
       [&f] { return f.SSOption83[2]->isChecked() && f.SSPanel80->SSCommand80[4]->isEnabled(); }});
  s.steps.push_back({"Select Additional Recipes", [&f] { realClick(f.SSPanel80->SSCommand80[4]); },
                     opened(f.SSPanel13)});
  s.steps.push_back(
      {"Select Additional Recipes closed", [&f] { realClick(f.SSCommand6); }, closed(f.SSPanel13)});
  s.steps.push_back({"the print panel cancelled",
                     [panel] { realClick(panel->command(print_panel::PanelCommand::Cancel)); },
                     closed(panel)});
  return s;
}

// The Menu Planner's Edit Lists and "Select Menu to Print/View", each opened
// and closed again.
Scene menuPlannerPanels() {
  auto fx = std::make_shared<ZcalandarFixture>();
  TestZcalandar& f = fx->open();
  Scene s{fx, &f, {}};
  s.steps.push_back({"Edit Lists", [&f] { realClick(f.Command4); }, opened(f.Panel3D3)});
  s.steps.push_back({"Edit Lists closed", [&f] { realClick(f.Command11); }, closed(f.Panel3D3)});
  s.steps.push_back({"Print/View", [&f] { realClick(f.Command7); }, opened(f.SSPanel3)});
  s.steps.push_back(
      {"Select Menu to Print/View closed", [&f] { realClick(f.Command13); }, closed(f.SSPanel3)});
  return s;
}

// Options > Background Color on the main screen: the selector stands over
// Exit, which had the focus; Cancel closes it again.
Scene mainScreenBackgroundColor() {
  auto fx = std::make_shared<testing_support::MainScreenFixture>();
  Startfrm& main = fx->startMain();
  Scene s{fx, &main, {}};
  sections::BackgroundSelector* selector = main.SSPanel4;
  auto cancel = [selector] { realClick(selector->button(3)); };
  s.steps.push_back({"Options > Background Color by the pointer",
                     [&main] {
                       EXPECT_TRUE(
                           testing_support::chooseFromMenu(main.menuBar(), main.mO, main.mOBC));
                     },
                     opened(selector)});
  s.steps.push_back({"Cancel", cancel, closed(selector)});
  // F10 opens the first menu, Options; B chooses Background Color.
  s.steps.push_back({"Options > Background Color by the keys",
                     [&main] {
                       testing_support::xKey("F10");
                       ASSERT_TRUE(waitFor([&] { return main.mO->isVisible(); }, 60000, 50));
                       testing_support::xKey("b");
                     },
                     opened(selector)});
  s.steps.push_back({"Cancel", cancel, closed(selector)});
  return s;
}

}  // namespace

// A focus that a control passes on (a panel given the focus, the picker
// behind the name box, an option of a group Tab enters, a control a panel
// covers) is heard where it ends: after each command the last focus event
// names the control that holds the keys, and no control that never keeps
// the focus is heard last.
TEST_F(FocusHeard, AFocusPassedOnIsHeardWhereItEnds) {
  const struct {
    const char* name;
    Scene (*open)();
  } kCases[] = {
      {"Recipe File, Save in Create mode", saveInCreateMode},
      {"Recipe File, the print panel and Select Additional Recipes", recipeFilePrintPanels},
      {"Menu Planner, Edit Lists and Select Menu to Print/View", menuPlannerPanels},
      {"main screen, Options > Background Color", mainScreenBackgroundColor},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Scene scene = c.open();
    ASSERT_NO_FATAL_FAILURE(meetListening(scene.window));
    for (const Step& step : scene.steps) {
      SCOPED_TRACE(step.name);
      step.command();
      const bool done = waitFor(step.done);
      QWidget* keys = QApplication::focusWidget();
      ASSERT_TRUE(done) << "the keys are in "
                        << (keys ? keys->objectName().toStdString() : "nothing");
      EXPECT_TRUE(heardWhereTheKeysAre());
    }
    HINFO1::ResetAll();
  }
}
