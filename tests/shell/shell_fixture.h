#pragma once
// A main screen in a fresh program folder, with a scripted desktop, a given
// screen size and short date format, and its popups and Exit recorded.
#include <QMenu>
#include <QSize>

#include <memory>
#include <vector>

#include "shell/startfrm.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/settle.h"

class TestStartfrm : public Startfrm {
 public:
  using Startfrm::Startfrm;
  std::vector<QMenu*> popups;
  int exits = 0;

 protected:
  void runPopup(QMenu* menu, const QPoint&) override { popups.push_back(menu); }
};

struct ShellFixture {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  QSize screen{1600, 1000};  // pixels
  QString dateFormat = QStringLiteral("M/d/yy");
  std::unique_ptr<TestStartfrm> form;

  // Builds the main screen and runs its load; `show` shows and activates it.
  TestStartfrm& start(bool show = true);
  // A picture whose width tells it apart.
  void writePicture(const std::string& name, int width) const;
};

using testing_support::settle;
