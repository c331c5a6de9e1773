#pragma once
// A control that a shown panel holds beside it (covering_panel.h) is drawn
// as its window draws it disabled, for as long as it is held, though it
// stays enabled: the covering gives it its disabled colours, and the
// program's style (program_style.h) draws its frame and face as disabled.
// Inline, so that the style needs no covering linked.
#include <QVariant>
#include <QWidget>

namespace shared_ui {

// How many shown panels hold the control and draw it so.
inline constexpr const char* kHeldLookCount = "tavHeldLookCount";

// True while `w`, or the control it is a part of, is drawn held.
inline bool drawnHeld(const QWidget* w) {
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (w->property(kHeldLookCount).toInt() > 0) return true;
  return false;
}

}  // namespace shared_ui
