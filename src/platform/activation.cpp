#include "platform/activation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QEvent>
#include <QWidget>

namespace platform {
namespace {

// The desktop's message boxes and common dialogs: the return from one of
// them is no return from another window of the program.
bool isDesktopDialog(const QWidget* w) {
  for (const char* kind : {"QMessageBox", "QInputDialog", "QColorDialog", "QFontDialog", "QFileDialog",
                           "QAbstractPrintDialog", "QPageSetupDialog", "QProgressDialog", "QErrorMessage"})
    if (w->inherits(kind)) return true;
  return false;
}

// A modal window of our own (the list file dialog, the backup window, the
// exchange and copy dialogs, the spelling correction, ...), whether or not
// it registered an activation of its own.
bool isOwnModalWindow(const QWidget* w) {
  return (w->isModal() || w->testAttribute(Qt::WA_ShowModal)) && !isDesktopDialog(w);
}

}  // namespace

ActivationTracker& ActivationTracker::instance() {
  static ActivationTracker* tracker = new ActivationTracker();  // lives for the run
  return *tracker;
}

ActivationTracker::ActivationTracker() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

void ActivationTracker::registerForm(QWidget* form, std::function<void()> onActivate) {
  forms_[form] = std::move(onActivate);
  QObject::connect(form, &QObject::destroyed, this,
                   [this, form] { unregisterForm(form); });
}

void ActivationTracker::unregisterForm(QWidget* form) {
  forms_.erase(form);
  if (last_ == form) last_ = nullptr;
}

void ActivationTracker::windowActivated(QWidget* window) {
  auto it = forms_.find(window);
  if (it == forms_.end()) {
    // The form that gets the focus back from one of our modal windows has
    // been away; a message box or common dialog changes nothing.
    if (window && isOwnModalWindow(window)) last_ = window;
    return;
  }
  if (last_ == window) return;     // back from elsewhere, not from another form
  last_ = window;
  if (it->second) it->second();
}

void ActivationTracker::reset() { last_ = nullptr; }

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (!w->isWindow()) return false;
  if (event->type() == QEvent::WindowActivate) {
    windowActivated(w);
  } else if (event->type() == QEvent::Show && forms_.count(w)) {
    // A form shown while no window of the program has the focus (a display
    // without a window manager never gives it) still counts as activated by
    // its showing, as on the desktop the program was made for.
    QPointer<QWidget> shown(w);
    QTimer::singleShot(0, this, [this, shown] {
      if (shown && shown->isVisible() && !QApplication::activeWindow()) windowActivated(shown);
    });
  }
  return false;
}

}  // namespace platform
