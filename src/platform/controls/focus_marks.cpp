#include "platform/controls/focus_marks.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

// Marks each window as it shows, before its first paint; the toolkit never
// takes the mark back, so a click keeps the focus in sight too.
class FocusMarks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow()) w->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return false;
  }
};

}  // namespace

void installFocusMarks() {
  static QPointer<FocusMarks> marks;
  if (marks || !qApp) return;
  marks = new FocusMarks(qApp);
  qApp->installEventFilter(marks);
}

}  // namespace platform
