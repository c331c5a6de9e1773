// The Recipe File window's hand-off to the backup window: a cookbook backed
// up, changed, restored, and shown again as it was backed up.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

#include "backup/window/backup1.h"
#include "platform/file_lists/dir_list.h"
#include "recipe_window/window/form5_stored_recipe.h"
#include "shared/hinfo1.h"

namespace {

auto cardValues(const recipe_card::CardBoxes& b) {
  return std::apply([](const auto&... x) { return std::make_tuple(x...); }, cardTexts(b));
}

TEST(Backup1ThroughForm5, BackUpChangeRestoreShowsTheBackedUpRecipe) {
  Form5Fixture fx;
  const auto line = storeRecipe(fx, "Soups", "Bean Soup", 1, recipeRecord({{1, "1", "cup", "beans"}}, "4", "Bowls"));
  auto& f = fx.open();
  viewRecipe(f, "Soups", line);
  const auto backedUp = cardValues(f.card().boxes);

  QTemporaryDir medium;
  int opened = 0;
  QString question;
  // The utility as main.cpp gives it, with the user's steps in place of the event loop.
  f.setBackupUtility([&] {
    ++opened;
    Backup1 w;
    w.show();
    w.Dir1->setPath(medium.path());
    if (!question.isEmpty()) {
      fx.desktop.answerMsgBox(platform::Yes, question);
      w.SSCommand2_Click();
    }
    w.SSCommand1_Click();
  });
  question = QStringLiteral("Delete all existing Recipe files");
  f.mUB_Click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(HINFO1::BackupMode, 0);

  storeRecipe(fx, "Soups", "Bean Soup", 1, recipeRecord({{1, "9", "cup", "peas"}}, "2", "Bowls"));
  viewRecipe(f, "Soups", line);
  EXPECT_NE(cardValues(f.card().boxes), backedUp);

  f.mUR_Click();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(HINFO1::RestoreFlag, 0);
  viewRecipe(f, "Soups", line);
  EXPECT_EQ(cardValues(f.card().boxes), backedUp);

  // A restore given up still reloads: the window's View command is on again.
  question.clear();
  f.card().commands.Command2 = false;
  f.mUR_Click();
  EXPECT_EQ(opened, 3);
  EXPECT_TRUE(f.card().commands.Command2);
}

}  // namespace
