#include "shared/ui/elastic_layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/units.h"

namespace shared_ui {

QRect twipsRect(int left, int top, int width, int height) {
  using platform::twipsToPixels;
  // Each edge is rounded where it stands, so two controls that meet at one
  // place in twips meet at one pixel, and neither reaches into the other.
  const int x = twipsToPixels(left), y = twipsToPixels(top);
  return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

namespace {

// A control of its own height stands centred in the row its design gives
// it, level with the neighbours that fill that row.
void place(QWidget* control, const QRect& row, ElasticLayout::Height height) {
  if (height == ElasticLayout::Height::Stretched) {
    control->setGeometry(row);
    return;
  }
  const int own = control->sizeHint().height();
  control->setGeometry(row.x(), row.y() + (row.height() - own) / 2, row.width(), own);
}

}  // namespace

void ElasticLayout::add(QWidget* control, QRect designTwips, Height height) {
  items_.push_back({control, designTwips, control->font().pointSizeF(), height});
  place(control,
        twipsRect(designTwips.x(), designTwips.y(), designTwips.width(), designTwips.height()),
        height);
}

void ElasticLayout::apply(QSize current) {
  double sx = 1, sy = 1;
  if (enabled_ && design_.width() > 0 && design_.height() > 0 && current.width() > 0 &&
      current.height() > 0) {
    sx = double(current.width()) / design_.width();
    sy = double(current.height()) / design_.height();
  }
  const double sf = std::min(sx, sy);
  for (auto& item : items_) {
    if (!item.control) continue;
    const QRect& d = item.design;
    // Edges stretched, not sizes: neighbours keep sharing their edge.
    const int left = int(std::lround(d.x() * sx)), top = int(std::lround(d.y() * sy));
    const int right = int(std::lround((d.x() + d.width()) * sx));
    const int bottom = int(std::lround((d.y() + d.height()) * sy));
    if (item.pointSize > 0) {
      QFont f = item.control->font();
      f.setPointSizeF(std::max(1.0, item.pointSize * sf));
      item.control->setFont(f);
    }
    // After the font: a control of its own height measures it in its new face.
    place(item.control, twipsRect(left, top, right - left, bottom - top), item.height);
  }
}

}  // namespace shared_ui
