#include "platform/controls/text_boxes_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include "platform/accessible_reach.h"
#include "platform/controls/undo_steps.h"
#include "platform/out_of_reach.h"

namespace platform {
namespace {

// What the two kinds of box share: the reading of the text and the edits,
// each judged against the box's reach and its read-only state. A kind gives
// its text, caret, selection, places and its own insertion.
class TextBoxAccessible : public InReachOnly<QAccessibleWidget>,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  using InReachOnly<QAccessibleWidget>::InReachOnly;

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return shown();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
    if (takesEdits()) edit(0, characterCount(), text);
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.editable = !readOnly();
    st.readOnly = readOnly();
    st.selectableText = true;
    return readAsInReach(st, widget());
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // ---- QAccessibleTextInterface ----
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0) return;
    const auto [from, to] = selected();
    if (from == to) return;
    *start = from;
    *end = to;
  }
  int selectionCount() const override {
    const auto [from, to] = selected();
    return from == to ? 0 : 1;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0 && !outOfReach(widget())) select(cursorPosition(), cursorPosition());
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0 || outOfReach(widget())) return;
    const int n = characterCount();
    select(std::clamp(start, 0, n), std::clamp(end, 0, n));
  }
  void setCursorPosition(int position) override {
    if (outOfReach(widget())) return;
    const int at = std::clamp(position, 0, characterCount());
    select(at, at);
  }
  QString text(int start, int end) const override {
    const QString all = shown();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = end < 0 ? static_cast<int>(all.size())
                  : std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(shown().size()); }
  void scrollToSubstring(int start, int end) override {
    if (outOfReach(widget())) return;
    scrollTo(std::clamp(start, 0, characterCount()), std::clamp(end, 0, characterCount()));
  }
  // One run of the box's own font: no attributes of its own.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // ---- QAccessibleEditableTextInterface ----
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (!takesEdits()) return;
    const int n = characterCount();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, start, n);
    edit(start, end, text);
  }

 protected:
  // The text as the box shows it, with a new line between lines.
  virtual QString shown() const = 0;
  virtual bool readOnly() const = 0;
  // The selection as [from, to), from <= to; equal when nothing is selected.
  virtual std::pair<int, int> selected() const = 0;
  // Selects from `anchor` to `caret`, the caret at `caret`.
  virtual void select(int anchor, int caret) = 0;
  virtual void scrollTo(int start, int end) = 0;
  // Puts `text` in place of [start, end) through the box's own insertion.
  virtual void edit(int start, int end, const QString& text) = 0;

 private:
  bool takesEdits() const { return !readOnly() && !outOfReach(widget()); }
};

class LineEditAccessible : public TextBoxAccessible {
 public:
  explicit LineEditAccessible(QLineEdit* box) : TextBoxAccessible(box, QAccessible::EditableText) {}
  QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State st = TextBoxAccessible::state();
    st.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    return st;
  }

  int cursorPosition() const override { return box()->cursorPosition(); }

  QRect characterRect(int offset) const override {
    const QString all = shown();
    if (offset < 0 || offset >= all.size()) return {};
    // The caret's place, and the characters' advances from there.
    const QFontMetrics fm(box()->font());
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = box()->cursorPosition();
    const int x = caret.center().x() - fm.horizontalAdvance(all.left(caretAt)) +
                  fm.horizontalAdvance(all.left(offset));
    const QRect place(x, caret.top(), fm.horizontalAdvance(all.mid(offset, 1)), caret.height());
    return QRect(box()->mapToGlobal(place.topLeft()), place.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint at = box()->mapFromGlobal(point);
    if (!box()->rect().contains(at)) return -1;
    return box()->cursorPositionAt(at);
  }

 protected:
  QString shown() const override { return box()->displayText(); }
  bool readOnly() const override { return box()->isReadOnly(); }
  std::pair<int, int> selected() const override {
    if (!box()->hasSelectedText()) return {cursorPosition(), cursorPosition()};
    return {box()->selectionStart(), box()->selectionStart() + box()->selectionLength()};
  }
  void select(int anchor, int caret) override {
    if (anchor == caret) {
      box()->deselect();
      box()->setCursorPosition(caret);
    } else {
      box()->setSelection(anchor, caret - anchor);
    }
  }
  void scrollTo(int start, int end) override {
    box()->setCursorPosition(end);
    box()->setCursorPosition(start);
  }
  // A reader's edit is an undo step of its own, as a paste is: it never
  // joins the typing before it or after it.
  void edit(int start, int end, const QString& text) override {
    select(start, end);
    endUndoStep(box());
    if (text.isEmpty()) {
      if (end > start) box()->del();
    } else {
      box()->insert(text);
    }
    endUndoStep(box());
  }
};

// A box of several lines: a plain text box, or a rich text box read as its
// plain text.
template <class Box>
class LinesBoxAccessible : public TextBoxAccessible {
 public:
  explicit LinesBoxAccessible(Box* box) : TextBoxAccessible(box, QAccessible::EditableText) {}
  Box* box() const { return static_cast<Box*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State st = TextBoxAccessible::state();
    st.multiLine = true;
    return st;
  }

  // The box is read as one: its text, caret and focus are the box's own.
  // The part inside that shows the text (Qt's viewport, which reads as
  // focused whenever the box is) is no child of its own; the scroll bars
  // are.
  int childCount() const override { return static_cast<int>(parts().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> p = parts();
    return index >= 0 && index < p.size() ? p.at(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    const QList<QAccessibleInterface*> p = parts();
    for (int i = 0; i < p.size(); ++i)
      if (p.at(i) == c) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* at = TextBoxAccessible::childAt(x, y);
    return at && at->object() == box()->viewport() ? nullptr : at;
  }

  int cursorPosition() const override { return box()->textCursor().position(); }

  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    QTextCursor at(box()->document());
    at.setPosition(offset);
    const QRect here = box()->cursorRect(at);
    QTextCursor next = at;
    next.movePosition(QTextCursor::NextCharacter);
    const QRect there = box()->cursorRect(next);
    const int width = there.top() == here.top() && there.left() > here.left()
                          ? there.left() - here.left()
                          : QFontMetrics(box()->font()).horizontalAdvance(QLatin1Char(' '));
    const QRect place(here.left(), here.top(), width, here.height());
    return QRect(box()->viewport()->mapToGlobal(place.topLeft()), place.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint at = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(at)) return -1;
    return box()->cursorForPosition(at).position();
  }

 protected:
  // The children Qt finds, less the viewport.
  QList<QAccessibleInterface*> parts() const {
    QList<QAccessibleInterface*> out;
    for (int i = 0; i < TextBoxAccessible::childCount(); ++i)
      if (QAccessibleInterface* c = TextBoxAccessible::child(i);
          c && c->object() != box()->viewport())
        out.push_back(c);
    return out;
  }

  // A no-break space stays what it is; a paragraph ends in a new line.
  QString shown() const override {
    return box()->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }
  bool readOnly() const override { return box()->isReadOnly(); }
  std::pair<int, int> selected() const override {
    const QTextCursor c = box()->textCursor();
    return {c.selectionStart(), c.selectionEnd()};
  }
  void select(int anchor, int caret) override {
    QTextCursor c(box()->document());
    c.setPosition(anchor);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    box()->setTextCursor(c);
  }
  void scrollTo(int start, int end) override {
    select(end, end);
    box()->ensureCursorVisible();
    select(start, start);
    box()->ensureCursorVisible();
  }
  // Text comes in as an input method's commit into the selection, which
  // the box's typing rule judges before the box takes it, as it judges
  // typing; a deletion is the box's own.
  void edit(int start, int end, const QString& text) override {
    select(start, end);
    if (text.isEmpty()) {
      QTextCursor c = box()->textCursor();
      c.removeSelectedText();
      box()->setTextCursor(c);
      return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box(), &commit);
  }
};

QAccessibleInterface* textBoxFactory(const QString&, QObject* object) {
  if (auto* line = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(line);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
    return new LinesBoxAccessible<QPlainTextEdit>(plain);
  if (auto* rich = qobject_cast<QTextEdit*>(object)) return new LinesBoxAccessible<QTextEdit>(rich);
  return nullptr;
}

}  // namespace

void installTextBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(textBoxFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace platform
