#pragma once
// The card tests' recipes, and the exact bytes of records and index files
// that they expect. Cookbooks are stored through the cookbook builder.
#include <string>
#include <string_view>
#include <vector>

#include "recipe_card/recipe_files.h"
#include "shared/record_codec.h"
#include "support/cookbook_builder.h"

namespace card_testing {

using testing_support::CookbookBuilder;

// An index record as the format lays it out, written by hand.
inline std::string indexRecord(std::string_view line) {
  return records::overlay({}, *records::encodeCountedString(line, 60), 60);
}

inline std::string indexFile(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += indexRecord(l);
  return out;
}

// A recipe in use with one line: `amount` cup `ingredient`.
inline testing_support::Recipe recipe(std::string_view ingredient, std::string_view amount = "1") {
  return testing_support::Recipe().line(1, std::string(amount), "cup", std::string(ingredient));
}

inline std::string record(int r, const std::string& bytes, size_t at, size_t len) {
  return bytes.substr(static_cast<size_t>(r - 1) * 2045 + at, len);
}

}  // namespace card_testing
