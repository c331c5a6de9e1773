#include "recipe_card/recipe_files.h"

#include <algorithm>
#include <cmath>

#include "platform/program_folder.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"
#include "platform/text_rules.h"

namespace recipe_card {

using namespace layout;

std::string fixedWidth(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<size_t>(width)));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

std::string_view rtrimField(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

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

RecipeRecord RecipeRecord::deleted() {
  RecipeRecord r;
  r.SlotMarker = "****";
  return r;
}

bool isInUseMarker(std::string_view marker) {
  // Upper-casing can only make ASCII letters of ASCII letters, so comparing
  // ASCII without regard to case is the same test, without a copy per record.
  static constexpr char kFull1[] = "FULL1";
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

const std::array<const char*, 22> RecipeTypeList = {
    "Appetizers and beverages", "Barbecues", "Breads", "Cakes, frostings, and fillings",
    "Candies", "Canning and freezing", "Casseroles", "Cookies", "Desserts", "Dips",
    "Easy Meals", "Entrees", "Fruits", "Lowin fat or calorie meals", "Meats",
    "Pastry and Pies", "Poultry, fish and eggs", "Salads and salad dressings",
    "Soups and sauces", "Special or miscellaneous", "Stews", "Vegetables"};

std::string TypePrefix(std::string_view type) { return std::string(type.substr(0, 4)); }

std::optional<std::string> canonicalRecipeType(std::string_view text) {
  std::string_view t = platform::text::trimmed(text);
  for (const char* type : RecipeTypeList)
    if (platform::text::compareNoCase(t, type) == 0) return std::string(type);
  return std::nullopt;
}

int currentCookbookNumber() {
  int n = HINFO1::CurrentCookbook;
  return n >= 1 && n <= 8 ? n : 1;
}

std::string recipeDataFileName(int cookbook) { return "Recipe2.db" + std::to_string(cookbook); }

std::string recipeIndexFileName(std::string_view typeText, int cookbook) {
  // Only the 22 known prefixes become file names: the type box's text is never a path.
  const std::string prefix = TypePrefix(typeText);
  for (const char* type : RecipeTypeList)
    if (prefix == TypePrefix(type)) return prefix + "nfil.db" + std::to_string(cookbook);
  return {};
}

std::string RecipeIndexLine::form(std::string_view name, int recordNumber) {
  std::string line(rtrimField(name.substr(0, kIndexNameWidth)));
  line.resize(kIndexNumberColumn, ' ');
  line += std::to_string(recordNumber);
  return line;
}

int RecipeIndexLine::recordNumber(std::string_view line) {
  if (line.size() < static_cast<size_t>(kIndexNumberColumn)) return 0;
  std::string_view tail = line.substr(kIndexNumberColumn - 1);
  // The number must follow the padding directly; anything else is no number.
  size_t i = tail.find_first_not_of(' ');
  if (i == std::string_view::npos || tail[i] < '0' || tail[i] > '9') return 0;
  double v = std::floor(platform::text::leadingNumber(tail));
  if (v < 1 || v > 32767) return 0;
  return static_cast<int>(v);
}

std::string RecipeIndexLine::name(std::string_view line) {
  return std::string(rtrimField(line.substr(0, kIndexNumberColumn - 1)));
}

bool RecipeIndexLine::isBlank(std::string_view line) { return platform::text::trimmed(line).empty(); }

// ---- records in use ----

std::optional<int> RecordsInUse::firstFree() const {
  for (int r = 1; r <= kHighestSlot; ++r)
    if (!flags_[static_cast<size_t>(r)]) return r;
  return std::nullopt;
}

namespace {

// What the last full read of a data file found, and the file as it was then.
struct KnownUse {
  std::string path;
  platform::FileStamp stamp;
  RecordsInUse records;
  bool valid = false;
};

KnownUse& knownUse() {
  static KnownUse k;
  return k;
}

bool knownFor(const std::string& path, const std::optional<platform::FileStamp>& stamp) {
  const KnownUse& k = knownUse();
  return k.valid && stamp && k.path == path && k.stamp == *stamp;
}

}  // namespace

void forgetRecordsInUse() { knownUse().valid = false; }

std::optional<RecordsInUse> recordsInUse(const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (!platform::fileExists(path)) return RecordsInUse{};
  KnownUse& k = knownUse();
  if (knownFor(path, platform::fileStamp(path))) return k.records;
  // Blocks of 512 records (about 1 MB): a handful of reads for a full cookbook.
  constexpr int kBlock = 512;
  auto blocks = platform::RecordFile::open(path, kRecipeRecordLength * kBlock,
                                           platform::RecordFile::Mode::MustExist);
  if (!blocks) return std::nullopt;
  const auto stamp = blocks->stamp();
  if (!stamp) return std::nullopt;
  const int64_t records = (stamp->size + kRecipeRecordLength - 1) / kRecipeRecordLength;
  const int last = static_cast<int>(std::min<int64_t>(records, kHighestRecordNumber));
  RecordsInUse found;
  // Kept between reads: fresh memory for every read costs more than the read.
  static std::string buf;
  for (int first = 1; first <= last; first += kBlock) {
    if (!blocks->read((first - 1) / kBlock + 1, buf)) return std::nullopt;
    const std::string_view b(buf);
    for (int i = 0; i < kBlock && first + i <= last; ++i)
      found.set(first + i, isRecordInUse(b.substr(static_cast<size_t>(i) * kRecipeRecordLength,
                                                  kRecipeRecordLength)));
  }
  k.path = path;
  k.stamp = *stamp;
  k.records = found;
  k.valid = true;
  return found;
}

// ---- RecipeDataFile ----

std::optional<RecipeDataFile> RecipeDataFile::open(int cookbook, platform::IoResult* why) {
  std::string path = platform::programFile(recipeDataFileName(cookbook));
  return openPath(path, why);
}

std::optional<RecipeDataFile> RecipeDataFile::openExisting(int cookbook, platform::IoResult* why) {
  auto f = platform::RecordFile::open(platform::programFile(recipeDataFileName(cookbook)),
                                      kRecipeRecordLength, platform::RecordFile::Mode::MustExist, why);
  if (!f) return std::nullopt;
  return RecipeDataFile(std::move(*f));
}

std::optional<RecipeDataFile> RecipeDataFile::openPath(const std::string& path,
                                                       platform::IoResult* why) {
  auto f = platform::RecordFile::open(path, kRecipeRecordLength, platform::RecordFile::Mode::Create,
                                      why);
  if (!f) return std::nullopt;
  return RecipeDataFile(std::move(*f));
}

bool RecipeDataFile::readRecordBytes(int n, std::string& out) const { return file_.read(n, out); }

bool RecipeDataFile::readRecord(int n, RecipeRecord& out) const {
  std::string bytes;
  if (!file_.read(n, bytes)) return false;
  out = RecipeRecord::decode(bytes);
  return true;
}

platform::IoResult RecipeDataFile::writeRecordBytes(int n, std::string_view bytes) {
  // The kept knowledge follows our own writes, and only while it was
  // current before the write.
  const bool known = knownFor(file_.path(), file_.stamp());
  platform::IoResult r = file_.write(n, bytes);
  KnownUse& k = knownUse();
  if (known && r && bytes.size() == static_cast<size_t>(kRecipeRecordLength)) {
    if (auto after = file_.stamp()) {
      k.records.set(n, isRecordInUse(bytes));
      k.stamp = *after;
      return r;
    }
  }
  if (k.path == file_.path()) k.valid = false;
  return r;
}

platform::IoResult RecipeDataFile::writeRecord(int n, const RecipeRecord& rec) {
  return writeRecordBytes(n, rec.encode());
}

platform::IoResult RecipeDataFile::sync() { return file_.sync(); }

platform::IoResult RecipeDataFile::restore(const platform::RecordFile::Snapshot& s) {
  if (knownUse().path == file_.path()) knownUse().valid = false;
  return file_.restore(s);
}

std::optional<int> RecipeDataFile::findFreeSlot(bool* ioError) const {
  if (ioError) *ioError = false;
  auto use = recordsInUse(file_.path());
  if (!use) {
    if (ioError) *ioError = true;
    return std::nullopt;
  }
  return use->firstFree();
}

// ---- RecipeIndexFile ----

std::optional<IndexLines> RecipeIndexFile::read(const std::string& path) {
  IndexLines lines;
  if (path.empty()) return std::nullopt;
  if (!platform::fileExists(path)) return lines;
  auto bytes = platform::readFileHead(path, kIndexReadLimit, &lines.cut);
  if (!bytes) return std::nullopt;
  lines.bytes_ = std::move(*bytes);
  const std::string_view b(lines.bytes_);
  lines.at_.reserve(b.size() / kIndexRecordLength + 1);
  for (size_t at = 0; at < b.size(); at += kIndexRecordLength) {
    std::string_view rec = b.substr(at, kIndexRecordLength);
    if (rec.size() < 2) continue;
    const size_t n = static_cast<unsigned char>(rec[0]) | (static_cast<unsigned char>(rec[1]) << 8);
    std::string_view line = rec.substr(2, n);  // a length beyond the record reads as far as it goes
    if (!line.empty() && (line[0] != ' ' || line.find_first_not_of(' ') != std::string_view::npos))
      lines.at_.emplace_back(static_cast<uint32_t>(at + 2), static_cast<uint32_t>(line.size()));
  }
  return lines;
}

std::optional<std::vector<std::string>> RecipeIndexFile::readLines(const std::string& path, bool* cut) {
  if (cut) *cut = false;
  auto lines = read(path);
  if (!lines) return std::nullopt;
  if (cut) *cut = lines->cut;
  std::vector<std::string> out;
  out.reserve(lines->size());
  for (size_t i = 0; i < lines->size(); ++i) out.emplace_back((*lines)[i]);
  return out;
}

namespace {

// Lays `lines` over an index file's bytes, in place: each record keeps its
// old bytes (zeros past the old end), blanked with " " first, then the line
// laid over, as the plain rewrite leaves it.
void layLines(std::string& bytes, const std::vector<std::string>& lines) {
  constexpr size_t L = kIndexRecordLength;
  size_t kept = 0;
  for (const auto& l : lines) kept += !RecipeIndexLine::isBlank(l);
  const size_t count = std::max((bytes.size() + L - 1) / L, kept);
  bytes.resize(count * L, '\0');
  auto next = lines.begin();
  for (size_t r = 0; r < count; ++r) {
    while (next != lines.end() && RecipeIndexLine::isBlank(*next)) ++next;
    const std::string_view text =
        next != lines.end() ? std::string_view(*next++).substr(0, L - 2) : std::string_view(" ");
    char* rec = bytes.data() + r * L;
    rec[0] = static_cast<char>(text.size() & 0xFF);
    rec[1] = static_cast<char>(text.size() >> 8);
    text.copy(rec + 2, text.size());
  }
}

}  // namespace

std::string RecipeIndexFile::rewrittenContent(std::string_view oldBytes,
                                              const std::vector<std::string>& lines) {
  std::string out(oldBytes);
  layLines(out, lines);
  return out;
}

bool cookbookHasRecipeNames(int cookbook) {
  for (const char* type : RecipeTypeList) {
    const std::string path = platform::programFile(recipeIndexFileName(type, cookbook));
    if (path.empty()) continue;
    const auto bytes = platform::readWholeFile(path);
    if (!bytes) continue;
    for (size_t at = 0; at < bytes->size(); at += kIndexRecordLength) {
      if (!records::CountedStringRecord::decode(
               std::string_view(*bytes).substr(at, kIndexRecordLength))
               .empty())
        return true;
    }
  }
  return false;
}

platform::IoResult RewriteIndexFile(const std::string& path, const std::vector<std::string>& lines) {
  if (path.empty()) return platform::IoResult::failure("No index file name");
  // Kept between rewrites (one runs at a time): fresh memory for every
  // rewrite costs more than the rewrite.
  static std::string content;
  content.clear();
  if (platform::fileExists(path)) {
    // Its bytes past the records a reader takes could not be kept: refused.
    bool more = false;
    if (!platform::readFileInto(path, content, kIndexReadLimit, &more))
      return platform::IoResult::failure("Cannot read " + path);
    if (more) return platform::IoResult::failure("Too large to rewrite: " + path);
  }
  layLines(content, lines);
  return platform::writeFileAtomic(path, content);
}

}  // namespace recipe_card
