#include "platform/month_view.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "platform/contrast.h"
#include "platform/focus_moves.h"
#include "platform/units.h"

namespace platform {

namespace {
constexpr int kMargin = 2;
constexpr int kSpacing = 4;

// 1 Sunday .. 7 Saturday to Qt's 1 Monday .. 7 Sunday.
Qt::DayOfWeek qtDay(int day) { return static_cast<Qt::DayOfWeek>((day + 5) % 7 + 1); }

QDate monthOf(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// Thin strokes drawn smooth come out paler than their colour: a tint for
// them asks for more than 4.5 to be drawn at 4.5.
constexpr double kThinStrokes = 7;

// The days' own colour: the one given, deepened away from the text colour
// that reads on it (darker under white, lighter under black) where even that
// text would not read in thin strokes.
QColor daysBack(const QColor& given) { return readableTint(given, readableTextOn(given), kThinStrokes); }

// The days of the months around stand in the first and last rows of the
// month shown. Besides their tint they lean, which tells them apart on a
// colour where no tint but white or black reads.
void markOtherMonths(QCalendarWidget* pane) {
  pane->setDateTextFormat(QDate(), QTextCharFormat());
  QTextCharFormat leaning;
  leaning.setFontItalic(true);
  const QDate first(pane->yearShown(), pane->monthShown(), 1);
  for (QDate d = first.addDays(-7); d < first; d = d.addDays(1)) pane->setDateTextFormat(d, leaning);
  const QDate next = first.addMonths(1);
  for (QDate d = next; d < next.addDays(14); d = d.addDays(1)) pane->setDateTextFormat(d, leaning);
}
}  // namespace

MonthView::MonthView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  backColor_ = palette().color(QPalette::Window);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  outer->setSpacing(kSpacing);
  months_ = new QHBoxLayout;
  months_->setSpacing(kSpacing);
  outer->addLayout(months_);
  today_ = new QLabel(this);
  today_->setObjectName(QStringLiteral("Today"));
  outer->addWidget(today_);
  watch(this);
  // Once when the focus comes in from outside, not as it moves among the months.
  watchControlFocus(this, [this] { emit GotFocus(); }, nullptr);
  value_ = QDate::currentDate();
  firstMonth_ = monthOf(value_);
  setMonthColumns(1);
  setFocusProxy(panes_.front());
  updateTodayLine();
  keepTodayReadable();
}

QCalendarWidget* MonthView::makePane(int index) {
  auto* p = new QCalendarWidget(this);
  p->setObjectName(QStringLiteral("Month%1").arg(index + 1));
  const QString name = index == 0 ? QStringLiteral("Calendar")
                                  : QStringLiteral("Calendar, month %1").arg(index + 1);
  p->setAccessibleName(name);
  // The day grid takes the focus, so it carries the name a screen reader says.
  if (auto* grid = p->findChild<QAbstractItemView*>()) grid->setAccessibleName(name);
  const std::pair<const char*, const char*> parts[] = {{"qt_calendar_prevmonth", "Previous month"},
                                                      {"qt_calendar_nextmonth", "Next month"},
                                                      {"qt_calendar_yearedit", "Year"}};
  for (const auto& [object, text] : parts)
    if (auto* w = p->findChild<QWidget*>(QLatin1String(object)))
      w->setAccessibleName(QString::fromLatin1(text));
  applyLooks(p);
  keepDaysReadable(p);
  markOtherMonths(p);
  connect(p, &QCalendarWidget::currentPageChanged, p, [p] { markOtherMonths(p); });
  // Qt raises these for code's changes too; those made here are screened out.
  connect(p, &QCalendarWidget::selectionChanged, this, [this, p] {
    if (!byCode_) userSelected(p);
  });
  connect(p, &QCalendarWidget::currentPageChanged, this, [this, index](int year, int month) {
    if (!byCode_) userPaged(index, year, month);
  });
  connect(p, &QCalendarWidget::clicked, this, [this](QDate date) {
    if (!byCode_) emit DateClick(date);
  });
  watch(p);
  // A month added while the calendar shows must show at once, not at the next event loop.
  p->show();
  return p;
}

void MonthView::watch(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* w : widget->findChildren<QWidget*>()) w->installEventFilter(this);
}

void MonthView::applyLooks(QCalendarWidget* pane) const {
  pane->setFirstDayOfWeek(qtDay(startOfWeek_));
  pane->setVerticalHeaderFormat(weekNumbers_ ? QCalendarWidget::ISOWeekNumbers
                                             : QCalendarWidget::NoVerticalHeader);
}

void MonthView::setValue(const QDate& date) {
  if (!date.isValid()) return;
  value_ = date;
  if (date < firstMonth_ || date >= firstMonth_.addMonths(monthColumns()))
    firstMonth_ = monthOf(date);
  selectInPanes();
  announceValue();
}

void MonthView::showFrom(QDate firstMonth) {
  firstMonth_ = monthOf(firstMonth);
  ++byCode_;
  for (size_t i = 0; i < panes_.size(); ++i) {
    const QDate d = firstMonth_.addMonths(static_cast<int>(i));
    panes_[i]->setCurrentPage(d.year(), d.month());
  }
  --byCode_;
}

void MonthView::selectInPanes() {
  ++byCode_;
  // Selecting moves a pane to the date's month; showFrom puts it back.
  for (QCalendarWidget* p : panes_) p->setSelectedDate(value_);
  --byCode_;
  showFrom(firstMonth_);
}

void MonthView::userSelected(QCalendarWidget* pane) {
  const QDate date = pane->selectedDate();
  if (!date.isValid() || date == value_) return;
  value_ = date;
  selectInPanes();
  announceValue();
  emit SelChange(value_, value_);
}

void MonthView::userPaged(int index, int year, int month) {
  showFrom(QDate(year, month, 1).addMonths(-index));
}

void MonthView::setMonthColumns(int columns) {
  if (columns < 1 || columns > 3) return;
  while (monthColumns() < columns) {
    panes_.push_back(makePane(monthColumns()));
    months_->addWidget(panes_.back());
  }
  while (monthColumns() > columns) {
    delete panes_.back();
    panes_.pop_back();
  }
  if (value_ >= firstMonth_.addMonths(columns)) firstMonth_ = monthOf(value_);
  selectInPanes();
  announceValue();
  takeNeededSize();
}

void MonthView::setFitWidth(int pixels) {
  fitWidth_ = std::max(0, pixels);
  takeNeededSize();
}

void MonthView::takeNeededSize() {
  // Past the width allowed, the months take a smaller font until they fit.
  QFont f = font();
  for (QCalendarWidget* p : panes_) p->setFont(f);
  const bool points = f.pointSizeF() > 0;
  qreal size = points ? f.pointSizeF() : f.pixelSize();
  const qreal smallest = points ? 5.0 : 7.0;
  while (fitWidth_ > 0 && neededSize().width() > fitWidth_ && size - 0.5 >= smallest) {
    size -= 0.5;
    if (points)
      f.setPointSizeF(size);
    else
      f.setPixelSize(static_cast<int>(size));
    for (QCalendarWidget* p : panes_) p->setFont(f);
  }
  updateGeometry();
  resize(neededSize());
}

QSize MonthView::neededSize() const {
  int width = 0;
  int height = 0;
  for (const QCalendarWidget* p : panes_) {
    const QSize s = p->sizeHint();
    width += s.width();
    height = std::max(height, s.height());
  }
  width += kSpacing * (monthColumns() - 1) + 2 * kMargin;
  if (showToday_) {
    width = std::max(width, today_->sizeHint().width() + 2 * kMargin);
    height += kSpacing + today_->sizeHint().height();
  }
  return {width, height + 2 * kMargin};
}

QSize MonthView::sizeHint() const { return neededSize(); }

int MonthView::widthTwips() const { return pixelsToTwips(neededSize().width()); }
int MonthView::heightTwips() const { return pixelsToTwips(neededSize().height()); }

void MonthView::setShowWeekNumbers(bool show) {
  weekNumbers_ = show;
  for (QCalendarWidget* p : panes_) applyLooks(p);
  takeNeededSize();
}

void MonthView::setStartOfWeek(int day) {
  if (day < 1 || day > 7) return;
  startOfWeek_ = day;
  for (QCalendarWidget* p : panes_) applyLooks(p);
}

void MonthView::setShowToday(bool show) {
  showToday_ = show;
  updateTodayLine();
  takeNeededSize();
}

void MonthView::setBackColor(const QColor& color) {
  if (!color.isValid()) return;
  backColor_ = color;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
}

void MonthView::setTodaySource(std::function<QDate()> source) {
  todaySource_ = std::move(source);
  updateTodayLine();
}

void MonthView::updateTodayLine() {
  today_->setVisible(showToday_);
  // Read when shown, so a calendar left open over midnight is right again.
  today_->setText(QStringLiteral("Today: ") +
                  QLocale().toString(todaySource_ ? todaySource_() : QDate::currentDate(),
                                    QLocale::ShortFormat));
}

void MonthView::keepTodayReadable() {
  // The line has no background of its own: it stands on the calendar's,
  // which is the colour the window gives or the one the calendar inherits
  // from what it stands on. Only the text's colour is set, so the rest of
  // the line's palette keeps following the calendar's.
  QPalette text;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    text.setColor(group, QPalette::WindowText,
                  readableTextOn(palette().color(group, backgroundRole())));
  today_->setPalette(text);
}

void MonthView::keepDaysReadable(QCalendarWidget* pane) const {
  // The days and the day names stand on the calendar's Base colour (made
  // deeper where thin strokes would not read on it), the chosen day and the
  // month caption on its Highlight: each text takes a colour that reads
  // there, whatever colour the window gives. Qt's own weekend red and other
  // months' grey do not read on every colour, so the weekend is told by its
  // weight and a readable tint of red, other months by a readable tint
  // halfway to the Base colour (Qt draws those in the disabled group's Text)
  // and by leaning (markOtherMonths).
  const QPalette from = palette();
  QPalette own;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor base = daysBack(from.color(group, QPalette::Base));
    own.setColor(group, QPalette::Base, base);
    own.setColor(group, QPalette::Text, readableTextOn(base));
    own.setColor(group, QPalette::AlternateBase, base);
    own.setColor(group, QPalette::HighlightedText, readableTextOn(from.color(group, QPalette::Highlight)));
  }
  const QColor base = daysBack(from.color(QPalette::Active, QPalette::Base));
  const QColor text = readableTextOn(base);
  const QColor halfway((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                       (text.blue() + base.blue()) / 2);
  own.setColor(QPalette::Disabled, QPalette::Text, readableTint(halfway, base, kThinStrokes));
  pane->setPalette(own);
  QTextCharFormat weekend;
  weekend.setForeground(readableTint(QColor(Qt::red), base));
  weekend.setFontWeight(QFont::Bold);
  for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) pane->setWeekdayTextFormat(day, weekend);
}

void MonthView::announceValue() {
  // The chosen date, whole, for a screen reader: the day grid says only the day.
  const QString text = QLocale::c().toString(value_, QStringLiteral("dddd d MMMM yyyy"));
  for (QCalendarWidget* p : panes_) {
    if (p->accessibleDescription() == text) continue;
    QWidget* grid = p->findChild<QAbstractItemView*>();
    for (QWidget* w : {static_cast<QWidget*>(p), grid}) {
      if (!w) continue;
      w->setAccessibleDescription(text);
      QAccessibleEvent e(w, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&e);
    }
  }
}

void MonthView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window's colour or the one inherited may change at any time.
  if (event->type() == QEvent::PaletteChange) {
    keepTodayReadable();
    for (QCalendarWidget* p : panes_) keepDaysReadable(p);
  }
}

void MonthView::showEvent(QShowEvent* event) {
  updateTodayLine();
  QWidget::showEvent(event);
}

bool MonthView::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      byKey_ = true;
      // Enter on the days chooses the day the arrows came to, as a click on it does.
      const auto* k = static_cast<QKeyEvent*>(event);
      const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                         (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
      if (!enter || !std::any_of(panes_.begin(), panes_.end(), [w](QCalendarWidget* p) {
            return p->findChild<QAbstractItemView*>() == w;
          }))
        return false;
      emit DateClick(value_);
      return true;
    }
    case QEvent::MouseButtonPress:
      byKey_ = false;
      return false;
    case QEvent::MouseButtonRelease: {
      // Popups of the panes (the month menu) are no part of the calendar's face.
      if (w->window() != window() || !mouseGuard_.firstSight(w, event)) return false;
      auto* m = static_cast<QMouseEvent*>(event);
      const QPoint at = w->mapTo(this, m->position().toPoint());
      emit MouseUp(mouseButton(m), shiftState(m->modifiers()), pixelsToTwips(at.x()),
                   pixelsToTwips(at.y()));
      return false;
    }
    default:
      return false;
  }
}

}  // namespace platform
