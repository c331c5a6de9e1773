#pragma once
// The controls beside a shown panel, worked and looked at as a person does:
// clicked at the middle of what shows of them, and seen drawn as available
// or not.
#include <QAbstractButton>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "support/settle.h"

namespace testing_support {

// The middle of what shows of `w` in `window`: of the points where a click
// reaches it (or a part of it), the one nearest to their centre.
inline std::optional<QPoint> visibleMiddle(QWidget* window, QWidget* w) {
  const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  constexpr int kSteps = 12;
  int64_t sx = 0, sy = 0, n = 0;
  auto reaches = [&](const QPoint& p) {
    QWidget* at = window->childAt(p);
    return at && (at == w || w->isAncestorOf(at));
  };
  auto point = [&](int i, int j) {
    return QPoint(r.left() + (r.width() - 1) * i / kSteps, r.top() + (r.height() - 1) * j / kSteps);
  };
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j)
      if (const QPoint p = point(i, j); reaches(p)) {
        sx += p.x();
        sy += p.y();
        ++n;
      }
  if (n == 0) return std::nullopt;
  const QPoint centre(static_cast<int>(sx / n), static_cast<int>(sy / n));
  if (reaches(centre)) return centre;
  std::optional<QPoint> best;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j)
      if (const QPoint p = point(i, j);
          reaches(p) &&
          (!best || (p - centre).manhattanLength() < (*best - centre).manhattanLength()))
        best = p;
  return best;
}

// A user's click on `w` at the middle of what shows of it; false when
// nothing of it shows.
inline bool clickAtVisibleMiddle(QWidget* window, QWidget* w) {
  const auto at = visibleMiddle(window, w);
  if (!at) return false;
  QWidget* target = window->childAt(*at);
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, *at));
  settle();
  return true;
}

// What a click on `control` does before the control's handler runs: a
// button that takes a click's focus takes it.
inline void focusAsAClickGives(QWidget* control) {
  if (qobject_cast<QAbstractButton*>(control) && (control->focusPolicy() & Qt::ClickFocus))
    control->setFocus(Qt::MouseFocusReason);
}

// A control beside a panel worked by a click at the middle of what shows of
// it, or, to compare with, by `handler` after the focus a click gives it.
// False when nothing of it shows to click.
inline bool workBeside(QWidget* window, QWidget* control, bool clicked,
                       const std::function<void()>& handler) {
  if (clicked) return clickAtVisibleMiddle(window, control);
  focusAsAClickGives(control);
  handler();
  settle();
  return true;
}

// `w`, enabled, is drawn exactly as its window draws it disabled: a person
// sees that it is not available now.
inline ::testing::AssertionResult drawnNotAvailable(QWidget* w) {
  const std::string name = w->objectName().toStdString();
  if (!w->isEnabled()) return ::testing::AssertionFailure() << name << " is disabled";
  const QImage shown = w->grab().toImage();
  w->setEnabled(false);
  const QImage disabled = w->grab().toImage();
  w->setEnabled(true);
  if (shown != disabled) return ::testing::AssertionFailure() << name << " is drawn as available";
  return ::testing::AssertionSuccess() << name << " is drawn as not available";
}

}  // namespace testing_support
