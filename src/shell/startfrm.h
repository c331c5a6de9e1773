#pragma once
// The main screen: start-up, the section openers, the program-wide options
// (background, display mode, family name), help and the about box.
#include <QMainWindow>
#include <QSize>

#include <array>
#include <functional>
#include <string>

#include "shared/sections/background_selector.h"
#include "shared/ui/elastic_layout.h"
#include "shared/dates.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace shell {
// The six sections the main screen opens.
enum class Section { RecipeFile, FoodGuide, MeasurementGuide, MenuPlanner, ShoppingList,
                     EmergencyStorage };
}

class Startfrm : public QMainWindow {
  Q_OBJECT
 public:
  // `screenSize` gives the screen's size in pixels (the real screen unless a
  // test gives another); `shortDateFormat` the system's short date format.
  explicit Startfrm(std::function<QSize()> screenSize = {},
                    shared::DateFormatSource shortDateFormat = {});
  ~Startfrm() override;

  // A section's opener shows its window modeless. Until a section's window
  // exists its button, menu item (and for the Recipe File the picture) stay
  // disabled.
  void setSectionOpener(shell::Section section, std::function<void()> show);
  // What Exit does to end the program (the application's quit by default).
  void setProgramEnd(std::function<void()> end) { endProgram_ = std::move(end); }

  // Controls.
  QFrame* Panel3D7 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QPushButton*, 9> SSCommand1{};
  QLabel* Image2 = nullptr;
  QLabel* Label1 = nullptr;
  // Background Selector: the shared selector and its controls.
  sections::BackgroundSelector* SSPanel4 = makeBackgroundSelector();
  std::array<QLabel*, 16> Image3 = SSPanel4->thumbnails();
  QFrame* Shape2 = SSPanel4->frame();
  std::array<QPushButton*, 5> Command1{};  // indexes 1 to 4

  // Menus.
  QMenu* mO = nullptr;
  QAction *mOBC = nullptr, *mON = nullptr, *mOe = nullptr;
  QMenu* mOP = nullptr;
  QAction *mOPF = nullptr, *mOPS = nullptr;
  QMenu* mR = nullptr;
  QAction *mRF = nullptr, *mRFG = nullptr, *mRC = nullptr, *mRMenu = nullptr, *mRS = nullptr,
          *mREmerg = nullptr;
  QMenu* mH = nullptr;
  QAction *mHI = nullptr, *mHA = nullptr, *mHWeb = nullptr, *mHVISTA = nullptr;

  // Start-up, activation, resize.
  void Form_Load();
  void Fm1a();
  void Form_Activate();
  void Form_Resize();

  // Buttons and openers.
  void SSCommand1_Click(int index);
  void Image1_Click();
  void mRF_Click();
  void mRFG_Click();
  void mRC_Click();
  void mRMenu_Click();
  void mRS_Click();
  void mREmerg_Click();
  void mOe_Click();

  // Help, web site, about box.
  void mHI_Click();
  void mHA_Click();
  void mHWeb_Click();
  void mHVISTA_Click();

  // Family name and display mode.
  void LoadFamilyCaption();
  void mON_Click();
  void mO_Click();
  void mOP_Click();
  void mOPF_Click();
  void mOPS_Click();
  bool fullScreenTicked() const { return tickFull_; }
  bool smallerScreenTicked() const { return tickSmaller_; }

  // Background.
  void LoadBackground();
  void SaveBackground();
  void CloseBackgroundSelector();
  void mOBC_Click();
  void Image3_Click(int index);
  void Command1_Click(int index);

  // The selector's state under the main screen's names.
  int16_t& SelectorOpenMark = SSPanel4->SelectorOpenMark;
  std::string& ChosenWallpaper = SSPanel4->ThumbnailChoice;
  int16_t& BackgroundChoiceKind = SSPanel4->PendingChoice;

  // The "&Options" menu as a popup at a screen position.
  void ShowOptionsPopup(const QPoint& globalPos);

 protected:
  // Shows a popup menu and returns when it has closed.
  virtual void runPopup(QMenu* menu, const QPoint& globalPos);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void openSection(shell::Section section);
  void centrePanel();
  // MainWidth and MainHeight from the main screen as shown.
  void recordMainSize();
  void setCaption();
  sections::BackgroundSelector* makeBackgroundSelector();
  void applyCurrentBackground();
  QSize screenTwips() const;

  std::function<QSize()> screenSize_;
  shared::DateFormatSource shortDateFormat_;
  std::function<void()> endProgram_;
  std::array<std::function<void()>, 6> openers_;
  shared_ui::ElasticLayout elastic_;
  bool tickFull_ = false, tickSmaller_ = false;
  // Set while the screen-size warning's own switch to full screen reloads
  // the window, so the check inside that load does not warn again.
  bool sizeWarningSwitch_ = false;
  bool loading_ = false;
};
