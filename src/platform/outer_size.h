#pragma once
// A window's size as the desktop gives it: its outer size, the frame and the
// title bar that the window manager draws included. Qt sizes a window's face
// (its client area); the frame is known only once the window manager has
// framed the window, so a size given before that is taken again then. The
// same holds while the window manager has still to answer a change of the
// window's state: until it has, the window keeps the frame (and the place)
// of its old state.
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

namespace platform {

// Gives the top-level `window` the outer size `outer` (pixels): its face is
// that less the frame, the one it has or had at its last showing. Until the
// window manager has first framed the window, it is taken to get a frame of
// `assumedFrame` (the frame's width and height together: another window's
// of this program; by default none, as where no window manager frames it), and its face is set again once, as soon as its
// own frame is known (at its first showing); a maximised or full-screen
// window is left to the window manager then. Likewise, while the window
// manager has still to answer a state set by setWindowState below, the size
// is given now and once again when it answers. A later call replaces a size
// still waiting.
void setOuterSize(QWidget* window, QSize outer, QSize assumedFrame = QSize(0, 0));

// As setOuterSize, and the frame's top left corner goes to `outer`'s top
// left, now and each time the size is given again.
void setOuterGeometry(QWidget* window, QRect outer, QSize assumedFrame = QSize(0, 0));

// Sets the top-level `window`'s state. When a framed, shown window leaves or
// takes a state the window manager lays out (maximised, full screen,
// minimised), its frame and geometry stay those of the old state until the
// window manager answers, and the window manager may then lay it out anew
// with the frame of the new state, even after its answer. An outer size or
// geometry asked until then is given at once, and again on the answer and
// when the frame of the new state is known; only a changed frame brings it
// back, so a later resize or move by the user stands. From the first call
// on, the same holds each time the window manager takes the window out of
// such a state by itself (its title bar's restore button): the window's
// handlers learn of it while it still has the old state's frame.
void setWindowState(QWidget* window, Qt::WindowStates state);

}  // namespace platform
