#pragma once
// The toolbars every section window carries: the top toolbar Toolbar1 of 49
// section buttons (the way back to the main screen, the web site, help,
// exit), the side command toolbar Toolbar2 with the window's own commands,
// the empty right toolbar Toolbar3, and the status bar StatusBar1 whose
// second panel brings back a hidden top toolbar.
//
// The window creates one with its table of values and its commands, and
// forwards its own Toolbar1_ButtonClick, Toolbar2_ButtonClick and
// StatusBar1_PanelClick here. The bars are docked on the window's edges
// (the top toolbar across the top, the side toolbars below it), so the
// window's own controls keep their places in window coordinates. The top
// toolbar shows all 49 buttons, in a second row where one is too short.
#include <QFrame>
#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "shared/sections/section_tables.h"

class QAction;
class QLabel;
class QToolBar;

namespace sections {

class ButtonRowsToolBar;

// A status bar of three text panels; a click on a panel is reported by its
// number (1 to 3).
class StatusBar : public QFrame {
  Q_OBJECT
 public:
  explicit StatusBar(QWidget* parent);
  QLabel* panel(int index) const;  // 1 to 3
  QString panelText(int index) const;
  void setPanelText(int index, const QString& text);
  void setPanelVisible(int index, bool visible);
  bool panelVisible(int index) const;
  // As tall as one line of its face whatever its panels hold, so that the
  // bar, and what is placed from its height, never moves when a text comes
  // or goes.
  QSize sizeHint() const override;

 signals:
  void panelClicked(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLabel*, 3> panels_{};
};

class SectionToolbars : public QObject {
  Q_OBJECT
 public:
  // What the window gives: its commands and what the bars need to know.
  struct Hooks {
    std::function<void()> exit;                       // the window's Exit command
    std::function<void()> help;                       // the window's Help command
    std::function<QString()> caption;                 // the window's caption
    std::function<bool()> printPanelVisible;          // empty: no print panel
    std::vector<std::function<void()>> sideCommands;  // in side button order, from 1
    QWidget* mainPanel = nullptr;                     // Panel3D1, placed under the top toolbar
  };

  SectionToolbars(QWidget* window, SectionId which, Hooks hooks);
  ~SectionToolbars() override;

  QToolBar* Toolbar1 = nullptr;
  QToolBar* Toolbar2 = nullptr;
  QToolBar* Toolbar3 = nullptr;
  StatusBar* StatusBar1 = nullptr;
  // The last top button pressed; kept, not read.
  int16_t ToolbarButtonIndex = 0;

  // Handlers the window forwards to.
  void Toolbar1_ButtonClick(int index);
  void Toolbar2_ButtonClick(int index);
  void StatusBar1_PanelClick(int panel);

  // Steps of the window's Form_Load: its own section's button and 45, 46
  // disabled; the top toolbar hidden, and the restore panel shown, while
  // TopToolbarHidden is 99.
  void loadSteps();
  // Steps of the window's Form_Activate: the top toolbar refreshed and its
  // layout restored (where the window does), the caption in status panel 1.
  void activationSteps();
  // The main panel under the visible top toolbar, or centred without it,
  // with the window's own correction (its Left too), in a face of `face`
  // twips: the main screen's at activation, the window's own after the
  // user resized it. Never above the toolbar's last row.
  void placeMainPanel(int correction, QSize face);

  // The toolbar control's own layout restore from the desktop's store.
  void RestoreToolbar(const char* key, const char* subkey, const char* value);

  QAction* topButton(int index) const;   // 1 to 49
  QAction* sideButton(int index) const;  // 1 to the window's count; nullptr past it
  int sideButtonCount() const { return static_cast<int>(side_.size()); }
  void setSideButtonEnabled(int index, bool enabled);

  void setStatusText(const QString& text);
  QString statusText() const;
  // A passing notice in status panel 1 (a refusal of typing); ended, the
  // panel shows again what it showed before, unless the window has set
  // another text meanwhile.
  void showNotice(const QString& text);
  void endNotice();

  const SectionToolbarValues& values() const { return values_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void dock();
  ButtonRowsToolBar* topRows() const;
  void placeMainPanelTop(int correction, QSize face);
  QString caption() const;

  QWidget* window_;
  const SectionToolbarValues& values_;
  Hooks hooks_;
  std::vector<QAction*> top_;
  std::vector<QAction*> side_;
  std::optional<QString> beforeNotice_;
  QString notice_;
};

}  // namespace sections
