// The item grid and the list behind it: adding, storing into a picked row,
// deleting, clearing, the display orders, the grid's events and the entry
// boxes' rules.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "platform/text_rules.h"
#include "shared/hinfo1.h"
#include "shopping_list/window/shoplist.h"

using platform::fromCp1252;
using platform::toCp1252;

namespace {
// Keeps the shopping list and the grid that shows it in step: a change goes into the list,
// BuildAlphabeticalList rebuilds its order, and FillItemGrid redraws the grid and sets
// ListChanged. A click in the grid records PickedRow, PickedColumn and PendingItemText, which the
// storing, deleting and amount steps then work from. Whether a row is picked is held in the grid's
// highlight, not in a member, and it decides whether Enter in the item box fills that row or adds
// a new entry. Questions leave their answer in the shared HINFO1::MsgAnswer.
constexpr int32_t kRed = 255;
constexpr double kYes = platform::Yes;
constexpr double kCancel = platform::Cancel;
}  // namespace

bool Shoplist::RowPicked() const { return Grid1->highLight() == platform::highlight::Always; }

void Shoplist::setRowPicked(bool picked) {
  Grid1->setHighLight(picked ? platform::highlight::Always : platform::highlight::Never);
}

void Shoplist::AddItemToList() {
  // Leading blanks go, so a box with nothing but blanks counts as empty and adds nothing.
  const std::string item(platform::text::trimmedLeft(toCp1252(Text1[0]->text())));
  if (item.empty()) return;
  list.append(shopping_list::makeEntry(item, ""));
  RememberItemName();
  Text1[0]->clear();
  ListChanged = 1;
  setRowPicked(false);
  BuildAlphabeticalList();
  Command1[0]->setFocus();
}

// Puts PendingItemText into the picked row. A row with an amount keeps it: Cream stored over Milk
// with 2 Quarts becomes Cream with 2 Quarts. A row without an item or amount has no entry behind
// it, so the text is appended to the list instead.
void Shoplist::StoreItemInRow() {
  if (PendingItemText.size() > shopping_list::kItemWidth) PendingItemText.resize(shopping_list::kItemWidth);
  const int row = PickedRow;
  // An amount without an item is no entry: the refill drops it from the grid.
  if (platform::text::trimmed(PendingItemText).empty()) return BuildAlphabeticalList();
  Grid1->setCol(1);
  std::string amount = Grid1->textMatrix(row, 1);
  std::string entry;
  if (!amount.empty()) {
    // The column heading is not an amount; it is dropped if the header row was read.
    if (amount == shopping_list::kAmountHeader) amount.clear();
    entry = shopping_list::makeEntry(PendingItemText, amount);
  } else {
    Grid1->setCol(0);
    if (Grid1->textMatrix(row, 0).empty()) {
      list.append(PendingItemText);
      return BuildAlphabeticalList();
    }
    entry = PendingItemText;
  }
  // The grid may show the entries in another order than the list, so the row's key and not its
  // number finds the entry.
  list.store(Grid1->rowKey(row), entry);
  BuildAlphabeticalList();
}

void Shoplist::BuildAlphabeticalList() {
  list.BuildAlphabeticalList();
  FillItemGrid();
}

void Shoplist::FillItemGrid() {
  HINFO1::ShowBusyPointer();
  shopping_list::FillItemGrid(list, static_cast<shopping_list::DisplayOrder>(GridDisplayOrder), *Grid1);
  // This follows whether the list holds entries, whatever led to the refill. A caller that wants 0
  // for a filled list has to set it afterwards, as openListFile does.
  ListChanged = list.empty() ? 0 : 1;
  HINFO1::ShowDefaultPointer();
}

void Shoplist::RemoveListEntry() { list.remove(Grid1->rowKey(PickedRow)); }

void Shoplist::PromptItemFirst() {
  platform::desktop().msgBox(QStringLiteral("Please, enter an Item before any Amounts."),
                             platform::mb::OKOnly + platform::mb::Information, QStringLiteral("Item Grid"));
  Grid1->setCol(0);
  // Picks the first row without an item, so that the name typed next and ended with Enter goes
  // there. If no row is free, none is picked.
  for (int r = 1; r < Grid1->rows(); ++r) {
    if (!Grid1->textMatrix(r, 0).empty()) continue;
    Grid1->setRow(r);
    Grid1->setCol(0);
    PickedRow = r;
    setRowPicked(true);
    return;
  }
}

void Shoplist::PromptSaveBeforeAction() {
  HINFO1::MsgAnswer = platform::desktop().msgBox(
      QStringLiteral("Save changes made to Grocery Item Grid before this action?"),
      platform::mb::YesNoCancel + platform::mb::Question, QStringLiteral("Grocery List"));
  if (HINFO1::MsgAnswer != kYes) return;
  HINFO1::ShowBusyPointer();
  const bool saved = SaveShoppingList();
  HINFO1::ShowDefaultPointer();
  // Yes without a save stops the asking command as Cancel does.
  if (!saved) HINFO1::MsgAnswer = kCancel;
}

void Shoplist::mOCl_Click() {
  // A caller that has already asked sets this value just before the call; it is turned into a
  // plain Yes so it cannot act twice.
  if (HINFO1::MsgAnswer == kClearWithoutAsking) {
    HINFO1::MsgAnswer = kYes;
  } else {
    HINFO1::MsgAnswer = 0;
    if (ListChanged == 1) {
      PromptSaveBeforeAction();
      if (HINFO1::MsgAnswer == kCancel) {
        setRowPicked(false);
        return;
      }
    }
    // This answer replaces the one about saving, so a No to saving still leads here and clearing
    // needs its own Yes.
    HINFO1::MsgAnswer = platform::desktop().msgBox(
        QStringLiteral("Do you really want To Clear the Grid?"),
        platform::mb::YesNoCancel + platform::mb::Question + platform::mb::DefaultButton2,
        QStringLiteral("Clear Grid"));
  }
  if (HINFO1::MsgAnswer == kYes) {
    // Cutting down to the header row drops the old cells, and growing again brings blank rows.
    // MsgAnswer is kYes meanwhile, so Grid1_SelChange returns at once.
    Grid1->setRows(1);
    platform::doEvents();
    Grid1->setRows(shopping_list::kClearedGridRows);
    Grid1->setRow(1);
    Grid1->setCol(1);
    setRowPicked(false);
    ListChanged = 0;
    list.clear();
    Grid1->setRow(0);
    Grid1->setCol(0);
    Grid1->setTextMatrix(0, 0, shopping_list::kItemHeader);
  }
  setRowPicked(false);
}

void Shoplist::mODel_Click() {
  // Without a data row picked there is nothing to delete, and the header must not go.
  if (PickedRow < 1 || PickedRow >= Grid1->rows()) {
    setRowPicked(false);
    return;
  }
  const int row = PickedRow;
  Grid1->setRow(row);
  Grid1->setCol(0);
  setRowPicked(false);
  Grid1->setCellBackColor(row, 0, row, Grid1->cols() - 1, kRed);
  const std::string& item = Grid1->textMatrix(row, 0);
  PendingItemText = platform::text::trimmedLeft(item);
  const QString question =
      item.empty() ? QStringLiteral("Delete This Row?")
                   : QStringLiteral("Delete Item and Amount for - \r") + fromCp1252(PendingItemText) +
                         QStringLiteral(", ") + fromCp1252(Grid1->textMatrix(row, 1)) + QStringLiteral("?");
  const int answer = platform::desktop().msgBox(
      question, platform::mb::YesNoCancel + platform::mb::Question + platform::mb::DefaultButton2,
      QStringLiteral("Delete Row"));
  if (answer == platform::Yes) {
    // The entry is removed first, while the grid row still carries its key; removeItem then takes
    // that row away.
    RemoveListEntry();
    ListChanged = 1;
    Grid1->removeItem(row);
    BuildAlphabeticalList();
    setRowPicked(false);
    Command1[3]->setEnabled(false);
    mODel->setEnabled(false);
  }
  // The red marking goes with the row's own cell colours.
  if (row < Grid1->rows()) Grid1->setCellBackColor(row, 0, row, Grid1->cols() - 1, std::nullopt);
  HINFO1::MsgAnswer = 0;
  setRowPicked(false);
}

void Shoplist::SSOption1_Click(int index) {
  HideCalendar();
  SSPanel4->show();
  SSPanel4->raise();
  sections::setBackColor(Text1[1], sections::backColor(Text2));
  setRowPicked(false);
  Text1[1]->clear();
  // The radio button's index is the display order: 0 as entered, 1 alphabetical. The entries are
  // unchanged, so a refill is enough.
  GridDisplayOrder = static_cast<int16_t>(index);
  FillItemGrid();
}

// Has three outcomes. A click on an amount opens the amount panel for that row's item, a click on
// an item with the item box empty picks the row, and a click on an item with text in the box
// stores that text in the row.
void Shoplist::Grid1_Click() {
  HideCalendar();
  PickedColumn = static_cast<int16_t>(Grid1->col());
  PickedRow = Grid1->row() < 1 ? 1 : Grid1->row();
  PendingItemText = platform::text::trimmedLeft(Grid1->text());
  // Emptying the item box here makes a click in the amount column go to amount entry, whatever was
  // typed.
  if (PickedColumn == 1) Text1[0]->clear();
  if (platform::text::trimmed(toCp1252(Text1[0]->text())).empty()) {
    const std::string item = Grid1->textMatrix(PickedRow, 0);
    if (PickedColumn == 1) {
      Grid1->setCol(0);
      if (item.empty()) {
        PromptItemFirst();
        Text1[0]->setFocus();
        return;
      }
      Label1->setText(QStringLiteral("Amount of ") + fromCp1252(platform::text::trimmedLeft(item)));
      SSPanel4->hide();
      Grid1->setCol(1);
      Text1[1]->setText(fromCp1252(Grid1->textMatrix(PickedRow, 1)));
      setRowPicked(true);
      Text1[1]->setFocus();
    } else {
      setRowPicked(true);
      Text1[0]->setFocus();
      Grid1->setCol(0);
      if (!item.empty()) {
        Command1[3]->setEnabled(true);
        mODel->setEnabled(true);
      }
    }
  } else if (PickedColumn == 0) {
    PendingItemText = platform::text::trimmedLeft(toCp1252(Text1[0]->text()));
    StoreItemInRow();
    ListChanged = 1;
    RememberItemName();
    Text1[0]->clear();
    Command1[0]->setFocus();
  }
  HINFO1::ShowDefaultPointer();
}

void Shoplist::Grid1_GotFocus() {
  const bool on = !platform::text::trimmedRight(Grid1->text()).empty() && RowPicked() && Grid1->col() == 0;
  Command1[3]->setEnabled(on);
  mODel->setEnabled(on);
}

void Shoplist::Grid1_MouseUp(int button) {
  if (button == platform::mouse::Right) ShowOptionsPopup();
}

void Shoplist::Grid1_SelChange() {
  if (HINFO1::MsgAnswer == kYes) return;
  // Holds the selection to one cell. Each setter runs only on a difference, so a SelChange it sets
  // off finds nothing more to do.
  if (Grid1->rowSel() != Grid1->row()) Grid1->setRowSel(Grid1->row());
  if (Grid1->colSel() != Grid1->col()) Grid1->setColSel(Grid1->col());
}

void Shoplist::Grid1_AfterSort(int, int order) {
  if (order == platform::sortorder::Ascending) {
    ListChanged = 1;
    auto emptyItem = [this](int r) { return platform::text::trimmed(Grid1->textMatrix(r, 0)).empty(); };
    if (Grid1->col() == 1) {
      Grid1->setRow(1);
      Grid1->setCol(0);
      // Takes blank rows off the top and stops at the first one with an item; n bounds the loop to
      // the rows there were.
      for (int n = Grid1->rows(); n > 0 && Grid1->rows() > 1 && emptyItem(1); --n) Grid1->removeItem(1);
    } else {
      // Goes from the bottom up, so removing a row does not shift the ones still to be checked.
      for (int r = Grid1->rows() - 1; r >= 1; --r)
        if (emptyItem(r)) Grid1->removeItem(r);
    }
  }
  if (Grid1->rows() <= 15) Grid1->setRows(shopping_list::kMinGridRows);
  Command1[0]->setFocus();
}

void Shoplist::Grid1_BeforeScrollTip(int row) {
  Grid1->setScrollTipText(" Row " + std::to_string(row) + ": " + Grid1->textMatrix(row, 0) + " ");
}

void Shoplist::Text1_Change(int index) {
  if (index == 0) Command1[2]->setEnabled(true);
  if (index == 2) Text1_DateChange();
}

void Shoplist::Text1_Click(int index) {
  if (index == 1) {
    if (PickedRow < 1) PickedRow = 1;
    Grid1->setRow(PickedRow);
    Grid1->setCol(0);
    if (Grid1->textMatrix(PickedRow, 0).empty()) {
      PromptItemFirst();
      Text1[0]->setFocus();
    }
  } else if (index == 2) {
    ShowCalendar();
  }
}

void Shoplist::Text1_DblClick(int index) {
  if (index == 0 && !Text1[0]->text().trimmed().isEmpty()) Command1_Click(2);
}

void Shoplist::Text1_KeyPress(int, int& keyAscii) {
  // A double quote is the box's typing rule's to refuse, heard and seen.
  if (keyAscii == 13) keyAscii = 0;
}

// Returns true when Enter has been dealt with here, and false to leave the key to the box.
bool Shoplist::Text1_KeyDown(int index, int keyCode) {
  if (keyCode == platform::key::Delete && Command1[3]->isEnabled()) mODel_Click();
  if (keyCode != platform::key::Return || Text1[index]->text().isEmpty()) return false;
  // With a row picked, the typed name goes into that row; otherwise the last branch adds it as a
  // new entry.
  if (index == 0 && RowPicked()) {
    platform::desktop().beep();
    PendingItemText = platform::text::trimmedLeft(toCp1252(Text1[0]->text()));
    StoreItemInRow();
    setRowPicked(false);
    Text1[0]->clear();
  } else if (index == 1) {
    SSCommand1_Click(0);
    if (PickedRow == 0) PickedRow = 1;
    Grid1->setRow(PickedRow);
  } else if (index == 0) {
    AddItemToList();
  }
  return true;
}
