#pragma once
// The Shopping List Maker window: the item grid with its two display
// orders, the item, amount and trip-date boxes, the Amount Entry Panel, the
// list files named by the trip date, the window colours and the section
// frame around them.
//
// Controls are members under their own names at their design places in
// twips. Handlers are grouped by concern, each group in its own
// shoplist_*.cpp file.
#include <QDate>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/controls.h"
#include "shared/dates.h"
#include "shared/sections/section_window.h"
#include "shared/sections/window_color_ui.h"
#include "shopping_list/list/grocery_names.h"
#include "shopping_list/list/list_model.h"
#include "recipe_card/recipe_files.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class Open1;

namespace platform {
class Grid;
class MonthView;
}  // namespace platform
namespace sections {
class BackgroundSelector;
}  // namespace sections
namespace print_panel {
class PrintPreviewPanel;
struct FontSource;
}  // namespace print_panel

class Shoplist : public sections::SectionWindow {
  Q_OBJECT
 public:
  Shoplist();
  ~Shoplist() override;

  // ---- menus -----------------------------------------------------------------
  QMenu* mO = nullptr;  // "&Options"
  QMenu* mOCB = nullptr;                 // "Select Cook&book"
  std::array<QAction*, 9> mOCB1{};       // indexes 1 to 8
  QAction *mON = nullptr, *mOP = nullptr, *mODeLst = nullptr, *mOBC = nullptr, *mOTC = nullptr,
          *mOC = nullptr, *mOSel = nullptr, *mOR = nullptr, *mODel = nullptr, *mOCl = nullptr,
          *mOW = nullptr, *mOCopy = nullptr, *mOPrt = nullptr, *mOS = nullptr, *mOex = nullptr;
  QMenu* mE = nullptr;                   // "&Edit"
  QAction* mECopy = nullptr;             // "&Copy"
  QAction* mH = nullptr;                 // "&Help"

  // ---- the main panel ----------------------------------------------------------
  platform::CaptionPanel* Panel3D1 = nullptr;
  platform::CaptionPanel* Panel3D2 = nullptr;  // item entry and display order
  platform::CaptionPanel* Panel3D5 = nullptr;  // the grid
  platform::CaptionPanel* Panel3D6 = nullptr;  // item and date commands
  platform::CaptionPanel* Panel3D7 = nullptr;  // list commands
  // 0 "Item Grid Display:", 1 "Type:", 2 "Recipe:", 3 the amount prompt, 4 the date prompt
  std::array<QLabel*, 5> Label2{};
  // 0 item, 1 amount, 2 trip date
  std::array<QLineEdit*, 3> Text1{};
  QComboBox* Combo1 = nullptr;  // the remembered names, under the item box
  std::array<QRadioButton*, 2> SSOption1{};
  std::array<QPushButton*, 14> Command1{};
  platform::Grid* Grid1 = nullptr;
  platform::MonthView* MonthView1 = nullptr;
  QLabel* Label3 = nullptr;     // hidden: the default panel colour
  QLineEdit* Text2 = nullptr;   // hidden: the normal entry colour

  // ---- the Amount Entry Panel -----------------------------------------------------
  platform::CaptionPanel* SSPanel2 = nullptr;
  platform::CaptionPanel* SSPanel3 = nullptr;
  platform::CaptionPanel* SSPanel4 = nullptr;  // covers the keys
  QLabel* Label1 = nullptr;                    // "Amount Entry Panel" / "Amount of ..."
  std::array<QPushButton*, 10> SSCommand2{};   // digits
  std::array<QPushButton*, 14> SSCommand3{};   // measures
  std::array<QPushButton*, 2> SSCommand1{};    // enter, clear

  // ---- the Quick Select Screen ------------------------------------------------------
  platform::CaptionPanel* SSPanel1 = nullptr;
  QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr, *SSFrame4 = nullptr,
            *SSFrame5 = nullptr;
  std::array<QCheckBox*, 90> SSCheck1{};

  // ---- the Recipe Select Screen ------------------------------------------------------
  platform::CaptionPanel* SSPanel5 = nullptr;
  QComboBox* Combo2 = nullptr;  // recipe types
  QComboBox* Combo3 = nullptr;  // the type's recipes
  QLabel* Label8 = nullptr;
  std::array<QCheckBox*, 20> SSCheck2{};

  // ---- the Grid Background Selector: Image3(0..15), Shape2, Command16(0..3), Label20 -----
  sections::BackgroundSelector* SSPanel6 = nullptr;
  QPushButton* Command16(int index) const;

  // ---- frame (shoplist_frame.cpp) --------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void Form_KeyPress(int& keyAscii) override;
  void mOe_Click() override { mOex_Click(); }
  int helpTopic() const override;
  QString captionText() const;
  void Command1_Click(int index);
  void Command1_GotFocus(int index);
  void mO_Click();
  void HideCalendar();
  void SetupItemGrid();
  // "&Save", "&Clear Grid" and their menu items, enabled or disabled together.
  void setListCommandsEnabled(bool on);

  // ---- item grid and list (shoplist_grid.cpp) ---------------------------------------
  void AddItemToList();
  void StoreItemInRow();
  void BuildAlphabeticalList();
  void FillItemGrid();
  void RemoveListEntry();
  void PromptItemFirst();
  void PromptSaveBeforeAction();
  void mOCl_Click();
  void mODel_Click();
  void SSOption1_Click(int index);
  void Grid1_Click();
  void Grid1_GotFocus();
  void Grid1_MouseUp(int button);
  void Grid1_SelChange();
  void Grid1_AfterSort(int col, int order);
  void Grid1_BeforeScrollTip(int row);
  void Text1_Change(int index);
  void Text1_Click(int index);
  void Text1_DblClick(int index);
  void Text1_GotFocus(int index);
  bool Text1_KeyDown(int index, int keyCode);
  void Text1_KeyPress(int index, int& keyAscii);
  bool RowPicked() const;
  void setRowPicked(bool picked);

  // ---- remembered names and quick select (shoplist_names.cpp) ----------------------------
  void LoadGroceryNames();
  void RememberItemName();
  void DeleteRememberedName();
  void TypeAhead();
  void Combo1_Click();
  void Combo1_DropDown();
  void Combo1_GotFocus();
  bool Combo1_KeyDown(int keyCode);
  void Text1_KeyUp(int index, int keyCode);
  void mOSel_Click();
  void SSCheck1_Click(int index);
  void AddQuickSelections();
  void DisableListMenus();
  void EnableListMenus();

  // ---- recipe select (shoplist_recipes.cpp) -------------------------------------------
  void mOR_Click();
  void mOCB1_Click(int index);
  void CkbkTitle();
  void PrepareRecipeSelect();
  void Combo2_Click();
  void Combo3_GotFocus();
  void Combo3_Click();
  void ShowRecipeIngredients();
  void SSCheck2_Click(int index);
  void AddCheckedIngredients();
  void AddCheckedIngredientsWithAmounts();
  void ClearIngredientChecks();
  // Reads the cookbook setting and titles (load steps 14 and 15).
  void LoadCookbookChoice();
  QString recipeSelectStatus() const;

  // ---- amount keys (shoplist_amounts.cpp) ---------------------------------------------
  void SSCommand1_Click(int index);
  void SSCommand2_Click(int index);
  void SSCommand3_Click(int index);

  // ---- list files and trip date (shoplist_files.cpp, shoplist_dates.cpp) --------------
  // Writes the grid to the trip date's file; true when it was written.
  bool SaveShoppingList();
  void PromptSaveList();
  void ShowNoSavedLists();
  void mON_Click();
  void mOP_Click();
  void mODeLst_Click();
  void mOS_Click() { SaveShoppingList(); }
  void mOex_Click();
  // The trip date's file name without ".Lst"; empty when the box holds no date.
  std::string tripFileName() const;
  // The date the trip-date box names, read back as the window wrote it.
  std::optional<QDate> tripDate() const;
  // The trip date's line in the printed and copied list: the long form, or
  // the box's text when it names no date.
  QString tripDateLine() const;
  void Text1_DateChange();
  // The trip date at load (today in the pattern of the date order), after
  // New (today in the system's short form) and after opening a file.
  void startTripDate();
  void newTripDate();
  void openedTripDate(const std::string& fileName);
  void ShowCalendar();
  bool calendarShown() const;
  void setCalendarDate(const QDate& date);
  // A day as a calendar pick and the start-up show it.
  static QString tripDateText(const QDate& date);
  void MonthView1_DateClick(const QDate& date);
  // `text` for `date` into the trip-date box, remembered for reading back.
  void writeTripDate(const QDate& date, const QString& text);
  void MonthView1_SelChange(const QDate& start, const QDate& end);
  void MonthView1_MouseUp(int button);
  // How the window shows its list file dialog: exec() unless set. A test
  // sets it to work the dialog as a user would (it answers through HINFO1).
  std::function<void(Open1&)> runOpen1;

  // ---- print panel (shoplist_print.cpp) -------------------------------------------------
  // The shared panel with VSPrinter1, its commands and displays
  // (SSCommand4 Enlarge, SSCommand5 Auto Size); the list's two options stand
  // in its Print Options frame.
  print_panel::PrintPreviewPanel* SSPanel80 = nullptr;
  QCheckBox* SSCheck80 = nullptr;  // "Print Divider Lines (Every 5 Items)"
  QCheckBox* SSCheck81 = nullptr;  // "Print  Date on each page"
  int16_t PrintLayout = 0;         // 0: dividers printed; 1: not
  int16_t PrintDateFlag = 0;       // 0: the trip date printed under the title; 1: not
  void mOPrt_Click();
  void mOW_Click();
  void SSCheck80_Click();
  void SSCheck81_Click();
  void RenderShoppingList();
  void RenderShoppingWorksheet();
  // The document the panel shows drawn again (font, page set-up, Auto Size).
  void RedrawPrintPreview();

  // ---- copy (shoplist_copy.cpp) ---------------------------------------------------------
  void mE_Click();
  void mECopy_Click();
  void mOCopy_Click() { mECopy_Click(); }
  // Row 1, column 0 becomes the grid's current cell; true when it holds an item.
  bool firstRowHoldsItem();

  // ---- colours (shoplist_colors.cpp) ---------------------------------------------------
  void LoadWindowColors();
  void SaveWindowColors();
  void AskSaveWindowColors();
  void mOC_Click();
  void mOTC_Click();
  // the grid background selector
  void mOBC_Click();
  void Image3_Click(int index);
  void Command16_Click(int index);
  void CloseBackgroundSelector();

  // ---- window state ----------------------------------------------------------------------
  shopping_list::ShoppingList list;
  shopping_list::GroceryNames RememberedNames;
  int16_t ListChanged = 0;
  int16_t GridDisplayOrder = 0;
  int32_t PickedRow = 0;
  int16_t PickedColumn = 0;
  std::string PendingItemText;
  window_colors::WindowColorState colors;  // PanelColorChanged is the window's ColorsChanged
  std::array<std::string, 11> CookbookTitleList;

 protected:
  void restoreDesignState() override;
  void placePanels() override;
  void popupOpening() override;
  void popupClosed() override;

 private:
  // The entry box with the focus is yellow.
  static constexpr int32_t kFocusedEntryColor = 65535;
  // HINFO1::MsgAnswer as New and Open set it: Clear Grid clears without its questions.
  static constexpr double kClearWithoutAsking = 980;
  // The entry box that had the focus back in the normal entry colour.
  void unmarkFocusedEntry();

  // shoplist_layout.cpp
  void buildMenus();
  void buildFrame();
  void buildEntry();
  void buildAmountPanel();
  void buildCalendar();
  void buildQuickSelect();
  void buildRecipeSelect();
  int combo2DesignWidth_ = 0, combo3DesignWidth_ = 0, formDesignWidth_ = 0;  // twips
  std::string RecipeTypeChosen;
  recipe_card::RecipeRecord RecipeSelectRecord;
  // shoplist_recipes.cpp: the types offered, none chosen; no ingredient box
  // shown or ticked, so neither adding exit is enabled.
  void listRecipeTypes();
  void hideIngredientBoxes();
  void showRememberedNames();
  void keepOwnColours();
  // shoplist_dates.cpp: what the window last wrote into the trip-date box.
  shared::dates::WrittenDate tripWritten_;
  // shoplist_frame.cpp
  void connectControls();
  void showOpen1();
  void openListFile(const std::string& name);
  // shoplist_print.cpp
  void buildPrintPanel();
  void restorePrintDesignState();
  void printLoadSteps();
  print_panel::FontSource gridFontSource() const;
  // The panel shows the worksheet: set by Print Worksheet, cleared by an
  // opening of the list.
  bool worksheetShown_ = false;
  // shoplist_colors.cpp
  void setUpColors();
  void buildBackgroundSelector();
  int32_t lastDialogColor_ = 0;
  std::unique_ptr<sections::WindowColors> windowColors_;
};
