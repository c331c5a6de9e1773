/*
 * Gathers a cookbook's records and index lines in memory through chained calls, then puts them on
 * disk in one go. Nothing touches a file until write(), which stores the generated records first,
 * then those given one by one, and last rewrites the indexes. So a record given by slot replaces a
 * generated one with the same number, whichever call came first.
 */
#include "support/cookbook_builder.h"

#include "platform/program_folder.h"

namespace testing_support {

using recipe_card::RecipeRecord;

Recipe& Recipe::line(int n, std::string amount, std::string measure, std::string ingredient) {
  const auto i = static_cast<size_t>(n - 1);
  record_.Amount.at(i) = std::move(amount);
  record_.Measure.at(i) = std::move(measure);
  record_.Ingredient.at(i) = std::move(ingredient);
  return *this;
}

Recipe& Recipe::yield(std::string amount, std::string unit) {
  record_.YieldAmount = std::move(amount);
  record_.YieldUnit = std::move(unit);
  return *this;
}

Recipe& Recipe::directions(std::string text) {
  record_.Directions = std::move(text);
  return *this;
}

Recipe& Recipe::ovenTemp(std::string text) {
  record_.OvenTemp = std::move(text);
  return *this;
}

Recipe& Recipe::cookingTime(std::string text) {
  record_.CookingTime = std::move(text);
  return *this;
}

Recipe& Recipe::marker(std::string marker) {
  record_.SlotMarker = std::move(marker);
  return *this;
}

CookbookBuilder& CookbookBuilder::recipe(const std::string& type, const std::string& name, int slot,
                                         const Recipe& recipe) {
  records_.emplace_back(slot, recipe.record());
  linesOf(type).push_back(recipe_card::formIndexLine(name, slot));
  return *this;
}

CookbookBuilder& CookbookBuilder::record(int slot, const Recipe& recipe) {
  records_.emplace_back(slot, recipe.record());
  return *this;
}

CookbookBuilder& CookbookBuilder::indexLines(const std::string& type, const std::vector<std::string>& lines) {
  auto& to = linesOf(type);
  to.insert(to.end(), lines.begin(), lines.end());
  return *this;
}

CookbookBuilder& CookbookBuilder::generate(int count, MakeRecord makeRecord, NameOf nameOf, TypeOf typeOf) {
  for (int r = 1; r <= count; ++r)
    if (std::string name = nameOf(r); !name.empty())
      linesOf(typeOf(r)).push_back(recipe_card::formIndexLine(name, r));
  // The names were worked out above, but `makeRecord` is kept and runs only in write(), once per
  // record on each write, so whatever it captures by reference must live until then.
  generated_.push_back({count, std::move(makeRecord)});
  return *this;
}

platform::IoResult CookbookBuilder::write() const {
  // With index lines alone the data file isn't even opened.
  if (!records_.empty() || !generated_.empty()) {
    platform::IoResult why;
    auto file = recipe_card::RecipeDataFile::open(cookbook_, &why);
    if (!file) return why;
    for (const auto& g : generated_)
      for (int r = 1; r <= g.count; ++r)
        if (auto done = file->writeRecord(r, g.makeRecord(r)); !done) return done;
    for (const auto& [slot, rec] : records_)
      if (auto done = file->writeRecord(slot, rec); !done) return done;
  }
  for (const auto& [type, lines] : indexes_) {
    const std::string path = indexPath(type);
    // By now the records and the indexes of earlier types are on disk; a failure here doesn't take
    // them back.
    if (path.empty()) return platform::IoResult::failure("No recipe type: " + type);
    if (auto done = recipe_card::RewriteIndexFile(path, lines); !done) return done;
  }
  return {};
}

std::string CookbookBuilder::dataPath() const {
  return platform::programFile(recipe_card::recipeDataFileName(cookbook_));
}

std::string CookbookBuilder::indexPath(std::string_view type) const {
  const std::string name = recipe_card::recipeIndexFileName(type, cookbook_);
  return name.empty() ? std::string() : platform::programFile(name);
}

const std::vector<std::string>& CookbookBuilder::lines(std::string_view type) const {
  // Static, so the reference returned for a type not given stays valid after the call.
  static const std::vector<std::string> none;
  for (const auto& [t, lines] : indexes_)
    if (t == type) return lines;
  return none;
}

std::string CookbookBuilder::roundTheTypes(int record) {
  const auto& types = recipe_card::RecipeTypeList;
  // With 22 types, records 1 and 23 both get the first type and record 22 the last.
  return types[static_cast<size_t>(record - 1) % types.size()];
}

// Finds the type's lines or adds an empty entry, which is enough for write() to rewrite that
// index. Adding another type may move the entries, so use the reference before the next call.
std::vector<std::string>& CookbookBuilder::linesOf(const std::string& type) {
  for (auto& [t, lines] : indexes_)
    if (t == type) return lines;
  return indexes_.emplace_back(type, std::vector<std::string>{}).second;
}

}  // namespace testing_support
