// Undo and redo in a one-line box after each route by which text goes in,
// after typing and into a box a cut or Delete has just emptied: every step
// gives back exactly a text the box held, redo gives back what undo took,
// a paste or drop is a step of its own, and what the window keeps (the
// saved recipe, the list's entry, the saved day) is what the box shows.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "menu_planner/window/zcalandar_fixture.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/window/form5_fixture.h"
#include "recipe_window/window/form5_stored_recipe.h"
#include "shared/ui/typing_rules.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/scripted_desktop.h"
#include "support/user_input.h"
#include "typing/user_routes.h"

namespace {

using testing_support::settle;

// A box brought to where the user types, and what its window keeps of it.
struct Box {
  std::shared_ptr<void> keep;
  QLineEdit* line = nullptr;
  QWidget* keys = nullptr;  // where its keys go (a combo box for its line)
  // What the window keeps once the user is done with the box.
  std::function<std::string()> kept;
};

struct Kind {
  const char* name;
  std::function<Box()> make;
  int limit;  // characters typing may fill
};

// Ingredient 2 of a stored recipe in Modify; Save writes it.
Box cardIngredient() {
  struct Held {
    Form5Fixture fx;
  };
  auto held = std::make_shared<Held>();
  Form5Fixture& fx = held->fx;
  const std::string line =
      storeRecipe(fx, "Breads", "Corn Bread", 1,
                  recipeRecord({{1, "2", "", "flour"}, {2, "1", "", "eggs"}}, "8", "Pieces"));
  TestForm5& f = fx.open();
  viewRecipe(f, "Breads", line);
  f.Combo2->setText(QString::fromStdString(line));
  testing_support::click(f.Command5);  // Modify
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Modify Recipe"));
  testing_support::click(f.Text5[1]);
  Form5Fixture* at = &fx;
  return {held, f.Text5[1], f.Text5[1], [at, &f] {
            testing_support::click(f.Command6);  // Save
            const std::string bytes = at->folder.bytes(recipe_card::recipeDataFileName(1));
            return recipe_card::RecipeRecord::decode(std::string_view(bytes).substr(0, 2045))
                .Ingredient[1];
          }};
}

// The Shopping List's item box; Enter puts the item on the list.
Box shoppingItem() {
  auto fx = std::make_shared<ShoplistFixture>();
  Shoplist& w = fx->open();
  w.Text1[0]->setFocus();
  settle();
  QLineEdit* box = w.Text1[0];
  return {fx, box, box, [fx, box] {
            testing_support::enter(box);
            const auto& list = fx->form->list.List1;
            return list.empty() ? std::string("(nothing listed)") : list.back();
          }};
}

// A combo box's line under a rule, in a window of its own.
Box comboLine() {
  struct Held {
    testing_support::ScriptedDesktop desktop;
    QWidget window;
  };
  auto held = std::make_shared<Held>();
  auto* combo = new QComboBox(&held->window);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  shared_ui::typing::install(combo->lineEdit(), shared_ui::typing::limitedTo(25, true));
  combo->setGeometry(10, 10, 380, 30);
  held->window.resize(400, 100);
  held->window.show();
  QApplication::setActiveWindow(&held->window);
  combo->lineEdit()->setFocus();
  settle();
  combo->lineEdit()->setText(QStringLiteral("old"));
  QLineEdit* line = combo->lineEdit();
  return {held, line, combo, [line] { return line->text().toStdString(); }};
}

// A line of the Menu Planner's day; Save writes the day.
Box menuLine() {
  auto fx = std::make_shared<ZcalandarFixture>();
  TestZcalandar& f = fx->open();
  testing_support::click(f.Text1[0]);
  return {fx, f.Text1[0], f.Text1[0], [fx, &f] {
            testing_support::click(f.Command1);  // Save
            const auto day = fx->saved(5, 3);
            return day ? day->at(0) : std::string("(nothing saved)");
          }};
}

const Kind kKinds[] = {
    {"the card's ingredient", cardIngredient, 35},
    {"the shopping list's item", shoppingItem, 25},
    {"a combo box's line", comboLine, 25},
    {"the menu planner's line", menuLine, 30},
};

enum class Route { Typing, CtrlV, ShiftInsert, MenuPaste, Drop };
const Route kRoutes[] = {Route::Typing, Route::CtrlV, Route::ShiftInsert, Route::MenuPaste,
                         Route::Drop};
const char* nameOf(Route r) {
  switch (r) {
    case Route::Typing: return "typing";
    case Route::CtrlV: return "Ctrl+V";
    case Route::ShiftInsert: return "Shift+Insert";
    case Route::MenuPaste: return "menu Paste";
    case Route::Drop: return "drop";
  }
  return "";
}

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(w, k, m);
  settle();
}

// `text` put in at the end of the box by `route`.
void putIn(const Box& b, Route route, const QString& text) {
  const int end = static_cast<int>(b.line->text().size());
  switch (route) {
    case Route::Typing: testing_support::typeCharacters(b.keys, text); break;
    case Route::CtrlV:
      QApplication::clipboard()->setText(text);
      key(b.keys, Qt::Key_V, Qt::ControlModifier);
      break;
    case Route::ShiftInsert:
      QApplication::clipboard()->setText(text);
      key(b.keys, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Route::MenuPaste:
      QApplication::clipboard()->setText(text);
      typing_tests::menuPaste(b.line);
      break;
    case Route::Drop: typing_tests::dropFromElsewhere(b.line, end, text); break;
  }
  settle();
}

// Undo ('z', Ctrl+Z) and redo ('y', Ctrl+Shift+Z) in turn.
const char* const kSteps[] = {"zy", "zzyy", "zzyyy", "zyzy", "zzyzyy", "zzzyyy"};

// What goes in after "oil": all of it, or what the box's room leaves.
struct Pasted {
  const char* name;
  QString text;
};
const Pasted kPasted[] = {
    {"two letters", QStringLiteral("XY")},
    {"cut to the room left", QStringLiteral("XYZWVUTSRQPONMLKJIHGFEDCBA0123456789")},
};

// What the box holds when the route puts text in: "oil" as typed, or
// nothing, "oil" selected back to the start and cut or deleted.
struct Before {
  const char* name;
  Qt::Key key;  // what empties the box after the selection; none: "oil" stays
  Qt::KeyboardModifiers modifiers;
};
void PrintTo(const Before& b, std::ostream* out) { *out << b.name; }
const Before kBefore[] = {
    {"AfterTyping", Qt::Key_unknown, Qt::NoModifier},
    {"IntoABoxACutEmptied", Qt::Key_X, Qt::ControlModifier},
    {"IntoABoxDeleteEmptied", Qt::Key_Delete, Qt::NoModifier},
};

class UndoRedo : public testing::TestWithParam<Before> {};

TEST_P(UndoRedo, RedoGivesBackWhatUndoTookAndTheWindowKeepsTheBox) {
  const Before& start = GetParam();
  for (const Kind& kind : kKinds)
    for (const Route route : kRoutes)
      for (const Pasted& p : kPasted)
        for (const char* steps : kSteps) {
          SCOPED_TRACE(std::string(kind.name) + ", " + nameOf(route) + ", " + p.name + ", " +
                       steps);
          const Box b = kind.make();
          ASSERT_TRUE(b.line->hasFocus());
          // The box emptied as the user empties it, "oil" typed, maybe cut
          // or deleted, then the route.
          key(b.keys, Qt::Key_A, Qt::ControlModifier);
          key(b.keys, Qt::Key_Backspace);
          testing_support::typeCharacters(b.keys, QStringLiteral("oil"));
          settle();
          QString held0 = QStringLiteral("oil");
          if (start.key != Qt::Key_unknown) {
            key(b.keys, Qt::Key_Home, Qt::ShiftModifier);
            key(b.keys, start.key, start.modifiers);
            held0.clear();
            ASSERT_EQ(b.line->text().toStdString(), "");
          }
          putIn(b, route, p.text);
          const std::string after = (held0 + p.text).left(kind.limit).toStdString();
          ASSERT_EQ(b.line->text().toStdString(), after);
          // The texts the box held, from the latest down, as undo finds them.
          std::vector<std::string> held{after};
          size_t at = 0;
          for (const char* s = steps; *s; ++s) {
            const std::string before = b.line->text().toStdString();
            if (*s == 'z') {
              key(b.keys, Qt::Key_Z, Qt::ControlModifier);
              const std::string now = b.line->text().toStdString();
              if (now == before) continue;  // nothing left to undo
              ++at;
              if (at == held.size()) held.push_back(now);
              EXPECT_EQ(now, held[at]) << "undo " << (s - steps + 1);
            } else {
              key(b.keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
              if (at > 0) --at;
              EXPECT_EQ(b.line->text().toStdString(), held[at]) << "redo " << (s - steps + 1);
            }
          }
          // A paste or drop is a step of its own, above the text the box
          // held, and the cut or Delete one below it.
          if (route != Route::Typing && held.size() > 1) {
            EXPECT_EQ(held[1], held0.toStdString());
            if (held0.isEmpty() && held.size() > 2) {
              EXPECT_EQ(held[2], "oil");
            }
          }
          const std::string shown = b.line->text().toStdString();
          EXPECT_EQ(shown, held[at]);
          EXPECT_EQ(b.kept(), shown);
        }
}

INSTANTIATE_TEST_SUITE_P(Boxes, UndoRedo, testing::ValuesIn(kBefore),
                         [](const testing::TestParamInfo<Before>& p) { return p.param.name; });

}  // namespace
