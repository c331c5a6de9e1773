#pragma once
// The program on the real X display of x_display.h as its main() builds it:
// the main screen and one section window, opened by a real click on the
// main screen's button, with the scripted answers shown as real message
// boxes and clicked. The X tests of the section windows drive their ways
// out through it.
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "platform/desktop.h"
#include "shell/startfrm.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QRect;
class QWidget;

namespace testing_support {

// Polls with the event loop running until `holds` is true and has stayed
// true for `steadyMs` and over several checks (a late event must not undo
// it; on a busy machine the checks come slower, and the wait grows with
// them), or `timeoutMs` pass. The limit is for a loaded machine: a quiet
// one needs a small part of it.
bool waitFor(const std::function<bool()>& holds, int timeoutMs = 60000, int steadyMs = 100);

QPoint centreOf(const QWidget* w);
void click(const QWidget* w);  // a real left click at its centre

// Shown, exposed, mapped on the server, the window manager's and Qt's
// active window, with the server's keyboard focus, and where Qt thinks it
// is (so real keys and clicks reach it).
bool activeOnScreen(QWidget* w);

// One line of what Qt, the server and the window manager say of `w`, for
// failure messages.
std::string stateOf(const char* name, QWidget* w);

// Opens `menu` by a real click on its title in `bar` and clicks `item` in it.
::testing::AssertionResult chooseFromMenu(QMenuBar* bar, QMenu* menu, QAction* item);

// Runs `open`, which shows a modal window of ours; once that window is
// active on screen, records in *placed where it stands and closes it by a
// real click on what `closer` gives for it (nullptr while the active modal
// window is not the one awaited). Succeeds when it closed and `back` is
// active on screen again.
::testing::AssertionResult openAndCloseModal(QWidget* back, const std::function<void()>& open,
                                             const std::function<const QWidget*(QWidget*)>& closer,
                                             QRect* placed);

// In pixels, a window `widthShare` and `heightShare` of the main screen's
// width and height, centred on it and `belowTwips` lower, as the program
// places one from `main` (in pixels, as the user saw it).
QRect centredOnMainScreen(const QRect& main, double widthShare, double heightShare, int belowTwips);

// `placed` within a few pixels of `expected` on each side.
::testing::AssertionResult standsAt(const QRect& placed, const QRect& expected);

// A test on the real X display; skipped where the X programs are not
// installed, failed where they are but the display could not be started.
class OnX : public ::testing::Test {
 protected:
  void SetUp() override;
};

// The ways a user leaves a section window.
enum class WayOut { ExitButton, OptionsExit, CloseBox, Esc };
const char* nameOf(WayOut way);
inline void PrintTo(WayOut way, std::ostream* out) { *out << nameOf(way); }

// Leaves by `way`, with real input: a click on `exitButton`, `exitItem`
// chosen from `options` in `bar`, the window manager's close key, or Esc.
::testing::AssertionResult takeWayOut(WayOut way, const QWidget* exitButton, QMenuBar* bar = nullptr,
                                      QMenu* options = nullptr, QAction* exitItem = nullptr);

// The scripted answers, each also shown as a real message box over the
// active window and answered there by a click, so that the window system
// sees the box come and go as with the real desktop. Installed as the
// desktop while it lives.
class ShownBoxes final : public platform::Desktop {
 public:
  explicit ShownBoxes(ScriptedDesktop& script);
  ~ShownBoxes() override;

  int msgBox(const QString& prompt, int buttons, const QString& title) override;
  QString inputBox(const QString& p, const QString& t, const QString& d,
                   const TypingRule& r) override {
    return script_.inputBox(p, t, d, r);
  }
  std::optional<int32_t> chooseColor(int32_t initial) override { return script_.chooseColor(initial); }
  std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& f) override { return script_.chooseFont(f); }
  std::optional<QString> chooseFolder(const QString& t, const QString& s) override { return script_.chooseFolder(t, s); }
  QString clipboardText() override { return script_.clipboardText(); }
  void setClipboardImage(const QImage& image) override { script_.setClipboardImage(image); }
  void showHelpTopic(int topic) override { script_.showHelpTopic(topic); }
  bool openWebLink(const QString& url) override { return script_.openWebLink(url); }
  void beep() override { script_.beep(); }
  void setPointer(platform::Pointer p) override { script_.setPointer(p); }

 protected:
  void putClipboardText(const QString& text) override { script_.setClipboardText(text); }

 private:
  ScriptedDesktop& script_;
};

// What SectionProgram shares whatever its window: the fresh program folder,
// the answers and the main screen.
class MainScreenProgram {
 public:
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  ShownBoxes boxes{desktop};
  std::unique_ptr<Startfrm> main;

 protected:
  // `windowName` names the section window in failure messages; `button` is
  // its index in the main screen's SSCommand1.
  MainScreenProgram(std::string windowName, int button);
  ~MainScreenProgram();
  MainScreenProgram(const MainScreenProgram&) = delete;
  MainScreenProgram& operator=(const MainScreenProgram&) = delete;

  // Loads and shows the main screen with `show` as the section's opener.
  void showMainScreen(shell::Section section, std::function<void()> show);
  ::testing::AssertionResult open(QWidget* window, const std::function<QWidget*()>& panel);
  ::testing::AssertionResult mainScreenBack(QWidget* window);

 private:
  std::string windowName_;
  int button_;
};

// The program with the section window W. Its face is up when `panel` of it
// is shown (by default its Panel3D1); `make` builds it (by default W()).
template <class W>
class SectionProgram : public MainScreenProgram {
 public:
  using Panel = std::function<QWidget*(W&)>;
  using Make = std::function<std::unique_ptr<W>()>;

  SectionProgram(shell::Section section, int button, std::string windowName, Panel panel = {}, Make make = {})
      : MainScreenProgram(std::move(windowName), button), panel_(std::move(panel)) {
    if (!panel_) {
      if constexpr (requires(W& w) { w.Panel3D1; }) panel_ = [](W& w) -> QWidget* { return w.Panel3D1; };
    }
    form = make ? make() : std::make_unique<W>();
    showMainScreen(section, [f = form.get()] { f->Show(); });
  }
  ~SectionProgram() { form.reset(); }

  // False, with what was seen, when a step did not come about.
  ::testing::AssertionResult open() {
    return MainScreenProgram::open(form.get(), [this]() -> QWidget* { return panel_(*form); });
  }
  ::testing::AssertionResult mainScreenBack() { return MainScreenProgram::mainScreenBack(form.get()); }

  std::unique_ptr<W> form;

 private:
  Panel panel_;
};

}  // namespace testing_support
