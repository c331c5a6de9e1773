#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/grid.h"
#include "platform/qt_units.h"
#include "platform/units.h"
#include "support/focus_mark.h"

using platform::Grid;
namespace sortorder = platform::sortorder;

namespace {

// A window holding the grid and a second control to take the focus away.
struct GridWindow {
  QWidget window;
  Grid* grid;
  QLineEdit* other;
  std::vector<std::string> events;

  GridWindow() {
    auto* layout = new QVBoxLayout(&window);
    other = new QLineEdit(&window);
    grid = new Grid(&window);
    grid->setObjectName("Grid1");
    layout->addWidget(other);
    layout->addWidget(grid);
    window.resize(400, 300);
    grid->setCols(2);
    grid->setRows(4);
    const char* cells[4][2] = {{"Item", "Amount"}, {"  pear", "2"}, {"  Apple", "1"}, {"  fig", ""}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 2; ++c) grid->setTextMatrix(r, c, cells[r][c]);
    grid->setColWidth(0, 2400);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    record();
  }

  void record() {
    auto* g = grid;
    auto log = [this](std::string s) { events.push_back(std::move(s)); };
    QObject::connect(g, &Grid::Click, [=] { log("Click row " + std::to_string(g->row())); });
    QObject::connect(g, &Grid::DblClick, [=] { log("DblClick"); });
    QObject::connect(g, &Grid::MouseDown, [=](int b, int s, int, int) {
      log("MouseDown " + std::to_string(b) + " " + std::to_string(s) + " row " +
          std::to_string(g->row()));
    });
    QObject::connect(g, &Grid::MouseUp,
                     [=](int b, int, int, int) { log("MouseUp " + std::to_string(b)); });
    QObject::connect(g, &Grid::KeyDown, [=](int k, int s) {
      log("KeyDown " + std::to_string(k) + " " + std::to_string(s));
    });
    QObject::connect(g, &Grid::KeyPress, [=](int k) { log("KeyPress " + std::to_string(k)); });
    QObject::connect(g, &Grid::GotFocus, [=] { log("GotFocus"); });
    QObject::connect(g, &Grid::BeforeSort, [=](int c, int o) {
      log("BeforeSort " + std::to_string(c) + " " + std::to_string(o) + " first " +
          g->textMatrix(1, 0));
    });
    QObject::connect(g, &Grid::AfterSort, [=](int c, int o) {
      log("AfterSort " + std::to_string(c) + " " + std::to_string(o) + " first " +
          g->textMatrix(1, 0));
    });
  }

  QPoint at(int row, int col) const { return grid->cellRect(row, col).center(); }
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

std::vector<std::string> column0(const Grid& g) {
  std::vector<std::string> out;
  for (int r = 1; r < g.rows(); ++r) out.push_back(g.textMatrix(r, 0));
  return out;
}

QColor pixelAt(Grid& g, QPoint viewportPos) {
  QImage img = g.viewport()->grab().toImage();
  return img.pixelColor(viewportPos * img.devicePixelRatio());
}

}  // namespace

TEST(Grid, ClickingACellMakesItCurrentBeforeMouseDownAndRaisesClick) {
  GridWindow w;
  int mouseX = -1, mouseY = -1;
  QObject::connect(w.grid, &Grid::MouseDown, [&](int, int, int x, int y) {
    mouseX = x;
    mouseY = y;
  });
  const QPoint p = w.at(2, 1);
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(w.grid->row(), 2);
  EXPECT_EQ(w.grid->col(), 1);
  EXPECT_EQ(w.grid->text(), "1");
  EXPECT_EQ(w.take(), (std::vector<std::string>{"GotFocus", "MouseDown 1 0 row 2", "MouseUp 1",
                                                "Click row 2"}));
  // Positions are twips from the grid's top left.
  const QPoint g = w.grid->viewport()->mapTo(w.grid, p);
  EXPECT_EQ(mouseX, platform::pixelsToTwips(g.x()));
  EXPECT_EQ(mouseY, platform::pixelsToTwips(g.y()));
}

TEST(Grid, RightButtonRaisesMouseEventsOnlyAndLeavesTheCurrentCell) {
  GridWindow w;
  w.grid->setFocus();
  w.take();
  QTest::mouseClick(w.grid->viewport(), Qt::RightButton, Qt::ShiftModifier, w.at(3, 0));
  EXPECT_EQ(w.grid->row(), 1);
  EXPECT_EQ(w.take(), (std::vector<std::string>{"MouseDown 2 1 row 1", "MouseUp 2"}));
}

TEST(Grid, DoubleClickRaisesTheRunTimesSequence) {
  GridWindow w;
  w.grid->setFocus();
  w.take();
  // What the window system delivers for a double-click: press, release,
  // press, double-click, release, the second press soon after the first.
  const QPoint p = w.at(3, 0);
  const QPointF global = w.grid->viewport()->mapToGlobal(QPointF(p));
  auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, quint64 time) {
    QMouseEvent e(type, QPointF(p), global, Qt::LeftButton, buttons, Qt::NoModifier);
    e.setTimestamp(time);
    QApplication::sendEvent(w.grid->viewport(), &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, 100000);
  send(QEvent::MouseButtonRelease, Qt::NoButton, 100050);
  send(QEvent::MouseButtonPress, Qt::LeftButton, 100120);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton, 100120);
  send(QEvent::MouseButtonRelease, Qt::NoButton, 100180);
  EXPECT_EQ(w.grid->row(), 3);
  EXPECT_EQ(w.take(), (std::vector<std::string>{"MouseDown 1 0 row 3", "MouseUp 1", "Click row 3",
                                                "DblClick", "MouseUp 1"}));
  // A press long after is a new click.
  send(QEvent::MouseButtonPress, Qt::LeftButton, 200000);
  send(QEvent::MouseButtonRelease, Qt::NoButton, 200050);
  EXPECT_EQ(w.take(), (std::vector<std::string>{"MouseDown 1 0 row 3", "MouseUp 1", "Click row 3"}));
}

TEST(Grid, CodeRaisesNoUserEvents) {
  GridWindow w;
  int selChanges = 0;
  QObject::connect(w.grid, &Grid::SelChange, [&] { ++selChanges; });
  w.grid->setTextMatrix(1, 0, "x");
  w.grid->setText("y");
  w.grid->setRows(30);
  w.grid->setColWidth(1, 900);
  w.grid->setBackColor(platform::rgb(1, 2, 3));
  EXPECT_EQ(selChanges, 0);
  EXPECT_TRUE(w.take().empty());
  // A change of the current cell or selection is a selection change,
  // whoever makes it; setting the same cell again is none.
  w.grid->setRow(5);
  w.grid->setColSel(1);
  w.grid->setRow(5);
  EXPECT_EQ(selChanges, 2);
  EXPECT_TRUE(w.take().empty());
}

TEST(Grid, HeaderClickSortsAscendingThenDescendingAfterTheClick) {
  GridWindow w;
  w.grid->setFocus();
  w.grid->setRow(2);
  w.take();
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.at(0, 0));
  EXPECT_EQ(column0(*w.grid), (std::vector<std::string>{"  Apple", "  fig", "  pear"}));
  EXPECT_EQ(w.take(), (std::vector<std::string>{"MouseDown 1 0 row 2", "MouseUp 1", "Click row 2",
                                                "BeforeSort 0 1 first   pear",
                                                "AfterSort 0 1 first   Apple"}));
  EXPECT_EQ(w.grid->row(), 2);  // a header click picks no row

  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.at(0, 0));
  EXPECT_EQ(column0(*w.grid), (std::vector<std::string>{"  pear", "  fig", "  Apple"}));
  EXPECT_EQ(w.take().back(), "AfterSort 0 2 first   pear");

  // Another column starts ascending again; amounts sort by value, blanks first.
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.at(0, 1));
  EXPECT_EQ(column0(*w.grid), (std::vector<std::string>{"  fig", "  Apple", "  pear"}));
  EXPECT_EQ(w.take().back(), "AfterSort 1 1 first   fig");
}

TEST(Grid, BeforeSortCanMoveTheCurrentRowToTheHeader) {
  GridWindow w;
  // The result grids' before-sort step: current row 0, highlight off.
  QObject::connect(w.grid, &Grid::BeforeSort, [&](int, int) {
    w.grid->setRow(0);
    w.grid->setHighLight(platform::highlight::Never);
  });
  w.grid->setHighLight(platform::highlight::Always);
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.at(0, 1));
  EXPECT_EQ(w.grid->row(), 0);
  EXPECT_EQ(w.grid->highLight(), platform::highlight::Never);
}

TEST(Grid, HeaderSortCanBeSwitchedOff) {
  GridWindow w;
  w.grid->setHeaderSort(false);
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.at(0, 0));
  EXPECT_EQ(column0(*w.grid), (std::vector<std::string>{"  pear", "  Apple", "  fig"}));
  for (const auto& e : w.take()) EXPECT_EQ(e.find("Sort"), std::string::npos) << e;
}

TEST(Grid, KeysRaiseKeyDownAndKeyPressAndMoveTheCurrentCell) {
  GridWindow w;
  w.grid->setFocus();
  w.take();
  struct Case {
    Qt::Key key;
    char ch;  // typed as this character when not 0
    Qt::KeyboardModifiers mods;
    std::vector<std::string> events;
    int row, col;
  } cases[] = {
      {Qt::Key_Down, 0, {}, {"KeyDown 40 0"}, 2, 0},
      {Qt::Key_Right, 0, {}, {"KeyDown 39 0"}, 2, 1},
      {Qt::Key_Down, 0, {}, {"KeyDown 40 0"}, 3, 1},
      {Qt::Key_Down, 0, {}, {"KeyDown 40 0"}, 3, 1},  // the last row stays
      // The modifier key itself goes down first, as on a real keyboard.
      {Qt::Key_Home, 0, Qt::ControlModifier, {"KeyDown 17 2", "KeyDown 36 2"}, 1, 0},
      {Qt::Key_Up, 0, {}, {"KeyDown 38 0"}, 1, 0},  // never into the header
      {Qt::Key_PageDown, 0, {}, {"KeyDown 34 0"}, 3, 0},  // a page on, held to the last row
      {Qt::Key_End, 0, {}, {"KeyDown 35 0"}, 3, 1},
      {Qt::Key_PageUp, 0, {}, {"KeyDown 33 0"}, 1, 1},
      {Qt::Key_Home, 0, {}, {"KeyDown 36 0"}, 1, 0},
      {Qt::Key_Return, 0, {}, {"KeyDown 13 0", "KeyPress 13"}, 1, 0},
      {Qt::Key_A, 'a', {}, {"KeyDown 65 0", "KeyPress 97"}, 1, 0},
      {Qt::Key_A, 'A', Qt::ShiftModifier, {"KeyDown 16 1", "KeyDown 65 1", "KeyPress 65"}, 1, 0},
      {Qt::Key_Delete, 0, {}, {"KeyDown 46 0"}, 1, 0},
      {Qt::Key_F1, 0, {}, {"KeyDown 112 0"}, 1, 0},
  };
  for (const auto& c : cases) {
    if (c.ch)
      QTest::keyClick(w.grid, c.ch, c.mods);
    else
      QTest::keyClick(w.grid, c.key, c.mods);
    EXPECT_EQ(w.take(), c.events) << c.key;
    EXPECT_EQ(w.grid->row(), c.row) << c.key;
    EXPECT_EQ(w.grid->col(), c.col) << c.key;
  }
}

TEST(Grid, GotFocusRunsWhenTheGridTakesTheFocusFromAnotherControl) {
  GridWindow w;
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  w.other->setFocus();
  w.take();
  QTest::keyClick(w.other, Qt::Key_Tab);
  ASSERT_TRUE(w.grid->hasFocus());
  EXPECT_EQ(w.take(), (std::vector<std::string>{"GotFocus"}));
}

TEST(Grid, ColumnWidthsAreTwipsAndTheLastColumnReachesTheRightEdge) {
  GridWindow w;
  w.grid->setColWidth(0, 1500);
  w.grid->setColWidth(1, 300);
  EXPECT_EQ(w.grid->cellRect(1, 0).width(), 100);
  EXPECT_EQ(w.grid->cellRect(1, 1).left(), 100);
  EXPECT_EQ(w.grid->cellRect(1, 1).right(), w.grid->viewport()->width() - 1);
  w.grid->setExtendLastCol(false);
  EXPECT_EQ(w.grid->cellRect(1, 1).width(), 20);
  EXPECT_EQ(w.grid->widthTwips(), platform::pixelsToTwips(w.grid->width()));
  // A click right of the last column hits no cell.
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, QPoint(200, w.at(3, 0).y()));
  EXPECT_EQ(w.grid->row(), 1);
}

// Columns given as shares of the grid's whole width, as the windows give
// them, keep those shares of the room a row has once the scroll bar takes
// its part: the last one ends where the bar begins, and its text wraps there.
TEST(Grid, ColumnsWiderThanARowsRoomKeepTheirSharesOfIt) {
  GridWindow w;
  Grid& g = *w.grid;
  g.setWordWrap(true);
  g.setRows(40);
  QCoreApplication::processEvents();
  ASSERT_TRUE(g.verticalScrollBar()->isVisible());
  const int room = g.viewport()->width();
  ASSERT_LT(room + g.verticalScrollBar()->width(), g.width() + 1);
  g.setColWidth(0, static_cast<int>(std::lround(g.widthTwips() * 0.45)));
  g.setColWidth(1, static_cast<int>(std::lround(g.widthTwips() * 0.55)));
  g.setRowHeight(1, 900);
  g.setTextMatrix(1, 1,
                  "1 Tablespoon polyunsaturated margarine or 3/4 Tablespoon polyunsaturated oil.");

  EXPECT_EQ(g.cellRect(1, 1).right(), room - 1);
  EXPECT_NEAR(g.cellRect(1, 0).width(), 0.45 * room, 1);
  EXPECT_EQ(g.cellRect(1, 1).left(), g.cellRect(1, 0).right() + 1);
  EXPECT_TRUE(g.cellRect(1, 1).contains(g.cellTextRect(1, 1))) << g.cellTextRect(1, 1).right();
  EXPECT_EQ(g.cellTextFont(1, 1).pointSizeF(), g.fontSize());  // wrapped, not made smaller
  // A click on the last column's last pixel is the last column's.
  EXPECT_EQ(g.cellAt(QPoint(room - 1, g.cellRect(1, 1).center().y()))->second, 1);
  // Without the bar, the columns that fit keep their own widths.
  g.setRows(3);
  g.setColWidth(0, 1500);
  g.setColWidth(1, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.cellRect(1, 0).width(), 100);
  EXPECT_EQ(g.cellRect(1, 1).right(), g.viewport()->width() - 1);
}

// A cell's text stands in the grid's font wherever it fits its cell, and in
// the largest smaller size that fits where it does not (a line or a word
// wider than its column, more lines than its row holds): never cut.
TEST(Grid, ACellsTextFitsItsCellInTheGridsFontOrASmallerOne) {
  struct Case {
    const char* text;
    int colTwips, rowTwips;  // -1: the default row height
    bool wrap, smaller;
  };
  const Case cases[] = {
      {"Milk", 1500, -1, false, false},
      {"first\rsecond\r", 1500, 900, false, false},
      {"one two three four five six seven", 900, 1500, true, false},
      {"Wed - Dec 16, 2026", 600, -1, false, true},
      {"first\rsecond\rthird\rfourth\r", 1500, 300, false, true},
      {"Strawberries", 300, 1500, true, true},
      {"one two three four five six seven eight nine ten", 900, 300, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GridWindow w;
    Grid& g = *w.grid;
    g.setExtendLastCol(false);
    g.setWordWrap(c.wrap);
    g.setColWidth(0, c.colTwips);
    g.setRowHeight(1, c.rowTwips);
    g.setTextMatrix(1, 0, c.text);
    const QRect cell = g.cellRect(1, 0), text = g.cellTextRect(1, 0);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(cell.contains(text))
        << text.width() << "x" << text.height() << " in " << cell.width() << "x" << cell.height();
    if (c.smaller)
      EXPECT_LT(g.cellTextFont(1, 0).pointSizeF(), g.fontSize());
    else
      EXPECT_EQ(g.cellTextFont(1, 0).pointSizeF(), g.fontSize());
  }
}

TEST(Grid, ABlockOfLinesStandsCentredInItsRow) {
  GridWindow w;
  w.grid->setColAlignment(0, platform::align::LeftCenter);
  w.grid->setTextMatrix(1, 0, "first\rsecond\r");
  w.grid->setRowHeight(1, 1800);
  w.grid->setRowHeight(2, 0);
  w.grid->setRowHeight(3, 0);
  const QRect cell = w.grid->cellRect(1, 0);
  // The ink of the two lines lies around the middle of the cell.
  QImage img = w.grid->viewport()->grab().toImage();
  const QColor back = pixelAt(*w.grid, QPoint(cell.right() - 3, cell.top() + 3));
  int top = -1, bottom = -1;
  for (int y = cell.top() + 1; y < cell.bottom(); ++y)
    for (int x = cell.left() + 1; x < cell.left() + 40; ++x)
      if (img.pixelColor(QPoint(x, y) * img.devicePixelRatio()) != back) {
        if (top < 0) top = y;
        bottom = y;
      }
  ASSERT_GE(top, 0);
  const int middle = (cell.top() + cell.bottom()) / 2;
  EXPECT_LE(std::abs((top + bottom) / 2 - middle), 4) << top << " " << bottom << " " << middle;
}

TEST(Grid, ColoursAreBgrNumbers) {
  GridWindow w;
  const int32_t blue = 16711680;  // BGR: blue in the third byte
  const int32_t red = platform::rgb(255, 0, 0);
  w.grid->setBackColor(blue);
  w.grid->setRows(20);
  const QPoint empty = w.grid->cellRect(10, 0).topLeft() + QPoint(5, 3);
  EXPECT_EQ(pixelAt(*w.grid, empty), QColor(0, 0, 255));

  // A block of cells takes its own colour and gives it back.
  ASSERT_TRUE(w.grid->setCellBackColor(10, 0, 10, 1, red));
  EXPECT_EQ(pixelAt(*w.grid, empty), QColor(255, 0, 0));
  EXPECT_EQ(pixelAt(*w.grid, w.grid->cellRect(10, 1).topLeft() + QPoint(5, 3)),
            QColor(255, 0, 0));
  EXPECT_EQ(pixelAt(*w.grid, w.grid->cellRect(11, 0).topLeft() + QPoint(5, 3)),
            QColor(0, 0, 255));
  w.grid->setCellBackColor(10, 0, 10, 1, std::nullopt);
  EXPECT_EQ(pixelAt(*w.grid, empty), QColor(0, 0, 255));

  // Text colour: a cell of solid block characters shows it.
  w.grid->setForeColor(platform::rgb(0, 128, 0));
  w.grid->setColAlignment(0, platform::align::LeftCenter);
  w.grid->setTextMatrix(12, 0, "MMMMMMMM");
  QImage img = w.grid->viewport()->grab().toImage();
  const QRect cell = w.grid->cellRect(12, 0);
  bool sawText = false;
  for (int x = cell.left(); x < cell.right() && !sawText; ++x)
    for (int y = cell.top(); y < cell.bottom(); ++y)
      if (img.pixelColor(QPoint(x, y) * img.devicePixelRatio()).green() > 60 &&
          img.pixelColor(QPoint(x, y) * img.devicePixelRatio()).blue() < 100) {
        sawText = true;
        break;
      }
  EXPECT_TRUE(sawText);
}

TEST(Grid, SelectionHighlightShowsOnlyWhenSwitchedOn) {
  GridWindow w;
  w.grid->setBackColor(platform::rgb(255, 255, 255));
  w.grid->setRow(2);
  w.grid->setCol(0);
  w.grid->setColSel(1);
  const QPoint p = w.grid->cellRect(2, 1).bottomRight() - QPoint(3, 2);
  const QColor highlight = w.grid->palette().color(QPalette::Highlight);
  EXPECT_EQ(pixelAt(*w.grid, p), QColor(255, 255, 255));
  ASSERT_TRUE(w.grid->setHighLight(platform::highlight::Always));
  EXPECT_EQ(w.grid->highLight(), platform::highlight::Always);
  EXPECT_EQ(pixelAt(*w.grid, p), highlight);
  EXPECT_FALSE(w.grid->setHighLight(5));
  EXPECT_EQ(w.grid->highLight(), platform::highlight::Always);
}

TEST(Grid, BackgroundPictureLoadsAndIsRemoved) {
  GridWindow w;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(QColor(0, 200, 0));
  const std::string good = (dir.path() + "/WP3.jpg").toStdString();
  ASSERT_TRUE(img.save(QString::fromStdString(good), "PNG"));  // content decides, not the name
  const std::string broken = (dir.path() + "/WP4.jpg").toStdString();
  {
    QFile f(QString::fromStdString(broken));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  w.grid->setBackColor(platform::rgb(255, 255, 255));
  w.grid->setRows(20);
  const QPoint empty = w.grid->cellRect(10, 0).topLeft() + QPoint(5, 3);

  EXPECT_TRUE(w.grid->loadPicture(good));
  EXPECT_TRUE(w.grid->hasPicture());
  EXPECT_EQ(pixelAt(*w.grid, empty), QColor(0, 200, 0));

  // A missing or unreadable picture changes nothing.
  EXPECT_FALSE(w.grid->loadPicture(broken));
  EXPECT_FALSE(w.grid->loadPicture((dir.path() + "/WP9.jpg").toStdString()));
  EXPECT_FALSE(w.grid->loadPicture(""));
  EXPECT_EQ(pixelAt(*w.grid, empty), QColor(0, 200, 0));

  // A cell's own colour stands over the picture.
  w.grid->setCellBackColor(10, 0, 10, 1, platform::rgb(255, 0, 0));
  EXPECT_EQ(pixelAt(*w.grid, empty), QColor(255, 0, 0));

  w.grid->clearPicture();
  EXPECT_FALSE(w.grid->hasPicture());
  EXPECT_EQ(pixelAt(*w.grid, w.grid->cellRect(11, 0).topLeft() + QPoint(5, 3)),
            QColor(255, 255, 255));
}

TEST(Grid, DraggingTheThumbAsksForTheScrollTipOfTheRowUnderIt) {
  GridWindow w;
  w.grid->setRows(200);
  for (int r = 1; r < 200; ++r) w.grid->setTextMatrix(r, 0, "  item " + std::to_string(r));
  std::vector<int> asked;
  QObject::connect(w.grid, &Grid::BeforeScrollTip, [&](int row) {
    asked.push_back(row);
    w.grid->setScrollTipText(" Row " + std::to_string(row) + ": " + w.grid->textMatrix(row, 0) +
                             " ");
  });
  QScrollBar* bar = w.grid->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 10);
  bar->setSliderDown(true);
  bar->setSliderPosition(6);
  EXPECT_EQ(asked, (std::vector<int>{7}));
  EXPECT_EQ(w.grid->topRow(), 7);  // the grid follows the thumb
  EXPECT_EQ(QToolTip::text(), QString(" Row 7:   item 7 "));
  bar->setSliderDown(false);

  // Scrolling by code asks for no tip.
  w.grid->setTopRow(20);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(w.grid->cellAt(w.grid->cellRect(20, 0).center())->first, 20);

  // Without scroll tips nothing is asked.
  w.grid->setScrollTips(false);
  bar->setSliderDown(true);
  bar->setSliderPosition(30);
  bar->setSliderDown(false);
  EXPECT_EQ(asked.size(), 1u);
}

TEST(Grid, ClickingAfterScrollingPicksTheRowShown) {
  GridWindow w;
  w.grid->setRows(100);
  w.grid->setTopRow(40);
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.at(42, 0));
  EXPECT_EQ(w.grid->row(), 42);
  // Keys keep the current row in sight.
  w.grid->setTopRow(1);
  QTest::keyClick(w.grid, Qt::Key_Down);
  EXPECT_EQ(w.grid->row(), 43);
  EXPECT_FALSE(w.grid->cellRect(43, 0).isEmpty());
}

TEST(Grid, TheFontIsReadAsTheWindowDesignedIt) {
  GridWindow w;
  EXPECT_EQ(w.grid->fontName(), "MS Sans Serif");
  EXPECT_FALSE(w.grid->fontBold());
  w.grid->setGridFont("Arial", 10, true, true);
  EXPECT_EQ(w.grid->fontName(), "Arial");
  EXPECT_TRUE(w.grid->fontBold());
  EXPECT_TRUE(w.grid->fontItalic());
}

TEST(Grid, ThousandsOfRowsFillQuickly) {
  GridWindow w;
  int selChanges = 0;
  QObject::connect(w.grid, &Grid::SelChange, [&] { ++selChanges; });
  QElapsedTimer timer;
  timer.start();
  // The way the windows fill it: row count first, then the current cell
  // moved row by row and its text written.
  const int n = 5000;
  w.grid->setRows(n + 1);
  for (int r = 1; r <= n; ++r) {
    w.grid->setRow(r);
    w.grid->setCol(0);
    w.grid->setText("  item " + std::to_string(r));
    w.grid->setCol(1);
    w.grid->setText(std::to_string(r % 7));
  }
  QCoreApplication::processEvents();
  // Generous: the fill costs a few milliseconds; a full repaint per cell or
  // a relayout per row would cost seconds.
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_EQ(w.grid->textMatrix(n, 0), "  item 5000");
  EXPECT_GT(selChanges, n);

  timer.restart();
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.at(0, 1));
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_EQ(w.grid->textMatrix(1, 1), "0");
}

TEST(Grid, RowsOfTheirOwnHeightsPaintScrollAndHitTest) {
  GridWindow w;
  Grid& g = *w.grid;
  const int defaultHeight = g.rowHeight(1);
  EXPECT_GT(defaultHeight, 0);
  EXPECT_EQ(g.rowHeight(0), defaultHeight);  // the header keeps the default, readable

  g.setRowHeight(1, 600);  // 40 pixels
  g.setRowHeight(2, 0);
  g.setRowHeight(3, 300);  // 20 pixels
  EXPECT_EQ(g.rowHeight(1), 600);
  EXPECT_EQ(g.rowHeight(0), defaultHeight);
  const QRect r1 = g.cellRect(1, 0), r3 = g.cellRect(3, 0);
  EXPECT_EQ(r1.height(), 40);
  EXPECT_EQ(r1.top(), platform::twipsToPixels(defaultHeight));
  EXPECT_TRUE(g.cellRect(2, 0).isEmpty());
  EXPECT_EQ(r3.top(), r1.bottom() + 1);
  EXPECT_EQ(r3.height(), 20);
  // Hits: the last pixel of the tall row is still its own; the row of no
  // height is never hit.
  EXPECT_EQ(g.cellAt(QPoint(5, r1.bottom()))->first, 1);
  EXPECT_EQ(g.cellAt(QPoint(5, r3.top()))->first, 3);
  // Paint: a coloured cell fills its whole own height.
  g.setCellBackColor(1, 0, 1, 0, platform::rgb(0, 0, 255));
  EXPECT_EQ(pixelAt(g, QPoint(r1.left() + 1, r1.bottom() - 2)), QColor(0, 0, 255));
  EXPECT_NE(pixelAt(g, QPoint(r3.left() + 1, r3.top() + 2)), QColor(0, 0, 255));
  // A screen reader leaves the row of no height out.
  EXPECT_EQ(g.shownDataRows(), 2);
  EXPECT_EQ(g.tableRowOf(2), -1);
  EXPECT_EQ(g.tableRowOf(3), 1);
  EXPECT_EQ(g.rowOfTableRow(1), 3);

  // Scrolling to the end shows the last rows whole, however tall.
  g.setRows(12);
  for (int r = 1; r < 12; ++r) g.setRowHeight(r, r < 9 ? 300 : 1500);
  g.setTopRow(1000);
  const int viewport = g.viewport()->height();
  const QRect last = g.cellRect(11, 0);
  ASSERT_FALSE(last.isEmpty());
  EXPECT_LE(last.bottom(), viewport - 1);
  int above = platform::twipsToPixels(defaultHeight);
  for (int r = g.topRow() - 1; r < 12; ++r) above += platform::twipsToPixels(g.rowHeight(r));
  EXPECT_GT(above, viewport);  // one row more would not fit
  EXPECT_EQ(g.cellAt(last.center())->first, 11);
  EXPECT_EQ(g.verticalScrollBar()->value(), g.topRow() - 1);
}

TEST(Grid, WordWrapIsOffUntilSwitchedOn) {
  GridWindow w;
  Grid& g = *w.grid;
  g.setColWidth(0, 900);  // 60 pixels
  g.setColAlignment(0, platform::align::LeftTop);
  g.setRowHeight(1, 1500);
  g.setTextMatrix(1, 0, "one two three four five six seven");
  g.setBackColor(platform::rgb(255, 255, 255));
  g.setForeColor(platform::rgb(0, 0, 0));
  // The lowest pixel row of the cell with ink on it.
  auto lowestInk = [&] {
    const QRect r = g.cellRect(1, 0);
    QImage img = g.viewport()->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    int lowest = -1;
    for (int y = r.top() + 1; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 1; x < r.right() - 1; ++x)
        if (img.pixelColor(QPoint(x, y) * dpr).lightness() < 128) lowest = y - r.top();
    return lowest;
  };
  EXPECT_FALSE(g.wordWrap());
  const int oneLine = lowestInk();
  ASSERT_GT(oneLine, 0);
  EXPECT_LT(oneLine, g.fontMetrics().height() + 2);
  g.setWordWrap(true);
  EXPECT_GT(lowestInk(), 2 * g.fontMetrics().height());
}

TEST(Grid, HeaderOfSeveralLinesTakesItsOwnHeightAndTheAreaOutsideTheCellsItsColour) {
  GridWindow w;
  w.grid->setCols(2);
  w.grid->setRows(3);
  w.grid->setExtendLastCol(false);
  w.grid->setColWidth(0, 600);
  w.grid->setColWidth(1, 600);
  const int before = w.grid->cellRect(1, 0).top();
  w.grid->setRowHeight(0, 900);
  EXPECT_EQ(w.grid->rowHeight(0), 900);
  EXPECT_EQ(w.grid->cellRect(1, 0).top(), platform::twipsToPixels(900));
  EXPECT_GT(w.grid->cellRect(1, 0).top(), before);
  w.grid->setTextMatrix(0, 0, " \rStorage\rItem");

  const int32_t blue = 16711680;
  w.grid->setBackColor(platform::rgb(255, 255, 255));
  w.grid->setBackColorBkg(blue);
  const QRect last = w.grid->cellRect(2, 1);
  EXPECT_EQ(pixelAt(*w.grid, last.topLeft() + QPoint(5, 3)), QColor(255, 255, 255));
  EXPECT_EQ(pixelAt(*w.grid, QPoint(last.right() + 20, last.top() + 3)), QColor(0, 0, 255));
  EXPECT_EQ(pixelAt(*w.grid, QPoint(5, last.bottom() + 20)), QColor(0, 0, 255));
  w.grid->setRowHeight(0, -1);
  EXPECT_EQ(w.grid->cellRect(1, 0).top(), before);
}

// The current cell's focus mark, measured from drawn pixels, reads at 3:1 or
// better on what the cell shows, in every colour the program's grids take:
// the system colours they start in, the colours the Grid Background
// Selector and the colour dialog give, a cell's own colour, the selection's
// highlight and a background picture.
TEST(Grid, TheCurrentCellsFocusMarkReadsOnEveryBackground) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string picture = (dir.path() + "/WP1.bmp").toStdString();
  {
    QImage img(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) img.setPixelColor(x, y, (x + y) % 4 ? QColor(200, 170, 120) : QColor(170, 140, 100));
    ASSERT_TRUE(img.save(QString::fromStdString(picture), "BMP"));
  }
  struct Scheme {
    const char* name;
    int32_t back;
    std::optional<int32_t> cellBack = std::nullopt;
    int highLight = platform::highlight::Never;
    bool picture = false;
  };
  const Scheme schemes[] = {
      {"system window colour", static_cast<int32_t>(0x80000005u)},
      {"system button face", static_cast<int32_t>(0x8000000Fu)},
      {"white", platform::rgb(255, 255, 255)},
      {"silver", platform::rgb(192, 192, 192)},
      {"grey", platform::rgb(128, 128, 128)},
      {"light grey lines colour", platform::rgb(160, 160, 160)},
      {"yellow", platform::QBColor(14)},
      {"light cyan", platform::QBColor(11)},
      {"navy", platform::QBColor(1)},
      {"black", platform::rgb(0, 0, 0)},
      {"a cell of its own colour", platform::rgb(255, 255, 255), platform::rgb(128, 128, 128)},
      {"the selection's highlight", platform::rgb(255, 255, 255), std::nullopt, platform::highlight::Always},
      {"a picture", platform::rgb(255, 255, 255), std::nullopt, platform::highlight::Never, true},
  };
  for (const Scheme& s : schemes) {
    GridWindow w;
    w.grid->setBackColor(s.back);
    if (s.cellBack) w.grid->setCellBackColor(2, 0, 2, 1, s.cellBack);
    w.grid->setHighLight(s.highLight);
    if (s.picture) {
      ASSERT_TRUE(w.grid->loadPicture(picture));
    }
    w.grid->setRow(2);
    w.grid->setCol(0);
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.grid->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w.grid->hasFocus());
    const QRect cell = w.grid->cellRect(2, 0);
    const testing_support::FocusMark mark =
        testing_support::focusMarkOf(w.grid, QRect(w.grid->viewport()->mapTo(w.grid, cell.topLeft()), cell.size()));
    EXPECT_TRUE(mark.reads()) << s.name << ": " << mark.describe().toStdString();
  }
}
