#pragma once
// When a control's GotFocus and LostFocus run, decided in one place for
// every window, as the desktop the program was made for raised them.
//
// Whenever the focus inside a window moves from one control to another,
// however it moved, the control that had it loses it and the one that has
// it gets it: the user's Tab or click, the window's own code (also while
// another window of the program, a message box say, stands in front: at
// once, as there), the focus of a control that is hidden or disabled passed
// on, a panel closing and giving the focus back where it was (a focus the
// window clears is lost as the focus comes to the next control).
//
// The focus that comes with the window's activation runs nothing: the focus
// the window is shown with, and its return from another window (a message
// box, a dialog, another program) to the control that had it or to the one
// its activation puts it on. Nor does the return from a popup menu or list,
// which gives the focus back to the control that had it.
#include <functional>

class QWidget;

namespace platform {

// Raises `gotFocus` and `lostFocus` (either may be empty) of `control` for
// the moves above; the focus on a widget inside the control is the
// control's own, so a move among its parts runs nothing.
void watchControlFocus(QWidget* control, std::function<void()> gotFocus, std::function<void()> lostFocus);

// For a window that finds its controls itself (control arrays): `moved`
// runs after every change of the widget that holds the window's focus, with
// the widget that held it before (`left`, null when none did) and the one
// that holds it now, and `counts` false for the focus that came with the
// window's activation, for which no handler runs.
void watchWindowFocus(QWidget* window, std::function<void(QWidget* left, QWidget* now, bool counts)> moved);

}  // namespace platform
