// The food guide windows on a real X display with a window manager, opened
// from the main screen as the program opens them: every way out must give
// the main screen back mapped and active. Offscreen has no window manager,
// so activation and the close box are only seen here.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "food_guides/window/convform.h"
#include "food_guides/window/foodg.h"
#include "platform/activation.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "shell/startfrm.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/x_display.h"

namespace {

using namespace testing_support;

// Polls with the event loop running until `holds` is true and has stayed
// true for `steadyMs`, or `timeoutMs` pass.
bool waitFor(const std::function<bool()>& holds, int timeoutMs = 20000, int steadyMs = 300) {
  QElapsedTimer total, steady;
  total.start();
  bool wasTrue = false;
  while (total.elapsed() < timeoutMs) {
    QTest::qWait(15);
    if (!holds()) {
      wasTrue = false;
      continue;
    }
    if (!wasTrue) {
      wasTrue = true;
      steady.start();
    }
    if (steady.elapsed() >= steadyMs) return true;
  }
  return false;
}

void click(const QWidget* w) {
  const QPoint p = w->mapToGlobal(w->rect().center());
  xClick(p.x(), p.y());
}

bool activeOnScreen(QWidget* w) {
  return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
         QApplication::activeWindow() == w && xViewable(w->winId()) && xActiveWindow() == w->winId();
}

std::string stateOf(const char* name, QWidget* w) {
  std::ostringstream s;
  s << name << ": visible " << w->isVisible() << ", exposed "
    << (w->windowHandle() && w->windowHandle()->isExposed()) << ", viewable on X "
    << xViewable(w->winId()) << ", Qt active " << (QApplication::activeWindow() == w)
    << ", WM active " << (xActiveWindow() == w->winId()) << "\n";
  return s.str();
}

// The scripted answers, each also shown as a real message box over the
// active window and answered there by a click.
class ShownBoxes final : public platform::Desktop {
 public:
  explicit ShownBoxes(ScriptedDesktop& script) : script_(script) { platform::setDesktop(this); }
  ~ShownBoxes() override { platform::setDesktop(&script_); }

  int msgBox(const QString& prompt, int buttons, const QString& title) override {
    const int answer = script_.msgBox(prompt, buttons, title);
    const auto button = answer == platform::Yes ? QMessageBox::Yes
                        : answer == platform::No ? QMessageBox::No
                        : answer == platform::Cancel ? QMessageBox::Cancel
                                                     : QMessageBox::Ok;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(prompt);
    box.setStandardButtons(button);
    bool clicked = false;
    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&] {
      if (clicked || !activeOnScreen(&box)) return;
      clicked = true;
      click(box.button(button));
    });
    user.start();
    box.exec();
    return answer;
  }
  QString inputBox(const QString& p, const QString& t, const QString& d) override { return script_.inputBox(p, t, d); }
  std::optional<int32_t> chooseColor(int32_t initial) override { return script_.chooseColor(initial); }
  std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& f) override { return script_.chooseFont(f); }
  std::optional<QString> chooseFolder(const QString& t, const QString& s) override { return script_.chooseFolder(t, s); }
  void setClipboardText(const QString& text) override { script_.setClipboardText(text); }
  QString clipboardText() override { return script_.clipboardText(); }
  void setClipboardImage(const QImage& image) override { script_.setClipboardImage(image); }
  void showHelpTopic(int topic) override { script_.showHelpTopic(topic); }
  void openWebLink(const QString& url) override { script_.openWebLink(url); }
  void beep() override { script_.beep(); }
  void setPointer(platform::Pointer p) override { script_.setPointer(p); }

 private:
  ScriptedDesktop& script_;
};

QWidget* mainPanelOf(Foodg& f) { return f.Panel3D1; }
QWidget* mainPanelOf(Convform& f) { return f.Panel3D3; }

// The program as main() builds it, in a fresh program folder, with the
// window W opened by a click on the main screen's button `button`.
template <class W>
struct Program {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  ShownBoxes boxes{desktop};
  std::unique_ptr<Startfrm> main;
  std::unique_ptr<W> form;
  int button;

  Program(shell::Section section, int mainButton) : button(mainButton) {
    platform::ActivationTracker::instance().reset();
    main = std::make_unique<Startfrm>(std::function<QSize()>{},
                                      [] { return QStringLiteral("M/d/yy"); });
    form = std::make_unique<W>();
    main->setProgramEnd([] {});
    main->setSectionOpener(section, [f = form.get()] { f->Show(); });
    main->Form_Load();
    main->show();
  }
  ~Program() {
    form.reset();
    main.reset();
    QTest::qWait(20);
  }

  ::testing::AssertionResult open() {
    if (!waitFor([&] { return activeOnScreen(main.get()) && main->isMaximized(); }))
      return ::testing::AssertionFailure() << "the main screen never came up\n" << stateOf("main", main.get());
    click(main->SSCommand1[button]);
    if (!waitFor([&] { return activeOnScreen(form.get()) && !main->isVisible() && mainPanelOf(*form)->isVisible(); }))
      return ::testing::AssertionFailure() << "the window never came up\n"
                                           << stateOf("form", form.get()) << stateOf("main", main.get());
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult mainScreenBack() {
    if (waitFor([&] { return activeOnScreen(main.get()) && !form->isVisible() && !xViewable(form->winId()); }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the main screen did not come back\n"
                                         << stateOf("main", main.get()) << stateOf("form", form.get());
  }
};

class FoodGuidesOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xDisplay()) GTEST_SKIP() << "no real X display: " << xSkipReason();
  }
};

enum class Way { ExitButton, OptionsExit, CloseBox, Esc };

const char* nameOf(Way w) {
  switch (w) {
    case Way::ExitButton: return "Exit button";
    case Way::OptionsExit: return "Options > Exit";
    case Way::CloseBox: return "close box";
    case Way::Esc: return "Esc";
  }
  return "?";
}

template <class W>
void chooseFromOptions(W& f, QAction* item) {
  QMenuBar* bar = f.menuBar();
  const QRect title = bar->actionGeometry(f.mO->menuAction());
  xClick(bar->mapToGlobal(title.center()).x(), bar->mapToGlobal(title.center()).y());
  ASSERT_TRUE(waitFor([&] { return f.mO->isVisible() && f.mO->windowHandle()->isExposed(); }, 20000, 50));
  const QPoint at = f.mO->mapToGlobal(f.mO->actionGeometry(item).center());
  xClick(at.x(), at.y());
}

// The Food Guide left by `way`, with and without a changed panel colour:
// every way asks about a changed colour (answered No).
void leaveFoodGuide(Way way) {
  for (const bool colourChanged : {false, true}) {
    SCOPED_TRACE(std::string(nameOf(way)) + (colourChanged ? ", panel colour changed" : ""));
    Program<Foodg> p(shell::Section::FoodGuide, 1);
    ASSERT_TRUE(p.open());
    Foodg& f = *p.form;
    click(f.Command5);
    ASSERT_TRUE(waitFor([&] { return !f.Command5->isEnabled() && f.VSGd1->isVisible(); }));
    if (colourChanged) {
      p.desktop.answerMsgBox(platform::Yes, QStringLiteral("Select New Color")).answerColor(32768);
      f.mOPC_Click();
      ASSERT_EQ(f.colors.PanelColorChanged, 1);
      p.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes made to Panel Color?"));
      ASSERT_TRUE(waitFor([&] { return activeOnScreen(&f); }));
    }
    switch (way) {
      case Way::ExitButton: click(f.Command1); break;
      case Way::OptionsExit: chooseFromOptions(f, f.mOe); break;
      case Way::CloseBox: xKey("alt+F4"); break;
      case Way::Esc: xKey("Escape"); break;
    }
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
  }
}

TEST_F(FoodGuidesOnX, FoodGuideExitButtonGivesTheMainScreenBack) { leaveFoodGuide(Way::ExitButton); }
TEST_F(FoodGuidesOnX, FoodGuideOptionsExitGivesTheMainScreenBack) { leaveFoodGuide(Way::OptionsExit); }
TEST_F(FoodGuidesOnX, FoodGuideCloseBoxGivesTheMainScreenBack) { leaveFoodGuide(Way::CloseBox); }
TEST_F(FoodGuidesOnX, FoodGuideEscGivesTheMainScreenBack) { leaveFoodGuide(Way::Esc); }

// The Food Measurement Guide left by `way`, with and without a range table
// shown: Esc closes the table first, then the window; no way asks anything.
void leaveMeasurementGuide(Way way) {
  for (const bool tableShown : {false, true}) {
    SCOPED_TRACE(std::string(nameOf(way)) + (tableShown ? ", range table shown" : ""));
    Program<Convform> p(shell::Section::MeasurementGuide, 2);
    ASSERT_TRUE(p.open());
    Convform& f = *p.form;
    if (tableShown) {
      f.Toolbar2_ButtonClick(2);
      ASSERT_TRUE(waitFor([&] { return f.Text1->hasFocus(); }));
      xKey("1");
      click(f.Option3D1[11]);
      ASSERT_TRUE(waitFor([&] { return f.Panel3D2->isVisible(); }));
    }
    switch (way) {
      case Way::ExitButton: click(f.Command2); break;
      case Way::OptionsExit: chooseFromOptions(f, f.mOex); break;
      case Way::CloseBox: xKey("alt+F4"); break;
      case Way::Esc:
        if (tableShown) {
          xKey("Escape");
          ASSERT_TRUE(waitFor([&] { return !f.Panel3D2->isVisible() && activeOnScreen(&f); }));
        }
        xKey("Escape");
        break;
    }
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(p.desktop.callsOf(DesktopCall::MsgBox).empty());
  }
}

TEST_F(FoodGuidesOnX, MeasurementGuideExitButtonGivesTheMainScreenBack) { leaveMeasurementGuide(Way::ExitButton); }
TEST_F(FoodGuidesOnX, MeasurementGuideOptionsExitGivesTheMainScreenBack) { leaveMeasurementGuide(Way::OptionsExit); }
TEST_F(FoodGuidesOnX, MeasurementGuideCloseBoxGivesTheMainScreenBack) { leaveMeasurementGuide(Way::CloseBox); }
TEST_F(FoodGuidesOnX, MeasurementGuideEscClosesTheTableThenGivesTheMainScreenBack) {
  leaveMeasurementGuide(Way::Esc);
}

}  // namespace
