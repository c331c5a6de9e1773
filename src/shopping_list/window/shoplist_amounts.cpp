// The Amount Entry Panel: digit and measure keys compose the amount box,
// "Enter Amount on Item Grid" stores it with the picked row's item.
#include <QLineEdit>

#include "platform/codec.h"
#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "shopping_list/list/amount_keys.h"
#include "shopping_list/window/shoplist.h"
#include "platform/text_rules.h"

using platform::fromCp1252;
using platform::toCp1252;

void Shoplist::SSCommand2_Click(int index) {
  HideCalendar();
  Text1[1]->setText(fromCp1252(shopping_list::pressDigit(toCp1252(Text1[1]->text()), index)));
  Text1[1]->setCursorPosition(static_cast<int>(Text1[1]->text().size()));
  Text1[1]->setFocus();
}

void Shoplist::SSCommand3_Click(int index) {
  HideCalendar();
  Text1[1]->setText(fromCp1252(shopping_list::pressMeasure(toCp1252(Text1[1]->text()), index)));
  Text1[1]->setCursorPosition(static_cast<int>(Text1[1]->text().size()));
  Text1[1]->setFocus();
}

void Shoplist::SSCommand1_Click(int index) {
  HideCalendar();
  if (index == 0) {
    HINFO1::ShowBusyPointer();
    Grid1->setCol(1);
    Grid1->setRow(PickedRow);
    Grid1->setTextMatrix(PickedRow, 1, toCp1252(Text1[1]->text()));
    ListChanged = 1;
    Grid1->setCol(0);
    PendingItemText = platform::text::trimmedLeft(Grid1->textMatrix(PickedRow, 0));
    StoreItemInRow();
    // Storing drops the pick.
    setRowPicked(false);
    HINFO1::ShowDefaultPointer();
  }
  Text1[1]->clear();
  Text1[1]->setFocus();
  if (PickedRow < 1) PickedRow = 1;
  Grid1->setRow(PickedRow);
  if (index == 1) Grid1->setRowSel(PickedRow);
}
