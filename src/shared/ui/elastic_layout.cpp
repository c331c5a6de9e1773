#include "shared/ui/elastic_layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/units.h"

namespace shared_ui {

QRect twipsRect(int left, int top, int width, int height) {
  using platform::twipsToPixels;
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

void ElasticLayout::add(QWidget* control, QRect designTwips, Height height) {
  items_.push_back({control, designTwips, control->font().pointSizeF(), height});
  control->setGeometry(twipsRect(designTwips.x(), designTwips.y(), designTwips.width(),
                                 designTwips.height()));
  if (height == Height::Own) control->resize(control->width(), control->sizeHint().height());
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
    item.control->setGeometry(twipsRect(int(std::lround(d.x() * sx)), int(std::lround(d.y() * sy)),
                                        int(std::lround(d.width() * sx)),
                                        int(std::lround(d.height() * sy))));
    if (item.pointSize > 0) {
      QFont f = item.control->font();
      f.setPointSizeF(std::max(1.0, item.pointSize * sf));
      item.control->setFont(f);
    }
    if (item.height == Height::Own)
      item.control->resize(item.control->width(), item.control->sizeHint().height());
  }
}

}  // namespace shared_ui
