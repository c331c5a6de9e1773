// The Recipe File window's print panel with a recipe on the card: the
// openers, the layouts and amount formats through the right engine, the
// additional recipes two to a page, the worksheet, Auto Size, the guide
// lines, the print font shared with the next panel, Esc and printing.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "platform/print/print_control.h"
#include "platform/print/scripted_print_dialogs.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/settings_store.h"
#include "support/cookbook_builder.h"
#include "support/printed_runs.h"

using platform::PrintDocument;
using testing_support::DesktopCall;
using testing_support::ScriptedPrintDialogs;

namespace {

// Two desserts in cookbook 1; the first has 1.5 cups of flour on line 1
// and eggs on line 11.
struct Desserts {
  std::string applePie = recipe_card::RecipeIndexLine::form("Apple Pie", 1);
  std::string bananaBread = recipe_card::RecipeIndexLine::form("Banana Bread", 2);

  // Written into the fixture's program folder, which is the current one.
  explicit Desserts(const testing_support::TempProgramFolder&) {
    using testing_support::Recipe;
    EXPECT_TRUE(testing_support::CookbookBuilder(1)
                    .recipe("Desserts", "Apple Pie", 1,
                            Recipe()
                                .line(1, "1.5", "cup", "Flour")
                                .line(11, "2", "", "Eggs")
                                .directions("Mix and bake."))
                    .recipe("Desserts", "Banana Bread", 2, Recipe().line(1, "3", "", "Bananas"))
                    .write());
  }

  // The card in View mode showing Apple Pie.
  void show(Form5& f) const {
    f.card().enterViewMode();
    f.card().boxes.Combo1 = "Desserts";
    ASSERT_TRUE(f.card().readTypeIndex());
    ASSERT_TRUE(f.card().showRecipe(applePie));
    f.ShowCardState();
  }
};

struct PrintFixture {
  Form5Fixture fx;
  ScriptedPrintDialogs dialogs;
  Desserts desserts{fx.folder};
  TestForm5* form = nullptr;

  explicit PrintFixture(bool printer = true) {
    dialogs.printerInstalled = printer;
    form = &fx.open();
    form->printedOnDate = [] { return std::string("3/14/24"); };
    desserts.show(*form);
  }
  TestForm5& f() { return *form; }
  print_panel::PrintPreviewPanel& panel() { return *form->SSPanel80; }
  const PrintDocument& doc() { return panel().VSPrinter1->document(); }
  void click(QAbstractButton* b) {
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QString display(int i) { return panel().Panel3D80[static_cast<size_t>(i)]->text(); }
};

// Every run of a text, page by page.
struct Found {
  int page;
  const platform::TextRun* run;
};
std::vector<Found> runsOf(const PrintDocument& doc, const QString& text) {
  std::vector<Found> out;
  for (size_t p = 0; p < doc.pages.size(); ++p)
    for (const auto& run : doc.pages[p].texts)
      if (run.text.contains(text)) out.push_back({static_cast<int>(p) + 1, &run});
  return out;
}
bool prints(const PrintDocument& doc, const QString& text) { return !runsOf(doc, text).empty(); }

}  // namespace

TEST(Form5Print, OpeningDrawsTheRecipeOnTheCard) {
  PrintFixture p;
  auto& f = p.f();
  ASSERT_TRUE(f.Command7->isEnabled());
  p.click(f.Command7);

  EXPECT_TRUE(f.SSPanel80->isVisible());
  EXPECT_EQ(f.StatusBar1->panelText(1), QStringLiteral("Print"));
  EXPECT_FALSE(f.mO->isEnabled());
  EXPECT_EQ(f.Combo2->line()->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(p.display(1), QStringLiteral(" 12"));
  EXPECT_EQ(f.SSPanel80->SSOption81->text(), QStringLiteral("All Entries with Data Will Print"));
  EXPECT_TRUE(f.SSOption83[0]->isChecked());
  EXPECT_FALSE(f.SSPanel80->SSCommand80[4]->isEnabled());
  ASSERT_EQ(p.doc().pageCount(), 1);
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Apple Pie")));
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Flour")));
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("1 1/2")));
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Printed on 3/14/24")));

  // Cancel gives the window back.
  p.click(f.SSPanel80->SSCommand80[2]);
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.mO->isEnabled());
  EXPECT_EQ(f.Combo2->line()->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());
}

TEST(Form5Print, EachLayoutRedrawsTheRecipeInItsPlace) {
  PrintFixture p;
  auto& f = p.f();
  f.mOP->trigger();
  struct Case {
    int option;
    bool bottomHalf;
    bool eggsBesideFlour;  // line 11 in the right column
    bool additionalRecipes;
  } cases[] = {{2, false, true, true},
               {3, true, true, true},
               {1, false, false, false},
               {0, false, true, false}};
  for (const Case& c : cases) {
    p.click(f.SSOption83[c.option]);
    EXPECT_EQ(f.PrintLayout, c.option + 1);
    EXPECT_EQ(f.SSPanel80->SSCommand80[4]->isEnabled(), c.additionalRecipes) << c.option;
    const auto name = runsOf(p.doc(), QStringLiteral("Apple Pie"));
    ASSERT_FALSE(name.empty()) << c.option;
    EXPECT_EQ(name[0].run->y > p.doc().pageHeight / 2, c.bottomHalf) << c.option;
    const auto flour = runsOf(p.doc(), QStringLiteral("Flour"));
    const auto eggs = runsOf(p.doc(), QStringLiteral("Eggs"));
    ASSERT_FALSE(flour.empty());
    ASSERT_FALSE(eggs.empty());
    EXPECT_EQ(eggs[0].run->x > flour[0].run->x, c.eggsBesideFlour) << c.option;
  }
}

TEST(Form5Print, AmountFormatLastsAcrossOpeningsButNotAcrossLoads) {
  PrintFixture p;
  auto& f = p.f();
  f.mOP->trigger();
  p.click(f.SSOption80[1]);
  EXPECT_EQ(f.PrintAsFractions, 1);
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("1.5")));
  EXPECT_FALSE(prints(p.doc(), QStringLiteral("1 1/2")));

  f.SSPanel80->SSCommand80_Click(2);
  f.mOP->trigger();
  EXPECT_TRUE(f.SSOption80[1]->isChecked());
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("1.5")));
  f.SSPanel80->SSCommand80_Click(2);

  // A cookbook change loads the window again: fractions, shown and printed.
  f.mOCB1_Click(1);
  EXPECT_EQ(f.PrintAsFractions, 0);
  EXPECT_TRUE(f.SSOption80[0]->isChecked());
  p.desserts.show(f);
  f.mOP->trigger();
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("1 1/2")));
  p.click(f.SSOption80[1]);
  f.SSPanel80->SSCommand80_Click(2);

  // So does closing the window and opening it again.
  f.mOe_Click();
  p.fx.activate(p.fx.main.get());
  p.fx.main->mRF_Click();
  settle();
  EXPECT_EQ(f.PrintAsFractions, 0);
  EXPECT_TRUE(f.SSOption80[0]->isChecked());
}

TEST(Form5Print, AdditionalRecipesTwoToAPageUntilThePanelCloses) {
  PrintFixture p;
  auto& f = p.f();
  f.mOP->trigger();

  // Bottom half: the card's recipe goes to slot 1.
  p.click(f.SSOption83[3]);
  p.click(f.SSPanel80->SSCommand80[4]);
  EXPECT_TRUE(f.SSPanel13->isVisible());
  EXPECT_EQ(f.Combo8[0]->currentText(), QString());
  EXPECT_EQ(f.Combo8[1]->currentText(), QStringLiteral("Desserts"));
  EXPECT_EQ(f.Combo9[1]->currentText(), QString::fromStdString(p.desserts.applePie));
  // Esc takes back only the selection panel.
  QTest::keyClick(f.Combo8[0], Qt::Key_Escape);
  EXPECT_FALSE(f.SSPanel13->isVisible());
  EXPECT_TRUE(f.SSPanel80->isVisible());

  // Top half: slot 0, slot 1 emptied.
  p.click(f.SSOption83[2]);
  p.click(f.SSPanel80->SSCommand80[4]);
  EXPECT_EQ(f.Combo8[0]->currentText(), QStringLiteral("Desserts"));
  EXPECT_EQ(f.Combo9[0]->currentText(), QString::fromStdString(p.desserts.applePie));
  EXPECT_EQ(f.Combo8[1]->currentText(), QString());
  EXPECT_EQ(f.Combo9[1]->count(), 0);

  // The user picks Banana Bread for the bottom of page one and Apple Pie
  // again for the top of page two.
  f.Combo8[1]->setEditText(QStringLiteral("Desserts"));
  f.Combo8_Click(1);
  ASSERT_EQ(f.Combo9[1]->count(), 2);
  f.Combo9[1]->setCurrentIndex(f.Combo9[1]->findText(QString::fromStdString(p.desserts.bananaBread)));
  f.Combo9_Click(1);
  EXPECT_TRUE(f.SSCommand5->hasFocus());
  f.Combo8[2]->setEditText(QStringLiteral("Desserts"));
  f.Combo8_Click(2);
  f.Combo9[2]->setCurrentIndex(0);
  p.click(f.SSCommand5);

  EXPECT_FALSE(f.SSPanel13->isVisible());
  EXPECT_EQ(f.SelectedRecipesMode, 88);
  for (QRadioButton* o : f.SSOption83) {
    EXPECT_FALSE(o->isEnabled());
    EXPECT_FALSE(o->isChecked());
  }
  ASSERT_EQ(p.doc().pageCount(), 2);
  const auto pie = runsOf(p.doc(), QStringLiteral("Apple Pie"));
  const auto bread = runsOf(p.doc(), QStringLiteral("Banana Bread"));
  ASSERT_EQ(pie.size(), 2u);
  ASSERT_EQ(bread.size(), 1u);
  EXPECT_EQ(pie[0].page, 1);
  EXPECT_EQ(bread[0].page, 1);
  EXPECT_GT(bread[0].run->y, p.doc().pageHeight / 2);
  EXPECT_EQ(pie[1].page, 2);

  // Every redraw now draws the chosen recipes, in the amount format chosen.
  p.click(f.SSOption80[1]);
  EXPECT_EQ(runsOf(p.doc(), QStringLiteral("Banana Bread")).size(), 1u);
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("1.5")));
  p.click(f.SSPanel80->SSCommand2);
  EXPECT_EQ(runsOf(p.doc(), QStringLiteral("Banana Bread")).size(), 1u);

  // The selection panel opens again on the earlier choices.
  p.click(f.SSPanel80->SSCommand80[4]);
  EXPECT_EQ(f.Combo9[1]->currentText(), QString::fromStdString(p.desserts.bananaBread));
  p.click(f.SSCommand6);

  // A new opening starts with layout 1, empty slots and the card's recipe.
  p.click(f.SSPanel80->SSCommand80[2]);
  f.mOP->trigger();
  EXPECT_TRUE(f.SSOption83[0]->isChecked());
  for (QRadioButton* o : f.SSOption83) EXPECT_TRUE(o->isEnabled());
  EXPECT_EQ(f.SelectedRecipesMode, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(f.Combo8[i]->currentText(), QString()) << i;
    EXPECT_EQ(f.Combo9[i]->count(), 0) << i;
  }
  EXPECT_FALSE(prints(p.doc(), QStringLiteral("Banana Bread")));
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Apple Pie")));
}

// Two long recipes two to a page, chosen through the selection panel: the
// bottom one never prints over the top one, in the preview as drawn and
// after Auto Size.
TEST(Form5Print, ALongTopRecipeKeepsTheBottomOneClearOfIt) {
  PrintFixture p;
  auto& f = p.f();
  // Twenty lines and about 950 characters of directions in steps.
  const auto longRecipe = [](const std::string& word) {
    testing_support::Recipe r;
    for (int n = 1; n <= 20; ++n)
      r.line(n, std::to_string(n % 3 + 1), "cup", word + " " + std::to_string(n) + " finely chopped and set");
    std::string steps;
    for (int k = 0; steps.size() < 900; ++k)
      steps += "Stir the " + word + " gently over a low heat for a while, step " + std::to_string(k) + ".\r\n";
    return r.yield("12", "Servings").cookingTime("1 hour").ovenTemp("350").directions(steps.substr(0, 990));
  };
  ASSERT_TRUE(testing_support::CookbookBuilder(1)
                  .recipe("Desserts", "Apple Pie", 1, longRecipe("apples"))
                  .recipe("Desserts", "Banana Bread", 2, longRecipe("bananas"))
                  .write());
  f.mOP->trigger();
  p.click(f.SSOption83[2]);  // top half: the card's recipe in slot 0
  p.click(f.SSPanel80->SSCommand80[4]);
  f.Combo8[1]->setEditText(QStringLiteral("Desserts"));
  f.Combo8_Click(1);
  f.Combo9[1]->setCurrentIndex(f.Combo9[1]->findText(QString::fromStdString(p.desserts.bananaBread)));
  p.click(f.SSCommand5);
  for (bool autoSized : {false, true}) {
    SCOPED_TRACE(autoSized ? "after Auto Size" : "as drawn");
    if (autoSized) p.click(f.SSPanel80->SSCommand2);
    EXPECT_EQ(testing_support::overprints(p.doc()), std::vector<std::string>{});
    // The bottom recipe starts after the top one's last direction.
    const auto pie = runsOf(p.doc(), QStringLiteral("apples"));
    const auto bread = runsOf(p.doc(), QStringLiteral("Banana Bread"));
    ASSERT_FALSE(pie.empty());
    ASSERT_EQ(bread.size(), 1u);
    EXPECT_TRUE(bread[0].page > pie.back().page ||
                (bread[0].page == pie.back().page && bread[0].run->y > pie.back().run->y));
  }
}

TEST(Form5Print, WorksheetAtSizeTwelveAndEveryRedrawDrawsIt) {
  PrintFixture p;
  auto& f = p.f();
  HINFO1::PrintFontSize = 17.0;
  f.mOW->trigger();
  EXPECT_TRUE(f.SSPanel80->isVisible());
  EXPECT_EQ(f.StatusBar1->panelText(1), QStringLiteral("Print Worksheet"));
  EXPECT_EQ(f.SSPanel80->SSOption81->text(), QStringLiteral("Print Worksheet"));
  EXPECT_FALSE(f.Frame2->isEnabled());
  EXPECT_FALSE(f.SSPanel80->printOptionsFrame()->isEnabled());
  EXPECT_FALSE(f.SSPanel80->SSCommand80[4]->isEnabled());
  EXPECT_EQ(p.display(1), QStringLiteral(" 12"));
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Recipe WorkSheet")));

  platform::FontChoice arial;
  arial.name = QStringLiteral("Arial");
  arial.size = 14;
  p.fx.desktop.answerFont(arial);
  p.click(f.SSPanel80->SSCommand80[0]);
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Recipe WorkSheet")));
  p.dialogs.answerPageSetup(std::nullopt);
  p.click(f.SSPanel80->SSCommand80[1]);
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Recipe WorkSheet")));
  EXPECT_FALSE(prints(p.doc(), QStringLiteral("Apple Pie")));

  // Cancel enables the two frames again; the next opening is the recipe.
  p.click(f.SSPanel80->SSCommand80[2]);
  EXPECT_TRUE(f.Frame2->isEnabled());
  EXPECT_TRUE(f.SSPanel80->printOptionsFrame()->isEnabled());
  f.mOP->trigger();
  EXPECT_TRUE(prints(p.doc(), QStringLiteral("Apple Pie")));
  EXPECT_EQ(f.SSPanel80->SSOption81->text(), QStringLiteral("All Entries with Data Will Print"));
}

namespace {
// A print control whose probe is letters x 10 x size twips wide.
struct FakeMeasurer : print_panel::SizeMeasurer {
  double page = 96 * 10 * 12.5, size = 10;
  bool ignoresSize = false;
  void zeroMargins() override {}
  double pageWidth() override { return page; }
  double fontSize() override { return size; }
  void setFontSize(double points) override {
    if (!ignoresSize) size = points;
  }
  double probeWidth(int letters) override { return letters * 10 * size; }
};
}  // namespace

TEST(Form5Print, AutoSizeStoresTheSizeFoundAndRedraws) {
  struct Case {
    const char* what;
    bool ignoresSize;
    double page;
    double expected;
  } cases[] = {{"grows to the last size that fits", false, 96 * 10 * 12.5, 12},
               {"a control that never changes ends it at once", true, 10, 10}};
  for (const Case& c : cases) {
    PrintFixture p;
    auto& f = p.f();
    FakeMeasurer m;
    m.ignoresSize = c.ignoresSize;
    m.page = c.page;
    f.SSPanel80->setSizeMeasurer(&m);
    f.mOP->trigger();
    p.click(f.SSPanel80->SSCommand2);
    EXPECT_EQ(std::get<double>(HINFO1::PrintFontSize), c.expected) << c.what;
    EXPECT_EQ(p.display(1), QStringLiteral(" %1").arg(c.expected)) << c.what;
    const auto flour = runsOf(p.doc(), QStringLiteral("Flour"));
    ASSERT_FALSE(flour.empty());
    EXPECT_EQ(flour[0].run->font.size, c.expected) << c.what;
    EXPECT_TRUE(f.SSPanel80->SSCommand80[2]->hasFocus());
    f.SSPanel80->setSizeMeasurer(nullptr);
  }
}

TEST(Form5Print, GuideLinesChoiceStoredAndSelectedAtLoadWithoutWriting) {
  PrintFixture p;
  auto& f = p.f();
  f.mOP->trigger();
  p.click(f.SSPanel80->SSOption82[1]);
  EXPECT_EQ(f.SSPanel80->VSPrinter1->guideLines(), 1);
  EXPECT_EQ(p.fx.recordBytes("GColor3.Fil", 20, 38).substr(0, 3), std::string("\x01\x00" "1", 3));
  p.click(f.SSPanel80->SSCommand80[2]);

  // Loaded again, the window selects it and writes nothing.
  f.mOe_Click();
  const std::string before = p.fx.folder.bytes("GColor3.Fil");
  p.fx.activate(p.fx.main.get());
  p.fx.main->mRF_Click();
  settle();
  EXPECT_TRUE(f.SSPanel80->SSOption82[1]->isChecked());
  EXPECT_EQ(f.SSPanel80->VSPrinter1->guideLines(), 1);
  EXPECT_EQ(p.fx.folder.bytes("GColor3.Fil"), before);
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
}

TEST(Form5Print, TheChosenFontGoesOnToTheNextOpeningAndTheNextPanel) {
  PrintFixture p;
  auto& f = p.f();
  f.mOP->trigger();
  platform::FontChoice chosen;
  chosen.name = QStringLiteral("Arial");
  chosen.size = 14;
  chosen.bold = true;
  chosen.underline = true;
  p.fx.desktop.answerFont(chosen);
  p.click(f.SSPanel80->SSCommand80[0]);
  EXPECT_EQ(p.display(0), QStringLiteral(" Arial"));
  EXPECT_EQ(p.display(1), QStringLiteral(" 14"));
  EXPECT_EQ(runsOf(p.doc(), QStringLiteral("Flour"))[0].run->font.size, 14);
  p.click(f.SSPanel80->SSCommand80[2]);

  // Name and bold come back from the card's font; size and underline stay.
  f.mOP->trigger();
  EXPECT_NE(p.display(0), QStringLiteral(" Arial"));
  EXPECT_EQ(p.display(1), QStringLiteral(" 14"));
  EXPECT_FALSE(print_panel::truthValue(HINFO1::PrintFontBold));
  EXPECT_TRUE(print_panel::truthValue(HINFO1::PrintFontUnderline));
  p.click(f.SSPanel80->SSCommand80[2]);

  // Another section's panel, opened later in the run, starts at that size.
  QWidget other;
  auto* source = new QLineEdit(&other);
  source->setFont(QFont(QStringLiteral("Arial")));
  print_panel::PrintPreviewPanel::Hooks hooks;
  std::vector<double> drawnAt;
  hooks.redraw = [&](platform::PrintSurface&) {
    drawnAt.push_back(print_panel::numberValue(HINFO1::PrintFontSize));
  };
  print_panel::PrintPreviewPanel shopping(
      &other, *print_panel::printPanelValues(window_colors::SectionId::Shoplist), hooks);
  shopping.OpenPanel(source);
  EXPECT_EQ(drawnAt, std::vector<double>{14});
}

TEST(Form5Print, EscEnlargedThenClosedAndPrintToPdfWithoutPrinter) {
  PrintFixture p(false);
  auto& f = p.f();
  f.mOP->trigger();
  p.click(f.SSPanel80->SSCommand1);
  EXPECT_EQ(f.SSPanel80->SSCommand1->text(), QStringLiteral("Normal"));

  // Print with no printer writes a PDF; the panel stays open.
  const std::string pdf = p.fx.folder.file("Apple Pie.pdf");
  p.dialogs.answerPdfFileName(QString::fromStdString(pdf));
  p.click(f.SSPanel80->SSCommand80[5]);
  EXPECT_TRUE(p.fx.folder.exists("Apple Pie.pdf"));
  EXPECT_TRUE(f.SSPanel80->isVisible());

  // F1 is the panel's topic; the side toolbar only beeps.
  p.fx.desktop.clearCalls();
  QTest::keyClick(f.SSPanel80->SSCommand80[2], Qt::Key_F1);
  f.Toolbar2_ButtonClick(5);
  EXPECT_EQ(p.fx.desktop.helpTopics(), std::vector<int>{1014});
  EXPECT_EQ(p.fx.desktop.callsOf(DesktopCall::Beep).size(), 1u);

  QTest::keyClick(f.SSPanel80->SSCommand80[2], Qt::Key_Escape);
  EXPECT_EQ(f.SSPanel80->SSCommand1->text(), QStringLiteral("Enlarge"));
  EXPECT_TRUE(f.SSPanel80->isVisible());
  QTest::keyClick(f.SSPanel80->SSCommand80[2], Qt::Key_Escape);
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.isVisible());
}

// Tab into the amount format lands on the checked "Fractions (1/4)", not
// on the first option of the group; Space there changes nothing, and the
// next Tab leaves the group.
TEST(Form5Print, TabIntoTheAmountFormatLandsOnTheCheckedOption) {
  PrintFixture p;
  auto& f = p.f();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.mOP->trigger();
  QRadioButton* fractions = f.SSOption80[0];
  ASSERT_TRUE(fractions->isChecked());
  ASSERT_EQ(fractions->text().trimmed(), QStringLiteral("Print Amounts as Fractions (1/4)"));
  // The stop Tab leaves for the group.
  QWidget* before = f.SSOption80[1]->previousInFocusChain();
  while (before && (!f.Frame2->isAncestorOf(before) || before == f.Frame2) &&
         ((before->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !before->isVisible() || !before->isEnabled()))
    before = before->previousInFocusChain();
  ASSERT_TRUE(before && !f.Frame2->isAncestorOf(before));
  before->setFocus(Qt::TabFocusReason);
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(fractions));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(fractions->isChecked());
  EXPECT_EQ(f.PrintAsFractions, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_FALSE(f.Frame2->isAncestorOf(QApplication::focusWidget()));
}

// Pictures to look at by eye: with TAV_FORM5_SHOTS naming a folder, the
// print panel with the recipe and the Select Additional Recipes panel.
TEST(Form5Print, GrabsThePanels) {
  const char* folder = std::getenv("TAV_FORM5_SHOTS");
  if (!folder) GTEST_SKIP() << "TAV_FORM5_SHOTS not set";
  PrintFixture p;
  auto& f = p.f();
  f.resize(1100, 820);
  settle();
  f.Form_Activate();
  f.mOP->trigger();
  settle();
  const QString dir = QString::fromLocal8Bit(folder) + QLatin1Char('/');
  EXPECT_TRUE(f.grab().save(dir + QStringLiteral("form5_print_panel.png")));
  p.click(f.SSOption83[2]);
  p.click(f.SSPanel80->SSCommand80[4]);
  settle();
  EXPECT_TRUE(f.grab().save(dir + QStringLiteral("form5_additional_recipes.png")));
}
