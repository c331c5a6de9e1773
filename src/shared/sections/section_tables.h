#pragma once
// What the section windows' toolbars hold and do, one table per window, the
// main panel's placement under the top toolbar, and each background
// selector's values. Plain data and arithmetic; the widgets are in
// section_toolbars.h and background_selector.h.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shared/variant_value.h"

#include "shared/window_colors.h"

namespace sections {

using window_colors::SectionId;

inline constexpr int kTopButtonCount = 49;

// What a top-toolbar button does when pressed.
enum class TopPress {
  Section,  // status "Loading", then the window's Exit command
  Nothing,  // sections outside the program: disabled in every window
  WebSite,  // status "Launching Web Site", the maker's web site, status back
  Help,     // the window's Help command
  Exit,     // the window's Exit command
};

struct TopButton {
  const char* tooltip;
  TopPress press;
};
// Button 1 to 49.
const TopButton& topButton(int index);

struct SideButton {
  const char* tooltip;
  const char* command;  // the window's handler that the button runs
};

struct SectionToolbarValues {
  SectionId window;
  int ownSectionButton;               // disabled at load; 0 for none
  std::vector<SideButton> side;       // in button order, from 1
  bool restoresLayout;                // at activation and at the top-toolbar restore
  bool hasPrintPanel;                 // side buttons only beep while it is open
  int activationCorrection;           // twips taken off the panel's top at activation
};
const SectionToolbarValues& sectionToolbarValues(SectionId w);

// Disabled at load in every window.
inline constexpr int kDisabledEverywhere[] = {45, 46};

inline constexpr const char* kStatusLoading = "Loading";
inline constexpr const char* kStatusLaunchingWebSite = "Launching Web Site";
inline constexpr const char* kRestoreTopToolbar = "Click to Restore Top Toolbar";
inline constexpr const char* kRestoreSideToolbars = "Click to Restore Side Toolbars";

// The top toolbar's layout entry in the desktop's settings store.
inline constexpr const char* kLayoutKey = "Tvlt42";
inline constexpr const char* kLayoutSubkey = "User1";
inline constexpr const char* kLayoutValue = "Toolbar1";

// A stored layout: the indexes of the buttons shown, in their order,
// separated by commas ("1,28,47,48,49"). Nothing when the text is not one
// (empty, an unknown index, a repeat), so the toolbar keeps its design.
std::optional<std::vector<int>> parseToolbarLayout(std::string_view text);

// The main panel's place, in twips, in single precision as the windows
// compute it. H and W are the main screen's height and width.
float mainPanelTopUnderToolbar(int32_t mainHeight, int32_t panelHeight, int32_t statusHeight,
                               int32_t toolbarTop, int32_t toolbarHeight, int correction);
float mainPanelTopWithoutToolbar(int32_t mainHeight, int32_t panelHeight);
float mainPanelLeft(int32_t mainWidth, int32_t panelWidth);

// ---- Background selector: sixteen thumbnails, a frame and four buttons ----

// The windows that carry one.
enum class SelectorOwner { Startfrm, Shoplist, Form24 };

enum class BackgroundAction { SelectColor, UseDefault, UseAbove, Cancel };

struct BackgroundButton {
  int index;  // in the window's button array
  BackgroundAction action;
  const char* caption;
  int left, width;  // twips
};

// How the background in use is matched to a thumbnail at opening: "WP"
// upper-cased first, or only as it stands.
enum class FrameMatch { AnyCase, AsStored };

// Where the panel opens: centred on the window and raised above its middle,
// or centred across the main panel with its design top.
enum class SelectorPlace { AboveMiddle, AcrossMainPanel };

// When a choice reaches its setting: at once by the window's save, or at
// the window's Exit (only when a choice is pending, or always).
enum class ChoiceStore { EachChoice, AtExitWhenPending, AtExitAlways };

// The window's codes for the kind of choice waiting to be stored.
struct ChoiceCodes {
  int16_t none, color, byDefault, picture;
};

struct BackgroundSelectorValues {
  const char* panelName;    // the panel's control name
  const char* caption;      // its title, also its accessible name
  const char* buttonArray;  // the buttons' control array
  std::vector<BackgroundButton> buttons;  // in tab order
  const char* note;         // a line under the buttons; nullptr for none
  int width, height;        // the panel, twips
  ChoiceStore store;
  const char* defaultWord;  // what a default choice is stored as
  ChoiceCodes codes;
  FrameMatch frameMatch;
  SelectorPlace place;
  int raiseAboveMiddle;     // twips, for AboveMiddle
  // The rest of the window edits nothing while the panel shows (a grid's
  // selector, over the list it colours); the main screen stays usable.
  bool holdsWindow;
};
const BackgroundSelectorValues& backgroundSelectorValues(SelectorOwner owner);

// The four buttons in tab order, every owner alike but for the index of
// "&Select Color Background" in the control array.
std::vector<BackgroundButton> backgroundSelectorButtons(int selectColorIndex);

// The thumbnail (0 to 15) the background in use frames at opening; nothing
// for a colour, a text or a name outside the sixteen.
std::optional<int> framedThumbnail(const Variant& background, FrameMatch match);

// The panel's top-left corner in twips. `area` is the window for
// AboveMiddle and the main panel for AcrossMainPanel, whose top stays
// `currentTop`.
struct TwipsPoint {
  int32_t left, top;
  bool operator==(const TwipsPoint&) const = default;
};
TwipsPoint selectorPlace(const BackgroundSelectorValues& v, int32_t areaWidth,
                         int32_t areaHeight, int32_t panelWidth, int32_t panelHeight,
                         int32_t currentTop);

}  // namespace sections
