#pragma once
// How a focus mark reads as it is drawn: the control is grabbed from its
// window, with a few pixels round it where a frame may stand, once with the
// focus and once with the focus taken away, nothing else changed. The
// pixels that differ are the mark; each is measured against what it stands
// on: the colour most of that area shows without the focus.
#include <QApplication>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/contrast.h"

namespace testing_support {

struct FocusMark {
  QColor back;        // what the mark stands on
  QColor mark;        // the mark's pixel that reads best on it
  int pixels = 0;     // pixels that change with the focus
  int readable = 0;   // of them, those that read at 3:1 or better
  double ratio = 1;   // how `mark` reads on `back`
  // A mark a person sees: a line's worth of pixels that read at 3:1.
  bool reads() const { return readable >= 12 && ratio >= 3; }
  QString describe() const {
    return QStringLiteral("%1 of %2 pixels at 3:1, best %3 on %4 (%5)")
        .arg(readable)
        .arg(pixels)
        .arg(mark.name(), back.name())
        .arg(ratio, 0, 'f', 2);
  }
};

// The mark between the same area drawn with the focus and without it.
inline FocusMark markBetween(const QImage& focused, const QImage& unfocused) {
  FocusMark m;
  QHash<QRgb, int> counts;
  for (int y = 0; y < unfocused.height(); ++y)
    for (int x = 0; x < unfocused.width(); ++x) ++counts[unfocused.pixel(x, y)];
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      m.back = QColor(it.key());
    }
  m.mark = m.back;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      ++m.pixels;
      const QColor c(focused.pixel(x, y));
      const double r = platform::contrastRatio(c, m.back);
      if (r >= 3) ++m.readable;
      if (r > m.ratio) {
        m.ratio = r;
        m.mark = c;
      }
    }
  return m;
}

// The grab of `area` (window coordinates) as it shows now.
inline QImage grabbed(QWidget* window, const QRect& area) {
  return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Measures the mark of `w`, which has the focus; `part` (in its own
// coordinates) narrows the look to where the mark is drawn, the whole
// control by default. The focus is given back afterwards.
inline FocusMark focusMarkOf(QWidget* w, QRect part = {}) {
  QWidget* window = w->window();
  if (part.isNull()) part = w->rect().adjusted(-3, -3, 3, 3);
  const QRect area = QRect(w->mapTo(window, part.topLeft()), part.size()) & window->rect();
  const QImage focused = grabbed(window, area);
  w->clearFocus();
  QApplication::processEvents();
  const QImage unfocused = grabbed(window, area);
  w->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();

  return markBetween(focused, unfocused);
}

}  // namespace testing_support
