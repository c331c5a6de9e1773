#pragma once
// What a reader sees of a grid's cells: each cell's text inside the part of
// its cell that shows.
#include <QRect>
#include <QString>

#include <set>
#include <string>
#include <vector>

#include "platform/grid/grid.h"

namespace testing_support {

// Every cell of `grid` whose text does not lie whole inside the part of its
// cell that shows (within the rows' room: nothing under the scroll bar,
// nothing cut), each as "row R, column C: \"text\" needs (box), has (room)".
// The grid is scrolled so that each row is looked at while it shows whole,
// and scrolled back.
inline std::vector<std::string> cutCellTexts(platform::Grid& grid) {
  std::vector<std::string> cut;
  const QRect room = grid.viewport()->rect();
  auto rectText = [](const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  auto look = [&](int row) {
    for (int col = 0; col < grid.cols(); ++col) {
      const QRect text = grid.cellTextRect(row, col);
      if (text.isEmpty()) continue;
      const QRect shows = grid.cellRect(row, col) & room;
      if (!shows.contains(text))
        cut.push_back(QStringLiteral("row %1, column %2: \"%3\" needs %4, has %5")
                          .arg(row)
                          .arg(col)
                          .arg(QString::fromLatin1(grid.textMatrix(row, col).c_str()))
                          .arg(rectText(text), rectText(shows))
                          .toStdString());
    }
  };
  if (grid.rows() > 0) look(0);
  const int top = grid.topRow();
  std::set<int> seen;
  for (int first = 1; first < grid.rows(); ++first) {
    grid.setTopRow(first);
    for (int row = grid.topRow(); row < grid.rows(); ++row) {
      const QRect cell = grid.cellRect(row, 0);
      if (cell.isEmpty() && grid.rowHeight(row) > 0) break;  // below the last that shows
      if (cell.bottom() > room.bottom()) break;
      if (seen.insert(row).second) look(row);
    }
  }
  grid.setTopRow(top);
  return cut;
}

}  // namespace testing_support
