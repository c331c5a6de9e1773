#include "shared/ui/named_controls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVariant>

#include "platform/controls/controls.h"
#include "platform/controls/controls_accessible.h"

namespace shared_ui {

QString indexedName(const QString& name, int index) {
  return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString spokenCaption(const QString& caption) {
  QString s = caption;
  s.remove(QLatin1Char('&'));
  return s.trimmed();
}

namespace {

// A label, a button or a frame is read by its own text, as the program
// changes it; a fixed name would keep the text it had when it was made.
bool readsItsOwnText(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QGroupBox*>(w);
}

// The text line of a combo box is read under the box's name, and so is the
// list that stands open under a simple combo box's line.
void nameTextLine(QWidget* w) {
  QLineEdit* line = nullptr;
  if (auto* c = qobject_cast<QComboBox*>(w)) line = c->lineEdit();
  if (auto* c = qobject_cast<platform::SimpleCombo*>(w)) {
    line = c->line();
    c->list()->setAccessibleName(w->accessibleName());
  }
  if (line) line->setAccessibleName(w->accessibleName());
}

}  // namespace

void setNames(QWidget* w, const QString& name, const QString& spoken) {
  // Buttons, check boxes, option buttons and frames then read by their
  // caption as it stands, whatever name they were given here.
  platform::installControlAccessibility();
  w->setObjectName(name);
  if (!spoken.isEmpty()) {
    w->setAccessibleName(spoken);
  } else if (w->accessibleName().isEmpty() && !readsItsOwnText(w)) {
    w->setAccessibleName(name);
  }
  nameTextLine(w);
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QString& spoken, bool editable) {
  auto* c = control<QComboBox>(parent, name, spoken);
  c->setEditable(editable);
  c->setInsertPolicy(QComboBox::NoInsert);
  nameTextLine(c);
  return c;
}

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  std::function<void()> handler) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  if (handler) QObject::connect(a, &QAction::triggered, a, [h = std::move(handler)] { h(); });
  return a;
}

QAction* markedMenuItem(QMenu* menu, const QString& name, const QString& caption,
                        std::function<void()> handler) {
  QAction* a = menuItem(menu, name, caption);
  a->setCheckable(true);
  // Connected before the handler, so the handler sees the mark as it was
  // and may set it itself.
  QObject::connect(a, &QAction::triggered, a, [a](bool turnedTo) { a->setChecked(!turnedTo); });
  if (handler) QObject::connect(a, &QAction::triggered, a, [h = std::move(handler)] { h(); });
  return a;
}

void setListItems(QComboBox* combo, const QStringList& items) {
  const bool keepText = combo->isEditable();
  const QString shown = keepText ? combo->currentText() : QString();
  combo->clear();
  combo->addItems(items);
  if (keepText) {
    combo->setCurrentIndex(-1);
    combo->setEditText(shown);
  }
}

QAction* menuSeparator(QMenu* menu, const QString& name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(name);
  return a;
}

}  // namespace shared_ui
