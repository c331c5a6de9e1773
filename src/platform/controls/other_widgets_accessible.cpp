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
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

#include "platform/accessible_button.h"
#include "platform/out_of_reach.h"

namespace platform {
namespace {

// Qt's own interface for a widget, seen through the record. Qt's
// accessibility cache keeps the interface Qt made and may delete it before
// this one (as it empties itself at the end of the run, in no set order):
// it is looked up by its number at every use, and this one reads as nothing
// where it is gone. This one takes it away with itself.
class ReachOfQtAccessible : public QAccessibleInterface,
                            public QAccessibleActionInterface,
                            public QAccessibleValueInterface,
                            public QAccessibleTableInterface {
 public:
  ReachOfQtAccessible(QWidget* w, QAccessibleInterface* qt)
      : widget_(w), qtId_(QAccessible::uniqueId(qt)) {}
  ~ReachOfQtAccessible() override {
    if (QAccessible::accessibleInterface(qtId_)) QAccessible::deleteAccessibleInterface(qtId_);
  }

  bool isValid() const override { return qt() && qt()->isValid(); }
  QObject* object() const override { return widget_; }
  QWindow* window() const override { return read(&QAccessibleInterface::window); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return read(&QAccessibleInterface::relations, match);
  }
  // A list, calendar or menu bar out of reach has no items there either: a
  // reader finds none to read, pick or run (Qt's items choose and run
  // themselves by their own actions, past their control's).
  QAccessibleInterface* focusChild() const override {
    return itemsHidden() ? nullptr : read(&QAccessibleInterface::focusChild);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return itemsHidden() ? nullptr : read(&QAccessibleInterface::childAt, x, y);
  }
  QAccessibleInterface* parent() const override { return read(&QAccessibleInterface::parent); }
  // Qt's events name an item by its index: it stays Qt's.
  QAccessibleInterface* child(int index) const override {
    return read(&QAccessibleInterface::child, index);
  }
  int childCount() const override {
    return itemsHidden() ? 0 : read(&QAccessibleInterface::childCount);
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    return qt() ? qt()->indexOfChild(c) : -1;
  }
  QString text(QAccessible::Text t) const override { return read(&QAccessibleInterface::text, t); }
  void setText(QAccessible::Text t, const QString& text) override {
    if (!away()) qt()->setText(t, text);
  }
  QRect rect() const override { return read(&QAccessibleInterface::rect); }
  QAccessible::Role role() const override { return qt() ? qt()->role() : QAccessible::NoRole; }
  QAccessible::State state() const override {
    return readAsInReach(read(&QAccessibleInterface::state), widget_);
  }
  QColor foregroundColor() const override { return read(&QAccessibleInterface::foregroundColor); }
  QColor backgroundColor() const override { return read(&QAccessibleInterface::backgroundColor); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    QAccessibleInterface* q = qt();
    if (!q) return nullptr;
    // The actions go through here, so that out of reach they do nothing.
    // Out of reach there is no value to set (the bus offers a value's
    // increase and decrease as actions) and no text to edit; what only
    // reads is Qt's as it stands.
    if (t == QAccessible::ActionInterface)
      return q->actionInterface() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    if (t == QAccessible::ValueInterface)
      return q->valueInterface() && !away() ? static_cast<QAccessibleValueInterface*>(this)
                                            : nullptr;
    if (t == QAccessible::EditableTextInterface && away()) return nullptr;
    if (t == QAccessible::TableInterface)
      return q->tableInterface() ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    return q->interface_cast(t);
  }

  // Actions.
  QStringList actionNames() const override {
    return away() ? QStringList{} : read(action(), &QAccessibleActionInterface::actionNames);
  }
  QString localizedActionName(const QString& name) const override {
    return read(action(), &QAccessibleActionInterface::localizedActionName, name);
  }
  QString localizedActionDescription(const QString& name) const override {
    return read(action(), &QAccessibleActionInterface::localizedActionDescription, name);
  }
  void doAction(const QString& name) override {
    if (!away() && action()) action()->doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return read(action(), &QAccessibleActionInterface::keyBindingsForAction, name);
  }

  // Value.
  QVariant currentValue() const override {
    return read(value(), &QAccessibleValueInterface::currentValue);
  }
  void setCurrentValue(const QVariant& v) override {
    if (!away() && value()) value()->setCurrentValue(v);
  }
  QVariant maximumValue() const override {
    return read(value(), &QAccessibleValueInterface::maximumValue);
  }
  QVariant minimumValue() const override {
    return read(value(), &QAccessibleValueInterface::minimumValue);
  }
  QVariant minimumStepSize() const override {
    return read(value(), &QAccessibleValueInterface::minimumStepSize);
  }

  // Table: read as Qt reads it, but out of reach nothing is picked, and
  // hidden, no item is there. The model's changes always reach Qt's table,
  // which keeps its items by them.
  QAccessibleInterface* caption() const override {
    return read(table(), &QAccessibleTableInterface::caption);
  }
  QAccessibleInterface* summary() const override {
    return read(table(), &QAccessibleTableInterface::summary);
  }
  QAccessibleInterface* cellAt(int row, int column) const override {
    return itemsHidden() ? nullptr : read(table(), &QAccessibleTableInterface::cellAt, row, column);
  }
  int selectedCellCount() const override {
    return itemsHidden() ? 0 : read(table(), &QAccessibleTableInterface::selectedCellCount);
  }
  QList<QAccessibleInterface*> selectedCells() const override {
    return itemsHidden() ? QList<QAccessibleInterface*>{}
                         : read(table(), &QAccessibleTableInterface::selectedCells);
  }
  QString columnDescription(int column) const override {
    return read(table(), &QAccessibleTableInterface::columnDescription, column);
  }
  QString rowDescription(int row) const override {
    return read(table(), &QAccessibleTableInterface::rowDescription, row);
  }
  int selectedColumnCount() const override {
    return read(table(), &QAccessibleTableInterface::selectedColumnCount);
  }
  int selectedRowCount() const override {
    return read(table(), &QAccessibleTableInterface::selectedRowCount);
  }
  int columnCount() const override {
    return itemsHidden() ? 0 : read(table(), &QAccessibleTableInterface::columnCount);
  }
  int rowCount() const override {
    return itemsHidden() ? 0 : read(table(), &QAccessibleTableInterface::rowCount);
  }
  QList<int> selectedColumns() const override {
    return read(table(), &QAccessibleTableInterface::selectedColumns);
  }
  QList<int> selectedRows() const override {
    return read(table(), &QAccessibleTableInterface::selectedRows);
  }
  bool isColumnSelected(int column) const override {
    return read(table(), &QAccessibleTableInterface::isColumnSelected, column);
  }
  bool isRowSelected(int row) const override {
    return read(table(), &QAccessibleTableInterface::isRowSelected, row);
  }
  bool selectRow(int row) override { return !away() && table() && table()->selectRow(row); }
  bool selectColumn(int column) override {
    return !away() && table() && table()->selectColumn(column);
  }
  bool unselectRow(int row) override { return !away() && table() && table()->unselectRow(row); }
  bool unselectColumn(int column) override {
    return !away() && table() && table()->unselectColumn(column);
  }
  void modelChange(QAccessibleTableModelChangeEvent* event) override {
    if (table()) table()->modelChange(event);
  }

 private:
  // Qt's interface for the widget while the cache holds it, else null.
  QAccessibleInterface* qt() const {
    QAccessibleInterface* q = widget_ ? QAccessible::accessibleInterface(qtId_) : nullptr;
    return q && q->object() == widget_ ? q : nullptr;
  }
  QAccessibleActionInterface* action() const { return qt() ? qt()->actionInterface() : nullptr; }
  QAccessibleValueInterface* value() const { return qt() ? qt()->valueInterface() : nullptr; }
  QAccessibleTableInterface* table() const { return qt() ? qt()->tableInterface() : nullptr; }

  // What one of Qt's interfaces reads, or nothing where there is none.
  template <class Interface, class Result, class... Params, class... Args>
  static Result read(Interface* from, Result (Interface::*reading)(Params...) const,
                     Args&&... args) {
    return from ? (from->*reading)(std::forward<Args>(args)...) : Result{};
  }
  template <class Result, class... Params, class... Args>
  Result read(Result (QAccessibleInterface::*reading)(Params...) const, Args&&... args) const {
    return read(qt(), reading, std::forward<Args>(args)...);
  }

  bool away() const { return !qt() || outOfReach(widget_); }
  // The list of a drop-down list keeps its items while closed: they are
  // the drop-down's choices, read with it, and worked only through it.
  bool itemsHidden() const {
    if (!table() && !qobject_cast<const QMenuBar*>(widget_.data())) return false;
    for (const QObject* p = widget_ ? widget_->parent() : nullptr; p; p = p->parent())
      if (qobject_cast<const QComboBox*>(p)) return false;
    return away();
  }

  QPointer<QWidget> widget_;
  // Qt's interface, by its number in the cache.
  QAccessible::Id qtId_;
};

// Widgets with an accessible of our own, windows, and what stands in a
// menu that opens. A toolbar's buttons are read as Qt reads them.
bool readOurWay(QObject* o) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->isWindow()) return true;
  if ((qobject_cast<QAbstractButton*>(o) && !standsInToolBar(o)) || qobject_cast<QComboBox*>(o) ||
      qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) ||
      qobject_cast<QTextEdit*>(o) || qobject_cast<QGroupBox*>(o) ||
      o->inherits("platform::CaptionPanel") || o->inherits("platform::Grid") ||
      readsAsPushButton(o))
    return true;
  for (QObject* p = o; p; p = p->parent())
    if (qobject_cast<QMenu*>(p)) return true;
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

bool standsInToolBar(const QObject* o) {
  for (const QObject* p = o->parent(); p; p = p->parent())
    if (qobject_cast<const QToolBar*>(p)) return true;
  return false;
}

void installOtherWidgetsAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(otherWidgetFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace platform
