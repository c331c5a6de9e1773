#pragma once
// The Recipe Amount Calculator (SSPanel5) as a model: it scales the amounts
// of the recipe card to a new yield, snaps them to kitchen fractions and
// puts the measures into their singular or plural form. The window binds
// the panel's controls to the members named after them and calls the
// operations; messages go through platform::desktop().
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "recipe_card/card_model.h"

namespace recipe_tools {

// The largest amount and new yield the calculator works with.
inline constexpr double kMaxAmount = 999;
inline constexpr double kMinNewYield = 0.5, kMaxNewYield = 999;
// The most characters the new-yield box takes from typing.
inline constexpr size_t kNewYieldLimit = 5;

// One ingredient line after scaling.
struct ScaledLine {
  std::string amountText;  // the AmountText stored as the raw amount ("1.5", ".125", "")
  std::string shown;       // what the amount box shows: the fraction form, or amountText in Modify mode
  std::string measure;     // the measure box afterwards
};

// A product x rounded to two decimals as a plain decimal: .38, 2.5, 12; "" when nothing remains.
std::string TwoDecimalText(double x);
// The AmountText of a product snapped to a kitchen step; nothing above kMaxAmount.
std::optional<std::string> SnappedAmountText(double x);
// The measure box after a product x: singular up to 1.1, plural above; some words never change.
std::string MeasureForAmount(std::string_view measure, double x);
// The yield unit label for a new yield of `value`: Pieces and Piece, Serving(s) and Dozen as they are.
std::string UnitForYield(std::string_view label, double value);
// One line scaled by factor; nothing when its amount would pass kMaxAmount.
std::optional<ScaledLine> ScaleLine(std::string_view rawAmount, std::string_view measure,
                                    float factor, bool modifyMode);

class AmountCalculator {
 public:
  enum class Outcome { Calculated, YieldEntryError, CalculationError };

  struct Hooks {
    std::function<void()> enableCookbookMenus;  // the window's EnableCookbookMenus, run by close()
  };

  explicit AmountCalculator(recipe_card::RecipeCard& card);

  // ---- the panel's controls ----
  std::string Label20;  // current yield
  std::string Label21;  // its unit
  std::string Label24;  // the unit as it reads for the new yield
  std::string Text9;    // the new yield

  Hooks hooks;

  // The card's share of "C&alculate Amounts": fills and shows the panel; false (after the message) with no yield.
  bool open();
  // A key released in Text9 (the box already holds `text`): its character rule and the unit label.
  recipe_card::RecipeCard::Edit newYieldKeyUp(int keyCode, std::string text);
  // A key pressed in Text9: Enter runs calculate(); true when it did.
  bool newYieldKeyDown(int keyCode);
  // A character typed in Text9: true when it is swallowed (Enter).
  static bool swallowsKeyPress(int charCode);
  // Calculate New Amounts: scales every line, then changes the card only when all of them succeeded.
  Outcome calculate();
  // Close: hides the panel and gives the card its commands back; true when the focus goes to Text1(0).
  bool close();

 private:
  void notify();

  recipe_card::RecipeCard& card_;
};

}  // namespace recipe_tools
