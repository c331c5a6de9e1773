// The trip-date calendar: shown under the date box by a click on it or by
// Alt+Down or F4 there, a picked day goes into the box, the right button
// opens the Options menu.
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include "platform/control_events.h"
#include "platform/controls/controls.h"
#include "platform/month_view.h"
#include "platform/units.h"
#include "shared/dates.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/named_controls.h"
#include "shopping_list/window/shoplist.h"

void Shoplist::buildCalendar() {
  MonthView1 = shared_ui::named(new platform::MonthView(Form), QStringLiteral("MonthView1"),
                                QStringLiteral("Trip date calendar"));
  MonthView1->setTodaySource(&shared::dates::today);
  MonthView1->hide();
  // Shown, it lies over the amount keys and commands under the date box.
  shared_ui::coverWhileInFront(MonthView1);
  connect(MonthView1, &platform::MonthView::DateClick, this,
          [this](const QDate& date) { MonthView1_DateClick(date); });
  connect(MonthView1, &platform::MonthView::SelChange, this,
          [this](const QDate& start, const QDate& end) { MonthView1_SelChange(start, end); });
  connect(MonthView1, &platform::MonthView::MouseUp, this,
          [this](int button, int, int, int) { MonthView1_MouseUp(button); });
  // The date box opens it by keyboard as a drop-down list opens; closed
  // without a choice, it goes back to the box's date.
  platform::workAsDropDown(
      Text1[2], MonthView1, [this] { ShowCalendar(); },
      [this] {
        HideCalendar();
        if (const auto date = tripDate()) setCalendarDate(*date);
      });
}

void Shoplist::setCalendarDate(const QDate& date) { MonthView1->setValue(date); }

void Shoplist::HideCalendar() {
  if (!MonthView1) return;
  // The focus in the calendar goes back to the date box it opened from, not
  // on to whatever follows the calendar in the Tab order.
  const QWidget* focus = QApplication::focusWidget();
  if (!MonthView1->isHidden() && focus && (focus == MonthView1 || MonthView1->isAncestorOf(focus)))
    Text1[2]->setFocus(Qt::OtherFocusReason);
  MonthView1->hide();
}

bool Shoplist::calendarShown() const { return MonthView1 && !MonthView1->isHidden(); }

void Shoplist::ShowCalendar() {
  // Under the date box, inside the window.
  const QPoint below = Text1[2]->mapTo(Form, QPoint(0, Text1[2]->height()));
  MonthView1->resize(platform::twipsToPixels(MonthView1->widthTwips()),
                     platform::twipsToPixels(MonthView1->heightTwips()));
  const int x = std::clamp(below.x(), 0, std::max(0, Form->width() - MonthView1->width()));
  const int y = std::clamp(below.y(), 0, std::max(0, Form->height() - MonthView1->height()));
  MonthView1->move(x, y);
  MonthView1->show();
  MonthView1->raise();
}

void Shoplist::MonthView1_DateClick(const QDate& date) {
  writeTripDate(date, tripDateText(date));
  ListChanged = 1;  // a new trip date makes the list unsaved
  Text1[0]->setFocus();
  HideCalendar();
}

void Shoplist::MonthView1_SelChange(const QDate&, const QDate& end) { MonthView1->setValue(end); }

void Shoplist::MonthView1_MouseUp(int button) {
  if (button == platform::mouse::Right && mO->isEnabled()) runPopup(mO, QCursor::pos());
}
