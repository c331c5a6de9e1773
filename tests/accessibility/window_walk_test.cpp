// The accessibility walk: every window of the program, in each of the
// states a user meets it in, read through Qt's accessibility interfaces as a
// screen reader reads it. No control that a user can work may be without a
// name. A window joins the walk by its entry in kWindows.
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "food_guides/foodg_fixture.h"
#include "backup/window/backup1.h"
#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/window/convform.h"
#include "platform/activation.h"
#include "platform/grid/grid.h"
#include "platform/spelling/correction_dialog.h"
#include "recipe_window/dialogs/copyfrm1.h"
#include "recipe_window/dialogs/importfrm.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/hinfo1.h"
#include "shell/about1.h"
#include "shell/startfrm.h"
#include "shopping_list/window/open1.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/accessibility.h"
#include "support/cookbook_builder.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

namespace {

// Reads the window as it stands; `view` names the state for the report.
using ReadView = std::function<void(const std::string& view, QWidget* window)>;

struct WalkedWindow {
  const char* name;
  // Makes the window in a fresh program folder and reads it in each state.
  std::function<void(const ReadView&)> walk;
};

// Each panel shown over the window in turn and read, then put back.
template <size_t N>
void readPanels(const ReadView& read, QWidget* window, QWidget* const (&panels)[N]) {
  for (QWidget* panel : panels) {
    const bool shown = panel->isVisible();
    panel->show();
    panel->raise();
    read(panel->objectName().toStdString(), window);
    panel->setVisible(shown);
  }
}

void walkMainScreen(const ReadView& read) {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  platform::ActivationTracker::instance().reset();
  Startfrm main([] { return QSize(1600, 1000); }, [] { return QStringLiteral("M/d/yy"); });
  main.setProgramEnd([] {});
  main.Form_Load();
  main.show();
  settle();
  platform::ActivationTracker::instance().windowActivated(&main);
  read("as loaded", &main);
  main.mOBC_Click();
  read("background selector", &main);
}

void walkRecipeFile(const ReadView& read) {
  Form5Fixture fx;
  TestForm5& f = fx.open();
  read("card", &f);
  // The panels that take the card's place, one after another.
  QWidget* const panels[] = {f.SSPanel6, f.SSPanel2,  f.SSPanel7,  f.SSPanel8,  f.SSPanel9,
                             f.SSPanel5, f.SSPanel10, f.SSPanel11, f.SSPanel12, f.SSPanel80,
                             f.SSPanel13};
  readPanels(read, &f, panels);
}

void walkFoodGuide(const ReadView& read) {
  FoodgFixture fx;
  TestFoodg& f = fx.open();
  read("Daily Food Guide", &f);
  for (QPushButton* b : {f.Command3, f.Command4, f.Command5, f.Command6}) {
    b->click();
    read(f.Panel3D1->caption().toStdString(), &f);
  }
}

void walkShoppingList(const ReadView& read) {
  ShoplistFixture fx;
  ASSERT_TRUE(testing_support::CookbookBuilder(1)
                  .recipe("Breads", "Corn Bread", 2,
                          testing_support::Recipe()
                              .line(1, "1.5", "Cup(s)", "flour")
                              .line(2, "1", "cup", "chopped nuts (optional)"))
                  .write());
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));
  read("list", &w);
  // The amount keys uncovered, then the calendar.
  fx.clickCell(1, 1);
  read("amount keys", &w);
  w.Text1_Click(2);
  read("calendar", &w);
  w.HideCalendar();
  w.mOSel_Click();
  read("Quick Select", &w);
  w.mOSel_Click();
  w.mOR_Click();
  read("Recipe Select", &w);
  // The ingredient boxes of a chosen recipe, captioned by the program.
  for (auto [box, text] : {std::pair{w.Combo2, "Breads"}, std::pair{w.Combo3, "Corn Bread"}}) {
    const int i = box->findText(QString::fromLatin1(text), Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << text;
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  ASSERT_TRUE(w.SSCheck2[0]->isVisible());
  read("Recipe Select, a recipe chosen", &w);
  w.mOR_Click();
  w.mOBC_Click();
  read("Grid Background Selector", &w);
  w.Command16_Click(3);
  w.mOPrt_Click();
  read("print panel", &w);
}

void walkMenuPlanner(const ReadView& read) {
  ZcalandarFixture fx;
  TestZcalandar& f = fx.open();
  read("day", &f);
  QWidget* const panels[] = {f.Panel3D3, f.SSPanel3, f.Grid1, f.SSPanel6, f.SSPanel80};
  readPanels(read, &f, panels);
  // Edit Lists as its command opens it, with the instructions it writes.
  f.mOV_Click();
  read("Edit Lists", &f);
}

void walkEmergencyStorage(const ReadView& read) {
  Form24Fixture fx;
  std::string table;
  for (int k = 0; k < 480; ++k) table += k == 8 ? "\"Rice\"\r\n" : "\"\"\r\n";
  fx.folder.write("EmerE1.Fil", table);
  TestForm24& f = fx.open();
  read("All view", &f);
  f.Command3D1[1]->click();
  read("Food view", &f);
  f.Command3D1[0]->click();
  fx.clickCell(2, 5);  // a date cell opens the calendar
  read("calendar", &f);
  f.mOGB_Click();
  read("grid background selector", &f);
  f.Command16_Click(3);
  f.Command1_Click();
  read("print panel", &f);
}

void walkMeasurementGuide(const ReadView& read) {
  testing_support::SectionFixture<Convform> fx(shell::Section::MeasurementGuide);
  auto& f = fx.open();
  read("Single Entry", &f);
  f.engine.screen.Text1 = "2";
  f.Option3D1_Click(11);
  read("a result", &f);
  f.mODo_Click();
  f.engine.screen.Text1 = "1";
  f.engine.screen.Text2 = "3";
  f.Option3D1_Click(12);
  read("a range table", &f);
}

template <typename Dialog>
void walkDialog(const ReadView& read, std::function<void(Dialog&)> prepare = {}) {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  HINFO1::ResetAll();
  Dialog d;
  if (prepare) prepare(d);
  d.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
  read("as shown", &d);
}

const WalkedWindow kWindows[] = {
    {"Startfrm", walkMainScreen},
    {"Form5", walkRecipeFile},
    {"Foodg", walkFoodGuide},
    {"Convform", walkMeasurementGuide},
    {"Shoplist", walkShoppingList},
    {"Open1",
     [](const ReadView& read) {
       walkDialog<Open1>(read, [](Open1& d) { d.Text2->setText(QStringLiteral("09Dec26.Lst")); });
     }},
    {"Zcalandar", walkMenuPlanner},
    {"Form24", walkEmergencyStorage},
    {"Importfrm", [](const ReadView& read) { walkDialog<Importfrm>(read); }},
    {"Backup1",
     [](const ReadView& read) {
       // Both directions, the restore with its status line and progress shown.
       walkDialog<Backup1>(read);
       walkDialog<Backup1>(read, [](Backup1& d) {
         HINFO1::BackupMode = 1;
         HINFO1::CurrentCookbook = 3;
         HINFO1::RestoreFlag = 99;
         d.Form_Load();
         d.setStatus(QStringLiteral("Restoring Recipe Files"));
         d.showStatus(true);
         d.showProgress(true);
       });
     }},
    {"Copyfrm1", [](const ReadView& read) { walkDialog<Copyfrm1>(read); }},
    {"About1",
     [](const ReadView& read) {
       walkDialog<About1>(read, [](About1& d) {
         // The box sizes itself on the main screen's recorded size.
         HINFO1::MainWidth = 12000;
         HINFO1::MainHeight = 9000;
         d.Form_Load();
       });
     }},
    {"SpellCorrectionDialog",
     [](const ReadView& read) {
       walkDialog<platform::spelling::SpellCorrectionDialog>(read, [](auto& d) {
         d.present({"2 cups flowr, sifted", 7, 5, "flowr", {"flour", "flower"}}, {});
       });
     }},
};

class WindowWalk : public testing::TestWithParam<WalkedWindow> {};

}  // namespace

TEST_P(WindowWalk, EveryControlHasANameAndEveryCaptionIsReadAsItShows) {
  int views = 0;
  GetParam().walk([&](const std::string& view, QWidget* window) {
    settle();
    ++views;
    const testing_support::AccessibleReading read = testing_support::readWindow(window);
    EXPECT_GT(read.controls, 0) << view;
    EXPECT_EQ(read.unnamed, std::vector<std::string>{}) << GetParam().name << ", " << view;
    EXPECT_EQ(read.hiddenTexts, std::vector<std::string>{}) << GetParam().name << ", " << view;
  });
  EXPECT_GT(views, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowWalk, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WalkedWindow>& walked) {
                           return std::string(walked.param.name);
                         });
