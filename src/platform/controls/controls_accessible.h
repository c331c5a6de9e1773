#pragma once
// The stand-in controls as a screen reader reads them: a caption panel as
// the label or group its caption names, the simple combo box as a combo box,
// and every combo box by its label, its text read as its value.

namespace platform {

// Registers their interfaces with Qt's accessibility, and the desktop's keys
// (desktop_keys.h) and focus marks (focus_marks.h); each control calls it
// when it is made.
void installControlAccessibility();

}  // namespace platform
