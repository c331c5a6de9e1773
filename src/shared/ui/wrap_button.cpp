#include "shared/ui/wrap_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace shared_ui {

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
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
