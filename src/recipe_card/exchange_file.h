#pragma once
// The exchange file of one recipe: 67 quoted items (an older layout of 49 is
// read too). Double quotes travel as grave accents in every item.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recipe_card/card_model.h"

namespace recipe_card {

inline constexpr int kExchangeItems = 67;
inline constexpr int kOldExchangeItems = 49;

// One recipe as an exchange file carries it; line k is index k - 1.
struct ExchangeRecipe {
  std::string type, name;
  std::array<std::string, kLines> amount, measure, ingredient;
  std::string directions, ovenTemp, cookingTime, yieldAmount, yieldUnit;
  bool operator==(const ExchangeRecipe&) const = default;
};

// The name offered for an export: up to 8 characters of the index line's first
// 15 that a file name can hold (no blanks, \ / : * ? " < > | or control characters), then ".rc1".
std::string proposedExchangeFileName(std::string_view indexLine);

enum class ExchangeError { None, Unreadable, Incomplete, UnknownType };

struct ExchangeRead {
  std::optional<ExchangeRecipe> recipe;
  ExchangeError error = ExchangeError::None;
};

// The exchange file of one recipe.
struct RecipeExchangeFile {
  // The 67 items of the card's recipe, double quotes already turned into grave accents.
  static std::vector<std::string> items(const RecipeCard& card);
  // The recipe of a whole file's bytes, cut to the card's limits, type made canonical;
  // nothing unless the file is complete and its type is one of the 22.
  static ExchangeRead parse(std::string_view bytes);
  // The same from a file.
  static ExchangeRead read(const std::string& path);
};

// Writes the card's recipe to `path` (replacing it); on failure the "Disk Error" message.
bool ExportRecipe(const RecipeCard& card, const std::string& path);

// Puts a read recipe onto the card: boxes, RawAmounts, type; marks the card changed.
void applyImport(RecipeCard& card, const ExchangeRecipe& recipe);

// The Import command's reading: reads `path` (Retry/Cancel when it cannot be
// read), refuses a foreign file with a message, else fills the card and reads
// the type's names. True when the card was filled.
bool importExchangeFile(RecipeCard& card, const std::string& path);

}  // namespace recipe_card
