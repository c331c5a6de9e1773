// The trip-date calendar: shown under the date box, a picked day goes into
// the box, the right button opens the Options menu.
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include "platform/control_events.h"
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
}

void Shoplist::setCalendarDate(const QDate& date) { MonthView1->setValue(date); }

void Shoplist::HideCalendar() {
  if (MonthView1) MonthView1->hide();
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
  HideCalendar();
  Text1[0]->setFocus();
}

void Shoplist::MonthView1_SelChange(const QDate&, const QDate& end) { MonthView1->setValue(end); }

void Shoplist::MonthView1_MouseUp(int button) {
  if (button == platform::mouse::Right && mO->isEnabled()) runPopup(mO, QCursor::pos());
}
