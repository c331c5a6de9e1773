#pragma once
// Whether a key is down: the keyboard's state, as the program is given every
// press and release, whichever control, list, menu or box takes it. A
// handler asks this where it would set a flag at a key's press and clear it
// at the release: the release of a key whose press opened a list, moved the
// focus or raised a message box goes there, and such a flag would stay set.
// While another program has the keyboard the program's keys are up: their
// releases went to that program.

class QWidget;

namespace platform {

// Installs the watch for the application, once; safe to call again. Every
// control of the kit calls it when it is made (installControlAccessibility).
void installKeyboardState();

// The key (a Qt key code) last pressed in `control` or a part of it that is
// still down; 0 when none is.
int keyDownIn(const QWidget* control);

// While the release of a key is delivered: whether its press went to
// `control` or a part of it (a release whose press went elsewhere, to
// another control or to the list a key opened, is not the control's).
bool releasedKeyWentDownIn(const QWidget* control);

}  // namespace platform
