#pragma once
// Text boxes as a screen reader reads and edits them: a one-line box and a
// box of several lines, each read as its text, with its caret, selection
// and character places, and edited through the box's own insertion (an undo
// step of its own, reported as the user's edit). A read-only box takes no
// edit, and a box out of reach (platform/out_of_reach.h) neither shows on
// the bus nor takes an edit, a caret or a selection from it.

namespace platform {

// Registers their interfaces with Qt's accessibility, once.
void installTextBoxAccessibility();

}  // namespace platform
