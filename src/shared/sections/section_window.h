#pragma once
// What every section window is around its own controls: the content area
// with the background picture and the elastic layout, the toolbars and the
// status bar, the main screen's place, hiding and giving back, the close
// box running Exit, the key preview (F1, Esc, Enter) and the right-button
// popup of its "&Options" menu.
//
// A window derives from it, builds its controls into `Form`, calls
// buildFrame() with its main panel and commands, and overrides its load,
// activation, keys, Exit and help topic. One application-wide filter hands
// each key and mouse release to the window it happens in, once however far
// the event travels up through the parents.
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

#include "shared/sections/section_toolbars.h"
#include "shared/ui/design_values.h"
#include "shared/ui/elastic_layout.h"

class QLabel;
class QMenu;
class QToolBar;

namespace shared_ui {
class SectionFrame;
}

namespace sections {

class SectionWindow : public QMainWindow {
  Q_OBJECT
 public:
  ~SectionWindow() override;

  // The main screen's opener: loads the window when it is not loaded and
  // shows it modeless.
  void Show();
  bool isLoaded() const { return loaded_; }

  // ---- frame controls --------------------------------------------------------
  QWidget* Form = nullptr;  // the content area, where the window's controls stand
  QLabel* Image1 = nullptr;  // the background picture over the whole window
  QToolBar* Toolbar1 = nullptr;
  QToolBar* Toolbar2 = nullptr;
  QToolBar* Toolbar3 = nullptr;
  StatusBar* StatusBar1 = nullptr;
  shared_ui::ElasticLayout vsElasticLight1;
  SectionToolbars& toolbars() { return *toolbars_; }

  // 9 = Exit has unloaded the window; read and cleared by the popup.
  int16_t WindowClosedByExit = 0;

  // ---- handlers every section window has -------------------------------------
  virtual void Form_Load() = 0;
  virtual void Form_Activate() = 0;
  // Hides the main screen while the window is in front.
  void Form_GotFocus();
  // The window's own resets come first in an override, which then calls
  // this: the window hides, its controls take their designed values back
  // (the next load starts from them, as from controls made anew), and the
  // main screen comes back at its place.
  virtual void Form_Unload();
  // F1 opens the help topic of the open panel.
  virtual void Form_KeyDown(int keyCode);
  // Esc and Enter (13, 27); setting keyAscii to 0 swallows the key.
  virtual void Form_KeyPress(int& keyAscii);
  // A mouse button released over the window or one of its popup controls;
  // the right button (2) opens the popup while "&Options" is enabled.
  virtual void Form_MouseUp(int button);
  virtual void mOe_Click() = 0;
  void mH_Click();
  // The window's caption: the family name and a blank before `design`, when
  // there is a family name.
  static QString familyCaption(const QString& design);
  virtual int helpTopic() const = 0;
  // Prepares and shows the "&Options" menu as a popup at the mouse.
  void ShowOptionsPopup();
  void Toolbar1_ButtonClick(int index) { toolbars_->Toolbar1_ButtonClick(index); }
  void Toolbar2_ButtonClick(int index) { toolbars_->Toolbar2_ButtonClick(index); }
  void StatusBar1_PanelClick(int panel) { toolbars_->StatusBar1_PanelClick(panel); }

 protected:
  // Every section window's design size, twips.
  static constexpr int kDesignWidth = 12000, kDesignHeight = 8700;
  SectionWindow(SectionId which, const char* objectName);

  // Builds the background picture, the toolbars and the status bar around
  // `mainPanel`; `options` is the "&Options" menu the popup shows. The
  // hooks' exit, help, caption and mainPanel are the frame's own.
  void buildFrame(QWidget* mainPanel, QMenu* options, SectionToolbars::Hooks hooks);
  // A control at its design place in twips, stretched by the elastic layout.
  QRect design(
      QWidget* control, int left, int top, int width, int height,
      shared_ui::ElasticLayout::Height stretch = shared_ui::ElasticLayout::Height::Stretched);
  // Controls whose right-button release opens the popup, besides the
  // window, the background and the main panel.
  void addPopupControls(std::initializer_list<QWidget*> controls);
  // Controls that raise their own mouse events (grids): the frame leaves them alone.
  void addOwnMouseControls(std::initializer_list<QWidget*> controls);

  // Load: elastic layout on or off, the main screen's place, background,
  // toolbars' load steps.
  void frameLoadSteps();
  // Activation: the main panel under the top toolbar, centred.
  void placeMainPanel();
  // The end of activation: the background picture, the toolbars'
  // activation steps, then `showPanels` and the default pointer.
  void finishActivation(const std::function<void()>& showPanels);
  void setLoaded(bool loaded) { loaded_ = loaded; }

  // What the window sets back to design before each load.
  virtual void restoreDesignState() {}
  // Placement of the window's own panels after the main panel moved.
  virtual void placePanels() {}
  // The popup's steps before and after the menu, for the window's own items.
  virtual void popupOpening() {}
  virtual void popupClosed() {}
  // Shows a popup menu and returns when it has closed; tests record it.
  virtual void runPopup(QMenu* menu, const QPoint& globalPos);

  void closeEvent(QCloseEvent* event) override;

 private:
  friend class SectionEvents;
  bool previewEvent(QWidget* receiver, QEvent* event);
  void formResized();
  // Before each load: the focus goes back where it was as the window was
  // built, so every opening starts with it where the first did, never
  // where the last one left it.
  void restoreFocus();
  bool popupControl(const QWidget* w) const;
  bool ownMouseControl(const QWidget* w) const;

  SectionId which_;
  SectionToolbars* toolbars_ = nullptr;
  shared_ui::SectionFrame* frame_ = nullptr;
  QWidget* mainPanel_ = nullptr;
  QMenu* options_ = nullptr;
  std::vector<QPointer<QWidget>> popupControls_;
  std::vector<QPointer<QWidget>> ownMouseControls_;
  shared_ui::DesignValues designValues_;
  QPointer<QWidget> designFocus_;
  bool loaded_ = false;
  bool unloading_ = false;
};

}  // namespace sections
