#pragma once
// A recipe stored in cookbook 1 of the test's program folder and shown on
// the card the way View and a chosen name show it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "form5_fixture.h"
#include "recipe_card/recipe_files.h"
#include "support/cookbook_builder.h"

// Every text of the card, for comparing two states of it.
inline auto cardTexts(const recipe_card::CardBoxes& b) {
  return std::tie(b.Combo1, b.Combo2, b.Text8, b.Text1, b.Text4, b.Text5, b.Text2, b.Text3, b.Text7,
                  b.Text6, b.Combo4);
}

struct StoredLine {
  int line;  // 1 to 20
  const char* amount;
  const char* measure;
  const char* ingredient;
};

inline testing_support::Recipe recipeRecord(const std::vector<StoredLine>& lines, const char* yield,
                                            const char* unit) {
  testing_support::Recipe r;
  for (const auto& l : lines) r.line(l.line, l.amount, l.measure, l.ingredient);
  return r.yield(yield, unit);
}

// Writes the record into `slot` and its name line, after `otherLines`, into
// the type's index of cookbook 1 in the fixture's program folder; gives the
// recipe's index line.
inline std::string storeRecipe(const Form5Fixture&, const std::string& type, const std::string& name,
                               int slot, const testing_support::Recipe& recipe,
                               const std::vector<std::string>& otherLines = {}) {
  testing_support::CookbookBuilder book(1);
  book.indexLines(type, otherLines).recipe(type, name, slot, recipe);
  EXPECT_TRUE(book.write());
  return book.lines(type).back();
}

// View mode with the type's names read, then the recipe of `line` shown.
inline void viewRecipe(Form5& f, const std::string& type, const std::string& line) {
  auto& c = f.card();
  c.boxes.Combo1 = type;
  c.SelectedRecipeType = type;
  c.enterViewMode();
  EXPECT_TRUE(c.readTypeIndex());
  EXPECT_TRUE(c.showRecipe(line));
}
