// The section frame of the Recipe File window: the main screen's place,
// Exit and the close box, keys, help, the popup and the toolbars.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QToolBar>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_tables.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "support/section_checks.h"

using testing_support::DesktopCall;

TEST(Form5Frame, TakesTheMainScreensPlaceAndGivesItBackWhereItStands) {
  Form5Fixture fx;
  auto& f = fx.open();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.pos(), fx.main->pos());
  EXPECT_EQ(f.size(), fx.main->size());
  EXPECT_FALSE(fx.main->isVisible());
  EXPECT_TRUE(f.Panel3D1->isVisible());
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());

  f.move(f.x() + 40, f.y() + 25);
  const QPoint moved = f.pos();
  const QSize mainSize = fx.main->size();
  f.mOe_Click();
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(fx.main->isVisible());
  EXPECT_EQ(fx.main->pos(), moved);
  EXPECT_EQ(fx.main->size(), mainSize);
  EXPECT_EQ(f.WindowClosedByExit, 9);

  // Opened again, it loads afresh at the main screen's place.
  fx.main->mRF_Click();
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.pos(), fx.main->pos());
}

TEST(Form5Frame, CloseBoxAsksAboutUnsavedWorkAndCancelKeepsTheWindow) {
  Form5Fixture fx;
  auto& f = fx.open();
  f.card().RecipeChanged = 1;
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f.close();
  settle();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.isLoaded());
  EXPECT_FALSE(fx.main->isVisible());

  // No: the window closes without saving; the colour question follows a change.
  f.colors.PanelColorChanged = 1;
  fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"))
      .answerMsgBox(platform::No, QStringLiteral("Save changes made to Panel Color?"));
  f.close();
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(fx.main->isVisible());
  EXPECT_EQ(f.colors.PanelColorChanged, 0);
}

TEST(Form5Frame, EscClosesTheTopmostPanelThenTheWindowWithoutTheColourQuestion) {
  Form5Fixture fx;
  auto& f = fx.open();
  f.mOCBTle_Click();
  ASSERT_TRUE(f.SSPanel12->isVisible());
  QTest::keyClick(f.Text17[0], Qt::Key_Escape);
  EXPECT_FALSE(f.SSPanel12->isVisible());
  EXPECT_TRUE(f.isVisible());

  f.colors.PanelColorChanged = 1;  // never asked about on Esc
  int esc = 27;
  f.Form_KeyPress(esc);
  EXPECT_EQ(esc, 0);
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(fx.main->isVisible());
}

TEST(Form5Frame, EscWithUnsavedWorkAsksAndCancelStays) {
  Form5Fixture fx;
  auto& f = fx.open();
  f.card().AmountsRecalculated = 9;
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  int esc = 27;
  f.Form_KeyPress(esc);
  EXPECT_TRUE(f.isVisible());
}

TEST(Form5Frame, HelpTopicFollowsTheFirstVisiblePanel) {
  struct Case {
    bool print, words, ingredients;
    int topic;
  };
  const Case cases[] = {{false, false, false, 3030}, {true, false, false, 1014},
                        {true, true, false, 1014},   {false, true, false, 3031},
                        {false, false, true, 3050},  {false, true, true, 3031}};
  Form5Fixture fx;
  auto& f = fx.open();
  for (const auto& c : cases) {
    f.SSPanel80->setVisible(c.print);
    f.SSPanel2->setVisible(c.words);
    f.SSPanel8->setVisible(c.ingredients);
    fx.desktop.clearCalls();
    f.mH_Click();
    f.Form_KeyDown(112);
    EXPECT_EQ(fx.desktop.helpTopics(), (std::vector<int>{c.topic, c.topic}))
        << c.print << c.words << c.ingredients;
  }
  // F1 pressed in a box reaches the window before the box.
  f.SSPanel80->show();
  f.SSPanel2->hide();
  f.SSPanel8->hide();
  fx.desktop.clearCalls();
  QTest::keyClick(f.Text8, Qt::Key_F1);
  EXPECT_EQ(fx.desktop.helpTopics(), std::vector<int>{1014});
}

TEST(Form5Frame, RightButtonOpensTheOptionsPopupOnlyWhereItBelongs) {
  Form5Fixture fx;
  auto& f = fx.open();
  QTest::mouseClick(f.SSPanel4, Qt::RightButton);
  ASSERT_EQ(f.popups.size(), 1u);
  EXPECT_EQ(f.popups[0], f.mO);
  EXPECT_FALSE(f.mOCopy->isVisible());

  // Entry boxes have no popup, and their parent panel does not take over;
  // the click enters the box, which asks for a command first.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please Select Command Button"));
  QTest::mouseClick(f.Text1[3], Qt::RightButton);
  EXPECT_EQ(f.popups.size(), 1u);
  QTest::mouseClick(f.SSPanel4, Qt::LeftButton);  // a left click is no popup either
  EXPECT_EQ(f.popups.size(), 1u);

  // With copy enabled the popup carries "Cop&y"; afterwards it is gone again.
  f.mOCo1->setEnabled(true);
  QTest::mouseClick(f.Label25, Qt::RightButton);
  ASSERT_EQ(f.popups.size(), 2u);
  EXPECT_EQ(fx.copyAtPopup, (std::vector<bool>{false, true}));
  EXPECT_FALSE(f.mOCopy->isVisible());
  EXPECT_FALSE(f.toolbars().sideButton(4)->isEnabled());

  f.mO->setEnabled(false);
  QTest::mouseClick(f.SSPanel4, Qt::RightButton);
  EXPECT_EQ(f.popups.size(), 2u);
}

TEST(Form5Frame, SideToolbarRunsTheWindowsCommands) {
  Form5Fixture fx;
  auto& f = fx.open();
  const auto& values = sections::sectionToolbarValues(sections::SectionId::Form5);
  ASSERT_EQ(f.toolbars().sideButtonCount(), 8);
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(f.toolbars().sideButton(i)->toolTip(), QString::fromLatin1(values.side[i - 1].tooltip));

  // 1 Panel Color asks its question; 7 Help opens the window's topic.
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Select New Color"));
  f.toolbars().sideButton(1)->trigger();
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  fx.desktop.clearCalls();
  f.toolbars().sideButton(7)->trigger();
  EXPECT_EQ(fx.desktop.helpTopics(), std::vector<int>{3030});

  // While the print panel is open every button only beeps.
  f.SSPanel80->show();
  fx.desktop.clearCalls();
  f.Toolbar2_ButtonClick(8);
  f.Toolbar2_ButtonClick(7);
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::Beep).size(), 2u);
  EXPECT_TRUE(fx.desktop.helpTopics().empty());
  EXPECT_TRUE(f.isVisible());
  f.SSPanel80->hide();

  // 8 Exit closes the window.
  f.toolbars().sideButton(8)->trigger();
  settle();
  EXPECT_FALSE(f.isVisible());
}

TEST(Form5Frame, TopToolbarSectionButtonsRunExit) {
  Form5Fixture fx;
  auto& f = fx.open();
  for (int i = 1; i <= 49; ++i) EXPECT_EQ(f.toolbars().topButton(i)->isEnabled(), i != 45 && i != 46) << i;

  f.card().RecipeChanged = 1;
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f.Toolbar1_ButtonClick(28);  // "Recipe File" closes like any section button
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.toolbars().statusText(), QStringLiteral("Loading"));

  f.card().RecipeChanged = 0;
  f.Toolbar1_ButtonClick(45);
  EXPECT_EQ(f.toolbars().statusText(), QStringLiteral("Loading"));
  EXPECT_TRUE(f.isVisible());
  f.Toolbar1_ButtonClick(1);
  settle();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(fx.main->isVisible());
}

TEST(Form5Frame, HiddenTopToolbarComesBackFromTheStatusPanel) {
  Form5Fixture fx;
  testing_support::expectHiddenTopToolbarComesBack(fx);
}

TEST(Form5Frame, CardPanelStandsUnderTheTopToolbarAtActivation) {
  Form5Fixture fx;
  auto& f = fx.open();
  const int32_t panelHeight = platform::pixelsToTwips(f.Panel3D1->height());
  EXPECT_NEAR(platform::pixelsToTwips(f.Panel3D1->y()),
              testing_support::panelTopUnderToolbar(f, panelHeight, 45), 15);
  EXPECT_NEAR(platform::pixelsToTwips(f.Panel3D1->x()),
              sections::mainPanelLeft(HINFO1::MainWidth, platform::pixelsToTwips(f.Panel3D1->width())),
              15);
  // The search panels take the card panel's place.
  EXPECT_EQ(f.SSPanel2->pos(), f.Panel3D1->pos());
  EXPECT_EQ(f.SSPanel8->pos(), f.Panel3D1->pos());
}

// Another cookbook or new titles load the window again while it shows, with
// no activation after: the card and the panels that stand over it stay where
// the opening put them, under the top toolbar.
TEST(Form5Frame, AReloadWhileShownLeavesTheCardWhereTheOpeningPutIt) {
  struct Case {
    const char* what;
    bool fullScreen;
    QSize screen;
  };
  const Case cases[] = {{"smaller, 800x600", false, QSize(800, 600)},
                        {"full, 1024x768", true, QSize(1024, 768)},
                        {"smaller, 1600x1000", false, QSize(1600, 1000)}};
  struct Reload {
    const char* what;
    std::function<void(TestForm5&)> run;
  };
  const Reload reloads[] = {{"cookbook switch", [](TestForm5& f) { f.mOCB1_Click(2); }},
                            {"titles saved", [](TestForm5& f) {
                               f.mOCBTle_Click();
                               f.Text17[1]->setText(QStringLiteral("Soups"));
                               f.SSCommand4_Click();
                             }}};
  for (const Case& c : cases)
    for (const Reload& r : reloads) {
      SCOPED_TRACE(std::string(c.what) + ", " + r.what);
      Form5Fixture fx;
      fx.screen = c.screen;
      auto& f = fx.open(c.fullScreen);
      const std::vector<QWidget*> placed{f.Panel3D1,  f.SSPanel2, f.SSPanel8,
                                         f.SSPanel80, f.Text8,    f.SSPanel3};
      std::vector<QRect> opened;
      for (QWidget* w : placed) opened.push_back(w->geometry());
      ASSERT_GT(f.Panel3D1->y(), f.Toolbar1->geometry().bottom());
      r.run(f);
      settle();
      const auto text = [](const QRect& g) {
        return std::to_string(g.width()) + "x" + std::to_string(g.height()) + "+" +
               std::to_string(g.x()) + "+" + std::to_string(g.y());
      };
      for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(text(placed[i]->geometry()), text(opened[i]))
            << placed[i]->objectName().toStdString();
      EXPECT_GT(f.Panel3D1->y(), f.Toolbar1->geometry().bottom());
    }
}

// On a real display a closing menu or message box hands the focus back to
// its parent after the Exit that it ran has hidden the window.
TEST(Form5Frame, LateActivationAfterExitLeavesTheMainScreenShown) {
  Form5Fixture fx;
  auto& f = fx.open();
  f.mOe_Click();
  settle();
  ASSERT_TRUE(fx.main->isVisible());
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&f, &activate);
  settle();
  EXPECT_TRUE(fx.main->isVisible());
  EXPECT_FALSE(f.isVisible());
}

// The window manager gives the hidden main screen its normal size back
// while it stays maximised; the window's activation on the return from a
// dialog must still place the card panel for the real screen.
TEST(Form5Frame, WindowSystemResizeOfTheHiddenMainScreenLeavesThePanelsInPlace) {
  Form5Fixture fx;
  auto& f = fx.open(true);
  ASSERT_FALSE(fx.main->isVisible());
  const int32_t width = HINFO1::MainWidth, height = HINFO1::MainHeight;
  const QPoint card = f.Panel3D1->pos();
  const QSize shown = fx.main->size();
  fx.main->resize(shown / 2);
  QResizeEvent byWindowSystem(fx.main->size(), shown);
  QSpontaneKeyEvent::setSpontaneous(&byWindowSystem);
  qApp->notify(fx.main.get(), &byWindowSystem);  // sendEvent would clear the mark
  f.Form_Activate();
  EXPECT_EQ(HINFO1::MainWidth, width);
  EXPECT_EQ(HINFO1::MainHeight, height);
  EXPECT_EQ(f.Panel3D1->pos(), card);
}

TEST(Form5Frame, ActivationLeavesTheCardHiddenUnderASearchPanel) {
  Form5Fixture fx;
  auto& f = fx.open();
  f.Panel3D1->hide();
  f.SSPanel2->show();
  f.Form_Activate();
  EXPECT_FALSE(f.Panel3D1->isVisible());
  f.SSPanel2->hide();
  f.Form_Activate();
  EXPECT_TRUE(f.Panel3D1->isVisible());
}

TEST(Form5Frame, UtilitiesStayDisabledWithoutTheBackupUtility) {
  Form5Fixture fx;
  auto& f = fx.open();
  emit f.mU->aboutToShow();
  EXPECT_FALSE(f.mUB->isEnabled());
  EXPECT_FALSE(f.mUR->isEnabled());
}

TEST(Form5Frame, BackupIsOfferedOnceAnyIndexHoldsText) {
  Form5Fixture fx;
  auto& f = fx.open();
  int shown = 0;
  f.setBackupUtility([&] { ++shown; });
  emit f.mU->aboutToShow();
  EXPECT_FALSE(f.mUB->isEnabled());
  EXPECT_TRUE(f.mUR->isEnabled());
  // A blank record left by a deletion counts as text.
  fx.folder.write("Vegenfil.db1", std::string("\1\0 ", 3) + std::string(57, '\0'));
  emit f.mU->aboutToShow();
  EXPECT_TRUE(f.mUB->isEnabled());

  f.card().RecipeChanged = 1;
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f.mUB_Click();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(f.card().RecipeChanged, 1);
}

// A right-button release over each control that offers the popup, as a
// mouse gives it, the two result grids among them.
TEST(Form5Frame, RightReleaseOverEveryPopupControlShowsThePopup) {
  Form5Fixture fx;
  auto& f = fx.open();
  std::vector<QWidget*> controls{f.Form,      f.Image1,    f.Panel3D1,  f.SSPanel1,  f.SSPanel2,
                                 f.SSPanel3,  f.SSPanel4,  f.SSPanel5,  f.SSPanel7,  f.Command1,
                                 f.Command2,  f.Command3,  f.Command4,  f.Command5,  f.Command6,
                                 f.Command7,  f.Command8,  f.Command9,  f.Command10, f.Command13,
                                 f.Command14, f.Command15, f.Command16, f.Command17, f.Label20,
                                 f.Label21,   f.Label24,   f.Label25,   f.Label32,   f.Grid1->viewport(),
                                 f.Grid2->viewport()};
  for (QLabel* l : f.Label1)
    if (l) controls.push_back(l);
  testing_support::expectPopupOnRightRelease(f, controls);
}
