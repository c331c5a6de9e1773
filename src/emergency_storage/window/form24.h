#pragma once
// The Emergency Storage window: the storage table in a grid with its nine
// category views, the Input Box and the calendar that enter it, the number
// in family, the default titles and amounts, save, backup and restore, and
// the section frame around them. The table, its files and its arithmetic
// are the storage logic's; this class holds the controls and the events.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "emergency_storage/storage_bookkeeping.h"
#include "emergency_storage/storage_print.h"
#include "shared/sections/section_window.h"
#include "shared/sections/window_color_ui.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace sections {
class BackgroundSelector;
}
namespace print_panel {
class PrintPreviewPanel;
}
class QCheckBox;
class QRadioButton;
namespace platform {
class CaptionPanel;
class Grid;
class MonthView;
}  // namespace platform

class Form24 : public sections::SectionWindow {
  Q_OBJECT
 public:
  Form24();
  ~Form24() override;

  // The backup and restore utility, shown modal. Until there is one, the
  // Utilities menu's items stay disabled.
  void setBackupUtility(std::function<void()> showModal);

  // ---- menus -----------------------------------------------------------------
  QMenu* mO = nullptr;  // "&Options"
  QAction *mOGB = nullptr, *mOGF = nullptr, *mOCol = nullptr, *mO1 = nullptr, *mOAA = nullptr,
          *mOClr = nullptr, *mOID = nullptr, *mO2 = nullptr, *mOCop = nullptr, *mOPrt = nullptr,
          *mOS = nullptr, *mO3 = nullptr, *mOex = nullptr;
  QMenu* mE = nullptr;  // "&Edit"
  QAction* mOCopy = nullptr;
  QMenu* mR = nullptr;  // "&Rollup", hidden in this layout
  QMenu* mU = nullptr;  // "&Utilities"
  QAction *mUB = nullptr, *mUR = nullptr;
  QAction* mH = nullptr;

  // ---- controls --------------------------------------------------------------
  platform::CaptionPanel* Panel3D1 = nullptr;  // the main panel
  platform::CaptionPanel* Panel3D4 = nullptr;  // around the grid
  platform::CaptionPanel* Panel3D5 = nullptr;  // around the Input Box
  platform::CaptionPanel* Panel3D6 = nullptr;  // around the number in family
  platform::Grid* Grid1 = nullptr;
  std::array<QPushButton*, 9> Command3D1{};  // the category buttons
  QLabel* Label1 = nullptr;  // "Input Box:"
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;  // "Number in Family:"
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;  // hidden: the boxes' normal colour
  QLabel* Label4 = nullptr;    // hidden: the default panel colour
  QPushButton *Command1 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
              *Command6 = nullptr, *Command2 = nullptr;
  platform::MonthView* MonthView1 = nullptr;
  platform::Grid* Grid2 = nullptr;  // hidden: the rollup grid of another layout
  // The grid background selector: Image3(0..15), Shape2 and Command16(0..3).
  sections::BackgroundSelector* SSPanel4 = nullptr;
  std::array<QPushButton*, 4> Command16{};

  // ---- print panel (form24_print.cpp) ----------------------------------------
  // The shared panel with VSPrinter1, its commands and displays; the window's
  // own options stand in its Print Options frame.
  print_panel::PrintPreviewPanel* SSPanel80 = nullptr;
  std::array<QRadioButton*, 4> SSOption83{};  // the print ranges
  QCheckBox* SSCheck80 = nullptr;             // the "As of" date
  QCheckBox* SSCheck81 = nullptr;             // grid lines
  bool PrintGridLines = true;
  storage::PrintSnapshot Snapshot{};
  void Command1_Click();  // "&Print"
  void mOPrt_Click();
  void UpdateOnHandRanges();
  void SSOption83_Click(int index);
  void SSCheck80_Click();
  void SSCheck81_Click();
  void RenderStoragePrint();
  // The text of today's date in the printout; the shared date helper's today unless set.
  std::function<QDate()> printToday;

  // ---- colours (form24_colors.cpp) --------------------------------------------
  void mOCol_Click();  // "Panel C&olor"
  void mOGF_Click();   // "Grid &Text  Color"
  void mOGB_Click();   // "Grid &Background Selector"
  void Image3_Click(int index);
  void Command16_Click(int index);
  void CloseBackgroundSelector();

  // ---- frame (form24_frame.cpp) ----------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void Form_KeyPress(int& keyAscii) override;
  void Form_MouseUp(int button) override;
  void mOe_Click() override;  // the Exit command
  int helpTopic() const override;
  QString captionText() const;
  void Command2_Click();  // "E&xit"
  void mOex_Click() { Command2_Click(); }

  // ---- table, views and commands (form24_commands.cpp) -----------------------
  void Command3D1_Click(int index);  // the category switch
  void LoadStorageTable();
  bool SaveStorageTable();  // false when it could not be saved
  void RecomputeTotalsNeeded();
  void Command4_Click();  // "&Item Defaults"
  void Command5_Click();  // "&Approx. Amts."
  void Command6_Click();  // "&Save"
  void mOS_Click();
  void mOID_Click() { Command4_Click(); }
  void mOAA_Click() { Command5_Click(); }
  void mOClr_Click();
  void mO_Click();
  void mUB_Click();
  void mUR_Click();
  void mOCopy_Click();  // the table to the clipboard
  void mOCop_Click() { mOCopy_Click(); }

  // ---- entry (form24_entry.cpp) -----------------------------------------------
  void Grid1_Click();
  void Grid1_MouseUp(int button);
  void Grid1_BeforeScrollTip(int row);
  void ActivateInputBox();
  void EndCellInput();
  void ShowAllViewOnlyMessage();
  void ShowItemNameFirstMessage();
  void ShowNoAmountOnHandMessage();
  void Text1_Change();
  void Text1_Click();
  void Text1_KeyPress(int& keyAscii);
  void Text1_LostFocus();
  void Text2_Change();
  void Text2_GotFocus();
  void Text2_KeyDown(int keyCode);
  void Text2_LostFocus();
  void MonthView1_DateClick(const QDate& date);
  void MonthView1_SelChange(const QDate& start, const QDate& end);
  void MonthView1_GotFocus();

  // QBColor 14, light yellow: the colour of a box with an entry open.
  static constexpr int32_t kEntryColor = 65535;

  // ---- state -----------------------------------------------------------------
  storage::StorageModel model;  // the table, the view, DataChanged, the entry fields
  int Text1MaxLength = 20;      // the Input Box's typing limit
  // PanelColorChanged is StorageColorsChanged; GridBackgroundValue is
  // StorageGridBackground: a picture name, "Default" or a colour number.
  window_colors::WindowColorState colors;
  int16_t& StorageColorsChanged = colors.PanelColorChanged;
  int16_t PopupKind = 0;  // 2: the popup comes from a right click

 protected:
  void restoreDesignState() override;
  void popupOpening() override;
  void popupClosed() override;

 private:
  void buildMenus();
  void buildControls();
  void buildColors();
  void buildPrintPanel();
  void printLoadSteps();
  // Cell (row, col) of the table as the All view's grid shows it.
  const std::string& tableCellAsShown(int row, int col) const;
  // The grid background in use shown again: its picture, or its colour.
  void showStoredGridBackground();
  void connectControls();
  // Puts an operation's cells onto the grid (the rows the view shows) and
  // its current cell onto the grid's cursor.
  void applyWrites(const storage::Outcome& o, bool moveCursor);
  void applyEnableSet(int index);
  // The Input Box's text committed into the pending entry's cell.
  storage::CommitOutcome commitInputBox();
  // After an entry: Save, or "&All" in a category view.
  void focusSaveOrAll();
  void showTooLarge();
  bool entryOpen() const;
  // The Input Box takes a number: an entry into a date or an amount column.
  bool numberColumn() const;
  QString family() const;
  bool allButtonEnabled() const;
  // The save questions of Exit, the backup and the restore: true to go on.
  bool askSaveBefore(const char* question);

  std::unique_ptr<sections::WindowColors> windowColors_;
  std::function<void()> backupUtility_;
};
