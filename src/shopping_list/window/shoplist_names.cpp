// The remembered item names behind the item box, and the Quick Select
// screen of ninety common groceries.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "shopping_list/window/shoplist.h"
#include "platform/text_rules.h"

using platform::fromCp1252;
using platform::toCp1252;

namespace {
// The add and delete paths both report a failed write through here, so the user sees one message
// for either.
void reportNamesNotWritten() {
  platform::desktop().msgBox(QStringLiteral("LISTNAME.Fil\rThe remembered item names could not be changed: "
                                            "the file cannot be written."),
                             platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Disk Error"));
}
}  // namespace

// Combo1 takes the names in the order of sorted(). TypeAhead passes an index from RememberedNames
// straight to the box, so filtering or reordering the names here would make it select the wrong
// one.
void Shoplist::showRememberedNames() {
  QStringList names;
  names.reserve(static_cast<qsizetype>(RememberedNames.sorted().size()));
  for (const auto& n : RememberedNames.sorted()) names.push_back(fromCp1252(n));
  Combo1->clear();
  Combo1->addItems(names);
  // Filling an empty combo box makes its first item current, which would leave that name standing
  // in the edit field.
  Combo1->setEditText(QString());
}

void Shoplist::LoadGroceryNames() {
  RememberedNames = shopping_list::GroceryNames::load();
  // A failed read is reported but does not stop the load: the box is still filled from whatever
  // RememberedNames holds.
  if (!RememberedNames.readable())
    platform::desktop().msgBox(QStringLiteral("LISTNAME.Fil\rThe remembered item names cannot be read: "
                                              "the file is left as it is."),
                               platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Disk Error"));
  showRememberedNames();
  Text1[0]->clear();
}

void Shoplist::RememberItemName() {
  // Switched off before the test for an empty name, so the two buttons end up off on every path.
  Command1[1]->setEnabled(false);
  Command1[2]->setEnabled(false);
  const std::string name = toCp1252(Text1[0]->text());
  if (name.empty()) return;
  switch (RememberedNames.remember(name)) {
    case shopping_list::GroceryNames::Outcome::Added:
      showRememberedNames();
      Text1[0]->clear();
      break;
    // The typed name stays in Text1[0] after a failed write; it is cleared only when the name was
    // added.
    case shopping_list::GroceryNames::Outcome::Failed: reportNamesNotWritten(); break;
    default: break;
  }
}

void Shoplist::DeleteRememberedName() {
  const std::string name = toCp1252(Text1[0]->text());
  // Nothing to delete: the entry field and both buttons keep their state.
  if (Combo1->count() == 0 || name.empty()) return;
  const auto outcome = RememberedNames.remove(name);
  // The name was copied out above, so the field can be emptied whatever the outcome. The list is
  // then rebuilt from memory even after a failed write.
  Text1[0]->clear();
  if (outcome == shopping_list::GroceryNames::Outcome::Failed) reportNamesNotWritten();
  showRememberedNames();
  Command1[1]->setEnabled(false);
  Command1[2]->setEnabled(false);
}

void Shoplist::TypeAhead() {
  const auto i = RememberedNames.typeAheadIndex(toCp1252(Text1[0]->text()));
  // Tests whether there is a match, not its position: a match at index 0 still selects the first
  // name. Without a match the current selection stays.
  if (!i) return;
  // Chosen by code: the list shows the match, and opens on it.
  const QSignalBlocker quiet(Combo1);
  Combo1->setCurrentIndex(static_cast<int>(*i));
}

// A chosen name has two destinations: with a grid row picked it is stored in that row, otherwise
// it goes to the entry field, where it can be edited, remembered or deleted.
void Shoplist::Combo1_Click() {
  const QString text = Combo1->currentText();
  if (text.isEmpty()) return;
  if (RowPicked()) {
    // StoreItemInRow takes no argument, so the text has to be in PendingItemText before the call.
    // The pick is dropped afterwards, which sends the next chosen name to the entry field.
    PendingItemText = platform::text::trimmedLeft(toCp1252(text));
    StoreItemInRow();
    setRowPicked(false);
    Command1[0]->setFocus();
    ListChanged = 1;
  } else {
    Text1[0]->setText(text);
    sections::setBackColor(Text1[0], kFocusedEntryColor);
    Combo1->setEditText(QString());
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
  }
}

void Shoplist::Combo1_DropDown() { Command1[1]->setEnabled(false); }

void Shoplist::Combo1_GotFocus() {
  HideCalendar();
  SSPanel4->show();
  SSPanel4->raise();
  sections::setBackColor(Text1[1], sections::backColor(Text2));
  // A row picked in column 0 keeps its pick, so Combo1_Click can still store into it. Coming from
  // another column drops the pick.
  if (Grid1->col() != 0) {
    setRowPicked(false);
    Grid1->setCol(0);
  }
  Command1[1]->setEnabled(false);
}

bool Shoplist::Combo1_KeyDown(int keyCode) {
  if (keyCode != 13) return false;
  // RememberItemName reads Text1[0], not the combo box, so the typed text is copied there first.
  Text1[0]->setText(Combo1->currentText());
  RememberItemName();
  return true;
}

void Shoplist::Text1_KeyUp(int index, int) {
  if (index == 0) TypeAhead();
}

// ---- Quick Select -----------------------------------------------------------

void Shoplist::DisableListMenus() {
  // Shared by Quick Select and Recipe Select. mOSel and mOR are not in the list because each
  // screen switches off the other's menu item itself.
  for (QAction* a : {mOCl, mON, mOP, mODeLst, mOPrt, mOS, mOBC, mOTC, mOC}) a->setEnabled(false);
}

void Shoplist::EnableListMenus() {
  // These two follow their buttons instead of simply coming back on, so a command that is
  // unavailable on its button stays unavailable in the menu.
  mOCl->setEnabled(Command1[6]->isEnabled());
  mOS->setEnabled(Command1[5]->isEnabled());
  for (QAction* a : {mON, mOP, mODeLst, mOPrt, mOBC, mOTC, mOC}) a->setEnabled(true);
}

void Shoplist::mOSel_Click() {
  // The check mark is the record of whether the screen is open. Disabling mOR while it is open
  // keeps both selection screens from being opened together.
  if (mOSel->isChecked()) {
    mOSel->setChecked(false);
    mOR->setEnabled(true);
    EnableListMenus();
    SSPanel1->hide();
  } else {
    SSPanel1->show();
    SSPanel1->raise();
    mOSel->setChecked(true);
    mOR->setEnabled(false);
    DisableListMenus();
    Command1[10]->setFocus();
  }
}

void Shoplist::SSCheck1_Click(int) {
  HideCalendar();
  bool any = false;
  // The assignment inside the condition is intended: the loop stops at the first ticked box with
  // any true, and ends with any false if none is ticked.
  for (QCheckBox* c : SSCheck1)
    if ((any = c->isChecked())) break;
  Command1[9]->setEnabled(any);
}

void Shoplist::AddQuickSelections() {
  HINFO1::ShowBusyPointer();
  for (QCheckBox* c : SSCheck1) {
    if (!c->isChecked()) continue;
    ListChanged = 1;
    list.append(std::string(platform::text::trimmedLeft(toCp1252(c->text()))));
    // Unticked as it is added, so the same grocery is not added again the next time. The
    // alphabetical list is rebuilt once, after the loop, not for each item.
    c->setChecked(false);
  }
  SSPanel1->hide();
  BuildAlphabeticalList();
  HINFO1::ShowDefaultPointer();
}
