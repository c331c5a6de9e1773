#pragma once
// Drops of text onto the program's boxes. Another program acts on the
// action a drop of its text answers, and on the answer its drag gets while
// it moves over a box: after a move it deletes what was dragged. A drop from
// another program onto any one-line box of the program (a line of a dialog
// of the desktop's, such as a colour dialog's colour name or a file
// chooser's file name, included) is a copy, answered so while the drag
// moves over the box, so that program keeps its text.
#include <QString>

class QDragMoveEvent;
class QDropEvent;
class QWidget;

namespace platform {

// Installs the copy for drops from another program for the application,
// once; safe to call again. Every control of the kit calls it when it is
// made (installControlAccessibility).
void installOtherProgramDrops();

// Only a drag of this program has a source here: one without comes from
// another program.
bool fromOtherProgram(const QDropEvent* drag);

// What a box answers while a drag moves over it: the action the drop will
// take.
enum class DropAnswer {
  AsTheBox,  // the box's own answer
  Copy,      // the drop will be a copy, so the drag's source keeps its text
  Nothing,   // the box takes nothing of what is dragged
};

// A box's answer while a drag moves over it: the box's own (it shows where
// the drop would land), with the action the drop will take. A source that
// offers no copy is answered Ignore where the drop is a copy. A box that
// takes nothing of the drag answers Ignore, as it does where its own
// answer is a refusal. The drag goes to `target` itself while `passing` is
// set: the filter that calls this lets it pass then.
void answerDrag(QWidget* target, QDragMoveEvent* drag, DropAnswer answer, bool& passing);

// A drop put in as `kept` in place of what was dragged, through the box's
// own drop, so the box places it as any drop; nothing kept, nothing put in.
// `asCopy`: the drag's source keeps its text (a source that offers no copy
// is refused). `passing` as above.
void dropInstead(QWidget* target, QDropEvent* drop, const QString& kept, bool asCopy,
                 bool& passing);

}  // namespace platform
