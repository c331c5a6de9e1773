/*
 * Draws the toolbar pictures in memory as small lettered tiles, so no image files are read. The
 * top and side toolbars each have a chooser that settles on a glyph and a tile colour, then hands
 * both to one shared painter.
 */
#include "shared/sections/toolbar_icons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include "shared/sections/section_tables.h"

namespace sections {

QIcon toolbarIcon(const QString& glyph, const QColor& tile) {
  constexpr int size = 24;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(tile.darker(160), 1));
  p.setBrush(tile);
  // The half-pixel inset puts the one-pixel outline on whole pixels, from 1.5 to 22.5, and leaves
  // a clear pixel around the tile.
  p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 4, 4);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(glyph.size() > 1 ? 10 : 14);
  font.setBold(true);
  p.setFont(font);
  // The grey 180 tile gets black letters; (110, 140, 190) has lightness exactly 150 and stays
  // white.
  p.setPen(tile.lightness() > 150 ? Qt::black : Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
  return QIcon(pixmap);
}

namespace {
QString initials(const QString& text) {
  QString out;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    out += word.front().toUpper();
    // Two letters are the most a tile holds: "print the list" gives "PT".
    if (out.size() == 2) break;
  }
  return out;
}
}  // namespace

QIcon topButtonIcon(int index) {
  switch (index) {
    case 1: return toolbarIcon(QStringLiteral("M"), QColor(70, 110, 170));
    case 6: return toolbarIcon(QStringLiteral("ES"), QColor(170, 90, 40));
    case 28: return toolbarIcon(QStringLiteral("RF"), QColor(60, 140, 70));
    case 29: return toolbarIcon(QStringLiteral("FG"), QColor(150, 130, 40));
    case 30: return toolbarIcon(QStringLiteral("FM"), QColor(120, 80, 150));
    case 31: return toolbarIcon(QStringLiteral("MP"), QColor(40, 130, 140));
    case 32: return toolbarIcon(QStringLiteral("SL"), QColor(180, 60, 80));
    case 47: return toolbarIcon(QStringLiteral("W"), QColor(50, 90, 200));
    case 48: return toolbarIcon(QStringLiteral("?"), QColor(230, 200, 60));
    case 49: return toolbarIcon(QStringLiteral("X"), QColor(190, 40, 40));
    default: break;
  }
  // Only an index without its own glyph gets here: a dash if pressing it does nothing, else its
  // number.
  if (topButton(index).press == TopPress::Nothing)
    return toolbarIcon(QStringLiteral("-"), QColor(180, 180, 180));
  return toolbarIcon(QString::number(index), QColor(110, 140, 190));
}

QIcon sideButtonIcon(const QString& tooltip) {
  if (tooltip == QLatin1String("Help")) return toolbarIcon(QStringLiteral("?"), QColor(230, 200, 60));
  if (tooltip == QLatin1String("Exit")) return toolbarIcon(QStringLiteral("X"), QColor(190, 40, 40));
  // The tooltip's hash picks the hue, so equal tooltips share a colour. Saturation 120 and value
  // 170 give a lightness near 130, so the initials come out white.
  const uint hue = qHash(tooltip) % 360;
  return toolbarIcon(initials(tooltip), QColor::fromHsv(static_cast<int>(hue), 120, 170));
}

}  // namespace sections
