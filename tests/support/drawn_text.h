#pragma once
// How a line of text reads as it is drawn: the window is grabbed where the
// widget stands, with everything painted under it, and the colour most of
// the area shows is taken as the back colour; the text is the pixels that
// stand out from it, and the one that stands out most gives the ratio.
#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include "platform/contrast.h"

namespace testing_support {

struct DrawnText {
  QColor back;
  QColor text;         // the pixel that stands out most from the back colour
  int textPixels = 0;  // pixels other than the back colour
  double ratio = 1;    // contrast of `text` on `back`
};

// The same for a part of a widget, `part` in its own coordinates.
inline DrawnText drawnText(const QWidget* widget, const QRect& part) {
  QWidget* window = widget->window();
  const QRect area(widget->mapTo(window, part.topLeft()), part.size());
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

inline DrawnText drawnText(const QWidget* widget) { return drawnText(widget, widget->rect()); }

// Every text a month of a calendar draws that reads below 4.5 on what it
// stands on: each cell of its day grid (day names, this month's and other
// months' days, weekends, the chosen day) and the month caption. Each entry
// names the text, its colour and the colour under it.
inline QStringList unreadableCalendarTexts(const QCalendarWidget* month) {
  QStringList unreadable;
  const auto check = [&](const QString& what, const DrawnText& d) {
    if (d.textPixels == 0 || d.ratio < 4.5)
      unreadable << QStringLiteral("%1: %2 on %3 (%4)").arg(what, d.text.name(), d.back.name()).arg(d.ratio);
  };
  const auto* grid = month->findChild<QTableView*>();
  const QAbstractItemModel* model = grid->model();
  for (int r = 0; r < model->rowCount(); ++r)
    for (int c = 0; c < model->columnCount(); ++c) {
      const QModelIndex i = model->index(r, c);
      check(i.data().toString(), drawnText(grid->viewport(), grid->visualRect(i)));
    }
  for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"})
    if (const auto* b = month->findChild<QWidget*>(QLatin1String(name)))
      check(QString::fromLatin1(name), drawnText(b));
  return unreadable;
}

}  // namespace testing_support
