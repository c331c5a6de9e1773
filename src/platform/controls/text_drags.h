#pragma once
// A multi-line text box that a drag of its text leaves holds no press.
//
// The toolkit's multi-line boxes start a drag from a press on their
// selection, and scroll while the button is held past their edge. The drag
// takes the button's release, so the box never sees it. Where the move that
// starts the drag already lies past the box's edge (a quick flick, or moves
// the window system merged while the program was busy), the box goes on
// scrolling as if the button were still held after the drop, and each tick
// of that scrolling starts another drag, which holds the pointer and the
// keys. The box is given back the release it missed as soon as a tick finds
// the button up: its press ends, with its caret and selection as they are.

namespace platform {

// Installs it for the application, once; safe to call again. Every control
// of the kit calls it when it is made (installControlAccessibility).
void installTextDragEnds();

}  // namespace platform
