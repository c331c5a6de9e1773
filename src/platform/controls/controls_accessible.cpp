#include "platform/controls/controls_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QListWidget>

#include "platform/controls/controls.h"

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
    return st;
  }
  QAccessibleInterface* focusChild() const override {
    for (QWidget* w : {static_cast<QWidget*>(combo()->line()), static_cast<QWidget*>(combo()->list())})
      if (w->hasFocus()) return QAccessible::queryAccessibleInterface(w);
    return nullptr;
  }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  if (auto* panel = dynamic_cast<CaptionPanel*>(object)) return new CaptionPanelAccessible(panel);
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
}

}  // namespace platform
