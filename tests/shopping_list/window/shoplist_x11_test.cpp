// The Shopping List Maker on a real X display with a window manager, opened
// from the main screen as the program opens it: every way out must give the
// main screen back mapped and active. Offscreen has no window manager, so
// activation and the close box are only seen here.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/month_view.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shopping_list/window/open1.h"

#include "shared/print_panel/print_preview_panel.h"
#include "shopping_list/window/shoplist.h"
#include "support/cookbook_builder.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using namespace testing_support;

// The program as its main() builds it, in a fresh program folder, with the
// Shopping List Maker opened by a click on the main screen's button.
struct Program : SectionProgram<Shoplist> {
  Program() : SectionProgram(shell::Section::ShoppingList, 4, "Shopping List Maker") {}
};

using ShoplistOnX = OnX;

using Way = WayOut;

// Leaves the window by `way`, with and without an unsaved list; every way
// asks the save question (answered No) when the list changed.
void leaveAndExpectTheMainScreenBack(Way way) {
  for (const bool listChanged : {false, true}) {
    SCOPED_TRACE(std::string(nameOf(way)) + (listChanged ? ", list changed" : ""));
    Program p;
    ASSERT_TRUE(p.open());
    Shoplist& f = *p.form;
    if (listChanged) {
      f.Text1[0]->setText(QStringLiteral("Milk"));
      f.AddItemToList();
      ASSERT_EQ(f.ListChanged, 1);
      p.desktop.answerMsgBox(platform::No, QStringLiteral("Save changes made to Grocery Item Grid before exiting?"));
      ASSERT_TRUE(waitFor([&] { return activeOnScreen(&f); }));
    }
    ASSERT_TRUE(takeWayOut(way, f.Command1[0], f.menuBar(), f.mO, f.mOex));
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
  }
}

// One test each, so CTest runs them side by side, each on its own display.
TEST_F(ShoplistOnX, ExitButtonGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::ExitButton); }
TEST_F(ShoplistOnX, OptionsExitGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::OptionsExit); }
TEST_F(ShoplistOnX, CloseBoxGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::CloseBox); }
TEST_F(ShoplistOnX, EscGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::Esc); }

// The print panel opens with the focus on "&Cancel"; real Esc presses take
// an enlarged preview back to Normal, then close the panel with the window
// still active, and only the next one leaves the window.
TEST_F(ShoplistOnX, EscStepsBackThroughThePrintPanel) {
  Program p;
  ASSERT_TRUE(p.open());
  Shoplist& f = *p.form;
  f.Text1[0]->setText(QStringLiteral("Milk"));
  f.AddItemToList();
  print_panel::PrintPreviewPanel& panel = *f.SSPanel80;
  click(f.Command1[4]);
  ASSERT_TRUE(waitFor([&] {
    return panel.isVisible() && QApplication::focusWidget() == panel.SSCommand80[2];
  })) << stateOf("Shoplist", &f);
  click(panel.SSCommand1);
  ASSERT_TRUE(waitFor([&] { return panel.SSCommand1->text() == QStringLiteral("Normal"); }));
  xKey("Escape");
  EXPECT_TRUE(waitFor(
      [&] { return panel.SSCommand1->text() == QStringLiteral("Enlarge") && panel.isVisible(); }));
  xKey("Escape");
  EXPECT_TRUE(waitFor([&] { return !panel.isVisible() && activeOnScreen(&f); }))
      << stateOf("Shoplist", &f);
  EXPECT_TRUE(f.isLoaded());
  p.desktop.answerMsgBox(platform::No,
                         QStringLiteral("Save changes made to Grocery Item Grid before exiting?"));
  xKey("Escape");
  EXPECT_TRUE(p.mainScreenBack());
  EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
}

// The trip-date calendar by real keys: Alt+Down or F4 in the date box opens
// it with the focus on its days, the arrows move the day, Enter chooses it
// into the box; opened again, Esc closes the calendar only, the window
// staying active with the focus back in the date box.
void tripDateByKeys(const char* opens) {
  Program p;
  ASSERT_TRUE(p.open());
  Shoplist& f = *p.form;
  const QDate start = f.MonthView1->value();
  auto inCalendar = [&] {
    return f.calendarShown() && f.MonthView1->isAncestorOf(QApplication::focusWidget());
  };
  f.Text1[2]->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == f.Text1[2]; }))
      << stateOf("Shoplist", &f);
  xKey(opens);
  ASSERT_TRUE(waitFor(inCalendar)) << stateOf("Shoplist", &f);
  xKey("Right");
  xKey("Right");
  xKey("Right");
  xKey("Down");
  ASSERT_TRUE(waitFor([&] { return f.MonthView1->value() == start.addDays(10); }));
  EXPECT_TRUE(f.calendarShown());
  xKey("Return");
  EXPECT_TRUE(waitFor([&] {
    return !f.calendarShown() && f.tripDate() == start.addDays(10) &&
           QApplication::focusWidget() == f.Text1[0];
  })) << f.Text1[2]->text().toStdString();
  EXPECT_EQ(f.ListChanged, 1);

  f.Text1[2]->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == f.Text1[2]; }));
  xKey(opens);
  ASSERT_TRUE(waitFor(inCalendar)) << stateOf("Shoplist", &f);
  xKey("Escape");
  EXPECT_TRUE(waitFor([&] {
    return !f.calendarShown() && QApplication::focusWidget() == f.Text1[2] && activeOnScreen(&f);
  })) << stateOf("Shoplist", &f);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(f.tripDate(), start.addDays(10));
  EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
}

TEST_F(ShoplistOnX, TheTripDateCalendarOpensByAltDown) { tripDateByKeys("alt+Down"); }
TEST_F(ShoplistOnX, TheTripDateCalendarOpensByF4) { tripDateByKeys("F4"); }

// Recipe Select by real clicks adds an ingredient to a fresh list, and the
// list can be saved at once: the screen closes with the focus on its exit
// button and gives it back to "&Recipe Select", whose taking it enables
// "&Save" and "&Clear Grid", with no key or click after.
TEST_F(ShoplistOnX, ItemsRecipeSelectAddsCanBeSavedAtOnce) {
  Program p;
  ASSERT_TRUE(CookbookBuilder(1).recipe("Breads", "Corn Bread", 2, Recipe().line(1, "1.2", "Cup(s)", "flour")).write());
  ASSERT_TRUE(p.open());
  Shoplist& f = *p.form;
  ASSERT_FALSE(f.Command1[5]->isEnabled());
  click(f.Command1[8]);
  ASSERT_TRUE(waitFor([&] { return f.SSPanel5->isVisible() && QApplication::focusWidget() == f.Command1[13]; }))
      << stateOf("Shoplist", &f);
  for (auto [box, text] : {std::pair<QComboBox*, const char*>{f.Combo2, "Breads"}, {f.Combo3, "Corn Bread"}}) {
    const int at = box->findText(QString::fromLatin1(text), Qt::MatchStartsWith);
    ASSERT_GE(at, 0) << text;
    box->setCurrentIndex(at);
    emit box->activated(at);
  }
  ASSERT_TRUE(waitFor([&] { return f.SSCheck2[0]->isVisible(); })) << stateOf("Shoplist", &f);
  EXPECT_EQ(f.SSCheck2[0]->text().toStdString(), "Flour => 1 1/4 Cup(s)    ");
  click(f.SSCheck2[0]);
  ASSERT_TRUE(waitFor([&] { return f.Command1[12]->isEnabled(); })) << stateOf("Shoplist", &f);
  click(f.Command1[12]);
  EXPECT_TRUE(waitFor([&] {
    return !f.SSPanel5->isVisible() && QApplication::focusWidget() == f.Command1[8] && f.Command1[5]->isEnabled() &&
           f.Command1[6]->isEnabled() && f.mOS->isEnabled();
  })) << stateOf("Shoplist", &f);
  EXPECT_EQ(f.list.List1, std::vector<std::string>{std::string("Flour").append(25, ' ') + "1 1/4 Cup(s)"});
}

}  // namespace

// The main screen maximised, as the program starts: the list file dialog
// stands where its formula puts it on the main screen as the user saw it,
// not on the hidden window that the window manager has since given its
// restored size and place, its outer size a share of the main screen's
// outer size; closed by Cancel, the window's activation runs again and the
// focus is on "E&xit".
TEST_F(ShoplistOnX, TheListFileDialogStandsOnTheMainScreenAsShown) {
  Program p;
  p.folder.write("09Dec26.Lst", "\"  Milk\"\r\n\"\"\r\n");
  ASSERT_TRUE(waitFor([&] { return activeOnScreen(p.main.get()) && p.main->isMaximized(); }));
  const QRect main(p.main->pos(), p.main->size());
  const QSize mainOuter = p.main->frameGeometry().size();
  ASSERT_TRUE(p.open());
  Shoplist& f = *p.form;
  f.Command1[7]->setFocus();

  // Its outer Width and Height are shares of the main screen's; it is
  // centred with them on the main screen's MainWidth and MainHeight.
  const QSize share = centredOnMainScreen(QRect(main.topLeft(), mainOuter), 0.32, 0.4, 100).size();
  const QRect expected(main.x() + main.width() / 2 - share.width() / 2,
                       main.y() + main.height() / 2 - share.height() / 2 + platform::twipsToPixels(100),
                       share.width(), share.height());
  // Closed once it is framed at that outer size; a dialog that never gets
  // there is closed after a while all the same, so the test fails and ends.
  QRect placed, outer;
  QElapsedTimer active;
  const bool closed = openAndCloseModal(
      &f, [&] { f.mOP_Click(); },
      [&](QWidget* d) -> const QWidget* {
        auto* dialog = qobject_cast<Open1*>(d);
        if (!dialog) return nullptr;
        if (!active.isValid()) active.start();
        outer = dialog->frameGeometry();
        return standsAt(outer, expected) || active.hasExpired(20000) ? dialog->Command2 : nullptr;
      },
      &placed);
  EXPECT_TRUE(standsAt(outer, expected));
  ASSERT_TRUE(closed);
  EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == f.Command1[0]; }))
      << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
  EXPECT_EQ(HINFO1::ListFileChoice, "");
}

// The list file dialog has no status bar: a refused keystroke is told in a
// tip at the box, which stays after the key is released and while the
// window manager settles the windows, goes where the dialog is moved, and
// goes with the next key kept.
TEST_F(ShoplistOnX, ARefusalTipInTheListFileDialogStaysUntilAKeyIsKept) {
  Program p;
  p.folder.write("09Dec26.Lst", "\"  Milk\"\r\n\"\"\r\n");
  ASSERT_TRUE(p.open());
  Shoplist& f = *p.form;
  bool active = false, tipStayed = false, tipMoved = false, tipWent = false;
  QString told;
  auto tip = [](Open1& d) { return d.findChild<QLabel*>(QStringLiteral("refusalTip")); };
  f.runOpen1 = [&](Open1& d) {
    d.show();
    active = waitFor([&] { return activeOnScreen(&d); });
    if (!active) return;
    d.Text2->setText(QStringLiteral("Twelve chars"));
    d.Text2->setFocus();
    d.Text2->end(false);
    xKey("x");  // a thirteenth character: the box is full
    tipStayed = waitFor([&] { return tip(d) && tip(d)->isVisible(); }, 60000, 500);
    if (tip(d)) told = tip(d)->text();
    if (tipStayed) {
      const QPoint dialogAt = d.mapToGlobal(QPoint(0, 0));
      const QPoint tipAt = tip(d)->mapToGlobal(QPoint(0, 0));
      d.move(d.pos() + QPoint(60, 40));
      // Where the window manager lets the dialog go, the tip goes as far.
      tipMoved = waitFor([&] {
        const QPoint moved = d.mapToGlobal(QPoint(0, 0)) - dialogAt;
        return moved != QPoint() && tip(d) && tip(d)->isVisible() &&
               tip(d)->mapToGlobal(QPoint(0, 0)) == tipAt + moved;
      });
    }
    xKey("BackSpace");
    tipWent = waitFor([&] { return !tip(d) || !tip(d)->isVisible(); });
    d.reject();
  };
  f.mOP_Click();
  ASSERT_TRUE(active) << stateOf("Open1", QApplication::activeModalWidget());
  EXPECT_TRUE(tipStayed);
  EXPECT_EQ(told, QStringLiteral("Not typed: the box is full."));
  EXPECT_TRUE(tipMoved);
  EXPECT_TRUE(tipWent);
}
