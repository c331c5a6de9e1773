#pragma once
// The seven settings files beside the program: one value per fixed record,
// each window owning its own records. Every access opens the file, reads or
// writes, and closes it again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/variant_value.h"

enum class SettingsFile { GColor1, GColor2, GColor3, GColor4, HINV3, HINVNAME, SWR2 };

struct SettingsFileInfo {
  const char* name;  // canonical spelling; opened without regard to case
  int recordLength;
};
const SettingsFileInfo& settingsFileInfo(SettingsFile f);

enum class Encoding { Text, Integer, Variant };

struct SettingRecord {
  SettingsFile file;
  int record;
  Encoding encoding;
};

// Every record in use, with its owner's name for it.
namespace settings {
using enum SettingsFile;
inline constexpr SettingRecord ShoppingPanelColorSetting{GColor1, 27, Encoding::Text};
inline constexpr SettingRecord GridBackgroundSetting{GColor1, 28, Encoding::Text};
inline constexpr SettingRecord GridTextColorSetting{GColor1, 29, Encoding::Text};
inline constexpr SettingRecord TopToolbarSetting{GColor1, 55, Encoding::Text};
inline constexpr SettingRecord StoragePanelColorSetting{GColor1, 70, Encoding::Text};
inline constexpr SettingRecord StorageGridBackgroundSetting{GColor1, 71, Encoding::Text};
inline constexpr SettingRecord StorageGridTextColorSetting{GColor1, 72, Encoding::Text};
inline constexpr SettingRecord FoodGuidePanelColorSetting{GColor2, 9, Encoding::Text};
inline constexpr SettingRecord PlannerPanelColorSetting{GColor2, 22, Encoding::Text};
inline constexpr SettingRecord PlannerTextColorSetting{GColor2, 23, Encoding::Text};
inline constexpr SettingRecord RecipePanelColorSetting{GColor2, 25, Encoding::Text};
inline constexpr SettingRecord RecipeReservedColorSetting{GColor2, 26, Encoding::Text};
inline constexpr SettingRecord StorageGuideLinesSetting{GColor3, 28, Encoding::Text};
inline constexpr SettingRecord ScreenModeSetting{GColor3, 35, Encoding::Text};
inline constexpr SettingRecord RecipeGuideLinesSetting{GColor3, 38, Encoding::Text};
inline constexpr SettingRecord PlannerGuideLinesSetting{GColor3, 42, Encoding::Text};
inline constexpr SettingRecord ShoppingGuideLinesSetting{GColor3, 50, Encoding::Text};
inline constexpr SettingRecord RecipeCookbookSetting{GColor4, 1, Encoding::Text};
// Cookbook n's title (1 to 8) is record n + 1.
constexpr SettingRecord CookbookTitle(int cookbook) { return {GColor4, cookbook + 1, Encoding::Text}; }
inline constexpr SettingRecord ShoppingCookbookSetting{GColor4, 11, Encoding::Text};
inline constexpr SettingRecord MainBackgroundSetting{HINV3, 3, Encoding::Variant};
inline constexpr SettingRecord SideToolbarsSetting{HINV3, 10, Encoding::Integer};
inline constexpr SettingRecord FamilyNameSetting{HINVNAME, 1, Encoding::Text};
inline constexpr SettingRecord StartupReservedNumber{SWR2, 2, Encoding::Integer};
inline constexpr SettingRecord StartupReservedText1{SWR2, 3, Encoding::Text};
inline constexpr SettingRecord StartupReservedText2{SWR2, 4, Encoding::Text};
inline constexpr SettingRecord CalendarMonthsSetting{SWR2, 10, Encoding::Integer};
inline constexpr SettingRecord CalendarWeekNumbersSetting{SWR2, 11, Encoding::Integer};
inline constexpr SettingRecord CalendarFirstDaySetting{SWR2, 12, Encoding::Integer};
inline constexpr SettingRecord CalendarTodaySetting{SWR2, 13, Encoding::Integer};
}  // namespace settings

// Reads give nothing when the file cannot be opened or read, so the caller
// keeps its value and applies its fallback; a record never written reads as
// the empty value. The first open of a missing file creates it empty.
// Writes return false when the value does not fit the record (the record
// keeps its old content) or the write failed; nothing is ever half written.
class SettingsStore {
 public:
  static std::optional<std::string> tryReadText(SettingRecord r);
  static std::optional<int16_t> tryReadInteger(SettingRecord r);
  static std::optional<Variant> tryReadVariant(SettingRecord r);

  static std::string readText(SettingRecord r) { return tryReadText(r).value_or(std::string()); }
  static int16_t readInteger(SettingRecord r) { return tryReadInteger(r).value_or(0); }
  static Variant readVariant(SettingRecord r) { return tryReadVariant(r).value_or(Variant{}); }

  [[nodiscard]] static bool writeText(SettingRecord r, std::string_view text);
  [[nodiscard]] static bool writeInteger(SettingRecord r, int16_t value);
  [[nodiscard]] static bool writeVariant(SettingRecord r, const Variant& value);

  // Records hold at most this many characters of text.
  static int textCapacity(SettingRecord r);
};

// The shell's read rules for its own records.
namespace settings {
// 9 (smaller screen) when the first three characters are exactly "Yes", else 0.
int16_t screenModeFromSetting(std::string_view stored);
// 99 (top toolbar hidden) when the text is "OFF" after trailing blanks go.
int16_t topToolbarHiddenFromSetting(std::string_view stored);
// Empty or the empty text: the colour 16711680. "Def" (trailing blanks
// removed): the text "Def", for the window to resolve to its default colour.
// Anything else as stored.
Variant mainBackgroundFromSetting(const Variant& stored);
}  // namespace settings

