#pragma once
// Keys as the desktop gave them to every window, where Qt's differ: Enter
// presses the focused button, as Space does; an access key that a menu
// title shares with a control opens the menu at the first press, where Qt
// would first only move the focus between the two; F10 opens the menu bar;
// Ctrl+Tab leaves a box of several lines that Tab leaves, as Tab does.
// A control that gives Enter a meaning of its own keeps it: only a button
// that would let the key pass takes it. An access key (Alt and a key that
// types) is never text: one that no shown, enabled control or menu of the
// window takes beeps and changes nothing. A letter in an open menu that
// several items share moves to the next enabled one with it at each press;
// the only enabled one with it runs at once.
//
// Alt+Down and F4 open a list: also a drop-down list that lies behind the
// box in front of it with its button showing beside the box (the box has
// the keys, the button shows what it opens). A list takes keys only while
// it is open: a key that reaches it closed is no key of a person's there.
// (With a program listening on the accessibility bus, Qt's bridge holds
// each key press for the listeners and delivers it afterwards to the widget
// it was aimed at, which then hears the key's first word, its shortcut
// check, a second time: Enter that chose in an open list would reach the
// closed list late and choose again.)

class QComboBox;
class QWidget;

namespace platform {

// Installs them for the application, once; safe to call again. Every
// control of the kit, and every named control, calls it when it is made,
// so no window goes without.
void installDesktopKeys();

// `list` lies behind `box`, its drop-down button showing beside it, or null
// for none: Alt+Down and F4 in the box open it while it shows, is enabled
// and in reach. The covering (shared_ui) says so as it weighs what lies
// behind a control in front.
void setListBehind(QWidget* box, QComboBox* list);

}  // namespace platform
