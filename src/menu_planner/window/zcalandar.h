#pragma once
// The Menu Planner window: a calendar, the day's 21 menu lines (seven each
// for breakfast, lunch and dinner) with the meal pickers that learn what is
// typed, the Edit Lists panel, the Print/View panel with its grid, the
// calendar options panel and the print panel, in the section frame.
//
// Controls are members under their own names at their design places in
// twips. Handlers are grouped by concern, each group in its own
// zcalandar_*.cpp file.
#include <QDate>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "menu_planner/meal_item_list.h"
#include "menu_planner/menu_view.h"
#include "menu_planner/menu_year_file.h"
#include "platform/controls/controls.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_window.h"
#include "shared/sections/window_color_ui.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class Grid;
class MonthView;
}  // namespace platform

class Zcalandar : public sections::SectionWindow {
  Q_OBJECT
 public:
  Zcalandar();
  ~Zcalandar() override;

  // The backup and restore utility, shown modal. Until there is one, the
  // Utilities menu's items stay disabled.
  void setBackupUtility(std::function<void()> showModal) { backupUtility_ = std::move(showModal); }

  // ---- menus -----------------------------------------------------------------
  QMenu* mO = nullptr;  // "&Options"
  QAction *mOC = nullptr, *mOTC = nullptr, *mOV = nullptr, *mOClr = nullptr, *mOCopy = nullptr,
          *mOP = nullptr, *mOS = nullptr, *mOCal = nullptr, *mOe = nullptr;
  QMenu* mE = nullptr;  // "&Edit"
  QAction* mECopy = nullptr;
  QMenu* mU = nullptr;  // "&Utilities"
  QAction *mUB = nullptr, *mUR = nullptr;
  QAction* mH = nullptr;  // "&Help"

  // ---- main panel: the calendar and the day's lines ----------------------------
  platform::CaptionPanel* Panel3D1 = nullptr;  // "Menu Planner"
  platform::CaptionPanel* SSPanel1 = nullptr;  // the calendar and the lines
  platform::MonthView* MonthView1 = nullptr;
  platform::CaptionPanel* SSPanel4 = nullptr;  // the selected date, long form
  std::array<QLabel*, 3> Label1{};             // 2 "Breakfast", 1 "Lunch", 0 "Dinner"
  std::array<QLineEdit*, 21> Text1{};          // the menu lines
  QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;  // meal pickers
  platform::CaptionPanel* SSPanel2 = nullptr;  // the window's buttons
  QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command7 = nullptr,
              *Command2 = nullptr;
  platform::CaptionPanel* SSPanel5 = nullptr;  // the clock
  QLabel* Label2 = nullptr;     // hidden: the design panel colour
  QLabel* Label3 = nullptr;     // hidden
  QLineEdit* Text3 = nullptr;   // hidden: the lines' normal background
  QTimer* Timer1 = nullptr;

  // ---- Edit Lists panel ----------------------------------------------------------
  platform::CaptionPanel* Panel3D3 = nullptr;
  QPushButton *Command10 = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Command12 = nullptr,
              *Command11 = nullptr;
  QComboBox* Combo4 = nullptr;
  QLineEdit* Text2 = nullptr;
  QLabel* Label4 = nullptr;
  QString Label4Text;  // the instructions, lines broken by CR

  // ---- "Select Menu to Print/View" panel ----------------------------------------
  platform::CaptionPanel* SSPanel3 = nullptr;
  QGroupBox* SSFrame1 = nullptr;
  std::array<QRadioButton*, 2> SSOption1{};
  QComboBox* Combo5 = nullptr;
  QLabel* Label5 = nullptr;  // "days"
  QPushButton *Command5 = nullptr, *Command6 = nullptr, *Command13 = nullptr;
  platform::Grid* Grid1 = nullptr;

  // ---- "Calendar Display Options" panel -----------------------------------------
  platform::CaptionPanel* SSPanel6 = nullptr;
  QGroupBox *SSFrame2 = nullptr, *SSFrame3 = nullptr, *SSFrame4 = nullptr, *SSFrame5 = nullptr;
  std::array<QRadioButton*, 3> SSOption2{};
  std::array<QRadioButton*, 2> SSOption3{};
  std::array<QRadioButton*, 7> SSOption4{};
  std::array<QRadioButton*, 2> SSOption5{};
  QPushButton* Command14 = nullptr;

  // ---- print panel ---------------------------------------------------------------
  // The shared panel with this window's options: Check82 and Check83 in its
  // Print Options frame.
  print_panel::PrintPreviewPanel* SSPanel80 = nullptr;
  QCheckBox *Check82 = nullptr, *Check83 = nullptr;

  // ---- frame (zcalandar_frame.cpp) -----------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void Form_KeyPress(int& keyAscii) override;
  // No popup while the calendar options or the print panel show.
  void Form_MouseUp(int button) override;
  void mOe_Click() override;
  void Command2_Click();
  int helpTopic() const override;
  void Timer1_Timer();
  QString captionText() const;

  // ---- the day (zcalandar_day.cpp) ------------------------------------------------
  void HideMealPickers();
  void DisableDayCommands();
  void EnableDayCommands();
  void LockMenuLines();
  void UnlockMenuLines();
  void ShowSelectedDate();
  // Both leave their answer in SaveAnswer.
  void AskSaveDayChanges();
  void AskSaveBeforeDateMove();
  void LoadDayRecord();
  // False, after its message, when the lines could not be written.
  bool SaveDayRecord();
  bool SaveToLoadedDay();
  void ClearMenuLines();
  void Command1_Click();
  void Command3_Click();
  void mOS_Click() { Command1_Click(); }
  void mOClr_Click() { Command3_Click(); }
  void MonthView1_SelChange(const QDate& start, const QDate& end);
  void MonthView1_MouseUp(int button);
  void Grid1_MouseUp(int button);  // the view grid
  void Text1_Change(int i);
  void Text1_Click(int i);
  void Text1_GotFocus(int i);
  bool Text1_KeyDown(int i, int keyCode);  // true when the key is taken
  void Text1_KeyPress(int i, int& keyAscii);
  void Text1_LostFocus(int i);
  void Combo1_Click() { mealPicked(1); }
  void Combo2_Click() { mealPicked(2); }
  void Combo3_Click() { mealPicked(3); }
  void SSPanel1_Click() { HideMealPickers(); }

  int16_t DayChanged = 0;
  int16_t CurrentLine = 0;
  int16_t LearnFlag = 0;
  int16_t ShownPicker = 0;
  // The answer of the day's last question (2 Cancel, 6 Yes, 7 No); a failed
  // save leaves 2, so the caller stops as after Cancel.
  int16_t SaveAnswer = 0;
  // The year file's day, the lines' stored form and where they came from.
  menu_planner::DayStore day;

  // ---- meal lists and Edit Lists (zcalandar_lists.cpp) ----------------------------
  void LoadMealItemLists();
  void LearnMenuLine(int lineIndex);
  void LoadEditList(menu_planner::Meal meal);
  void AddEditListItem();
  void Command4_Click();
  void mOV_Click() { Command4_Click(); }
  void Command10_Click();
  void Command8_Click();
  void Command9_Click();
  void Command11_Click();
  void Command12_Click();
  void Combo4_Click();
  void Combo4_DropDown();
  void Text2_GotFocus();
  void Text2_LostFocus();
  bool Text2_KeyDown(int keyCode);
  menu_planner::MealItemList& mealList(menu_planner::Meal m);
  QComboBox* mealPicker(menu_planner::Meal m) const;
  menu_planner::Meal EditedMeal = menu_planner::Meal::Breakfast;

  // ---- Print/View panel and the view grid (zcalandar_view.cpp) -----------------
  void Command7_Click();
  void mOP_Click();
  void Command5_Click();
  void ViewOneDay();
  void ViewDayRange();
  void SSOption1_Click(int index);
  void Combo5_Change();
  void Combo5_Click();
  void Command13_Click();

  // ---- calendar display options (zcalandar_calendar.cpp) -------------------------
  void ApplyCalendarOptions();
  void mOCal_Click();
  void Command14_Click();
  void SSOption2_Click(int index);
  void SSOption3_Click(int index);
  void SSOption4_Click(int index);
  void SSOption5_Click(int index);
  // The four held values: months 0-2, week numbers 0 shown / 1 not, first
  // day 1 Sunday .. 7 Saturday, today 1 shown / 0 not.
  int16_t CalendarMonths = 0, CalendarWeekNumbers = 0, CalendarFirstDay = 1, CalendarToday = 0;

  // ---- clipboard copy (zcalandar_copy.cpp) -----------------------------------------
  void mECopy_Click();
  void mOCopy_Click() { mECopy_Click(); }
  void CopyDayMenuToClipboard();

  // ---- colours (zcalandar_colors.cpp) ------------------------------------------------
  void mOC_Click();
  void mOTC_Click();
  // zcalandar_utilities.cpp
  void mU_Click();
  void mUB_Click();
  void mUR_Click();

  // ---- print panel (zcalandar_print.cpp) -------------------------------------------
  int16_t PrintLayout = 0;  // 0 the date on each page, 3 not
  void Command6_Click();
  void RedrawPrintPreview();  // RenderMenuPrint
  void Check82_Click();
  void Check83_Click();
  void SSCommand80_Click(int index) { SSPanel80->SSCommand80_Click(index); }

  // ---- colours ----------------------------------------------------------------------
  window_colors::WindowColorState colors;  // PanelColorChanged is ColorsChanged
  int16_t TextColorMode = 0;               // 1 while "&Text Color" runs the picker
  void LoadWindowColors();
  void AskSaveWindowColors();

 protected:
  void restoreDesignState() override;
  void placePanels() override;
  void popupOpening() override;
  void popupClosed() override;

 private:
  // zcalandar_layout.cpp
  void buildMenus();
  void buildFrame();
  void buildDayPanel();
  void buildEditListsPanel();
  void buildPrintViewPanel();
  void buildCalendarOptionsPanel();
  void buildPrintPanel();
  void connectControls();
  void setUpColors();
  void chooseList(menu_planner::Meal meal);
  // The lines and the window's buttons in or out of the tab order, as under
  // the Print/View panel; under the Edit Lists panel its list buttons take
  // their place.
  void setDayInTabOrder(bool inOrder);
  void setMenuLinesInTabOrder(bool inOrder);
  // zcalandar_calendar.cpp: records 10 to 13 into the options and the calendar.
  void readCalendarOptions(bool firstDayZeroIsSunday);
  // zcalandar_view.cpp
  void setUpViewGrid();
  void showViewRows(const menu_planner::MenuView& view);
  void markViewShown();
  int viewPanelHeight() const;
  // zcalandar_day.cpp
  // The day's question when its lines changed; false after Cancel or a
  // failed save. SaveAnswer is 0 again either way.
  bool askSaveDayChangesFirst();
  // The 21 lines as the screen holds them, as bytes.
  menu_planner::DayLines screenLines() const;
  // Some line holds text (blanks count) / every line is blank.
  bool anyMenuEntry() const;
  bool menuLinesBlank() const;
  void mealPicked(int picker);
  void showLines();
  void showPickerItems(menu_planner::Meal m);
  void lineEdited(int i);
  void reportFailedDayRead();
  bool reportFailedSave(const platform::IoResult& why);

  // The line or entry box being typed in.
  static constexpr int32_t kTypingBackColor = 65535;  // yellow

  std::array<std::unique_ptr<menu_planner::MealItemList>, 3> lists_;
  std::unique_ptr<sections::WindowColors> windowColors_;
  std::function<void()> backupUtility_;
  bool printPanelWidened_ = false;  // the print panel's 100 twips, once per opening
  int printPanelDesignWidth_ = 0;   // pixels, as the elastic layout sets it
  int printPanelShownWidth_ = -1;
  int settingLines_ = 0;            // nonzero while code sets the lines
  int settingPickers_ = 0;          // nonzero while code sets a picker
  bool loadingPrintOptions_ = false;  // the load ticks the print options without a redraw
};
