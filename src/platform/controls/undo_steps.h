#pragma once
// A one-line box's undo steps. The box joins each insertion at its caret to
// the typing before it, so one Ctrl+Z takes both away; what goes in as a
// whole (a paste, a drop, a screen reader's text) is a step of its own.
class QLineEdit;

namespace platform {

// Ends the box's current undo step, so that what comes next starts one of
// its own; caret, selection and text stay as they are, and the box's
// signals stay quiet. A replaced selection is a step of its own already.
void endUndoStep(QLineEdit* box);

}  // namespace platform
