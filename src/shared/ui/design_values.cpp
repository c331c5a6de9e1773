#include "shared/ui/design_values.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/grid/grid.h"
#include "platform/month_view.h"

namespace shared_ui {
namespace {

// Controls whose parts are their own business: their values are recorded
// whole, or not at all, never part by part.
bool keepsItsParts(const QWidget* w) {
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const platform::MonthView*>(w) ||
         qobject_cast<const platform::Grid*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QListWidget*>(w);
}

// A control of the window, named as the window names it; Qt's own parts
// are named "qt_…" or not at all.
bool windowsOwn(const QWidget* w) {
  const QString name = w->objectName();
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Hidden by the program, not merely not shown yet because its window is not.
bool hiddenByDesign(const QWidget* w) {
  return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

using Restore = std::function<void(QWidget*)>;

Restore lineText(const QLineEdit* box) {
  return [text = box->text()](QWidget* w) { static_cast<QLineEdit*>(w)->setText(text); };
}

// A caption the program changes as the user works ("Amount of Milk", a
// panel's instructions); a picture label keeps its picture.
Restore caption(const QLabel* label) {
  return [text = label->text()](QWidget* w) {
    auto* l = static_cast<QLabel*>(w);
    if (l->text() != text) l->setText(text);
  };
}

Restore plainText(const QPlainTextEdit* box) {
  return [text = box->toPlainText()](QWidget* w) { static_cast<QPlainTextEdit*>(w)->setPlainText(text); };
}

Restore richText(const QTextEdit* box) {
  return [html = box->toHtml()](QWidget* w) { static_cast<QTextEdit*>(w)->setHtml(html); };
}

Restore comboItems(const QComboBox* combo) {
  std::vector<std::pair<QString, QVariant>> items;
  for (int i = 0; i < combo->count(); ++i) items.emplace_back(combo->itemText(i), combo->itemData(i));
  return [items = std::move(items), index = combo->currentIndex(), editable = combo->isEditable(),
          text = combo->currentText()](QWidget* w) {
    auto* c = static_cast<QComboBox*>(w);
    c->clear();
    for (const auto& [itemText, data] : items) c->addItem(itemText, data);
    c->setCurrentIndex(index);
    if (editable) c->setEditText(text);
  };
}

Restore listItems(const QListWidget* list) {
  // Shared, so that the recorded items outlive the list's own and each
  // restore hands the list fresh copies.
  auto items = std::make_shared<std::vector<std::unique_ptr<QListWidgetItem>>>();
  std::vector<int> selected;
  for (int i = 0; i < list->count(); ++i) {
    items->emplace_back(list->item(i)->clone());
    if (list->item(i)->isSelected()) selected.push_back(i);
  }
  return [items, selected = std::move(selected), current = list->currentRow()](QWidget* w) {
    auto* l = static_cast<QListWidget*>(w);
    l->clear();
    for (const auto& item : *items) l->addItem(item->clone());
    l->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    for (int i : selected) l->item(i)->setSelected(true);
  };
}

Restore gridCells(const platform::Grid* grid) {
  return [model = grid->model(), picture = grid->hasPicture()](QWidget* w) {
    auto* g = static_cast<platform::Grid*>(w);
    g->resetTo(model);
    if (!picture) g->clearPicture();
  };
}

}  // namespace

void DesignValues::take(QWidget* root, std::initializer_list<QWidget*> leave) {
  controls_.clear();
  // Marks first, then the rest: a checked option button set back unchecks
  // its group's others, and the buttons recorded unchecked come after it.
  std::vector<Control> checked, unchecked;
  const std::function<void(QWidget*)> visit = [&](QWidget* parent) {
    for (QObject* child : parent->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w || w->isWindow() || std::find(leave.begin(), leave.end(), w) != leave.end()) continue;
      if (auto* box = qobject_cast<QLineEdit*>(w))
        controls_.push_back({w, lineText(box)});
      else if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        controls_.push_back({w, plainText(edit)});
      else if (auto* rich = qobject_cast<QTextEdit*>(w))
        controls_.push_back({w, richText(rich)});
      else if (auto* combo = qobject_cast<QComboBox*>(w))
        controls_.push_back({w, comboItems(combo)});
      else if (auto* list = qobject_cast<QListWidget*>(w))
        controls_.push_back({w, listItems(list)});
      else if (auto* grid = qobject_cast<platform::Grid*>(w))
        controls_.push_back({w, gridCells(grid)});
      else if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull() && !label->movie())
        controls_.push_back({w, caption(label)});
      else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
        (button->isChecked() ? checked : unchecked)
            .push_back({w, [on = button->isChecked()](QWidget* b) {
                          static_cast<QAbstractButton*>(b)->setChecked(on);
                        }});
      // A panel, calendar or list the program shows while it works is
      // closed again.
      if (windowsOwn(w) && hiddenByDesign(w)) controls_.push_back({w, [](QWidget* h) { h->hide(); }});
      if (!keepsItsParts(w)) visit(w);
    }
  };
  visit(root);
  for (auto* part : {&checked, &unchecked})
    for (Control& c : *part) controls_.push_back(std::move(c));
  taken_ = true;
}

void DesignValues::restore() const {
  // Every control is quiet for the whole restore: a value set back on one
  // must not run the handler of another either.
  std::vector<std::pair<QWidget*, bool>> quiet;
  for (const Control& c : controls_) {
    QWidget* w = c.widget.data();
    if (w && std::none_of(quiet.begin(), quiet.end(), [w](const auto& q) { return q.first == w; }))
      quiet.emplace_back(w, w->blockSignals(true));
  }
  for (const Control& c : controls_)
    if (c.widget) c.restore(c.widget);
  for (const auto& [w, was] : quiet) w->blockSignals(was);
}

}  // namespace shared_ui
