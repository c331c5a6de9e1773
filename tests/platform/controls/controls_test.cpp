#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>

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

namespace {

// A list box and a plain list side by side, each with the same items, and
// a button that takes the focus away from them.
struct Lists {
  QWidget window;
  QPushButton* away = new QPushButton(QStringLiteral("Away"), &window);
  platform::ListBox* box = new platform::ListBox(&window);
  QListWidget* plain = new QListWidget(&window);

  explicit Lists(const QStringList& items) {
    window.resize(300, 140);
    away->setGeometry(10, 10, 80, 24);
    box->setGeometry(10, 40, 130, 90);
    plain->setGeometry(150, 40, 130, 90);
    box->addItems(items);
    plain->addItems(items);
    window.show();
    window.activateWindow();
  }
  // The list drawn with the focus given as `reason`, and drawn without it.
  std::pair<QImage, QImage> drawn(QListWidget* list, Qt::FocusReason reason) {
    away->setFocus();
    QApplication::processEvents();
    const QImage without = list->grab().toImage();
    if (reason == Qt::TabFocusReason) {
      // From the control before it in the Tab order.
      QWidget* before = list == box ? static_cast<QWidget*>(away) : box;
      before->setFocus();
      QTest::keyClick(before, Qt::Key_Tab);
    } else {
      list->setFocus(reason);
    }
    QApplication::processEvents();
    EXPECT_TRUE(list->hasFocus());
    return {list->grab().toImage(), without};
  }
};

}  // namespace

// A list with the focus shows it: an empty one, or one with no current
// item, draws a focus frame where its first row goes, however the focus
// came; one with a current item draws its focus there, as Qt's list does,
// and the list box draws nothing of its own.
TEST(ListBox, AListWithTheFocusAlwaysShowsIt) {
  struct Case {
    const char* name;
    QStringList items;
    Qt::FocusReason reason;
  };
  const Case cases[] = {
      {"empty, by Tab", {}, Qt::TabFocusReason},
      {"empty, by a click", {}, Qt::MouseFocusReason},
      {"items, by a click on none", {"Apple", "Pear"}, Qt::MouseFocusReason},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lists lists(c.items);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lists.window));
    const auto [focused, unfocused] = lists.drawn(lists.box, c.reason);
    EXPECT_NE(focused, unfocused);
  }
  // Items and a current one: drawn as Qt's own list draws them, with the
  // focus and without.
  Lists lists({"Apple", "Pear"});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&lists.window));
  lists.plain->setCurrentRow(1);
  lists.box->setCurrentRow(1);
  const auto [boxFocused, boxUnfocused] = lists.drawn(lists.box, Qt::TabFocusReason);
  const auto [plainFocused, plainUnfocused] = lists.drawn(lists.plain, Qt::TabFocusReason);
  EXPECT_EQ(boxFocused, plainFocused);
  EXPECT_EQ(boxUnfocused, plainUnfocused);
}
