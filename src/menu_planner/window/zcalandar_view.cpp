// The "Select Menu to Print/View" panel: the view grid of the saved menus of
// the selected day, or of it and the following days.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "menu_planner/menu_view.h"
#include "menu_planner/window/zcalandar.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "platform/text_rules.h"
#include "platform/units.h"
#include "shared/hinfo1.h"

namespace {

void message(const char* text, const char* title) {
  platform::desktop().msgBox(QString::fromLatin1(text), platform::mb::OKOnly | platform::mb::Information,
                             QString::fromLatin1(title));
}

}  // namespace

// Opens the panel, unless the user backs out of the save question, which comes before anything but
// the pickers has changed. Grid1 stays hidden until a view is made, and SSOption1_Click and
// Combo5_Click test just that, so choices made beforehand start no view. Command13_Click puts the
// tab order and mOCal back.
void Zcalandar::Command7_Click() {
  HideMealPickers();
  if (!askSaveDayChangesFirst()) return;
  setDayInTabOrder(false);
  Grid1->hide();
  SSPanel3->show();
  SSPanel3->raise();
  mOCal->setEnabled(false);
  SSPanel3->setFocus();
}

void Zcalandar::mOP_Click() {
  if (!SSPanel3->isHidden())
    Command6_Click();
  else
    Command7_Click();
}

void Zcalandar::Command5_Click() {
  // This check is for the single day alone; a range learns from its own result, through anySaved,
  // whether there is something to show.
  if (SSOption1[0]->isChecked() && menuLinesBlank()) {
    message("There are no Entries to view.", "Print");
    return;
  }
  if (SSOption1[0]->isChecked())
    ViewOneDay();
  else
    ViewDayRange();
  HINFO1::ShowDefaultPointer();
}

void Zcalandar::setUpViewGrid() {
  Grid1->hide();
  // Going down to the heading row first drops the body rows of an earlier view.
  Grid1->setRows(1);
  Grid1->setRows(2);
  Grid1->setCols(4);
  const int32_t w = Grid1->widthTwips();
  // The shares add up to 0.99, leaving a hundredth of the width free: 10000 twips give 1800 and
  // three times 2700, 9900 in all.
  const double parts[4] = {0.18, 0.27, 0.27, 0.27};
  static const char* const kHeadings[4] = {"Day", "Breakfast", "Lunch", "Dinner"};
  for (int c = 0; c < 4; ++c) {
    Grid1->setColWidth(c, static_cast<int>(std::nearbyint(w * parts[c])));
    Grid1->setFixedAlignment(c, platform::align::CenterCenter);
    Grid1->setColAlignment(c, c == 0 ? platform::align::CenterCenter : platform::align::LeftCenter);
    Grid1->setTextMatrix(0, c, kHeadings[c]);
  }
}

void Zcalandar::showViewRows(const menu_planner::MenuView& view) {
  Grid1->setRows(1 + static_cast<int>(view.rows.size()));
  for (size_t i = 0; i < view.rows.size(); ++i) {
    const auto& row = view.rows[i];
    // Row 0 holds the headings, so the first view row lands in grid row 1.
    const int r = static_cast<int>(i) + 1;
    Grid1->setTextMatrix(r, 0, platform::toCp1252(row.dayText));
    for (int c = 0; c < 3; ++c) Grid1->setTextMatrix(r, c + 1, row.cells[c]);
    Grid1->setRowHeight(r, row.heightTwips.value_or(-1));
  }
}

void Zcalandar::markViewShown() {
  mOV->setChecked(true);
  mOClr->setEnabled(false);
  mOS->setEnabled(false);
}

int Zcalandar::viewPanelHeight() const { return platform::pixelsToTwips(Panel3D1->height()); }

void Zcalandar::ViewOneDay() {
  setUpViewGrid();
  menu_planner::YearFileReader reader(true);
  const auto view = menu_planner::viewOneDay(day.LoadedDate, HINFO1::DateOrder, viewPanelHeight(), reader);
  if (view.rows.empty()) {
    message("There are no enteries to view.", "View");
  } else {
    showViewRows(view);
    Grid1->show();
  }
  SSPanel3->setFocus();
  markViewShown();
}

void Zcalandar::ViewDayRange() {
  if (Combo5->currentText().isEmpty()) Combo5->setEditText(QStringLiteral("1"));
  setUpViewGrid();
  const int following = menu_planner::followingDays(platform::toCp1252(Combo5->currentText()));
  menu_planner::YearFileReader reader(true);
  const auto view = menu_planner::viewDayRange(day.LoadedDate, following, viewPanelHeight(), reader);
  showViewRows(view);
  SSPanel3->setFocus();
  // anySaved, not an empty row list, decides here, since the rows are put in the grid either way.
  if (view.anySaved) {
    Grid1->show();
    markViewShown();
  } else {
    message("There are no enteries to view.", "View");
  }
}

void Zcalandar::SSOption1_Click(int index) {
  Combo5->setEnabled(index == 1);
  if (Grid1->isHidden()) return;
  if (index == 1) HINFO1::ShowBusyPointer();
  Command5_Click();
}

// An entry of 45 becomes 31, and 31 does not pass the test, so a change raised by this edit itself
// goes no further.
void Zcalandar::Combo5_Change() {
  if (platform::text::signedLeadingNumber(platform::toCp1252(Combo5->currentText())) > 31)
    Combo5->setEditText(QStringLiteral("31"));
}

void Zcalandar::Combo5_Click() {
  if (!Grid1->isHidden()) Command5_Click();
}

void Zcalandar::Command13_Click() {
  SSPanel3->hide();
  mOV->setChecked(false);
  mOClr->setEnabled(true);
  mOS->setEnabled(true);
  LoadDayRecord();
  // Cleared after the load, so the day counts as unchanged whatever LoadDayRecord did to the flag.
  DayChanged = 0;
  setDayInTabOrder(true);
  mOCal->setEnabled(true);
}
