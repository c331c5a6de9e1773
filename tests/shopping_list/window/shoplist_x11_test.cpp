// The Shopping List Maker on a real X display with a window manager, opened
// from the main screen as the program opens it: every way out must give the
// main screen back mapped and active. Offscreen has no window manager, so
// activation and the close box are only seen here.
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

#include "platform/activation.h"
#include "platform/desktop.h"
#include "shell/startfrm.h"
#include "shopping_list/window/shoplist.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/x_display.h"

namespace {

using namespace testing_support;

// Polls with the event loop running until `holds` is true and has stayed
// true for `steadyMs` (a late event must not undo it), or `timeoutMs` pass.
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

QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

void click(const QWidget* w) {
  const QPoint p = centreOf(w);
  xClick(p.x(), p.y());
}

// Shown, exposed, mapped on the server and the window manager's and Qt's
// active window.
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
// active window and answered there by a click, so that the window system
// sees the box come and go as with the real desktop.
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

// The program as its main() builds it, in a fresh program folder, with the
// Shopping List Maker opened by a click on the main screen's button.
struct Program {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  ShownBoxes boxes{desktop};
  std::unique_ptr<Startfrm> main;
  std::unique_ptr<Shoplist> form;

  Program() {
    platform::ActivationTracker::instance().reset();
    main = std::make_unique<Startfrm>(std::function<QSize()>{},
                                      [] { return QStringLiteral("M/d/yy"); });
    form = std::make_unique<Shoplist>();
    main->setProgramEnd([] {});
    main->setSectionOpener(shell::Section::ShoppingList, [f = form.get()] { f->Show(); });
    main->Form_Load();
    main->show();
  }
  ~Program() {
    form.reset();
    main.reset();
    QTest::qWait(20);
  }

  // False, with what was seen, when a step did not come about.
  ::testing::AssertionResult open() {
    if (!waitFor([&] { return activeOnScreen(main.get()) && main->isMaximized(); }))
      return ::testing::AssertionFailure() << "the main screen never came up\n" << stateOf("main", main.get());
    click(main->SSCommand1[4]);
    if (!waitFor([&] { return activeOnScreen(form.get()) && !main->isVisible() && form->Panel3D1->isVisible(); }))
      return ::testing::AssertionFailure() << "the Shopping List Maker never came up\n"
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


class ShoplistOnX : public ::testing::Test {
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

// Leaves the window by `way`, with and without an unsaved list; every way
// asks the save question (answered No) when the list changed.
void leaveAndExpectTheMainScreenBack(Way way) {
  for (const bool listChanged : {false, true}) {
    SCOPED_TRACE(std::string(nameOf(way)) + (listChanged ? ", list changed" : ""));
    Program p;
    ASSERT_TRUE(p.open());
    Shoplist& f = *p.form;
    if (listChanged) {
      f.Text1[0]->setText(QStringLiteral("Milk"));
      f.AddItemToList();
      ASSERT_EQ(f.ListChanged, 1);
      p.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes made to Grocery Item Grid before exiting?"));
      ASSERT_TRUE(waitFor([&] { return activeOnScreen(&f); }));
    }
    switch (way) {
      case Way::ExitButton: click(f.Command1[0]); break;
      case Way::OptionsExit: {
        QMenuBar* bar = f.menuBar();
        const QRect title = bar->actionGeometry(f.mO->menuAction());
        xClick(bar->mapToGlobal(title.center()).x(), bar->mapToGlobal(title.center()).y());
        ASSERT_TRUE(waitFor([&] { return f.mO->isVisible() && f.mO->windowHandle()->isExposed(); }, 20000, 50));
        const QPoint item = f.mO->mapToGlobal(f.mO->actionGeometry(f.mOex).center());
        xClick(item.x(), item.y());
        break;
      }
      case Way::CloseBox: xKey("alt+F4"); break;
      case Way::Esc: xKey("Escape"); break;
    }
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
  }
}

// One test each, so CTest runs them side by side, each on its own display.
TEST_F(ShoplistOnX, ExitButtonGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::ExitButton); }
TEST_F(ShoplistOnX, OptionsExitGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::OptionsExit); }
TEST_F(ShoplistOnX, CloseBoxGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::CloseBox); }
TEST_F(ShoplistOnX, EscGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::Esc); }

}  // namespace
