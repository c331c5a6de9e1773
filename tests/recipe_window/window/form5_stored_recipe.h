#pragma once
// A recipe stored in cookbook 1 of the test's program folder and shown on
// the card the way View and a chosen name show it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "form5_fixture.h"
#include "recipe_card/recipe_files.h"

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

inline recipe_card::RecipeRecord recipeRecord(const std::vector<StoredLine>& lines,
                                              const char* yield, const char* unit) {
  recipe_card::RecipeRecord r;
  for (const auto& l : lines) {
    r.Amount[l.line - 1] = l.amount;
    r.Measure[l.line - 1] = l.measure;
    r.Ingredient[l.line - 1] = l.ingredient;
  }
  r.YieldAmount = yield;
  r.YieldUnit = unit;
  r.SlotMarker = "Full1";
  return r;
}

// Writes the record into `slot` and its name line, with `otherLines`, into
// the type's index; gives the recipe's index line.
inline std::string storeRecipe(const Form5Fixture& fx, const std::string& type, const std::string& name,
                               int slot, const recipe_card::RecipeRecord& record,
                               std::vector<std::string> otherLines = {}) {
  auto file = recipe_card::RecipeDataFile::open(1);
  EXPECT_TRUE(file.has_value());
  if (file) {
    EXPECT_TRUE(file->writeRecord(slot, record));
  }
  const std::string line = recipe_card::RecipeIndexLine::form(name, slot);
  otherLines.push_back(line);
  EXPECT_TRUE(recipe_card::RewriteIndexFile(fx.folder.file(recipe_card::recipeIndexFileName(type, 1)),
                                            otherLines));
  return line;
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
