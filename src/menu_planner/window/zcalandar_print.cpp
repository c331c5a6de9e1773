// The window's print panel: the shared panel with the planner's print
// options in its Print Options frame.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "menu_planner/window/zcalandar.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/named_controls.h"

void Zcalandar::buildPrintPanel() {
  print_panel::PrintPreviewPanel::Hooks hooks;
  hooks.redraw = [this](platform::PrintSurface&) { RedrawPrintPreview(); };
  hooks.setStatusText = [this](const QString& t) { StatusBar1->setPanelText(1, t); };
  hooks.caption = [this] { return windowTitle(); };
  hooks.setOptionsMenuEnabled = [this](bool on) { mO->setEnabled(on); };
  SSPanel80 = new print_panel::PrintPreviewPanel(
      Panel3D1, *print_panel::printPanelValues(window_colors::SectionId::Zcalandar), std::move(hooks));
  design(SSPanel80, 115, 0, 9570, 7200);
  // The panel places its controls at their design size; the window's
  // elastic layout stretches them with the rest.
  auto stretch = [this](QWidget* w) {
    if (!w) return;
    const QRect g = w->geometry();
    design(w, platform::pixelsToTwips(g.x()), platform::pixelsToTwips(g.y()),
           platform::pixelsToTwips(g.width()), platform::pixelsToTwips(g.height()));
  };
  print_panel::PrintPreviewPanel* p = SSPanel80;
  for (QWidget* w : std::initializer_list<QWidget*>{p->VSPrinter1, p->SSCommand1, p->SSCommand2,
                                                    p->SSOption81, p->Frame3, p->Panel3d82})
    stretch(w);
  for (QWidget* w : p->SSFrame80) stretch(w);
  for (QWidget* w : p->SSOption82) stretch(w);
  for (QWidget* w : p->Label80) stretch(w);
  for (QWidget* w : p->Panel3D80) stretch(w);
  for (QWidget* w : p->SSCommand80) stretch(w);

  Check82 = shared_ui::control<QCheckBox>(p->printOptionsFrame(), QStringLiteral("Check82"),
                                          QStringLiteral("Print Date on each page"));
  design(Check82, 150, 300, 2950, 255);
  Check83 = shared_ui::control<QCheckBox>(p->printOptionsFrame(), QStringLiteral("Check83"),
                                          QStringLiteral("Print Grid Lines"));
  design(Check83, 150, 600, 2950, 255);
}

void Zcalandar::RedrawPrintPreview() {}
