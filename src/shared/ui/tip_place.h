#pragma once
// Where a tip of our own stands: inside the window of the control it tells
// about, so it goes wherever that window goes, beside the control and over
// no other control.
class QWidget;

namespace shared_ui {

// Moves `tip`, a child of `control`'s window, to the free place nearest
// `control`: inside the window, clear of the control and of every other
// control shown. Where its one line fits nowhere, its text wraps narrower.
// With no free place in the window it stands as a tip window of its own
// outside it, over no control of any window of the program, or in the
// window's own title area; false where no such place exists.
bool placeBeside(QWidget* tip, const QWidget* control);

}  // namespace shared_ui
