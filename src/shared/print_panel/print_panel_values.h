#pragma once
// What each section window's print panel holds and does differently: one
// table of values per window. Plain data; the panel is print_preview_panel.h.
#include <vector>

#include "shared/settings_store.h"
#include "shared/window_colors.h"

namespace print_panel {

using window_colors::SectionId;

// What a button of the panel's command array does.
enum class PanelCommand { PrinterFont, PageSetup, Cancel, CopyPage, Print, WindowOwn };

struct CommandButton {
  int index;            // in the command array SSCommand80
  PanelCommand command;
  const char* caption;
  int left, top, width;  // twips, relative to the panel
};

struct PrintPanelValues {
  SectionId window;
  // The opener's refusal when there is nothing to print; nullptr: never.
  const char* refusedWhenEmpty;
  const char* statusText;           // status panel 1 while the panel is open
  const char* worksheetStatusText;  // the same for a worksheet; nullptr: none
  // The size the print font takes at opening when it is not above 0, and
  // (screenFontSetsSize) whenever the font source has a screen font.
  const char* defaultSizeText;
  bool screenFontSetsSize;
  const char* sizeAtLoad;  // what the window's load puts in the size; nullptr: nothing
  const char* enlargeButton;
  const char* autoSizeButton;
  int enlargedLeft;       // twips
  int enlargedWidthLess;  // the enlarged preview is the panel's width less this
  int autoSizeLetters;    // letters "n" that must fit the page width
  SettingRecord guideLinesRecord;
  std::vector<CommandButton> commands;
  const char* printRangeCaption;
  // What the Print Range option says until an opener sets printRangeCaption;
  // nullptr: printRangeCaption from the start.
  const char* designRangeCaption;
  bool zeroMarginsOnPageSetup;
  // Control names: the Menu Planner builds its panel from plain frames and
  // option boxes.
  const char* printRangeFrame;
  const char* printOptionsFrame;
  const char* displayOptionsFrame;
  const char* sampleFrame;
  const char* printRangeOption;
  const char* guideLinesOption;
};

// The four windows that carry the panel; nullptr for any other.
const PrintPanelValues* printPanelValues(SectionId w);

inline constexpr int kPrintPanelHelpTopic = 1014;

inline constexpr const char* kCopiedMessage = "Current Page has been copied to the Windows Clipboard.";
inline constexpr const char* kCopyFailedMessage =
    "Current Page could not be copied to the Windows Clipboard.";
inline constexpr const char* kCopyTitle = "Copy Option";
inline constexpr const char* kGuideLinesNotSaved =
    "The guide lines choice could not be saved.  The settings file cannot be written.";
inline constexpr const char* kGuideLinesTitle = "Disk Error";

}  // namespace print_panel
