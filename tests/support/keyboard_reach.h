#pragma once
// What a keyboard user reaches in a window: the controls Tab lands on, and
// whether a person sees the one that has the focus.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "support/settle.h"

namespace testing_support {

// Answers every question with its safest button and every dialog with a
// cancel, while a walk's focus moves run the windows' focus handlers; counts
// the beeps.
class AnswersAnything final : public platform::QuietDesktop {
 public:
  AnswersAnything() : previous_(&platform::desktop()) { platform::setDesktop(this); }
  ~AnswersAnything() override { platform::setDesktop(previous_); }

  int beeps = 0;
  void beep() override { ++beeps; }

  int msgBox(const QString&, int buttons, const QString&) override {
    switch (buttons & 7) {
      case 0: return platform::OK;
      case 4: return platform::No;
      case 2: return platform::Ignore;
      default: return platform::Cancel;
    }
  }

 private:
  platform::Desktop* previous_;
};

// A person sees `w` where it is used (its caption, its text line, its focus
// mark): its centre shows, and no more than half of it lies under a panel,
// toolbar or control of the window.
inline bool showsToAPerson(QWidget* window, QWidget* w) {
  if (!w->isVisibleTo(window)) return false;
  const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  auto showsAt = [&](const QPoint& p) {
    QWidget* top = window->childAt(p);
    return top && (top == w || w->isAncestorOf(top));
  };
  if (!showsAt(r.center())) return false;
  constexpr int kSteps = 8;
  int seen = 0, points = 0;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      ++points;
      if (showsAt(QPoint(r.left() + (r.width() - 1) * i / kSteps,
                         r.top() + (r.height() - 1) * j / kSteps)))
        ++seen;
    }
  return 2 * seen >= points;
}

// A point of `window` where a click reaches `w` (or a part of it), if any
// part of it shows.
inline std::optional<QPoint> pointWhereItShows(QWidget* window, QWidget* w) {
  const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      const QPoint p(r.left() + (r.width() - 1) * i / kSteps,
                     r.top() + (r.height() - 1) * j / kSteps);
      QWidget* at = window->childAt(p);
      if (at && (at == w || w->isAncestorOf(at))) return p;
    }
  return std::nullopt;
}

// A user's click and double click on `w` where it shows; false when no
// part of it shows.
inline bool clickWhereItShows(QWidget* window, QWidget* w) {
  const auto at = pointWhereItShows(window, w);
  if (!at) return false;
  QWidget* target = window->childAt(*at);
  const QPoint local = target->mapFrom(window, *at);
  QTest::mouseClick(target, Qt::LeftButton, {}, local);
  QTest::mouseDClick(target, Qt::LeftButton, {}, local);
  settle();
  return true;
}

// A panel of `window`: a surface of its own (it paints its face, takes no
// focus itself, and is no caption or picture) that stands hidden now and,
// shown, would lie over controls that show in the window. Found from the
// window itself, so that a panel added later is walked too.
inline bool isHiddenPanel(QWidget* window, QWidget* w) {
  if (w->isWindow() || !w->isHidden() || !w->parentWidget() || !w->parentWidget()->isVisible() ||
      !w->autoFillBackground() || w->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(w) ||
      w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
    return false;
  const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
  for (QWidget* c : window->findChildren<QWidget*>())
    if (c->isVisible() && (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
        !c->isAncestorOf(w) && !w->isAncestorOf(c) &&
        place.intersects(QRect(c->mapTo(window, QPoint(0, 0)), c->size())))
      return true;
  return false;
}

// Each panel of `window` that stands hidden, shown over the window in turn
// as its handlers show it (raised), `read` with its name, and hidden again;
// a panel within a panel is shown in it.
inline void showEachPanel(QWidget* window, QWidget* within,
                          const std::function<void(const std::string& panel)>& read) {
  std::vector<QPointer<QWidget>> panels;
  for (QWidget* w : within->findChildren<QWidget*>())
    if (isHiddenPanel(window, w)) panels.emplace_back(w);
  for (const QPointer<QWidget>& panel : panels) {
    if (!panel || !panel->isHidden() || !panel->parentWidget()->isVisible()) continue;
    panel->show();
    panel->raise();
    read(panel->objectName().toStdString());
    showEachPanel(window, panel, [&](const std::string& inner) {
      read(panel->objectName().toStdString() + ", " + inner);
    });
    panel->hide();
  }
}

// The controls Tab lands on, in the order it visits them, as Qt chooses
// the next one: those of the window that take the focus by Tab, shown,
// enabled and not passing the focus on to another.
inline std::vector<QWidget*> tabStops(QWidget* window) {
  std::vector<QWidget*> stops;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->window() == window &&
        w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy())
      stops.push_back(w);
  return stops;
}

// Tab pressed round the window's whole cycle, as a user typing blind goes
// round it: where the focus lands on a control a person does not see,
// `text` is typed there and Enter pressed. The names of those controls.
inline std::vector<std::string> typeWhereTabLandsUnseen(QWidget* window, const QString& text) {
  std::vector<std::string> unseen;
  const size_t cycle = tabStops(window).size() + 1;
  for (size_t i = 0; i < cycle; ++i) {
    QWidget* at = QApplication::focusWidget();
    QTest::keyClick(at ? at : window, Qt::Key_Tab);
    settle();
    at = QApplication::focusWidget();
    if (!at || at->window() != window || showsToAPerson(window, at)) continue;
    unseen.push_back(at->objectName().isEmpty() && at->parentWidget()
                         ? at->parentWidget()->objectName().toStdString()
                         : at->objectName().toStdString());
    QTest::keyClicks(at, text);
    QTest::keyClick(at, Qt::Key_Return);
    settle();
  }
  return unseen;
}

}  // namespace testing_support
