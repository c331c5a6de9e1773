#pragma once
// Panels that open over a window's other controls (a print panel, Edit
// Lists, a selection screen) leave those controls drawn but buried. Buried
// controls must not answer the keyboard: Tab would reach what nobody sees,
// keys typed there would be lost, and an access key of one of them would be
// shared with the panel's own buttons ("&Print/View" under "&Print"), so
// that the key would only move the focus between the two.

class QWidget;

namespace shared_ui {

// While `panel` shows, the controls of its window that it hides where a
// person would use them (stacked below it, with their centre or more than
// half of them under its rectangle, even with a sliver in view), and a combo
// box whose text line it hides so, are out of reach of the keyboard: they
// leave the Tab chain, take no focus and no access key (the key of one of
// them that no control in view takes does nothing: it is not typed into the
// box that has the focus); they get all of it back when the panel hides. A
// focus that was on one of them moves to the panel's first control. What
// lies under it is weighed again whenever a control of the window is shown,
// restacked, moved or resized and just before Tab moves the focus or an
// access key is looked up, so a focus rule the window sets while the panel shows stands
// when it hides.
//
// A panel that opens (it was hidden) takes the focus on its first control,
// unless the window put the focus into one of its controls already; the
// panel itself shows no focus, so the focus given to it passes on to its
// first control. When it hides holding the focus and the window's own rules
// put it on no control that shows, the focus goes back to the control that
// had it before (before the window's handler gave a control of the panel the
// focus, where it did so before showing the panel). These are moves inside
// the window as any other: the controls' focus handlers run for them
// (platform/focus_moves.h).
//
// A control the panel hides takes no click, double click, wheel, context
// menu or drop through a sliver of it in view beside the panel, so nothing
// there edits the window's data; and it never takes the focus, also when a
// handler gives it: the focus goes back to the control that had it (else to
// the panel's first control) and no focus handler of the hidden control
// runs. A panel that hides holding the focus gives it back at once to the
// control that had it when it opened, where that control can take it.
//
// Nothing else about the buried controls changes: they keep their
// visibility and enabling. Every route asks the same record
// (platform/out_of_reach.h): a screen reader finds a buried control not
// showing on the accessibility bus, and its actions and edits there do
// nothing.
//
// A panel the window shows beside the box the user works in (the names
// filed under a type, beside the name being typed) covers as any panel
// does but takes no focus as it opens: the focus stays where the window put
// it, unless that lies under the panel.
//
// A panel that stands over the window's working controls holds the window
// (Beside::HeldFromEditing): while it shows, the controls of the window
// beside it that its table names (panel_holds.h: those whose use there would
// lose or mix the data it works on; every one for a panel the table does
// not name) edit nothing by any route either. They take no key, access
// key, focus, click, wheel or drop, a screen reader finds them not enabled,
// with no action, and they are drawn as their window draws them disabled;
// they stay enabled, and come back drawn in the colours their window last
// gave them. What the panel holds is what lies beside it now: a control
// shown, raised in front of its neighbours, moved or resized while the
// panel shows is held or left at once. Such a panel with no control of its
// own (a progress panel) keeps the focus on itself, where the keys work
// nothing. The window's frame (menu bar, toolbars, status bar) stays as it
// is: what its commands do while the panel shows is theirs to say; so do
// the controls beside it that the panel does not hold. A panel that leaves
// the controls beside it in reach (Beside::LeftInReach) covers only what
// lies under it.
enum class OpeningFocus { TakenByThePanel, LeftWhereItIs };
enum class Beside { LeftInReach, HeldFromEditing };
void coverWhileShown(QWidget* panel, OpeningFocus focus = OpeningFocus::TakenByThePanel,
                     Beside beside = Beside::LeftInReach);

// The same for a control that lies over another (an entry box over a combo
// box's text line, a menu line over its meal picker, the name box and the
// recipe picker in each other's place): what it buries is out of reach of
// the keyboard while it stands in front; the focus stays where the window
// puts it, also on a control behind, as the window's own rules give it
// there. Only a focus that comes back to a control behind with its window's
// activation, when none of those rules ran, goes to the control in front.
// A drop-down list behind a text line, its button showing beside the line,
// is used by that button: it stays in reach (a click and a screen reader
// open it), takes no keys of its own, and Alt+Down and F4 in the line open
// it.
void coverWhileInFront(QWidget* control);

// True while a shown panel or a control in front keeps `control` out of
// reach of the keyboard.
bool isCovered(const QWidget* control);

// A part of the window's frame that is not a menu bar, toolbar or status
// bar of Qt's kind: a panel that holds its window leaves it in reach.
void leaveInReachBesidePanels(QWidget* control);

}  // namespace shared_ui
