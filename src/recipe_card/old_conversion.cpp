/*
 * Recognises a recipe file in the older record layout and rewrites it in the current one, for the
 * first cookbook only. Detection probes the markers of the first records; conversion decodes each
 * used record at its old offsets, moves its lines to their current places and encodes it under the
 * same record number. The result is built in memory, written to Recipe3.db1, read back and
 * compared, and only then renamed over Recipe2.db1, so a failure before that leaves the source as
 * it was.
 */
#include "recipe_card/old_conversion.h"

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/hinfo1.h"
#include "platform/text_rules.h"

namespace recipe_card {
namespace {

namespace old {
// Offsets count from 0, and each field starts where the one before it ends: the directions start
// at 70 and take 800 bytes, so the oven temperature starts at 870. They must match the order in
// which encode appends the fields.
inline constexpr int AmountAt = 0, DirectionsAt = 70, DirectionsWidth = 800, OvenTempAt = 870,
                     MeasureAt = 874, IngredientAt = 1014, YieldAmountAt = 1504,
                     CookingTimeAt = 1509, YieldUnitAt = 1529, SlotMarkerAt = 1540;
}

// The comparison is exact after trimming, so the current marker "Full1" does not pass.
bool isOlderMarker(std::string_view fiveBytes) { return rtrimField(fiveBytes) == "Full"; }

void conversionFailed() {
  platform::desktop().msgBox(
      QStringLiteral("The older recipe file could not be converted to the new layout.\r"
                     "It has been left as it was; please make room on the disk and try again."),
      platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Recipe Files"));
}

}  // namespace

std::string OldRecipeRecord::encode() const {
  std::string out;
  out.reserve(kOldRecordLength);
  for (const auto& a : Amount) out += fixedWidth(a, layout::AmountWidth);
  out += fixedWidth(Directions, old::DirectionsWidth);
  out += fixedWidth(OvenTemp, layout::OvenTempWidth);
  for (const auto& m : Measure) out += fixedWidth(m, layout::MeasureWidth);
  for (const auto& i : Ingredient) out += fixedWidth(i, layout::IngredientWidth);
  out += fixedWidth(YieldAmount, layout::YieldAmountWidth);
  out += fixedWidth(CookingTime, layout::CookingTimeWidth);
  out += fixedWidth(YieldUnit, layout::YieldUnitWidth);
  out += fixedWidth(SlotMarker, layout::SlotMarkerWidth);
  return out;
}

OldRecipeRecord OldRecipeRecord::decode(std::string_view bytes) {
  std::string full(bytes.substr(0, kOldRecordLength));
  // A record cut short at the end of the file is filled up with NULs; without that, substr would
  // throw for a field starting past the end.
  full.resize(kOldRecordLength, '\0');
  std::string_view b(full);
  auto field = [&](int at, int width) { return std::string(rtrimField(b.substr(at, width))); };
  OldRecipeRecord r;
  for (int l = 0; l < kOldLines; ++l) {
    r.Amount[l] = field(old::AmountAt + layout::AmountWidth * l, layout::AmountWidth);
    r.Measure[l] = field(old::MeasureAt + layout::MeasureWidth * l, layout::MeasureWidth);
    r.Ingredient[l] = field(old::IngredientAt + layout::IngredientWidth * l, layout::IngredientWidth);
  }
  r.Directions = field(old::DirectionsAt, old::DirectionsWidth);
  r.OvenTemp = field(old::OvenTempAt, layout::OvenTempWidth);
  r.YieldAmount = field(old::YieldAmountAt, layout::YieldAmountWidth);
  r.CookingTime = field(old::CookingTimeAt, layout::CookingTimeWidth);
  r.YieldUnit = field(old::YieldUnitAt, layout::YieldUnitWidth);
  r.SlotMarker = field(old::SlotMarkerAt, layout::SlotMarkerWidth);
  return r;
}

RecipeRecord OldRecipeRecord::toCurrent() const {
  RecipeRecord r;
  for (int l = 0; l < kOldLines; ++l) {
    const int line = l < 7 ? l : l + 3;
    r.Amount[line] = Amount[l];
    r.Measure[line] = Measure[l];
    r.Ingredient[line] = Ingredient[l];
  }
  r.Directions = Directions;
  r.OvenTemp = OvenTemp;
  r.YieldAmount = YieldAmount;
  r.CookingTime = CookingTime;
  r.YieldUnit = YieldUnit;
  // Makes "Full" into "Full1", the marker CardToRecord gives.
  r.SlotMarker = std::string(platform::text::trimmed(SlotMarker)) + "1";
  return r;
}

bool DetectOldDatabase() {
  if (currentCookbookNumber() >= 2) return false;
  const std::string path = platform::programFile("Recipe2.db1");
  if (path.empty() || !platform::fileExists(path)) return false;
  // Both probes fit in the first 2 MB of the file: one read.
  constexpr int kSpan = kProbedRecords * kRecipeRecordLength;
  // The whole span is opened as one record, so reading record 1 fetches the bytes for both probes.
  auto head = platform::RecordFile::open(path, kSpan, platform::RecordFile::Mode::MustExist);
  std::string bytes;
  if (!head || !head->read(1, bytes)) return false;
  const std::string_view b(bytes);
  // A file that carries current markers is in the current layout, whatever
  // its texts hold at the older marker positions.
  for (int r = 0; r < kProbedRecords; ++r)
    if (isInUseMarker(b.substr(static_cast<size_t>(r) * kRecipeRecordLength + layout::SlotMarkerAt,
                               layout::SlotMarkerWidth)))
      return false;
  for (int r = 0; r < kProbedRecords; ++r)
    if (isOlderMarker(b.substr(static_cast<size_t>(r) * kOldRecordLength + old::SlotMarkerAt,
                               layout::SlotMarkerWidth)))
      return true;
  // With no marker of either layout among the probed records the file does not count as old, so
  // ConvertOldDatabase leaves it alone.
  return false;
}

// True means that nothing failed, not that a file was converted.
bool ConvertOldDatabase(const ConversionProgress& progress) {
  if (currentCookbookNumber() >= 2) return true;
  // Never rewrite a file that is not in the older layout.
  if (!DetectOldDatabase()) return true;
  const std::string source = platform::programFile("Recipe2.db1");
  const std::string target = platform::programFile("Recipe3.db1");
  auto bytes = platform::readWholeFile(source);
  if (!bytes) {
    conversionFailed();
    return false;
  }
  std::string converted;
  const std::string_view b(*bytes);
  for (int r = 1; r <= kHighestSlot; ++r) {
    const size_t at = static_cast<size_t>(r - 1) * kOldRecordLength;
    // Slots past the end of the file are passed over but still reported, so progress runs to
    // kHighestSlot.
    if (at < b.size()) {
      std::string_view rec = b.substr(at, kOldRecordLength);
      // A last record that ends before its marker gets an empty one and is skipped.
      std::string marker(rec.size() > static_cast<size_t>(old::SlotMarkerAt)
                             ? rec.substr(old::SlotMarkerAt, layout::SlotMarkerWidth)
                             : std::string_view());
      if (platform::text::trimmed(rtrimField(marker)) == "Full") {
        // Records keep their numbers: skipped ones stay as zero-filled gaps.
        converted.resize(static_cast<size_t>(r - 1) * kRecipeRecordLength, '\0');
        // Relies on encode giving exactly kRecipeRecordLength bytes. With records 1 and 3 in use,
        // the resize pads to two record lengths and record 3 follows; a longer record would be cut
        // by the next resize.
        converted += OldRecipeRecord::decode(rec).toCurrent().encode();
      }
    }
    if (progress) progress(r);
  }
  platform::IoResult written = platform::writeFileAtomic(target, converted);
  auto check = written ? platform::readWholeFile(target) : std::nullopt;
  if (!written || !check || *check != converted) {
    if (platform::fileExists(target)) (void)platform::removeFile(target);
    conversionFailed();
    return false;
  }
  if (!platform::renameFile(target, source)) {
    (void)platform::removeFile(target);
    conversionFailed();
    return false;
  }
  return true;
}

}  // namespace recipe_card
