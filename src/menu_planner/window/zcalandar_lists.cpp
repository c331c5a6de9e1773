// The three meal item lists behind the pickers, learning from the lines,
// and the Edit Lists panel.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "menu_planner/window/zcalandar.h"
#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "shared/sections/section_toolbars.h"

using menu_planner::Meal;
using menu_planner::MealItemList;
using platform::fromCp1252;
using platform::toCp1252;

namespace {

const QString kEditRoutine = QStringLiteral("Edit Routine");

void fill(QComboBox* box, const std::vector<std::string>& items) {
  box->clear();
  for (const auto& i : items) box->addItem(fromCp1252(i));
  box->setCurrentIndex(-1);
}

}  // namespace

MealItemList& Zcalandar::mealList(Meal m) { return *lists_[static_cast<int>(m) - 1]; }

QComboBox* Zcalandar::mealPicker(Meal m) const {
  switch (m) {
    case Meal::Breakfast: return Combo1;
    case Meal::Lunch: return Combo2;
    case Meal::Dinner: return Combo3;
  }
  return Combo1;
}

void Zcalandar::showPickerItems(Meal m) {
  const std::vector<std::string> shown = mealList(m).shownItems();
  ++settingPickers_;
  fill(mealPicker(m), shown);
  --settingPickers_;
  if (!Panel3D3->isHidden() && m == EditedMeal) fill(Combo4, shown);
}

void Zcalandar::LoadMealItemLists() {
  for (Meal m : {Meal::Breakfast, Meal::Lunch, Meal::Dinner}) {
    if (!mealList(m).load())
      platform::desktop().msgBox(
          QStringLiteral("The list \"%1\" cannot be read.\rIts items cannot be offered, and it is left as it is.")
              .arg(QLatin1String(menu_planner::mealFileName(m))),
          platform::mb::OKOnly | platform::mb::Critical, kEditRoutine);
    showPickerItems(m);
  }
}

namespace {
void reportListNotWritten(const MealItemList& list) {
  platform::desktop().msgBox(
      QStringLiteral("The list \"%1\" could not be written: %2\rIt keeps its items as they were.")
          .arg(QLatin1String(menu_planner::mealFileName(list.meal())),
               QString::fromStdString(list.lastError())),
      platform::mb::OKOnly | platform::mb::Critical, kEditRoutine);
}
}  // namespace

void Zcalandar::LearnMenuLine(int lineIndex) {
  if (lineIndex < 0 || lineIndex > 20) return;
  const Meal m = menu_planner::mealOfLine(lineIndex);
  const auto outcome = mealList(m).learn(toCp1252(Text1[lineIndex]->text()));
  platform::doEvents();
  if (outcome == MealItemList::Outcome::WriteFailed) reportListNotWritten(mealList(m));
  if (outcome == MealItemList::Outcome::Changed) showPickerItems(m);
}

// ---- the panel --------------------------------------------------------------------

void Zcalandar::Command4_Click() {
  toolbars().setStatusText(QStringLiteral("Edit Lists"));
  HideMealPickers();
  Panel3D3->show();
  Panel3D3->raise();
  Command10_Click();
  Command10->setEnabled(false);
  Command8->setEnabled(true);
  Command9->setEnabled(true);
  Panel3D3->setFocus();
  mOCal->setEnabled(false);
}

void Zcalandar::chooseList(Meal meal) {
  Command12->setEnabled(false);
  Text2->clear();
  Command10->setEnabled(meal != Meal::Breakfast);
  Command8->setEnabled(meal != Meal::Lunch);
  Command9->setEnabled(meal != Meal::Dinner);
  const QString name = QLatin1String(menu_planner::mealName(meal));
  Panel3D3->setCaption(QStringLiteral("Edit %1 List").arg(name));
  const QString item = name + QStringLiteral(" Item");
  Label4Text = (QStringLiteral("To Add a New ") + item + QStringLiteral(":\r") +
                  QStringLiteral("Type New ") + item + QStringLiteral(" and then\r") +
                  QStringLiteral("Press the Enter Key.\r\r") + QStringLiteral("To Delete an Existing ") +
                  item + QStringLiteral(":\r") + QStringLiteral("First select ") + item +
                  QStringLiteral(" from Drop-Down list.\r") + QStringLiteral("Then Click Delete Command Button"));
  // The text keeps its CR line breaks; the label shows them as new lines.
  Label4->setText(QString(Label4Text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  if (meal == Meal::Breakfast) setMenuLinesInTabOrder(false);
  LoadEditList(meal);
}

void Zcalandar::Command10_Click() { chooseList(Meal::Breakfast); }
void Zcalandar::Command8_Click() { chooseList(Meal::Lunch); }
void Zcalandar::Command9_Click() { chooseList(Meal::Dinner); }

void Zcalandar::LoadEditList(Meal meal) {
  EditedMeal = meal;
  Text2->clear();
  // The panel shows exactly what the file holds; its list fills with the
  // picker's, the panel being open.
  mealList(meal).load();
  showPickerItems(meal);
}

void Zcalandar::Combo4_Click() {
  Text2->setText(Combo4->currentText());
  sections::setBackColor(Text2, kTypingBackColor);
  Command12->setEnabled(true);
  Command12->setFocus();
}

void Zcalandar::Combo4_DropDown() {
  if (Panel3D3->isHidden()) return;
  Command12->setEnabled(false);
  Text2->clear();
}

void Zcalandar::Text2_GotFocus() { sections::setBackColor(Text2, kTypingBackColor); }

void Zcalandar::Text2_LostFocus() { sections::setBackColor(Text2, sections::backColor(Text3)); }

bool Zcalandar::Text2_KeyDown(int keyCode) {
  if (keyCode != platform::key::Return) return false;
  if (!Text2->text().isEmpty()) AddEditListItem();
  return true;
}

void Zcalandar::AddEditListItem() {
  MealItemList& list = mealList(EditedMeal);
  const auto outcome = list.add(toCp1252(Text2->text()));
  if (outcome == MealItemList::Outcome::Refused)
    platform::desktop().msgBox(QStringLiteral("Entry already exists!"),
                               platform::mb::OKOnly | platform::mb::Information, kEditRoutine);
  else if (outcome == MealItemList::Outcome::Full)
    platform::desktop().msgBox(QStringLiteral("This list is full: it holds %1 items. Delete an item to make room.")
                                   .arg(menu_planner::kFullMealList),
                               platform::mb::OKOnly | platform::mb::Information, kEditRoutine);
  else if (outcome == MealItemList::Outcome::WriteFailed)
    reportListNotWritten(list);
  else
    showPickerItems(EditedMeal);
  Text2->clear();
  Command12->setEnabled(false);
}

void Zcalandar::Command12_Click() {
  if (Text2->text().isEmpty() || Combo4->count() == 0) return;
  MealItemList& list = mealList(EditedMeal);
  const auto outcome = list.remove(toCp1252(Text2->text()));
  if (outcome == MealItemList::Outcome::WriteFailed) reportListNotWritten(list);
  Text2->clear();
  showPickerItems(EditedMeal);
  sections::setBackColor(Text2, sections::backColor(Text3));
  Command12->setEnabled(false);
  Command11->setFocus();
}

void Zcalandar::Command11_Click() {
  setMenuLinesInTabOrder(true);
  Panel3D3->hide();
  mOCal->setEnabled(true);
  toolbars().setStatusText(windowTitle());
  if (Command4->isEnabled()) Command4->setFocus();
}
