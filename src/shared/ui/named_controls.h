#pragma once
// Controls and menu items under their names: the object name is the
// control's name ("Text1(0)" for an array member), so tests find it; a
// screen reader says the short label given, else a label's, button's or
// frame's own text as it stands (changes included), else the name.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <type_traits>

namespace shared_ui {

// "Text1(0)": the name of an array member.
QString indexedName(const QString& name, int index);
// A caption as spoken: without its '&' and the blanks around it.
QString spokenCaption(const QString& caption);

// Names a control made elsewhere. Without a label given it speaks the name
// it already speaks (a panel's caption), else its own text, else its name.
// A combo box's text line speaks the box's name.
void setNames(QWidget* w, const QString& name, const QString& spoken = {});
template <typename W>
W* named(W* w, const QString& name, const QString& spoken = {}) {
  setNames(w, name, spoken);
  return w;
}

// Creates a control on `parent` under its name. A kind with a caption
// (label, button, option) shows `text` and speaks it unless `spoken` is
// given; any other kind speaks `text` as its short label.
template <typename W>
W* control(QWidget* parent, const QString& name, const QString& text = {},
           const QString& spoken = {}) {
  if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W> ||
                std::is_base_of_v<QGroupBox, W>) {
    return named(new W(text, parent), name, spoken);
  } else {
    return named(new W(parent), name, spoken.isEmpty() ? text : spoken);
  }
}

// A combo box whose typed text never adds an item.
QComboBox* comboBox(QWidget* parent, const QString& name, const QString& spoken, bool editable);

// A menu item under its name and caption, running `handler` when chosen.
QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  std::function<void()> handler = {});
// A menu item with a check mark that only the program sets: choosing it
// runs `handler` and leaves the mark as it was, where a checkable Qt action
// would turn its own mark over at every choice.
QAction* markedMenuItem(QMenu* menu, const QString& name, const QString& caption,
                        std::function<void()> handler);

// Fills a combo box's list anew. An editable box keeps the text it shows
// (empty stays empty), as the desktop's combo box shows no item until one
// is chosen, where a Qt one takes the first item added.
void setListItems(QComboBox* combo, const QStringList& items);
QAction* menuSeparator(QMenu* menu, const QString& name);

}  // namespace shared_ui
