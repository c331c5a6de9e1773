/*
 * Turns Qt's key, mouse and focus events into the desktop's numbers and hands them to a control's
 * callbacks. hookEvents puts one ControlHook on a control and its parts; the hook's filter sorts
 * events by type, translates them with keyCode, keyAscii and mouseButton, and calls the handler
 * where one is set. For keys it keeps state from one event to the next: the last shortcut
 * question, whether a chord is held, and a PassedUpGuard. That state relies on Qt's order of
 * shortcut override, press and release. Only a key press can be held back from the control; other
 * events go on to it after the handler has run.
 */
#include "platform/control_events.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/codec.h"

namespace platform {

int keyCode(const QKeyEvent* k) {
  const int q = k->key();
  if (q >= Qt::Key_A && q <= Qt::Key_Z) return 'A' + (q - Qt::Key_A);
  if (q >= Qt::Key_0 && q <= Qt::Key_9) return '0' + (q - Qt::Key_0);
  if (q >= Qt::Key_F1 && q <= Qt::Key_F16) return key::F1 + (q - Qt::Key_F1);
  switch (q) {
    case Qt::Key_Backspace: return key::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return key::Alt;
    case Qt::Key_Pause: return key::Pause;
    case Qt::Key_CapsLock: return key::CapsLock;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    default: return 0;
  }
}

int keyAscii(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Backspace: return key::Backspace;
    default: break;
  }
  const QString text = k->text();
  // Keys that produce no text, or more than one UTF-16 unit, type nothing here.
  if (text.size() != 1) return 0;
  bool ok = true;
  const std::string byte = toCp1252(text, &ok);
  // ok must be tested, since toCp1252 turns a character without a byte into '?', which would
  // otherwise be reported as 63.
  return ok && byte.size() == 1 ? static_cast<unsigned char>(byte[0]) : 0;
}

int mouseButton(const QMouseEvent* m) { return mouseButton(m->button()); }

int mouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return mouse::Left;
    case Qt::RightButton: return mouse::Right;
    case Qt::MiddleButton: return mouse::Middle;
    default: return 0;
  }
}

int shiftState(Qt::KeyboardModifiers m) {
  // The values are single bits, so Shift with Alt gives 1 + 4 = 5.
  int s = 0;
  if (m & Qt::ShiftModifier) s |= shift::Shift;
  if (m & Qt::ControlModifier) s |= shift::Ctrl;
  if (m & Qt::AltModifier) s |= shift::Alt;
  return s;
}

bool userFocusMove(const QEvent* e) {
  if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
  const auto reason = static_cast<const QFocusEvent*>(e)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

bool controlTakesKey(QWidget* control, const QKeyEvent* key) {
  QKeyEvent ask(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->nativeScanCode(),
                key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                static_cast<quint16>(key->count()));
  // Starts refused, so only an accept on the receiving side can make the answer true. A
  // ControlHook on the control sees this question as well and notes the key in asked_.
  ask.ignore();
  QCoreApplication::sendEvent(control, &ask);
  return ask.isAccepted();
}

namespace {
PassedUpGuard::Identity identityOf(const QEvent* event) {
  PassedUpGuard::Identity id;
  id.address = event;
  id.type = static_cast<int>(event->type());
  if (const auto* input = dynamic_cast<const QInputEvent*>(event)) {
    id.timestamp = input->timestamp();
    id.modifiers = static_cast<int>(input->modifiers());
  }
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
    id.globalPosition = mouse->globalPosition();
    id.buttonOrKey = static_cast<int>(mouse->button());
  } else if (const auto* key = dynamic_cast<const QKeyEvent*>(event)) {
    id.buttonOrKey = key->key();
  }
  return id;
}

bool sameEvent(const PassedUpGuard::Identity& a, const PassedUpGuard::Identity& b) {
  const bool sameContent = a.type == b.type && a.timestamp == b.timestamp &&
                           a.globalPosition == b.globalPosition &&
                           a.buttonOrKey == b.buttonOrKey && a.modifiers == b.modifiers;
  // Mouse events reach a parent as copies at another address.
  const bool mouse = a.type == QEvent::MouseButtonPress || a.type == QEvent::MouseButtonRelease ||
                     a.type == QEvent::MouseButtonDblClick || a.type == QEvent::MouseMove;
  return sameContent && (mouse || a.address == b.address);
}
}  // namespace

// An event counts as passed up only when the last receiver was another widget below this one and
// the two events match. The record is renewed even then, so a key going from child to parent to
// grandparent is new at the child and passed up at both others. A last receiver since deleted
// reads as null, and the event then counts as new.
bool PassedUpGuard::firstSight(QWidget* receiver, const QEvent* event) {
  const Identity id = identityOf(event);
  const bool passedUp = lastReceiver_ && lastReceiver_ != receiver &&
                        receiver->isAncestorOf(lastReceiver_) && sameEvent(id, last_);
  last_ = id;
  lastReceiver_ = receiver;
  return !passedUp;
}

namespace {
class ControlHook : public QObject {
 public:
  ControlHook(QWidget* control, ControlHandlers handlers)
      : QObject(control), handlers_(std::move(handlers)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    switch (e->type()) {
      case QEvent::ShortcutOverride:
        // Asked just before the press: when the press does not follow, the
        // window took it (an access key, a menu, its own Esc).
        asked_ = static_cast<QKeyEvent*>(e)->key();
        return false;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // The press did arrive, so the window has not taken this key and its release may raise
        // keyUp.
        if (k->key() == asked_) asked_ = 0;
        chordTaken_ = false;
        if (!guard_.firstSight(w, e)) return false;
        if (keyCode(k) == key::Tab) return false;
        bool swallow = false;
        if (handlers_.keyDown) swallow = handlers_.keyDown(keyCode(k));
        // keyPress is raised only when keyDown let the key through. Of what it writes back only 0
        // has an effect; otherwise the key event goes on unchanged.
        if (!swallow && handlers_.keyPress) {
          int ascii = keyAscii(k);
          if (ascii != 0) {
            handlers_.keyPress(ascii);
            swallow = ascii == 0;
          }
        }
        return swallow;
      }
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        // The keys of a chord the window took (Alt+X) are the command's, not
        // the control's, whichever of them comes up first.
        if (asked_ != 0 && !k->isAutoRepeat()) {
          // Say the press of Alt arrives and clears asked_, then X is asked about and its press
          // never comes. If Alt comes up first, asked_ still holds X, so the chord is marked; the
          // release of X then clears asked_. Both releases end at the chordTaken_ test, without
          // keyUp.
          chordTaken_ = true;
          if (k->key() == asked_) asked_ = 0;
        }
        if (chordTaken_) return false;
        if (!guard_.firstSight(w, e)) return false;
        if (keyCode(k) == key::Tab) return false;
        if (!k->isAutoRepeat() && handlers_.keyUp) handlers_.keyUp(keyCode(k));
        return false;
      }
      case QEvent::FocusIn:
        if (userFocusMove(e) && handlers_.gotFocus) handlers_.gotFocus();
        return false;
      case QEvent::FocusOut:
        if (userFocusMove(e) && handlers_.lostFocus) handlers_.lostFocus();
        return false;
      case QEvent::MouseButtonPress:
        if (handlers_.mouseDown) handlers_.mouseDown(mouseButton(static_cast<QMouseEvent*>(e)));
        return false;
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && handlers_.dblClick)
          handlers_.dblClick();
        return false;
      case QEvent::Show:
        if (handlers_.shown) handlers_.shown();
        return false;
      default: return false;
    }
  }

 private:
  ControlHandlers handlers_;
  PassedUpGuard guard_;
  int asked_ = 0;            // a key asked about as a shortcut, its press not seen yet
  bool chordTaken_ = false;  // until the next press: the keys held are a command's
};
}  // namespace

void hookEvents(QWidget* control, ControlHandlers handlers, std::initializer_list<QWidget*> parts) {
  auto* hook = new ControlHook(control, std::move(handlers));
  control->installEventFilter(hook);
  // The parts share the one hook and so its guard, which is how a key climbing from a part to the
  // control is raised once. The control owns the hook, and Qt drops the filters when the hook is
  // deleted with it.
  for (QWidget* p : parts) p->installEventFilter(hook);
}

}  // namespace platform
