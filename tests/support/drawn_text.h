#pragma once
// How a line of text reads as it is drawn: the window is grabbed where the
// widget stands, with everything painted under it, and the colour most of
// the area shows is taken as the back colour; the text is the pixels that
// stand out from it, and the one that stands out most gives the ratio.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

#include "platform/contrast.h"

namespace testing_support {

struct DrawnText {
  QColor back;
  QColor text;         // the pixel that stands out most from the back colour
  int textPixels = 0;  // pixels other than the back colour
  double ratio = 1;    // contrast of `text` on `back`
};

inline DrawnText drawnText(const QWidget* widget) {
  QWidget* window = widget->window();
  const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
  const QImage image = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  DrawnText drawn;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      drawn.back = QColor(it.key());
    }
  drawn.text = drawn.back;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (QColor(it.key()) == drawn.back) continue;
    drawn.textPixels += it.value();
    const double ratio = platform::contrastRatio(QColor(it.key()), drawn.back);
    if (ratio > drawn.ratio) {
      drawn.ratio = ratio;
      drawn.text = QColor(it.key());
    }
  }
  return drawn;
}

}  // namespace testing_support
