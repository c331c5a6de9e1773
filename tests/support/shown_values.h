/*
 * Walks every widget below a root and writes each named one as a line of text under a key made of
 * its parents' names. Two openings are then compared as plain maps, where a differing entry names
 * the control that changed.
 */
#pragma once
// What a window shows, control by control, for comparing two openings: for
// each control the window names, whether it shows and what it holds (the
// text of a box or label, a mark, a list's items and choice, a grid's cells).
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include <map>
#include <string>

#include "platform/controls/controls.h"
#include "platform/grid/grid.h"

namespace testing_support {

inline std::map<std::string, std::string> shownValues(QWidget* root) {
  std::map<std::string, std::string> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // Leaves out widgets without a name, Qt's own inner parts (named "qt_..."), and children that
    // are windows of their own, such as dialogs.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->window() != root->window()) continue;
    QString key = name;
    // A box Text1 inside Panel3D1 gets the key "Panel3D1/Text1"; unnamed parents add nothing and
    // the root is left out.
    for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
      if (!p->objectName().isEmpty()) key = p->objectName() + QLatin1Char('/') + key;
    // Visibility is judged relative to the root, so it holds even while the root itself is not
    // shown; a hidden parent in between makes the control hidden.
    QString value = w->isVisibleTo(root) ? QStringLiteral("shown") : QStringLiteral("hidden");
    // The first matching type decides. A button that can't be checked matches none of the value
    // branches and records only shown or hidden.
    if (auto* box = qobject_cast<QLineEdit*>(w))
      value += QStringLiteral(" text \"") + box->text() + QLatin1Char('"');
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
      value += QStringLiteral(" text \"") + edit->toPlainText() + QLatin1Char('"');
    else if (auto* label = qobject_cast<QLabel*>(w))
      value += QStringLiteral(" text \"") + label->text() + QLatin1Char('"');
    else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
      value += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      value += QStringLiteral(" items");
      for (int i = 0; i < combo->count(); ++i) value += QStringLiteral(" \"") + combo->itemText(i) + QLatin1Char('"');
      value += QStringLiteral(" current \"") + combo->currentText() + QLatin1Char('"');
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      value += QStringLiteral(" items");
      for (int i = 0; i < list->count(); ++i) {
        value += QStringLiteral(" \"") + list->item(i)->text() + QLatin1Char('"');
        // Only items with a check box get a mark; a partly checked one reads as "[ ]".
        if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
          value += list->item(i)->checkState() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
      }
    } else if (auto* panel = dynamic_cast<platform::CaptionPanel*>(w)) {
      value += QStringLiteral(" caption \"") + panel->caption() + QLatin1Char('"');
    } else if (auto* grid = qobject_cast<platform::Grid*>(w)) {
      value += QStringLiteral(" %1 rows, %2 cols").arg(grid->rows()).arg(grid->cols());
      // Empty cells are skipped: "Egg" alone in row 1, column 0 gives (1,0) "Egg". The cell text
      // is filled in last, so a "%1" within it stays as it is.
      for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->cols(); ++c)
          if (!grid->textMatrix(r, c).empty())
            value += QStringLiteral(" (%1,%2) \"%3\"").arg(r).arg(c).arg(QString::fromLatin1(grid->textMatrix(r, c)));
      // Only the presence of a picture is noted, so swapping one for another goes unseen.
      value += grid->hasPicture() ? QStringLiteral(" picture") : QString();
    }
    // Controls with the same path share one entry, and the last one visited wins.
    out[key.toStdString()] = value.toStdString();
  }
  return out;
}

}  // namespace testing_support
