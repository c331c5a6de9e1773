#pragma once
// The focus shows from a window's first paint, as on the desktop the
// program was made for, where the toolkit's styles draw a control's focus
// only after the keyboard has moved it (Tab, an access key). Every window
// is marked, as it shows, as one whose focus the keyboard leads.

namespace platform {

// Installs it for the application, once; safe to call again. Every control
// of the kit calls it when it is made (installControlAccessibility).
void installFocusMarks();

}  // namespace platform
