/*
 * Connects a new print preview panel to its section window and lays it out. The hooks carry the
 * panel's requests back to the window; the placement then passes the panel, and after it the inner
 * controls, through the window's design function.
 */
#include "shared/print_panel/print_panel_placement.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <utility>

#include <QMenu>

#include "platform/units.h"
#include "shared/sections/section_toolbars.h"
#include "shared/sections/section_window.h"

namespace print_panel {

// The hooks hold the window by reference and the menu by pointer, so both must outlive every call
// the panel makes through them. The redraw hook ignores the surface it is handed and runs the
// window's own redraw.
PrintPreviewPanel::Hooks sectionPanelHooks(sections::SectionWindow& window, QMenu* optionsMenu,
                                           std::function<void()> redraw) {
  PrintPreviewPanel::Hooks hooks;
  hooks.redraw = [redraw = std::move(redraw)](platform::PrintSurface&) { redraw(); };
  hooks.setStatusText = [&window](const QString& t) { window.StatusBar1->setPanelText(1, t); };
  hooks.caption = [&window] { return window.windowTitle(); };
  hooks.setOptionsMenuEnabled = [optionsMenu](bool on) { optionsMenu->setEnabled(on); };
  return hooks;
}

PrintPreviewPanel* placePrintPreviewPanel(QWidget* parent, window_colors::SectionId which,
                                          PrintPreviewPanel::Hooks hooks, const PanelPlace& at,
                                          const DesignPlace& design) {
  // `which` must be a window that printPanelValues has a record for; for others it returns null,
  // and the result is dereferenced here.
  auto* p = new PrintPreviewPanel(parent, *printPanelValues(which), std::move(hooks));
  design(p, at.left, at.top, at.width, at.height);
  if (at.face == PanelFace::Narrow) {
    // A face as narrow as the desktop's own dialog font keeps the option
    // captions whole within their frames.
    QFont narrow = p->font();
    narrow.setFamily(QStringLiteral("Liberation Sans"));
    p->setFont(narrow);
  }
  // The panel has already set its controls' geometry in pixels; design takes twips, so each
  // rectangle is converted back before it is registered. A null control is passed over.
  auto stretch = [&design](QWidget* w) {
    if (!w) return;
    const QRect g = w->geometry();
    design(w, platform::pixelsToTwips(g.x()), platform::pixelsToTwips(g.y()),
           platform::pixelsToTwips(g.width()), platform::pixelsToTwips(g.height()));
  };
  for (QWidget* w : std::initializer_list<QWidget*>{p->VSPrinter1, p->SSCommand1, p->SSCommand2,
                                                    p->SSOption81, p->Frame3, p->Panel3d82})
    stretch(w);
  for (QWidget* w : p->SSFrame80) stretch(w);
  for (QWidget* w : p->SSOption82) stretch(w);
  for (QWidget* w : p->Label80) stretch(w);
  for (QWidget* w : p->Panel3D80) stretch(w);
  for (QWidget* w : p->SSCommand80) stretch(w);
  return p;
}

}  // namespace print_panel
