#pragma once
// The focus as a screen reader hears it. Qt tells the accessibility bus that
// a widget got the focus only once the widget's FocusIn has been delivered
// and the focus-changed signal has run. A move made from inside those (a
// panel given the focus passing it on to its first control, a covered
// control giving it back, Tab into a group of option buttons landing on the
// checked one, a GotFocus handler sending it on) is told first, and the
// widget it left is told after it, last: a reader would follow a control
// that does not hold the keys, and echo nothing typed there.

namespace platform {

// Called after such a move: once the move it interrupted is delivered, the
// widget that holds the focus is told again, so the last focus event names
// the control that holds the keys. Nothing more is told when the focus has
// moved on meanwhile: that move was told.
void tellFocusOnceDelivered();

}  // namespace platform
