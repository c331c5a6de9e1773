// The Grid Background Selector: previews, choices and what Exit stores in
// the shared grid background record.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/background_selector.h"
#include "shared/settings_store.h"
#include "shoplist_fixture.h"
#include "support/beside_panel.h"
#include "support/keyboard_reach.h"

namespace {

using platform::No;
using platform::Yes;

struct BackgroundTest : testing::Test {
  ShoplistFixture fx;
  void SetUp() override {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (const char* name : {"WP3.jpg", "WP7.jpg"})
      ASSERT_TRUE(picture.save(QString::fromStdString(fx.folder.file(name)), "JPG"));
  }
  void store(const char* value) { ASSERT_TRUE(SettingsStore::writeText(settings::GridBackgroundSetting, value)); }
  std::string stored() const { return SettingsStore::readText(settings::GridBackgroundSetting); }
  // Exit with changed colours, answered `answer`.
  void exitSaving(Shoplist& w, int answer) {
    fx.desktop.answerMsgBox(answer, QStringLiteral("Save changes made to Panel and or Text Color?"));
    w.mOex_Click();
    ASSERT_FALSE(w.isLoaded());
  }
};

TEST_F(BackgroundTest, AStoredPictureIsFramedOnlyAsStored) {
  for (const char* value : {"WP7", "wp7"}) {
    SCOPED_TRACE(value);
    store(value);
    Shoplist& w = fx.start();
    EXPECT_TRUE(w.Grid1->hasPicture());
    w.mOBC_Click();
    ASSERT_TRUE(w.SSPanel6->isVisible());
    EXPECT_EQ(w.SSPanel6->frame()->isVisible(), std::string(value) == "WP7");
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Grid Background Selector"));
    EXPECT_FALSE(w.Command16(2)->isEnabled());
    w.mOBC_Click();  // the menu item again closes it unchanged
    EXPECT_FALSE(w.SSPanel6->isVisible());
    w.mOex_Click();
  }
}

TEST_F(BackgroundTest, AThumbnailThenCancelBringsTheStoredLookBack) {
  Shoplist& w = fx.start();
  EXPECT_FALSE(w.Grid1->hasPicture());
  w.mOBC_Click();
  w.Image3_Click(2);
  EXPECT_TRUE(w.Grid1->hasPicture());
  EXPECT_TRUE(w.Command16(2)->isEnabled());
  w.Command16(3)->click();
  EXPECT_FALSE(w.Grid1->hasPicture());
  EXPECT_EQ(w.colors.PendingGridChoice, 0);
  EXPECT_EQ(w.colors.PanelColorChanged, 0);
  w.mOex_Click();  // no colour question
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(stored(), "");
}

TEST_F(BackgroundTest, UseAboveKeepsTheRowsAndAnEarlierChoiceSurvivesCancel) {
  Shoplist& w = fx.start();
  for (const char* item : {"Milk", "Eggs"}) fx.typeItem(QString::fromLatin1(item));
  w.Command1[5]->click();  // saved: only the colours are asked at Exit
  w.mOBC_Click();
  w.Image3_Click(6);
  w.Command16(2)->click();
  EXPECT_TRUE(w.Grid1->hasPicture());
  EXPECT_EQ(w.Grid1->textMatrix(1, 0), "  Milk");
  EXPECT_EQ(w.Grid1->textMatrix(2, 0), "  Eggs");
  EXPECT_EQ(w.Grid1->row(), 1);
  EXPECT_EQ(w.Grid1->col(), 1);
  EXPECT_EQ(w.colors.GridBackgroundValue, "WP7");
  // Opened again and cancelled: the picture stays and stays pending.
  w.mOBC_Click();
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.SSPanel6->isVisible());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.Grid1->hasPicture());
  exitSaving(w, Yes);
  EXPECT_EQ(stored(), "WP7");
}

TEST_F(BackgroundTest, DefaultIsStoredAsTheWordAndNothingWithoutAChoice) {
  store("WP3");
  {
    Shoplist& w = fx.start();
    // Only the text colour changes: record 28 is left alone.
    fx.desktop.answerColor(255);
    w.mOTC_Click();
    exitSaving(w, Yes);
    EXPECT_EQ(stored(), "WP3");
  }
  fx.clickSection(shell::Section::ShoppingList);
  settle();
  Shoplist& w = *fx.form;
  ASSERT_TRUE(w.isLoaded());
  w.mOBC_Click();
  w.Command16(1)->click();
  EXPECT_FALSE(w.Grid1->hasPicture());
  exitSaving(w, Yes);
  EXPECT_EQ(stored(), "Default");
}

TEST_F(BackgroundTest, AColourChoiceAndACancelledDialog) {
  Shoplist& w = fx.start();
  w.mOBC_Click();
  fx.desktop.answerColor(std::nullopt);
  w.Command16(0)->click();
  EXPECT_EQ(w.colors.PendingGridChoice, 0);
  w.mOBC_Click();
  fx.desktop.answerColor(0);  // the text colour itself is accepted here
  w.Command16(0)->click();
  EXPECT_EQ(w.Grid1->backColor(), 0);
  exitSaving(w, Yes);
  EXPECT_EQ(stored(), "0");
}

}  // namespace

// The window lives on between openings: opened again, the grid shows the
// stored background, not a picture chosen and not kept.
TEST_F(BackgroundTest, OpenedAgainTheGridShowsTheStoredBackground) {
  store("255");
  {
    Shoplist& w = fx.start();
    ASSERT_FALSE(w.Grid1->hasPicture());
    w.mOBC_Click();
    w.Image3_Click(2);
    w.Command16(2)->click();  // Use Above Background
    ASSERT_TRUE(w.Grid1->hasPicture());
    exitSaving(w, No);
  }
  fx.clickSection(shell::Section::ShoppingList);
  settle();
  Shoplist& w = *fx.form;
  ASSERT_TRUE(w.isLoaded());
  EXPECT_FALSE(w.Grid1->hasPicture());
  EXPECT_EQ(w.Grid1->backColor(), 255);
  EXPECT_EQ(stored(), "255");
}

// The selector changes only the grid's background, so it holds nothing
// beside it: each command beside it, clicked at the middle of what shows of
// it, does what its handler does without the selector.
TEST_F(BackgroundTest, TheSelectorLeavesTheCommandsBesideItLive) {
  struct Case {
    const char* name;
    int command;  // the index in Command1
  };
  const Case cases[] = {{"Exit", 0}, {"Print", 4}, {"Save", 5}, {"Clear Grid", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string byClick, byHandler;
    for (const bool clicked : {true, false}) {
      ShoplistFixture here;
      Shoplist& w = here.start();
      here.typeItem(QStringLiteral("Milk"));
      w.mOBC_Click();
      settle();
      ASSERT_TRUE(w.SSPanel6->isVisible());
      QPushButton* button = w.Command1[static_cast<size_t>(c.command)];
      ASSERT_TRUE(button->isEnabled());
      EXPECT_FALSE(testing_support::drawnNotAvailable(button));
      testing_support::AnswersAnything answers;
      ASSERT_TRUE(
          testing_support::workBeside(&w, button, clicked, [&] { w.Command1_Click(c.command); }));
      std::string state = w.isLoaded() ? "loaded" : "closed";
      for (QWidget* panel : std::initializer_list<QWidget*>{w.SSPanel6, w.SSPanel80})
        if (panel->isVisible()) state += ", " + panel->objectName().toStdString();
      for (const std::string& item : here.gridColumn(1)) state += " [" + item + "]";
      (clicked ? byClick : byHandler) = state;
    }
    EXPECT_EQ(byClick, byHandler);
  }
}
