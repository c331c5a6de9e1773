/*
 * Turns stored colour texts into typed settings and back, and supplies the table of records and
 * fallbacks for each section window. The panel, grid and text readers trim the stored text and end
 * in parseColorNumber, so one range check decides what counts as a colour in all three. Text that
 * fits no form comes back as Unusable or an empty optional, never as an error. The functions keep
 * no state besides the constant tables.
 */
#include "shared/window_colors.h"
#include "platform/text_rules.h"

#include <cctype>

namespace window_colors {

// Clearing the top bit leaves the index: -2147483633 gives 15 and passes, while -1 gives
// 2147483647 and fails.
bool isSystemColor(int32_t color) {
  return color < 0 && (color & ~kSystemBit) <= kLastSystemIndex;
}

std::optional<int32_t> parseColorNumber(std::string_view text) {
  text = platform::text::trimmed(text);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Ten digits are enough for 2147483648, the magnitude of the lowest system colour, and keep the
  // sum far inside 64 bits. Leading zeros count towards the ten.
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value >= 0 && value <= 0xFFFFFF) return static_cast<int32_t>(value);
  // The lower bound is tested before the cast, so the value fits 32 bits when isSystemColor sees
  // it. Accepted negatives run from -2147483648 to -2147483624.
  if (value >= INT32_MIN && value < 0 && isSystemColor(static_cast<int32_t>(value)))
    return static_cast<int32_t>(value);
  return std::nullopt;
}

std::string formatColorNumber(int32_t color) { return std::to_string(color); }

PanelSetting readPanelSetting(std::string_view stored, bool trimBoth) {
  // The choice of trimming matters for the word alone: " Default" needs trimBoth, but " 255" reads
  // as a colour either way because parseColorNumber trims again.
  stored = trimBoth ? platform::text::trimmed(stored) : platform::text::trimmedRight(stored);
  if (stored == kDefaultWord) return {PanelSetting::Default, 0};
  if (auto c = parseColorNumber(stored)) return {PanelSetting::Color, *c};
  return {};
}

std::string panelSettingText(bool defaultChosen, int32_t shownColor) {
  return defaultChosen ? std::string(kDefaultWord) : formatColorNumber(shownColor);
}

bool isWallpaperName(std::string_view name) {
  if (name.size() < 3 || name.size() > 4) return false;
  if (std::toupper(static_cast<unsigned char>(name[0])) != 'W' ||
      std::toupper(static_cast<unsigned char>(name[1])) != 'P')
    return false;
  int n = 0;
  for (char c : name.substr(2)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    n = n * 10 + (c - '0');
  }
  // The first digit may not be 0, so "WP1" and "WP16" pass while "WP01" and "WP17" fail.
  return name[2] != '0' && n >= 1 && n <= 16;
}

GridBackground readGridBackground(std::string_view stored) {
  const std::string_view trimmed = platform::text::trimmed(stored);
  const std::string_view text = platform::text::trimmedRight(stored);
  if (trimmed.size() >= 2 && std::toupper(static_cast<unsigned char>(trimmed[0])) == 'W' &&
      std::toupper(static_cast<unsigned char>(trimmed[1])) == 'P') {
    // The name is tested with its leading blanks still on: "WP3 " gives the picture "WP3", but "
    // WP3" gives NoPicture.
    if (isWallpaperName(text)) return {GridBackground::Picture, std::string(text), 0};
    return {GridBackground::NoPicture, {}, 0};
  }
  if (text == kDefaultWord) return {GridBackground::Default, {}, 0};
  if (auto c = parseColorNumber(text)) return {GridBackground::Color, {}, *c};
  return {};
}

std::optional<int32_t> readTextColor(std::string_view stored) {
  return parseColorNumber(platform::text::trimmedRight(stored));
}

bool colorConflicts(int32_t candidate, std::span<const int32_t> refused) {
  for (int32_t r : refused)
    if (r == candidate) return true;
  return false;
}

const WindowColorValues& windowColorValues(SectionId w) {
  using namespace settings;
  // The values are positional, so they must follow the field order of WindowColorValues.
  static const WindowColorValues kShoplist{
      "Shoplist", ShoppingPanelColorSetting, kDarkCyan, false, GridBackgroundSetting,
      GridTextColorSetting, kBlack, kAskSavePanelAndText, true, true,
      GridBackgroundSave::WhenChosen};
  static const WindowColorValues kFoodg{
      "Foodg", FoodGuidePanelColorSetting, kLightGrey, false, GridBackgroundSetting,
      GridTextColorSetting, kBlack, kAskSavePanel, true, false, GridBackgroundSave::Never};
  static const WindowColorValues kConvform{
      "Convform", std::nullopt, kLightGrey, false, GridBackgroundSetting, GridTextColorSetting,
      kBlack, nullptr, false, false, GridBackgroundSave::Never};
  static const WindowColorValues kZcalandar{
      "Zcalandar", PlannerPanelColorSetting, kLightGrey, false, GridBackgroundSetting,
      PlannerTextColorSetting, std::nullopt, kAskSavePanelAndText, true, true,
      GridBackgroundSave::Never};
  static const WindowColorValues kForm24{
      "Form24", StoragePanelColorSetting, kDarkCyan, true, StorageGridBackgroundSetting,
      StorageGridTextColorSetting, kBlack, kAskSavePanelAndText, true, true,
      GridBackgroundSave::Always, false};
  static const WindowColorValues kForm5{
      "Form5", RecipePanelColorSetting, kLightGrey, false, GridBackgroundSetting,
      GridTextColorSetting, kBlack, kAskSavePanel, true, false, GridBackgroundSave::Never};
  switch (w) {
    case SectionId::Shoplist: return kShoplist;
    case SectionId::Foodg: return kFoodg;
    case SectionId::Convform: return kConvform;
    case SectionId::Zcalandar: return kZcalandar;
    case SectionId::Form24: return kForm24;
    case SectionId::Form5: return kForm5;
  }
  // Reached only by a value outside the enumerators.
  return kForm5;
}

}  // namespace window_colors
