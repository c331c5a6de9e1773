#pragma once
// Cookbooks for tests and benchmarks, written into the program folder through
// the program's own writers: the record codec, the recipe data file and the
// index rewrite. Hand-made bytes belong only in tests whose point they are.
//
//   CookbookBuilder(1)
//       .recipe("Breads", "Corn Bread", 5, Recipe().line(1, "1.5", "cups", "cornmeal").yield("1", "Pan"))
//       .indexLines("Desserts", {formIndexLine("Ghost", 9)})
//       .write();
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "recipe_card/recipe_files.h"

namespace testing_support {

// A card's content, member by member; in use ("Full1") unless marked otherwise.
class Recipe {
 public:
  Recipe() { record_.SlotMarker = "Full1"; }
  Recipe(recipe_card::RecipeRecord record) : record_(std::move(record)) {}  // NOLINT: a record is a recipe

  // Ingredient line `n`, 1 to 20.
  Recipe& line(int n, std::string amount, std::string measure, std::string ingredient);
  Recipe& yield(std::string amount, std::string unit);
  Recipe& directions(std::string text);
  Recipe& ovenTemp(std::string text);
  Recipe& cookingTime(std::string text);
  Recipe& marker(std::string marker);

  const recipe_card::RecipeRecord& record() const { return record_; }
  operator const recipe_card::RecipeRecord&() const { return record_; }  // NOLINT

 private:
  recipe_card::RecipeRecord record_;
};

class CookbookBuilder {
 public:
  using MakeRecord = std::function<recipe_card::RecipeRecord(int record)>;
  using NameOf = std::function<std::string(int record)>;
  using TypeOf = std::function<std::string(int record)>;

  explicit CookbookBuilder(int cookbook = 1) : cookbook_(cookbook) {}

  // Record `slot` holds `recipe`; its name line follows the lines given so
  // far for `type`.
  CookbookBuilder& recipe(const std::string& type, const std::string& name, int slot, const Recipe& recipe);
  // Record `slot` with no name line (a deleted or forgotten record).
  CookbookBuilder& record(int slot, const Recipe& recipe);
  // Lines for `type`'s index as they stand, after those given so far. An
  // empty list still has the index written.
  CookbookBuilder& indexLines(const std::string& type, const std::vector<std::string>& lines);
  // Records 1 to `count`: record r is makeRecord(r) and, unless nameOf(r) is
  // empty, named in typeOf(r)'s index (by default round the 22 types).
  CookbookBuilder& generate(int count, MakeRecord makeRecord, NameOf nameOf, TypeOf typeOf = roundTheTypes);

  // Writes the records into the data file (records not given stay as they
  // are) and rewrites the index of every type given.
  [[nodiscard]] platform::IoResult write() const;

  int cookbook() const { return cookbook_; }
  std::string dataPath() const;
  std::string indexPath(std::string_view type) const;
  // The lines given for `type`, in order; empty for a type not given.
  const std::vector<std::string>& lines(std::string_view type) const;

  // Type (r - 1) % 22 of the fixed order.
  static std::string roundTheTypes(int record);

 private:
  struct Generated {
    int count;
    MakeRecord makeRecord;
  };
  std::vector<std::string>& linesOf(const std::string& type);

  int cookbook_;
  std::vector<std::pair<int, recipe_card::RecipeRecord>> records_;
  std::vector<Generated> generated_;
  std::vector<std::pair<std::string, std::vector<std::string>>> indexes_;  // in order of first mention
};

}  // namespace testing_support
