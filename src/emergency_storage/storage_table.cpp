/*
 * Turns a category index into a range of table rows, copies those rows out for the grid, and
 * decides how a category switch goes on and what the new view enables. SetCategoryRows has to run
 * before ShowStorageRows, because a fresh view has first and last at 0 and yields no rows. The
 * switch functions keep no state: the caller passes in the index, the changed flag and the answer,
 * and acts on the value returned.
 */
#include "emergency_storage/storage_table.h"

#include <algorithm>

namespace storage {

bool isTitleRow(int row) {
  return std::find(StorageTitleRows.begin(), StorageTitleRows.end(), row) != StorageTitleRows.end();
}

void StorageTable::clear() {
  for (auto& c : cells_) c.clear();
}

void StorageView::SetCategoryRows(int index) {
  if (index < 0 || index >= static_cast<int>(StorageCategories.size())) return;
  first = StorageCategories[static_cast<size_t>(index)].first;
  last = StorageCategories[static_cast<size_t>(index)].last;
}

std::vector<std::array<std::string, kColumns>> ShowStorageRows(const StorageTable& table,
                                                               const StorageView& view) {
  std::vector<std::array<std::string, kColumns>> rows;
  // Testing r >= 1 makes an unset view give an empty list, and r <= kRows keeps cell() inside its
  // array. Food, rows 1 to 10, gives ten entries.
  for (int r = view.first; r <= view.last && r >= 1 && r <= kRows; ++r) {
    std::array<std::string, kColumns> row;
    for (int c = 0; c < kColumns; ++c) row[static_cast<size_t>(c)] = table.cell(r, c);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string columnHeader(int col, std::string_view dateOrder) {
  switch (col) {
    case 0: return " \rStorage\rItem";
    case 1: return " \rNumber\rIn\rFamily";
    case 2: return "Approx.\rAmount\rPer\rPerson";
    case 3: return " \rTotal\rAmount\rNeeded";
    case 4: return " \rAmount\rOn\rHand";
    case 5: return dateOrder == "OTHER" ? "Last\rAction\rDate\r(dd/mm/yy)" : "Last\rAction\rDate\r(mm/dd/yy)";
    case 6: return "Last\rAction\rAmount\rAdded";
    case 7: return "Last\rAction\rAmount\rUsed";
    default: return {};
  }
}

bool SwitchAsksToSave(int index, int dataChanged) { return index > 0 && dataChanged == 1; }

SwitchAction SwitchDecision(int index, int dataChanged, int answer) {
  if (!SwitchAsksToSave(index, dataChanged)) return SwitchAction::Switch;
  // 6 is Yes and 7 is No; Cancel or another value stops the switch.
  switch (answer) {
    case 6: return SwitchAction::SaveFirst;
    case 7: return SwitchAction::ReloadFirst;
    default: return SwitchAction::Stop;
  }
}

ViewEnableSet EnableSetFor(int index) {
  ViewEnableSet set{};
  set.save = index == 0;
  set.changers = index == 0;
  set.enableInputBox = index == 0;
  set.categoryButtons.fill(true);
  // Index 3 turns only button 3 off; an index outside 0-8 leaves all nine on.
  if (index >= 0 && index < 9) set.categoryButtons[static_cast<size_t>(index)] = false;
  return set;
}

}  // namespace storage
