#pragma once
// Where a click on the storage grid sends the Input Box: from the clicked
// column, the row's texts and the pending entry, which cell an entry opens
// for, which guidance message shows, and whether the calendar opens. The
// window's click handler carries the answer out.
#include <string_view>

namespace storage {

enum class GuidanceMessage { None, AllViewOnly, ItemNameFirst, NoAmountOnHand };

struct GridClick {
  bool categoryView;      // "&All" enabled
  int row, col;           // the clicked (current) cell, grid row
  std::string_view cell;  // its text
  std::string_view item;  // column 0 of the row
  std::string_view onHand;  // column 4 of the row
  int inputColumn;        // the pending entry's column
};

struct ClickRoute {
  GuidanceMessage message = GuidanceMessage::None;
  bool hideCalendar = false;
  bool hideCopyItem = false;
  bool showCalendar = false;   // and read the date cell into it
  bool activate = false;       // ActivateInputBox at (inputRow, currentCol)
  int currentCol;              // where the grid's cursor ends
  int inputColumn, inputRow;   // the pending entry after the click
};

ClickRoute RouteGridClick(const GridClick& click, int inputRow);

inline constexpr std::string_view kGridEntryTitle = "Grid Entry";
inline constexpr std::string_view kAllViewOnlyMessage =
    "These entries can only be entered or changed when All data is selected!";
inline constexpr std::string_view kItemNameFirstMessage = "Please enter Storage Item Name First!";
inline constexpr std::string_view kNoAmountOnHandMessage =
    "There is No Amount On Hand Total for this Storage Item\rfrom which to Remove Amount Used!";
inline constexpr std::string_view kSelectLocationMessage = "Please first select Grid location for input.";
inline constexpr std::string_view kSelectLocationTitle = "Grid Entry Routine";

// The Input Box's typing limit for an entry into `col`.
inline int InputBoxLimit(int col) { return col == 0 ? 20 : 8; }

}  // namespace storage
