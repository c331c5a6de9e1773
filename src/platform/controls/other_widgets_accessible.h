#pragma once
// The widgets we read to a screen reader as Qt reads them (labels, lists,
// calendars, scroll bars, frames, the window's menu bar, toolbars and their
// buttons) ask whether a person can use them too (out_of_reach.h): where
// they do not show (under a panel, in a hidden panel or a closed window)
// they do not show on the accessibility bus, where they show but do
// nothing (beside a panel that holds the window, behind a modal dialog,
// disabled) they are not enabled, and out of reach they offer no action
// and take no value or text.

class QObject;

namespace platform {

// True for a control that stands on a toolbar of its window.
bool standsInToolBar(const QObject* o);

// Installed once, before the factories of our own accessibles, which come
// first wherever they read a widget.
void installOtherWidgetsAccessibility();

}  // namespace platform
