#pragma once
// Building cookbooks for the card tests: records and index files as bytes.
#include <string>
#include <string_view>
#include <vector>

#include "recipe_card/recipe_files.h"
#include "shared/record_codec.h"

namespace card_testing {

inline std::string indexRecord(std::string_view line) {
  return records::overlay({}, *records::CountedStringRecord::encode(line, 60), 60);
}

inline std::string indexFile(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += indexRecord(l);
  return out;
}

inline recipe_card::RecipeRecord recipe(std::string_view ingredient, std::string_view amount = "1") {
  recipe_card::RecipeRecord r;
  r.Amount[0] = amount;
  r.Measure[0] = "cup";
  r.Ingredient[0] = ingredient;
  r.SlotMarker = "Full1";
  return r;
}

inline std::string record(int r, const std::string& bytes, size_t at, size_t len) {
  return bytes.substr(static_cast<size_t>(r - 1) * 2045 + at, len);
}

}  // namespace card_testing
