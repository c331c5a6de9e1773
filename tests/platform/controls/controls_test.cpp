#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/controls/controls.h"

namespace {

QStringList listItems(const QListWidget& list) {
  QStringList out;
  for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
  return out;
}

QStringList comboItems(const QComboBox& combo) {
  QStringList out;
  for (int i = 0; i < combo.count(); ++i) out << combo.itemText(i);
  return out;
}

// Items go in case-blind alphabetical order, Windows-1252 letters by their
// upper case, and an equal item goes after the ones already there.
TEST(SortedInsert, ListAndComboKeepTheSameOrder) {
  struct Case {
    QStringList added;
    QStringList expected;
  } cases[] = {
      {{"pear", "Apple", "banana"}, {"Apple", "banana", "pear"}},
      {{"b", "B", "a", "b"}, {"a", "b", "B", "b"}},
      {{"Zucchini", QString::fromUtf8("\xc3\xa9" "clair"), "eggs"},
       {"eggs", "Zucchini", QString::fromUtf8("\xc3\xa9" "clair")}},
      {{"10 Beans", "2 Beans", " Salad"}, {" Salad", "10 Beans", "2 Beans"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    QListWidget list;
    QComboBox combo;
    platform::SimpleCombo simple(nullptr);
    for (const auto& item : c.added) {
      platform::addSorted(&list, item);
      platform::addSorted(&combo, item);
      simple.addItem(item);
    }
    EXPECT_EQ(listItems(list), c.expected) << c.added.join(',').toStdString();
    EXPECT_EQ(comboItems(combo), c.expected) << c.added.join(',').toStdString();
    EXPECT_EQ(listItems(*simple.list()), c.expected) << c.added.join(',').toStdString();
  }
}

}  // namespace
