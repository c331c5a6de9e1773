#pragma once
// The desktop's view of key, mouse and focus events, for the handlers Qt
// raises no signal for: its key codes, its mouse buttons, which focus moves
// the user made, and one hook that raises a control's KeyDown, KeyPress,
// KeyUp, GotFocus and LostFocus.
#include <QObject>
#include <Qt>
#include <QPointF>
#include <QPointer>

#include <functional>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace platform {

// Key codes as the desktop numbers them.
namespace key {
inline constexpr int Backspace = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Alt = 18,
                     Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
                     Pause = 19, CapsLock = 20, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112,
                     F9 = 120;
}
// Mouse buttons and shift states as the desktop numbers them.
namespace mouse {
inline constexpr int Left = 1, Right = 2, Middle = 4;
}
namespace shift {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

// The key code of a key event: letters as their capitals (65-90), digits
// 48-57, F1-F16 112-127, the keys named above; 0 for a key without one.
// Independent of the keyboard layout's native codes.
int keyCode(const QKeyEvent* key);
// The character code of a typed key (13 Enter, 27 Esc, 8 Backspace, or the
// character's single-byte code); 0 when it types nothing.
int keyAscii(const QKeyEvent* key);
int mouseButton(const QMouseEvent* mouse);
int mouseButton(Qt::MouseButton button);
int shiftState(Qt::KeyboardModifiers modifiers);

// A focus move the user made: not the window's return from a message box,
// a dialog, a popup menu or another program, nor the menu bar taking the
// keys while a menu of it is worked and giving them back (on the desktop
// the control kept the focus all the while).
bool userFocusMove(const QEvent* event);

// A key or click that a control leaves travels up through its parents;
// each control's filter sees it again. The guard answers true only the
// first time an event is seen on its way up. A key goes up as the same
// event; a click goes up as a copy, known by its time, place and button.
// An address alone is no identity: a later event may reuse a freed one.
class PassedUpGuard {
 public:
  bool firstSight(QWidget* receiver, const QEvent* event);

  struct Identity {
    const QEvent* address = nullptr;
    int type = 0;
    quint64 timestamp = 0;
    QPointF globalPosition;
    int buttonOrKey = 0;
    int modifiers = 0;
  };

 private:
  Identity last_;
  QPointer<QWidget> lastReceiver_;
};

// Whether `control` takes `key` itself before the window's own keys do (an
// open list takes Esc to close), asked as the window system asks before a
// shortcut: the control accepts the key's shortcut override.
bool controlTakesKey(QWidget* control, const QKeyEvent* key);

// A control's events as the desktop raised them. Tab moves the focus and
// is no key of the control's.
struct ControlHandlers {
  std::function<bool(int keyCode)> keyDown{};    // true swallows the key
  std::function<void(int& keyAscii)> keyPress{};  // setting 0 swallows the character
  // Once when the key comes up, not while held; not for the keys of a
  // chord whose press the window took before the control (an access key
  // such as Alt+X, a menu key): on the desktop the focus had gone to what
  // the key ran.
  std::function<void(int keyCode)> keyUp{};
  std::function<void()> gotFocus{};               // user focus moves only
  std::function<void()> lostFocus{};
  std::function<void(int button)> mouseDown{};
  std::function<void()> dblClick{};  // a double click of the left button
  std::function<void()> shown{};     // the control (a drop-down list) is shown
};

// Raises `handlers` for `control` (and, with `parts`, for the widgets the
// control is made of, counting each event once).
void hookEvents(QWidget* control, ControlHandlers handlers,
                std::initializer_list<QWidget*> parts = {});

}  // namespace platform
