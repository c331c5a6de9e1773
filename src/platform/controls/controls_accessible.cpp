#include "platform/controls/controls_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls/controls.h"
#include "platform/controls/desktop_keys.h"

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

// A command button, check box or option button, read as Qt reads it, with
// its name taken from its caption.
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
    if (auto* pb = qobject_cast<const QPushButton*>(b); pb && pb->menu()) return QAccessible::ButtonMenu;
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
    if (auto* pb = qobject_cast<QPushButton*>(b)) {
      if (pb->isDefault()) st.defaultButton = true;
      if (pb->menu()) st.hasPopup = true;
    }
    return st;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) {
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
    if (!widget()->isEnabled()) return;
    if (name == pressAction() || name == showMenuAction()) {
      auto* pb = qobject_cast<QPushButton*>(button());
      if (pb && pb->menu())
        pb->showMenu();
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

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  if (auto* panel = dynamic_cast<CaptionPanel*>(object)) return new CaptionPanelAccessible(panel);
  if (auto* b = qobject_cast<QAbstractButton*>(object);
      b && (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
    return new CaptionedButtonAccessible(b);
  if (auto* g = qobject_cast<QGroupBox*>(object); g && !g->isCheckable()) return new CaptionedFrameAccessible(g);
  if (auto* combo = dynamic_cast<SimpleCombo*>(object)) return new SimpleComboAccessible(combo);
  return nullptr;
}

}  // namespace

void installControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(controlFactory);
    return true;
  }();
  (void)installed;
  // Every window makes its controls through here: the desktop's keys come
  // with them.
  installDesktopKeys();
}

}  // namespace platform
