#include "platform/controls/focus_marks.h"

#include <QEvent>
#include <QWidget>

#include "platform/controls/application_filter.h"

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

void installFocusMarks() { installApplicationFilter<FocusMarks>(); }

}  // namespace platform
