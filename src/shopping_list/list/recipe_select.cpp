/*
 * Turns stored recipes into shopping list entries in stages: a type and cookbook give sorted index
 * lines, a line gives its recipe record, the record gives captions, and a ticked caption gives an
 * entry with or without its amount. The functions share no state. The last two stages are linked
 * by the arrow text, which the caption writes and the entry functions search for.
 */
#include "shopping_list/list/recipe_select.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "recipe_card/amount_rules.h"
#include "shopping_list/list/list_model.h"

namespace shopping_list {

namespace {
using platform::text::trimmed;
using platform::text::trimmedRight;

std::string cut(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }
}  // namespace

int shoplistCookbook(std::string_view stored) {
  const double n = platform::text::leadingNumber(stored);
  // A fraction or a number out of range falls back to cookbook 1: "3" gives 3, while "2.5" and "9"
  // give 1.
  return n >= 1 && n <= 8 && n == std::floor(n) ? static_cast<int>(n) : 1;
}

std::vector<std::string> recipeLines(std::string_view type, int cookbook) {
  const std::string name = recipe_card::recipeIndexFileName(type, cookbook);
  const std::string path = name.empty() ? std::string() : platform::programFile(name);
  if (path.empty() || !platform::fileExists(path)) return {};
  auto lines = recipe_card::RecipeIndexFile::readLines(path);
  if (!lines) return {};
  std::stable_sort(lines->begin(), lines->end(), platform::text::lessNoCase);
  // The optional's content is not a local variable, so without the explicit move the whole vector
  // would be copied.
  return std::move(*lines);
}

std::optional<recipe_card::RecipeRecord> recipeOfLine(std::string_view line, int cookbook) {
  const int record = recipe_card::RecipeIndexLine::recordNumber(line);
  if (record < 1) return std::nullopt;
  auto file = recipe_card::RecipeDataFile::openExisting(cookbook);
  if (!file) return std::nullopt;
  std::string bytes;
  // The record is read as raw bytes first, so the in-use test can turn it down before anything is
  // decoded.
  if (!file->readRecordBytes(record, bytes) || !recipe_card::isRecordInUse(bytes)) return std::nullopt;
  return recipe_card::RecipeRecord::decode(bytes);
}

std::string ingredientCaption(std::string_view amount, std::string_view measure, std::string_view ingredient) {
  std::string name(trimmedRight(ingredient));
  if (!name.empty()) name[0] = platform::text::upper(name.substr(0, 1))[0];
  // The search starts at the second character, so a name that opens with a parenthesis is not cut
  // to nothing.
  if (const auto paren = name.find('(', 1); paren != std::string::npos) name.resize(paren);
  const double a = recipe_card::amountValue(amount);
  // The band of the stored decimal, as the card shows it: the list is what
  // the user buys by.
  const recipe_card::KitchenAmount kitchen = recipe_card::kitchenAmount(a);
  const double whole = kitchen.whole;
  const double f = a - std::floor(a);
  const std::string word = kitchen.word;
  char digits[32] = "";
  if (whole > 0) std::snprintf(digits, sizeof digits, "%.0f", whole);
  std::string text;
  // Without a whole part or a word the caption carries no arrow, and the entry functions then work
  // from its first 30 characters.
  if (!(whole > 0)) {
    text = word.empty() ? name + " " : name + std::string(kIngredientArrow) + word;
  } else if (f > 0) {
    text = name + std::string(kIngredientArrow) + digits + " " + word;
  } else {
    text = name + std::string(kIngredientArrow) + digits;
  }
  if (trimmed(text).empty()) return {};
  return text + " " + recipe_card::fixedWidth(measure, 10);
}

std::vector<std::string> ingredientCaptions(const recipe_card::RecipeRecord& recipe) {
  std::vector<std::string> captions;
  for (size_t i = 0; i < recipe.Ingredient.size(); ++i) {
    std::string c = ingredientCaption(recipe.Amount[i], recipe.Measure[i], recipe.Ingredient[i]);
    if (!c.empty()) captions.push_back(std::move(c));
  }
  return captions;
}

std::string ingredientName(std::string_view caption) {
  const size_t arrow = caption.find(kIngredientArrow);
  const size_t p = arrow == std::string_view::npos ? std::min<size_t>(caption.size(), kItemWidth) : arrow;
  return cut(trimmed(caption.substr(0, p)), kItemWidth);
}

std::string ingredientEntryWithAmount(std::string_view caption) {
  const size_t arrow = caption.find(kIngredientArrow);
  if (arrow == std::string_view::npos) return std::string(trimmed(cut(trimmedRight(caption), kItemWidth)));
  const std::string amount(trimmed(caption.substr(arrow + kIngredientArrow.size())));
  std::string name(trimmedRight(caption.substr(0, arrow)));
  if (amount.empty()) return std::string(trimmed(cut(name, kItemWidth)));
  name = std::string(trimmed(cut(name, kItemWidth)));
  name.resize(kItemWidth, ' ');
  // For "Flour => 2 cups" the name is padded to 30 and "2 cups" follows from character 31, the
  // layout makeEntry also builds, so entryItem and entryAmount can split it.
  return std::string(trimmed(name + amount));
}

}  // namespace shopping_list
