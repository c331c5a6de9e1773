// The amount calculator panel over a recipe shown on the card: opening,
// the new-yield box, scaling, failures that change nothing, Close and the
// save that follows a calculation.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "form5_fixture.h"
#include "form5_stored_recipe.h"
#include "shared/hinfo1.h"
#include "support/accessibility.h"
#include "support/beside_panel.h"
#include "support/keyboard_reach.h"

using testing_support::DesktopCall;

namespace {

const char* const kType = "Breads";

// Line 1 "1 cup", line 2 "3 cups", line 3 "1/8 tsp.", line 11 "1/3 cup",
// line 12 a measure without an amount; 4 servings.
testing_support::Recipe sampleBread(const char* yield = "4", const char* unit = "Serving(s)") {
  return recipeRecord({{1, "1", "cup", "flour"},
                       {2, "3", "cups", "sugar"},
                       {3, ".125", "tsp.", "salt"},
                       {11, ".33", "cup", "milk"},
                       {12, "", "cups", "water"}},
                      yield, unit);
}

// Everything of the card a calculation may change.
struct CardSnapshot {
  recipe_card::CardBoxes boxes;
  std::array<std::string, recipe_card::kLines> raw;
  int recalculated;
  QString label20, shown1, yield;
  auto rest() const { return std::tie(raw, recalculated, label20, shown1, yield); }
  bool operator==(const CardSnapshot& o) const {
    return cardTexts(boxes) == cardTexts(o.boxes) && rest() == o.rest();
  }
};

CardSnapshot snapshot(Form5& f) {
  return {f.card().boxes, f.card().RawAmounts, f.card().AmountsRecalculated, f.Label20->text(),
          f.Text1[0]->text(), f.Text6->text()};
}

void typeNewYield(Form5& f, const char* keys) {
  f.Text9->clear();
  QTest::keyClicks(f.Text9, QString::fromLatin1(keys));
}

}  // namespace

TEST(Form5Calculator, ScalesTheShownRecipeAndSavesItInPlace) {
  Form5Fixture fx;
  auto& f = fx.open();
  const std::string other = recipe_card::RecipeIndexLine::form("Banana Bread", 1);
  const std::string line = storeRecipe(fx, kType, "Corn Bread", 2, sampleBread(), {other});
  viewRecipe(f, kType, line);
  const std::string indexBefore = fx.folder.bytes("Breanfil.db1");
  const std::string dataBefore = fx.folder.bytes("Recipe2.db1");

  // The card's "C&alculate" button opens the panel as the menu item does.
  ASSERT_TRUE(f.mOCal->isEnabled());
  ASSERT_TRUE(f.Command8->isEnabled());
  QTest::mouseClick(f.Command8, Qt::LeftButton);
  EXPECT_TRUE(f.SSPanel5->isVisible());
  EXPECT_EQ(f.SSPanel4->caption(), "Calculate Amts.");
  EXPECT_EQ(f.Label20->text(), "4");
  EXPECT_EQ(f.Label21->text(), "Serving(s)");
  EXPECT_EQ(f.Label24->text(), "Serving(s)");
  EXPECT_TRUE(f.Text9->text().isEmpty());
  // A screen reader reads the yield and units the panel shows, and the card's texts.
  EXPECT_EQ(testing_support::readWindow(&f).hiddenTexts, std::vector<std::string>{});
  for (QWidget* w : std::initializer_list<QWidget*>{f.Command2, f.Command4, f.Command5, f.Command6,
                                                    f.Command7, f.Command8, f.Command25})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  for (QAction* a : {f.mOSpell, f.mOCr, f.mOV, f.mODel, f.mOMo, f.mOSa, f.mOP, f.mOCal, f.mOCo1})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  for (int button : {3, 4, 5}) EXPECT_FALSE(f.toolbars().sideButton(button)->isEnabled()) << button;

  // Enter in the box calculates; the Enter never reaches the box.
  QTest::keyClicks(f.Text9, "2");
  QTest::keyClick(f.Text9, Qt::Key_Return);
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  const auto& c = f.card();
  struct Expect {
    int index;
    const char* shown;
    const char* raw;
    const char* measure;
  };
  for (const Expect& e : {Expect{0, "1/2", ".5", "cup"}, Expect{1, "1 1/2", "1.5", "cups"},
                          Expect{2, "", "", "tsp."}, Expect{10, "1/8", ".125", "cup"},
                          Expect{11, "", "", "cup"}}) {
    SCOPED_TRACE(e.index);
    EXPECT_EQ(f.Text1[e.index]->text(), e.shown);
    EXPECT_EQ(c.RawAmounts[e.index], e.raw);
    EXPECT_EQ(f.Text4[e.index]->text(), e.measure);
  }
  EXPECT_EQ(f.Text6->text(), "2");
  EXPECT_EQ(f.Label20->text(), "2");
  EXPECT_EQ(c.AmountsRecalculated, 9);
  EXPECT_FALSE(f.Command6->isEnabled());
  EXPECT_FALSE(f.mOSa->isEnabled());

  // Esc closes the panel through its Close button; the scaled card may be saved.
  QTest::keyClick(f.Text9, Qt::Key_Escape);
  EXPECT_FALSE(f.SSPanel5->isVisible());
  EXPECT_EQ(f.SSPanel4->caption(), "View Recipe");
  for (QWidget* w : std::initializer_list<QWidget*>{f.Command6, f.Command25, f.Command4, f.Command5,
                                                    f.Command7, f.Command8})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  for (QAction* a : {f.mOSa, f.mOSpell, f.mOCr, f.mODel, f.mOCo1, f.mOMo, f.mOP, f.mOCal})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_FALSE(f.mOV->isEnabled());
  EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), dataBefore);  // nothing stored yet

  // Leaving asks; Yes rewrites the same record and leaves the names alone.
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Save Current Recipe"));
  f.mOe_Click();
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(fx.folder.bytes("Breanfil.db1"), indexBefore);
  const std::string data = fx.folder.bytes("Recipe2.db1");
  ASSERT_EQ(data.size(), dataBefore.size());
  auto file = recipe_card::RecipeDataFile::open(1);
  recipe_card::RecipeRecord saved;
  ASSERT_TRUE(file && file->readRecord(2, saved));
  recipe_card::RecipeRecord expected = sampleBread("2");
  expected.Amount[0] = ".5";
  expected.Amount[1] = "1.5";
  expected.Amount[2] = "";
  expected.Amount[10] = ".125";
  expected.Measure[11] = "cup";
  EXPECT_EQ(saved, expected);
}

TEST(Form5Calculator, ModifyModeKeepsDecimalsAndCloseReturnsToTheFirstAmount) {
  Form5Fixture fx;
  auto& f = fx.open();
  viewRecipe(f, kType, storeRecipe(fx, kType, "Corn Bread", 1, sampleBread("1")));
  f.card().enterModifyMode();
  f.mOCal_Click();
  typeNewYield(f, "3");
  QTest::mouseClick(f.Command9, Qt::LeftButton);
  // 1 x 3 = 3, 3 x 3 = 9, .125 x 3 = .375 -> .38 -> 1/3, .33 x 3 = .99 -> 1.
  EXPECT_EQ(f.Text1[0]->text(), "3");
  EXPECT_EQ(f.Text1[1]->text(), "9");
  EXPECT_EQ(f.Text1[2]->text(), ".33");
  EXPECT_EQ(f.Text1[10]->text(), "1");
  EXPECT_EQ(f.Text4[0]->text(), "cups");
  EXPECT_EQ(f.Text4[2]->text(), "tsp.");
  EXPECT_EQ(f.Text4[10]->text(), "cup");  // .99 is singular

  QTest::mouseClick(f.Command10, Qt::LeftButton);
  EXPECT_EQ(f.SSPanel4->caption(), "Modify Recipe");
  EXPECT_FALSE(f.Command5->isEnabled());
  EXPECT_FALSE(f.mOMo->isEnabled());
  EXPECT_TRUE(f.Command6->isEnabled());
  EXPECT_EQ(f.focusWidget(), f.Text1[0]);
}

TEST(Form5Calculator, NewYieldBoxKeepsANumberAndTheUnitFollowsIt) {
  Form5Fixture fx;
  auto& f = fx.open();
  viewRecipe(f, kType, storeRecipe(fx, kType, "Corn Bread", 1, sampleBread()));
  struct Case {
    const char* unit;
    const char* keys;
    bool backspace;
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {"Pieces", "1", false, "1", "Piece"},
      {"Cup", "3", false, "3", "Cups"},
      {"Serving(s)", "3", false, "3", "Serving(s)"},
      {"Dozen", "3", false, "3", "Dozen"},
      {"Casserole(s", ".5", false, ".5", "Casserole("},
      {"Pieces", "2a", false, "2", "Pieces"},
      {"Pieces", "12/", false, "12", "Pieces"},
      {"Pieces", "2 ", false, "2", "Pieces"},
      // A refused keystroke leaves the box, and so the unit, as they were.
      {"Pieces", "a", false, "", "Pieces"},
      {"Cup", "3", true, "", "Cup"},
      {"Pieces", "123456", false, "12345", "Pieces"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + c.keys);
    f.card().boxes.Combo4 = c.unit;
    f.ShowCardState();
    f.mOCal_Click();
    typeNewYield(f, c.keys);
    if (c.backspace) QTest::keyClick(f.Text9, Qt::Key_Backspace);
    EXPECT_EQ(f.Text9->text(), c.text);
    EXPECT_EQ(f.Label24->text(), c.label);
    // The card's unit box takes the label at once.
    EXPECT_EQ(f.Combo4->currentText(), c.label);
    f.Command10_Click();
  }
}

TEST(Form5Calculator, AFailedCalculationChangesNothing) {
  struct Case {
    const char* name;
    const char* yield;
    const char* bigAmount;  // line 5's amount, or nothing
    const char* newYield;
    const char* title;
  };
  const Case cases[] = {
      {"current yield 0", "0", nullptr, "2", "Amount Calculator Error"},
      {"current yield without a number", "few", nullptr, "2", "Amount Calculator Error"},
      {"an amount past 999", "1", "600", "2", "Amount Calculator Error"},
      {"new yield above 999", "4", nullptr, "1000", "Yield Entry Error"},
      {"new yield below .5", "4", nullptr, ".4", "Yield Entry Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form5Fixture fx;
    auto& f = fx.open();
    auto record = sampleBread(c.yield);
    if (c.bigAmount) record.line(5, c.bigAmount, "cups", "");
    viewRecipe(f, kType, storeRecipe(fx, kType, "Corn Bread", 1, record));
    f.mOCal_Click();
    const CardSnapshot before = snapshot(f);
    fx.desktop.answerMsgBox(platform::OK);
    typeNewYield(f, c.newYield);
    QTest::keyClick(f.Text9, Qt::Key_Return);
    const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_TRUE(snapshot(f) == before);
    EXPECT_TRUE(f.SSPanel5->isVisible());
    if (std::string(c.title) == "Yield Entry Error") {
      EXPECT_EQ(boxes[0].text, "New Yield Amounts can only be between .5 and 999.");
      EXPECT_TRUE(f.Text9->text().isEmpty());
    } else {
      EXPECT_EQ(boxes[0].text,
                "A calculation Error has occured! Most likely an incorreect number was used for the "
                "Recipe Yield or the amount boxes contain an inappropriate number or the maximun "
                "amount limit of 999 was exceeded");
    }
    // Nothing to save: leaving asks no question.
    f.Command10_Click();
    EXPECT_FALSE(f.card().hasUnsavedWork());
  }
}

TEST(Form5Calculator, WithoutAYieldThePanelStaysClosed) {
  Form5Fixture fx;
  auto& f = fx.open();
  viewRecipe(f, kType, storeRecipe(fx, kType, "Corn Bread", 1, sampleBread("", "")));
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There is no current Serving Information"));
  f.mOCal->trigger();
  const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "There is no current Serving Information\rto perform new calculations on!");
  EXPECT_EQ(boxes[0].title, "Calculate Serving Information");
  EXPECT_FALSE(f.SSPanel5->isVisible());
  EXPECT_EQ(f.SSPanel4->caption(), "View Recipe");
  EXPECT_TRUE(f.mOCal->isEnabled());
}

namespace {

// A card box of the sample recipe, by the way the user finds it.
struct CardBox {
  const char* name;
  QWidget* (*box)(Form5&);
};

QWidget* amount1(Form5& f) { return f.Text1[0]; }
QWidget* measure1(Form5& f) { return f.Text4[0]; }
QWidget* directions(Form5& f) { return f.Text2; }
QWidget* cookingTime(Form5& f) { return f.Text7; }
QWidget* yield(Form5& f) { return f.Text6; }
QWidget* yieldUnit(Form5& f) { return f.Combo4; }

}  // namespace

// In View mode the calculator holds nothing beside it: a click at the
// middle of a card box closes it with the guidance "Please Select Command
// Button for action desired." and puts the focus on Search; the card and
// its file stay as they were.
TEST(Form5Calculator, InViewModeACardBoxBesideItClosesItWithTheGuidance) {
  const CardBox boxes[] = {{"amount 1", amount1},
                           {"measure 1", measure1},
                           {"directions", directions},
                           {"cooking time", cookingTime},
                           {"yield", yield}};
  for (const CardBox& b : boxes) {
    SCOPED_TRACE(b.name);
    Form5Fixture fx;
    auto& f = fx.open();
    viewRecipe(f, kType, storeRecipe(fx, kType, "Corn Bread", 1, sampleBread()));
    const std::string data = fx.folder.bytes("Recipe2.db1");
    f.mOCal_Click();
    settle();
    ASSERT_TRUE(f.SSPanel5->isVisible());
    const CardSnapshot before = snapshot(f);
    fx.desktop.answerMsgBox(platform::OK,
                            QStringLiteral("Please Select Command Button for action desired."));
    ASSERT_TRUE(testing_support::clickAtVisibleMiddle(&f, b.box(f)));
    EXPECT_FALSE(f.SSPanel5->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.Command16);
    EXPECT_EQ(f.SSPanel4->caption(), "View Recipe");
    const auto asked = fx.desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Recipe File Function"));
    EXPECT_TRUE(snapshot(f) == before);
    EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
  }
}

// Create, Search and Exit beside the calculator act as their menu items'
// handlers do (the opener leaves them enabled): each asks the save
// question over the calculated amounts first, then does its work.
TEST(Form5Calculator, CreateSearchAndExitBesideItActAsFromTheMenu) {
  expectCreateSearchAndExitActAsFromTheMenu([](Form5Fixture& fx, Form5& f) {
    viewRecipe(f, kType, storeRecipe(fx, kType, "Corn Bread", 1, sampleBread()));
    f.mOCal_Click();
    typeNewYield(f, "2");
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    settle();
    ASSERT_EQ(f.Text6->text(), "2");
  });
}

// In Modify mode the calculator holds the boxes it rewrites: the yield,
// its unit, the amounts and the measures take nothing and are drawn as not
// available, and come back as they were when it closes; the directions and
// cooking time boxes beside it take typing (the ingredient and oven
// temperature boxes lie under it). The
// calculation then scales from the yield the card shows.
TEST(Form5Calculator, InModifyModeItHoldsTheBoxesItRewritesAndLeavesTheOthers) {
  struct Case {
    CardBox box;
    bool held;
  };
  const Case cases[] = {{{"yield", yield}, true},
                        {{"yield unit", yieldUnit}, true},
                        {{"amount 1", amount1}, true},
                        {{"measure 1", measure1}, true},
                        {{"directions", directions}, false},
                        {{"cooking time", cookingTime}, false}};
  Form5Fixture fx;
  auto& f = fx.open();
  viewRecipe(f, kType, storeRecipe(fx, kType, "Corn Bread", 1, sampleBread()));
  f.mOMo_Click();
  settle();
  std::map<std::string, QImage> looks;
  for (const Case& c : cases) looks[c.box.name] = c.box.box(f)->grab().toImage();
  f.mOCal_Click();
  settle();
  ASSERT_TRUE(f.SSPanel5->isVisible());
  const CardSnapshot before = snapshot(f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.name);
    QWidget* box = c.box.box(f);
    if (c.held) {
      EXPECT_TRUE(testing_support::drawnNotAvailable(box));
    }
    ASSERT_TRUE(testing_support::clickAtVisibleMiddle(&f, box));
    EXPECT_TRUE(f.SSPanel5->isVisible());
    if (c.held) {
      EXPECT_TRUE(f.SSPanel5->isAncestorOf(QApplication::focusWidget()));
      if (auto* edit = QAccessible::queryAccessibleInterface(box)->editableTextInterface())
        edit->insertText(0, QStringLiteral("8"));
      EXPECT_TRUE(snapshot(f) == before);
    } else {
      ASSERT_EQ(QApplication::focusWidget(), box);
      QTest::keyClicks(box, QStringLiteral("x"));
      const QString text = qobject_cast<QLineEdit*>(box)
                               ? qobject_cast<QLineEdit*>(box)->text()
                               : qobject_cast<QPlainTextEdit*>(box)->toPlainText();
      EXPECT_TRUE(text.contains(QLatin1Char('x'))) << text.toStdString();
    }
  }
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  f.Text9->setFocus();
  typeNewYield(f, "2");
  QTest::mouseClick(f.Command9, Qt::LeftButton);
  EXPECT_EQ(f.Text6->text(), "2");
  EXPECT_EQ(f.Text1[1]->text(), "1.5");  // 3 cups for 4, 1.5 for 2
  QTest::mouseClick(f.Command10, Qt::LeftButton);
  settle();
  // Drawn again as they were before the calculator opened.
  EXPECT_EQ(f.Text4[0]->text(), "cup");
  EXPECT_TRUE(looks["measure 1"] == f.Text4[0]->grab().toImage());
  EXPECT_TRUE(looks["yield unit"] == f.Combo4->grab().toImage());
}
