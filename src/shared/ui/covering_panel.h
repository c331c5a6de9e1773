#pragma once
// Panels that open over a window's other controls (a print panel, Edit
// Lists, a selection screen) leave those controls drawn but buried. Buried
// controls must not answer the keyboard: an access key of one of them would
// otherwise be shared with the panel's own buttons ("&Print/View" under
// "&Print"), and the key would then only move the focus between the two.

class QWidget;

namespace shared_ui {

// While `panel` shows, the buttons, check boxes, options and labelled boxes
// of its window that lie wholly under it (stacked below it, inside its
// rectangle) take no access key; they get their keys back when it hides.
// What lies under it is weighed again whenever a control of the window is
// shown or restacked and just before an access key is looked up. Nothing
// else about the buried controls changes: they keep their visibility,
// enabling and focus, so no handler of theirs runs because a panel opened.
void coverWhileShown(QWidget* panel);

}  // namespace shared_ui
