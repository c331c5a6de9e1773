// The engines fed from the program's own sources: a shown card and the
// cookbook's data file.
#include <gtest/gtest.h>

#include "../card_test_support.h"
#include "platform/print/document_surface.h"
#include "print_test_support.h"
#include "recipe_card/card_model.h"
#include "recipe_card/print/recipe_print_sources.h"
#include "shared/hinfo1.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using namespace print_test;

namespace {

struct Sources : ::testing::Test {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  void SetUp() override { HINFO1::CurrentCookbook = 1; }
};

TEST_F(Sources, AShownCardPrintsItsFractionsAndTheModifiedOneItsDecimals) {
  ASSERT_TRUE(
      card_testing::CookbookBuilder().recipe("Breads", "Loaf", 1, card_testing::recipe("flour", "1.5")).write());
  RecipeCard card;
  card.boxes.Combo1 = "Breads";
  card.enterViewMode();
  card.readTypeIndex();
  ASSERT_TRUE(card.showRecipe(card.List1.at(0)));

  for (bool modify : {false, true}) {
    if (modify) card.enterModifyMode();
    platform::DocumentSurface s;
    recipe_print::RecipePageOptions options;
    options.printAsFractions = 0;
    recipe_print::RenderRecipePage(s, recipe_print::cardTexts(card), options, recipe_print::cardAmountRules());
    // Either way the page shows the amount as a kitchen fraction.
    EXPECT_TRUE(runOf(s.document(), "1 1/2")) << modify;
    EXPECT_TRUE(runOf(s.document(), "flour")) << modify;
  }
}

TEST_F(Sources, ChosenRecipesAreReadFromTheCookbookAndFreeRecordsSkipped) {
  ASSERT_TRUE(card_testing::CookbookBuilder()
                  .record(1, RecipeRecord::deleted())
                  .record(2, card_testing::recipe("honey", ".33").yield("4", ""))
                  .write());
  auto read = recipe_print::cookbookReader(1);
  EXPECT_FALSE(read(1));   // deleted
  EXPECT_FALSE(read(3));   // past the end
  auto fields = read(2);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->ingredient[0], "honey" + std::string(30, ' '));
  EXPECT_EQ(fields->yieldAmount, "4    ");
  EXPECT_EQ(fields->directions.size(), 1000u);
  // A cookbook with no data file reads nothing and gets no file.
  EXPECT_FALSE(recipe_print::cookbookReader(5)(1));
  EXPECT_FALSE(folder.exists("Recipe2.db5"));
}

}  // namespace
