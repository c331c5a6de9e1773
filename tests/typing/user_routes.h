#pragma once
// The routes into a box that a user takes with the mouse, delivered as the
// desktop delivers them: the right-click menu's Paste, and a drag from
// another box dropped onto a box (entered, moved over and dropped at one
// place, proposing a move). What a drop leaves accepted is what the drag's
// source acts on: a text box that started the drag deletes its selection
// after a move, and only then.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "support/settle.h"

namespace typing_tests {

// The widget that takes the drops of `box`.
inline QWidget* dropTarget(QWidget* box) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) return edit->viewport();
  return box;
}

// Where character position `position` of the box lies, in its drop target.
inline QPoint placeOf(QWidget* box, int position) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    const bool selected = line->hasSelectedText();
    const int caret = line->cursorPosition(), start = line->selectionStart();
    const int length = static_cast<int>(line->selectedText().size());
    line->setCursorPosition(position);
    const QPoint at = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (selected)
      line->setSelection(start, length);
    else
      line->setCursorPosition(caret);
    return at;
  }
  auto* edit = qobject_cast<QPlainTextEdit*>(box);
  QTextCursor c(edit->document());
  c.setPosition(position);
  return edit->cursorRect(c).center();
}

// `text` dragged from another program and dropped at `position` of `box`,
// the move proposed; the action the drop accepted (IgnoreAction when
// refused), and in `answered` the action the box answered while the drag
// moved over it, which is what the other program acts on.
inline Qt::DropAction dropFromElsewhere(QWidget* box, int position, const QString& text,
                                        Qt::DropAction* answered = nullptr) {
  QWidget* target = dropTarget(box);
  const QPoint at = placeOf(box, position);
  QMimeData data;
  data.setText(text);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  // Shift proposes the move where no drag of this program runs.
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(target, &move);
  // A move answered at either counts: the source may act on either.
  if (answered)
    *answered = !enter.isAccepted() || !move.isAccepted() ? Qt::IgnoreAction
                : enter.dropAction() == Qt::MoveAction    ? Qt::MoveAction
                                                          : move.dropAction();
  QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(target, &drop);
  testing_support::settle();
  return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// What a box of several lines that started the drag does when it ends:
// after a move to another widget it deletes its selection.
inline void sourceEnds(QPlainTextEdit* source, Qt::DropAction accepted) {
  if (accepted != Qt::MoveAction) return;
  QTextCursor c = source->textCursor();
  c.removeSelectedText();
  source->setTextCursor(c);
  testing_support::settle();
}

// The box's right-click menu, opened as the user opens it, and its Paste
// chosen as the user reads it.
inline void menuPaste(QWidget* box) {
  QWidget* at = dropTarget(box);
  QContextMenuEvent open(QContextMenuEvent::Mouse, at->rect().center(),
                         at->mapToGlobal(at->rect().center()));
  QApplication::sendEvent(at, &open);
  testing_support::settle();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no menu opened";
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste"))) paste = a;
  ASSERT_NE(paste, nullptr) << "the menu has no Paste";
  ASSERT_TRUE(paste->isEnabled());
  paste->trigger();
  menu->close();
  testing_support::settle();
}

}  // namespace typing_tests
