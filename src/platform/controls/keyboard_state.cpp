#include "platform/controls/keyboard_state.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/control_events.h"
#include "platform/controls/application_filter.h"

namespace platform {
namespace {

// One key down: known by the keyboard's own code where the window system
// gives one (a key keeps it whatever the shift state makes of its
// character), else by its Qt key; and the control its press went to.
struct Down {
  quint32 scanCode = 0;
  int key = 0;
  QPointer<QWidget> pressedIn;
};

bool sameKey(const Down& a, const Down& b) {
  return a.scanCode != 0 || b.scanCode != 0 ? a.scanCode == b.scanCode : a.key == b.key;
}

bool within(const QWidget* control, const QWidget* w) {
  return control && w && (control == w || control->isAncestorOf(w));
}

class KeyboardState : public QObject {
 public:
  explicit KeyboardState(QObject* parent) : QObject(parent) {
    current() = this;
    // Keys released while another program has the keyboard never come here.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState state) {
                       if (state != Qt::ApplicationActive) down_.clear();
                     });
  }
  ~KeyboardState() override {
    if (current() == this) current() = nullptr;
  }

  static KeyboardState*& current() {
    static KeyboardState* state = nullptr;
    return state;
  }

  int keyDownIn(const QWidget* control) const {
    for (auto it = down_.rbegin(); it != down_.rend(); ++it)
      if (within(control, it->pressedIn)) return it->key;
    return 0;
  }

  bool releasedKeyWentDownIn(const QWidget* control) const {
    return within(control, released_.pressedIn);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
      return false;
    const auto* k = static_cast<const QKeyEvent*>(event);
    auto* receiver = static_cast<QWidget*>(watched);
    // A key goes up through the control's parents: the first control to
    // see it is the one it went to. A held key repeats its press (and, on
    // some systems, its release): it stays down until its last release.
    if (!passedUp_.firstSight(receiver, event) || k->isAutoRepeat()) return false;
    const Down key{k->nativeScanCode(), k->key(), receiver};
    const auto at =
        std::find_if(down_.begin(), down_.end(), [&key](const Down& d) { return sameKey(d, key); });
    if (type == QEvent::KeyPress) {
      if (at == down_.end()) down_.push_back(key);
    } else if (at != down_.end()) {
      released_ = *at;
      down_.erase(at);
    } else {
      // The release of a press the program did not get.
      released_ = Down{key.scanCode, key.key, nullptr};
    }
    return false;
  }

 private:
  std::vector<Down> down_;  // in the order pressed
  Down released_;           // the key whose release is the latest
  PassedUpGuard passedUp_;
};

}  // namespace

void installKeyboardState() { installApplicationFilter<KeyboardState>(); }

int keyDownIn(const QWidget* control) {
  const KeyboardState* state = KeyboardState::current();
  return state ? state->keyDownIn(control) : 0;
}

bool releasedKeyWentDownIn(const QWidget* control) {
  const KeyboardState* state = KeyboardState::current();
  return state && state->releasedKeyWentDownIn(control);
}

}  // namespace platform
