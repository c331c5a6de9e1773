/*
 * Runs a spelling check over a recipe card, one box at a time: the ingredients in order, then the
 * directions. run() loads each box into the spelling component, whose events come back to this
 * object while check() is working and write corrections into the card and the view. SpellPosition
 * is the state they share: it names the box being checked, and checkEnded() turns it into the
 * cancel mark that stops the run. An auto-correct request is only noted when it arrives and is
 * carried out when the check of that box ends.
 */
#include "recipe_card/spelling/spelling_check.h"

#include <algorithm>
#include <string>

#include "platform/desktop.h"
#include "recipe_card/spelling/auto_correct_list.h"
#include "recipe_card/spelling/auto_correct_pass.h"

namespace recipe_card {
namespace {
constexpr int kRunActive = 88;
// Stored in SpellPosition in place of a box number, so it must stay above kSpellDirections; the
// tests for an ingredient box then fail after a cancel.
constexpr int kCancelled = 99;
constexpr int kHelpTopic = 5050;
constexpr int16_t kAutoCorrectAction = 1;
const QString kTitle = QStringLiteral("Spelling Check");

size_t widthOf(int box) { return box < kSpellDirections ? kIngredientWidth : kDirectionsWidth; }

// What a correction puts into a box of the card, as typing it there would
// keep it: an ingredient is stored as a quoted item and takes no double
// quote, and the text around the word never gives way to the box's width.
std::string keptOfCorrection(int box, const std::string& text, size_t length,
                             const std::string& replacement) {
  std::string kept = replacement;
  if (box < kSpellDirections) std::erase(kept, '"');
  // The min() keeps the unsigned subtraction from wrapping. With a width of 35, a text of 34 and a
  // word of 4, 30 characters stand around it, so a correction of 7 is cut to 5.
  const size_t around = text.size() - std::min(length, text.size());
  const size_t room = widthOf(box) > around ? widthOf(box) - around : 0;
  if (kept.size() > room) kept.resize(room);
  // A refusal is heard, as in the card's own boxes.
  if (kept != replacement) platform::desktop().beep();
  return kept;
}
}  // namespace

SpellingCheck::SpellingCheck(platform::spelling::SpellComponent& component)
    : component_(component) {
  // The component now calls this object, and the destructor calls the component to end that, so
  // the component must outlive it.
  component_.setEvents(this);
}

SpellingCheck::~SpellingCheck() { component_.setEvents(nullptr); }

void SpellingCheck::LoadAutoCorrectList() { recipe_card::LoadAutoCorrectList(component_); }

// Needs card_, which is set only while run() is working; event handlers test it first.
std::string& SpellingCheck::boxText(int box) {
  return box < kSpellDirections ? card_->ingredients[box] : card_->directions;
}

int SpellingCheck::currentBox() const {
  return SpellPosition < kSpellDirections ? SpellPosition : kSpellDirections;
}

void SpellingCheck::cutToWidth(int box) {
  std::string& text = boxText(box);
  if (text.size() > widthOf(box)) {
    text.resize(widthOf(box));
    view_->boxTextChanged(box, text);
  }
}

SpellRunResult SpellingCheck::run(SpellCard& card, SpellCardView& view) {
  SpellRunResult result;
  if (SpellRunActive == kRunActive) return result;  // the dialog's event loop must not start a second
  if (!component_.ready()) {
    platform::desktop().msgBox(
        "The spelling dictionary cannot be found, so the spelling cannot be checked.",
        platform::mb::OKOnly + platform::mb::Exclamation, kTitle);
    return result;
  }
  // Kept to compare box by box at the end: a word changed and then changed back leaves its box
  // unchanged, though recipeChanged stays true.
  const SpellCard before = card;
  card_ = &card;
  view_ = &view;
  recipeChanged_ = false;

  view.showStatus(kTitle);
  SpellChangeCount = 0;
  SpellRunActive = kRunActive;

  // The member itself is the loop counter, because the event handlers read it and a cancel
  // overwrites it.
  for (SpellPosition = 0; SpellPosition < kSpellIngredients; ++SpellPosition) {
    const std::string& text = card.ingredients[SpellPosition];
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    checkBox(SpellPosition);
    // Leaves before the loop's increment, which would turn 99 into 100 and lose the cancel mark.
    if (SpellPosition == kCancelled) break;
  }
  const bool cancelled = SpellPosition == kCancelled;
  if (!cancelled) {
    SpellPosition = kSpellDirections;
    checkBox(kSpellDirections);
  }
  // Tested again, since the directions check may have been cancelled too.
  result.cancelled = SpellPosition == kCancelled;

  view.focusSpellingButton();
  view.removeHighlight(kSpellDirections);
  platform::desktop().msgBox(
      result.cancelled || SpellChangeCount > 0
          ? QStringLiteral("Spelling Check has been canceled or has reached the end of your entries")
          : QStringLiteral("Spelling Check did not change or did not find any misspelled words!"),
      platform::mb::OKOnly + platform::mb::Information, kTitle);

  view.restoreStatus();
  for (int box = 0; box < kSpellIngredients; ++box) view.removeHighlight(box);
  result.ran = true;
  // Counts textChanged() corrections only; changes by the auto-correct pass show in the flags.
  result.changeCount = SpellChangeCount;
  result.recipeChanged = recipeChanged_;
  for (int box = 0; box < kSpellIngredients; ++box) {
    result.ingredientChanged[box] = card.ingredients[box] != before.ingredients[box];
  }
  result.directionsChanged = card.directions != before.directions;
  SpellPosition = 0;
  SpellRunActive = 0;
  AutoCorrectRequested = 0;
  // Events arriving after the run find no card and are ignored.
  card_ = nullptr;
  view_ = nullptr;
  return result;
}

void SpellingCheck::checkBox(int box) {
  // The rule is bound to this box's number, so it is set before the check and removed after it.
  component_.setReplacementRule(
      [box](const std::string& text, size_t, size_t length, const std::string& replacement) {
        return keptOfCorrection(box, text, length, replacement);
      });
  component_.setText("");
  component_.setText(boxText(box));
  component_.check();
  component_.setReplacementRule({});
  // After a cancel, checkEnded() has already cut the box and removed its highlight.
  if (SpellPosition != kCancelled) {
    cutToWidth(box);
    view_->removeHighlight(box);
  }
}

void SpellingCheck::badWordFound() {
  if (!card_) return;
  view_->highlight(currentBox(), component_.badWordStart(), component_.badWordLength());
}

void SpellingCheck::textChanged() {
  // A signal without any counted correction must not mark the recipe as edited.
  if (!card_ || component_.changeCount() <= 0) return;
  const int box = currentBox();
  boxText(box) = component_.text();
  view_->boxTextChanged(box, boxText(box));
  ++SpellChangeCount;
  recipeChanged_ = true;
  view_->recipeEdited();
}

void SpellingCheck::userAction(int16_t code) {
  if (code == kAutoCorrectAction && SpellPosition < kSpellDirections) AutoCorrectRequested = 1;
}

void SpellingCheck::helpRequested() { platform::desktop().showHelpTopic(kHelpTopic); }

void SpellingCheck::checkEnded(bool cancelled) {
  if (!card_) return;
  if (cancelled) {
    // Read before the cancel mark is stored; afterwards currentBox() would answer with the
    // directions.
    const int box = currentBox();
    cutToWidth(box);
    view_->removeHighlight(box);
    SpellPosition = kCancelled;
  }
  // Comes after the cancel mark, so that a cancelled run only clears the request.
  if (AutoCorrectRequested == 1) autoCorrectPass();
}

void SpellingCheck::autoCorrectPass() {
  // Every pair of the list, the user's own additions included; the run then
  // goes on with the box after the current one. Nothing follows a cancel.
  if (SpellPosition < kSpellDirections) {
    for (size_t entry = 0; entry < component_.autoCorrectCount(); ++entry) {
      const std::string misspelling = component_.autoCorrectMisspelling(entry);
      if (misspelling.find_first_not_of(' ') == std::string::npos) continue;
      const std::string correction = component_.autoCorrectCorrection(entry);
      std::string ingredientCorrection = correction;
      std::erase(ingredientCorrection, '"');
      // Each pair goes through all later boxes before the next pair starts; from box 3, that is
      // box 4 up to the directions.
      for (int box = SpellPosition + 1; box <= kSpellDirections; ++box) {
        std::string& text = boxText(box);
        auto corrected = autoCorrectField(
            text, misspelling, box < kSpellDirections ? ingredientCorrection : correction,
            widthOf(box));
        if (!corrected) continue;
        // The pass also trims and cuts, so a box can differ without a match: " salt" becomes
        // "salt".
        if (*corrected != text) {
          text = std::move(*corrected);
          view_->boxTextChanged(box, text);
          // The card now differs from what was saved, whatever the dialog did.
          if (!recipeChanged_) {
            recipeChanged_ = true;
            view_->recipeEdited();
          }
        }
      }
    }
  }
  AutoCorrectRequested = 0;
}

}  // namespace recipe_card
