#pragma once
// A section window opened the way the user opens it: from the main screen,
// in a fresh program folder, with the scripted desktop and the activation
// the window system would give. Popups are recorded, not shown.
//
// W is any section window with Show(), Form_GotFocus() and the protected
// virtual runPopup(QMenu*, const QPoint&).
#include <QMenu>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/startfrm.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/settle.h"

namespace testing_support {

// The window with its popups recorded instead of run; `onPopup` sees each
// one first, for what a test needs to know of the window at that moment.
template <class W>
class PopupRecorder : public W {
 public:
  using W::W;
  std::vector<QMenu*> popups;
  std::function<void(W&, QMenu*)> onPopup;

 protected:
  void runPopup(QMenu* menu, const QPoint&) override {
    if (onPopup) onPopup(*this, menu);
    popups.push_back(menu);
  }
};

// What does not depend on the window: folder, desktop, main screen, activation.
class MainScreenFixture {
 public:
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  QSize screen{1600, 1000};  // pixels
  QString dateFormat = QStringLiteral("M/d/yy");
  std::unique_ptr<Startfrm> main;

  // A fresh activation record, then the main screen built, loaded, shown and
  // activated, in the smaller display unless `fullScreen`.
  Startfrm& startMain(bool fullScreen = false) {
    buildMain(fullScreen);
    return showMain();
  }
  // The two halves of startMain, for openers registered before the load.
  Startfrm& buildMain(bool fullScreen);
  Startfrm& showMain();
  // The main screen's command that opens `section` (its menu item).
  void clickSection(shell::Section section);
  // `w` gets the activation, as the window system gives it.
  void activate(QWidget* w);
  // A record's raw bytes in a program file; empty past its end.
  std::string recordBytes(const char* file, int length, int record) const;
};

template <class W>
class SectionFixture : public MainScreenFixture {
 public:
  using Window = PopupRecorder<W>;

  const shell::Section section;
  std::unique_ptr<Window> form;
  // Makes the window; a test may give one made its own way.
  std::function<std::unique_ptr<Window>()> formFactory;
  // Given to the window made, see PopupRecorder.
  std::function<void(W&, QMenu*)> onPopup;

  explicit SectionFixture(shell::Section s) : section(s) {}

  // The main screen (see startMain), then the window opened by the main
  // screen's command for the section, activated and given the focus.
  Window& open(bool fullScreen = false) {
    buildMain(fullScreen);
    form = formFactory ? formFactory() : std::make_unique<Window>();
    if (onPopup) form->onPopup = onPopup;
    main->setSectionOpener(section, [this] { form->Show(); });
    showMain();
    return openAgain();
  }
  // The window opened again by the main screen's command, as a user does
  // after leaving it: the same window, activated and given the focus.
  Window& openAgain() {
    clickSection(section);
    settle();
    activate(form.get());
    form->Form_GotFocus();
    settle();
    return *form;
  }
};

}  // namespace testing_support
