// The keyboard on a real X display: each window with each of its panels
// open, in both display modes, gets real Tab presses round its whole cycle,
// and every control the focus lands on is one a person sees, never one a
// panel or a control in front covers.
#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/window/convform.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/ui/covering_panel.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/keyboard_reach.h"
#include "support/section_fixture.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::activeOnScreen;
using testing_support::showsToAPerson;
using testing_support::waitFor;

// Each real Tab the application takes, and where it left the focus when
// a person does not see that control: judged at once, as the user looks.
class TabRecorder : public QObject {
 public:
  explicit TabRecorder(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~TabRecorder() override { qApp->removeEventFilter(this); }
  size_t tabs = 0;
  std::vector<std::string> unseen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Once per key: the release comes after the press has moved the focus.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() != QEvent::KeyRelease || key->key() != Qt::Key_Tab || key->isAutoRepeat() ||
        watched != QApplication::focusWidget())
      return false;
    ++tabs;
    QWidget* at = QApplication::focusWidget();
    if (at->window() == window_ && (!showsToAPerson(window_, at) || shared_ui::isCovered(at)))
      unseen.push_back(nameOf(at));
    return false;
  }

 private:
  static std::string nameOf(const QWidget* w) {
    return (w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName()
                                                           : w->objectName())
               .toStdString() +
           " (" + w->metaObject()->className() + ")";
  }
  QWidget* window_;
};

// Real Tab presses round the whole cycle of `window` as it stands: the
// controls the focus landed on that a person does not see.
std::vector<std::string> unseenTabStops(QWidget* window) {
  EXPECT_TRUE(waitFor([&] { return activeOnScreen(window) && QApplication::focusWidget(); }))
      << testing_support::stateOf("window", window);
  const size_t cycle = testing_support::tabStops(window).size() + 1;
  testing_support::AnswersAnything answers;
  TabRecorder recorder(window);
  std::vector<std::string> keys = {"xdotool", "key", "--clearmodifiers"};
  keys.insert(keys.end(), cycle, "Tab");
  testing_support::xDisplay()->run(keys);
  EXPECT_TRUE(waitFor([&] { return recorder.tabs >= cycle; }, 60000, 50))
      << recorder.tabs << " of " << cycle << " Tab presses arrived";
  return recorder.unseen;
}

struct Mode {
  const char* name;
  bool fullScreen;
};
const Mode kModes[] = {{"full screen", true}, {"smaller screen", false}};

// The window as the user meets it in the display mode: full screen, it
// fills the screen, and its controls grow with it.
void meet(QWidget* window, const Mode& mode) {
  if (mode.fullScreen) window->showMaximized();
  window->activateWindow();
  EXPECT_TRUE(waitFor([&] {
    return (!mode.fullScreen || window->isMaximized()) && activeOnScreen(window);
  })) << testing_support::stateOf("window", window);
}

// Each panel of the window, found from the window itself, shown over it in
// turn, walked, and put back.
void walkPanels(QWidget* window, const Mode& mode) {
  meet(window, mode);
  testing_support::showEachPanel(window, window, [&](const std::string& panel) {
    SCOPED_TRACE(std::string(mode.name) + ", " + panel);
    EXPECT_EQ(unseenTabStops(window), std::vector<std::string>{});
  });
}

using KeysReachWhatShowsOnX = testing_support::OnX;

TEST_F(KeysReachWhatShowsOnX, MainScreenWithTheBackgroundSelector) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    testing_support::MainScreenFixture fx;
    Startfrm& main = fx.startMain(mode.fullScreen);
    meet(&main, mode);
    main.mOBC_Click();
    EXPECT_EQ(unseenTabStops(&main), std::vector<std::string>{});
  }
}

TEST_F(KeysReachWhatShowsOnX, RecipeFile) {
  for (const Mode& mode : kModes) {
    Form5Fixture fx;
    TestForm5& f = fx.open(mode.fullScreen);
    walkPanels(&f, mode);
  }
}

// Create, with a name typed: the names filed under the type stand beside
// the name box, over the right end of the command row.
TEST_F(KeysReachWhatShowsOnX, RecipeFileInCreateWithANameTyped) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    Form5Fixture fx;
    TestForm5& f = fx.open(mode.fullScreen);
    meet(&f, mode);
    fx.desktop.answerMsgBox(platform::OK,
                            QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    f.Command1->click();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == f.Text8; }));
    QTest::keyClicks(f.Text8, QStringLiteral("Tea Punch"));
    ASSERT_TRUE(waitFor([&] { return f.SSPanel3->isVisible(); }));
    EXPECT_EQ(unseenTabStops(&f), std::vector<std::string>{});
  }
}

TEST_F(KeysReachWhatShowsOnX, ShoppingListMaker) {
  for (const Mode& mode : kModes) {
    ShoplistFixture fx;
    Shoplist& w = fx.open(mode.fullScreen);
    fx.typeItem(QStringLiteral("Milk"));
    walkPanels(&w, mode);
  }
}

TEST_F(KeysReachWhatShowsOnX, MenuPlanner) {
  for (const Mode& mode : kModes) {
    ZcalandarFixture fx;
    TestZcalandar& f = fx.open(mode.fullScreen);
    walkPanels(&f, mode);
  }
}

TEST_F(KeysReachWhatShowsOnX, EmergencyStorageAndMeasurementGuide) {
  for (const Mode& mode : kModes) {
    Form24Fixture fx;
    TestForm24& f = fx.open(mode.fullScreen);
    walkPanels(&f, mode);
  }
  for (const Mode& mode : kModes) {
    testing_support::SectionFixture<Convform> fx(shell::Section::MeasurementGuide);
    auto& f = fx.open(mode.fullScreen);
    walkPanels(&f, mode);
  }
}

}  // namespace
