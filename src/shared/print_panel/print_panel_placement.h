#pragma once
// The print preview panel built and laid into a section window: at its
// design place, its inner controls handed to the window's elastic layout so
// they stretch with the rest (the panel places them at their design size).
#include <QRect>

#include <functional>

#include "shared/print_panel/print_preview_panel.h"

class QMenu;
namespace sections {
class SectionWindow;
}

namespace print_panel {

// The window's design(control, left, top, width, height) in twips.
using DesignPlace = std::function<QRect(QWidget*, int left, int top, int width, int height)>;

enum class PanelFace {
  Window,  // the window's own font
  Narrow,  // a face as narrow as the desktop's dialog font, for long option captions
};

struct PanelPlace {
  int left, top, width, height;  // twips
  PanelFace face = PanelFace::Window;
};

// The hooks every section window gives alike: the redraw of its document,
// its status panel 1, its caption and its Options menu.
PrintPreviewPanel::Hooks sectionPanelHooks(sections::SectionWindow& window, QMenu* optionsMenu,
                                           std::function<void()> redraw);

// Makes the panel of window `which` on `parent` with `hooks`, placed at `at`
// through `design`.
PrintPreviewPanel* placePrintPreviewPanel(QWidget* parent, window_colors::SectionId which,
                                          PrintPreviewPanel::Hooks hooks, const PanelPlace& at,
                                          const DesignPlace& design);

}  // namespace print_panel
