#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <QAccessible>
#include <string>
#include <vector>

#include "platform/month_view.h"
#include "platform/units.h"
#include "support/accessibility.h"
#include "support/drawn_text.h"

namespace {

using platform::MonthView;

// Every signal of the calendar, in the order raised.
struct Recorder {
  std::vector<std::string> events;
  explicit Recorder(MonthView& v) {
    QObject::connect(&v, &MonthView::DateClick, [this](QDate d) {
      events.push_back("DateClick " + d.toString(Qt::ISODate).toStdString());
    });
    QObject::connect(&v, &MonthView::SelChange, [this](QDate s, QDate e) {
      events.push_back("SelChange " + s.toString(Qt::ISODate).toStdString() + " " +
                       e.toString(Qt::ISODate).toStdString());
    });
    QObject::connect(&v, &MonthView::MouseUp, [this](int b, int s, int, int) {
      events.push_back("MouseUp " + std::to_string(b) + " " + std::to_string(s));
    });
    QObject::connect(&v, &MonthView::GotFocus, [this] {
      if (withFocus) events.push_back("GotFocus");
    });
  }
  bool withFocus = true;
};

QTableView* dayGrid(MonthView& v, int pane) {
  return v.pane(pane)->findChild<QTableView*>();
}

// Where a day of the month a pane shows lies on its grid. Days 15 to 22 are
// never shown twice (the grey days of the months around stop short of them).
QPoint dayCell(MonthView& v, int pane, int day) {
  QTableView* grid = dayGrid(v, pane);
  const auto* model = grid->model();
  for (int r = 1; r < model->rowCount(); ++r)
    for (int c = 0; c < model->columnCount(); ++c) {
      const QModelIndex i = model->index(r, c);
      if (c == 0 && v.showWeekNumbers()) continue;
      if (i.data().toString() == QString::number(day)) return grid->visualRect(i).center();
    }
  ADD_FAILURE() << "day " << day << " not on the grid";
  return {};
}

struct Shown {
  QWidget window;
  MonthView* view;
  QLineEdit* other;
  Shown() {
    auto* layout = new QVBoxLayout(&window);
    other = new QLineEdit(&window);
    other->setAccessibleName("Other");
    view = new MonthView(&window);
    layout->addWidget(other);
    layout->addWidget(view);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

TEST(MonthView, DatesSetByCodeRaiseNothing) {
  Shown s;
  Recorder r(*s.view);
  s.view->setValue(QDate(2026, 12, 9));
  s.view->setMonthColumns(3);
  s.view->setValue(QDate(2027, 1, 20));  // in the second month: nothing moves
  EXPECT_EQ(s.view->firstMonthShown(), QDate(2026, 12, 1));
  s.view->setValue(QDate(2027, 6, 2));  // outside: the first month follows
  EXPECT_EQ(s.view->firstMonthShown(), QDate(2027, 6, 1));
  s.view->setStartOfWeek(2);
  s.view->setShowWeekNumbers(true);
  s.view->setMonthColumns(1);
  s.view->setValue(QDate());  // no date: kept
  EXPECT_EQ(s.view->value(), QDate(2027, 6, 2));
  for (int i = 0; i < s.view->monthColumns(); ++i)
    EXPECT_EQ(s.view->pane(i)->selectedDate(), QDate(2027, 6, 2));
  EXPECT_TRUE(r.events.empty()) << r.events.front();
}

TEST(MonthView, TheUsersClicksAndKeysRaiseTheirEvents) {
  Shown s;
  s.view->setMonthColumns(2);
  s.view->setValue(QDate(2026, 12, 9));
  Recorder r(*s.view);
  r.withFocus = false;  // whether a click focuses an inactive window is the display's business

  // A day of the second month: the selection, then the click; nothing scrolls.
  QTest::mouseClick(dayGrid(*s.view, 1)->viewport(), Qt::LeftButton, {}, dayCell(*s.view, 1, 20));
  EXPECT_EQ(r.events, (std::vector<std::string>{"MouseUp 1 0", "SelChange 2027-01-20 2027-01-20",
                                                "DateClick 2027-01-20"}));
  EXPECT_EQ(s.view->value(), QDate(2027, 1, 20));
  EXPECT_EQ(s.view->firstMonthShown(), QDate(2026, 12, 1));
  EXPECT_EQ(s.view->pane(0)->selectedDate(), QDate(2027, 1, 20));

  // The chosen day again: no change of selection, still a click.
  r.events.clear();
  QTest::mouseClick(dayGrid(*s.view, 1)->viewport(), Qt::LeftButton, {}, dayCell(*s.view, 1, 20));
  EXPECT_EQ(r.events, (std::vector<std::string>{"MouseUp 1 0", "DateClick 2027-01-20"}));

  // A key moves the selection: SelChange alone.
  r.events.clear();
  QTest::keyClick(dayGrid(*s.view, 1), Qt::Key_Right);
  EXPECT_EQ(r.events, (std::vector<std::string>{"SelChange 2027-01-21 2027-01-21"}));
  EXPECT_EQ(s.view->value(), QDate(2027, 1, 21));
}

TEST(MonthView, RightButtonReleaseRaisesMouseUpOnly) {
  Shown s;
  s.view->setValue(QDate(2026, 12, 9));
  Recorder r(*s.view);
  r.withFocus = false;
  int x = -1, y = -1;
  QObject::connect(s.view, &MonthView::MouseUp, [&](int, int, int mx, int my) {
    x = mx;
    y = my;
  });
  QTableView* grid = dayGrid(*s.view, 0);
  const QPoint at = dayCell(*s.view, 0, 16);
  QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::ShiftModifier, at);
  EXPECT_EQ(r.events, (std::vector<std::string>{"MouseUp 2 1"}));
  const QPoint inView = grid->viewport()->mapTo(s.view, at);
  EXPECT_EQ(x, platform::pixelsToTwips(inView.x()));
  EXPECT_EQ(y, platform::pixelsToTwips(inView.y()));
  EXPECT_EQ(s.view->value(), QDate(2026, 12, 9));
}

TEST(MonthView, MonthsFollowEachOtherAcrossTheYearEnd) {
  MonthView v;
  v.setValue(QDate(2026, 12, 15));
  int lastWidth = 0;
  for (int n = 1; n <= 3; ++n) {
    v.setMonthColumns(n);
    ASSERT_EQ(v.monthColumns(), n);
    EXPECT_GT(v.widthTwips(), lastWidth) << n;
    lastWidth = v.widthTwips();
    EXPECT_EQ(v.width(), platform::twipsToPixels(v.widthTwips())) << n;
    const int shown[][2] = {{2026, 12}, {2027, 1}, {2027, 2}};
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(v.pane(i)->yearShown(), shown[i][0]) << n << " " << i;
      EXPECT_EQ(v.pane(i)->monthShown(), shown[i][1]) << n << " " << i;
    }
  }
  for (int bad : {0, 4}) {
    v.setMonthColumns(bad);
    EXPECT_EQ(v.monthColumns(), 3);
  }
  EXPECT_EQ(v.pane(0)->accessibleName(), "Calendar");
  EXPECT_EQ(v.pane(2)->accessibleName(), "Calendar, month 3");
  EXPECT_EQ(v.pane(2)->accessibleDescription(), "Tuesday 15 December 2026");
}

TEST(MonthView, NavigatingAnyMonthMovesThemTogether) {
  Shown s;
  s.view->setMonthColumns(3);
  s.view->setValue(QDate(2026, 11, 15));
  Recorder r(*s.view);
  r.withFocus = false;
  auto* next = s.view->pane(2)->findChild<QToolButton*>("qt_calendar_nextmonth");
  ASSERT_NE(next, nullptr);
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(s.view->firstMonthShown(), QDate(2026, 12, 1));
  EXPECT_EQ(s.view->pane(1)->yearShown(), 2027);
  EXPECT_EQ(s.view->pane(2)->monthShown(), 2);
  EXPECT_EQ(s.view->value(), QDate(2026, 11, 15));
  for (const auto& e : r.events) EXPECT_EQ(e.rfind("MouseUp", 0), 0u) << e;
}

TEST(MonthView, FirstWeekdayWeekNumbersAndTodayLine) {
  MonthView v;
  v.setMonthColumns(2);
  const Qt::DayOfWeek expected[] = {Qt::Sunday,   Qt::Monday, Qt::Tuesday, Qt::Wednesday,
                                    Qt::Thursday, Qt::Friday, Qt::Saturday};
  for (int day = 1; day <= 7; ++day) {
    v.setStartOfWeek(day);
    EXPECT_EQ(v.startOfWeek(), day);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(v.pane(i)->firstDayOfWeek(), expected[day - 1]) << day;
  }
  v.setStartOfWeek(0);
  v.setStartOfWeek(8);
  EXPECT_EQ(v.pane(1)->firstDayOfWeek(), Qt::Saturday);

  v.setShowWeekNumbers(false);
  const int narrow = v.widthTwips();
  v.setShowWeekNumbers(true);
  EXPECT_GT(v.widthTwips(), narrow);
  EXPECT_EQ(v.pane(1)->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
  v.setMonthColumns(3);  // a month added later looks like the others
  EXPECT_EQ(v.pane(2)->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
  EXPECT_EQ(v.pane(2)->firstDayOfWeek(), Qt::Saturday);

  v.setShowToday(false);
  const int low = v.heightTwips();
  v.setShowToday(true);
  EXPECT_GT(v.heightTwips(), low);
}

TEST(MonthView, GotFocusOnceWhenTheFocusComesIn) {
  Shown s;
  s.view->setMonthColumns(2);
  QApplication::setActiveWindow(&s.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
  s.other->setFocus(Qt::TabFocusReason);
  Recorder r(*s.view);
  dayGrid(*s.view, 0)->setFocus(Qt::TabFocusReason);
  dayGrid(*s.view, 1)->setFocus(Qt::TabFocusReason);  // within: not again
  EXPECT_EQ(r.events, (std::vector<std::string>{"GotFocus"}));
  s.other->setFocus(Qt::TabFocusReason);
  dayGrid(*s.view, 1)->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(r.events, (std::vector<std::string>{"GotFocus", "GotFocus"}));
}

TEST(MonthView, MonthsAddedWhileShownShowNamedAndReadTheDate) {
  Shown s;
  s.view->setValue(QDate(2026, 12, 15));
  s.view->setMonthColumns(3);
  const char* names[] = {"Calendar", "Calendar, month 2", "Calendar, month 3"};
  for (int i = 0; i < 3; ++i) {
    QCalendarWidget* p = s.view->pane(i);
    EXPECT_TRUE(p->isVisible()) << i;
    EXPECT_EQ(dayGrid(*s.view, i)->accessibleName(), names[i]);
    EXPECT_EQ(dayGrid(*s.view, i)->accessibleDescription(), "Tuesday 15 December 2026");
    for (auto* b : p->findChildren<QToolButton*>())
      EXPECT_FALSE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty())
          << b->objectName().toStdString();
  }
  const auto reading = testing_support::readWindow(&s.window);
  EXPECT_TRUE(reading.unnamed.empty()) << reading.unnamed.front();
}

// The "Today:" line reads on what it stands on, measured on the pixels
// drawn: the colour the window gives the calendar, or, given none, the one
// the calendar takes from what it stands on, each changed after the
// calendar is made and shown.
TEST(MonthView, TheTodayLineReadsOnItsBackColour) {
  const struct {
    const char* name;
    QColor back;  // invalid: the calendar as made
  } cases[] = {
      {"as made", QColor()},
      {"the main background's blue", QColor(0, 0, 255)},
      {"dark blue", QColor(0, 0, 128)},
      {"white", QColor(255, 255, 255)},
      {"black", QColor(0, 0, 0)},
      {"mid grey", QColor(128, 128, 128)},
      {"dark red", QColor(128, 0, 0)},
      {"yellow", QColor(255, 255, 0)},
  };
  for (const bool given : {true, false}) {
    Shown s;
    s.view->setValue(QDate(2026, 12, 9));
    s.view->setTodaySource([] { return QDate(2026, 12, 9); });
    const auto* today = s.view->findChild<QLabel*>(QStringLiteral("Today"));
    ASSERT_NE(today, nullptr);
    ASSERT_TRUE(today->isVisible());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(given ? "given: " : "inherited: ") + c.name);
      if (c.back.isValid()) {
        if (given) {
          s.view->setBackColor(c.back);
        } else {
          QPalette pal = s.window.palette();
          pal.setColor(QPalette::Window, c.back);
          s.window.setPalette(pal);
        }
      }
      const testing_support::DrawnText drawn = testing_support::drawnText(today);
      if (c.back.isValid()) {
        EXPECT_EQ(drawn.back, c.back);
      }
      EXPECT_GT(drawn.textPixels, 0);
      EXPECT_GE(drawn.ratio, 4.5) << "text " << drawn.text.name().toStdString() << " on "
                                  << drawn.back.name().toStdString();
    }
  }
}

}  // namespace

// Every text the months draw reads on what it stands on: the days and day
// names on the colour the window gives the calendar's cells, the chosen day
// and the month caption on their highlight, weekends and other months' days
// included, as the window's colours change after the calendar is shown.
TEST(MonthView, EveryDayReadsOnTheColoursItIsGiven) {
  const struct {
    const char* name;
    QColor back;  // invalid: the calendar as made
  } cases[] = {
      {"as made", QColor()},
      {"the storage panel's dark cyan", QColor(0, 128, 128)},
      {"the main background's blue", QColor(0, 0, 255)},
      {"white", QColor(255, 255, 255)},
      {"black", QColor(0, 0, 0)},
      {"mid grey", QColor(128, 128, 128)},
      {"dark red", QColor(128, 0, 0)},
      {"yellow", QColor(255, 255, 0)},
  };
  Shown s;
  s.view->setMonthColumns(2);
  s.view->setValue(QDate(2026, 12, 9));  // both months show days of the months around
  s.window.adjustSize();
  QApplication::processEvents();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.back.isValid()) {
      // As a section colours the panel the calendar stands on.
      QPalette pal = s.window.palette();
      for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, c.back);
      s.window.setPalette(pal);
    }
    for (int i = 0; i < s.view->monthColumns(); ++i) {
      const QStringList unreadable = testing_support::unreadableCalendarTexts(s.view->pane(i));
      EXPECT_TRUE(unreadable.isEmpty()) << "month " << i + 1 << ": "
                                        << unreadable.join(QStringLiteral("; ")).toStdString();
    }
  }
}

// On a colour where only white reads, the roles stay told apart as the
// cells give them: the weekend by its weight, other months' days by leaning.
TEST(MonthView, WeekendsAndOtherMonthsStayApartOnADarkPanel) {
  Shown s;
  s.view->setValue(QDate(2026, 12, 9));
  QPalette pal = s.window.palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, QColor(0, 128, 128));
  s.window.setPalette(pal);
  const auto* model = dayGrid(*s.view, 0)->model();
  // With Sunday first, row 1 holds 29 and 30 November, then 1 to 5 December.
  const QModelIndex otherMonth = model->index(1, 1), weekday = model->index(1, 3), weekend = model->index(1, 6);
  ASSERT_EQ(otherMonth.data().toString(), QStringLiteral("30"));
  ASSERT_EQ(weekday.data().toString(), QStringLiteral("2"));
  ASSERT_EQ(weekend.data().toString(), QStringLiteral("5"));
  const auto font = [](const QModelIndex& i) { return i.data(Qt::FontRole).value<QFont>(); };
  EXPECT_TRUE(font(weekend).bold());
  EXPECT_FALSE(font(weekday).bold());
  EXPECT_TRUE(font(otherMonth).italic());
  EXPECT_FALSE(font(weekday).italic());
  EXPECT_FALSE(font(weekend).italic());
  // Paged on, the month shown leans no more and the months around do.
  s.view->setValue(QDate(2027, 1, 20));
  EXPECT_EQ(model->index(1, 5).data().toString(), QStringLiteral("1"));
  EXPECT_FALSE(font(model->index(1, 5)).italic());
  EXPECT_TRUE(font(model->index(1, 4)).italic());  // 31 December
}
