// A drop-down list whose button shows beside the line in front of it (the
// Menu Planner's meal pickers under the menu line with the focus, the
// Shopping List Maker's remembered item names under the Grocery item box)
// is used by that button: a screen reader finds it there, showing and
// enabled with its action, its action opens the list, its items are read
// and one is chosen, and the choice does what a click on the item does;
// Alt+Down and F4 in the line open it. A meal item picked by keys or by the
// mouse fills one line and gives the focus to the next, whether or not a
// program listens to the bus's focus events.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_planner/window/zcalandar_fixture.h"
#include "shared/quoted_line_file.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/accessibility_bus.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::BusNode;
using testing_support::waitFor;

const QDate kToday(2024, 3, 5);

// Breakfast, lunch and dinner items learned, each list sorted as its picker
// shows it.
void learnMealItems(ZcalandarFixture& fx) {
  fx.folder.write("Menu1.Fil", QuotedLineFile::encode({"Eggs", "Oatmeal", "Toast"}));
  fx.folder.write("Menu2.Fil", QuotedLineFile::encode({"Chili", "Salad", "Soup"}));
  fx.folder.write("Menu3.Fil", QuotedLineFile::encode({"Pie", "Roast", "Stew"}));
}

QComboBox* pickerOf(Zcalandar& f, int line) {
  QComboBox* const pickers[] = {f.Combo1, f.Combo2, f.Combo3};
  return pickers[line / 7];
}

// Where the list's drop-down button shows beside the line in front of it.
QPoint buttonBeside(const QWidget* line, const QComboBox* list) {
  const QRect l(line->mapToGlobal(QPoint(0, 0)), line->size());
  const QRect c(list->mapToGlobal(QPoint(0, 0)), list->size());
  return QPoint((l.right() + 1 + c.right()) / 2, c.center().y());
}

::testing::AssertionResult listOpens(QComboBox* list, const char* how) {
  if (waitFor([&] { return list->view()->isVisible(); }, 60000, 50))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << how << " did not open " << list->objectName().toStdString();
}

// The line given the focus as Tab gives it, on the active window.
::testing::AssertionResult focusLine(QWidget* window, QLineEdit* line) {
  line->setFocus(Qt::TabFocusReason);
  if (waitFor([&] { return testing_support::activeOnScreen(window) && line->hasFocus(); }))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << line->objectName().toStdString() << " did not take the focus"
         << testing_support::stateOf("window", window);
}

void meet(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(waitFor([&] { return testing_support::activeOnScreen(window); }))
      << testing_support::stateOf("window", window);
}

class ListsBesideLines : public testing_support::OnAccessibilityBus {
 public:
  using OnAccessibilityBus::bus;
  // The list as a reader finds it: showing and enabled, with its action.
  ::testing::AssertionResult thereWithItsAction(QComboBox* list) {
    BusNode node;
    if (auto read = bus().read(list, node); !read) return read;
    if (node.is("showing") && node.is("enabled") && node.is("sensitive") && !node.actions.empty())
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the bus gives " << node.describe();
  }

  // The list opened by a reader's action, its items read; `item` chosen
  // by the reader's keys.
  ::testing::AssertionResult openedAndReadByAReader(QComboBox* list, const QString& item) {
    if (auto there = thereWithItsAction(list); !there) return there;
    BusNode node;
    if (auto read = bus().read(list, node); !read) return read;
    if (auto done = bus().doAction(list, node.actions.front()); !done) return done;
    if (auto open = listOpens(list, "A reader's action"); !open) return open;
    if (auto read = bus().read(list->view(), node, 1); !read) return read;
    std::vector<std::string> items;
    for (const BusNode& c : node.children) items.push_back(c.name);
    std::vector<std::string> expected;
    for (int i = 0; i < list->count(); ++i) expected.push_back(list->itemText(i).toStdString());
    if (items != expected)
      return ::testing::AssertionFailure() << "its items read " << node.describe();
    return chosenByKeys(list, item);
  }

  // In the open list, the highlight moved onto `item` by arrows, and Enter.
  static ::testing::AssertionResult chosenByKeys(QComboBox* list, const QString& item) {
    const int at = list->findText(item);
    if (at < 0) return ::testing::AssertionFailure() << "no item " << item.toStdString();
    for (int step = 0; list->view()->currentIndex().row() != at; ++step) {
      if (step > list->count())
        return ::testing::AssertionFailure() << "the arrows did not reach " << item.toStdString();
      const int from = list->view()->currentIndex().row();
      testing_support::xKey(from < at ? "Down" : "Up");
      if (!waitFor([&] { return list->view()->currentIndex().row() != from; }, 60000, 20))
        return ::testing::AssertionFailure() << "an arrow did not move the highlight";
    }
    testing_support::xKey("Return");
    return ::testing::AssertionSuccess();
  }

  // In the open list, a click on `item`, as often as a click the list
  // takes for its opening click lets it.
  static ::testing::AssertionResult chosenByMouse(QComboBox* list, const QString& item,
                                                  const std::function<bool()>& chosen) {
    const int at = list->findText(item);
    if (at < 0) return ::testing::AssertionFailure() << "no item " << item.toStdString();
    for (int tries = 0; tries < 20 && list->view()->isVisible(); ++tries) {
      QAbstractItemView* view = list->view();
      const QPoint p =
          view->viewport()->mapToGlobal(view->visualRect(view->model()->index(at, 0)).center());
      testing_support::xClick(p.x(), p.y());
      if (waitFor([&] { return chosen() || !list->view()->isVisible(); }, 5000, 20)) break;
    }
    return ::testing::AssertionSuccess();
  }
};

// How an item is picked from the list beside the line.
enum class Pick { ButtonThenKeys, ButtonThenMouse, AltDownThenKeys, F4ThenKeys, ReaderThenKeys };
const Pick kEveryWay[] = {Pick::ButtonThenKeys, Pick::ButtonThenMouse, Pick::AltDownThenKeys,
                          Pick::F4ThenKeys, Pick::ReaderThenKeys};
const char* nameOf(Pick how) {
  switch (how) {
    case Pick::ButtonThenKeys: return "a click on its button, then arrows and Enter";
    case Pick::ButtonThenMouse: return "a click on its button, then a click on the item";
    case Pick::AltDownThenKeys: return "Alt+Down in the line, then arrows and Enter";
    case Pick::F4ThenKeys: return "F4 in the line, then arrows and Enter";
    case Pick::ReaderThenKeys: return "a reader's action, its items read, then arrows and Enter";
  }
  return "";
}

// `item` picked from `list`, which lies behind `line` (which has the
// focus), the way `how` says; `picked` tells when the pick has been made.
::testing::AssertionResult pickBeside(ListsBesideLines& t, Pick how, QLineEdit* line,
                                      QComboBox* list, const QString& item,
                                      const std::function<bool()>& picked) {
  switch (how) {
    case Pick::ButtonThenKeys:
    case Pick::ButtonThenMouse: {
      const QPoint button = buttonBeside(line, list);
      testing_support::xClick(button.x(), button.y());
      if (auto open = listOpens(list, "A click on its button"); !open) return open;
      return how == Pick::ButtonThenKeys ? ListsBesideLines::chosenByKeys(list, item)
                                         : ListsBesideLines::chosenByMouse(list, item, picked);
    }
    case Pick::AltDownThenKeys:
    case Pick::F4ThenKeys: {
      testing_support::xKey(how == Pick::F4ThenKeys ? "F4" : "alt+Down");
      if (auto open = listOpens(list, nameOf(how)); !open) return open;
      return ListsBesideLines::chosenByKeys(list, item);
    }
    case Pick::ReaderThenKeys: return t.openedAndReadByAReader(list, item);
  }
  return ::testing::AssertionFailure();
}

std::string focusedName() {
  QWidget* f = QApplication::focusWidget();
  return f ? f->objectName().toStdString() : "nothing";
}

struct MealPick {
  int line;
  const char* item;
};
const MealPick kMealPicks[] = {{0, "Oatmeal"}, {9, "Soup"}, {20, "Roast"}};

// Each meal's picker worked each way from a fresh window: one line filled,
// the focus on the next line, the saved day holding the item once.
void pickEachMealEachWay(ListsBesideLines& t, bool listening) {
  for (const Pick how : kEveryWay)
    for (const MealPick& pick : kMealPicks) {
      SCOPED_TRACE("line " + std::to_string(pick.line + 1) + ", " + nameOf(how) +
                   (listening ? ", a focus listener on the bus" : ", nothing listening"));
      ZcalandarFixture fx;
      learnMealItems(fx);
      TestZcalandar& f = fx.open();
      meet(&f);
      if (listening) {
        ASSERT_TRUE(t.bus().listenToFocusEvents());
      }
      QLineEdit* line = f.Text1[pick.line];
      QLineEdit* next = f.Text1[pick.line == 20 ? 0 : pick.line + 1];
      QComboBox* picker = pickerOf(f, pick.line);
      ASSERT_TRUE(focusLine(&f, line));
      ASSERT_TRUE(waitFor([&] { return picker->isVisible(); }));
      const QString item = QString::fromLatin1(pick.item);
      auto picked = [&] { return line->text() == item && next->hasFocus(); };
      ASSERT_TRUE(pickBeside(t, how, line, picker, item, picked));
      EXPECT_TRUE(waitFor(picked, 60000, 300))
          << "line \"" << line->text().toStdString() << "\", focus on " << focusedName();
      for (QLineEdit* l : f.Text1)
        EXPECT_EQ(l->text(), l == line ? item : QString()) << l->objectName().toStdString();
      f.Command1_Click();
      const auto saved = fx.saved(kToday.day(), kToday.month());
      ASSERT_TRUE(saved);
      for (int i = 0; i < 21; ++i)
        EXPECT_EQ((*saved)[i], i == pick.line ? pick.item : "") << "saved line " << i + 1;
      f.mOe_Click();
    }
}

TEST_F(ListsBesideLines, MealPickersWorkedWithNothingListening) {
  pickEachMealEachWay(*this, false);
}

TEST_F(ListsBesideLines, MealPickersWorkedWithAFocusListenerOnTheBus) {
  pickEachMealEachWay(*this, true);
}

// The remembered item names behind the Grocery item box, worked each way:
// the chosen name goes into the box, which the name file keeps as it was,
// with "Add to Item Grid" and "Delete Item fm File" to take it further.
TEST_F(ListsBesideLines, RememberedItemNamesWorkedEachWay) {
  for (const Pick how : kEveryWay) {
    SCOPED_TRACE(nameOf(how));
    ShoplistFixture fx;
    const std::string names = "\"Tea\"\r\n\"Milk\"\r\n\"Bread\"\r\n";
    fx.folder.write("LISTNAME.Fil", names);
    Shoplist& w = fx.start();
    meet(&w);
    QLineEdit* box = w.Text1[0];
    ASSERT_TRUE(focusLine(&w, box));
    const QString item = QStringLiteral("Milk");
    auto picked = [&] { return box->text() == item; };
    ASSERT_TRUE(pickBeside(*this, how, box, w.Combo1, item, picked));
    EXPECT_TRUE(waitFor(picked, 60000, 300))
        << "the box reads \"" << box->text().toStdString() << "\"";
    EXPECT_TRUE(w.Command1[1]->isEnabled() && w.Command1[2]->isEnabled());
    EXPECT_EQ(fx.folder.bytes("LISTNAME.Fil"), names);
    EXPECT_EQ(w.Combo1->lineEdit()->text(), QString());
  }
}

}  // namespace
