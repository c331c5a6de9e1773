#include "shared/ui/tip_place.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace shared_ui {

namespace {

QRect inWindow(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// What the tip must leave uncovered: every control the window shows but the
// tip itself; the widgets that hold `control` are its background, and
// `control` with its own parts counts once, as `control`.
std::vector<QRect> takenPlaces(const QWidget* window, const QWidget* control, const QWidget* tip) {
  std::vector<QRect> taken;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w == tip || tip->isAncestorOf(w) || w->isAncestorOf(control) || control->isAncestorOf(w)) continue;
    if (w->isWindow() || !w->isVisible()) continue;
    taken.push_back(inWindow(w, window));
  }
  return taken;
}

// Squared gap between two rectangles; 0 where they touch or overlap.
int gap(const QRect& a, const QRect& b) {
  const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return dx * dx + dy * dy;
}

// Under the control first, as a tip usually stands, then to its right,
// above it, to its left.
int side(const QRect& r, const QRect& near) {
  if (r.top() > near.bottom()) return 0;
  if (r.left() > near.right()) return 1;
  if (r.bottom() < near.top()) return 2;
  return 3;
}

// The nearest free place for a rectangle of `size`. A nearest place leans
// on the control, an edge of the area or an edge of something taken, so
// only those positions are tried.
std::optional<QPoint> nearestFree(const QSize& size, const QRect& area, const QRect& near,
                                  const std::vector<QRect>& taken) {
  std::vector<int> xs{near.left(), near.right() - size.width() + 1, near.right() + 1,
                      near.left() - size.width(), area.left(), area.right() - size.width() + 1};
  std::vector<int> ys{near.bottom() + 1, near.top() - size.height(), near.top(),
                      near.bottom() - size.height() + 1, area.top(), area.bottom() - size.height() + 1};
  for (const QRect& t : taken) {
    xs.insert(xs.end(), {t.right() + 1, t.left() - size.width()});
    ys.insert(ys.end(), {t.bottom() + 1, t.top() - size.height()});
  }
  std::optional<QPoint> best;
  std::tuple<int, int, int> bestKey;
  for (int y : ys)
    for (int x : xs) {
      const QRect r(QPoint(x, y), size);
      if (!area.contains(r) || r.intersects(near)) continue;
      if (std::any_of(taken.begin(), taken.end(), [&](const QRect& t) { return r.intersects(t); })) continue;
      const std::tuple<int, int, int> key{gap(r, near), side(r, near), std::abs(x - near.left())};
      if (!best || key < bestKey) {
        best = QPoint(x, y);
        bestKey = key;
      }
    }
  return best;
}

// The controls the program's other windows show, where they are on the
// screen. A control is what takes the focus or draws something of its own
// (a widget that only holds others is their background).
std::vector<QRect> otherWindowsControls(const QWidget* window, const QWidget* tip) {
  std::vector<QRect> taken;
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (top == window || top == tip || !top->isVisible() || top->windowType() == Qt::ToolTip)
      continue;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
      if (w->isWindow() || !w->isVisible()) continue;
      const QList<QWidget*> inside = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      const bool holdsOthers = std::any_of(inside.begin(), inside.end(), [](const QWidget* c) {
        return !c->isWindow() && c->isVisible();
      });
      if (holdsOthers && w->focusPolicy() == Qt::NoFocus) continue;
      taken.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
  }
  return taken;
}

// A window too full to hold the tip anywhere free: the tip stands as a tip
// window of its own at the free place on the screen nearest the window's
// frame, over no control of any window of the program; where there is none,
// in the window's own title area, level with the control. False where it
// fits nowhere: the refusal is then the beep alone.
bool standOutside(QWidget* tip, const QWidget* control, QSize size) {
  const QWidget* window = control->window();
  const QRect frame = window->frameGeometry();
  QRect screen = frame;
  if (const QScreen* s = window->screen()) screen = s->availableGeometry();
  const std::vector<QRect> taken = otherWindowsControls(window, tip);
  const auto free = [&](QPoint p) {
    const QRect r(p, size);
    return screen.contains(r) && std::none_of(taken.begin(), taken.end(),
                                              [&](const QRect& t) { return r.intersects(t); });
  };
  // Just under the frame, level with the control, else just above it.
  const int x = std::clamp(control->mapToGlobal(QPoint(0, 0)).x(), screen.left(),
                           std::max(screen.left(), screen.right() - size.width() + 1));
  std::optional<QPoint> at;
  for (const QPoint p : {QPoint(x, frame.bottom() + 1), QPoint(x, frame.top() - size.height())})
    if (!at && free(p)) at = p;
  if (!at) at = nearestFree(size, screen, frame, taken);
  if (!at) {
    const QRect title(frame.left(), frame.top(), frame.width(),
                      window->geometry().top() - frame.top());
    if (size.height() > title.height() || size.width() > title.width()) return false;
    at = QPoint(std::clamp(x, title.left(), title.right() - size.width() + 1),
                title.top() + (title.height() - size.height()) / 2);
  }
  tip->setParent(const_cast<QWidget*>(window), Qt::ToolTip | Qt::FramelessWindowHint);
  tip->resize(size);
  tip->move(*at);
  return true;
}

}  // namespace

bool placeBeside(QWidget* tip, const QWidget* control) {
  const QWidget* window = control->window();
  const QRect area = window->rect();
  const QRect near = inWindow(control, window);
  const std::vector<QRect> taken = takenPlaces(window, control, tip);
  tip->adjustSize();
  const QSize line = tip->size();
  if (const auto at = nearestFree(line, area, near, taken)) {
    tip->move(*at);
    return true;
  }
  if (auto* label = qobject_cast<QLabel*>(tip)) {
    label->setWordWrap(true);
    for (const int parts : {2, 3, 4}) {
      const int width = line.width() / parts + 2 * label->margin() + 2 * label->frameWidth();
      const QSize wrapped(width, label->heightForWidth(width));
      if (const auto at = nearestFree(wrapped, area, near, taken)) {
        label->resize(wrapped);
        label->move(*at);
        return true;
      }
    }
    label->setWordWrap(false);
    label->resize(line);
  }
  return standOutside(tip, control, line);
}

}  // namespace shared_ui
