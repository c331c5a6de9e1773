#pragma once
// The Food Guide window: five reference tables shown one at a time in one
// grid, chosen by buttons, the Options menu or its popup, with the panel
// colour option and the section frame around them.
#include <QString>

#include <memory>
#include <string>

#include "food_guides/food_guide_tables.h"
#include "shared/sections/section_window.h"
#include "shared/sections/window_color_ui.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace platform {
class CaptionPanel;
class Grid;
}  // namespace platform

class Foodg : public sections::SectionWindow {
  Q_OBJECT
 public:
  Foodg();
  ~Foodg() override;

  // ---- menus -----------------------------------------------------------------
  QMenu* mO = nullptr;  // "&Options", also the right-button popup
  QAction *mOPC = nullptr, *mO2 = nullptr, *mOC = nullptr, *mOF = nullptr, *mOHS = nullptr,
          *mOH = nullptr, *mOM = nullptr, *mO1 = nullptr, *mOe = nullptr;
  QAction* mH = nullptr;  // "&Help"

  // ---- controls ----------------------------------------------------------------
  platform::CaptionPanel* Panel3D1 = nullptr;  // its caption names the table shown
  platform::Grid* VSGd1 = nullptr;
  QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr,
              *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr;
  QLabel* Label1 = nullptr;     // hidden: the default panel colour
  QLineEdit* Text1 = nullptr;   // hidden: the default grid colour

  // PanelColorChanged and PanelColorDefault (the last change chose the
  // system default); they outlive the window's unload.
  sections::WindowColorState colors;

  // ---- handlers ------------------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void Form_KeyPress(int& keyAscii) override;
  void mOe_Click() override;
  int helpTopic() const override;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void mOF_Click() { Command2_Click(); }
  void mOC_Click() { Command3_Click(); }
  void mOM_Click() { Command4_Click(); }
  void mOH_Click() { Command5_Click(); }
  void mOHS_Click() { Command6_Click(); }
  void mOPC_Click();
  void VSGd1_MouseUp(int button, int shift, int x, int y);
  void VSGd1_BeforeScrollTip(int row);

  // ---- private procedures, public for the tests ------------------------------------
  void ResetTableButtons();
  void ShowFoodGuide();
  void ShowCommonMeasures();
  void ShowMenuIdeas();
  void ShowKitchenHints();
  void ShowHealthySubstitutes();
  void LoadWindowColors();
  bool SaveWindowColors();
  void AskSaveWindowColors();

  QString captionText() const;

 protected:
  void restoreDesignState() override;

 private:
  void buildMenus();
  void buildControls();
  void setUpColors();
  // Every table's button and menu item enabled.
  void enableTableChoices();
  // Lays a table into the grid in the same steps for every table.
  void layTable(food_guides::Table table);
  void showTable(food_guides::Table table, QPushButton* button, QAction* item);

  std::unique_ptr<sections::WindowColors> windowColors_;
};
