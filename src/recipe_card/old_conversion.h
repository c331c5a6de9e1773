#pragma once
// The older cookbook-1 recipe file of 1545-byte records with 14 lines, and
// its one-time conversion into the current layout.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "recipe_card/recipe_files.h"

namespace recipe_card {

inline constexpr int kOldRecordLength = 1545;
inline constexpr int kOldLines = 14;
inline constexpr int kProbedRecords = 1000;

// One recipe of the older layout; members without their padding.
struct OldRecipeRecord {
  std::array<std::string, kOldLines> Amount, Measure, Ingredient;
  std::string Directions, OvenTemp, YieldAmount, CookingTime, YieldUnit, SlotMarker;

  std::string encode() const;                          // the 1545 bytes
  static OldRecipeRecord decode(std::string_view bytes);  // trailing blanks removed
  // The current record: older lines 1-7 on lines 1-7, 8-14 on 11-17, marker "Full1".
  RecipeRecord toCurrent() const;
};

// True when the cookbook in use is 1 and "Recipe2.db1" is in the older
// layout: an older "Full" marker among its first 1000 records and no current
// "Full1" marker (any case) among its first 1000 records. Creates no file.
bool DetectOldDatabase();

// Progress of the conversion: the record number reached, 1 to 30000.
using ConversionProgress = std::function<void(int record)>;

// Converts "Recipe2.db1" through "Recipe3.db1": every older recipe to the
// same record number, the rest left empty. The new file is written whole and
// checked before it replaces the old one; on any failure the old file stays
// and the user is told. True when converted (or nothing to do for cookbooks 2-8).
bool ConvertOldDatabase(const ConversionProgress& progress = {});

}  // namespace recipe_card
