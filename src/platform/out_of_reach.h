#pragma once
// Whether a person can use a control where it stands, decided here once for
// every route by which a control is worked: the keyboard and the pointer,
// the focus, drops, and the accessibility bus, over which a screen reader
// reads and presses the controls. A control is out of reach when it does
// not show (it, a parent or its window hidden or closed), when a modal
// dialog stands over its window, when it is disabled, and where the
// covering of shared_ui records it so: hidden under a shown panel or behind
// a control in front, or held beside a panel that keeps its window from
// editing.
#include <QAccessible>

class QWidget;

namespace platform {

enum class Reach {
  Free,
  Held,      // beside a panel that keeps the window from editing: shows, does nothing
  Behind,    // a control in front hides it where it is used
  Covered,   // a shown panel hides it where it is used
  Hidden,    // it, a parent or its window is hidden or closed
  Blocked,   // a modal dialog stands over its window: shows, does nothing
  Disabled,  // it or a parent is disabled: shows, does nothing
};

// The covering's record: marks are counted by kind, so a control two
// panels hide is free again when both have let it go.
void markOutOfReach(QWidget* control, Reach how);
void unmarkOutOfReach(QWidget* control, Reach how);

// What keeps the control out of reach, the hiding first: not shown, then
// the covering's record, then a modal dialog, then its being disabled. A
// control behind another that holds the focus (the window's own rules put
// it there) is the one the keys work, so nothing in front keeps it.
Reach reachOf(const QWidget* control);
inline bool outOfReach(const QWidget* control) { return reachOf(control) != Reach::Free; }

// True for the kinds of reach under which a control shows where it stands
// (free, held, blocked, disabled); false where a person does not see it.
bool showsWhere(Reach reach);

// True while a modal dialog keeps the window of `control` from input, as
// the window system's modality rules say.
bool blockedByModalDialog(const QWidget* control);

// The state a screen reader is told for `control`: one that does not show
// where it stands reads not showing, and none out of reach is enabled,
// takes the focus or is editable.
QAccessible::State readAsInReach(QAccessible::State state, const QWidget* control);

}  // namespace platform
