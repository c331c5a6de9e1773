#pragma once
// The colour rules that every section window repeats: how a stored colour
// text reads and is written, the refusals of a conflicting colour, the
// questions asked, and each window's records and fallbacks. No widgets here;
// the window side is in shared/sections/window_color_ui.h.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/settings_store.h"

namespace window_colors {

// Colour numbers are BGR; a negative number (top bit set) names a system
// colour of the desktop, resolved to the current palette when shown.
inline constexpr int32_t kSystemBit = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t systemColor(int index) { return kSystemBit | index; }
inline constexpr int32_t kSystemScrollBar = systemColor(0);
inline constexpr int32_t kSystemDesktop = systemColor(1);
inline constexpr int32_t kSystemActiveCaption = systemColor(2);
inline constexpr int32_t kSystemMenu = systemColor(4);
inline constexpr int32_t kSystemWindow = systemColor(5);  // a text box's background
inline constexpr int32_t kSystemWindowFrame = systemColor(6);
inline constexpr int32_t kSystemMenuText = systemColor(7);
inline constexpr int32_t kSystemWindowText = systemColor(8);  // a text box's text
inline constexpr int32_t kSystemHighlight = systemColor(13);
inline constexpr int32_t kSystemHighlightText = systemColor(14);
inline constexpr int32_t kSystemButtonFace = systemColor(15);  // a label's, a panel's background
inline constexpr int32_t kSystemButtonShadow = systemColor(16);
inline constexpr int32_t kSystemGrayText = systemColor(17);
inline constexpr int32_t kSystemButtonText = systemColor(18);  // a label's text
inline constexpr int32_t kSystemButtonHighlight = systemColor(20);
inline constexpr int32_t kSystemInfoText = systemColor(23);
inline constexpr int32_t kSystemInfoBackground = systemColor(24);
inline constexpr int kLastSystemIndex = 24;

bool isSystemColor(int32_t color);

// Palette colours the rules name.
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kDarkCyan = 8421376;
inline constexpr int32_t kLightGrey = 12632256;

// The stored word for the window's default colour; compared exactly.
inline constexpr std::string_view kDefaultWord = "Default";

// A colour number as stored: blanks around allowed, an optional minus,
// decimal digits. Only a plain colour (0 to 16777215) or a system colour is
// a colour; anything else, the empty text included, is not.
std::optional<int32_t> parseColorNumber(std::string_view text);
// The decimal digits of a colour number, "-" in front when negative.
std::string formatColorNumber(int32_t color);

// A stored panel colour (trailing blanks removed first; blanks at both ends
// when trimBoth).
struct PanelSetting {
  enum Kind { Default, Color, Unusable } kind = Unusable;
  int32_t color = 0;
};
PanelSetting readPanelSetting(std::string_view stored, bool trimBoth = false);
// What a save writes: the word when the default is the chosen colour.
std::string panelSettingText(bool defaultChosen, int32_t shownColor);

// "WP" followed by 1 to 16, any case: the pictures beside the program.
bool isWallpaperName(std::string_view name);

// A stored grid background. A text that begins with "WP" (blanks at both
// ends ignored for the test) is a picture; only a known picture name
// becomes a file name, so any other such text shows no picture.
struct GridBackground {
  enum Kind { Picture, NoPicture, Default, Color, Unusable } kind = Unusable;
  std::string picture;  // Picture: the name without trailing blanks
  int32_t color = 0;    // Color
};
GridBackground readGridBackground(std::string_view stored);

// A stored text colour: trailing blanks removed, then a colour number.
std::optional<int32_t> readTextColor(std::string_view stored);

// ColorConflictCheck: a colour is refused when it equals one of the colours
// the window must keep readable. Colours are compared as shown (system
// colours already resolved by the caller).
bool colorConflicts(int32_t candidate, std::span<const int32_t> refused);

// The Recipe File window's refused palette colours: dark blue, blue, dark
// red and red (its coloured texts would vanish on them).
inline constexpr int32_t kRecipeRefusedColors[] = {8388608, 16711680, 128, 255};

// Questions and their titles. Line breaks are CR, as the message box keeps them.
inline constexpr const char* kPickQuestion =
    "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will "
    "appear.\rNo = Current System Default Color will be selected.";
inline constexpr const char* kPickTitle = "Panel Color";
inline constexpr const char* kAskSavePanel = "Save changes made to Panel Color?";
inline constexpr const char* kAskSavePanelAndText = "Save changes made to Panel and or Text Color?";
inline constexpr const char* kAskSaveTitle = "Color Changes";
inline constexpr const char* kSaveFailed =
    "The color changes could not be saved.  The settings file cannot be written.";

// A window's colour state. PanelColorChanged: a colour was applied since
// the window was opened (cleared by the window's unload). PanelColorDefault:
// the panel shows the default colour, so a save writes the word.
// PendingGridChoice: 0 none, 1 colour, 2 default, 3 picture; with
// GridBackgroundValue the grid background choice waiting to be stored.
struct WindowColorState {
  int16_t PanelColorChanged = 0;
  int16_t PanelColorDefault = 0;
  int16_t ColorPickMode = 0;  // 0 panel, 1 grid background, 2 text
  int16_t PendingGridChoice = 0;
  std::string GridBackgroundValue;
};

// How a window stores its grid background.
enum class GridBackgroundSave { Never, WhenChosen, Always };

// One section window's colour records and rules.
struct WindowColorValues {
  const char* window;
  std::optional<SettingRecord> panelRecord;
  int32_t panelFallback = kLightGrey;   // for an empty or unusable record
  bool panelTrimBoth = false;           // "Default" compared after trimming both ends
  std::optional<SettingRecord> gridBackgroundRecord;
  std::optional<SettingRecord> textRecord;
  std::optional<int32_t> textFallback;  // none: a bad record leaves the design colour
  const char* askSaveText = nullptr;    // nullptr: the window never asks
  bool savesPanel = false;
  bool savesText = false;
  GridBackgroundSave savesGridBackground = GridBackgroundSave::Never;
  // A loaded "Default" panel stays the default word at the next save;
  // else the save writes the colour it stands for.
  bool loadedDefaultStaysDefault = true;
};

enum class SectionId { Shoplist, Foodg, Convform, Zcalandar, Form24, Form5 };
const WindowColorValues& windowColorValues(SectionId w);

}  // namespace window_colors
