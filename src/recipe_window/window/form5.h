#pragma once
// The Recipe File window: the recipe card of the current cookbook, with
// the search panels, the amount calculator, the name change, the cookbook
// titles, the print panel and the section frame around them.
//
// Controls are members under their own names; every control stands at its
// design place in twips (the elastic layout stretches them in full-screen
// display). Handlers are grouped by concern, each group in its own
// form5_*.cpp file.
#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/spelling/spell_component.h"
#include "recipe_card/card_model.h"
#include "recipe_card/print/additional_recipe_slots.h"
#include "recipe_card/spelling/spelling_check.h"
#include "recipe_window/tools/amount_calculator.h"
#include "recipe_window/search/recipe_search.h"
#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "recipe_card/directions_text.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_window.h"
#include "shared/sections/window_color_ui.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace shared_ui::typing {
struct Rule;
}

namespace platform {
class Grid;
class PrintControl;
}  // namespace platform
class Copyfrm1;   // tools
class Importfrm;  // tools

class Form5 : public sections::SectionWindow {
  Q_OBJECT
 public:
  Form5();
  ~Form5() override;

  // The backup and restore utility, shown modal. Until there is one, the
  // Utilities menu's items stay disabled.
  void setBackupUtility(std::function<void()> showModal) { backupUtility_ = std::move(showModal); }

  // ---- menus -----------------------------------------------------------------
  QMenu* mO = nullptr;  // "&Options"
  QAction *mOCr = nullptr, *mOV = nullptr, *mOMo = nullptr, *mODel = nullptr, *mOCal = nullptr,
          *mOP = nullptr, *mOSa = nullptr, *mOChange = nullptr, *mOSpell = nullptr,
          *mOsr = nullptr, *mOW = nullptr, *mOIm = nullptr, *mOex = nullptr, *mOC = nullptr,
          *mOCBTle = nullptr, *mOCopy = nullptr, *mOe = nullptr;
  QAction *mO1 = nullptr, *mO2 = nullptr, *mO3 = nullptr, *mO4 = nullptr, *mO8 = nullptr;
  QMenu* mOCB = nullptr;                  // "Select Cook&book"
  std::array<QAction*, 9> mOCB1{};        // indexes 1 to 8
  QMenu* mEdit = nullptr;                 // "&Edit"
  QAction* mOCo1 = nullptr;               // "&Copy"
  QMenu* mU = nullptr;                    // "&Utilities"
  QAction *mUB = nullptr, *mUR = nullptr;
  QAction* mH = nullptr;                  // "&Help"

  // ---- card panel ------------------------------------------------------------
  platform::CaptionPanel* Panel3D1 = nullptr;
  QLabel* Label25 = nullptr;              // "Type:"
  QComboBox* Combo1 = nullptr;            // recipe type
  platform::SimpleCombo* Combo2 = nullptr;  // recipe picker
  QLineEdit* Text8 = nullptr;             // recipe name, under the picker
  platform::CaptionPanel* SSPanel4 = nullptr;       // the mode panel
  // The card's captions (0-11), the word search's prompt (12), the
  // calculator's captions and note (13-15), and the right column's
  // ingredient headings (16-18).
  std::array<QLabel*, 19> Label1{};
  platform::CaptionPanel* SSPanel1 = nullptr;       // the command buttons
  QPushButton *Command16 = nullptr, *Command1 = nullptr, *Command2 = nullptr,
              *Command5 = nullptr, *Command4 = nullptr, *Command8 = nullptr,
              *Command7 = nullptr, *Command6 = nullptr, *Command25 = nullptr,
              *Command3 = nullptr;
  std::array<QLineEdit*, 20> Text1{};     // amounts, index = line - 1
  std::array<QLineEdit*, 20> Text4{};     // measures
  std::array<QLineEdit*, 20> Text5{};     // ingredients
  QPlainTextEdit* Text2 = nullptr;        // directions
  QLabel* Label12 = nullptr;              // "Length (Max. = 1000) :"
  QLabel* Label13 = nullptr;              // the directions counter
  QLineEdit* Text3 = nullptr;             // oven temperature
  QLineEdit* Text7 = nullptr;             // cooking time
  QLineEdit* Text6 = nullptr;             // yield
  QComboBox* Combo4 = nullptr;            // yield unit
  QComboBox* Combo3 = nullptr;            // amount pick list
  QComboBox* Combo5 = nullptr;            // singular measures
  QComboBox* Combo6 = nullptr;            // plural measures
  platform::CaptionPanel* SSPanel3 = nullptr;       // "Current Recipe Names"
  QListWidget* List1 = nullptr;
  QLabel* Label2 = nullptr;               // hidden: the default panel colour
  QLineEdit* Text11 = nullptr;            // hidden: the normal entry colour

  // ---- search options, word search and ingredient search ---------------------
  platform::CaptionPanel* SSPanel6 = nullptr;       // "Search Options"
  QPushButton *Command11 = nullptr, *Command12 = nullptr, *Command18 = nullptr;
  platform::CaptionPanel* SSPanel2 = nullptr;       // "Search Files by Recipe"
  QLineEdit* Text10 = nullptr;
  QPushButton *Command14 = nullptr, *Command17 = nullptr, *Command15 = nullptr,
              *Command13 = nullptr;
  platform::Grid* Grid1 = nullptr;
  QLabel* Label32 = nullptr;
  platform::CaptionPanel* SSPanel7 = nullptr;       // "No Matching Recipes were found!"
  QListWidget* List2 = nullptr;           // hidden, sorted
  platform::CaptionPanel* SSPanel8 = nullptr;       // "Search Recipes by Ingredient"
  QLabel* Label3 = nullptr;               // "Select Type of Recipe - If Desired -"
  QComboBox* Combo7 = nullptr;
  QLabel* Label4 = nullptr;               // "Enter Search Ingredient(s) -"
  QLineEdit *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;
  std::array<QLabel*, 2> Label15{};       // "(Optional)" beside Text13 and Text14
  QGroupBox* Frame1 = nullptr;            // "Multi-Ingredient Options"
  std::array<QRadioButton*, 2> SSOption1{};
  QPushButton *Command19 = nullptr, *Command22 = nullptr, *Command20 = nullptr,
              *Command21 = nullptr;
  platform::Grid* Grid2 = nullptr;
  QLabel* Label7 = nullptr;
  platform::CaptionPanel* SSPanel9 = nullptr;       // "No Matching Ingredients were found!"
  QListWidget* List3 = nullptr;           // hidden, sorted

  // ---- search: commands, panels and result grids (form5_search*.cpp) ---------
  void mOsr_Click();
  void Command16_Click();
  void Command11_Click();
  void Command12_Click();
  void Command18_Click();
  void Command13_Click();
  void Command21_Click();
  void Command15_Click();
  void Command20_Click();
  void RestoreRecipeCommands();
  void CloseSearchOptions();
  void SetupWordResultGrid();
  void SetupIngredientResultGrid();
  void ReportNoRecipesOfType(const std::string& type);
  // the word search
  void Command14_Click();
  void Command17_Click();
  void Text10_GotFocus();
  void Text10_LostFocus();
  // the ingredient search
  void Command19_Click();
  void Command22_Click();
  void SSOption1_Click(int index);
  void Text12_Change();
  void Text13_Change();
  void Text14_Change();
  void Combo7_DropDown();
  void Combo7_DblClick();
  // the result grids; x and y in twips from the grid's top left
  void Grid1_MouseDown(int button, int shift, int x, int y);
  void Grid1_Click();
  void Grid1_DblClick();
  void Grid1_MouseUp(int button, int shift, int x, int y);
  void Grid1_KeyPress(int keyAscii);
  void Grid1_BeforeSort(int col, int order);
  void Grid1_AfterSort(int col, int order);
  void Grid1_BeforeScrollTip(int row);
  void Grid2_MouseDown(int button, int shift, int x, int y);
  void Grid2_Click();
  void Grid2_DblClick();
  void Grid2_MouseUp(int button, int shift, int x, int y);
  void Grid2_KeyDown(int keyCode, int shift);
  void Grid2_KeyPress(int keyAscii);
  void Grid2_BeforeSort(int col, int order);
  void Grid2_AfterSort(int col, int order);
  void Grid2_BeforeScrollTip(int row);
  // ---- end of search ------------------------------------------------------------

  // ---- amount calculator -------------------------------------------------------
  platform::CaptionPanel* SSPanel5 = nullptr;       // "Recipe Amount Calculator"
  QLabel *Label20 = nullptr, *Label21 = nullptr, *Label24 = nullptr;
  QLineEdit* Text9 = nullptr;
  QPushButton *Command9 = nullptr, *Command10 = nullptr;

  // ---- tools: amount calculator, exchange files, copy (begin) ------------------
  // form5_calculator.cpp
  void mOCal_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  bool Text9_KeyDown(int keyCode);   // true when the key is taken (Enter)
  void Text9_KeyUp(int keyCode);
  // form5_exchange.cpp
  void mOIm_Click();
  void mOex_Click();
  void ExportRecipe();
  // form5_copy.cpp
  void mOCo1_Click();
  void mOCopy_Click();
  // How the window shows its modal dialogs: exec() unless set. A test sets
  // them to work the dialog as a user would (it answers through HINFO1).
  std::function<void(Importfrm&)> runImportfrm;
  std::function<void(Copyfrm1&)> runCopyfrm1;
  int16_t SavingForImport = 0;  // 1 while the import's own save question runs
  // ---- tools (end) ----------------------------------------------------------------

  // ---- recipe name change ------------------------------------------------------
  platform::CaptionPanel* SSPanel10 = nullptr;
  QLabel *Label5 = nullptr, *Label6 = nullptr;
  QLineEdit *Text15 = nullptr, *Text16 = nullptr;
  QPushButton *Command23 = nullptr, *Command24 = nullptr;

  // ---- older recipe file conversion ---------------------------------------------
  platform::CaptionPanel* SSPanel11 = nullptr;
  QLabel* Label11 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

  // ---- cookbook titles ---------------------------------------------------------
  platform::CaptionPanel* SSPanel12 = nullptr;      // "Cookbook Titles"
  std::array<QLabel*, 8> Label14{};
  std::array<QLineEdit*, 8> Text17{};
  QPushButton *SSCommand4 = nullptr, *SSCommand3 = nullptr;

  // ---- print panel -------------------------------------------------------------
  // The shared print panel holds VSPrinter1, the Enlarge and Auto Size
  // buttons SSCommand1 and SSCommand2, the frames SSFrame80, SSOption81,
  // SSOption82, Label80, Panel3D80, Frame3, Panel3d82 and the commands
  // SSCommand80 under their own names. The window's own print options stand
  // in it: the layouts in SSFrame80(2), the amount format in Frame2, and the
  // Select Additional Recipes panel over the whole of it.
  print_panel::PrintPreviewPanel* SSPanel80 = nullptr;
  std::array<QRadioButton*, 4> SSOption83{};
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 2> SSOption80{};
  platform::CaptionPanel* SSPanel13 = nullptr;      // "Select Additional Recipes"
  std::array<QComboBox*, 10> Combo8{};
  std::array<QComboBox*, 10> Combo9{};
  std::array<QLabel*, 5> Label16{};       // the page headings
  QPushButton *SSCommand5 = nullptr, *SSCommand6 = nullptr;

  // form5_print.cpp: the openers, the redraw and the panel's commands.
  void Command7_Click();
  void mOP_Click();
  void mOW_Click();
  void RedrawPrintPreview();
  void RenderRecipePage();
  void RenderWorksheet();
  void RenderSelectedRecipes();
  void SSCommand80_Click(int index);
  // form5_print_options.cpp: layouts, amount format, additional recipes.
  void SSOption83_Click(int index);
  void SSOption80_Click(int index);
  void SelectAdditionalRecipes();  // "&Select Additional Recipes", SSCommand80(4)
  void SSCommand5_Click();
  void SSCommand6_Click();
  void Combo8_Click(int index);
  void Combo8_Change(int index);
  void Combo9_Click(int index);

  int16_t PrintLayout = 1;          // 1 to 4
  int16_t PrintAsFractions = 0;     // 0 fractions, 1 decimals
  int16_t SelectedRecipesMode = 0;  // 88 while the preview shows the additional recipes
  recipe_print::AdditionalRecipeSlots AdditionalRecipeSlots;
  // Today's date as the printed recipe's footer gives it; tests give their own.
  std::function<std::string()> printedOnDate;

  // ---- spelling check (form5_spelling.cpp) ----------------------------------------
  using SpellComponentFactory =
      std::function<std::unique_ptr<platform::spelling::SpellComponent>(QWidget* dialogParent)>;
  // The component each load builds; by default the desktop's dictionary and dialog.
  void setSpellComponentFactory(SpellComponentFactory f) { spellFactory_ = std::move(f); }
  void LoadAutoCorrectList();
  void Command25_Click();
  void mOSpell_Click();
  recipe_card::SpellingCheck* spelling() const { return spelling_.get(); }

  // ---- older recipe file conversion (form5_conversion.cpp) -------------------------
  // Run first by the commands that need the recipes (the recipe picker,
  // Create, View and Search): converts an older cookbook-1 file once.
  void ConvertOldDatabase();

  // ---- the card --------------------------------------------------------------
  recipe_card::RecipeCard& card() { return card_; }
  // Puts the card's texts and enabling onto the controls.
  void ShowCardState();
  void ClearCard();
  void HideAmountList();
  void HideMeasureLists();

  // ==== card: entry boxes, pickers, commands, name change ====================
  // form5_entry.cpp: the entry boxes' rules, Enter order, highlight and guidance.
  void MarkRecipeChanged();
  void PromptSelectCommand();
  void PromptRecipeNameFirst();
  void PromptSelectType();
  void Text1_Change(int i);
  void Text1_GotFocus(int i);
  void Text1_KeyDown(int i, int keyCode);
  void Text4_GotFocus(int i);
  void Text4_KeyDown(int i, int keyCode);
  void Text4_Click(int i);
  void Text5_GotFocus(int i);
  void Text5_KeyDown(int i, int keyCode);
  void Text2_Change();
  void Text2_GotFocus();
  void Text2_KeyDown(int keyCode);
  void Text3_GotFocus();  // also the cooking time and yield boxes
  void Text3_KeyDown(int keyCode);
  void Text7_KeyDown(int keyCode);
  void Text6_KeyDown(int keyCode);
  void Text8_GotFocus();
  void Text8_KeyDown(int keyCode);
  void CardBox_LostFocus(QWidget* box);
  // form5_pickers.cpp: type and recipe pickers, pick lists, yield unit.
  void Combo1_Click();
  void Combo1_GotFocus();
  void Combo1_KeyDown(int keyCode);
  void Combo1_KeyUp(int keyCode);
  void Combo2_Click();
  void Combo2_GotFocus();
  void Combo2_KeyUp(int keyCode);
  void Combo2_LostFocus();
  void Combo3_Click();
  void Combo4_Change();
  void Combo4_Click();
  void Combo4_GotFocus();
  void Combo4_KeyDown(int keyCode);
  void Combo4_LostFocus();
  void Combo5_Click();
  void Combo6_Click();
  void List1_Click();
  // form5_commands.cpp: the card's buttons and the Options menu's card commands.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void mO_Click();
  void mOCr_Click();
  void mOV_Click();
  void mOMo_Click();
  recipe_card::SaveOutcome mOSa_Click();
  void mODel_Click();
  // form5_rename.cpp: the recipe name change panel.
  void mOChange_Click();
  void Text16_Change();
  void Text16_GotFocus();
  void Text16_LostFocus();
  void Command23_Click();
  void Command24_Click();
  // The line of the recipe on the card as the picker listed it; empty after a type is chosen.
  std::string ShownRecipeLine;
  // A search result's index line, trimmed, handed to the picker.
  std::string FoundRecipeName;
  // ==== end of card ==========================================================

  // ---- frame -----------------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void Form_KeyPress(int& keyAscii) override;
  void Form_MouseUp(int button) override;
  void mOe_Click() override;
  int helpTopic() const override;
  QString captionText() const;

  // ---- cookbooks -------------------------------------------------------------
  void LoadCookbookMenu();
  void ResetForCookbook();
  void DisableCookbookMenus();
  void EnableCookbookMenus();
  void mOCB1_Click(int index);
  void mOCBTle_Click();
  void SSCommand3_Click();
  void SSCommand4_Click();

  // ---- colours ---------------------------------------------------------------
  void LoadWindowColors();
  void SaveWindowColors();
  void AskSaveWindowColors();
  void mOC_Click();

  // ---- toolbars, popups and utilities ----------------------------------------
  void mU_Click();
  void mUB_Click();
  void mUR_Click();

  // ---- window state ----------------------------------------------------------
  window_colors::WindowColorState colors;  // PanelColorChanged, PanelColorDefault
  int16_t OldDatabaseFound = 0;            // 9 = an older cookbook-1 file awaits conversion
  int16_t IngredientMatchOption = 0;
  int32_t SelectedResultRow = 0;          // a result row; wide enough for any cookbook
  int16_t ShownRecipeIndex = 0;
  int16_t TypeChangeSave = 0;
  std::string PendingRecipeType;
  int16_t PopupKind = 0;
  std::array<std::string, 9> CookbookTitleTable;  // positions 1 to 8, trimmed
  std::array<std::string, 23> RecipeTypeTable;    // positions 1 to 22

 protected:
  void restoreDesignState() override;
  void placePanels() override;
  void popupOpening() override;
  void popupClosed() override;

 private:
  // form5_layout.cpp
  void buildMenus();
  void buildCard();
  void buildSearchPanels();
  void buildCardOverlays();
  void buildPrintPanel();
  void buildFrame();
  void keepOwnColours();
  // form5_cookbooks.cpp
  void ResetAfterReload();
  bool askSaveBeforeReplacingCard();
  // form5_colors.cpp
  void setUpColors();
  // form5_layout.cpp: the load's lists
  void FillLists();
  void resetCardWorkingState();
  // The card as the window is first shown with: no type, no recipe, no
  // mode, and only Create and View offered.
  void startCardAfresh();
  // form5_print.cpp
  void printLoadSteps();
  void restorePrintDesignState();
  void printOpeningResets();
  void printCancelSteps();
  void selectLayoutOption(int index);
  void setSlotTexts(int slot, const QString& type, const QString& recipe);
  void clearSlot(int slot);
  // form5_spelling.cpp
  void connectSpellingCommands();
  SpellComponentFactory spellFactory_;
  std::unique_ptr<platform::spelling::SpellComponent> spellComponent_;
  std::unique_ptr<recipe_card::SpellingCheck> spelling_;
  // ---- tools (begin) ----
  void setUpTools();             // form5_calculator.cpp: the tools' signals
  void ShowCalculatorState();    // the calculator's texts onto its panel
  void ShowImportedTypeNames();  // the type's names into Combo2 and List1
  std::optional<recipe_tools::AmountCalculator> calculator_;
  // ---- tools (end) ----
  // form5_search.cpp, form5_search_grids.cpp
  void connectSearchPanels();
  void connectResultGrids();
  void showSearchResult(const recipe_search::SearchResult& result, platform::Grid* grid, QLabel* count,
                        QWidget* noMatch, QPushButton* viewSelected);
  void viewSelectedResult(platform::Grid* grid, QWidget* panel);
  void resultGridMouseDown(platform::Grid* grid, QPushButton* viewSelected, int button, int x, int y);
  void resultGridClick(platform::Grid* grid, QPushButton* viewSelected);
  void resultGridChooseRow(platform::Grid* grid, QPushButton* viewSelected);
  void resultGridAfterSort(platform::Grid* grid, QPushButton* viewSelected, QPushButton* close);
  void resultGridMouseUp(int button);
  recipe_search::WordSearch wordSearch_;
  recipe_search::IngredientSearch ingredientSearch_;
  // ==== card (form5_entry.cpp, form5_pickers.cpp, form5_commands.cpp) ====
  void connectCard();
  // `now` took the focus; `arrived` where the window's activation gave it.
  void noticeFocus(QWidget* now, bool arrived);
  void controlGotFocus(QWidget* control);
  void controlLostFocus(QWidget* control);
  // What typing may put into a box of the card.
  shared_ui::typing::Rule cardRule(recipe_card::Box which);
  void oneLineEdited(QLineEdit* box, recipe_card::Box which, int index);
  void directionsEdited();
  void highlight(QWidget* box, recipe_card::Box which, int index);
  void showTypeLinesInPickers();
  void openPicker(bool open);
  // Asks about unsaved work when there is any; true when the caller may go on.
  bool saveQuestionLetsGoOn(recipe_card::SaveOutcome* saved = nullptr);
  // What the name change panel locks while it is open.
  std::vector<QWidget*> renameLocked() const;
  void applyRenameLock();
  QPointer<QWidget> focusedControl_;
  // The type chosen last was told to have no recipes: entering its empty
  // picker again says nothing more.
  bool noRecipesTold_ = false;
  int guidanceDepth_ = 0;
  // ==== end of card ====

  recipe_card::RecipeCard card_;
  std::unique_ptr<sections::WindowColors> windowColors_;
  std::function<void()> backupUtility_;
};
