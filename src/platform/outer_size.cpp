#include "platform/outer_size.h"

#include <QEvent>
#include <QMargins>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace platform {
namespace {

constexpr Qt::WindowStates kLaidOutStates =
    Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

QMargins frameOf(const QWidget* w) {
  const QRect frame = w->frameGeometry(), face = w->geometry();
  return QMargins(face.left() - frame.left(), face.top() - frame.top(),
                  frame.right() - face.right(), frame.bottom() - face.bottom());
}

bool leftToWindowManager(const QWidget* w) { return w->windowState() & kLaidOutStates; }

// The outer size asked, and where the frame's top left corner goes when that is asked too.
struct OuterGeometry {
  QSize size;
  std::optional<QPoint> topLeft;
};

void resizeFace(QWidget* w, QSize outer) {
  const QMargins m = frameOf(w);
  w->resize(outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom());
}

void give(QWidget* w, const OuterGeometry& outer) {
  resizeFace(w, outer.size);
  if (outer.topLeft) w->move(*outer.topLeft);
}

const QString kPendingName = QStringLiteral("platform.pendingOuterSize");

// Watches one window and, from its first showing, its native window, to
// which its expose and state events go; named so that a window's watcher
// of each kind is found again.
class WindowWatcher : public QObject {
 public:
  WindowWatcher(QWidget* window, const QString& name) : QObject(window), window_(window) {
    setObjectName(name);
    window->installEventFilter(this);
    watchHandle();
  }

 protected:
  void watchHandle() {
    if (handle_ || !window_ || !window_->windowHandle()) return;
    handle_ = window_->windowHandle();
    handle_->installEventFilter(this);
  }

  QPointer<QWidget> window_;
  QPointer<QWindow> handle_;
};

// Waits on one window for the window manager, then gives it the outer
// geometry asked meanwhile, once: for its first frame, or for its answer to
// a change of the window's state, which may lay the window out anew with
// the frame of the new state.
class PendingOuterSize : public WindowWatcher {
 public:
  explicit PendingOuterSize(QWidget* window) : WindowWatcher(window, kPendingName) {}

  void setOuter(const OuterGeometry& outer) { outer_ = outer; }
  // The window manager has itself just made the window leave a state it
  // lays out (its title bar's restore button): its answer is in, and the
  // window, which had `frameBefore` until now, is still to get the frame of
  // the normal state.
  void awaitLayout(QMargins frameBefore) {
    answer_ = Qt::WindowStates();
    answered_ = true;
    frameBefore_ = frameBefore;
  }
  // From now on waits for the window manager to answer `state`, and to lay
  // the window out in it, the window having had `frameBefore` until then.
  void awaitAnswer(Qt::WindowStates state, QMargins frameBefore) {
    answer_ = state & kLaidOutStates;
    answered_ = false;
    frameBefore_ = frameBefore;
  }
  bool awaitsAnswer() const { return answer_.has_value(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (answer_) {
      if (!answered_) {
        // The window manager's answer comes to the native window as a change
        // of state (Qt's own change goes to the widget only); an answer to an
        // earlier state is not the one awaited.
        if (watched != handle_ || event->type() != QEvent::WindowStateChange ||
            (handle_->windowStates() & kLaidOutStates) != *answer_)
          return false;
        answered_ = true;
        // A frame the same as before may be the new state's own: the
        // geometry is given on the answer, and again should the frame change.
        if (window_ && frameOf(window_) == frameBefore_) {
          giveLater();
          return false;
        }
      } else {
        switch (event->type()) {
          case QEvent::Move:
          case QEvent::Resize:
          case QEvent::Expose:
          case QEvent::WindowStateChange: break;
          default: return false;
        }
      }
      // The frame of the new state comes with the answer, or only with the
      // layout that follows it.
      if (!window_ || frameOf(window_) == frameBefore_) return false;
    } else {
      switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::WindowActivate: break;
        default: return false;
      }
      if (watched == window_) watchHandle();
      if (!window_ || frameOf(window_).isNull()) return false;
    }
    finish();
    return false;
  }

 private:
  void finish() {
    if (window_) window_->removeEventFilter(this);
    if (handle_) handle_->removeEventFilter(this);
    setObjectName(QString());
    deleteLater();
    giveLater();
  }

  // Taken after this event: the resize goes through the window's own
  // handlers, which must not run inside the event that told of the frame.
  void giveLater() {
    if (!window_ || !outer_) return;
    QWidget* w = window_;
    QMetaObject::invokeMethod(
        w,
        [w, outer = *outer_] {
          if (!leftToWindowManager(w)) give(w, outer);
        },
        Qt::QueuedConnection);
  }

  std::optional<OuterGeometry> outer_;
  std::optional<Qt::WindowStates> answer_;
  bool answered_ = false;
  QMargins frameBefore_;
};

PendingOuterSize* pendingOf(QWidget* window) {
  return static_cast<PendingOuterSize*>(
      window->findChild<QObject*>(kPendingName, Qt::FindDirectChildrenOnly));
}

const QString kStateWatchName = QStringLiteral("platform.windowStateWatch");

// Watches a window whose state the program sets for the changes of state
// the window manager makes on its own. When it takes the window out of a
// state it lays out, the window's handlers learn of it only after the
// window manager's answer, and the window keeps the old state's frame until
// the window manager lays it out anew: a size given meanwhile is given once
// more when the frame of the new state is known, as after a change the
// program asked for.
class WindowStateWatch : public WindowWatcher {
 public:
  explicit WindowStateWatch(QWidget* window) : WindowWatcher(window, kStateWatchName) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Show) watchHandle();
      return false;
    }
    // Seen before the widget learns of it: a state the widget still
    // differs from is the window manager's own.
    if (watched != handle_ || event->type() != QEvent::WindowStateChange || !window_ || !handle_)
      return false;
    const bool laidOut = handle_->windowStates() & kLaidOutStates;
    if (laidOut || !leftToWindowManager(window_) || frameOf(window_).isNull()) return false;
    PendingOuterSize* pending = pendingOf(window_);
    if (!pending) pending = new PendingOuterSize(window_);
    pending->awaitLayout(frameOf(window_));
    return false;
  }
};

void setOuter(QWidget* window, const OuterGeometry& outer, QSize assumedFrame) {
  if (!window) return;
  PendingOuterSize* pending = pendingOf(window);
  // A window framed before keeps its frame while hidden: the same comes back.
  if (!frameOf(window).isNull()) {
    give(window, outer);
    if (pending && pending->awaitsAnswer())
      pending->setOuter(outer);
    else
      delete pending;
    return;
  }
  window->resize(outer.size - assumedFrame);
  if (outer.topLeft) window->move(*outer.topLeft);
  if (!pending) pending = new PendingOuterSize(window);
  pending->setOuter(outer);
}

}  // namespace

void setOuterSize(QWidget* window, QSize outer, QSize assumedFrame) {
  setOuter(window, {outer, std::nullopt}, assumedFrame);
}

void setOuterGeometry(QWidget* window, QRect outer, QSize assumedFrame) {
  setOuter(window, {outer.size(), outer.topLeft()}, assumedFrame);
}

void setWindowState(QWidget* window, Qt::WindowStates state) {
  if (!window) return;
  if (!window->findChild<QObject*>(kStateWatchName, Qt::FindDirectChildrenOnly))
    new WindowStateWatch(window);
  const bool wasLaidOut = leftToWindowManager(window);
  const QMargins frameBefore = frameOf(window);
  window->setWindowState(state);
  if (wasLaidOut == leftToWindowManager(window) || !window->isVisible() || frameOf(window).isNull())
    return;
  PendingOuterSize* pending = pendingOf(window);
  if (!pending) pending = new PendingOuterSize(window);
  pending->awaitAnswer(window->windowState(), frameBefore);
}

}  // namespace platform
