// Every section window lives for the run: opened, changed, left without
// saving and opened again, it shows what is stored, as at its first
// opening, and nothing of what the user left on it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/foodg_fixture.h"
#include "food_guides/window/convform.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "recipe_window/window/form5_fixture.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/cookbook_builder.h"
#include "support/shown_values.h"
#include "support/user_input.h"

namespace {

using platform::No;
using namespace testing_support;

// Opens the window, lets `change` work on it and `leave` take it down
// without saving, then opens it again: it shows what a window made anew
// shows on the same files.
template <class Fixture>
void leftAndOpenedAgain(Fixture& fx, const std::function<void(Fixture&)>& change,
                        const std::function<void(Fixture&)>& leave) {
  auto& w = fx.open();
  const auto first = shownValues(&w);
  change(fx);
  ASSERT_NE(shownValues(&w), first) << "the change showed nothing";
  leave(fx);
  ASSERT_FALSE(w.isLoaded());
  EXPECT_EQ(fx.desktop.pendingAnswers(), 0u);

  auto used = std::move(fx.form);
  fx.form = std::make_unique<typename Fixture::Window>();
  fx.openAgain();
  const auto stored = shownValues(fx.form.get());
  fx.form->mOe_Click();  // nothing changed: nothing asked
  ASSERT_FALSE(fx.form->isLoaded());
  fx.form = std::move(used);

  fx.openAgain();
  const auto again = shownValues(fx.form.get());
  std::set<std::string> names;
  for (const auto* values : {&stored, &again})
    for (const auto& [name, value] : *values) names.insert(name);
  for (const std::string& name : names) {
    const auto a = stored.find(name), b = again.find(name);
    EXPECT_EQ(b == again.end() ? "(none)" : b->second, a == stored.end() ? "(none)" : a->second) << name;
  }
}

struct ConvformFixture : SectionFixture<Convform> {
  ConvformFixture() : SectionFixture(shell::Section::MeasurementGuide) {}
};

TEST(SectionWindows, ASecondOpeningShowsWhatIsStoredAndNothingLeftBehind) {
  const std::pair<const char*, std::function<void()>> windows[] = {
      {"Recipe File",
       [] {
         Form5Fixture fixture;
         ASSERT_TRUE(CookbookBuilder()
                         .recipe("Appetizers and beverages", "Dip", 1, Recipe().line(1, "1.5", "cup", "sour cream"))
                         .write());
         leftAndOpenedAgain<Form5Fixture>(
             fixture,
             [](Form5Fixture& fx) {
               Form5& f = *fx.form;
               click(f.Command1);  // Create
               typeInto(f.Text8, QStringLiteral("Lemon Tart"));
               enter(f.Text8);
               typeInto(f.Text1[0], QStringLiteral("1.5"));
               typeInto(f.Text2, QStringLiteral("Bake."));
             },
             [](Form5Fixture& fx) {
               fx.desktop.answerMsgBox(No, QStringLiteral("Save Current Recipe"));
               fx.form->Command3->click();  // Exit
             });
       }},
      {"Shopping List Maker",
       [] {
         ShoplistFixture fixture;
         leftAndOpenedAgain<ShoplistFixture>(
             fixture,
             [](ShoplistFixture& fx) {
               Shoplist& w = *fx.form;
               fx.typeItem(QStringLiteral("Milk"));
               fx.typeItem(QStringLiteral("Eggs"));
               click(w.SSOption1[1]);  // alphabetically
               typeInto(w.Text1[0], QStringLiteral("Bre"));
               w.Command1[7]->click();  // Quick Select, left open
               click(w.SSCheck1[3]);
             },
             [](ShoplistFixture& fx) {
               fx.desktop.answerMsgBox(No, QStringLiteral("Save changes made to Grocery Item Grid before exiting?"));
               fx.form->Toolbar1_ButtonClick(1);  // a section button, over the open screen
             });
       }},
      {"Menu Planner",
       [] {
         ZcalandarFixture fixture;
         leftAndOpenedAgain<ZcalandarFixture>(
             fixture,
             [](ZcalandarFixture& fx) {
               typeInto(fx.form->Text1[0], QStringLiteral("Oatmeal"));
               typeInto(fx.form->Text1[7], QStringLiteral("Soup"));
               click(fx.form->Command4);  // Edit Lists, left open
             },
             [](ZcalandarFixture& fx) {
               fx.desktop.answerMsgBox(No, QStringLiteral("Save changes/entries before next action or exiting?"));
               fx.form->Toolbar1_ButtonClick(1);
             });
       }},
      {"Emergency Storage",
       [] {
         Form24Fixture fixture;
         leftAndOpenedAgain<Form24Fixture>(
             fixture,
             [](Form24Fixture& fx) {
               Form24& f = *fx.form;
               fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Replace Item Titles with Default Titles?"));
               fx.click(f.Command4);
               f.Text2->setFocus();
               f.Text2->selectAll();
               fx.type(f.Text2, QStringLiteral("4"));
               fx.clickCell(2, 5);  // the calendar, left open
             },
             [](Form24Fixture& fx) {
               fx.desktop.answerMsgBox(No, QStringLiteral("Save changes made to Food Storage data before exiting?"));
               fx.form->Toolbar1_ButtonClick(1);
             });
       }},
      {"Food Guide",
       [] {
         FoodgFixture fixture;
         leftAndOpenedAgain<FoodgFixture>(
             fixture, [](FoodgFixture& fx) { click(fx.form->Command3); },  // Common Measures
             [](FoodgFixture& fx) { fx.form->Command1->click(); });
       }},
      {"Food Measurement Guide",
       [] {
         ConvformFixture fixture;
         leftAndOpenedAgain<ConvformFixture>(
             fixture,
             [](ConvformFixture& fx) {
               click(fx.form->Option3D1[11]);
               typeInto(fx.form->Text1, QStringLiteral("2"));
             },
             [](ConvformFixture& fx) { fx.form->mOex_Click(); });
       }},
  };
  for (const auto& [name, run] : windows) {
    SCOPED_TRACE(name);
    run();
  }
}

// The control that holds the focus, named by its path in its window: a
// part of a control (a calendar's days, a combo box's line) is told by the
// control it belongs to.
std::string focusPlace() {
  std::string path;
  for (QWidget* w = QApplication::focusWidget(); w && !w->isWindow(); w = w->parentWidget())
    if (!w->objectName().isEmpty())
      path = w->objectName().toStdString() + (path.empty() ? "" : "/" + path);
  return path.empty() ? "(none)" : path;
}

// Opens the window, moves the focus elsewhere (by `move`, else three Tabs),
// leaves by Exit and opens the window again: it starts with the focus where
// the first opening did.
template <class Fixture>
void startsWhereTheFirstOpeningDid(bool fullScreen,
                                   const std::function<void(Fixture&)>& move = {}) {
  SCOPED_TRACE(fullScreen ? "full screen" : "smaller screen");
  Fixture fx;
  auto& w = fx.open(fullScreen);
  const std::string first = focusPlace();
  if (move)
    move(fx);
  else
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  settle();
  ASSERT_NE(focusPlace(), first) << "the focus did not move";
  w.mOe_Click();
  ASSERT_FALSE(w.isLoaded());
  fx.openAgain();
  EXPECT_EQ(focusPlace(), first);
}

TEST(SectionWindows, ASecondOpeningStartsWithTheFocusOfTheFirst) {
  const std::pair<const char*, std::function<void(bool)>> windows[] = {
      {"Recipe File",
       [](bool fullScreen) {
         startsWhereTheFirstOpeningDid<Form5Fixture>(fullScreen, [](Form5Fixture& fx) {
           // Tab out of the type box with no command chosen: the window
           // asks for one and moves the focus to the commands.
           fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Select Command Button"));
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         });
       }},
      {"Shopping List Maker",
       [](bool fullScreen) { startsWhereTheFirstOpeningDid<ShoplistFixture>(fullScreen); }},
      {"Menu Planner",
       [](bool fullScreen) { startsWhereTheFirstOpeningDid<ZcalandarFixture>(fullScreen); }},
      {"Emergency Storage",
       [](bool fullScreen) { startsWhereTheFirstOpeningDid<Form24Fixture>(fullScreen); }},
      {"Food Guide",
       [](bool fullScreen) { startsWhereTheFirstOpeningDid<FoodgFixture>(fullScreen); }},
      {"Food Measurement Guide",
       [](bool fullScreen) { startsWhereTheFirstOpeningDid<ConvformFixture>(fullScreen); }},
  };
  for (const auto& [name, run] : windows) {
    SCOPED_TRACE(name);
    for (bool fullScreen : {false, true}) run(fullScreen);
  }
}

}  // namespace
