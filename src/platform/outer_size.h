#pragma once
// A window's size as the desktop gives it: its outer size, the frame and the
// title bar that the window manager draws included. Qt sizes a window's face
// (its client area); the frame is known only once the window manager has
// framed the window, so a size given before that is taken again then.
#include <QSize>

class QWidget;

namespace platform {

// Gives the top-level `window` the outer size `outer` (pixels): its face is
// that less the frame, the one it has or had at its last showing. Until the
// window manager has first framed the window, it is taken to get a frame of
// `assumedFrame` (the frame's width and height together: another window's
// of this program, or none), and its face is set again once, as soon as its
// own frame is known (at its first showing); a maximised or full-screen
// window is left to the window manager then. A later call replaces a size
// still waiting.
void setOuterSize(QWidget* window, QSize outer, QSize assumedFrame = {});

}  // namespace platform
