#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
}  // namespace

double relativeLuminance(const QColor& color) {
  const QColor c = color.toRgb();
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor& back) {
  const QColor black(Qt::black), white(Qt::white);
  return contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
}

}  // namespace platform
