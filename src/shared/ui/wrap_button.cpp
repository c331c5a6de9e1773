#include "shared/ui/wrap_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/controls/controls_accessible.h"

namespace shared_ui {

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Read by its caption as the program changes it; the first caption
  // stands only while the program leaves it without one.
  platform::installControlAccessibility();
  QString spoken = caption;
  spoken.remove(QChar('&'));
  setAccessibleName(spoken);
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QString caption = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_PushButton, opt);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this)
                         .adjusted(2, 0, -2, 0);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                           QPalette::ButtonText));
  p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

}  // namespace shared_ui
