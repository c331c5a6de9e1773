// The search panels of the Recipe File window over a small cookbook saved
// through the card model: what a search takes from the card's commands and
// how every way back gives it back, the result grids, View Selected Recipe,
// and Enter.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "form5_options_frame_reads.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "recipe_card/card_model.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shared/sections/window_color_ui.h"
#include "shared/settings_store.h"
#include "support/accessibility.h"
#include "support/drawn_text.h"

using testing_support::DesktopCall;

namespace {

const std::string kAppetizers = "Appetizers and beverages";
const std::string kBreads = "Breads";
const std::string kSalads = "Salads and salad dressings";
const std::string kSoups = "Soups and sauces";
const std::string kVegetables = "Vegetables";

void saveRecipe(const std::string& type, const std::string& name, const std::vector<std::string>& ingredients) {
  recipe_card::RecipeCard card;
  card.boxes.Combo1 = type;
  card.enterCreateMode();
  card.readTypeIndex();
  card.boxes.Text8 = name;
  for (size_t i = 0; i < ingredients.size(); ++i) {
    card.RawAmounts[i] = "1";
    card.boxes.Text1[i] = "1";
    card.boxes.Text5[i] = ingredients[i];
  }
  ASSERT_TRUE(card.SaveNewRecipe()) << name;
}

// What the menus and the side toolbar show.
struct MenuState {
  std::vector<bool> visible;  // every item of "&Options"
  bool edit, cookbooks, titles, searchChecked, print, copy;
  bool operator==(const MenuState&) const = default;
};

MenuState menuState(Form5& f) {
  MenuState s;
  for (QAction* a : f.mO->actions()) s.visible.push_back(a->isVisible());
  s.edit = f.mEdit->isEnabled();
  s.cookbooks = f.mOCB->isEnabled();
  s.titles = f.mOCBTle->isEnabled();
  s.searchChecked = f.mOsr->isChecked();
  s.print = f.toolbars().sideButton(5)->isEnabled();
  s.copy = f.toolbars().sideButton(4)->isEnabled();
  return s;
}

void clickCell(platform::Grid* g, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
  const QRect r = g->cellRect(row, col);
  ASSERT_FALSE(r.isEmpty()) << "row " << row;
  QTest::mouseClick(g->viewport(), button, {}, r.center());
  settle();
}

// What the window system delivers for a double-click on a cell.
void doubleClickCell(platform::Grid* g, int row, int col) {
  const QPoint p = g->cellRect(row, col).center();
  const QPointF global = g->viewport()->mapToGlobal(QPointF(p));
  auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, quint64 time) {
    QMouseEvent e(type, QPointF(p), global, Qt::LeftButton, buttons, Qt::NoModifier);
    e.setTimestamp(time);
    QApplication::sendEvent(g->viewport(), &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, 100000);
  send(QEvent::MouseButtonRelease, Qt::NoButton, 100050);
  send(QEvent::MouseButtonPress, Qt::LeftButton, 100120);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton, 100120);
  send(QEvent::MouseButtonRelease, Qt::NoButton, 100180);
  settle();
}

std::string cell(const platform::Grid* g, int row, int col) { return g->textMatrix(row, col); }

// The window over this cookbook:
//   1 Appetizers  Deviled Eggs        eggs, mayonnaise
//   2 Breads      Zucchini Bread      all-purpose flour, zucchini, eggs
//   3 Salads      Egg Salad           eggs, celery
//   4 Salads      Egg Salad           hard boiled eggs, mayonnaise
//   5 Vegetables  Zucchini Feta Bake  zucchini, feta cheese
//   6 Soups       Tomato Soup         tomatoes, cream
class SearchWindow : public ::testing::Test {
 protected:
  Form5Fixture fx;
  TestForm5* f = nullptr;

  void SetUp() override {
    HINFO1::CurrentCookbook = 1;
    saveRecipe(kAppetizers, "Deviled Eggs", {"eggs", "mayonnaise"});
    saveRecipe(kBreads, "Zucchini Bread", {"all-purpose flour", "zucchini", "eggs"});
    saveRecipe(kSalads, "Egg Salad", {"eggs", "celery"});
    saveRecipe(kSalads, "Egg Salad", {"hard boiled eggs", "mayonnaise"});
    saveRecipe(kVegetables, "Zucchini Feta Bake", {"zucchini", "feta cheese"});
    saveRecipe(kSoups, "Tomato Soup", {"tomatoes", "cream"});
    f = &fx.open();
    fx.desktop.clearCalls();
  }

  int busyPointers() const {
    int n = 0;
    for (const auto& c : fx.desktop.callsOf(DesktopCall::Pointer)) n += c.buttons == 1;
    return n;
  }

  void wordSearch(const QString& key) {
    f->mOsr_Click();
    f->Command11->click();
    f->Text10->setText(key);
    f->Command14->click();
    settle();
  }

  void ingredientSearch(const QString& a, const QString& b = {}, const QString& c = {}) {
    f->mOsr_Click();
    f->Command12->click();
    f->Text12->setText(a);
    f->Text13->setText(b);
    f->Text14->setText(c);
    f->Command22->click();
    settle();
  }
};

}  // namespace

TEST_F(SearchWindow, SearchTakesTheCardCommandsAway) {
  f->mOsr_Click();
  EXPECT_FALSE(f->SSPanel6->isHidden());
  EXPECT_TRUE(f->mOsr->isChecked());
  for (QAction* a : {f->mOCr, f->mOV, f->mOCal, f->mOMo, f->mOP, f->mODel, f->mOSa, f->mO1, f->mO2, f->mO3,
                     f->mO4, f->mO8})
    EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
  EXPECT_FALSE(f->mEdit->isEnabled());
  EXPECT_FALSE(f->mOCB->isEnabled());
  EXPECT_FALSE(f->mOCBTle->isEnabled());
  EXPECT_FALSE(f->Command15->isEnabled());

  f->Command11->click();
  EXPECT_TRUE(f->Panel3D1->isHidden());
  EXPECT_TRUE(f->SSPanel6->isHidden());
  EXPECT_FALSE(f->SSPanel2->isHidden());
  EXPECT_EQ(f->SSPanel2->geometry(), f->Panel3D1->geometry());
  EXPECT_EQ(f->helpTopic(), 3031);
}

TEST_F(SearchWindow, EveryWayBackRestoresTheSameMenuState) {
  struct Way {
    const char* name;
    std::function<void()> open;  // from the card to the search
    std::function<void()> back;  // from the search to the card
  };
  auto options = [this] { f->mOsr_Click(); };
  auto word = [this] {
    f->mOsr_Click();
    f->Command11->click();
  };
  auto ingredient = [this] {
    f->mOsr_Click();
    f->Command12->click();
  };
  auto esc = [this] {
    QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
    settle();
  };
  const std::vector<Way> ways = {
      {"Cancel", options, [this] { f->Command18->click(); }},
      {"Esc on the options", options, esc},
      {"word search Close", word, [this] { f->Command13->click(); }},
      {"Esc on the word search", word, [this] { f->Command13->setFocus(); QTest::keyClick(f->Command13, Qt::Key_Escape); }},
      {"ingredient search Close", ingredient, [this] { f->Command21->click(); }},
      {"Search again", word, [this] { f->mOsr->trigger(); }},
      {"Search again from the ingredient search", ingredient, [this] { f->mOsr_Click(); }},
  };
  const MenuState before = menuState(*f);
  for (const auto& way : ways) {
    way.open();
    EXPECT_FALSE(menuState(*f) == before) << way.name;
    way.back();
    EXPECT_EQ(menuState(*f), before) << way.name;
    EXPECT_FALSE(f->Panel3D1->isHidden()) << way.name;
    for (QWidget* w : {static_cast<QWidget*>(f->SSPanel6), static_cast<QWidget*>(f->SSPanel2),
                       static_cast<QWidget*>(f->SSPanel8)})
      EXPECT_TRUE(w->isHidden()) << way.name << " " << w->objectName().toStdString();
  }

  // View Selected gives the same menus back, with the recipe's print and copy.
  wordSearch(QStringLiteral("tomato"));
  clickCell(f->Grid1, 1, 1);
  f->Command15->click();
  MenuState viewed = menuState(*f);
  EXPECT_TRUE(viewed.print);
  EXPECT_TRUE(viewed.copy);
  viewed.print = viewed.copy = false;
  EXPECT_EQ(viewed, before);

  ingredientSearch(QStringLiteral("celery"));
  clickCell(f->Grid2, 1, 0);
  f->Command20->click();
  viewed = menuState(*f);
  viewed.print = viewed.copy = false;
  EXPECT_EQ(viewed, before);
}

TEST_F(SearchWindow, NameSearchShowsItsRows) {
  wordSearch(QStringLiteral("zucchini"));
  ASSERT_FALSE(f->Grid1->isHidden());
  EXPECT_TRUE(f->SSPanel7->isHidden());
  EXPECT_EQ(f->Label32->text(), QStringLiteral("Number of Recipe Matches Found: 2"));
  EXPECT_FALSE(f->Label32->isHidden());
  ASSERT_EQ(f->Grid1->rows(), 3);
  EXPECT_EQ(cell(f->Grid1, 0, 0), "Type Recipe");
  EXPECT_EQ(cell(f->Grid1, 0, 1), "Recipe Name");
  EXPECT_EQ(cell(f->Grid1, 1, 0), kBreads);
  EXPECT_EQ(cell(f->Grid1, 1, 1), recipe_card::RecipeIndexLine::form("Zucchini Bread", 2));
  EXPECT_EQ(cell(f->Grid1, 2, 0), kVegetables);
  EXPECT_EQ(cell(f->Grid1, 2, 1), recipe_card::RecipeIndexLine::form("Zucchini Feta Bake", 5));
  EXPECT_EQ(f->Grid1->colAlignment(0), platform::align::CenterCenter);
  EXPECT_FALSE(f->Command15->isEnabled());
  f->Grid1_BeforeScrollTip(2);
  EXPECT_EQ(f->Grid1->scrollTipText(), " Row 2: Zucchini Feta Bake                  ");

  // View All lists the whole cookbook and empties the box.
  f->Command17->click();
  EXPECT_TRUE(f->Text10->text().isEmpty());
  EXPECT_EQ(f->Grid1->rows(), 7);
  EXPECT_EQ(f->Label32->text(), QStringLiteral("Number of Recipe Matches Found: 6"));

  // No match: the grid and its count go, the message panel shows.
  f->Text10->setText(QStringLiteral("pizza"));
  f->Command14->click();
  EXPECT_TRUE(f->Grid1->isHidden());
  EXPECT_TRUE(f->Label32->isHidden());
  EXPECT_FALSE(f->SSPanel7->isHidden());
  EXPECT_FALSE(f->Command15->isEnabled());

  // An empty box does nothing at all.
  fx.desktop.clearCalls();
  f->Text10->clear();
  f->Command14->click();
  EXPECT_EQ(busyPointers(), 0);
  EXPECT_FALSE(f->SSPanel7->isHidden());
}

TEST_F(SearchWindow, IngredientSearchShowsItsRows) {
  // Two terms: all of them, then at least one.
  ingredientSearch(QStringLiteral("zucchini"), QStringLiteral("feta"));
  EXPECT_TRUE(f->Frame1->isEnabled());
  ASSERT_FALSE(f->Grid2->isHidden());
  EXPECT_EQ(f->Label7->text(), QStringLiteral("All Recipes - Number of Ingredient Matches Found: 1"));
  ASSERT_EQ(f->Grid2->rows(), 2);
  EXPECT_EQ(cell(f->Grid2, 0, 0), "Recipe Type");
  EXPECT_EQ(cell(f->Grid2, 1, 0), kVegetables);
  EXPECT_EQ(cell(f->Grid2, 1, 1), recipe_card::RecipeIndexLine::form("Zucchini Feta Bake", 5));

  QTest::mouseClick(f->SSOption1[1], Qt::LeftButton);
  EXPECT_EQ(f->IngredientMatchOption, 1);
  f->Command22->click();
  ASSERT_EQ(f->Grid2->rows(), 3);
  EXPECT_EQ(cell(f->Grid2, 1, 0), kBreads);
  EXPECT_EQ(cell(f->Grid2, 2, 0), kVegetables);

  // By type, with the boxes packed upwards first.
  f->Text12->clear();
  f->Text13->clear();
  f->Text14->setText(QStringLiteral("mayonnaise"));
  f->Combo7->setCurrentText(QString::fromStdString(kSalads));
  f->Command19->click();
  EXPECT_EQ(f->Text12->text(), QStringLiteral("mayonnaise"));
  EXPECT_TRUE(f->Text14->text().isEmpty());
  EXPECT_FALSE(f->Frame1->isEnabled());
  ASSERT_EQ(f->Grid2->rows(), 2);
  EXPECT_EQ(cell(f->Grid2, 1, 1), recipe_card::RecipeIndexLine::form("Egg Salad", 4));
  EXPECT_EQ(f->Label7->text(), QStringLiteral("By Type - Number of Ingredient Matches Found: 1"));

  // Opening the type list hides the results.
  f->Combo7_DropDown();
  EXPECT_TRUE(f->Grid2->isHidden());
}

TEST_F(SearchWindow, AScreenReaderHearsEachMatchCountAndWalksTheResults) {
  testing_support::AccessibilityEvents events;
  const struct {
    const char* what;
    std::function<void()> search;
    QLabel* count;
    platform::Grid* grid;
    const char* heard;
  } searches[] = {
      {"words", [&] { wordSearch(QStringLiteral("zucchini")); }, f->Label32, f->Grid1,
       "Number of Recipe Matches Found: 2"},
      {"other words",
       [&] {
         f->Text10->setText(QStringLiteral("egg"));
         f->Command14->click();
       },
       f->Label32, f->Grid1, "Number of Recipe Matches Found: 3"},
      {"all ingredients", [&] { ingredientSearch(QStringLiteral("zucchini"), QStringLiteral("feta")); },
       f->Label7, f->Grid2, "All Recipes - Number of Ingredient Matches Found: 1"},
      {"any ingredient",
       [&] {
         QTest::mouseClick(f->SSOption1[1], Qt::LeftButton);
         f->Command22->click();
       },
       f->Label7, f->Grid2, "All Recipes - Number of Ingredient Matches Found: 2"},
  };
  for (const auto& s : searches) {
    SCOPED_TRACE(s.what);
    events.take();
    s.search();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s.count)->text(QAccessible::Name).toStdString(),
              s.heard);
    bool announced = false;
    for (const auto& e : events.take(s.count)) announced |= e.type == QAccessible::NameChanged;
    EXPECT_TRUE(announced);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s.grid)->tableInterface()->rowCount(),
              s.grid->rows() - 1);
  }

  // The keyboard walks the results cell by cell; the space bar chooses the row.
  wordSearch(QStringLiteral("egg"));
  f->Grid1->setFocus();
  QAccessibleInterface* results = QAccessible::queryAccessibleInterface(f->Grid1);
  EXPECT_EQ(results->text(QAccessible::Name), QStringLiteral("Found recipes"));
  auto heard = [&] { return results->focusChild()->text(QAccessible::Name).toStdString(); };
  QTest::keyClick(f->Grid1, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(heard(), kAppetizers);
  QTest::keyClick(f->Grid1, Qt::Key_Down);
  EXPECT_EQ(heard(), kSalads);
  QTest::keyClick(f->Grid1, Qt::Key_Right);
  EXPECT_EQ(heard(), recipe_card::RecipeIndexLine::form("Egg Salad", 3));
  QTest::keyClick(f->Grid1, Qt::Key_Space);
  EXPECT_TRUE(f->Command15->isEnabled());
  EXPECT_TRUE(results->focusChild()->state().selected);
  f->Command15->click();
  EXPECT_EQ(f->card().CurrentRecordNumber, 3);
}

TEST_F(SearchWindow, TypeWithoutRecipesAndTypoAreReported) {
  f->mOsr_Click();
  f->Command12->click();
  f->Text12->setText(QStringLiteral("eggs"));
  // No type is chosen at first.
  EXPECT_TRUE(f->Combo7->currentText().isEmpty());
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Select Type of Recipe to Search"));
  f->Command19->click();
  EXPECT_TRUE(f->Grid2->isHidden());

  f->Combo7->setCurrentText(QStringLiteral("Cakes, frostings, and fillings"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes for Cakes, frostings, and fillings were found!"));
  f->Command19->click();
  EXPECT_TRUE(f->Grid2->isHidden());

  // A type that is not one of the 22 is refused before any file is touched.
  f->Combo7->setCurrentText(QStringLiteral("Cakez"));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Select Type of Recipe to Search"));
  f->Command19->click();
  EXPECT_FALSE(fx.folder.exists("Cakenfil.db1"));
}

TEST_F(SearchWindow, ViewSelectedOpensTheRowClicked) {
  wordSearch(QStringLiteral("egg"));
  ASSERT_EQ(f->Grid1->rows(), 4);  // Deviled Eggs, Egg Salad (3), Egg Salad (4)
  EXPECT_EQ(cell(f->Grid1, 3, 1), recipe_card::RecipeIndexLine::form("Egg Salad", 4));

  clickCell(f->Grid1, 3, 0);
  EXPECT_TRUE(f->Command15->isEnabled());
  EXPECT_EQ(f->Grid1->highLight(), platform::highlight::Always);
  // The keyboard moves the cursor; the row clicked stays the one to open.
  f->Grid1->setFocus();
  QTest::keyClick(f->Grid1, Qt::Key_Up);
  EXPECT_EQ(f->Grid1->row(), 2);
  f->Command15->click();

  EXPECT_TRUE(f->SSPanel2->isHidden());
  EXPECT_FALSE(f->Panel3D1->isHidden());
  EXPECT_EQ(f->Combo1->currentText().toStdString(), kSalads);
  EXPECT_EQ(f->card().CurrentRecordNumber, 4);
  EXPECT_EQ(f->card().boxes.Text5[0], "hard boiled eggs");
  EXPECT_EQ(f->Text5[0]->text(), QStringLiteral("hard boiled eggs"));
  EXPECT_EQ(f->SSPanel4->caption(), QStringLiteral("View Recipe"));
  EXPECT_FALSE(f->Command2->isEnabled());
  EXPECT_TRUE(f->Command5->isEnabled());
  // The picker lists the type's names and holds the recipe's own line.
  ASSERT_EQ(f->Combo2->listCount(), 2);
  EXPECT_EQ(f->Combo2->text().toStdString(), recipe_card::RecipeIndexLine::form("Egg Salad", 4));
  EXPECT_EQ(f->ShownRecipeIndex, 1);
  EXPECT_EQ(f->Combo2->listIndex(), 1);
  EXPECT_EQ(f->card().SaveAnswer, 0);
  EXPECT_FALSE(f->card().hasUnsavedWork());

  // A double-click on a row opens it too.
  f->mOsr_Click();
  f->Command11->click();
  EXPECT_FALSE(f->Grid1->isHidden());  // the last results stay
  doubleClickCell(f->Grid1, 1, 1);
  EXPECT_TRUE(f->SSPanel2->isHidden());
  EXPECT_EQ(f->card().CurrentRecordNumber, 1);
  EXPECT_EQ(f->Combo1->currentText().toStdString(), kAppetizers);
}

TEST_F(SearchWindow, ViewSelectedAfterASortOpensTheRowClickedThen) {
  ingredientSearch(QStringLiteral("eggs"));
  ASSERT_EQ(f->Grid2->rows(), 5);  // Appetizers, Breads, Salads (3), Salads (4)
  clickCell(f->Grid2, 1, 1);
  ASSERT_TRUE(f->Command20->isEnabled());

  // A sort by the type column, twice: descending puts the salads first.
  clickCell(f->Grid2, 0, 0);
  clickCell(f->Grid2, 0, 0);
  EXPECT_EQ(cell(f->Grid2, 1, 0), kSalads);
  EXPECT_FALSE(f->Command20->isEnabled());
  EXPECT_EQ(f->SelectedResultRow, 0);
  EXPECT_EQ(f->Grid2->highLight(), platform::highlight::Never);
  // Opening now does nothing: no row has been chosen since the sort.
  f->Command20_Click();
  EXPECT_FALSE(f->SSPanel8->isHidden());

  clickCell(f->Grid2, 4, 1);
  const std::string line = cell(f->Grid2, 4, 1);
  const std::string type = cell(f->Grid2, 4, 0);
  f->Command20->click();
  EXPECT_TRUE(f->SSPanel8->isHidden());
  EXPECT_EQ(f->card().CurrentRecordNumber, recipe_card::RecipeIndexLine::recordNumber(line));
  EXPECT_EQ(f->Combo1->currentText().toStdString(), type);
  EXPECT_EQ(f->Combo2->text().toStdString(), line);
}

TEST_F(SearchWindow, TheHeaderChoosesNothing) {
  wordSearch(QStringLiteral("egg"));
  f->Grid1->setHeaderSort(false);
  // A header click after a row was chosen takes the choice away.
  clickCell(f->Grid1, 2, 1);
  ASSERT_TRUE(f->Command15->isEnabled());
  clickCell(f->Grid1, 0, 1);
  EXPECT_FALSE(f->Command15->isEnabled());
  EXPECT_EQ(f->SelectedResultRow, 0);
  f->Command15_Click();
  EXPECT_FALSE(f->SSPanel2->isHidden());
  // A double-click on the header opens nothing.
  doubleClickCell(f->Grid1, 0, 0);
  EXPECT_FALSE(f->SSPanel2->isHidden());
  EXPECT_EQ(f->card().CurrentRecordNumber, 0);

  // The space bar chooses the row the keyboard is on.
  f->Grid1->setFocus();
  f->Grid1->setRow(2);
  QTest::keyClick(f->Grid1, Qt::Key_Space);
  EXPECT_TRUE(f->Command15->isEnabled());
  f->Command15->click();
  EXPECT_EQ(f->card().CurrentRecordNumber,
            recipe_card::RecipeIndexLine::recordNumber(cell(f->Grid1, 2, 1)));

  // The right button opens the options popup and chooses nothing.
  f->mOsr_Click();
  f->Command11->click();
  clickCell(f->Grid1, 1, 1, Qt::RightButton);
  EXPECT_EQ(f->popups.size(), 1u);
  EXPECT_FALSE(f->Command15->isEnabled());
}

TEST_F(SearchWindow, EnterRunsOneSearch) {
  // In the word box.
  f->mOsr_Click();
  f->Command11->click();
  f->Text10->setText(QStringLiteral("soup"));
  fx.desktop.clearCalls();
  QTest::keyClick(f->Text10, Qt::Key_Return);
  settle();
  EXPECT_EQ(busyPointers(), 1);
  EXPECT_EQ(f->Grid1->rows(), 2);
  EXPECT_EQ(f->Text10->text(), QStringLiteral("soup"));
  f->Command13->click();

  // Anywhere in the ingredient panel Enter runs the search by type once.
  f->mOsr_Click();
  f->Command12->click();
  f->Text12->setText(QStringLiteral("eggs"));
  f->Combo7->setCurrentText(QString::fromStdString(kSalads));
  for (QWidget* w : std::initializer_list<QWidget*>{f->Text12, f->Text13, f->Combo7, f->Command22}) {
    fx.desktop.clearCalls();
    QTest::keyClick(w, Qt::Key_Return);
    settle();
    EXPECT_EQ(busyPointers(), 1) << w->objectName().toStdString();
    EXPECT_EQ(f->Grid2->rows(), 3) << w->objectName().toStdString();
    EXPECT_EQ(f->Label7->text().left(7), QStringLiteral("By Type"));
  }
  // Enter in its result grid too; in the word grid it does nothing.
  fx.desktop.clearCalls();
  QTest::keyClick(f->Grid2, Qt::Key_Return);
  settle();
  EXPECT_EQ(busyPointers(), 1);

  // A refused search asks once.
  f->Combo7->setCurrentText(QString());
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Select Type of Recipe to Search"));
  QTest::keyClick(f->Text13, Qt::Key_Return);
  settle();
  f->Command21->click();

  f->mOsr_Click();
  f->Command11->click();
  fx.desktop.clearCalls();
  QTest::keyClick(f->Grid1, Qt::Key_Return);
  settle();
  EXPECT_EQ(busyPointers(), 0);
}

TEST_F(SearchWindow, TheSaveQuestionComesFirst) {
  // Show a recipe, then change it.
  wordSearch(QStringLiteral("tomato"));
  clickCell(f->Grid1, 1, 1);
  f->Command15->click();
  ASSERT_EQ(f->card().CurrentRecordNumber, 6);
  const MenuState before = menuState(*f);
  f->card().enterModifyMode();
  f->card().boxes.Text5[1] = "heavy cream";
  f->card().RecipeChanged = 1;

  // Cancel: no search; the card keeps its work, the menus as they were.
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f->mOsr_Click();
  EXPECT_TRUE(f->SSPanel6->isHidden());
  EXPECT_TRUE(f->card().hasUnsavedWork());
  EXPECT_EQ(menuState(*f).visible, before.visible);
  EXPECT_TRUE(f->mOCB->isEnabled());
  EXPECT_FALSE(f->mOsr->isChecked());

  // Yes: saved; the result grids start afresh and the search is up, with
  // "Searc&h" checked and the cookbook menus disabled.
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save Current Recipe"));
  f->mOsr_Click();
  EXPECT_FALSE(f->card().hasUnsavedWork());
  EXPECT_FALSE(f->SSPanel6->isHidden());
  EXPECT_TRUE(f->mOsr->isChecked());
  EXPECT_FALSE(f->mOCB->isEnabled());
  EXPECT_FALSE(f->mOCBTle->isEnabled());
  EXPECT_FALSE(f->mOCr->isVisible());
  EXPECT_EQ(f->Grid1->rows(), 2);
  EXPECT_TRUE(f->Grid1->isHidden());
  EXPECT_TRUE(cell(f->Grid1, 1, 1).empty());
  f->Command18->click();
  EXPECT_TRUE(f->mOCB->isEnabled());
  recipe_card::RecipeRecord saved;
  auto data = recipe_card::RecipeDataFile::open(1);
  ASSERT_TRUE(data && data->readRecord(6, saved));
  EXPECT_EQ(saved.Ingredient[1].substr(0, 11), "heavy cream");
}

TEST_F(SearchWindow, RefusedSaveStopsTheSearch) {
  // A new recipe without a name cannot be saved.
  f->card().boxes.Combo1 = "Breads";
  f->card().SelectedRecipeType = "Breads";
  f->card().enterCreateMode();
  f->card().boxes.Text5[0] = "flour";
  f->card().RecipeChanged = 1;
  f->ShowCardState();
  const MenuState before = menuState(*f);
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save Current Recipe"))
      .answerMsgBox(platform::OK, QStringLiteral("Please enter Recipe Name in order to save!"));
  f->mOsr_Click();
  EXPECT_TRUE(f->SSPanel6->isHidden());
  EXPECT_EQ(menuState(*f), before);
  EXPECT_TRUE(f->card().hasUnsavedWork());
}

TEST_F(SearchWindow, SearchBoxesTakeTheHighlightAndLoseASingleBlank) {
  struct Panel {
    QPushButton* opens;
    std::vector<QLineEdit*> boxes;
    QWidget* beside;  // a button of the panel the focus leaves a box for
    QPushButton* closes;
  };
  const Panel panels[] = {{f->Command11, {f->Text10}, f->Command14, f->Command13},
                          {f->Command12, {f->Text12, f->Text13, f->Text14}, f->Command19, f->Command21}};
  for (const Panel& p : panels) {
    f->mOsr_Click();
    p.opens->click();
    settle();
    for (QLineEdit* box : p.boxes) {
      SCOPED_TRACE(box->objectName().toStdString());
      p.beside->setFocus(Qt::TabFocusReason);
      box->setText(QStringLiteral(" "));
      box->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(box->text().isEmpty());
      EXPECT_EQ(sections::backColor(box), platform::QBColor(14));
      box->setText(QStringLiteral("  "));
      p.beside->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(sections::backColor(box), sections::backColor(f->Text11));
      box->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(box->text(), QStringLiteral("  "));  // only a single blank goes
    }
    // The window's return from another window is no new focus.
    QLineEdit* box = p.boxes.front();
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral(" "));
    QWidget other;
    other.resize(100, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), QStringLiteral(" "));
    p.closes->click();
    settle();
  }
}

TEST(SearchWindowFullScreen, SearchPanelsCoverTheStretchedCardPanel) {
  Form5Fixture fx;
  fx.screen = QSize(1440, 900);
  auto& f = fx.open(true);
  f.showMaximized();
  f.resize(1400, 860);
  settle();
  f.Form_Activate();
  settle();
  f.mOsr_Click();
  f.Command12->click();
  EXPECT_EQ(f.SSPanel8->geometry(), f.Panel3D1->geometry());
  f.Command21->click();
  f.mOsr_Click();
  f.Command11->click();
  EXPECT_EQ(f.SSPanel2->geometry(), f.Panel3D1->geometry());
  EXPECT_GT(f.SSPanel2->width(), 644);  // wider than its design width in pixels
}

// The ingredient search's options frame, greyed while one term is typed,
// still reads on every panel colour in both display modes and at every
// screen size: see form5_options_frame_reads.h.
TEST(Form5SearchColours, TheOptionsFrameReadsDisabledAndEnabled) { expectTheOptionsFrameReads(); }

// Pictures to look at by eye: with TAV_FORM5_SHOTS naming a folder, both
// search panels with their results.
TEST_F(SearchWindow, GrabsBothPanels) {
  const char* folder = std::getenv("TAV_FORM5_SHOTS");
  if (!folder) GTEST_SKIP() << "TAV_FORM5_SHOTS not set";
  const QString dir = QString::fromLocal8Bit(folder) + QLatin1Char('/');
  wordSearch(QStringLiteral("egg"));
  clickCell(f->Grid1, 2, 1);
  EXPECT_TRUE(f->grab().save(dir + QStringLiteral("form5_word_search.png")));
  f->Command13->click();
  ingredientSearch(QStringLiteral("zucchini"), QStringLiteral("eggs"));
  QTest::mouseClick(f->SSOption1[1], Qt::LeftButton);
  f->Command22->click();
  clickCell(f->Grid2, 1, 1);
  EXPECT_TRUE(f->grab().save(dir + QStringLiteral("form5_ingredient_search.png")));
  f->Command21->click();
  f->mOsr_Click();
  EXPECT_TRUE(f->grab().save(dir + QStringLiteral("form5_search_options.png")));
}
