#include "platform/focus_moves.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <map>
#include <utility>
#include <vector>

#include "platform/focus_heard.h"

namespace platform {
namespace {

// The focus handlers of one control, kept as a child of the control.
class ControlFocus : public QObject {
 public:
  ControlFocus(QWidget* control, std::function<void()> got, std::function<void()> lost)
      : QObject(control), got_(std::move(got)), lost_(std::move(lost)) {}

  // Runs the GotFocus (`got`) or LostFocus handlers of `control`.
  static void run(QWidget* control, bool got) {
    std::vector<std::function<void()>> handlers;
    for (QObject* child : control->children())
      if (auto* f = dynamic_cast<ControlFocus*>(child))
        if (const auto& h = got ? f->got_ : f->lost_) handlers.push_back(h);
    for (const auto& h : handlers) h();
  }

  // The control with handlers that `w` is or lies in, inside its window.
  static QWidget* controlOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
      for (QObject* child : w->children())
        if (dynamic_cast<ControlFocus*>(child)) return w;
      if (w->isWindow()) break;
    }
    return nullptr;
  }

 private:
  std::function<void()> got_;
  std::function<void()> lost_;
};

class FocusMoves : public QObject {
 public:
  static FocusMoves& instance() {
    static auto* moves = new FocusMoves();  // lives for the run
    return *moves;
  }

  void watch(QWidget* window, std::function<void(QWidget*, QWidget*, bool)> moved) {
    stateOf(window).watchers.push_back(std::move(moved));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) return false;
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (type == QEvent::WindowDeactivate) {
      // The focus that comes back is the activation's.
      stateOf(window).away = true;
    } else {
      watchWhileAway(window);
    }
    return false;
  }

 private:
  struct Window {
    QPointer<QWidget> held;  // the widget that holds the window's focus, or held it last
    bool away = true;        // the next focus that comes is the window's activation's
    unsigned turn = 0;       // counts the moves, so a handler's own move ends an older one
    QPointer<QWindow> handle;  // whose focus is watched while the window is not active
    std::vector<std::function<void(QWidget*, QWidget*, bool)>> watchers;
  };

  FocusMoves() {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
    if (QWidget* active = QApplication::activeWindow()) {
      Window& s = stateOf(active);
      s.away = false;
      s.held = QApplication::focusWidget();
      watchWhileAway(active);
    }
  }

  Window& stateOf(QWidget* window) {
    auto [it, added] = windows_.try_emplace(window);
    if (added) connect(window, &QObject::destroyed, this, [this, window] { windows_.erase(window); });
    return it->second;
  }

  void focusChanged(QWidget* old, QWidget* now) {
    // A focus cleared (a panel closing, a control going) is lost by its
    // control when the focus comes to another, as the desktop moved it
    // straight from one to the other.
    if (!now) return;
    // The menu bar taking the keys while one of its menus is worked, and
    // giving them back, moves nothing: the control keeps the focus all the
    // while, as on the desktop.
    if (qobject_cast<QMenuBar*>(now)) return;
    // A handler moved the focus on meanwhile; that move has been told.
    if (now != QApplication::focusWidget()) return;
    QWidget* window = now->window();
    // A popup menu or list keeps the focus of its window where it was.
    if (window->windowType() == Qt::Popup) return;
    Window& s = stateOf(window);
    const bool counts = !s.away || (old && old->window() == window);
    s.away = false;
    if (s.held == now) return;
    moved(window, now, counts);
    // A handler sent the focus on before Qt told the bus of `now`: told
    // again where it ended.
    if (QApplication::focusWidget() != now) tellFocusOnceDelivered();
  }

  // The window's code moving the focus while another window of the program
  // stands in front moves it at once, as in the active window.
  void watchWhileAway(QWidget* window) {
    QWindow* handle = window->windowHandle();
    Window& s = stateOf(window);
    if (!handle || s.handle == handle) return;
    s.handle = handle;
    connect(handle, &QWindow::focusObjectChanged, this, [this, window = QPointer<QWidget>(window)](QObject* to) {
      if (!window || !window->isVisible() || window->isActiveWindow()) return;
      auto* w = qobject_cast<QWidget*>(to);
      if (!w || w == window || w->window() != window || !w->isVisible()) return;
      if (stateOf(window).held != w) moved(window, w, true);
    });
  }

  void moved(QWidget* window, QWidget* now, bool counts) {
    Window& s = stateOf(window);
    const QPointer<QWidget> left = s.held;
    s.held = now;
    const unsigned turn = ++s.turn;
    const QPointer<QWidget> alive(window);
    // A handler that moves the focus on ends this move: the next is told.
    auto stillThisMove = [&] { return alive && stateOf(window).turn == turn; };
    const auto watchers = s.watchers;
    for (const auto& watcher : watchers) {
      watcher(left, now, counts);
      if (!stillThisMove()) return;
    }
    if (!counts) return;
    const QPointer<QWidget> from = ControlFocus::controlOf(left);
    const QPointer<QWidget> to = ControlFocus::controlOf(now);
    if (from == to) return;
    if (from) ControlFocus::run(from, false);
    if (to && stillThisMove()) ControlFocus::run(to, true);
  }

  std::map<QWidget*, Window> windows_;
};

}  // namespace

void watchControlFocus(QWidget* control, std::function<void()> gotFocus, std::function<void()> lostFocus) {
  if (!control || (!gotFocus && !lostFocus)) return;
  FocusMoves::instance();
  new ControlFocus(control, std::move(gotFocus), std::move(lostFocus));
}

void watchWindowFocus(QWidget* window, std::function<void(QWidget* left, QWidget* now, bool counts)> moved) {
  if (window && moved) FocusMoves::instance().watch(window, std::move(moved));
}

}  // namespace platform
