#pragma once
// The card's own auto-correct pairs, handed to the spelling component once
// when the Recipe File window loads.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/spelling/spell_component.h"

namespace recipe_card {

struct AutoCorrectPair {
  std::string_view misspelling;
  std::string_view correction;
};

inline constexpr size_t kAutoCorrectPairCount = 243;

const std::array<AutoCorrectPair, kAutoCorrectPairCount>& autoCorrectPairs();

// Adds the pairs in their order; a refused pair ends the adding.
void LoadAutoCorrectList(platform::spelling::SpellComponent& component);

}  // namespace recipe_card
