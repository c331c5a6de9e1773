/*
 * Turns recipes into fixed-width record bytes and back, and reads and rewrites the index files
 * that list recipes by name. A recipe lives in two places: a data file record, in use while its
 * marker reads "Full1", and an index line ending in that record's number. findFreeSlot supplies a
 * number, formIndexLine builds the line for it, and recordNumberOfLine leads from a chosen line
 * back to the record. No function here writes both files, so keeping them in step falls to the
 * caller.
 */
#include "recipe_card/recipe_files.h"

#include <algorithm>
#include <cmath>

#include "platform/program_folder.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"
#include "platform/text_rules.h"

namespace recipe_card {

using namespace layout;

// The result has exactly `width` bytes: "ab" at width 5 gains three blanks, and longer text is cut
// without notice. One field of another length would shift every field after it in the record.
std::string fixedWidth(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<size_t>(width)));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

// NULs count as filler too, because decode pads short records with them. Leading blanks stay. The
// result is a view into the argument and must not outlive it.
std::string_view rtrimField(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// The order of the fields is the file format and has to agree with the offsets decode uses. With
// 20 amounts of 5 bytes, directions of 1000 and an oven temperature of 4, the first measure starts
// at byte 1104.
std::string RecipeRecord::encode() const {
  std::string out;
  out.reserve(kRecipeRecordLength);
  for (const auto& a : Amount) out += fixedWidth(a, AmountWidth);
  out += fixedWidth(Directions, DirectionsWidth);
  out += fixedWidth(OvenTemp, OvenTempWidth);
  for (const auto& m : Measure) out += fixedWidth(m, MeasureWidth);
  for (const auto& i : Ingredient) out += fixedWidth(i, IngredientWidth);
  out += fixedWidth(YieldAmount, YieldAmountWidth);
  out += fixedWidth(CookingTime, CookingTimeWidth);
  out += fixedWidth(YieldUnit, YieldUnitWidth);
  out += fixedWidth(SlotMarker, SlotMarkerWidth);
  return out;
}

RecipeRecord RecipeRecord::decode(std::string_view bytes) {
  std::string full(bytes.substr(0, kRecipeRecordLength));
  // Filling a short record up keeps each substr below in range; the fields it lacks then come out
  // empty.
  full.resize(kRecipeRecordLength, '\0');
  std::string_view b(full);
  auto field = [&](int at, int width) { return std::string(rtrimField(b.substr(at, width))); };
  RecipeRecord r;
  for (int l = 0; l < kLines; ++l) {
    r.Amount[l] = field(AmountAt + AmountWidth * l, AmountWidth);
    r.Measure[l] = field(MeasureAt + MeasureWidth * l, MeasureWidth);
    r.Ingredient[l] = field(IngredientAt + IngredientWidth * l, IngredientWidth);
  }
  r.Directions = field(DirectionsAt, DirectionsWidth);
  r.OvenTemp = field(OvenTempAt, OvenTempWidth);
  r.YieldAmount = field(YieldAmountAt, YieldAmountWidth);
  r.CookingTime = field(CookingTimeAt, CookingTimeWidth);
  r.YieldUnit = field(YieldUnitAt, YieldUnitWidth);
  r.SlotMarker = field(SlotMarkerAt, SlotMarkerWidth);
  return r;
}

// All other fields are empty, so writing this record also blanks the old recipe's text. The marker
// is not "Full1", which makes findFreeSlot offer the record again.
RecipeRecord RecipeRecord::deleted() {
  RecipeRecord r;
  r.SlotMarker = "****";
  return r;
}

bool isInUseMarker(std::string_view marker) {
  // Upper-casing can only make ASCII letters of ASCII letters, so comparing
  // ASCII without regard to case is the same test, without a copy per record.
  static constexpr char kFull1[] = "FULL1";
  // The older layout's "Full" is one letter short of a match and so does not count as in use. Only
  // the first five bytes of a longer marker are compared.
  if (marker.size() < 5) return false;
  for (int i = 0; i < 5; ++i) {
    char c = marker[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != kFull1[i]) return false;
  }
  return true;
}

bool isRecordInUse(std::string_view recordBytes) {
  if (recordBytes.size() < static_cast<size_t>(SlotMarkerAt + SlotMarkerWidth)) return false;
  return isInUseMarker(recordBytes.substr(SlotMarkerAt, SlotMarkerWidth));
}

// The first four letters of a name choose its index file, so they must stay distinct and
// unchanged: "Candies" and "Canning and freezing" differ only at the fourth, as Cand and Cann.
const std::array<const char*, 22> RecipeTypeList = {
    "Appetizers and beverages", "Barbecues", "Breads", "Cakes, frostings, and fillings",
    "Candies", "Canning and freezing", "Casseroles", "Cookies", "Desserts", "Dips",
    "Easy Meals", "Entrees", "Fruits", "Lowin fat or calorie meals", "Meats",
    "Pastry and Pies", "Poultry, fish and eggs", "Salads and salad dressings",
    "Soups and sauces", "Special or miscellaneous", "Stews", "Vegetables"};

std::string TypePrefix(std::string_view type) { return std::string(type.substr(0, 4)); }

// Returns the list's own spelling, so " breads " gives "Breads". That matters because
// recipeIndexFileName compares prefixes with regard to case.
std::optional<std::string> canonicalRecipeType(std::string_view text) {
  std::string_view t = platform::text::trimmed(text);
  for (const char* type : RecipeTypeList)
    if (platform::text::compareNoCase(t, type) == 0) return std::string(type);
  return std::nullopt;
}

int currentCookbookNumber() {
  int n = HINFO1::CurrentCookbook;
  // A number outside 1 to 8 falls back to cookbook 1.
  return n >= 1 && n <= 8 ? n : 1;
}

std::string recipeDataFileName(int cookbook) { return "Recipe2.db" + std::to_string(cookbook); }

std::string recipeIndexFileName(std::string_view typeText, int cookbook) {
  // Only the 22 known prefixes become file names: the type box's text is never a path.
  const std::string prefix = TypePrefix(typeText);
  // In cookbook 1, "Breads" gives "Breanfil.db1", while "breads" matches no prefix and gives an
  // empty name.
  for (const char* type : RecipeTypeList)
    if (prefix == TypePrefix(type)) return prefix + "nfil.db" + std::to_string(cookbook);
  return {};
}

// The name is cut, then padded so that the number starts at the same column in every line;
// recordNumberOfLine depends on that column.
std::string formIndexLine(std::string_view name, int recordNumber) {
  std::string line(rtrimField(name.substr(0, kIndexNameWidth)));
  line.resize(kIndexNumberColumn, ' ');
  line += std::to_string(recordNumber);
  return line;
}

int recordNumberOfLine(std::string_view line) {
  if (line.size() < static_cast<size_t>(kIndexNumberColumn)) return 0;
  // Starts one byte early, on the last padding blank: for record 12 the tail is " 12".
  std::string_view tail = line.substr(kIndexNumberColumn - 1);
  // The number must follow the padding directly; anything else is no number.
  size_t i = tail.find_first_not_of(' ');
  if (i == std::string_view::npos || tail[i] < '0' || tail[i] > '9') return 0;
  double v = std::floor(platform::text::leadingNumber(tail));
  // Zero means no record, so a tail of 40000 gives 0 as well.
  if (v < 1 || v > 32767) return 0;
  return static_cast<int>(v);
}

std::string nameOfLine(std::string_view line) {
  return std::string(rtrimField(line.substr(0, kIndexNumberColumn - 1)));
}

bool isBlankLine(std::string_view line) { return platform::text::trimmed(line).empty(); }

// ---- RecipeDataFile ----

std::optional<RecipeDataFile> RecipeDataFile::open(int cookbook, platform::IoResult* why) {
  std::string path = platform::programFile(recipeDataFileName(cookbook));
  return openPath(path, why);
}

// Create mode may bring a missing file into being; cookbookReader goes through openExisting to
// avoid that.
std::optional<RecipeDataFile> RecipeDataFile::openPath(const std::string& path,
                                                       platform::IoResult* why) {
  auto f = platform::RecordFile::open(path, kRecipeRecordLength, platform::RecordFile::Mode::Create,
                                      why);
  if (!f) return std::nullopt;
  return RecipeDataFile(std::move(*f));
}

bool RecipeDataFile::readRecordBytes(int n, std::string& out) const { return file_.read(n, out); }

// When the read fails, `out` keeps its earlier value.
bool RecipeDataFile::readRecord(int n, RecipeRecord& out) const {
  std::string bytes;
  if (!file_.read(n, bytes)) return false;
  out = RecipeRecord::decode(bytes);
  return true;
}

platform::IoResult RecipeDataFile::writeRecordBytes(int n, std::string_view bytes) {
  return file_.write(n, bytes);
}

platform::IoResult RecipeDataFile::writeRecord(int n, const RecipeRecord& rec) {
  return file_.write(n, rec.encode());
}

// An empty result means the cookbook is full unless `ioError` is set, which marks a file that
// could not be read.
std::optional<int> RecipeDataFile::findFreeSlot(bool* ioError) const {
  if (ioError) *ioError = false;
  // Blocks of 512 records (about 1 MB): a handful of reads for a full cookbook.
  constexpr int kBlock = 512;
  const int64_t records = file_.recordCount();
  auto blocks = platform::RecordFile::open(file_.path(), kRecipeRecordLength * kBlock,
                                           platform::RecordFile::Mode::MustExist);
  if (!blocks) {
    if (ioError) *ioError = true;
    return std::nullopt;
  }
  std::string buf;
  for (int first = 1; first <= kHighestSlot; first += kBlock) {
    // With 1024 records all in use, the third pass has first = 1025 and returns it, the slot just
    // past the end.
    if (first > records) return first;  // past the end every record is free
    // Block numbers count from 1, so record 513 opens block 2.
    if (!blocks->read((first - 1) / kBlock + 1, buf)) {
      if (ioError) *ioError = true;
      return std::nullopt;
    }
    std::string_view b(buf);
    for (int k = 0; k < kBlock && first + k <= kHighestSlot; ++k) {
      if (!isRecordInUse(b.substr(static_cast<size_t>(k) * kRecipeRecordLength,
                                  kRecipeRecordLength)))
        return first + k;
    }
  }
  return std::nullopt;
}

// ---- RecipeIndexFile ----

std::optional<std::vector<std::string>> RecipeIndexFile::readLines(const std::string& path) {
  std::vector<std::string> lines;
  // No path and a failed read give nothing, while a missing file is simply a type without recipes
  // and gives an empty list.
  if (path.empty()) return std::nullopt;
  if (!platform::fileExists(path)) return lines;
  auto bytes = platform::readWholeFile(path);
  if (!bytes) return std::nullopt;
  std::string_view b(*bytes);
  lines.reserve(b.size() / kIndexRecordLength + 1);
  for (size_t at = 0; at < b.size(); at += kIndexRecordLength) {
    std::string_view rec = b.substr(at, kIndexRecordLength);
    if (rec.size() < 2) continue;
    // The length is stored low byte first: bytes 44 and 1 mean 44 + 256 = 300. The casts keep
    // bytes above 127 from turning negative.
    const size_t n = static_cast<unsigned char>(rec[0]) | (static_cast<unsigned char>(rec[1]) << 8);
    std::string_view line = rec.substr(2, n);  // a length beyond the record reads as far as it goes
    // Blank records are skipped, so a line's place in the list may differ from its record's place
    // in the file.
    if (line.find_first_not_of(' ') != std::string_view::npos) lines.emplace_back(line);
  }
  return lines;
}

std::string RecipeIndexFile::rewrittenContent(std::string_view oldBytes,
                                              const std::vector<std::string>& lines) {
  std::vector<std::string_view> kept;
  for (const auto& l : lines)
    if (!isBlankLine(l)) kept.push_back(l);
  // Rounds up, so a partial record at the end counts as a whole one.
  const size_t oldCount = (oldBytes.size() + kIndexRecordLength - 1) / kIndexRecordLength;
  // The content never shrinks: 10 old records and 7 lines give 10 records, the last three blank,
  // which readLines passes over.
  const size_t count = std::max(oldCount, kept.size());
  const std::string blank = *records::encodeCountedString(" ", kIndexRecordLength);
  std::string out;
  out.reserve(count * kIndexRecordLength);
  for (size_t r = 0; r < count; ++r) {
    std::string old;
    if (r * kIndexRecordLength < oldBytes.size())
      old = std::string(oldBytes.substr(r * kIndexRecordLength, kIndexRecordLength));
    // As the plain rewrite leaves it: blanked first, then the line laid over.
    std::string rec = records::overlay(std::move(old), blank, kIndexRecordLength);
    if (r < kept.size()) {
      // Two bytes of each record belong to the length, so the text may fill only the rest.
      std::string_view line = kept[r].substr(0, kIndexRecordLength - 2);
      rec = records::overlay(std::move(rec), *records::encodeCountedString(line, kIndexRecordLength),
                             kIndexRecordLength);
    }
    out += rec;
  }
  return out;
}

platform::IoResult RewriteIndexFile(const std::string& path, const std::vector<std::string>& lines) {
  if (path.empty()) return platform::IoResult::failure("No index file name");
  std::string old;
  if (platform::fileExists(path)) {
    auto bytes = platform::readWholeFile(path);
    // Going on with empty old content would lose the record count the rewrite must keep, so a
    // failed read ends here with the file untouched.
    if (!bytes) return platform::IoResult::failure("Cannot read " + path);
    old = std::move(*bytes);
  }
  return platform::writeFileAtomic(path, RecipeIndexFile::rewrittenContent(old, lines));
}

}  // namespace recipe_card
