/*
 * Turns a typed amount and a chosen conversion row into one formatted result or a table of
 * amounts, and records in `screen` what is to be shown. The handlers set the modes, the amount and
 * the selection; RunConversion then reads them and goes through ConvertAmount and RoundResult,
 * once for a single entry or row by row in FillRange. AmountBoxEntered carries a visit to an
 * amount box over to the next run, which uses it and clears it.
 */
#include "food_guides/measurement_guide.h"

#include <utility>

namespace food_guides {

void MeasurementGuide::ConvertAmount(int index) {
  if (index > 43) return ConvertAmountMore(index);
  convertBy(conversionRow(index));
}

void MeasurementGuide::ConvertAmountMore(int index) {
  if (index > 43) convertBy(conversionRow(index));
}

// Without a row, ConversionResult and both unit texts keep what the last conversion left in them.
void MeasurementGuide::convertBy(const ConversionRow* row) {
  if (!row) return;
  ConversionResult = convert(*row, ConversionAmount);
  FromUnitText = row->fromUnit;
  ToUnitText = row->toUnit;
}

// In single entry the rounded text goes to the result box and ConversionResult stays exact; in
// multiple entry ConversionResult itself is replaced, since FillRange writes the table row from
// it.
void MeasurementGuide::RoundResult() {
  const bool single = EntryMode == 0;
  switch (RoundingMode) {
    case kWholeNumber: {
      const double v = roundWhole(ConversionResult);
      if (single)
        screen.Panel3D1 = plainNumberText(v);
      else
        ConversionResult = v;
      return;
    }
    case kTenths:
    case kHundredths:
    case kThousandths: {
      // The mode less 2 is passed as the number of places: mode 4 passes 2.
      const auto cut = cutResultText(ConversionResult, RoundingMode - 2);
      if (!cut) return;  // a whole number
      if (single)
        screen.Panel3D1 = *cut;
      else
        ConversionResult = readNumber(*cut);
      return;
    }
    default: return;
  }
}

void MeasurementGuide::RunConversion(int index) {
  MeasurementScreen& s = screen;
  if (AmountBoxEntered == 111) {
    if (s.Text1.empty()) s.Text1 = "0";
    ConversionAmount = readNumber(s.Text1);
  }
  if (temperature(index)) {
    // Below zero is a real temperature: it is converted as typed.
    if (ConversionAmount == 0) s.Text1 = "0";
  } else if (!(ConversionAmount > 0)) {
    // An amount that is not above zero becomes 1, and the box is changed too because FillRange
    // reads its start from the box.
    ConversionAmount = 1;
    s.Text1 = "1";
  }
  const bool single = EntryMode == 0;
  if (single && AmountBoxEntered == 111) {
    // The formatted text may be longer than the 10 characters allowed for typing, so the limit
    // goes up to 18 with it.
    s.Text1Limit = kFormattedLimit;
    s.Text1 = displayNumber(readNumber(s.Text1), kAmountPlaces);
  }
  AmountBoxEntered = 0;
  if (!single) {
    FillRange(index);
  } else {
    ConvertAmount(index);
    // The exact result is written first because RoundResult leaves the box alone when no rounding
    // is chosen or cutResultText returns nothing.
    s.Panel3D1 = plainNumberText(ConversionResult);
    RoundResult();
  }

  s.Label2Visible = s.Label3Visible = false;
  s.Label2 = single && readNumber(s.Text1) <= 1 ? singularUnitText(FromUnitText) : FromUnitText;
  // The unit follows the number in the box, already rounded, so a result shown as 1 takes the
  // singular.
  s.Label3 = single && readNumber(s.Panel3D1) <= 1 ? singularUnitText(ToUnitText) : ToUnitText;
  if (!single) {
    // FillRange has just emptied the heading row, so the units go in after it.
    s.Grid1[0] = {s.Label2, s.Label3};
    ++s.gridVersion;
    return;
  }
  s.Label2 += " = ";
  const double shown = readNumber(s.Panel3D1);
  if (shown != 0) s.Panel3D1 = displayNumber(shown, kResultPlaces);
  s.Panel3D1Visible = true;
  s.Label3BesideResult = true;
  s.Label2Visible = s.Label3Visible = true;
}

std::string MeasurementGuide::rangeText(double value) const {
  return displayNumber(value, kRangePlaces);
}

void MeasurementGuide::FillRange(int index) {
  MeasurementScreen& s = screen;
  bool endIsNumber = false;
  const double end = readNumber(s.Text2, &endIsNumber);
  // A temperature range may end below zero; only a box without a number takes the default.
  if (temperature(index) ? !endIsNumber : !(end > 0)) s.Text2 = plainNumberText(ConversionAmount + 1);
  if (busyPointer) busyPointer(true);
  RangeRow = 1;
  RangeStart = readNumber(s.Text1);
  RangeEnd = readNumber(s.Text2);
  if (RangeStart > RangeEnd) std::swap(RangeStart, RangeEnd);
  // A span of N steps of one holds N + 1 amounts, so a span equal to the maximum is already one
  // amount too many.
  if (RangeEnd - RangeStart >= kMaxRangeAmounts) {
    RangeEnd = RangeStart + (kMaxRangeAmounts - 1);
    s.Text2 = plainNumberText(RangeEnd);
  }
  // Each amount counted once from the start, so none is lost or doubled by
  // adding up fractions.
  const int n = rangeCount(RangeStart, RangeEnd);
  s.Grid1.assign(static_cast<size_t>(n) + 1, {});
  for (int k = 0; k < n; ++k) {
    RangeAmount = RangeStart + k;
    // This overwrites the typed amount; after the loop ConversionAmount holds the last row's,
    // which is why chooseRounding reads the box again before a repeat.
    ConversionAmount = RangeAmount;
    ConvertAmount(index);
    if (RoundingMode > kNoRounding) RoundResult();
    s.Grid1[static_cast<size_t>(RangeRow)] = {rangeText(RangeAmount), rangeText(ConversionResult)};
    ++RangeRow;
  }
  ++s.gridVersion;
  s.Panel3D2Visible = true;
  if (busyPointer) busyPointer(false);
}

void MeasurementGuide::ResetConversion() {
  ConversionAmount = ConversionResult = 0;
  FromUnitText.clear();
  ToUnitText.clear();
  SelectedConversion = 0;
  AmountBoxEntered = 0;
  RoundingMode = 0;
  EntryMode = 0;
  ExitFocusFlag = 0;
  RangeStart = RangeEnd = RangeAmount = 0;
  RangeRow = 0;
}

void MeasurementGuide::UncheckRounding() { screen.rounding.fill(false); }

void MeasurementGuide::Option3D1_Click(int index) {
  MeasurementScreen& s = screen;
  // One conversion selected in the whole window, across its frames.
  if (SelectedConversion < kNoConversion && s.selectedButton == SelectedConversion) s.selectedButton = -1;
  if (s.Text1.empty()) s.Text1 = "0";
  ConversionAmount = readNumber(s.Text1);
  SelectedConversion = static_cast<int16_t>(index);
  s.selectedButton = index;
  RunConversion(index);
}

void MeasurementGuide::chooseRounding(int mode) {
  if (RoundingMode == mode) return;
  UncheckRounding();
  screen.rounding[static_cast<size_t>(mode)] = true;
  RoundingMode = static_cast<int16_t>(mode);
  bool repeat = !screen.Text1.empty();
  // With no rounding or whole numbers, a multiple entry is repeated only while its table is
  // showing; the other three modes repeat it either way.
  if (mode == kNoRounding || mode == kWholeNumber) repeat = repeat && (EntryMode == 0 || screen.Panel3D2Visible);
  // With no conversion selected there is nothing to repeat.
  if (SelectedConversion == kNoConversion || !conversionRow(SelectedConversion)) repeat = false;
  if (!repeat) return;
  ConversionAmount = readNumber(screen.Text1);
  RunConversion(SelectedConversion);
}

void MeasurementGuide::mOS_Click() {
  MeasurementScreen& s = screen;
  EntryMode = 0;
  s.mOS = true;
  s.mODo = false;
  s.Label1 = kSingleEntryLabel;
  s.Label2.clear();
  s.Label2Visible = true;
  s.Label4Visible = s.Text2Visible = false;
  s.Text1.clear();
  s.Text2.clear();
  s.focusAmountBox = true;
}

void MeasurementGuide::mODo_Click() {
  MeasurementScreen& s = screen;
  EntryMode = 1;
  s.mOS = false;
  s.mODo = true;
  s.Text1.clear();
  s.Text2.clear();
  s.Label2.clear();
  s.Label3.clear();
  s.Label2Visible = s.Label3Visible = false;
  s.Label1 = kMultipleEntryLabel;
  s.Label4Visible = s.Text2Visible = true;
  s.Panel3D1Visible = false;
  s.focusAmountBox = true;
}

void MeasurementGuide::amountBoxEntered() {
  MeasurementScreen& s = screen;
  if (SelectedConversion < kNoConversion) s.selectedButton = -1;
  SelectedConversion = kNoConversion;
  AmountBoxEntered = 111;
  s.Label2.clear();
  s.Panel3D1.clear();
  s.Label3.clear();
  s.Panel3D1Visible = false;
  s.Text1Limit = kTypedLimit;
  s.Panel3D2Visible = false;
}

bool MeasurementGuide::Text1_KeyDown(int keyCode) const {
  return keyCode == 13 && ExitFocusFlag == 1 && readNumber(screen.Text1) > 0;
}

void MeasurementGuide::Load() {
  ResetConversion();
  screen.Text1.clear();
}

void MeasurementGuide::Activate() {
  ResetConversion();
  RoundingMode = kHundredths;
  // The count goes on across the new screen: starting again at 0 could match the version the
  // window last drew, and the old table would stay.
  const int version = screen.gridVersion;
  screen = MeasurementScreen{};
  screen.gridVersion = version + 1;
}

}  // namespace food_guides
