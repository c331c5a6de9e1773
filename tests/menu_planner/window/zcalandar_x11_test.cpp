// The Menu Planner on a real X display with a window manager, opened from
// the main screen as the program opens it: every way out, with the day's
// question answered, must give the main screen back mapped and active.
// Offscreen has no window manager, so activation and the close box are only
// seen here.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "menu_planner/window/zcalandar.h"
#include "platform/activation.h"
#include "platform/desktop.h"
#include "shared/dates.h"
#include "shell/startfrm.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/x_display.h"

namespace {

using namespace testing_support;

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
  s << name << ": visible " << w->isVisible() << ", viewable on X " << xViewable(w->winId())
    << ", Qt active " << (QApplication::activeWindow() == w) << ", WM active "
    << (xActiveWindow() == w->winId()) << "\n";
  return s.str();
}

// The scripted answers, each shown as a real message box over the active
// window and answered there by a click.
class ShownBoxes final : public platform::Desktop {
 public:
  explicit ShownBoxes(ScriptedDesktop& script) : script_(script) { platform::setDesktop(this); }
  ~ShownBoxes() override { platform::setDesktop(&script_); }

  int msgBox(const QString& prompt, int buttons, const QString& title) override {
    const int answer = script_.msgBox(prompt, buttons, title);
    const auto button = answer == platform::Yes   ? QMessageBox::Yes
                        : answer == platform::No  ? QMessageBox::No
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

// The program as main() builds it, with the planner opened by a click on
// the main screen's "Menu Planner" button.
struct Program {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  ShownBoxes boxes{desktop};
  std::unique_ptr<Startfrm> main;
  std::unique_ptr<Zcalandar> form;

  Program() {
    shared::dates::setNowSource([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7)); });
    platform::ActivationTracker::instance().reset();
    main = std::make_unique<Startfrm>(std::function<QSize()>{}, [] { return QStringLiteral("M/d/yy"); });
    form = std::make_unique<Zcalandar>();
    main->setProgramEnd([] {});
    main->setSectionOpener(shell::Section::MenuPlanner, [f = form.get()] { f->Show(); });
    main->Form_Load();
    main->show();
  }
  ~Program() {
    form.reset();
    main.reset();
    shared::dates::setNowSource(nullptr);
    QTest::qWait(20);
  }

  ::testing::AssertionResult open() {
    if (!waitFor([&] { return activeOnScreen(main.get()) && main->isMaximized(); }))
      return ::testing::AssertionFailure() << "the main screen never came up\n" << stateOf("main", main.get());
    click(main->SSCommand1[3]);
    if (!waitFor([&] { return activeOnScreen(form.get()) && !main->isVisible() && form->Panel3D1->isVisible(); }))
      return ::testing::AssertionFailure() << "the Menu Planner never came up\n"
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

class ZcalandarOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xDisplay()) GTEST_SKIP() << "no real X display: " << xSkipReason();
  }
};

enum class Way { ExitButton, OptionsExit, CloseBox, Esc };

// Leaves the window by `way`, with and without unsaved lines (the question
// answered No).
void leaveAndExpectTheMainScreenBack(Way way) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "with unsaved lines" : "nothing typed");
    Program p;
    ASSERT_TRUE(p.open());
    Zcalandar& f = *p.form;
    if (typed) {
      click(f.Text1[0]);
      xKey("E");
      ASSERT_TRUE(waitFor([&] { return f.DayChanged == 1; }));
      p.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes/entries before next action or exiting?"));
    }
    switch (way) {
      case Way::ExitButton: click(f.Command2); break;
      case Way::OptionsExit: {
        QMenuBar* bar = f.menuBar();
        const QPoint title = bar->mapToGlobal(bar->actionGeometry(f.mO->menuAction()).center());
        xClick(title.x(), title.y());
        ASSERT_TRUE(waitFor([&] { return f.mO->isVisible() && f.mO->windowHandle()->isExposed(); }, 20000, 50));
        const QPoint item = f.mO->mapToGlobal(f.mO->actionGeometry(f.mOe).center());
        xClick(item.x(), item.y());
        break;
      }
      case Way::CloseBox: xKey("alt+F4"); break;
      case Way::Esc: xKey("Escape"); break;
    }
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(p.folder.bytes(" 2024.Mnu"), "");  // answered No: nothing written
  }
}

TEST_F(ZcalandarOnX, ExitButtonGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::ExitButton); }
TEST_F(ZcalandarOnX, OptionsExitGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::OptionsExit); }
TEST_F(ZcalandarOnX, CloseBoxGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::CloseBox); }
TEST_F(ZcalandarOnX, EscGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::Esc); }

}  // namespace
