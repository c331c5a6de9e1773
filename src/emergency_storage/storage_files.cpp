/*
 * Moves the storage table and the family size between the model and their files, and puts the
 * default titles and amounts into the table. Loading and saving share one order, row by row with
 * the columns inside it, so an item's position alone tells its cell. The default lists are read
 * first and applied by a separate call, which leaves the table untouched when a list is short.
 * Functions that change cells also hand back the writes for the grid to show.
 */
#include "emergency_storage/storage_files.h"

#include "emergency_storage/storage_numbers.h"
#include "platform/file_set.h"
#include "platform/program_folder.h"
#include "shared/quoted_line_file.h"
#include "platform/text_rules.h"

namespace storage {
namespace {

// At most count items are asked for and fewer are refused, so a caller gets the full list or
// nothing.
std::optional<std::vector<std::string>> readCounted(std::string_view name, int count) {
  const std::string path = platform::programFile(name);
  if (path.empty()) return std::nullopt;
  auto items = QuotedLineFile::readFile(path, count);
  if (!items || static_cast<int>(items->size()) < count) return std::nullopt;
  return items;
}

}  // namespace

StorageLoad LoadStorageTable(StorageModel& m) {
  StorageLoad load;
  const std::string path = platform::programFile(StorageDataFile);
  if (!path.empty()) {
    // Read in one go, only as far as 480 items of any length the program writes.
    auto bytes = platform::readFileHead(path, QuotedLineFile::readLimit(kTableItems));
    if (!bytes) {
      // Missing is an empty table; anything else there (a fifo, a folder) cannot be read.
      if (platform::pathTaken(path)) load.status = LoadStatus::Unreadable;
    } else {
      // A file whose head could be read counts as Read even when it decodes to no items; the title
      // rows then get no marks below.
      load.status = LoadStatus::Read;
      const auto items = QuotedLineFile::decode(*bytes, kTableItems, QuotedLineFile::kLongestItem);
      for (size_t k = 0; k < items.size(); ++k) {
        // Table rows start at 1 and columns at 0: item 9 gives 9 / 8 + 1 = row 2 and 9 % 8 =
        // column 1.
        const int row = static_cast<int>(k) / kColumns + 1;
        const int col = static_cast<int>(k) % kColumns;
        // The leading blank that paddedForm puts before a number stays in the table and is dropped
        // for the grid; item names are shown as read.
        std::string grid = col == 0 ? items[k] : std::string(platform::text::trimmedLeft(items[k]));
        m.table.set(row, col, items[k]);
        load.grid.writes.push_back({row, col, std::move(grid), items[k]});
      }
    }
  }
  if (load.status != LoadStatus::Read) {
    // With no table read, the title rows would show empty cells that take
    // entries the first save replaces with its marks: show those marks now.
    const Outcome marks = MarkTitleRows(m);
    load.grid.writes.insert(load.grid.writes.end(), marks.writes.begin(), marks.writes.end());
  }
  load.familyText = "1";
  const std::string familyPath = platform::programFile(FamilyCountFile);
  if (!familyPath.empty() && platform::fileExists(familyPath)) {
    const auto items = QuotedLineFile::readFile(familyPath, 1);
    if (items && !items->empty() && numericValue(items->front()) > 0) load.familyText = items->front();
  }
  load.grid.currentRow = 1;
  load.grid.currentCol = 0;
  return load;
}

platform::IoResult WriteStorageFiles(const StorageTable& table, std::string_view familyText) {
  std::vector<std::string> items;
  items.reserve(kTableItems);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 0; c < kColumns; ++c) items.push_back(table.cell(r, c));
  // The table and the family size change together or not at all.
  return platform::writeFileSet(
      platform::programFolder(),
      {{std::string(StorageDataFile), QuotedLineFile::encode(items)},
       {std::string(FamilyCountFile), QuotedLineFile::encode({std::string(familyText)})}});
}

StorageSave SaveStorageTable(StorageModel& m, std::string_view familyText) {
  StorageSave save;
  // The view is asked before it is reset below, since afterwards it would no longer tell what was
  // shown. The marks must also be in the table before it is written.
  if (m.view.isAll()) save.marks = MarkTitleRows(m);
  m.view.category = 0;
  m.view.SetCategoryRows(0);
  m.DataChanged = 0;
  save.saved = static_cast<bool>(WriteStorageFiles(m.table, familyText));
  // A failed write brings back the unsaved flag alone: the marks and the reset view stay.
  if (!save.saved) m.DataChanged = 1;
  return save;
}

std::optional<std::vector<std::string>> ReadDefaultTitles() {
  return readCounted(DefaultTitlesFile, kDefaultTitleCount);
}

std::optional<std::vector<std::string>> ReadDefaultAmounts() {
  return readCounted(DefaultAmountsFile, static_cast<int>(kDefaultAmountRows.size()));
}

Outcome ApplyItemDefaults(StorageModel& m, const std::vector<std::string>& titles) {
  Outcome out;
  for (int r = 1; r <= kRows && r <= static_cast<int>(titles.size()); ++r) {
    m.table.set(r, Item, titles[static_cast<size_t>(r - 1)]);
    out.writes.push_back({r, Item, titles[static_cast<size_t>(r - 1)], titles[static_cast<size_t>(r - 1)]});
  }
  m.DataChanged = 1;
  return out;
}

Outcome ApplyApproxAmounts(StorageModel& m, const std::vector<std::string>& amounts,
                           std::string_view familyText, bool allButtonEnabled) {
  Outcome out;
  // The k-th amount belongs to the k-th listed row, not to row k: amounts[6] goes to row 11. The
  // shorter list ends the loop.
  for (size_t k = 0; k < kDefaultAmountRows.size() && k < amounts.size(); ++k) {
    const int r = kDefaultAmountRows[k];
    std::string text(platform::text::trimmedLeft(amounts[k]));
    m.table.set(r, PerPerson, text);
    out.writes.push_back({r, PerPerson, text, text});
  }
  // The totals are worked out from column 2 of the table, so the new amounts must be stored first.
  // In a category view this adds no totals, but the amounts above are still written.
  Outcome totals = RecomputeTotalsNeeded(m, familyText, allButtonEnabled);
  out.writes.insert(out.writes.end(), totals.writes.begin(), totals.writes.end());
  out.currentRow = totals.currentRow;
  out.currentCol = totals.currentCol;
  out.tooLarge = totals.tooLarge;
  return out;
}

}  // namespace storage
