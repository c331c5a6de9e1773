// Every combo box of every window as a screen reader hears it over the
// accessibility bus: its label, and its value by every route the bus
// carries one on (its text line or its own text, the item its list marks
// chosen, its name where the label comes by relation), for the value the
// program set when the window or panel opened, for one the user chose by
// keys, after the user closed the list by Esc with the highlight moved, and
// for one the program sets later.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "accessibility/bus_test_windows.h"
#include "backup/window/backup1.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/file_lists/drive_list.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/dialogs/importfrm.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/ui/covering_panel.h"
#include "shopping_list/window/open1.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/accessibility_bus.h"
#include "support/cookbook_builder.h"
#include "support/keyboard_reach.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::BusNode;
using testing_support::waitFor;

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "\"" : ", \"") + s + "\"";
  return out;
}

class ComboBoxesHeard : public testing_support::OnAccessibilityBus {
 protected:
  // The value the box shows.
  static std::string shown(const QComboBox* c) {
    return (c->lineEdit() ? c->lineEdit()->text() : c->currentText()).toStdString();
  }

  // The box as a reader hears it: its label by its name or by the relation,
  // and its value by every route that carries one, each the same as the box
  // shows, and at least one where it shows a value.
  ::testing::AssertionResult heardAsShown(QComboBox* c) {
    BusNode box;
    if (auto read = bus().read(c, box, 2); !read) return read;
    const std::string label = c->accessibleName().toStdString();
    const std::string value = shown(c);
    const bool namedByLabel = box.name == label;
    std::vector<std::pair<const char*, std::string>> routes;
    if (box.hasText) routes.emplace_back("its text", box.text);
    for (const BusNode& part : box.children)
      if (part.role == "text" && part.hasText) routes.emplace_back("its text line", part.text);
    // A box with a text line is read by its line; a drop-down list also by
    // the item its list marks chosen.
    const std::vector<std::string> chosen = box.chosenItems();
    if (!c->lineEdit())
      for (const std::string& item : chosen)
        routes.emplace_back("the item its list marks chosen", item);
    if (!namedByLabel) routes.emplace_back("its name", box.name);
    auto failure = [&] {
      return ::testing::AssertionFailure()
             << c->objectName().toStdString() << " shows \"" << value << "\" under the label \""
             << label << "\"; the bus gives " << box.describe() << ", its list marking {"
             << joined(chosen) << "}: ";
    };
    if (!namedByLabel &&
        std::find(box.labelledBy.begin(), box.labelledBy.end(), label) == box.labelledBy.end())
      return failure() << "its label is heard by no route";
    for (const auto& [route, heard] : routes)
      if (heard != value) return failure() << route << " says \"" << heard << "\"";
    if (!value.empty() && routes.empty()) return failure() << "no route carries its value";
    return ::testing::AssertionSuccess();
  }

  // Every combo box that stands shown in the window, as it stands.
  void expectShownComboBoxesHeard(QWidget* window) {
    int read = 0;
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
      if (!c->isVisible()) continue;
      ++read;
      EXPECT_TRUE(heardAsShown(c));
    }
    EXPECT_GT(read, 0) << "no combo box shows";
  }

  // The box given the focus and its list opened by F4, the highlight moved
  // one item by an arrow, then `lastKey` pressed (Return chooses, Escape
  // closes the list only); real keys on the display.
  ::testing::AssertionResult listByKeys(QComboBox* c, const char* lastKey) {
    QWidget* window = c->window();
    c->setFocus(Qt::OtherFocusReason);
    if (!waitFor([&] { return testing_support::activeOnScreen(window) && c->hasFocus(); }))
      return ::testing::AssertionFailure()
             << c->objectName().toStdString() << " did not take the focus"
             << testing_support::stateOf("window", window);
    testing_support::xKey("F4");
    if (!waitFor([&] { return c->view()->isVisible(); }, 60000, 50))
      return ::testing::AssertionFailure()
             << "F4 did not open the list of " << c->objectName().toStdString();
    testing_support::xKey(c->currentIndex() + 1 < c->count() ? "Down" : "Up");
    testing_support::xKey(lastKey);
    if (!waitFor([&] { return !c->view()->isVisible(); }, 60000, 50))
      return ::testing::AssertionFailure()
             << lastKey << " did not close the list of " << c->objectName().toStdString();
    return ::testing::AssertionSuccess();
  }

  // A drop-down list worked as a user and the program work it, heard after
  // each step: a value chosen by keys, the list closed by Esc after the
  // highlight moved, and another value the program sets, with the box's
  // signals held as the program's handlers hold them.
  void workAndHear(QComboBox* c) {
    SCOPED_TRACE(c->objectName().toStdString());
    ASSERT_GE(c->count(), 2) << "no other item to choose";
    testing_support::AnswersAnything answers;
    const int before = c->currentIndex();
    ASSERT_TRUE(listByKeys(c, "Return"));
    ASSERT_TRUE(waitFor([&] { return c->currentIndex() != before; })) << "no item was chosen";
    EXPECT_TRUE(heardAsShown(c)) << "chosen by the user";
    if (c->isVisible()) {
      const int chosen = c->currentIndex();
      ASSERT_TRUE(listByKeys(c, "Escape"));
      EXPECT_EQ(c->currentIndex(), chosen) << "Esc changed the value";
      EXPECT_TRUE(heardAsShown(c)) << "the list closed by Esc";
    }
    {
      const QSignalBlocker held(c);
      c->setCurrentIndex((c->currentIndex() + 1) % c->count());
    }
    EXPECT_TRUE(heardAsShown(c)) << "set by the program";
  }

  void meet(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(waitFor([&] { return testing_support::activeOnScreen(window); }))
        << testing_support::stateOf("window", window);
  }
};

using accessibility_testing::viewApplePie;
using accessibility_testing::writeDesserts;

TEST_F(ComboBoxesHeard, RecipeFileCardAndPickLists) {
  Form5Fixture fx;
  writeDesserts();
  TestForm5& f = fx.open();
  viewApplePie(f);
  meet(&f);
  expectShownComboBoxesHeard(&f);

  // Modify: the amount pick list beside the amount box, then the measure
  // list beside the measure box.
  f.Command5->click();
  ASSERT_TRUE(waitFor([&] { return f.Combo3->isVisible(); }));
  expectShownComboBoxesHeard(&f);
  workAndHear(f.Combo3);
  f.Text4[1]->setFocus();
  QComboBox* measures = f.Combo5->isVisible() ? f.Combo5 : f.Combo6;
  ASSERT_TRUE(waitFor([&] { return measures->isVisible(); }));
  expectShownComboBoxesHeard(&f);
  workAndHear(measures);
}

TEST_F(ComboBoxesHeard, RecipeFilePrintSlots) {
  Form5Fixture fx;
  writeDesserts();
  TestForm5& f = fx.open();
  viewApplePie(f);
  meet(&f);
  accessibility_testing::openPrintSlots(f);
  // Slot 1 holds the viewed recipe as the panel opened.
  ASSERT_FALSE(f.Combo9[0]->currentText().isEmpty());
  expectShownComboBoxesHeard(&f);
  workAndHear(f.Combo9[0]);
}

TEST_F(ComboBoxesHeard, RecipeFileIngredientSearchType) {
  Form5Fixture fx;
  writeDesserts();
  TestForm5& f = fx.open();
  meet(&f);
  f.Command16->click();  // the search options
  f.Command12->click();  // Search by Ingredient
  ASSERT_TRUE(waitFor([&] { return f.SSPanel8->isVisible() && f.Combo7->isVisible(); }));
  expectShownComboBoxesHeard(&f);
}

TEST_F(ComboBoxesHeard, ExportRecipeAndRestoreDriveLists) {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  HINFO1::ResetAll();
  HINFO1::ImportMode = 1;
  HINFO1::ExportRecipeType = "Desserts";
  HINFO1::ExchangeFilePath = recipe_card::RecipeIndexLine::form("Apple Pie", 1);
  {
    Importfrm d;
    d.show();
    meet(&d);
    expectShownComboBoxesHeard(&d);
    if (d.Drive1->count() >= 2) workAndHear(d.Drive1);
  }
  const auto d = accessibility_testing::showRestore();
  meet(d.get());
  expectShownComboBoxesHeard(d.get());
  if (d->Drive1->count() >= 2) workAndHear(d->Drive1);
}

TEST_F(ComboBoxesHeard, ShoppingListRecipeSelectAndFileTypes) {
  ShoplistFixture fx;
  ASSERT_TRUE(
      testing_support::CookbookBuilder(1)
          .recipe("Breads", "Corn Bread", 1,
                  testing_support::Recipe().line(1, "1.5", "Cup(s)", "flour"))
          .recipe("Breads", "Rye Bread", 2, testing_support::Recipe().line(1, "2", "Cup(s)", "rye"))
          .recipe("Desserts", "Apple Pie", 3, testing_support::Recipe().line(1, "1", "", "apple"))
          .write());
  Shoplist& w = fx.open();
  meet(&w);
  w.mOR_Click();  // Recipe Select
  ASSERT_TRUE(waitFor([&] { return w.Combo2->isVisible() && w.Combo3->isVisible(); }));
  expectShownComboBoxesHeard(&w);
  workAndHear(w.Combo2);
  if (w.Combo3->count() < 2) {
    w.Combo2->setCurrentIndex(w.Combo2->findText(QStringLiteral("Breads"), Qt::MatchStartsWith));
    emit w.Combo2->activated(w.Combo2->currentIndex());
  }
  workAndHear(w.Combo3);
  w.mOR_Click();

  Open1 d;
  d.show();
  meet(&d);
  expectShownComboBoxesHeard(&d);
}

TEST_F(ComboBoxesHeard, MenuPlannerMealPickersAndEditLists) {
  ZcalandarFixture fx;
  fx.folder.write("Menu1.Fil", "\"Eggs\"\r\n\"Toast\"\r\n\"Oatmeal\"\r\n");
  zcalandar_testing::saveDay(QDate(2024, 3, 5), {{0, "Toast"}});
  TestZcalandar& f = fx.open();
  meet(&f);
  // The first line's picker, set by the program to the line's item.
  f.Text1[0]->setFocus();
  QComboBox* picker = f.Combo1;
  ASSERT_TRUE(waitFor([&] { return picker->isVisible(); }));
  expectShownComboBoxesHeard(&f);
  workAndHear(picker);

  f.mOV_Click();  // Edit Lists
  ASSERT_TRUE(waitFor([&] { return f.Combo4->isVisible(); }));
  expectShownComboBoxesHeard(&f);
  if (f.Combo4->count() >= 2) workAndHear(f.Combo4);
}

}  // namespace
