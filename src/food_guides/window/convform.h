#pragma once
// The Food Measurement Guide window: an amount, one of 43 conversion
// buttons in five frames, five rounding modes, one result or a range table,
// with the section frame around them. The conversions themselves are the
// engine's (food_guides/measurement_guide.h); the window copies what the
// user types into it and shows what it holds.
#include <array>
#include <memory>

#include "food_guides/measurement_guide.h"
#include "shared/sections/section_window.h"
#include "shared/sections/window_color_ui.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform {
class CaptionPanel;
class Grid;
}  // namespace platform

class Convform : public sections::SectionWindow {
  Q_OBJECT
 public:
  Convform();
  ~Convform() override;

  // ---- menus -----------------------------------------------------------------
  QMenu* mO = nullptr;  // "&Options", also the right-button popup
  QAction *mOS = nullptr, *mODo = nullptr, *mO1 = nullptr, *mO2 = nullptr, *mOex = nullptr;
  QMenu* mOR = nullptr;  // "&Round Off Number"
  QAction *mORNo = nullptr, *mORTen = nullptr, *mORHun = nullptr, *mORThou = nullptr,
          *mORNum = nullptr;
  QAction* mH = nullptr;  // "&Help"

  // ---- controls ----------------------------------------------------------------
  platform::CaptionPanel* Panel3D3 = nullptr;  // the main panel
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QLineEdit* Text1 = nullptr;  // amount box
  QLineEdit* Text2 = nullptr;  // ending amount box
  QLineEdit* Text3 = nullptr;  // hidden: the default grid and box colour
  platform::CaptionPanel* Panel3D1 = nullptr;  // result box
  QPushButton* Command2 = nullptr;             // "E&xit"
  QGroupBox *Frame3D2 = nullptr, *Frame3D1 = nullptr, *Frame1 = nullptr, *Frame3D4 = nullptr,
            *Frame3D5 = nullptr;
  // The conversion buttons by index; indexes without a conversion stay empty.
  std::array<QRadioButton*, 52> Option3D1{};
  platform::CaptionPanel* Panel3D2 = nullptr;  // range panel
  platform::Grid* Grid1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Close"

  food_guides::MeasurementGuide engine;
  sections::WindowColorState colors;

  // ---- handlers ------------------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void Form_KeyPress(int& keyAscii) override;
  void mOe_Click() override { mOex_Click(); }
  int helpTopic() const override;

  void mOex_Click();
  void Command2_Click() { mOex_Click(); }
  void Option3D1_Click(int index);
  void mOS_Click();
  void mODo_Click();
  void mORNo_Click();
  void mORTen_Click();
  void mORHun_Click();
  void mORThou_Click();
  void mORNum_Click();
  void Text1_GotFocus();
  void Text2_GotFocus();
  void Text1_KeyDown(int keyCode);
  void Command2_GotFocus();
  void Command2_LostFocus();
  void Command1_Click();

  // Shows what the engine holds.
  void ShowScreen();

 private:
  void buildMenus();
  void buildControls();
  void buildFrames();
  void buildRangePanel();
  void setUpColors();
  void placeRangePanel();

  std::unique_ptr<sections::WindowColors> windowColors_;
  int shownGridVersion_ = -1;
  bool showing_ = false;
};
