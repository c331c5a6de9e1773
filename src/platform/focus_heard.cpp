#include "platform/focus_heard.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// The widget to tell of, while a telling waits for the delivery to end.
QPointer<QWidget>& toTell() {
  static QPointer<QWidget> widget;
  return widget;
}

void tell() {
  QWidget* w = std::exchange(toTell(), nullptr);
  // A menu tells of its own focus, as Qt leaves it to.
  if (!w || w != QApplication::focusWidget() || qobject_cast<QMenu*>(w) ||
      qobject_cast<QMenuBar*>(w))
    return;
  QAccessibleEvent focus(w, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace

void tellFocusOnceDelivered() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return;
  // One telling for the moves of one delivery, of where the last one ended.
  const bool waiting = !toTell().isNull();
  toTell() = w;
  // Posted: it runs once the event being delivered, and Qt's telling of the
  // move it made, are done.
  if (!waiting) QMetaObject::invokeMethod(qApp, &tell, Qt::QueuedConnection);
}

}  // namespace platform
