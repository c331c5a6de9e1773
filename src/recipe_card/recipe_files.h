#pragma once
// A cookbook's recipe data file of 2045-byte records and its 22 name index
// files of 60-byte records, byte for byte. Texts are Windows-1252 bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace recipe_card {

inline constexpr int kRecipeRecordLength = 2045;
inline constexpr int kIndexRecordLength = 60;
inline constexpr int kLines = 20;            // ingredient lines of a card
inline constexpr int kHighestSlot = 30000;   // the slot search never goes past it
inline constexpr int kIndexNameWidth = 41;   // name characters kept in an index line
inline constexpr int kIndexNumberColumn = 52;  // readers take the number from here (1-based)
inline constexpr int kHighestRecordNumber = 32767;  // the most a record number can be
// Readers take an index file up to its first 32,767 records: more lines
// than records could ever be named.
inline constexpr size_t kIndexReadLimit = size_t{kHighestRecordNumber} * kIndexRecordLength;

// Widths and offsets of the record's members.
namespace layout {
inline constexpr int AmountWidth = 5, AmountAt = 0;
inline constexpr int DirectionsWidth = 1000, DirectionsAt = 100;
inline constexpr int OvenTempWidth = 4, OvenTempAt = 1100;
inline constexpr int MeasureWidth = 10, MeasureAt = 1104;
inline constexpr int IngredientWidth = 35, IngredientAt = 1304;
inline constexpr int YieldAmountWidth = 5, YieldAmountAt = 2004;
inline constexpr int CookingTimeWidth = 20, CookingTimeAt = 2009;
inline constexpr int YieldUnitWidth = 11, YieldUnitAt = 2029;
inline constexpr int SlotMarkerWidth = 5, SlotMarkerAt = 2040;
}  // namespace layout

// One recipe. Members hold their texts without the padding; encode() pads
// each with blanks to its width and cuts it to its width.
struct RecipeRecord {
  std::array<std::string, kLines> Amount, Measure, Ingredient;  // index = line - 1
  std::string Directions, OvenTemp, YieldAmount, CookingTime, YieldUnit, SlotMarker;

  // The 2045 bytes of the record.
  std::string encode() const;
  // Members of `bytes` (zero-extended to 2045) with trailing blanks and zero bytes removed.
  static RecipeRecord decode(std::string_view bytes);
  // A deleted record: every member blank, marker "****".
  static RecipeRecord deleted();
  bool operator==(const RecipeRecord&) const = default;
};

// In use when the 5 marker bytes, upper-cased, read "FULL1".
bool isInUseMarker(std::string_view marker);
// The in-use test on a record's bytes (zero-extended).
bool isRecordInUse(std::string_view recordBytes);

// Blank padding and cutting to a fixed width.
std::string fixedWidth(std::string_view text, int width);
// Trailing blanks (and zero bytes of never-written space) removed.
std::string_view rtrimField(std::string_view s);

// The 22 recipe types in their fixed order.
extern const std::array<const char*, 22> RecipeTypeList;
// The first four characters of a type, exactly as written.
std::string TypePrefix(std::string_view type);
// The canonical type equal to `text` without regard to case and surrounding blanks.
std::optional<std::string> canonicalRecipeType(std::string_view text);

// The cookbook whose files are used: CurrentCookbook, or 1 when it is not 1 to 8.
int currentCookbookNumber();
// "Recipe2.db" and the cookbook number.
std::string recipeDataFileName(int cookbook);
// The index file of the type whose text the type box holds: its first four
// characters, "nfil.db" and the cookbook; empty when they are no type's prefix.
std::string recipeIndexFileName(std::string_view typeText, int cookbook);

// One line of a name index.
struct RecipeIndexLine {
  // The name cut to 41 and trailing blanks removed, blanks to 52
  // characters, then the record number.
  static std::string form(std::string_view name, int recordNumber);
  // The record number of a line, from character 52 on; 0 when there is none
  // or it does not fit a 16-bit record number.
  static int recordNumber(std::string_view line);
  // The name of a line: what stands before the padding and the number.
  static std::string name(std::string_view line);
  // A line is blank when it is empty or holds only blanks.
  static bool isBlank(std::string_view line);
};

// Which records 1 to 32,767 of a data file are in use.
class RecordsInUse {
 public:
  RecordsInUse() : flags_(kHighestRecordNumber + 1, 0) {}
  bool inUse(int record) const {
    return record >= 1 && record <= kHighestRecordNumber && flags_[static_cast<size_t>(record)];
  }
  void set(int record, bool inUse) {
    if (record >= 1 && record <= kHighestRecordNumber) flags_[static_cast<size_t>(record)] = inUse;
  }
  // The slot search's answer: the first record from 1 to 30000 not in use.
  std::optional<int> firstFree() const;

 private:
  std::vector<uint8_t> flags_;
};

// The records in use of the data file at `path`. The answer of the last full
// read is kept and trusted while the file's size and change time are what
// this program last left; otherwise the file is read again, in large blocks,
// up to record 32,767. A missing file has none in use and is not created.
// Nothing when the file cannot be read.
std::optional<RecordsInUse> recordsInUse(const std::string& path);
// Drops what is kept about the file (after it was replaced behind our back).
void forgetRecordsInUse();

// The cookbook's recipe data file, opened for one operation.
class RecipeDataFile {
 public:
  // Opens (creating it empty when missing) the data file of `cookbook`, for a save.
  static std::optional<RecipeDataFile> open(int cookbook, platform::IoResult* why = nullptr);
  // Opens the data file of `cookbook` to read it; a missing file is not created.
  static std::optional<RecipeDataFile> openExisting(int cookbook, platform::IoResult* why = nullptr);
  // Opens the data file at `path` (tests, conversion).
  static std::optional<RecipeDataFile> openPath(const std::string& path,
                                                platform::IoResult* why = nullptr);

  // Record n; a record past the end reads as zero bytes (free). False on an I/O error or n < 1.
  bool readRecord(int n, RecipeRecord& out) const;
  // A write that fails leaves the file with its old bytes and length.
  platform::IoResult writeRecord(int n, const RecipeRecord& rec);
  platform::IoResult writeRecordBytes(int n, std::string_view bytes);
  bool readRecordBytes(int n, std::string& out) const;
  // Flushes what was written to the disk.
  platform::IoResult sync();
  // Record n and the file's length, and putting them back (undo of a write).
  std::optional<platform::RecordFile::Snapshot> snapshot(int n) const { return file_.snapshot(n); }
  platform::IoResult restore(const platform::RecordFile::Snapshot& s);

  // The slot search: the first record from 1 to 30000 that is not in use,
  // from recordsInUse(). Nothing when all are in use; `ioError` is set when
  // the file could not be read.
  std::optional<int> findFreeSlot(bool* ioError = nullptr) const;

  const std::string& path() const { return file_.path(); }

 private:
  explicit RecipeDataFile(platform::RecordFile f) : file_(std::move(f)) {}
  platform::RecordFile file_;
};

// The non-blank lines of an index file, as views into its bytes.
class IndexLines {
 public:
  size_t size() const { return at_.size(); }
  bool empty() const { return at_.empty(); }
  std::string_view operator[](size_t i) const {
    return std::string_view(bytes_).substr(at_[i].first, at_[i].second);
  }
  // The file goes on past the records a reader takes (kIndexReadLimit).
  bool cut = false;

 private:
  friend class RecipeIndexFile;
  std::string bytes_;
  std::vector<std::pair<uint32_t, uint32_t>> at_;  // offset and length of each line
};

// A type's name index of one cookbook.
class RecipeIndexFile {
 public:
  // The non-blank lines from record 1 to the end of the file or record
  // 32,767, read in one go; an empty list for a missing file; nothing when
  // it cannot be read. Nothing is created.
  static std::optional<IndexLines> read(const std::string& path);
  // The same lines as texts; *cut as IndexLines::cut.
  static std::optional<std::vector<std::string>> readLines(const std::string& path, bool* cut = nullptr);
  // The file's bytes after a rewrite with `lines`, given its bytes before.
  static std::string rewrittenContent(std::string_view oldBytes,
                                      const std::vector<std::string>& lines);
};

// Whether any name index of `cookbook` holds a record with text; a blank
// record left by a deletion counts. Reads only: no missing file is made.
bool cookbookHasRecipeNames(int cookbook);

// Replaces an index file's content with the non-blank `lines` from record 1,
// followed by " " records up to the previous record count; atomically, so a
// failure leaves the old file whole. A file past kIndexReadLimit is refused.
platform::IoResult RewriteIndexFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace recipe_card
