#pragma once
// One auto-correct pair applied to one field of the card. A misspelling
// matches as a whole word between blanks or at either end of the field, in
// any case; a word that began with a capital gets a capitalised correction,
// any other the correction in lower case.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace recipe_card {

// `misspelling` and `correction` as the component gives them back, in
// capitals. The result is trimmed of blanks and cut to `width`; nothing when
// the field holds only blanks, which is then left as it is.
std::optional<std::string> autoCorrectField(std::string_view field, std::string_view misspelling,
                                            std::string_view correction, size_t width);

}  // namespace recipe_card
