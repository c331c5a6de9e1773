#include "platform/controls/text_drags.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "platform/controls/application_filter.h"

namespace platform {
namespace {

bool isTextBox(const QObject* o) {
  return qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o);
}

// The multi-line text box whose viewport `o` is, or null: a box takes its
// mouse on its viewport.
QAbstractScrollArea* boxOfViewport(QObject* o) {
  if (!o->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(o);
  auto* box = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
  return box && box->viewport() == w && isTextBox(box) ? box : nullptr;
}

class TextDragEnds : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
          if (QAbstractScrollArea* box = boxOfViewport(watched)) held_ = box;
        return false;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && held_ &&
            boxOfViewport(watched) == held_)
          held_ = nullptr;
        return false;
      case QEvent::Timer:
        // The box's scrolling while its button is held ticks on the box.
        if (held_ && watched == held_ && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
          giveBackRelease();
        return false;
      default: return false;
    }
  }

 private:
  // A release of no button: the box ends its press and the scrolling that
  // went with it, and neither moves its caret nor changes its selection,
  // as a release of the left button over a press on the selection would.
  void giveBackRelease() {
    QAbstractScrollArea* box = held_;
    held_ = nullptr;
    QWidget* viewport = box->viewport();
    const QPointF at = viewport->mapFromGlobal(QCursor::pos());
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::NoButton,
                        Qt::NoButton, QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(viewport, &release);
  }

  QPointer<QAbstractScrollArea> held_;  // the box with a press it has not seen end
};

}  // namespace

void installTextDragEnds() { installApplicationFilter<TextDragEnds>(); }

}  // namespace platform
