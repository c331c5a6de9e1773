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
#include "support/section_fixture.h"

using TestForm5 = testing_support::PopupRecorder<Form5>;
using testing_support::settle;

struct Form5Fixture : testing_support::SectionFixture<Form5> {
  std::vector<bool> copyAtPopup;  // "Cop&y" shown in each popup

  Form5Fixture();

  // The recipe picker's first name clicked, as the user chooses it; false
  // when the picker lists none.
  bool chooseFirstName();
  // The card's View pressed, then the first name chosen.
  bool viewFirstRecipe();
  // What a card command leaves of the window: the panels that show, the
  // mode, the focus, the name box, the yield and first amount, and the
  // questions asked.
  std::string afterCommand();
};

// Create, Search and Exit worked beside a shown panel, each from the start
// `prepare` leaves (in a fresh window, the save question scripted): clicked
// at the middle of what shows of its button, and by its menu item's handler
// from an equal start, they leave the same; each asks the save question.
void expectCreateSearchAndExitActAsFromTheMenu(
    const std::function<void(Form5Fixture&, Form5&)>& prepare);
