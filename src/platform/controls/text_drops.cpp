#include "platform/controls/text_drops.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include "platform/controls/application_filter.h"

namespace platform {

bool fromOtherProgram(const QDropEvent* drag) { return drag->source() == nullptr; }

void answerDrag(QWidget* target, QDragMoveEvent* drag, DropAnswer answer, bool& passing) {
  if (answer == DropAnswer::Nothing) {
    drag->setDropAction(Qt::IgnoreAction);
    drag->ignore();
    return;
  }
  const bool asCopy = answer == DropAnswer::Copy;
  passing = true;
  QApplication::sendEvent(target, drag);
  passing = false;
  if (!drag->isAccepted()) {
    drag->setDropAction(Qt::IgnoreAction);
    return;
  }
  if (!asCopy) return;
  if (drag->possibleActions() & Qt::CopyAction) {
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
  } else {
    drag->setDropAction(Qt::IgnoreAction);
    drag->ignore();
  }
}

void dropInstead(QWidget* target, QDropEvent* drop, const QString& kept, bool asCopy,
                 bool& passing) {
  if (kept.isEmpty() || (asCopy && !(drop->possibleActions() & Qt::CopyAction))) {
    drop->setDropAction(Qt::IgnoreAction);
    drop->ignore();
    return;
  }
  QMimeData data;
  data.setText(kept);
  QDropEvent instead(drop->position(), drop->possibleActions(), &data, drop->buttons(),
                     drop->modifiers());
  instead.setDropAction(asCopy ? Qt::CopyAction : drop->dropAction());
  passing = true;
  QApplication::sendEvent(target, &instead);
  passing = false;
  drop->setAccepted(instead.isAccepted());
  drop->setDropAction(!instead.isAccepted() ? Qt::IgnoreAction
                      : asCopy              ? Qt::CopyAction
                                            : instead.dropAction());
}

namespace {

// Every one-line box the program shows takes a drop of text from another
// program as a copy. A box under a typing rule or a put-back answers so
// itself, and this changes nothing of its answer; a line the program
// made no rule for (one of a desktop dialog's) gets the copy here.
class OtherProgramDrops : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (passing_ || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
      return false;
    auto* line = qobject_cast<QLineEdit*>(watched);
    auto* drop = static_cast<QDropEvent*>(event);
    // A read-only line answers Ignore itself.
    if (!line || line->isReadOnly() || !fromOtherProgram(drop) || !drop->mimeData()->hasText())
      return false;
    if (type == QEvent::Drop)
      dropInstead(line, drop, drop->mimeData()->text(), true, passing_);
    else
      answerDrag(line, static_cast<QDragMoveEvent*>(event), DropAnswer::Copy, passing_);
    return true;
  }

 private:
  bool passing_ = false;
};

}  // namespace

void installOtherProgramDrops() { installApplicationFilter<OtherProgramDrops>(); }

}  // namespace platform
