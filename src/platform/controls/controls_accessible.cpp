#include "platform/controls/controls_accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

#include "platform/accessible_reach.h"
#include "platform/controls/controls.h"
#include "platform/controls/desktop_keys.h"
#include "platform/controls/focus_marks.h"
#include "platform/controls/keyboard_state.h"
#include "platform/controls/other_widgets_accessible.h"
#include "platform/controls/text_boxes_accessible.h"
#include "platform/controls/text_drags.h"
#include "platform/controls/text_drops.h"

namespace platform {
namespace {

// A panel holding controls is their group; a display panel (the mode, "No
// Matching Recipes were found!") is a label. Either is named by its caption,
// which it keeps as its accessible name and announces when it changes.
class CaptionPanelAccessible : public QAccessibleWidget {
 public:
  explicit CaptionPanelAccessible(CaptionPanel* panel)
      : QAccessibleWidget(panel, panel->place() == CaptionPanel::Place::Middle
                                     ? QAccessible::StaticText
                                     : QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      QString shown = static_cast<CaptionPanel*>(widget())->caption();
      shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
      if (!shown.trimmed().isEmpty()) return shown.trimmed();
    }
    return QAccessibleWidget::text(t);
  }
};

// The text line with its list: a combo box whose value is the line's text.
class SimpleComboAccessible : public QAccessibleWidget {
 public:
  explicit SimpleComboAccessible(SimpleCombo* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  SimpleCombo* combo() const { return static_cast<SimpleCombo*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return combo()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.editable = !combo()->line()->isReadOnly();
    // A reader says whether the list is there to be walked.
    st.expandable = true;
    st.expanded = combo()->listShown();
    st.collapsed = !st.expanded;
    return st;
  }
  QAccessibleInterface* focusChild() const override {
    for (QWidget* w : {static_cast<QWidget*>(combo()->line()), static_cast<QWidget*>(combo()->list())})
      if (w->hasFocus()) return QAccessible::queryAccessibleInterface(w);
    return nullptr;
  }
};

// A combo box is named by its label, as every control is, and its text is
// its value. Qt's own reading on this desktop names the box by its text, so
// that a reader would say the value twice and the label never. Its bridge to
// the accessibility bus carries no Value text for a combo box, so the value
// reaches a reader by the routes it reads there: a box with a text line by
// its line, a drop-down list by its own Text and by the item its list marks
// chosen, whichever way the value was set.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && !combo()->lineEdit())
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Value:
        return combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
      case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
      default: return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    markValueInList();
    QAccessible::State st = QAccessibleWidget::state();
    st.editable = combo()->isEditable();
    st.expandable = true;
    st.expanded = listShown();
    st.collapsed = !st.expanded;
    return st;
  }

  // Its list, then its text line where it has one.
  int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) {
      QAbstractItemView* list = combo()->view();
      markValueInList();
      return QAccessible::queryAccessibleInterface(list);
    }
    if (index == 1 && combo()->lineEdit()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == combo()->view()) return 0;
    if (combo()->lineEdit() && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QLineEdit* line = combo()->lineEdit();
    if (line && line->isVisible() && QRect(line->mapToGlobal(QPoint(0, 0)), line->size()).contains(x, y))
      return child(1);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (combo()->lineEdit() && combo()->lineEdit()->hasFocus()) return child(1);
    return nullptr;
  }

  QStringList actionNames() const override {
    return outOfReach(widget()) ? QStringList{} : QStringList{showMenuAction(), pressAction()};
  }
  void doAction(const QString& name) override {
    if (outOfReach(widget())) return;
    if (name != showMenuAction() && name != pressAction()) return QAccessibleWidget::doAction(name);
    if (listShown())
      combo()->hidePopup();
    else
      combo()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The value as read-only text, for a drop-down list without a text line.
  QString text(int startOffset, int endOffset) const override {
    const QString value = combo()->currentText();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(value.size()));
    endOffset = endOffset < 0 ? static_cast<int>(value.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(value.size()));
    return value.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    return {};
  }

 private:
  // The list is made when it first opens or is read; asking does not make it.
  QAbstractItemView* listMade() const { return combo()->findChild<QAbstractItemView*>(); }
  bool listShown() const {
    const auto* list = listMade();
    return list && list->isVisible();
  }
  // While the list is closed its mark stands on the box's value: a reader
  // that reads the chosen item hears the value the program set (with the
  // box's signals blocked too, or before the list ever opened), not the
  // item the highlight last stood on when the list was closed by Esc. Open,
  // the mark follows the highlight. Brought up to date whenever a reader
  // reads the box or goes into its list, and quietly: reading moves
  // nothing. The list's current item (the highlight, which the list
  // announces as the focus and the box as a highlighted item) stays where
  // it is, and no one hears of the mark: it shows only to what reads it.
  void markValueInList() const {
    QAbstractItemView* list = listMade();
    QItemSelectionModel* marks = list && !list->isVisible() ? list->selectionModel() : nullptr;
    if (!marks) return;
    const QModelIndex value =
        combo()->model()->index(combo()->currentIndex(), combo()->modelColumn(), combo()->rootModelIndex());
    if (value.isValid() && marks->selectedIndexes() == QModelIndexList{value}) return;
    if (!value.isValid() && !marks->hasSelection()) return;
    const QSignalBlocker quiet(marks);
    if (value.isValid())
      marks->select(value, QItemSelectionModel::ClearAndSelect);
    else
      marks->clearSelection();
  }
};

// The name of a control with a caption: the caption as it shows now. A name
// given when the control was made stands only while there is no caption (a
// check box not yet filled, a picture button), so a caption the program
// writes later is what a screen reader says.
QString captionedName(const QWidget* w, QString caption) {
  caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
  caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
  caption = caption.trimmed();
  return caption.isEmpty() ? w->accessibleName() : caption;
}

// The drop-down menu a command button or tool button opens, if any.
bool opensMenu(const QAbstractButton* b) {
  if (auto* pb = qobject_cast<const QPushButton*>(b)) return pb->menu() != nullptr;
  if (auto* tb = qobject_cast<const QToolButton*>(b)) return tb->menu() != nullptr;
  return false;
}

void showMenuOf(QAbstractButton* b) {
  if (auto* pb = qobject_cast<QPushButton*>(b)) pb->showMenu();
  if (auto* tb = qobject_cast<QToolButton*>(b)) tb->showMenu();
}

// A command button, tool button, check box or option button, read as Qt
// reads it, with its name taken from its caption.
class CaptionedButtonAccessible : public QAccessibleWidget {
 public:
  explicit CaptionedButtonAccessible(QAbstractButton* b) : QAccessibleWidget(b, roleOf(b)) {
    if (b->isCheckable())
      addControllingSignal(QStringLiteral("toggled(bool)"));
    else
      addControllingSignal(QStringLiteral("clicked()"));
  }
  static QAccessible::Role roleOf(const QAbstractButton* b) {
    if (qobject_cast<const QCheckBox*>(b)) return QAccessible::CheckBox;
    if (qobject_cast<const QRadioButton*>(b)) return QAccessible::RadioButton;
    if (opensMenu(b)) return QAccessible::ButtonMenu;
    return QAccessible::PushButton;
  }
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

  QAccessible::Role role() const override { return roleOf(button()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return captionedName(widget(), button()->text());
    if (t == QAccessible::Accelerator) {
      auto* pb = qobject_cast<QPushButton*>(button());
      if (pb && pb->isDefault()) return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
      return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    QAbstractButton* b = button();
    if (auto* cb = qobject_cast<QCheckBox*>(b)) {
      st.checkable = true;
      st.checked = cb->checkState() == Qt::Checked;
      st.checkStateMixed = cb->checkState() == Qt::PartiallyChecked;
    } else if (b->isCheckable()) {
      st.checkable = true;
      st.checked = b->isChecked();
    }
    if (b->isDown()) st.pressed = true;
    if (auto* pb = qobject_cast<QPushButton*>(b); pb && pb->isDefault()) st.defaultButton = true;
    if (opensMenu(b)) st.hasPopup = true;
    return st;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (!outOfReach(widget())) {
      if (role() == QAccessible::ButtonMenu)
        names << showMenuAction();
      else if (button()->isCheckable() || role() == QAccessible::RadioButton)
        names << toggleAction();
      else
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (outOfReach(widget())) return;
    if (name == pressAction() || name == showMenuAction()) {
      if (opensMenu(button()))
        showMenuOf(button());
      else
        button()->animateClick();
    } else if (name == toggleAction()) {
      button()->click();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction() || name == toggleAction() || name == showMenuAction()) {
      const QKeySequence key = QKeySequence::mnemonic(button()->text());
      if (!key.isEmpty()) return {key.toString(QKeySequence::NativeText)};
      return {};
    }
    return QAccessibleWidget::keyBindingsForAction(name);
  }
};

// A frame is the group its title names.
class CaptionedFrameAccessible : public QAccessibleWidget {
 public:
  explicit CaptionedFrameAccessible(QGroupBox* g) : QAccessibleWidget(g, QAccessible::Grouping) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return captionedName(widget(), static_cast<QGroupBox*>(widget())->title());
    if (t == QAccessible::Description && !widget()->accessibleDescription().isEmpty())
      return widget()->accessibleDescription();
    if (t == QAccessible::Description) return widget()->toolTip();
    return QAccessibleWidget::text(t);
  }
};

// Each read as out of reach while a person cannot use it where it stands.
// A toolbar's buttons are read as Qt reads them (other_widgets_accessible.h).

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  if (auto* panel = dynamic_cast<CaptionPanel*>(object))
    return new InReachOnly<CaptionPanelAccessible>(panel);
  if (auto* b = qobject_cast<QAbstractButton*>(object);
      b &&
      (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) ||
       qobject_cast<QRadioButton*>(b) || (qobject_cast<QToolButton*>(b) && !standsInToolBar(b))))
    return new InReachOnly<CaptionedButtonAccessible>(b);
  if (auto* g = qobject_cast<QGroupBox*>(object); g && !g->isCheckable())
    return new InReachOnly<CaptionedFrameAccessible>(g);
  if (auto* combo = dynamic_cast<SimpleCombo*>(object))
    return new InReachOnly<SimpleComboAccessible>(combo);
  if (auto* combo = qobject_cast<QComboBox*>(object))
    return new InReachOnly<ComboBoxAccessible>(combo);
  return nullptr;
}

}  // namespace

void installControlAccessibility() {
  static const bool installed = [] {
    // Our own come first, where they read a widget.
    installOtherWidgetsAccessibility();
    QAccessible::installFactory(controlFactory);
    return true;
  }();
  (void)installed;
  installTextBoxAccessibility();
  // Every window makes its controls through here: the desktop's keys, the
  // focus marks, the ends of drags from text boxes, the copy for drops
  // from another program and the keyboard's state come with them; the
  // keyboard's state after the others, so it sees each key before their
  // filters do.
  installDesktopKeys();
  installFocusMarks();
  installTextDragEnds();
  installOtherProgramDrops();
  installKeyboardState();
}

}  // namespace platform
