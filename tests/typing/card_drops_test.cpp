// Drops and typing onto the recipe card, saved: what the file holds is what
// the boxes show, character for character, and a drag's source loses only
// what its drop put in elsewhere.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/codec.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/window/form5_fixture.h"
#include "recipe_window/window/form5_stored_recipe.h"
#include "shared/ui/typing_rules.h"
#include "support/user_input.h"
#include "typing/user_routes.h"

namespace {

using recipe_card::RecipeRecord;
using testing_support::click;
using testing_support::typeInto;
using typing_tests::dropFromElsewhere;

RecipeRecord savedRecord(Form5Fixture& fx, int slot) {
  const std::string bytes = fx.folder.bytes(recipe_card::recipeDataFileName(1));
  return RecipeRecord::decode(std::string_view(bytes).substr((slot - 1) * 2045, 2045));
}

// The Recipe File in Create mode with a recipe named: the card takes typing.
TestForm5& creating(Form5Fixture& fx) {
  TestForm5& f = fx.open();
  fx.desktop.answerMsgBox(platform::OK,
                          QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  click(f.Command1);
  typeInto(f.Text8, QStringLiteral("Dip"));
  testing_support::enter(f.Text8);
  return f;
}

// The Recipe File showing a stored recipe, Corn Bread, in View.
TestForm5& viewingCornBread(Form5Fixture& fx, const RecipeRecord& record) {
  const std::string line = storeRecipe(fx, "Breads", "Corn Bread", 1, record);
  TestForm5& f = fx.open();
  viewRecipe(f, "Breads", line);
  f.Combo2->setText(QString::fromStdString(line));
  return f;
}

// All of the directions dragged onto an ingredient that holds a word: the
// ingredient takes what fits of it, and the directions keep their text,
// as the drop took only part of what was dragged.
TEST(CardDrops, ADropCutToTheIngredientsRoomLeavesTheDirectionsWhole) {
  Form5Fixture fx;
  TestForm5& f = creating(fx);
  const QString directions =
      QStringLiteral("Bake 20 minutes at 350 degrees until golden brown on top");
  click(f.Text5[5]);
  typeInto(f.Text5[5], QStringLiteral("eggs"));
  click(f.Text2);
  testing_support::paste(f.Text2, directions);
  f.Text2->selectAll();

  Qt::DropAction answered = Qt::IgnoreAction;
  const Qt::DropAction accepted =
      dropFromElsewhere(f.Text5[5], 4, f.Text2->textCursor().selectedText(), &answered);
  // The source may act on the answer given while the drag moved, or on the drop's.
  typing_tests::sourceEnds(f.Text2, answered == Qt::MoveAction ? answered : accepted);
  EXPECT_EQ(answered, Qt::CopyAction);
  EXPECT_EQ(accepted, Qt::CopyAction);
  // 35 characters, the blank after "degrees" the last.
  EXPECT_EQ(f.Text5[5]->text().toStdString(), "eggsBake 20 minutes at 350 degrees ");
  EXPECT_EQ(f.Text2->toPlainText().toStdString(), directions.toStdString());

  click(f.Command6);  // Save
  const RecipeRecord saved = savedRecord(fx, 1);
  EXPECT_EQ(saved.Ingredient[5], "eggsBake 20 minutes at 350 degrees");
  EXPECT_EQ(saved.Directions, directions.toStdString());
}

// A word dropped from another program onto an ingredient that a recipe
// read from the file put there goes in beside the ingredient's own text,
// as a copy, and Save writes both.
TEST(CardDrops, ADropOntoABoxTheLoadedRecipeFilledKeepsItsText) {
  Form5Fixture fx;
  TestForm5& f = viewingCornBread(fx, recipeRecord({{1, "2", "", "eggs"}}, "8", "Pieces"));
  ASSERT_EQ(f.Text5[0]->text(), QStringLiteral("eggs"));
  click(f.Command5);  // Modify
  ASSERT_EQ(f.SSPanel4->caption(), QStringLiteral("Modify Recipe"));

  EXPECT_EQ(dropFromElsewhere(f.Text5[0], 4, QStringLiteral(" salt")), Qt::CopyAction);
  EXPECT_EQ(f.Text5[0]->text().toStdString(), "eggs salt");

  click(f.Command6);  // Save
  EXPECT_EQ(savedRecord(fx, 1).Ingredient[0], "eggs salt");
}

// Before a command is chosen the card takes nothing: a drop from another
// program onto an ingredient or the directions is answered and taken as a
// copy, so that program keeps its text, and the card shows its recipe.
TEST(CardDrops, ADropOntoTheCardBeforeACommandIsACopyThatLeavesTheCard) {
  Form5Fixture fx;
  TestForm5& f = viewingCornBread(fx, recipeRecord({{1, "2", "", "eggs"}}, "8", "Pieces"));
  ASSERT_EQ(f.Text5[0]->text(), QStringLiteral("eggs"));
  const QString directions = f.Text2->toPlainText();
  for (QWidget* box : std::initializer_list<QWidget*>{f.Text5[0], f.Text5[7], f.Text2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    Qt::DropAction answered = Qt::IgnoreAction;
    const Qt::DropAction accepted =
        dropFromElsewhere(box, 0, QStringLiteral("Bake until golden"), &answered);
    EXPECT_EQ(answered, Qt::CopyAction);
    EXPECT_NE(accepted, Qt::MoveAction);
  }
  EXPECT_EQ(f.Text5[0]->text().toStdString(), "eggs");
  EXPECT_EQ(f.Text5[7]->text().toStdString(), "");
  EXPECT_EQ(f.Text2->toPlainText().toStdString(), directions.toStdString());
}

// Directions holding a no-break space, as an exchange file or a paste from
// a web page brings it: typing at their end, reached by a click there or by
// Ctrl+End, goes in at the end, and Save writes the 0xA0 byte back, beside
// directions of plain blanks.
TEST(CardTyping, TypingAfterANoBreakSpaceGoesInWhereTheCaretStandsAndSaveKeepsIt) {
  enum class Reach { ClickAtTheEnd, CtrlEnd };
  const std::string plain = "Boil the water.";
  const std::string noBreak = "Boil\xA0the water.";
  for (const std::string& directions : {noBreak, plain})
    for (const Reach reach : {Reach::ClickAtTheEnd, Reach::CtrlEnd}) {
      SCOPED_TRACE((directions == plain ? "blank, " : "no-break space, ") +
                   std::string(reach == Reach::CtrlEnd ? "Ctrl+End" : "click"));
      Form5Fixture fx;
      TestForm5& f = viewingCornBread(
          fx, recipeRecord({{1, "2", "", "eggs"}}, "8", "Pieces").directions(directions));
      click(f.Command5);  // Modify
      ASSERT_EQ(f.SSPanel4->caption(), QStringLiteral("Modify Recipe"));
      const QString shown = platform::fromCp1252(directions);
      ASSERT_EQ(shared_ui::typing::shownText(f.Text2), shown);
      if (reach == Reach::ClickAtTheEnd) {
        QTest::mouseClick(f.Text2->viewport(), Qt::LeftButton, {},
                          typing_tests::placeOf(f.Text2, static_cast<int>(shown.size())));
      } else {
        click(f.Text2->viewport());
        QTest::keyClick(f.Text2, Qt::Key_End, Qt::ControlModifier);
      }
      testing_support::settle();
      typeInto(f.Text2, QStringLiteral(" Serve."));
      EXPECT_EQ(shared_ui::typing::shownText(f.Text2), shown + QStringLiteral(" Serve."));
      EXPECT_EQ(f.Text2->textCursor().position(), shown.size() + 7);

      click(f.Command6);  // Save
      EXPECT_EQ(savedRecord(fx, 1).Directions, directions + " Serve.");
    }
}

// What goes into the type box by the mouse (the menu's Paste, a drop) is
// judged as typing there: refused characters are told, and anything kept
// puts the last chosen type back, as a key does when it comes up. A drop
// there is a copy: the type box keeps none of it.
TEST(TypeBox, APasteOrDropByTheMouseIsJudgedAsTyping) {
  const QString type = QStringLiteral("Appetizers and beverages");
  const QString text = QString::fromUtf8("Desserts\u2603\tX");
  enum class Route { MenuPaste, Drop };
  for (const Route route : {Route::MenuPaste, Route::Drop}) {
    SCOPED_TRACE(route == Route::Drop ? "drop" : "menu Paste");
    Form5Fixture fx;
    TestForm5& f = fx.open();
    fx.desktop.answerMsgBox(platform::OK,
                            QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    click(f.Command1);  // Create, nothing typed yet
    QLineEdit* line = f.Combo1->lineEdit();
    ASSERT_EQ(f.Combo1->currentText(), type);
    f.Combo1->setFocus();
    testing_support::settle();
    // The type chosen again, as after a key: its names are read again.
    fx.desktop.answerMsgBox(platform::OK,
                            QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    if (route == Route::MenuPaste) {
      QApplication::clipboard()->setText(text);
      typing_tests::menuPaste(line);
      EXPECT_FALSE(fx.desktop.callsOf(testing_support::DesktopCall::Beep).empty());
    } else {
      EXPECT_EQ(dropFromElsewhere(line, 3, QStringLiteral("Desserts")), Qt::CopyAction);
    }
    testing_support::settle();
    EXPECT_EQ(f.Combo1->currentText().toStdString(), type.toStdString());
    EXPECT_EQ(f.card().boxes.Combo1, type.toStdString());
  }
}

// The type chosen from its list opened by keys, Alt+Down then Enter, the
// keys' releases going where the desktop sends them (the opened list): a
// drop from another program that follows is put back, as after a choice
// by the mouse. Whether a key is down is the keyboard's state: Alt+Down
// came up in the list, not in the type box.
TEST(TypeBox, ADropAfterATypeChosenByKeysIsPutBack) {
  const QString type = QStringLiteral("Appetizers and beverages");
  Form5Fixture fx;
  storeRecipe(fx, type.toStdString(), "Dip", 1,
              recipeRecord({{1, "1", "", "sour cream"}}, "2", "Cups"));
  TestForm5& f = fx.open();
  click(f.Command2);  // View
  f.Combo1->setFocus();
  testing_support::settle();
  QAbstractItemView* list = f.Combo1->view();
  QTest::keyPress(f.Combo1, Qt::Key_Down, Qt::AltModifier);
  testing_support::settle();
  ASSERT_TRUE(list->isVisible());
  QTest::keyRelease(list, Qt::Key_Down, Qt::AltModifier);
  QTest::keyClick(list, Qt::Key_Return);
  testing_support::settle();
  ASSERT_FALSE(list->isVisible());
  ASSERT_EQ(f.Combo1->currentText(), type);
  ASSERT_EQ(f.Combo2->listCount(), 1);
  EXPECT_EQ(dropFromElsewhere(f.Combo1->lineEdit(), static_cast<int>(type.size()),
                              QStringLiteral("salt")),
            Qt::CopyAction);
  testing_support::settle();
  EXPECT_EQ(f.Combo1->currentText().toStdString(), type.toStdString());
  EXPECT_EQ(f.card().boxes.Combo1, type.toStdString());
}

// The recipe picker's line shows the recipe shown: a key pressed there
// whose release went to another control (the focus moved while it was
// held) leaves the next drop put back all the same.
TEST(RecipePicker, ADropAfterAKeyThatCameUpElsewhereIsPutBack) {
  Form5Fixture fx;
  storeRecipe(fx, "Appetizers and beverages", "Dip", 1,
              recipeRecord({{1, "1", "", "sour cream"}}, "2", "Cups"));
  TestForm5& f = fx.open();
  click(f.Command2);  // View: the picker opens with the type's recipes
  QListWidget* list = f.Combo2->list();
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->count(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  testing_support::settle();
  ASSERT_EQ(f.Text5[0]->text(), QStringLiteral("sour cream"));
  QLineEdit* line = f.Combo2->line();
  line->setFocus();
  testing_support::settle();
  const QString shown = line->text();
  ASSERT_FALSE(shown.isEmpty());
  QTest::keyPress(line, Qt::Key_Shift);
  QTest::keyRelease(f.Command5, Qt::Key_Shift);
  testing_support::settle();
  EXPECT_EQ(dropFromElsewhere(line, static_cast<int>(shown.size()), QStringLiteral("salt")),
            Qt::CopyAction);
  testing_support::settle();
  EXPECT_EQ(line->text().toStdString(), shown.toStdString());
}

}  // namespace
