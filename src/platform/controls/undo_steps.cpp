#include "platform/controls/undo_steps.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace platform {

// Moving the caret away and back is what ends a step for the box. An empty
// box has no other place for the caret: clearing it, which changes nothing
// there, ends the step too, so what goes into a box a cut has just emptied
// is no part of the cut.
void endUndoStep(QLineEdit* box) {
  if (box->hasSelectedText()) return;
  const int at = box->cursorPosition();
  const QSignalBlocker block(box);
  if (box->text().isEmpty()) {
    box->clear();
    return;
  }
  box->setCursorPosition(at > 0 ? at - 1 : at + 1);
  box->setCursorPosition(at);
}

}  // namespace platform
