// Filling a slot's recipe list from the type's name index.
#include <gtest/gtest.h>

#include "recipe_card/print/additional_recipe_slots.h"
#include "shared/record_codec.h"
#include "support/program_folder_fixture.h"

namespace {

using recipe_print::AdditionalRecipeSlots;

// Builds a 60-byte record: a two-byte count, the text and zero fill. The text can have at most 58
// characters, since the fill length is unsigned and would wrap around.
std::string indexRecord(const std::string& text) {
  return *records::CountedStringRecord::encode(text, 60) + std::string(60 - 2 - text.size(), '\0');
}

TEST(AdditionalRecipeSlots, TheListHoldsTheNonBlankIndexLinesInOrder) {
  testing_support::TempProgramFolder folder;
  // The name is filled out to 51 characters and the record number follows, here 9 + 42 and then
  // "12".
  const std::string a = std::string("Apple Pie") + std::string(42, ' ') + "12";
  const std::string b = std::string("Brownies") + std::string(43, ' ') + "3";
  // A partial last record reads as far as it goes.
  folder.write("DESSnfil.db3", indexRecord(a) + indexRecord(b) + indexRecord("") +
                                   indexRecord("").substr(0, 30));
  AdditionalRecipeSlots picks;
  picks[4].typeText = "Desserts";
  picks[4].recipeText = "an old choice";
  // Slot 4 with cookbook 3 leads to the file ending in .db3, named after the type's first four
  // letters. Refilling also drops the old choice, because it may not be in the new list.
  picks.fillRecipeList(4, 3);  // the name matches without regard to case
  EXPECT_EQ(picks[4].recipeList, (std::vector<std::string>{a, b}));
  EXPECT_TRUE(picks[4].recipeText.empty());
  EXPECT_TRUE(picks.isBlank(4));
  picks[4].recipeText = a;
  EXPECT_FALSE(picks.isBlank(4));
  EXPECT_EQ(picks.texts()[4].recipeText, a);
  EXPECT_EQ(picks.texts()[4].typeText, "Desserts");
}

TEST(AdditionalRecipeSlots, NoIndexFileGivesAnEmptyListAndCreatesNothing) {
  testing_support::TempProgramFolder folder;
  AdditionalRecipeSlots picks;
  // Types without an index file, including path-like and unprintable ones, must still replace the
  // stale list with an empty one.
  for (const char* type : {"Soups", "../x", "a/b", "", "\x01\x02"}) {
    picks[0].typeText = type;
    picks[0].recipeList = {"stale"};
    picks.fillRecipeList(0, 1);
    EXPECT_TRUE(picks[0].recipeList.empty()) << type;
  }
  EXPECT_FALSE(folder.exists("Soupnfil.db1"));
}

TEST(AdditionalRecipeSlots, AnEmptiedTypeClearsTheSlotsRecipes) {
  AdditionalRecipeSlots picks;
  picks[2].recipeList = {"x"};
  picks[2].recipeText = "x";
  picks.typeTextChanged(2, "Bre");
  EXPECT_EQ(picks[2].recipeText, "x");
  // A type of blanks counts as emptied, while the partly typed "Bre" above keeps the chosen
  // recipe.
  picks.typeTextChanged(2, "   ");
  EXPECT_TRUE(picks[2].recipeList.empty());
  EXPECT_TRUE(picks.isBlank(2));
  picks[7].recipeText = "y";
  picks.clearAll();
  EXPECT_TRUE(picks.isBlank(7));
}

}  // namespace
