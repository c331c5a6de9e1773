#pragma once
// When a window's Form_Activate runs: it gets the focus from another window
// of this program (its first show, the return from any modal window of our
// own, registered or not). A message box, a common dialog or a trip to
// another application does not count.
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QWidget;

namespace platform {

class ActivationTracker : public QObject {
 public:
  static ActivationTracker& instance();

  void registerForm(QWidget* form, std::function<void()> onActivate);
  void unregisterForm(QWidget* form);

  // A top-level window got the focus; runs the form's activation when the
  // focus came from another of our forms. Public so tests can drive it.
  void windowActivated(QWidget* window);

  // Forget the last active form (tests start each case afresh).
  void reset();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ActivationTracker();
  std::map<QWidget*, std::function<void()>> forms_;
  QPointer<QWidget> last_;
};

}  // namespace platform
