#pragma once
// The month calendar: one to three months side by side, kept in step, with
// the desktop's events. A date set by code raises nothing; DateClick and
// SelChange come from the user's clicks and keys only: arrows and Page Up
// or Down move the day, Enter on the days chooses it as a click does.
#include <QColor>
#include <QDate>
#include <QWidget>

#include <functional>
#include <vector>

#include "platform/control_events.h"

class QCalendarWidget;
class QLabel;
class QHBoxLayout;

namespace platform {

class MonthView : public QWidget {
  Q_OBJECT

 public:
  explicit MonthView(QWidget* parent = nullptr);

  QDate value() const { return value_; }
  // By code: raises no signal. The months shown move only when the date
  // lies outside them; the first then shows the date's month.
  void setValue(const QDate& date);

  // 1 to 3 months side by side; other counts are ignored.
  void setMonthColumns(int columns);
  int monthColumns() const { return static_cast<int>(panes_.size()); }
  // The size the months shown need; the control takes it at every change.
  int widthTwips() const;
  int heightTwips() const;
  // The widest the months may be, in pixels (0: no limit); past it they
  // take a smaller font.
  void setFitWidth(int pixels);

  void setShowWeekNumbers(bool show);
  bool showWeekNumbers() const { return weekNumbers_; }
  // 1 Sunday .. 7 Saturday; other values are ignored.
  void setStartOfWeek(int day);
  int startOfWeek() const { return startOfWeek_; }
  // The "Today:" line under the months.
  void setShowToday(bool show);
  // Where the "Today:" line reads the date; nullptr: the system clock.
  void setTodaySource(std::function<QDate()> source);
  bool showToday() const { return showToday_; }
  // The area around and between the months.
  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }

  // The first day of the first month shown.
  QDate firstMonthShown() const { return firstMonth_; }
  QCalendarWidget* pane(int index) const { return panes_.at(static_cast<size_t>(index)); }

  // The last SelChange came from a key (an arrow, Page Up), not a click.
  bool selectedByKey() const { return byKey_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void DateClick(QDate date);
  void SelChange(QDate start, QDate end);
  void MouseUp(int button, int shift, int x, int y);
  void GotFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QCalendarWidget* makePane(int index);
  void watch(QWidget* widget);
  void showFrom(QDate firstMonth);
  void selectInPanes();
  void userSelected(QCalendarWidget* pane);
  void userPaged(int index, int year, int month);
  void applyLooks(QCalendarWidget* pane) const;
  void updateTodayLine();
  void keepTodayReadable();
  void keepDaysReadable(QCalendarWidget* pane) const;
  void announceValue();
  QSize neededSize() const;
  void takeNeededSize();

  std::vector<QCalendarWidget*> panes_;
  QHBoxLayout* months_ = nullptr;
  QLabel* today_ = nullptr;
  QDate value_;
  QDate firstMonth_;
  bool weekNumbers_ = false;
  int startOfWeek_ = 1;
  bool showToday_ = true;
  int fitWidth_ = 0;
  std::function<QDate()> todaySource_;
  QColor backColor_;
  int byCode_ = 0;  // nonzero while this class moves the panes itself
  bool byKey_ = false;
  PassedUpGuard mouseGuard_;
};

}  // namespace platform
