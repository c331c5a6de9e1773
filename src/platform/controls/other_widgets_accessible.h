#pragma once
// The widgets we read to a screen reader as Qt reads them (labels, lists,
// calendars, scroll bars, frames) ask the out-of-reach record too: under a
// panel they do not show on the accessibility bus, beside a panel that
// holds the window they are not enabled, and out of reach they offer no
// action and take no value or text.

namespace platform {

// Installed once, before the factories of our own accessibles, which come
// first wherever they read a widget.
void installOtherWidgetsAccessibility();

}  // namespace platform
