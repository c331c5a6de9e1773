/*
 * Puts off loading the application icon until a given window has painted, through a temporary
 * event filter on the whole application.
 */
#include "shell/app_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/program_folder.h"

namespace shell {
namespace {

void setApplicationIcon() {
  const std::string icon = platform::programFile("Tavolette.png");
  if (!icon.empty()) QApplication::setWindowIcon(QIcon(QString::fromStdString(icon)));
}

// Watches every paint until one lands inside the window, then lets that
// paint finish before the icon is read.
class FirstPaintIcon final : public QObject {
 public:
  // The window owns this filter as its parent. It must be a top-level window, since eventFilter
  // compares it with w->window().
  explicit FirstPaintIcon(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }
  ~FirstPaintIcon() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (done_ || e->type() != QEvent::Paint) return false;
    if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == window_) {
      done_ = true;
      qApp->removeEventFilter(this);
      // A zero timer fires back in the event loop, after this paint. With qApp as context the icon
      // is set even if the window has meanwhile deleted this filter.
      QTimer::singleShot(0, qApp, [self = QPointer<FirstPaintIcon>(this)] {
        setApplicationIcon();
        if (self) self->deleteLater();
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool done_ = false;
};

}  // namespace

void setApplicationIconAfterFirstPaint(QWidget* window) { new FirstPaintIcon(window); }

}  // namespace shell
