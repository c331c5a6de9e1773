/*
 * Works out total needs and amounts on hand for a table of text cells. Apart from the full reset,
 * cell changes go through one helper that stores the table's text and lists the change, with the
 * grid's own text, in the returned outcome. CommitInputBox takes typed text: it checks the value,
 * stores the cell, then runs the follow-up for that column and adds its writes behind its own.
 * Results that do not fit single precision are flagged as too large, not stored.
 */
#include "emergency_storage/storage_bookkeeping.h"

#include <optional>

#include "emergency_storage/storage_numbers.h"
#include "shared/hinfo1.h"
#include "platform/text_rules.h"

namespace storage {
namespace {

void write(StorageModel& m, Outcome& out, int row, int col, std::string grid, std::string table) {
  m.table.set(row, col, table);
  out.writes.push_back({row, col, std::move(grid), std::move(table)});
}
void writeSame(StorageModel& m, Outcome& out, int row, int col, std::string text) {
  write(m, out, row, col, text, text);
}

// " lbs" from an amount's unit, or nothing.
std::string unitSuffix(std::string_view amount) {
  const auto unit = unitOf(amount);
  return unit ? " " + *unit : std::string();
}

// The unit comes from the row's total needed, so with a total in lbs the text ends in " lbs"
// whatever unit the amount was typed with.
std::string onHandText(float h, const StorageModel& m, int row) {
  return std::string(platform::text::trimmedLeft(paddedForm(h))) + unitSuffix(m.table.cell(row, TotalNeeded));
}

// The family size and the total needed of a row, when both fit single precision.
struct Totals { float f, p; };
// Two numbers that fit can still have a product that does not: 1e30 times 1e30 is far past the
// single range of about 3.4e38. The amount per person is tested for fit but multiplied in double
// precision.
std::optional<Totals> totalsFor(double family, double perPerson) {
  const auto f = toSingle(family);
  if (!f || !toSingle(perPerson)) return std::nullopt;
  const auto p = toSingle(static_cast<double>(*f) * perPerson);
  if (!p) return std::nullopt;
  return Totals{*f, *p};
}

// The amount on hand after `amount` is added (AmountAdded) or used
// (AmountUsed), when it fits single precision.
std::optional<float> onHandAfter(const StorageModel& m, int row, int col, double amount) {
  const auto a = toSingle(amount);
  const auto h0 = toSingle(numericValue(m.table.cell(row, OnHand)));
  if (!a || !h0) return std::nullopt;
  return toSingle(col == AmountAdded ? static_cast<double>(*h0) + *a : static_cast<double>(*h0) - *a);
}

// The amount of column 6 or 7 put on or taken off hand, the other column emptied.
Outcome applyOnHandChange(StorageModel& m, int row, int col) {
  Outcome out;
  out.currentRow = row;
  out.currentCol = col;
  const double amount = numericValue(m.table.cell(row, col));
  // Written as a negated test so that a value that is not a number also leaves here, as zero and
  // negative ones do, without a write.
  if (!(amount > 0)) return out;
  const auto h = onHandAfter(m, row, col, amount);
  if (!h) {
    out.tooLarge = true;
    return out;
  }
  // A use that leaves nothing on hand empties the cell.
  const bool nothingLeft = col == AmountUsed && !(*h > 0);
  // With 10 on hand, using 4 stores 6, while using 12 gives -2 and stores an empty text.
  writeSame(m, out, row, OnHand, nothingLeft ? std::string() : onHandText(*h, m, row));
  const int other = col == AmountAdded ? AmountUsed : AmountAdded;
  writeSame(m, out, row, other, {});
  out.currentCol = other;
  return out;
}

// ComputeTotalNeeded for one row; false when its numbers leave single precision.
bool computeRow(StorageModel& m, Outcome& out, int row, double family) {
  const std::string& perPerson = m.table.cell(row, PerPerson);
  const auto t = totalsFor(family, numericValue(perPerson));
  if (!t) return false;
  const std::string suffix = unitSuffix(perPerson);
  write(m, out, row, Family, shortForm(t->f), paddedForm(t->f));
  write(m, out, row, TotalNeeded, shortForm(t->p) + suffix, paddedForm(t->p) + suffix);
  out.currentCol = TotalNeeded;
  return true;
}

}  // namespace

// Also zeroes two HINFO1 variables that live outside the model; MsgAnswer is one the backup steps
// set too.
void StorageModel::ResetStorageState() {
  table.clear();
  view = {};
  DataChanged = 0;
  InputColumn = InputRow = 0;
  HINFO1::ScratchNumber = 0;
  HINFO1::MsgAnswer = 0;
}

// A row whose numbers do not fit keeps its old total while the other rows are still computed. The
// position ends on the last row that is not a title, computed or not.
Outcome RecomputeTotalsNeeded(StorageModel& m, std::string_view familyText, bool allButtonEnabled) {
  Outcome out;
  if (allButtonEnabled) return out;
  const double family = numericValue(familyText);
  for (int r = 1; r <= kRows; ++r) {
    if (isTitleRow(r)) continue;
    out.currentRow = r;
    out.currentCol = PerPerson;
    if (numericValue(m.table.cell(r, PerPerson)) > 0 && !computeRow(m, out, r, family))
      out.tooLarge = true;
  }
  return out;
}

Outcome ClearRowAmounts(StorageModel& m, int row) {
  Outcome out;
  for (int c : {Family, PerPerson, TotalNeeded}) writeSame(m, out, row, c, {});
  out.currentRow = row;
  out.currentCol = PerPerson;
  return out;
}

Outcome ApplyAmountAdded(StorageModel& m, int row) { return applyOnHandChange(m, row, AmountAdded); }

Outcome ApplyAmountUsed(StorageModel& m, int row) { return applyOnHandChange(m, row, AmountUsed); }

CommitOutcome CommitInputBox(StorageModel& m, std::string_view text, int row, int col,
                             std::string_view familyText, bool allButtonEnabled) {
  CommitOutcome out;
  out.currentRow = row;
  out.currentCol = col;
  std::string t(text);
  out.inputBoxText = t;
  const double value = numericValue(t);
  // An amount per person that is not above zero empties the row's family size and total as well,
  // and returns before the checks below.
  if (col == PerPerson && !(value > 0)) {
    Outcome cleared = ClearRowAmounts(m, row);
    out.writes = std::move(cleared.writes);
    out.focus = CommitOutcome::Focus::InputBox;
    return out;
  }
  if (!t.empty()) {
    m.DataChanged = 1;
    // Columns from TotalNeeded on refuse a negative number before any cell is written.
    if (col >= TotalNeeded && value < 0) {
      out.focus = CommitOutcome::Focus::Grid;
      return out;
    }
    if (col >= 1) t = std::string(platform::text::trimmedLeft(t));
    out.inputBoxText = t;
  }
  // Numbers beyond single precision leave the row as it was.
  const bool tooLarge =
      (col == PerPerson && !totalsFor(numericValue(familyText), value)) ||
      ((col == AmountAdded || col == AmountUsed) && value > 0 && !onHandAfter(m, row, col, value));
  if (tooLarge) {
    out.tooLarge = true;
    out.focus = CommitOutcome::Focus::Grid;
    return out;
  }
  // The cell must be stored first, since the follow-ups read the amount back from the table.
  // Committing 4 to AmountUsed with 10 on hand gives three writes: the 4, then 6 on hand, then an
  // emptied AmountAdded.
  writeSame(m, out, row, col, t);
  Outcome more;
  if (col == PerPerson) more = RecomputeTotalsNeeded(m, familyText, allButtonEnabled);
  else if (col == AmountAdded) more = ApplyAmountAdded(m, row);
  else if (col == AmountUsed) more = ApplyAmountUsed(m, row);
  if (col == PerPerson || col == AmountAdded || col == AmountUsed) {
    out.writes.insert(out.writes.end(), more.writes.begin(), more.writes.end());
    if (more.currentRow > 0) {
      out.currentRow = more.currentRow;
      out.currentCol = more.currentCol;
    }
    // For PerPerson the flag can come from another row, because the recomputation covers the whole
    // table with the current family size.
    out.tooLarge = more.tooLarge;
  }
  out.focus = CommitOutcome::Focus::SaveOrAll;
  return out;
}

Outcome ClearLastActionColumns(StorageModel& m) {
  Outcome out;
  for (int r = 1; r <= kRows; ++r) {
    // Title rows are known here by their mark, not by row number, so MarkTitleRows has to have run
    // for them to be passed over.
    if (m.table.cell(r, ActionDate) == NotApplicableMark) continue;
    for (int c : {ActionDate, AmountAdded, AmountUsed}) writeSame(m, out, r, c, {});
    m.DataChanged = 1;
  }
  return out;
}

Outcome MarkTitleRows(StorageModel& m) {
  Outcome out;
  // The columns start at 1, so whatever column 0 of a title row holds stays.
  for (int r : StorageTitleRows)
    for (int c = 1; c < kColumns; ++c) writeSame(m, out, r, c, std::string(NotApplicableMark));
  return out;
}

}  // namespace storage
