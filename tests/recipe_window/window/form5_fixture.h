#pragma once
// The Recipe File window opened from a main screen in a fresh program
// folder, with a scripted desktop; popups are recorded, not shown.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QMenu>
#include <QSize>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "recipe_window/window/form5.h"
#include "shared/sections/section_toolbars.h"
#include "shell/startfrm.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

class TestForm5 : public Form5 {
 public:
  std::vector<QMenu*> popups;
  std::vector<bool> copyAtPopup;  // "Cop&y" shown in each popup

 protected:
  void runPopup(QMenu* menu, const QPoint&) override {
    popups.push_back(menu);
    copyAtPopup.push_back(mOCopy->isVisible());
  }
};

struct Form5Fixture {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  QSize screen{1600, 1000};  // pixels
  std::unique_ptr<Startfrm> main;
  std::unique_ptr<TestForm5> form;
  // Makes the window; a test may give one made its own way.
  std::function<std::unique_ptr<TestForm5>()> formFactory;

  // The main screen, in the smaller display unless `fullScreen`, then the
  // window opened by its Recipe File opener and activated.
  TestForm5& open(bool fullScreen = false);
  // The main screen's activation after the window has come and gone.
  void activate(QWidget* w);
  // A settings record's raw bytes.
  std::string recordBytes(const char* file, int length, int record) const;
};

void settle();
