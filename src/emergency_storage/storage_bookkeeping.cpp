#include "emergency_storage/storage_bookkeeping.h"

#include <optional>

#include "emergency_storage/storage_numbers.h"
#include "shared/hinfo1.h"

namespace storage {
namespace {

void write(StorageModel& m, Outcome& out, int row, int col, std::string grid, std::string table) {
  m.table.set(row, col, table);
  out.writes.push_back({row, col, std::move(grid), std::move(table)});
}
void writeSame(StorageModel& m, Outcome& out, int row, int col, std::string text) {
  write(m, out, row, col, text, text);
}

// " lbs" from column 3's unit, or nothing.
std::string unitPart(const StorageModel& m, int row) {
  const auto unit = unitOf(m.table.cell(row, TotalNeeded));
  return unit ? " " + *unit : std::string();
}

std::string onHandText(float h, const StorageModel& m, int row) {
  return std::string(trimLeft(paddedForm(h))) + unitPart(m, row);
}

// The family size and the total needed of a row, when both fit single precision.
struct Totals { float f, p; };
std::optional<Totals> totalsFor(double family, double perPerson) {
  const auto f = toSingle(family);
  if (!f || !toSingle(perPerson)) return std::nullopt;
  const auto p = toSingle(static_cast<double>(*f) * perPerson);
  if (!p) return std::nullopt;
  return Totals{*f, *p};
}

std::optional<float> addedOnHand(const StorageModel& m, int row, double added) {
  const auto d = toSingle(added);
  const auto h0 = toSingle(numericValue(m.table.cell(row, OnHand)));
  if (!d || !h0) return std::nullopt;
  return toSingle(static_cast<double>(*h0) + *d);
}

std::optional<float> usedOnHand(const StorageModel& m, int row, double used) {
  const auto u = toSingle(used);
  const auto h0 = toSingle(numericValue(m.table.cell(row, OnHand)));
  if (!u || !h0) return std::nullopt;
  return toSingle(static_cast<double>(*h0) - *u);
}

// ComputeTotalNeeded for one row; false when its numbers leave single precision.
bool computeRow(StorageModel& m, Outcome& out, int row, double family) {
  const std::string& perPerson = m.table.cell(row, PerPerson);
  const auto t = totalsFor(family, numericValue(perPerson));
  if (!t) return false;
  const auto unit = unitOf(perPerson);
  const std::string suffix = unit ? " " + *unit : std::string();
  write(m, out, row, Family, shortForm(t->f), paddedForm(t->f));
  write(m, out, row, TotalNeeded, shortForm(t->p) + suffix, paddedForm(t->p) + suffix);
  out.currentCol = TotalNeeded;
  return true;
}

}  // namespace

void StorageModel::ResetStorageState() {
  table.clear();
  view = {};
  DataChanged = 0;
  InputColumn = InputRow = 0;
  HINFO1::ScratchNumber = 0;
  HINFO1::MsgAnswer = 0;
}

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

Outcome ApplyAmountAdded(StorageModel& m, int row) {
  Outcome out;
  out.currentRow = row;
  out.currentCol = AmountAdded;
  const double d = numericValue(m.table.cell(row, AmountAdded));
  if (!(d > 0)) return out;
  const auto h = addedOnHand(m, row, d);
  if (!h) {
    out.tooLarge = true;
    return out;
  }
  m.EntryBusy = 99;
  writeSame(m, out, row, OnHand, onHandText(*h, m, row));
  m.EntryBusy = 0;
  writeSame(m, out, row, AmountUsed, {});
  out.currentCol = AmountUsed;
  return out;
}

Outcome ApplyAmountUsed(StorageModel& m, int row) {
  Outcome out;
  out.currentRow = row;
  out.currentCol = AmountUsed;
  const double u = numericValue(m.table.cell(row, AmountUsed));
  if (!(u > 0)) return out;
  const auto h = usedOnHand(m, row, u);
  if (!h) {
    out.tooLarge = true;
    return out;
  }
  writeSame(m, out, row, OnHand, *h > 0 ? onHandText(*h, m, row) : std::string());
  writeSame(m, out, row, AmountAdded, {});
  out.currentCol = AmountAdded;
  return out;
}

CommitOutcome CommitInputBox(StorageModel& m, std::string_view text, int row, int col,
                             std::string_view familyText, bool allButtonEnabled) {
  CommitOutcome out;
  out.currentRow = row;
  out.currentCol = col;
  std::string t(text);
  out.inputBoxText = t;
  const double value = numericValue(t);
  if (col == PerPerson && !(value > 0)) {
    Outcome cleared = ClearRowAmounts(m, row);
    out.writes = std::move(cleared.writes);
    out.focus = CommitOutcome::Focus::InputBox;
    return out;
  }
  if (!t.empty()) {
    m.DataChanged = 1;
    if (col >= TotalNeeded && value < 0) {
      out.focus = CommitOutcome::Focus::Grid;
      return out;
    }
    if (col >= 1) t = std::string(trimLeft(t));
    out.inputBoxText = t;
  }
  // Numbers beyond single precision leave the row as it was.
  const bool tooLarge =
      (col == PerPerson && !totalsFor(numericValue(familyText), value)) ||
      (col == AmountAdded && value > 0 && !addedOnHand(m, row, value)) ||
      (col == AmountUsed && value > 0 && !usedOnHand(m, row, value));
  if (tooLarge) {
    out.tooLarge = true;
    out.focus = CommitOutcome::Focus::Grid;
    return out;
  }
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
    out.tooLarge = more.tooLarge;
  }
  out.focus = CommitOutcome::Focus::SaveOrAll;
  return out;
}

Outcome ClearLastActionColumns(StorageModel& m) {
  Outcome out;
  for (int r = 1; r <= kRows; ++r) {
    if (m.table.cell(r, ActionDate) == NotApplicableMark) continue;
    for (int c : {ActionDate, AmountAdded, AmountUsed}) writeSame(m, out, r, c, {});
    m.DataChanged = 1;
  }
  return out;
}

Outcome MarkTitleRows(StorageModel& m) {
  Outcome out;
  for (int r : StorageTitleRows)
    for (int c = 1; c < kColumns; ++c) writeSame(m, out, r, c, std::string(NotApplicableMark));
  return out;
}

}  // namespace storage
