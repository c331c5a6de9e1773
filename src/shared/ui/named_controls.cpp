#include "shared/ui/named_controls.h"

#include <QVariant>

namespace shared_ui {

QString indexedName(const QString& name, int index) {
  return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString spokenCaption(const QString& caption) {
  QString s = caption;
  s.remove(QLatin1Char('&'));
  return s.trimmed();
}

void setNames(QWidget* w, const QString& name, const QString& spoken) {
  w->setObjectName(name);
  QString said = spoken;
  if (said.isEmpty()) said = w->accessibleName();
  if (said.isEmpty()) said = spokenCaption(w->property("text").toString());
  if (said.isEmpty()) said = spokenCaption(w->property("title").toString());
  w->setAccessibleName(said.isEmpty() ? name : said);
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QString& spoken, bool editable) {
  auto* c = control<QComboBox>(parent, name, spoken);
  c->setEditable(editable);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  std::function<void()> handler) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  if (handler) QObject::connect(a, &QAction::triggered, a, [h = std::move(handler)] { h(); });
  return a;
}

QAction* menuSeparator(QMenu* menu, const QString& name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(name);
  return a;
}

}  // namespace shared_ui
