/*
 * Works out the answer to a grid click from the arguments alone, changing no state. Category view,
 * a marked cell and an entry pending in columns 2-4 end the click before the clicked cell becomes
 * the pending one. After that the switch decides by column, and an entry is activated where a case
 * leaves it by break.
 */
#include "emergency_storage/storage_entry.h"

#include "emergency_storage/storage_numbers.h"
#include "platform/text_rules.h"

namespace storage {

ClickRoute RouteGridClick(const GridClick& c, int inputRow) {
  ClickRoute r;
  r.currentCol = c.col;
  r.inputColumn = c.inputColumn;
  r.inputRow = inputRow;
  if (c.categoryView) {
    r.message = GuidanceMessage::AllViewOnly;
    return r;
  }
  r.hideCalendar = c.col != 5;
  if (platform::text::trimmed(c.cell) == "*") {
    r.currentCol = 0;
    return r;
  }
  if (c.inputColumn >= 2 && c.inputColumn <= 4) {
    r.inputColumn = 0;
    return r;
  }
  r.hideCopyItem = true;
  r.inputColumn = c.col;
  r.inputRow = c.row;
  const bool noName = platform::text::trimmedLeft(c.item).empty();
  switch (c.col) {
    case 0:
      break;
    case 1:
      r.currentCol = 0;
      if (c.item.empty()) r.message = GuidanceMessage::ItemNameFirst;
      return r;
    case 2:
    case 3:  // the total needed is entered as the amount per person
    case 6:
      r.currentCol = 0;
      if (noName) {
        r.message = GuidanceMessage::ItemNameFirst;
        r.inputColumn = 0;
      } else {
        r.inputColumn = c.col == 6 ? 6 : 2;
      }
      break;
    case 4:
      r.inputColumn = 0;
      break;
    case 5:
      r.currentCol = 0;
      if (noName) {
        r.message = GuidanceMessage::ItemNameFirst;
        return r;
      }
      r.currentCol = 5;
      r.showCalendar = true;
      break;
    case 7:
      r.currentCol = 4;
      if (!(numericValue(c.onHand) > 0)) {
        r.currentCol = 7;
        r.message = GuidanceMessage::NoAmountOnHand;
        return r;
      }
      break;
    default:
      return r;
  }
  // Column 3 left inputColumn 2, so the cursor goes to 2. Column 4, or a missing name in columns
  // 2, 3 and 6, left 0, so the entry opens for the item name.
  r.currentCol = r.inputColumn;
  r.activate = true;
  return r;
}

}  // namespace storage
