#pragma once
// Controls that a person cannot use where they stand: hidden under a shown
// panel or behind a control in front, or held beside a panel that keeps its
// window from editing. The covering of shared_ui decides which (by what lies
// where) and records it here; every route by which a control is worked asks
// this one record: the keyboard and the pointer, and the accessibility bus,
// over which a screen reader reads and presses the controls.
#include <QAccessible>

class QWidget;

namespace platform {

enum class Reach {
  Free,
  Held,     // beside a panel that keeps the window from editing: shows, does nothing
  Behind,   // a control in front hides it where it is used
  Covered,  // a shown panel hides it where it is used
};

// Marks are counted by kind: a control two panels hide is free again when
// both have let it go.
void markOutOfReach(QWidget* control, Reach how);
void unmarkOutOfReach(QWidget* control, Reach how);

// What keeps the control out of reach, the hiding first. A control behind
// another that holds the focus (the window's own rules put it there) is the
// one the keys work, so it is free.
Reach reachOf(const QWidget* control);
inline bool outOfReach(const QWidget* control) { return reachOf(control) != Reach::Free; }

// The state a screen reader is told for `control`: one that is hidden does
// not show, and none out of reach is enabled, takes the focus or is editable.
QAccessible::State readAsInReach(QAccessible::State state, const QWidget* control);

}  // namespace platform
