#include "platform/controls/other_widgets_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

#include "platform/accessible_button.h"
#include "platform/out_of_reach.h"

namespace platform {
namespace {

// Qt's own interface for a widget, seen through the record. The interface
// Qt made stays Qt's: the accessibility cache keeps and deletes it.
class ReachOfQtAccessible : public QAccessibleInterface,
                            public QAccessibleActionInterface,
                            public QAccessibleValueInterface,
                            public QAccessibleTableInterface {
 public:
  ReachOfQtAccessible(QWidget* w, QAccessibleInterface* qt) : widget_(w), qt_(qt) {}

  bool isValid() const override { return widget_ && qt_->isValid(); }
  QObject* object() const override { return qt_->object(); }
  QWindow* window() const override { return qt_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qt_->relations(match);
  }
  // A list or calendar that is not there has no items there either: a
  // reader finds none to read or pick.
  QAccessibleInterface* focusChild() const override {
    return itemsHidden() ? nullptr : qt_->focusChild();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return itemsHidden() ? nullptr : qt_->childAt(x, y);
  }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  // Qt's events name an item by its index: it stays Qt's.
  QAccessibleInterface* child(int index) const override { return qt_->child(index); }
  int childCount() const override { return itemsHidden() ? 0 : qt_->childCount(); }
  int indexOfChild(const QAccessibleInterface* c) const override { return qt_->indexOfChild(c); }
  QString text(QAccessible::Text t) const override { return qt_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override {
    if (!away()) qt_->setText(t, text);
  }
  QRect rect() const override { return qt_->rect(); }
  QAccessible::Role role() const override { return qt_->role(); }
  QAccessible::State state() const override { return readAsInReach(qt_->state(), widget_); }
  QColor foregroundColor() const override { return qt_->foregroundColor(); }
  QColor backgroundColor() const override { return qt_->backgroundColor(); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The actions go through here, so that out of reach they do nothing.
    // Out of reach there is no value to set (the bus offers a value's
    // increase and decrease as actions) and no text to edit; what only
    // reads is Qt's as it stands.
    if (t == QAccessible::ActionInterface)
      return qt_->actionInterface() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    if (t == QAccessible::ValueInterface)
      return qt_->valueInterface() && !away() ? static_cast<QAccessibleValueInterface*>(this)
                                              : nullptr;
    if (t == QAccessible::EditableTextInterface && away()) return nullptr;
    if (t == QAccessible::TableInterface)
      return qt_->tableInterface() ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    return qt_->interface_cast(t);
  }

  // Actions.
  QStringList actionNames() const override {
    return away() ? QStringList{} : qt_->actionInterface()->actionNames();
  }
  QString localizedActionName(const QString& name) const override {
    return qt_->actionInterface()->localizedActionName(name);
  }
  QString localizedActionDescription(const QString& name) const override {
    return qt_->actionInterface()->localizedActionDescription(name);
  }
  void doAction(const QString& name) override {
    if (!away()) qt_->actionInterface()->doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return qt_->actionInterface()->keyBindingsForAction(name);
  }

  // Value.
  QVariant currentValue() const override { return qt_->valueInterface()->currentValue(); }
  void setCurrentValue(const QVariant& value) override {
    if (!away()) qt_->valueInterface()->setCurrentValue(value);
  }
  QVariant maximumValue() const override { return qt_->valueInterface()->maximumValue(); }
  QVariant minimumValue() const override { return qt_->valueInterface()->minimumValue(); }
  QVariant minimumStepSize() const override { return qt_->valueInterface()->minimumStepSize(); }

  // Table: read as Qt reads it, but out of reach nothing is picked, and
  // hidden, no item is there. The model's changes always reach Qt's table,
  // which keeps its items by them.
  QAccessibleInterface* caption() const override { return table()->caption(); }
  QAccessibleInterface* summary() const override { return table()->summary(); }
  QAccessibleInterface* cellAt(int row, int column) const override {
    return itemsHidden() ? nullptr : table()->cellAt(row, column);
  }
  int selectedCellCount() const override { return itemsHidden() ? 0 : table()->selectedCellCount(); }
  QList<QAccessibleInterface*> selectedCells() const override {
    return itemsHidden() ? QList<QAccessibleInterface*>{} : table()->selectedCells();
  }
  QString columnDescription(int column) const override { return table()->columnDescription(column); }
  QString rowDescription(int row) const override { return table()->rowDescription(row); }
  int selectedColumnCount() const override { return table()->selectedColumnCount(); }
  int selectedRowCount() const override { return table()->selectedRowCount(); }
  int columnCount() const override { return itemsHidden() ? 0 : table()->columnCount(); }
  int rowCount() const override { return itemsHidden() ? 0 : table()->rowCount(); }
  QList<int> selectedColumns() const override { return table()->selectedColumns(); }
  QList<int> selectedRows() const override { return table()->selectedRows(); }
  bool isColumnSelected(int column) const override { return table()->isColumnSelected(column); }
  bool isRowSelected(int row) const override { return table()->isRowSelected(row); }
  bool selectRow(int row) override { return !away() && table()->selectRow(row); }
  bool selectColumn(int column) override { return !away() && table()->selectColumn(column); }
  bool unselectRow(int row) override { return !away() && table()->unselectRow(row); }
  bool unselectColumn(int column) override { return !away() && table()->unselectColumn(column); }
  void modelChange(QAccessibleTableModelChangeEvent* event) override { table()->modelChange(event); }

 private:
  bool away() const { return !widget_ || outOfReach(widget_); }
  // Hidden under a panel or behind a control in front, not only held.
  bool itemsHidden() const {
    if (!qt_->tableInterface()) return false;
    const Reach reach = widget_ ? reachOf(widget_) : Reach::Covered;
    return reach == Reach::Covered || reach == Reach::Behind;
  }
  QAccessibleTableInterface* table() const { return qt_->tableInterface(); }

  QPointer<QWidget> widget_;
  QAccessibleInterface* qt_;
};

// Widgets with an accessible of our own, and the window's frame, which no
// panel keeps out of reach.
bool readOurWay(QObject* o) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->isWindow()) return true;
  if (qobject_cast<QAbstractButton*>(o) || qobject_cast<QComboBox*>(o) ||
      qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) ||
      qobject_cast<QTextEdit*>(o) || qobject_cast<QGroupBox*>(o) ||
      o->inherits("platform::CaptionPanel") || o->inherits("platform::Grid") ||
      readsAsPushButton(o))
    return true;
  for (QObject* p = o; p; p = p->parent())
    if (qobject_cast<QMenu*>(p) || qobject_cast<QMenuBar*>(p) || qobject_cast<QToolBar*>(p) ||
        qobject_cast<QStatusBar*>(p))
      return true;
  return false;
}

// Asking Qt for its interface from inside a factory runs the factories
// again; this one then stands aside.
bool askingQt = false;

QAccessibleInterface* otherWidgetFactory(const QString& className, QObject* object) {
  // Once per widget, for its own class: Qt is asked for all of it.
  if (askingQt || !object || className != QLatin1String(object->metaObject()->className()) ||
      readOurWay(object))
    return nullptr;
  askingQt = true;
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
  askingQt = false;
  if (!qt) return nullptr;
  return new ReachOfQtAccessible(static_cast<QWidget*>(object), qt);
}

}  // namespace

void installOtherWidgetsAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(otherWidgetFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace platform
