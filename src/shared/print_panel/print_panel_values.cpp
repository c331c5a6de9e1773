/*
 * Holds the fixed print panel settings of four windows: messages, captions, default sizes, control
 * names, guide line setting and command buttons. The records are constants built once, and
 * printPanelValues is the way to them from outside. The command lists stand above the records
 * because objects in one file are built in the order they are defined.
 */
#include "shared/print_panel/print_panel_values.h"

namespace print_panel {

namespace {

using enum PanelCommand;

// The Recipe File window has "&Select Additional Recipes" among its commands.
const std::vector<CommandButton> kRecipeCommands = {
    {0, PrinterFont, "Printer &Font", 195, 5160, 1560},
    {1, PageSetup, "&Page Setup", 1875, 5160, 1560},
    {3, CopyPage, "C&opy Current Page", 195, 5590, 3240},
    {4, WindowOwn, "&Select Additional Recipes", 195, 5975, 3240},
    {5, Print, "&Print", 195, 6345, 3240},
    {2, Cancel, "&Cancel", 195, 6730, 3240},
};

// Without the additional recipes button, Print takes number 4 instead of 5 and sits lower, at
// 6160. Rows run down the panel, not by number: Cancel is 2 but comes last. The two half-width
// buttons end where the full ones do, 1875 + 1560 = 195 + 3240 = 3435.
const std::vector<CommandButton> kSectionCommands = {
    {0, PrinterFont, "Printer &Font", 195, 5160, 1560},
    {1, PageSetup, "&Page Setup", 1875, 5160, 1560},
    {3, CopyPage, "C&opy Current Page", 195, 5590, 3240},
    {4, Print, "&Print", 195, 6160, 3240},
    {2, Cancel, "&Cancel", 195, 6730, 3240},
};

const PrintPanelValues kForm5{
    SectionId::Form5, nullptr, "Print", "Print Worksheet", "12", false, "12",
    "SSCommand1", "SSCommand2", 115, 230, 96, settings::RecipeGuideLinesSetting, kRecipeCommands,
    "All Entries with Data Will Print", nullptr, false,
    "SSFrame80(0)", "SSFrame80(2)", "SSFrame80(1)", "Frame3", "SSOption81", "SSOption82"};

const PrintPanelValues kShoplist{
    SectionId::Shoplist, "There are currently No Entries to Print!", "Print",
    "Print worksheet", "12", true, nullptr, "SSCommand4", "SSCommand5", 75, 145, 96,
    settings::ShoppingGuideLinesSetting, kSectionCommands, "Print all Gridlines with data",
    "Only Rows with a To Do Item", false,
    "SSFrame80(0)", "SSFrame80(2)", "SSFrame80(1)", "Frame3", "SSOption81", "SSOption82"};

// This window's controls are named Frame80 and Option81 without the SS prefix, and its frames run
// 0, 1, 2, 3 where the other records have 0, 2, 1 and Frame3, so the names cannot be copied
// between records.
const PrintPanelValues kZcalandar{
    SectionId::Zcalandar, "There are no Entries to print.", "Print", nullptr, "14", true,
    nullptr, "SSCommand1", "SSCommand2", 90, 180, 76, settings::PlannerGuideLinesSetting,
    kSectionCommands, "All Data Will Be Printed", nullptr, false,
    "Frame80(0)", "Frame80(1)", "Frame80(2)", "Frame80(3)", "Option81", "Option82"};

const PrintPanelValues kForm24{
    SectionId::Form24, nullptr, "Print", nullptr, "14", true, nullptr, "SSCommand1",
    "SSCommand2", 90, 160, 76, settings::StorageGuideLinesSetting, kSectionCommands,
    "Select from Options Below", nullptr, true,
    "SSFrame80(0)", "SSFrame80(2)", "SSFrame80(1)", "Frame3", "SSOption81", "SSOption82"};

}  // namespace

// The pointer refers to a constant of this module and must not be deleted; a window without a
// record gives null.
const PrintPanelValues* printPanelValues(SectionId w) {
  switch (w) {
    case SectionId::Form5: return &kForm5;
    case SectionId::Shoplist: return &kShoplist;
    case SectionId::Zcalandar: return &kZcalandar;
    case SectionId::Form24: return &kForm24;
    default: return nullptr;
  }
}

}  // namespace print_panel
