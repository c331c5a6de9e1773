#pragma once
// The print preview panel every section window lays over its content: the
// print control VSPrinter1 on the right, the print options, font displays and
// commands on the left. The window gives its table of values (print_panel_values.h)
// and its hooks: above all the redraw of its current document on the
// print surface, since the page engines and the print options are the
// window's own. The window's own option controls go into the Print Options
// frame (printOptionsFrame()).
//
// The window forwards its key, toolbar and help handling here while the panel
// is open: Esc (EscapePressed), F1 and the Help menu (topic 1014), the side
// toolbar (isOpen: its buttons only beep).
#include <QFrame>

#include <array>
#include <functional>

#include "platform/print/print_control.h"
#include "shared/print_panel/print_font_rules.h"
#include "shared/print_panel/print_panel_values.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace print_panel {

class PrintPreviewPanel : public QFrame {
  Q_OBJECT
 public:
  struct Hooks {
    // RedrawPrintPreview: the window draws the document it shows, whole.
    std::function<void(platform::PrintSurface&)> redraw;
    std::function<void(const QString&)> setStatusText;  // status panel 1
    std::function<QString()> caption;                   // the window's caption
    std::function<void(bool)> setOptionsMenuEnabled;    // the Options menu mO
    std::function<void()> openingResets;  // the window's own resets at every opening
    std::function<void()> cancelSteps;    // the window's own steps when the panel closes
    std::function<void(int index)> windowCommand;  // a command of the window's own
    // The window's sub-panel takes Esc first; true when it did.
    std::function<bool()> escapeFirst;
  };

  PrintPreviewPanel(QWidget* window, const PrintPanelValues& values, Hooks hooks);

  // The panel's controls. The Enlarge and Auto Size buttons, the frames and
  // the two option controls carry the window's own names (values).
  QFrame* const SSPanel80;
  platform::PrintControl* VSPrinter1 = nullptr;
  QPushButton* SSCommand1 = nullptr;  // Enlarge / Normal
  QPushButton* SSCommand2 = nullptr;  // Auto Size
  // 0 Print Range, 1 Display Options, 2 Print Options.
  std::array<QGroupBox*, 3> SSFrame80{};
  QRadioButton* SSOption81 = nullptr;
  std::array<QRadioButton*, 2> SSOption82{};
  // 0 "Font Size:", 1 "Printer Font:", 2 "Orientation:".
  std::array<QLabel*, 3> Label80{};
  // 0 font name, 1 font size, 2 orientation.
  std::array<QLabel*, 3> Panel3D80{};
  QGroupBox* Frame3 = nullptr;
  QLabel* Panel3d82 = nullptr;
  // By index; nullptr where the window has no such command.
  std::array<QPushButton*, 6> SSCommand80{};

  const PrintPanelValues& values() const { return values_; }
  QGroupBox* printOptionsFrame() const { return SSFrame80[2]; }
  bool isOpen() const { return isVisible(); }
  QPushButton* command(PanelCommand kind) const;
  // What the Print Range option says will print, shown and spoken.
  void setRangeCaption(const QString& caption);

  // The preview's place at normal size, taken at every activation (twips).
  int32_t PreviewNormalWidth = 0;
  int32_t PreviewNormalLeft = 0;

  // Steps of the window's Form_Load: underline and strikethrough off, the
  // colour from the font source, the window's size at load, the stored
  // guide lines selected without writing, portrait, the panel colour.
  void loadSteps(QWidget* fontSource, int32_t panelColor);
  void loadSteps(const FontSource& fontSource, int32_t panelColor);
  // The panel hidden by a load of the window. A panel left open (a restore
  // run from it, a window closed over it) closes as Cancel closes it, so
  // the Options menu and the popup come back with the load.
  void hideAtLoad();
  // Steps of the window's Form_Activate: the Enlarge and Auto Size buttons
  // placed, the preview's normal place remembered.
  void activationSteps();

  // The opener's common steps (the window's own mOP_Click runs this):
  // options menu off, status, default font, sample, the window's resets,
  // the panel shown, the document drawn.
  void OpenPanel(QWidget* fontSource);
  // A source whose font is not its widget's (the grid keeps the name it was
  // given while it shows a stand-in face) is given as values.
  void OpenPanel(const FontSource& fontSource);
  // The parts of an opening, for a window's other openers.
  void ApplyDefaultPrintFont(QWidget* fontSource, bool takeUnderline = false);
  void ApplyDefaultPrintFont(const FontSource& fontSource, bool takeUnderline = false);
  void ShowPrintFontSample();
  void ShowPanel();
  void RedrawPrintPreview();

  // Handlers.
  void SSCommand80_Click(int index);
  void SSCommand1_Click();  // TogglePreviewSize
  void SSCommand2_Click();  // AutoSizePrintFont
  void SSOption82_Click(int index);

  // Auto Size measures on the print control unless another measurer is
  // given (tests give one); nullptr goes back to the print control.
  void setSizeMeasurer(SizeMeasurer* m) { measurer_ = m; }

  // Esc while the panel is open: true when the panel took it.
  bool EscapePressed();
  // The help topic while the panel is open; 0 otherwise.
  int helpTopic() const { return isOpen() ? kPrintPanelHelpTopic : 0; }

  // The print font as the engines take it: colours as shown.
  static PrintFontValues printFont();
  static FontSource fontSourceOf(const QWidget* control);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void printerFont();
  void pageSetup();
  void cancel();
  void copyPage();
  void print();
  void bringButtonsToFront();
  void setPreviewPlace(int32_t leftTwips, int32_t widthTwips);

  const PrintPanelValues& values_;
  Hooks hooks_;
  SizeMeasurer* measurer_ = nullptr;
};

}  // namespace print_panel
