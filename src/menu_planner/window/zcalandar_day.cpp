// The day's menu: the calendar's date, the 21 lines, the meal pickers over
// them, Save, Clear Entries and the questions before unsaved lines go.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "menu_planner/window/zcalandar.h"
#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/controls/keyboard_state.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/month_view.h"
#include "shared/dates.h"
#include "shared/sections/section_toolbars.h"

using platform::fromCp1252;
using platform::toCp1252;
namespace mb = platform::mb;

namespace {

const QString kPlanner = QStringLiteral("Menu Planner");

int ask(const QString& text, int buttons, const QString& title) {
  return platform::desktop().msgBox(text, buttons, title);
}

}  // namespace

// ---- the routines over the lines ---------------------------------------------

void Zcalandar::showLines() {
  // While settingLines_ is above 0, lineEdited ignores the changes, so filling the lines from code
  // does not mark the day as changed.
  ++settingLines_;
  for (int i = 0; i < 21; ++i) Text1[i]->setText(fromCp1252(day.lines[i]));
  --settingLines_;
}

// Leaves DayChanged alone; the caller decides. Command3_Click sets it to 1 after clearing,
// AskSaveBeforeDateMove sets it to 0 beforehand.
void Zcalandar::ClearMenuLines() {
  day.ClearMenuLines();
  showLines();
}

void Zcalandar::reportFailedDayRead() {
  ask(QStringLiteral("The menu file \"%1\" cannot be read.\rThe day's menu cannot be shown.")
          .arg(fromCp1252(menu_planner::yearFileName(day.LoadedYear))),
      mb::OKOnly | mb::Critical, kPlanner);
}

void Zcalandar::LoadDayRecord() {
  HideMealPickers();
  const QDate date = MonthView1->value();
  const auto loaded = day.LoadDayRecord(date);
  showLines();
  if (loaded == menu_planner::DayStore::Load::Failed) {
    DisableDayCommands();
    if (date.isValid()) reportFailedDayRead();
    return;
  }
  UnlockMenuLines();
  const bool saved = loaded == menu_planner::DayStore::Load::Saved;
  // Clearing is offered at once only for a day with a saved record; for other days
  // EnableDayCommands turns it on with the first typed entry.
  Command3->setEnabled(saved);
  mOClr->setEnabled(saved);
  Command4->setEnabled(true);
  mOV->setEnabled(true);
  platform::doEvents();
  ShowSelectedDate();
}

bool Zcalandar::reportFailedSave(const platform::IoResult& why) {
  if (why) return true;
  ask(QStringLiteral("The menu was not saved: %1\rThe lines are still on the screen.")
          .arg(QString::fromStdString(why.message)),
      mb::OKOnly | mb::Critical, QStringLiteral("Save"));
  return false;
}

menu_planner::DayLines Zcalandar::screenLines() const {
  menu_planner::DayLines lines;
  for (int i = 0; i < 21; ++i) lines[i] = toCp1252(Text1[i]->text());
  return lines;
}

// A line holding only spaces counts as an entry here, while menuLinesBlank trims it: with one line
// of two spaces and the rest empty, both return true.
bool Zcalandar::anyMenuEntry() const {
  return std::any_of(Text1.begin(), Text1.end(),
                     [](const QLineEdit* t) { return !t->text().isEmpty(); });
}

bool Zcalandar::menuLinesBlank() const {
  return std::all_of(Text1.begin(), Text1.end(),
                     [](const QLineEdit* t) { return t->text().trimmed().isEmpty(); });
}

// Writes to the day the calendar shows now, while SaveToLoadedDay writes to the day the lines were
// loaded from. Once the calendar has moved, only the second fits the lines. Neither clears
// DayChanged; the callers do so once the save succeeds.
bool Zcalandar::SaveDayRecord() {
  day.lines = screenLines();
  return reportFailedSave(day.SaveDayRecord(MonthView1->value()));
}

bool Zcalandar::SaveToLoadedDay() {
  day.lines = screenLines();
  return reportFailedSave(day.SaveToLoadedDay());
}

// ---- enabling ---------------------------------------------------------------------

void Zcalandar::HideMealPickers() {
  for (QComboBox* c : {Combo1, Combo2, Combo3}) c->hide();
}

void Zcalandar::DisableDayCommands() {
  for (QPushButton* b : {Command4, Command1, Command3}) b->setEnabled(false);
  for (QAction* a : {mOCopy, mECopy, mOClr, mOS, mOV}) a->setEnabled(false);
}

void Zcalandar::EnableDayCommands() {
  for (QPushButton* b : {Command4, Command1, Command3}) b->setEnabled(true);
  for (QAction* a : {mOCopy, mECopy, mOClr, mOS, mOV}) a->setEnabled(true);
}

void Zcalandar::LockMenuLines() {
  // The lines are enabled and disabled together, so the first one speaks for all, and a second
  // call shows no message.
  if (!Text1[0]->isEnabled()) return;
  ask(QStringLiteral("Please select a Day before entering data!"), mb::OKOnly | mb::Information,
      QStringLiteral("Data Entry"));
  for (QLineEdit* t : Text1) t->setEnabled(false);
  if (Command2->isVisible()) Command2->setFocus();
}

void Zcalandar::UnlockMenuLines() {
  if (Text1[0]->isEnabled()) return;
  for (QLineEdit* t : Text1) t->setEnabled(true);
  Command2->setFocus();
}

void Zcalandar::ShowSelectedDate() {
  const QDate d = MonthView1->value();
  if (!d.isValid()) {
    // The empty caption matters: Text1_Click takes it to mean that no day is selected and locks
    // the lines.
    SSPanel4->setCaption(QString());
    return;
  }
  SSPanel4->setCaption(shared::dates::format(d, u"Long Date"));
}

// ---- the questions ----------------------------------------------------------------

void Zcalandar::AskSaveDayChanges() {
  SaveAnswer = 0;
  const int answer = ask(QStringLiteral("Save changes/entries before next action or exiting?"),
                         mb::YesNoCancel | mb::Question, kPlanner);
  SaveAnswer = static_cast<int16_t>(answer);
  if (answer == platform::Yes) {
    // A save that fails keeps the lines marked unsaved, and the caller
    // stops as after Cancel.
    if (!SaveDayRecord()) {
      SaveAnswer = 2;  // as after Cancel
      return;
    }
    DayChanged = 0;
  } else if (answer == platform::No) {
    // Only the mark is dropped; the lines keep their text on the screen. Cancel leaves DayChanged
    // at 1, so the next action asks again.
    DayChanged = 0;
  }
}

bool Zcalandar::askSaveDayChangesFirst() {
  // Reset first so that an old answer cannot count as a cancel when nothing is unsaved and no
  // question is asked. Only Cancel or a failed save returns false.
  SaveAnswer = 0;
  if (DayChanged == 1) AskSaveDayChanges();
  const bool cancelled = SaveAnswer == 2;
  SaveAnswer = 0;
  return !cancelled;
}

// The calendar has already moved, so Yes saves to the loaded day and no Cancel is offered. A
// failed save returns with the lines and DayChanged intact, and SaveAnswer 2 tells
// MonthView1_SelChange to go back.
void Zcalandar::AskSaveBeforeDateMove() {
  const int answer = ask(QStringLiteral("Save changes/entries before next action?"),
                         mb::YesNo | mb::Question, kPlanner);
  SaveAnswer = static_cast<int16_t>(answer);
  if (answer == platform::Yes) {
    if (!SaveToLoadedDay()) {
      SaveAnswer = 2;  // as after Cancel
      return;
    }
  }
  DayChanged = 0;
  SaveAnswer = 0;
  ClearMenuLines();
  platform::doEvents();
}

// ---- the calendar -----------------------------------------------------------------

void Zcalandar::MonthView1_SelChange(const QDate&, const QDate& end) {
  // Nothing to do when the date is already loaded; this also ends the call, without a second
  // question, if putting the calendar back below raises the event again.
  if (end == day.LoadedDate) return;
  // An arrow moves the day and leaves the focus where it is, so that the
  // next arrow moves on: whatever the question and the load do with it.
  QWidget* focus = QApplication::focusWidget();
  // A QPointer turns null if the widget is destroyed during the question or the load, so the focus
  // is not given to a dead widget.
  const QPointer<QWidget> keyFocus =
      MonthView1->selectedByKey() && focus && MonthView1->isAncestorOf(focus) ? focus : nullptr;
  if (DayChanged == 1) {
    AskSaveBeforeDateMove();
    if (SaveAnswer == 2) {
      // The lines could not be written: the calendar goes back to their day.
      SaveAnswer = 0;
      MonthView1->setValue(day.LoadedDate);
      return;
    }
  }
  LoadDayRecord();
  if (keyFocus)
    keyFocus->setFocus(Qt::OtherFocusReason);
  else if (Command7->isEnabled())
    Command7->setFocus();
}

void Zcalandar::MonthView1_MouseUp(int button) {
  if (button == platform::mouse::Right) Form_MouseUp(button);
}

void Zcalandar::Grid1_MouseUp(int button) {
  if (button == platform::mouse::Right) Form_MouseUp(button);
}

// ---- the commands -------------------------------------------------------------------

void Zcalandar::Command1_Click() {
  HideMealPickers();
  // 0 means no question was asked and lets the save go ahead; platform::No stops it. With no
  // entries, No is the default button.
  int answer = 0;
  if (!anyMenuEntry())
    answer = ask(QStringLiteral("There are currently No Entries to Save!\rSave anyway?"),
                 mb::YesNo | mb::Information | mb::DefaultButton2, QStringLiteral("Save"));
  if (answer != platform::No && SaveDayRecord()) DayChanged = 0;
  SaveAnswer = 0;
}

void Zcalandar::Command3_Click() {
  toolbars().setStatusText(QStringLiteral("Clear Entries"));
  HideMealPickers();
  if (!anyMenuEntry()) {
    ask(QStringLiteral("There are currently No Entries to Clear!"), mb::OKOnly | mb::Information,
        QStringLiteral("Clear Entries"));
  } else if (ask(QStringLiteral("Clear all Entries for ") + SSPanel4->caption() + QStringLiteral("?"),
                 mb::YesNoCancel | mb::Question, QStringLiteral("Clear Entries")) == platform::Yes) {
    ClearMenuLines();
    // showLines keeps lineEdited quiet, so the change has to be marked by hand for the save
    // question to come up.
    DayChanged = 1;
  }
  toolbars().setStatusText(windowTitle());
}

// ---- the lines ----------------------------------------------------------------------

void Zcalandar::lineEdited(int i) {
  // Typing, pasting, cutting or the line's own menu: the day has changed.
  // The Delete key marks it without enabling the commands.
  if (settingLines_ != 0) return;
  DayChanged = 1;
  if (platform::keyDownIn(Text1[i]) != Qt::Key_Delete) EnableDayCommands();
}

void Zcalandar::Text1_Change(int i) {
  // An opened list starts at the matching item; setting it is no pick.
  QComboBox* picker = mealPicker(menu_planner::mealOfLine(i));
  ++settingPickers_;
  // findText ignores case here and gives -1 without a full match, which leaves no item selected:
  // "soup" finds an item "Soup", but "sou" does not.
  picker->setCurrentIndex(picker->findText(Text1[i]->text(), Qt::MatchFixedString));
  --settingPickers_;
}

void Zcalandar::Text1_Click(int) {
  LearnFlag = 9;
  if (SSPanel4->caption().isEmpty()) LockMenuLines();
}

void Zcalandar::Text1_GotFocus(int i) {
  if (LearnFlag == 9) {
    LearnFlag = 0;
    LearnMenuLine(CurrentLine);
  }
  sections::setBackColor(Text1[i], kTypingBackColor);
  CurrentLine = static_cast<int16_t>(i);
  HideMealPickers();
  LearnFlag = 0;
  const menu_planner::Meal meal = menu_planner::mealOfLine(i);
  QComboBox* picker = mealPicker(meal);
  Text1_Change(i);
  picker->move(Text1[i]->pos());
  picker->raise();
  picker->show();
  ShownPicker = static_cast<int16_t>(meal);
  // The picker was raised over its neighbours and the line goes above it, so the line can still be
  // typed in.
  Text1[i]->raise();
}

void Zcalandar::Text1_LostFocus(int) {
  const int32_t normal = sections::backColor(Text3);
  for (QLineEdit* t : Text1) sections::setBackColor(t, normal);
}

bool Zcalandar::Text1_KeyDown(int i, int keyCode) {
  if (keyCode == platform::key::Return) {
    CurrentLine = static_cast<int16_t>(i);
    LearnFlag = 9;
    Text1[i == 20 ? 0 : i + 1]->setFocus(Qt::TabFocusReason);
    return true;  // Enter types nothing
  }
  if (keyCode == platform::key::Delete) DayChanged = 1;
  return false;
}

void Zcalandar::Text1_KeyPress(int, int& keyAscii) {
  if (keyAscii == 13) {
    keyAscii = 0;
    return;
  }
  DayChanged = 1;
  EnableDayCommands();
}

void Zcalandar::mealPicked(int picker) {
  // Text1_Change selects items from code with settingPickers_ raised; without this check, focusing
  // a line could rewrite it and jump to the next.
  if (settingPickers_ != 0) return;
  QComboBox* c = mealPicker(static_cast<menu_planner::Meal>(picker));
  const int line = CurrentLine;
  Text1[line]->setText(c->currentText());
  if (!Text1[line]->text().isEmpty()) DayChanged = 1;
  Text1[line == 20 ? 0 : line + 1]->setFocus(Qt::TabFocusReason);
  EnableDayCommands();
}
