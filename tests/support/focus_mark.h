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

// The colour most of an image shows.
inline QColor mostShown(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  int most = 0;
  QColor shown;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      shown = QColor(it.key());
    }
  return shown;
}

// The mark between the same area drawn with the focus and without it,
// measured on `on` (by default the colour most of the area shows without
// the focus). With `addedOnly`, a changed pixel counts only where the same
// place without the focus did not already read on `on`: a caption's letters
// under a pale fill that comes with the focus were there before, and are no
// mark.
inline FocusMark markBetween(const QImage& focused, const QImage& unfocused, QColor on = {},
                             bool addedOnly = false) {
  FocusMark m;
  m.back = on.isValid() ? on : mostShown(unfocused);
  m.mark = m.back;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      ++m.pixels;
      if (addedOnly && platform::contrastRatio(QColor(unfocused.pixel(x, y)), m.back) >= 3) continue;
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

// `part` of `w` (in its own coordinates; the whole control and a few pixels
// round it by default) as it shows with the focus, which it has, and with
// the focus taken away; the focus is given back afterwards.
inline void drawnWithAndWithoutFocus(QWidget* w, QRect part, QImage& focused, QImage& unfocused) {
  QWidget* window = w->window();
  if (part.isNull()) part = w->rect().adjusted(-3, -3, 3, 3);
  const QRect area = QRect(w->mapTo(window, part.topLeft()), part.size()) & window->rect();
  focused = grabbed(window, area);
  w->clearFocus();
  QApplication::processEvents();
  unfocused = grabbed(window, area);
  w->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

// Measures the mark of `w`, which has the focus; `part` (in its own
// coordinates) narrows the look to where the mark is drawn, the whole
// control by default. The focus is given back afterwards.
inline FocusMark focusMarkOf(QWidget* w, QRect part = {}) {
  QImage focused, unfocused;
  drawnWithAndWithoutFocus(w, part, focused, unfocused);
  return markBetween(focused, unfocused);
}

// The same, counting only what the focus adds (see markBetween), measured
// on `on` (by default what most of the area shows without the focus).
inline FocusMark addedFocusMarkOf(QWidget* w, QRect part = {}, QColor on = {}) {
  QImage focused, unfocused;
  drawnWithAndWithoutFocus(w, part, focused, unfocused);
  return markBetween(focused, unfocused, on, true);
}

// A box's mark is its edge, where it meets what it stands on: of `focused`,
// only what lies outside `box` (its place in the image) or on its first
// `edge` pixels inside (its border) is kept, the rest taken from
// `unfocused`, so what changes inside the box (the caret, which blinks; a
// box that turns colour) is left out.
inline void keepToTheEdge(QImage& focused, const QImage& unfocused, const QRect& box,
                          int edge = 3) {
  const QRect inside = box.adjusted(edge, edge, -edge, -edge) & focused.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      focused.setPixel(x, y, unfocused.pixel(x, y));
}

// The mark the focus gives the edge of a box (a text box, a combo box, a
// box of several lines), which has the focus: the edge's pixels that
// change, measured on what the box stands on, the colour most of the ring
// round it shows without the focus where the ring shows the box's panel
// (not a neighbour that touches it).
inline FocusMark boxEdgeMarkOf(QWidget* box) {
  constexpr int kAround = 3;
  QWidget* window = box->window();
  const QRect part = box->rect().adjusted(-kAround, -kAround, kAround, kAround);
  QImage focused, unfocused;
  drawnWithAndWithoutFocus(box, part, focused, unfocused);
  // The grab's place in the window, as drawnWithAndWithoutFocus cuts it.
  const QPoint origin =
      (QRect(box->mapTo(window, part.topLeft()), part.size()) & window->rect()).topLeft();
  const QRect boxInGrab(box->mapTo(window, QPoint(0, 0)) - origin, box->size());
  QHash<QRgb, int> counts;
  for (int y = 0; y < unfocused.height(); ++y)
    for (int x = 0; x < unfocused.width(); ++x) {
      if (boxInGrab.contains(x, y)) continue;
      const QWidget* at = window->childAt(origin + QPoint(x, y));
      if (!at || at->isAncestorOf(box)) ++counts[unfocused.pixel(x, y)];
    }
  QRgb panel = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(panel)) panel = it.key();
  keepToTheEdge(focused, unfocused, boxInGrab);
  return markBetween(focused, unfocused, QColor(panel));
}

}  // namespace testing_support
