#include "platform/outer_size.h"

#include <QEvent>
#include <QMargins>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

QMargins frameOf(const QWidget* w) {
  const QRect frame = w->frameGeometry(), face = w->geometry();
  return QMargins(face.left() - frame.left(), face.top() - frame.top(),
                  frame.right() - face.right(), frame.bottom() - face.bottom());
}

bool leftToWindowManager(const QWidget* w) {
  return w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

void resizeFace(QWidget* w, QSize outer) {
  const QMargins m = frameOf(w);
  w->resize(outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom());
}

const QString kPendingName = QStringLiteral("platform.pendingOuterSize");

// Waits on one window for its frame, then gives it the outer size once.
class PendingOuterSize : public QObject {
 public:
  PendingOuterSize(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {
    setObjectName(kPendingName);
    window->installEventFilter(this);
    watchHandle();
  }

  void setOuter(QSize outer) { outer_ = outer; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Expose:
      case QEvent::WindowActivate: break;
      default: return false;
    }
    if (watched == window_) watchHandle();
    if (window_ && !frameOf(window_).isNull()) {
      // Taken after this event: the resize goes through the window's own
      // handlers, which must not run inside the event that told of the frame.
      QWidget* w = window_;
      const QSize outer = outer_;
      window_->removeEventFilter(this);
      if (handle_) handle_->removeEventFilter(this);
      setObjectName(QString());
      deleteLater();
      QMetaObject::invokeMethod(
          w,
          [w, outer] {
            if (!leftToWindowManager(w)) resizeFace(w, outer);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // The window's expose events go to its native window, made at its first showing.
  void watchHandle() {
    if (handle_ || !window_ || !window_->windowHandle()) return;
    handle_ = window_->windowHandle();
    handle_->installEventFilter(this);
  }

  QPointer<QWidget> window_;
  QPointer<QWindow> handle_;
  QSize outer_;
};

}  // namespace

void setOuterSize(QWidget* window, QSize outer, QSize assumedFrame) {
  if (!window) return;
  auto* pending = static_cast<PendingOuterSize*>(
      window->findChild<QObject*>(kPendingName, Qt::FindDirectChildrenOnly));
  // A window framed before keeps its frame while hidden: the same comes back.
  if (!frameOf(window).isNull()) {
    delete pending;
    resizeFace(window, outer);
    return;
  }
  window->resize(outer - assumedFrame);
  if (pending)
    pending->setOuter(outer);
  else
    new PendingOuterSize(window, outer);
}

}  // namespace platform
