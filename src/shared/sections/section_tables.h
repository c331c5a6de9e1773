#pragma once
// What the section windows' toolbars hold and do, one table per window, and
// the main panel's placement under the top toolbar. Plain data and
// arithmetic; the widgets are in section_toolbars.h.
#include <cstdint>
#include <vector>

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

}  // namespace sections
