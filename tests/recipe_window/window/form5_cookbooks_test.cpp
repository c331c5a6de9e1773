// Cookbooks, their titles, the lists the start-up fills and the panel colour.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "form5_fixture.h"
#include "platform/file_io.h"
#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "support/beside_panel.h"
#include "support/cookbook_builder.h"
#include "support/keyboard_reach.h"
#include "support/user_input.h"

namespace {
std::vector<QString> items(QComboBox* c) {
  std::vector<QString> out;
  for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i));
  return out;
}
std::string counted(std::string_view text) {
  std::string r;
  r += static_cast<char>(text.size());
  r += '\0';
  r += text;
  return r;
}
int checkedCookbook(const Form5& f) {
  int checked = 0;
  for (int i = 1; i <= 8; ++i)
    if (f.mOCB1[i]->isChecked()) checked = checked ? -1 : i;
  return checked;
}
}  // namespace

TEST(Form5Cookbooks, StartUpCaptionMenuAndLists) {
  Form5Fixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(1), "  Family Favourites  "));
  ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(2), "Soups & Stews"));
  auto& f = fx.open();
  EXPECT_EQ(HINFO1::CurrentCookbook, 1);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavolette - Recipe File - Cookbook #1 - Family Favourites"));
  EXPECT_EQ(checkedCookbook(f), 1);
  EXPECT_EQ(f.mOCB1[1]->text(), QStringLiteral("Cookbook #1 -   Family Favourites  "));
  EXPECT_EQ(f.mOCB1[2]->text(), QStringLiteral("Cookbook #2 - Soups && Stews"));
  EXPECT_EQ(f.mOCB1[8]->text(), QStringLiteral("Cookbook #8 - "));

  const auto units = items(f.Combo4);
  EXPECT_EQ(units.front(), QStringLiteral("Cake(s)"));
  EXPECT_EQ(units[1], QStringLiteral("Casserole(s)"));
  EXPECT_EQ(units.back(), QStringLiteral("Serving(s)"));
  EXPECT_EQ(items(f.Combo3).front(), QStringLiteral("1/8"));
  EXPECT_EQ(items(f.Combo3).back(), QStringLiteral("2"));
  EXPECT_EQ(items(f.Combo6)[3], QStringLiteral("dashes"));
  EXPECT_EQ(items(f.Combo1).front(), QStringLiteral("Appetizers and beverages"));
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Recipe Files"));
}

TEST(Form5Cookbooks, FamilyNameLeadsTheCaption) {
  Form5Fixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, "Rossi"));
  auto& f = fx.open();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rossi Tavolette - Recipe File - Cookbook #1 - "));
}

TEST(Form5Cookbooks, ChoosingACookbookStoresItAndStartsAfresh) {
  Form5Fixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(3), "Baking"));
  ASSERT_TRUE(SettingsStore::writeText(settings::ShoppingCookbookSetting, " 6"));
  auto& f = fx.open();
  // Search results of the cookbook before.
  f.Panel3D1->hide();
  f.SSPanel2->show();
  f.Grid1->setRows(5);
  f.Grid1->show();
  f.Label32->setText(QStringLiteral("4 Matches"));
  f.List1->addItem(QStringLiteral("Old line"));
  f.mOsr->setChecked(true);

  f.mOCB1_Click(3);
  EXPECT_EQ(fx.recordBytes("GColor4.Fil", 40, 1).substr(0, 4), counted(" 3"));
  EXPECT_EQ(SettingsStore::readText(settings::ShoppingCookbookSetting), " 6");
  EXPECT_EQ(HINFO1::CurrentCookbook, 3);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavolette - Recipe File - Cookbook #3 - Baking"));
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  EXPECT_EQ(checkedCookbook(f), 3);
  EXPECT_FALSE(f.SSPanel2->isVisible());
  EXPECT_TRUE(f.Panel3D1->isVisible());
  EXPECT_FALSE(f.Grid1->isVisible());
  EXPECT_EQ(f.Grid1->rows(), 1);
  EXPECT_TRUE(f.Label32->text().isEmpty());
  EXPECT_EQ(f.List1->count(), 0);
  EXPECT_FALSE(f.mOsr->isChecked());
  EXPECT_TRUE(f.Command1->isEnabled());
  EXPECT_TRUE(f.Command2->isEnabled());

  f.mOCB1_Click(5);
  for (QComboBox* c : {f.Combo1, f.Combo7}) EXPECT_EQ(c->count(), 22);
  for (QComboBox* c : f.Combo8) EXPECT_EQ(c->count(), 22);
  EXPECT_EQ(f.Combo3->count(), 14);
  EXPECT_EQ(f.Combo4->count(), 9);
  EXPECT_EQ(f.Combo5->count(), 17);
  EXPECT_EQ(f.Combo6->count(), 17);
  EXPECT_EQ(checkedCookbook(f), 5);
}

TEST(Form5Cookbooks, UnsavedWorkIsAskedAboutAndCancelKeepsTheCookbook) {
  Form5Fixture fx;
  auto& f = fx.open();
  f.card().RecipeChanged = 1;
  f.card().boxes.Text3 = "350";
  f.ShowCardState();
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f.mOCB1_Click(2);
  EXPECT_EQ(HINFO1::CurrentCookbook, 1);
  EXPECT_EQ(f.Text3->text(), QStringLiteral("350"));
  EXPECT_EQ(SettingsStore::readText(settings::RecipeCookbookSetting), "");
  // Chosen from the menu and cancelled, the check stays on the cookbook in use.
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f.mOCB1[2]->trigger();
  EXPECT_EQ(HINFO1::CurrentCookbook, 1);
  EXPECT_EQ(checkedCookbook(f), 1);

  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"));
  f.mOCB1_Click(2);
  EXPECT_EQ(HINFO1::CurrentCookbook, 2);
  EXPECT_TRUE(f.Text3->text().isEmpty());
}

TEST(Form5Cookbooks, ACookbookNumberNoCookbookHasFallsBackToTheFirst) {
  for (const char* stored : {"", " 0", " 9", "abc"}) {
    Form5Fixture fx;
    ASSERT_TRUE(SettingsStore::writeText(settings::RecipeCookbookSetting, stored));
    auto& f = fx.open();
    EXPECT_EQ(HINFO1::CurrentCookbook, 1) << stored;
    EXPECT_EQ(checkedCookbook(f), 1) << stored;
  }
}

TEST(Form5Cookbooks, TitlesRoundTripThroughRecordsTwoToNine) {
  Form5Fixture fx;
  ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(4), "Old Title"));
  auto& f = fx.open();
  f.mOCBTle_Click();
  ASSERT_TRUE(f.SSPanel12->isVisible());
  EXPECT_EQ(f.Text17[3]->text(), QStringLiteral("Old Title"));

  const QString thirty = QStringLiteral("Cakes, Cookies & Sweet Breads!");
  ASSERT_EQ(thirty.size(), 30);
  f.Text17[0]->setText(QStringLiteral(" Breakfast "));
  f.Text17[1]->setText(thirty);
  f.Text17[3]->clear();
  // A 31st typed character is refused.
  f.Text17[1]->setFocus();
  f.Text17[1]->end(false);
  QTest::keyClicks(f.Text17[1], QStringLiteral("x"));
  EXPECT_EQ(f.Text17[1]->text(), thirty);

  f.SSCommand4_Click();
  EXPECT_FALSE(f.SSPanel12->isVisible());
  EXPECT_EQ(fx.recordBytes("GColor4.Fil", 40, 2).substr(0, 13), counted(" Breakfast "));
  EXPECT_EQ(fx.recordBytes("GColor4.Fil", 40, 3).substr(0, 32), counted(thirty.toStdString()));
  EXPECT_EQ(fx.recordBytes("GColor4.Fil", 40, 5).substr(0, 2), counted(""));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavolette - Recipe File - Cookbook #1 - Breakfast"));
  EXPECT_EQ(f.mOCB1[1]->text(), QStringLiteral("Cookbook #1 -  Breakfast "));
  EXPECT_EQ(f.mOCB1[2]->text(), QStringLiteral("Cookbook #2 - Cakes, Cookies && Sweet Breads!"));
  EXPECT_EQ(f.mOCB1[4]->text(), QStringLiteral("Cookbook #4 - "));
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());

  // "&Close" leaves the file as it was.
  const std::string before = fx.folder.bytes("GColor4.Fil");
  f.mOCBTle_Click();
  f.Text17[0]->setText(QStringLiteral("Changed"));
  f.SSCommand3_Click();
  EXPECT_FALSE(f.SSPanel12->isVisible());
  EXPECT_EQ(fx.folder.bytes("GColor4.Fil"), before);
}

TEST(Form5Cookbooks, TitlesThatCannotBeWrittenAreReportedAndKept) {
  Form5Fixture fx;
  auto& f = fx.open();
  f.mOCBTle_Click();
  f.Text17[0]->setText(QStringLiteral("Lost?"));
  platform::setFaultHook([](platform::FileOp op, const std::string&) {
    return op == platform::FileOp::Write || op == platform::FileOp::Rename;
  });
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("could not be saved"));
  f.SSCommand4_Click();
  platform::setFaultHook({});
  EXPECT_TRUE(f.SSPanel12->isVisible());
  EXPECT_EQ(f.Text17[0]->text(), QStringLiteral("Lost?"));
}

TEST(Form5Colors, DefaultStaysTheWordAndAChosenColourIsStoredAsDigits) {
  {
    Form5Fixture fx;
    ASSERT_TRUE(SettingsStore::writeText(settings::RecipePanelColorSetting, "Default"));
    auto& f = fx.open();
    EXPECT_EQ(sections::backColor(f.SSPanel12), sections::backColor(f.Label2));
    fx.desktop.answerMsgBox(platform::No, QStringLiteral("Select New Color"));
    f.mOC_Click();
    EXPECT_EQ(f.colors.PanelColorChanged, 1);
    fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save changes made to Panel Color?"));
    f.mOe_Click();
    EXPECT_EQ(SettingsStore::readText(settings::RecipePanelColorSetting), "Default");
  }
  {
    Form5Fixture fx;
    auto& f = fx.open();
    // An empty record gives light grey to the panels.
    EXPECT_EQ(sections::backColor(f.Panel3D1), 12632256);
    fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Select New Color")).answerColor(0x80FF80);
    f.mOC_Click();
    for (QWidget* w : std::initializer_list<QWidget*>{f.Panel3D1, f.SSPanel1, f.SSPanel12, f.SSPanel13, f.Frame1})
      EXPECT_EQ(sections::backColor(w), 0x80FF80);
    EXPECT_EQ(sections::backColor(f.SSPanel80), sections::backColor(f.Label2));
    // A cookbook change shows the stored colour again; Exit still asks.
    f.mOCB1_Click(2);
    EXPECT_EQ(sections::backColor(f.Panel3D1), 12632256);
    fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save changes made to Panel Color?"));
    f.mOe_Click();
    EXPECT_EQ(SettingsStore::readText(settings::RecipePanelColorSetting), "12632256");
  }
}

// Saving the titles while a recipe is viewed reloads the window; the card
// then stands as a fresh View leaves it: in View, with the type's recipes
// to choose from, never an empty card whose names are gone.
TEST(Form5Cookbooks, ATitlesSaveWhileViewingLeavesTheTypesRecipesToChooseFrom) {
  Form5Fixture fx;
  ASSERT_TRUE(testing_support::CookbookBuilder()
                  .recipe("Appetizers and beverages", "Tea Punch", 1,
                          testing_support::Recipe().line(1, "1", "qt.", "tea"))
                  .write());
  auto& f = fx.open();
  ASSERT_TRUE(fx.viewFirstRecipe());
  ASSERT_EQ(f.Text5[0]->text(), QStringLiteral("tea"));

  f.mOCBTle_Click();
  f.Text17[0]->setText(QStringLiteral("Family"));
  f.SSCommand4_Click();
  settle();
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("View Recipe"));
  EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Appetizers and beverages"));
  QListWidget* names = f.Combo2->list();
  ASSERT_EQ(names->count(), 1);
  EXPECT_TRUE(names->item(0)->text().startsWith(QStringLiteral("Tea Punch")));
  EXPECT_TRUE(f.Combo2->isVisible() && f.Combo2->listShown());
  // Chosen again, the recipe comes back.
  ASSERT_TRUE(fx.chooseFirstName());
  EXPECT_EQ(f.Text5[0]->text(), QStringLiteral("tea"));
}

// Beside the Cookbook Titles panel the commands the panel's opening leaves
// enabled act as their menu items' handlers do (the Options menu stays live
// beside it): Search, Create and Exit, each after the save question over a
// recipe changed in Modify mode.
TEST(Form5Cookbooks, TheTitlesPanelLeavesTheCommandsBesideItLive) {
  expectCreateSearchAndExitActAsFromTheMenu([](Form5Fixture& fx, Form5& f) {
    testing_support::CookbookBuilder book(1);
    book.recipe("Appetizers and beverages", "Tea Punch", 1,
                testing_support::Recipe().line(1, "2", "cups", "tea"));
    ASSERT_TRUE(book.write());
    ASSERT_TRUE(fx.viewFirstRecipe());
    f.mOMo_Click();
    settle();
    QTest::mouseClick(f.Text5[0], Qt::LeftButton);
    QTest::keyClicks(f.Text5[0], QStringLiteral(" leaves"));
    f.mOCBTle_Click();
    settle();
    ASSERT_TRUE(f.SSPanel12->isVisible());
    fx.desktop.clearCalls();
  });
}

// What the titles panel holds is what lies beside it now: the name box,
// hidden in View mode when the panel opened, shown by Options > Create
// Recipe while the panel stands, is held at once. It takes no click and no
// typing and is drawn as not available, and "Save Changes and Close" then
// saves the titles alone: no recipe is written.
TEST(Form5Cookbooks, ANameBoxShownBesideTheTitlesPanelIsHeldAtOnce) {
  Form5Fixture fx;
  auto& f = fx.open();
  testing_support::CookbookBuilder book(1);
  book.recipe("Appetizers and beverages", "Tea Punch", 1,
              testing_support::Recipe().line(1, "2", "cups", "tea"));
  ASSERT_TRUE(book.write());
  ASSERT_TRUE(fx.viewFirstRecipe());
  ASSERT_FALSE(f.Text8->isVisible());
  const std::string index = fx.folder.bytes("Appenfil.db1");
  const std::string data = fx.folder.bytes("Recipe2.db1");
  f.mOCBTle_Click();
  settle();
  ASSERT_TRUE(f.SSPanel12->isVisible());
  f.mOCr->trigger();
  settle();
  ASSERT_TRUE(f.Text8->isVisible());
  EXPECT_EQ(f.SSPanel4->caption(), QStringLiteral("Create Recipe"));
  EXPECT_TRUE(f.SSPanel12->isAncestorOf(QApplication::focusWidget()));
  EXPECT_TRUE(testing_support::drawnNotAvailable(f.Text8));
  ASSERT_TRUE(testing_support::clickAtVisibleMiddle(&f, f.Text8));
  EXPECT_TRUE(f.SSPanel12->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Z"));
  EXPECT_EQ(f.Text8->text(), QString());
  if (auto* edit = QAccessible::queryAccessibleInterface(f.Text8)->editableTextInterface())
    edit->insertText(0, QStringLiteral("Z"));
  EXPECT_EQ(f.Text8->text(), QString());
  f.Text17[0]->setText(QStringLiteral("Family Dinners"));
  QTest::mouseClick(f.SSCommand4, Qt::LeftButton);
  settle();
  EXPECT_FALSE(f.SSPanel12->isVisible());
  EXPECT_EQ(fx.folder.bytes("Appenfil.db1"), index);
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
  EXPECT_TRUE(fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).empty());
}

// With the Cookbook Titles panel open over the card being made, none of
// the card's boxes beside it edits the recipe: a click in the name box, a
// measure, the cooking time or the yield and the keys typed after it, and
// a screen reader's edit change no box and raise no message; each is drawn
// as not available. Alt+C is the panel's Close.
TEST(Form5Cookbooks, TheTitlesPanelHoldsTheCardBesideIt) {
  Form5Fixture fx;
  auto& f = fx.open();
  fx.desktop.answerMsgBox(platform::OK,
                          QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  f.Command1->click();
  settle();
  f.Text8->setFocus();
  QTest::keyClicks(f.Text8, QStringLiteral("Corn Bread"));
  settle();
  f.mOCBTle_Click();
  settle();
  ASSERT_TRUE(f.SSPanel12->isVisible());
  auto card = [&] {
    return f.Text8->text() + "|" + f.Text1[0]->text() + "|" + f.Text4[0]->text() + "|" +
           f.Text7->text() + "|" + f.Text6->text() + "|" + f.Text2->toPlainText() + "|" +
           f.SSPanel4->caption() + "|" + (f.Command6->isEnabled() ? "save" : "");
  };
  const QString before = card();
  for (QWidget* w : std::initializer_list<QWidget*>{f.Text8, f.Text1[0], f.Text4[0], f.Text7,
                                                    f.Text6, f.Text2}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(testing_support::drawnNotAvailable(w));
    ASSERT_TRUE(testing_support::clickAtVisibleMiddle(&f, w));
    EXPECT_TRUE(f.SSPanel12->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zq"));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
    EXPECT_TRUE(reader->state().disabled);
    if (auto* edit = reader->editableTextInterface()) edit->insertText(0, QStringLiteral("zq"));
    if (auto* act = reader->actionInterface())
      for (const QString& name : act->actionNames()) act->doAction(name);
    settle();
    EXPECT_EQ(card(), before);
    ASSERT_TRUE(f.SSPanel12->isVisible());
  }
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // The button pressed by its key clicks a moment later.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.SSPanel12->isVisible(); }));
  settle();
  EXPECT_EQ(card(), before);
  EXPECT_EQ(f.Text8->text(), QStringLiteral("Corn Bread"));
}

namespace {

// Everything the window offers on and around the card: the type, the recipe
// picker with its list, the name box, the pick lists, the mode, every
// button of the window, every menu item (shown, enabled, checked) with the
// Options menu just opened, and the side toolbar. One entry per control.
std::map<std::string, std::string> offers(Form5& f) {
  f.mO_Click();  // what the Options menu computes as it opens
  std::map<std::string, std::string> o;
  auto flags = [](bool visible, bool enabled, bool checked = false) {
    return std::string(visible ? "shown" : "hidden") + (enabled ? " enabled" : " disabled") +
           (checked ? " checked" : "");
  };
  o["type"] = f.Combo1->currentText().toStdString();
  o["picker"] = f.Combo2->text().toStdString() + " | " + std::to_string(f.Combo2->listCount()) +
                " names" + (f.Combo2->listShown() ? ", open" : "");
  o["name box"] = f.Text8->text().toStdString() + (f.Text8->isVisible() ? " shown" : " hidden");
  o["mode"] = f.SSPanel4->caption().toStdString();
  for (QComboBox* c : {f.Combo3, f.Combo4, f.Combo5, f.Combo6, f.Combo7})
    o[c->objectName().toStdString()] = c->currentText().toStdString() + " | " +
                                       std::to_string(c->count()) +
                                       (c->isVisible() ? " shown" : "");
  for (QAbstractButton* b : f.findChildren<QAbstractButton*>())
    o["button " + b->objectName().toStdString()] =
        flags(b->isVisible(), b->isEnabled(), b->isChecked());
  std::function<void(QMenu*, const std::string&)> walk = [&](QMenu* m, const std::string& path) {
    for (QAction* a : m->actions()) {
      if (a->isSeparator()) continue;
      const std::string name = path + " > " + a->text().toStdString();
      o["menu " + name] = flags(a->isVisible(), a->isEnabled(), a->isChecked());
      if (a->menu()) walk(a->menu(), name);
    }
  };
  for (QAction* a : f.menuBar()->actions()) {
    o["menu " + a->text().toStdString()] = flags(a->isVisible(), a->isEnabled());
    if (a->menu()) walk(a->menu(), a->text().toStdString());
  }
  for (int i = 1; i <= f.toolbars().sideButtonCount(); ++i)
    o["side button " + std::to_string(i)] = flags(true, f.toolbars().sideButton(i)->isEnabled());
  return o;
}

// Each entry where `seen` differs from `fresh`, as "what: seen (fresh: ...)".
std::vector<std::string> differences(const std::map<std::string, std::string>& seen,
                                     const std::map<std::string, std::string>& fresh) {
  std::vector<std::string> out;
  std::map<std::string, std::string> all = seen;
  all.insert(fresh.begin(), fresh.end());
  for (const auto& [what, _] : all) {
    const auto s = seen.find(what), f = fresh.find(what);
    const std::string a = s == seen.end() ? "(none)" : s->second,
                      b = f == fresh.end() ? "(none)" : f->second;
    if (a != b) out.push_back(what + ": " + a + " (fresh: " + b + ")");
  }
  return out;
}

// Cookbook 1: Banana Bread (Breads, record 1), Beef Stew (Stews, record 2);
// cookbook 2: Garden Salad (record 1), Corn Bread (Breads, record 2).
void writeTwoCookbooks() {
  using testing_support::CookbookBuilder;
  using testing_support::Recipe;
  ASSERT_TRUE(CookbookBuilder(1)
                  .recipe("Breads", "Banana Bread", 1, Recipe().line(1, "3", "", "bananas"))
                  .recipe("Stews", "Beef Stew", 2, Recipe().line(1, "1", "lb.", "beef"))
                  .write());
  ASSERT_TRUE(CookbookBuilder(2)
                  .recipe("Salads and salad dressings", "Garden Salad", 1,
                          Recipe().line(1, "1", "", "lettuce"))
                  .recipe("Breads", "Corn Bread", 2, Recipe().line(1, "1.5", "cup", "cornmeal"))
                  .write());
}

}  // namespace

// A cookbook change from each mode leaves the window as a fresh opening of
// the cookbook chosen: no type, no recipe, no mode, and no command offered
// for a recipe of the cookbook left. The type's recipes read afterwards are
// the new cookbook's.
TEST(Form5Cookbooks, ACookbookChangeFromEachModeLeavesWhatAFreshOpeningShows) {
  std::map<std::string, std::string> fresh;
  {
    Form5Fixture fx;
    writeTwoCookbooks();
    ASSERT_TRUE(SettingsStore::writeText(settings::RecipeCookbookSetting, " 1"));
    fresh = offers(fx.open());
    ASSERT_EQ(fresh["mode"], "Recipe Files");
  }
  enum class From { ViewShown, Modify, Create, SearchResultShown };
  const std::pair<From, const char*> cases[] = {
      {From::ViewShown, "View with Corn Bread shown"},
      {From::Modify, "Modify of Corn Bread"},
      {From::Create, "Create with a name typed"},
      {From::SearchResultShown, "a search's result shown"}};
  for (const auto& [from, name] : cases) {
    SCOPED_TRACE(name);
    Form5Fixture fx;
    writeTwoCookbooks();
    ASSERT_TRUE(SettingsStore::writeText(settings::RecipeCookbookSetting, " 2"));
    TestForm5& f = fx.open();
    ASSERT_EQ(HINFO1::CurrentCookbook, 2);
    auto viewCornBread = [&] {
      fx.desktop.answerMsgBox(
          platform::OK, QStringLiteral("No Recipes for Appetizers and beverages were found!"));
      f.Command2->click();
      settle();
      testing_support::choose(f.Combo1, QStringLiteral("Breads"));
      ASSERT_TRUE(fx.chooseFirstName());
      ASSERT_EQ(f.Text5[0]->text(), QStringLiteral("cornmeal"));
    };
    switch (from) {
      case From::ViewShown: viewCornBread(); break;
      case From::Modify:
        viewCornBread();
        f.Command5->click();
        settle();
        ASSERT_EQ(f.SSPanel4->caption(), QStringLiteral("Modify Recipe"));
        break;
      case From::Create:
        fx.desktop.answerMsgBox(
            platform::OK, QStringLiteral("No Recipes for Appetizers and beverages were found!"));
        f.Command1->click();
        settle();
        testing_support::choose(f.Combo1, QStringLiteral("Breads"));
        f.Text8->setFocus();
        QTest::keyClicks(f.Text8, QStringLiteral("Rye"));
        settle();
        ASSERT_EQ(f.SSPanel4->caption(), QStringLiteral("Create Recipe"));
        fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"));
        break;
      case From::SearchResultShown:
        f.Command16->click();
        settle();
        f.Command11->click();
        settle();
        f.Text10->setText(QStringLiteral("corn"));
        f.Command14->click();
        settle();
        ASSERT_EQ(f.Grid1->rows(), 2);
        QTest::mouseClick(f.Grid1->viewport(), Qt::LeftButton, {},
                          f.Grid1->cellRect(1, 0).center());
        settle();
        f.Command15->click();
        settle();
        ASSERT_EQ(f.Text5[0]->text(), QStringLiteral("cornmeal"));
        break;
    }
    f.mOCB1[1]->trigger();
    settle();
    ASSERT_EQ(HINFO1::CurrentCookbook, 1);
    EXPECT_EQ(differences(offers(f), fresh), std::vector<std::string>{});
    EXPECT_EQ(QApplication::focusWidget(), f.Command2);

    // The type's recipes are this cookbook's.
    fx.desktop.answerMsgBox(platform::OK,
                            QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    f.Command2->click();
    settle();
    testing_support::choose(f.Combo1, QStringLiteral("Breads"));
    ASSERT_EQ(f.Combo2->listCount(), 1);
    EXPECT_TRUE(f.Combo2->listItem(0).startsWith(QStringLiteral("Banana Bread")));
  }
}
