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

QColor readableTint(const QColor& wanted, const QColor& back, double ratio) {
  const QColor from = wanted.toRgb();
  const QColor to = readableTextOn(back);
  // Black or white reads at 4.58 or more on any colour, so the way ends readable.
  constexpr int kSteps = 64;
  for (int i = 0; i < kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const QColor c = QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                                      static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                                      static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
    // Compared as it will be drawn, in whole 8-bit channels.
    const QColor drawn(c.red(), c.green(), c.blue());
    if (contrastRatio(drawn, back) >= ratio) return drawn;
  }
  return to;
}

QColor focusMarkColor(const QColor& highlight, const QColor& back) {
  // The toolkit's focus frames read at about 5:1 on the faces they stand on.
  constexpr double kFocusMarkContrast = 4.5;
  return readableTint(highlight, back, kFocusMarkContrast);
}

}  // namespace platform
