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

namespace {

constexpr int kSteps = 64;

// The colour `step` of kSteps along the way from `from` to `to`, as it will
// be drawn, in whole 8-bit channels.
QColor along(const QColor& from, const QColor& to, int step) {
  const double t = static_cast<double>(step) / kSteps;
  const QColor c = QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                                    static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                                    static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
  return QColor(c.red(), c.green(), c.blue());
}

// The first step on the way from `from` to `to` whose colour `reads`, or -1.
template <class Reads>
int firstReading(const QColor& from, const QColor& to, Reads reads) {
  for (int i = 0; i <= kSteps; ++i)
    if (reads(along(from, to, i))) return i;
  return -1;
}

}  // namespace

QColor readableTint(const QColor& wanted, const QColor& back, double ratio) {
  const QColor to = readableTextOn(back);
  // Black or white reads at 4.58 or more on any colour, so the way ends readable.
  const int step = firstReading(wanted.toRgb(), to, [&](const QColor& c) { return contrastRatio(c, back) >= ratio; });
  return step < 0 || step == kSteps ? to : along(wanted.toRgb(), to, step);
}

std::optional<QColor> readableTintOnEach(const QColor& wanted, const std::vector<QColor>& backs,
                                         double ratio) {
  auto readsOnEach = [&](const QColor& c) {
    for (const QColor& back : backs)
      if (contrastRatio(c, back) < ratio) return false;
    return true;
  };
  const QColor from = wanted.toRgb();
  const int towardBlack = firstReading(from, Qt::black, readsOnEach);
  const int towardWhite = firstReading(from, Qt::white, readsOnEach);
  if (towardBlack < 0 && towardWhite < 0) return std::nullopt;
  if (towardWhite < 0 || (towardBlack >= 0 && towardBlack <= towardWhite)) return along(from, Qt::black, towardBlack);
  return along(from, Qt::white, towardWhite);
}

QColor focusMarkColor(const QColor& highlight, const QColor& back) {
  // The toolkit's focus frames read at about 5:1 on the faces they stand on.
  constexpr double kFocusMarkContrast = 4.5;
  return readableTint(highlight, back, kFocusMarkContrast);
}

}  // namespace platform
