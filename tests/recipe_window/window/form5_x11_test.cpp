// The Recipe File window on a real X display with a window manager, opened
// from the main screen as the program opens it: the ways out must give the
// main screen back mapped and active, and a dialog closing must leave the
// window's panels where they stood. Offscreen has no window manager, so
// activation, the close box and the placement after a modal dialog are only
// seen here.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "backup/window/backup1.h"
#include "form5_options_frame_reads.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "recipe_window/dialogs/importfrm.h"
#include "recipe_window/window/form5.h"
#include "support/cookbook_builder.h"
#include "support/focus_mark.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using namespace testing_support;

// The program as its main() builds it, in a fresh program folder, with the
// Recipe File window opened by a click on the main screen's button.
struct Program : SectionProgram<Form5> {
  Program() : SectionProgram(shell::Section::RecipeFile, 0, "Recipe File window") {}
};

struct Placed {
  QPoint inWindow, onScreen;
  bool operator==(const Placed& o) const { return inWindow == o.inWindow && onScreen == o.onScreen; }
};
using Placement = std::map<std::string, Placed>;

// Every visible panel and bar of the window's face.
Placement placementOf(const Form5& f) {
  Placement out;
  for (QWidget* w : f.Form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->objectName().isEmpty())
      out[w->objectName().toStdString()] = {w->mapTo(&f, QPoint(0, 0)), w->mapToGlobal(QPoint(0, 0))};
  return out;
}

std::string describe(const Placement& p) {
  std::ostringstream s;
  for (const auto& [name, at] : p)
    s << name << " (" << at.inWindow.x() << ", " << at.inWindow.y() << ") screen (" << at.onScreen.x()
      << ", " << at.onScreen.y() << ")\n";
  return s.str();
}

using Form5OnX = OnX;

using Way = WayOut;

// Leaves the window by `way`, with and without a changed panel colour.
void leaveAndExpectTheMainScreenBack(Way way) {
  // With a changed panel colour, Exit asks about it (answered No); Esc does not.
  for (const bool colourChanged : {false, true}) {
    SCOPED_TRACE(std::string(nameOf(way)) + (colourChanged ? ", panel colour changed" : ""));
    Program p;
    ASSERT_TRUE(p.open());
    Form5& f = *p.form;
    if (colourChanged) {
      p.desktop.answerMsgBox(platform::Yes, QStringLiteral("Select New Color")).answerColor(32768);  // green
      f.mOC_Click();
      ASSERT_EQ(f.colors.PanelColorChanged, 1);
      if (way != Way::Esc)
        p.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes made to Panel Color?"));
      ASSERT_TRUE(waitFor([&] { return activeOnScreen(&f); }));
    }
    ASSERT_TRUE(takeWayOut(way, f.Command3, f.menuBar(), f.mO, f.mOe));
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
  }
}

// One test each, so CTest runs them side by side, each on its own display.
// The options frame's captions drawn with the real display's smoothing.
TEST_F(Form5OnX, TheSearchOptionsFrameReadsDisabledAndEnabled) { expectTheOptionsFrameReads(); }

TEST_F(Form5OnX, ExitButtonGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::ExitButton); }
TEST_F(Form5OnX, OptionsExitGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::OptionsExit); }
TEST_F(Form5OnX, CloseBoxGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::CloseBox); }
TEST_F(Form5OnX, EscGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::Esc); }

TEST_F(Form5OnX, ClosingTheExchangeDialogLeavesThePanelsWhereTheyStood) {
  struct Case {
    bool exporting;
    bool byEsc;  // else its Cancel button
  };
  const Case cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.exporting ? "export" : "import") + (c.byEsc ? ", Esc" : ", Cancel"));
    Program p;
    ASSERT_TRUE(p.open());
    Form5& f = *p.form;
    if (c.exporting) f.card().boxes.Combo2 = "Apple Pie";
    const Placement before = placementOf(f);
    ASSERT_TRUE(before.count("Panel3D1")) << describe(before);

    // The dialog runs modal inside the command, so a timer works it as the
    // user would, once the window manager has given it the focus.
    bool shown = false, closed = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
      auto* d = qobject_cast<Importfrm*>(QApplication::activeModalWidget());
      if (closed || !d || !activeOnScreen(d)) return;
      shown = true;
      closed = true;
      if (c.byEsc)
        xKey("Escape");
      else
        click(d->Command2);
    });
    driver.start();
    QTimer::singleShot(0, &f, [&] { c.exporting ? f.mOex_Click() : f.mOIm_Click(); });
    const bool back = waitFor([&] { return closed && !QApplication::activeModalWidget() && activeOnScreen(&f); },
                              30000);
    driver.stop();
    ASSERT_TRUE(shown) << "the dialog never got the focus";
    ASSERT_TRUE(back) << stateOf("form", &f);

    Placement after = placementOf(f);
    Placement stillShown;
    for (const auto& [name, at] : before)
      if (after.count(name)) stillShown[name] = after[name];
    EXPECT_EQ(stillShown.size(), before.size()) << "before:\n" << describe(before) << "after:\n" << describe(after);
    EXPECT_TRUE(stillShown == before) << "before:\n" << describe(before) << "after:\n" << describe(after);
  }
}

}  // namespace

namespace {

// The main screen maximised, as the program starts: the backup window
// opened from the Recipe File stands where its formula puts it on the main
// screen as the user saw it (not a small box placed from the hidden
// window's restored size and place), its outer size a share of the main
// screen's outer size; closed by its Exit, the window's activation runs
// again and puts the card panel back in its place.
TEST_F(Form5OnX, TheBackupWindowStandsOnTheMainScreenAsShown) {
  Program p;
  ASSERT_TRUE(waitFor([&] { return activeOnScreen(p.main.get()) && p.main->isMaximized(); }));
  const QRect main(p.main->pos(), p.main->size());
  const QSize mainOuter = p.main->frameGeometry().size();
  Form5& f = *p.form;
  f.setBackupUtility([] { Backup1::showModal(); });
  ASSERT_TRUE(p.open());
  // Moved out of place, so that only the activation can put it back.
  const QPoint cardPlace = f.Panel3D1->pos();
  f.Panel3D1->move(cardPlace + QPoint(40, 30));

  QRect placed, outer;
  ASSERT_TRUE(openAndCloseModal(
      &f, [&] { f.mUB_Click(); },
      [&outer](QWidget* d) -> const QWidget* {
        auto* backup = qobject_cast<Backup1*>(d);
        if (backup) outer = backup->frameGeometry();
        return backup ? backup->SSCommand1 : nullptr;
      },
      &placed));
  // Its outer Width and Height are shares of the main screen's; it is
  // centred with them on the main screen's MainWidth and MainHeight.
  const QSize share = centredOnMainScreen(QRect(main.topLeft(), mainOuter), 0.6, 0.712, 415).size();
  const QRect expected(main.x() + main.width() / 2 - share.width() / 2,
                       main.y() + main.height() / 2 - share.height() / 2 + platform::twipsToPixels(415),
                       share.width(), share.height());
  EXPECT_TRUE(standsAt(outer, expected));
  EXPECT_TRUE(waitFor([&] { return f.Panel3D1->pos() == cardPlace; }))
      << "the card panel stays at (" << f.Panel3D1->x() << ", " << f.Panel3D1->y() << ")";
}

}  // namespace

namespace {

// Two appetizers filed: "Cheese ball" (record 1) and "Dip" (record 2).
void fileTwoRecipes() {
  ASSERT_TRUE(CookbookBuilder()
                  .recipe("Appetizers and beverages", "Dip", 2, Recipe().line(1, "1.5", "", "sour cream"))
                  .recipe("Appetizers and beverages", "Cheese ball", 1, Recipe().line(1, ".5", "", "cream cheese"))
                  .write());
}

// View by a click, with the picker's list open and the focus in it.
::testing::AssertionResult view(Form5& f) {
  click(f.Command2);
  if (waitFor([&] { return QApplication::focusWidget() == f.Combo2->line() && f.Combo2->list()->isVisible(); }))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "View left no open picker\n" << stateOf("form", &f);
}

// The picker by real keys: Esc closes its list and the window stays; Alt+Down
// opens it, the arrows move, Enter chooses the second recipe.
TEST_F(Form5OnX, ThePickerIsWorkedByKeys) {
  Program p;
  fileTwoRecipes();
  ASSERT_TRUE(p.open());
  Form5& f = *p.form;
  ASSERT_TRUE(view(f));
  QListWidget* list = f.Combo2->list();

  xKey("Escape");
  EXPECT_TRUE(waitFor([&] { return !list->isVisible() && activeOnScreen(&f); }, 60000, 300))
      << stateOf("form", &f);
  EXPECT_TRUE(f.isLoaded());
  xKey("alt+Down");
  ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
  xKey("Down");
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == list && list->currentRow() == 0; }));
  xKey("Down");
  ASSERT_TRUE(waitFor([&] { return list->currentRow() == 1; }));
  xKey("Return");
  EXPECT_TRUE(waitFor([&] {
    return f.Text5[0]->text() == QStringLiteral("sour cream") && f.Combo2->text().startsWith(QStringLiteral("Dip")) &&
           !list->isVisible();
  })) << f.Combo2->text().toStdString();
}

// Cancel on the save question that a click on the closed picker raises
// leaves the picker closed, as the card was: its list does not stay over
// the card's buttons once the question is gone.
TEST_F(Form5OnX, CancelOnThePickersQuestionLeavesItClosed) {
  Program p;
  fileTwoRecipes();
  ASSERT_TRUE(p.open());
  Form5& f = *p.form;
  ASSERT_TRUE(view(f));
  QListWidget* list = f.Combo2->list();
  const QRect first = list->visualItemRect(list->item(0));
  const QPoint item = list->viewport()->mapToGlobal(first.center());
  xClick(item.x(), item.y());
  ASSERT_TRUE(waitFor([&] { return f.Text5[0]->text() == QStringLiteral("cream cheese"); }));
  click(f.Command5);
  ASSERT_TRUE(waitFor([&] { return f.SSPanel4->caption() == QStringLiteral("Modify Recipe"); }));
  click(f.Text5[0]);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == f.Text5[0]; }));
  xKey("x");
  ASSERT_TRUE(waitFor([&] { return f.card().RecipeChanged == 1; }));

  p.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  click(f.Combo2->line());
  EXPECT_TRUE(waitFor([&] {
    return p.desktop.pendingAnswers() == 0 && activeOnScreen(&f) && QApplication::focusWidget() == f.Text1[0] &&
           !list->isVisible();
  }, 60000, 300)) << "list shown: " << list->isVisible() << "\n" << stateOf("form", &f);
  EXPECT_EQ(f.Text5[0]->text(), QStringLiteral("cream cheesex"));
}

// Create with a name typed, another type chosen by a real click and No to
// the save question. Once the question is gone, where the new type has
// recipes, the focus is on the name box that shows in the picker's place,
// never on the picker hidden behind it, and what is typed arrives there;
// where it has none, the picker, entered, tells so and the focus goes back
// to the type box.
TEST_F(Form5OnX, NoToATypeChangesQuestionLeavesTheFocusWhereThePickerSendsIt) {
  for (const bool breadsHasRecipes : {true, false}) {
    SCOPED_TRACE(breadsHasRecipes ? "a type with recipes" : "a type without recipes");
    Program p;
    CookbookBuilder book;
    book.recipe("Appetizers and beverages", "Dip", 1, Recipe().line(1, "1", "", "sour cream"));
    if (breadsHasRecipes) book.recipe("Breads", "Corn Bread", 2, Recipe().line(1, "2", "", "cornmeal"));
    ASSERT_TRUE(book.write());
    ASSERT_TRUE(p.open());
    Form5& f = *p.form;
    click(f.Command1);
    ASSERT_TRUE(waitFor([&] {
      return f.SSPanel4->caption() == QStringLiteral("Create Recipe") && QApplication::focusWidget() == f.Text8;
    })) << stateOf("form", &f);
    xKey("t");
    ASSERT_TRUE(waitFor([&] { return f.card().RecipeChanged == 1; }));

    p.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"));
    if (!breadsHasRecipes)
      p.desktop.answerMsgBox(platform::OK, QStringLiteral("No Recipes for Breads were found!"));
    click(f.Combo1);
    ASSERT_TRUE(waitFor([&] { return f.Combo1->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == f.Combo1; }));
    xKey("alt+Down");
    QAbstractItemView* types = f.Combo1->view();
    ASSERT_TRUE(waitFor([&] { return types->isVisible(); }));
    const int breads = f.Combo1->findText(QStringLiteral("Breads"));
    ASSERT_GE(breads, 0);
    const QModelIndex item = f.Combo1->model()->index(breads, 0);
    types->scrollTo(item);
    ASSERT_TRUE(waitFor([&] { return types->visualRect(item).isValid(); }));
    const QPoint at = types->viewport()->mapToGlobal(types->visualRect(item).center());
    xClick(at.x(), at.y());
    QWidget* const expected = breadsHasRecipes ? static_cast<QWidget*>(f.Text8) : f.Combo1;
    EXPECT_TRUE(waitFor([&] {
      QWidget* focus = QApplication::focusWidget();
      return p.desktop.pendingAnswers() == 0 && activeOnScreen(&f) &&
             f.Combo1->currentText() == QStringLiteral("Breads") &&
             (focus == expected || expected->isAncestorOf(focus));
    }, 60000, 300)) << "answers left " << p.desktop.pendingAnswers() << "; focus on "
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
                    << "\n" << stateOf("form", &f);
    if (breadsHasRecipes) {
      xKey("s");
      EXPECT_TRUE(waitFor([&] { return f.Text8->text() == QStringLiteral("s"); })) << f.Text8->text().toStdString();
    }
  }
}

}  // namespace

// The word search and the ingredient search, each opened from the card's
// Search button through the Search Options panel and closed by real keys
// and clicks: the focus is back on the Search button, with its mark drawn,
// and Enter on it opens the Search Options again.
TEST_F(Form5OnX, AClosedSearchPanelGivesTheFocusBackToTheSearchButtonWithItsMark) {
  enum class Search { ByRecipe, ByIngredient };
  for (const Search search : {Search::ByRecipe, Search::ByIngredient}) {
    for (const bool esc : {false, true}) {
      SCOPED_TRACE(std::string(search == Search::ByRecipe ? "by recipe"
                                                          : "by ingredient, flour, all recipes") +
                   (esc ? ", Esc" : ", Close"));
      Program p;
      ASSERT_TRUE(CookbookBuilder()
                      .recipe("Breads", "Banana Bread", 1, Recipe().line(1, "2", "cup", "flour"))
                      .write());
      ASSERT_TRUE(p.open());
      Form5& f = *p.form;
      click(f.Command16);
      ASSERT_TRUE(waitFor([&] {
        return f.SSPanel6->isVisible() && QApplication::focusWidget() == f.Command18;
      })) << stateOf("form", &f);
      QWidget* panel = f.SSPanel2;
      QPushButton* close = f.Command13;
      if (search == Search::ByRecipe) {
        click(f.Command11);
      } else {
        panel = f.SSPanel8;
        close = f.Command21;
        click(f.Command12);
        ASSERT_TRUE(waitFor([&] { return f.SSPanel8->isVisible(); }));
        click(f.Text12);
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == f.Text12; }));
        for (const char* key : {"f", "l", "o", "u", "r"}) xKey(key);
        ASSERT_TRUE(waitFor([&] { return f.Text12->text() == QStringLiteral("flour"); }));
        click(f.Command22);
        ASSERT_TRUE(waitFor([&] { return f.Grid2->isVisible(); })) << stateOf("form", &f);
      }
      ASSERT_TRUE(waitFor([&] {
        return panel->isVisible() && panel->isAncestorOf(QApplication::focusWidget());
      })) << stateOf("form", &f);
      if (esc)
        xKey("Escape");
      else
        click(close);
      ASSERT_TRUE(waitFor([&] {
        return !panel->isVisible() && f.Panel3D1->isVisible() &&
               QApplication::focusWidget() == f.Command16;
      })) << stateOf("form", &f);
      const FocusMark mark = focusMarkOf(f.Command16);
      EXPECT_TRUE(mark.reads()) << mark.describe().toStdString();
      xKey("Return");
      EXPECT_TRUE(waitFor([&] { return f.SSPanel6->isVisible(); })) << stateOf("form", &f);
    }
  }
}
