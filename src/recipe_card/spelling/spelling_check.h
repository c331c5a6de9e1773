#pragma once
// The card's Spelling Check: the ingredient names in card-line order, then
// the directions, each through the spelling component, with the corrected
// text taken back into its box and the auto-correct pass carried forward
// over the boxes that follow.
#include <QString>

#include <array>
#include <cstddef>
#include <string>

#include "platform/spelling/spell_component.h"

namespace recipe_card {

inline constexpr int kSpellIngredients = 20;
inline constexpr int kSpellDirections = 20;  // the box number of the directions
inline constexpr size_t kIngredientWidth = 35;
inline constexpr size_t kDirectionsWidth = 1000;

// The texts a run works on, as Windows-1252 bytes.
struct SpellCard {
  std::array<std::string, kSpellIngredients> ingredients;  // Text5(0) to Text5(19)
  std::string directions;                                  // Text2
};

// How the card shows a run while it goes on. Boxes are numbered 0 to 19 for
// the ingredient boxes and 20 for the directions.
class SpellCardView {
 public:
  virtual ~SpellCardView() = default;
  virtual void showStatus(const QString& text) {}  // status panel 1
  virtual void restoreStatus() {}                  // panel 1 shows the window's caption again
  virtual void boxTextChanged(int box, const std::string& text) {}
  virtual void highlight(int box, size_t start, size_t length) {}
  virtual void removeHighlight(int box) {}
  // A corrected text was taken back: the recipe counts as edited and "&Save"
  // is enabled; no other command is touched.
  virtual void recipeEdited() {}
  virtual void focusSpellingButton() {}
};

struct SpellRunResult {
  bool ran = false;           // false when the dictionary is missing or a run is under way
  bool cancelled = false;
  int changeCount = 0;        // corrected texts taken back
  bool recipeChanged = false; // the card must set RecipeChanged to 1 and enable "&Save"
  std::array<bool, kSpellIngredients> ingredientChanged{};
  bool directionsChanged = false;
};

class SpellingCheck final : public platform::spelling::SpellEvents {
 public:
  explicit SpellingCheck(platform::spelling::SpellComponent& component);
  ~SpellingCheck() override;
  SpellingCheck(const SpellingCheck&) = delete;
  SpellingCheck& operator=(const SpellingCheck&) = delete;

  // Once, when the window loads.
  void LoadAutoCorrectList();

  // The run behind "S&pelling Check". `card` is changed in place.
  SpellRunResult run(SpellCard& card, SpellCardView& view);

  // The run's state, as the card's boxes consult it: while SpellRunActive is
  // 88 the ingredient boxes' change handler does nothing.
  int SpellPosition = 0;  // 0-19 an ingredient box, 20 the directions, 99 cancelled
  int SpellChangeCount = 0;
  int SpellRunActive = 0;
  int AutoCorrectRequested = 0;

 private:
  void checkBox(int box);
  std::string& boxText(int box);
  int currentBox() const;
  void cutToWidth(int box);
  void autoCorrectPass();

  void badWordFound() override;
  void textChanged() override;
  void userAction(int16_t code) override;
  void helpRequested() override;
  void checkEnded(bool cancelled) override;

  platform::spelling::SpellComponent& component_;
  SpellCard* card_ = nullptr;
  SpellCardView* view_ = nullptr;
  bool recipeChanged_ = false;
};

}  // namespace recipe_card
