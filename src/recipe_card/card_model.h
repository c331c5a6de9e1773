#pragma once
// The recipe card of the Recipe File window as a model: the box texts, the
// card state, the mode, and what the window must enable and colour. The
// window binds its controls to the members named after them and calls the
// operations; every question and message goes through platform::desktop().
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recipe_card/recipe_files.h"

namespace recipe_card {

enum class CardMode { Idle, Create, View, Modify };

// The entry boxes whose characters and highlight the card rules.
enum class Box { Text8, Text1, Text4, Text5, Text2, Text3, Text7, Text6, Combo4 };

// The texts of the card's controls, Windows-1252 bytes as in the files.
struct CardBoxes {
  std::string Combo1;                                // recipe type
  std::string Combo2;                                // recipe picker: the shown recipe's index line
  std::string Text8;                                 // recipe name
  std::array<std::string, kLines> Text1, Text4, Text5;  // amount, measure, ingredient; index = line - 1
  std::string Text2;                                 // directions
  std::string Text3;                                 // oven temperature
  std::string Text7;                                 // cooking time
  std::string Text6;                                 // yield count
  std::string Combo4;                                // yield unit
};

// The commands whose enabling follows the card; the window applies them.
struct CardCommands {
  bool Command1 = true, mOCr = true;   // "&Create"
  bool Command2 = true, mOV = true;    // "&View"
  bool Command4 = false, mODel = false, Toolbar2Delete = false;  // delete (toolbar button 3)
  bool Command5 = false, mOMo = false;                           // modify
  bool Command6 = false, mOSa = false;                           // save
  bool Command25 = false, mOSpell = false;                       // spelling check
  bool Command7 = false, mOP = false, Toolbar2Print = false;     // print (button 5)
  bool Command8 = false, mOCal = false;                          // calculate
  bool mOCo1 = false, Toolbar2Copy = false;                      // copy (button 4)
  bool mOex = false;                                             // export
  bool mOIm = false;                                             // import
};

// What the Save command did; NotAsked when no save was started.
enum class SaveOutcome { Refused, Saved, Failed, NotAsked };

// The most characters each box takes from typing or an import.
namespace limits {
inline constexpr size_t Name = 40, Amount = 7, Measure = 10, Ingredient = 35, Directions = 1000,
                        OvenTemp = 4, CookingTime = 20, YieldAmount = 5;
}

class RecipeCard {
 public:
  // What the window lends the card; every hook may be left empty.
  struct Hooks {
    // Texts or state changed: re-apply them to the controls, without running their change handlers.
    std::function<void()> changed;
    std::function<void()> closeSearchOptions;  // the window's CloseSearchOptions
    std::function<SaveOutcome()> runSaveCommand;  // the window's Save command (mOSa_Click); default SaveCommand()
  };

  RecipeCard();

  // ---- what the window binds to ----
  CardBoxes boxes;                              // the control texts
  std::array<std::string, kLines> RawAmounts;   // each line's amount as typed
  RecipeRecord CardRecord;                      // the one working record
  CardCommands commands;                        // enabling to apply
  int CurrentRecordNumber = 0;
  int CurrentLine = 0;                          // 0 = line 1
  int RecipeChanged = 0;                        // 1 = set
  int AmountsRecalculated = 0;                  // 9 = set
  int ModifyMode = 0;                           // 1 = set
  int SaveAnswer = 0;                           // 6 Yes, 7 No, 2 Cancel, 0 not asked
  // SaveAnswer while a search result goes to the recipe picker.
  static constexpr int SearchResultHandOver = -333;
  int SaveInPlace = 0;                          // 88 = set
  int SpellRunActive = 0;                       // 88 = set
  int SkipSelectPrompt = 0;                     // 99 = set
  std::string SelectedRecipeType;               // the type of the recipe on the card
  std::vector<std::string> List1;               // the type's index lines, sorted without regard to case
  std::string ModeCaption = "Recipe Files";     // the mode panel SSPanel4
  bool NameBoxVisible = true;                   // Text8 (hidden in View and Modify)
  bool CalculatorVisible = false;               // SSPanel5
  int32_t NormalEntryColor = 0xFFFFFF;          // Text11's back colour, set by the window

  Hooks hooks;

  // ---- mode and colours ----
  CardMode mode() const;                        // from Command1, Command2 and ModifyMode
  int32_t modePanelColor() const;               // QBColor 1, or QBColor 4 during the delete question
  int32_t backColor(Box box, int index = 0) const;  // yellow while highlighted, else the normal colour
  void setHighlighted(Box box, int index, bool on);  // the box got (true) or lost (false) the focus
  int32_t directionsCounterColor() const;       // 255 above 950 characters, else 0
  std::string directionsCounter() const;        // Label13: the number of characters of Text2
  bool hasUnsavedWork() const;                  // RecipeChanged = 1 or AmountsRecalculated = 9

  // ---- entry rules ----
  struct Edit {
    std::string text;        // what the box now holds
    bool caretToEnd = false; // a character was removed: put the caret at the end
  };
  // A change of a box's text by the user (typing, pasting, deleting):
  // applies its character rule and keeps the text; in Create or Modify mode
  // an amount box's text becomes its line's RawAmounts, so the amount saved
  // is the amount on screen.
  Edit editBox(Box box, int index, std::string text);
  // The amount instructions, shown when a fraction's "/" or "\" was typed.
  void showAmountInstructions();
  // The fraction pick list entry p (0-13) chosen for CurrentLine; marks the card changed.
  void pickFraction(int position);
  // A measure chosen from a measure list for CurrentLine; marks the card changed.
  void pickMeasure(const std::string& measure);
  // MarkRecipeChanged: enables save and spelling (and copy outside Create mode), RecipeChanged := 1.
  void MarkRecipeChanged();
  // A command has been chosen: ModifyMode set or the Create button disabled.
  bool commandChosen() const;
  // The name test: a name is typed or the card is not in Create mode.
  bool nameTestPasses() const;
  // The measure box of line i offers the plural list (its amount's value above 1).
  bool pluralMeasures(int index) const;
  // The line Enter in ingredient box c leads to: 1, 11, 2, 12 ... 20; -1 for the directions.
  static int lineAfterIngredient(int c);

  // ---- mode commands (the card's share of Create, View and Modify) ----
  void enterCreateMode();   // Create: marks cleared, buttons set, card cleared, "Create Recipe"
  void enterViewMode();     // View: marks cleared, buttons set, card cleared, "View Recipe"
  void enterModifyMode();   // Modify: RawAmounts back into the amount boxes, "Modify Recipe"
  void beginDeleteQuestion();  // caption "Delete Recipe" in dark red while the question is open
  void endDeleteQuestion();    // caption back to Modify or View Recipe in dark blue

  // ---- records ----
  // Reads the type's index (Combo1, current cookbook) into List1; false with a message when unreadable.
  bool readTypeIndex();
  // List1 emptied, as read from no index: the next save of a name reads the
  // type's index again before it rewrites it.
  void forgetTypeIndex();
  // Shows the recipe of an index line chosen in the picker. A line whose
  // record number is below 1, past the end of the data file or at a free
  // record shows an empty card with the record commands disabled, and says so.
  bool showRecipe(const std::string& indexLine);
  // Enables the commands of a shown recipe (delete, modify, print, calculate, copy).
  void enableRecordCommands();
  // Reads record CurrentRecordNumber into CardRecord and shows it; false when it cannot be read.
  bool loadCurrentRecord();
  // CardRecord from the card, marker "Full1"; false (with a message) for an amount too long to store.
  bool CardToRecord();
  // CardRecord onto the card, amounts as fractions.
  void RecordToCard();
  // CardRecord made a deleted record; RawAmounts emptied.
  void ClearRecord();
  // The card emptied, record commands disabled.
  void ClearCard();
  // A new recipe into the first free record and its line into the type's index; false when not saved.
  bool SaveNewRecipe();
  // The card rewritten into record CurrentRecordNumber; false when not saved.
  bool SaveChangedRecipe();
  // The Save command's share: refusal of a nameless new recipe, then new or in place, then ClearCard.
  SaveOutcome SaveCommand(bool importInProgress = false);
  // Deletes the shown recipe: deleted record, its line out of the index, card
  // cleared. The line is the one holding CurrentRecordNumber; without one
  // nothing is written and the user is told.
  bool deleteShownRecipe();
  // The shown recipe's index line renamed, found by CurrentRecordNumber; the
  // data file is not touched. A name of blanks only, or no line holding the
  // record number, changes nothing (the latter with a message).
  bool renameShownRecipe(const std::string& newName);
  // The index line of the recipe on the card, by its record number; empty when none.
  std::string shownRecipeLine() const;
  // Asks whether to save unsaved work; gives (and keeps in SaveAnswer) 6, 7
  // or 2, and in *saved what the save after Yes did (NotAsked after No or
  // Cancel). A failed save after Yes is answered as Cancel.
  int PromptSaveRecipe(SaveOutcome* saved = nullptr);

 private:
  void notify();
  // The record of the card's texts, or the line whose amount cannot be stored.
  std::optional<RecipeRecord> buildRecord(int* badLine) const;
  bool refuseLongAmount(int line) const;
  void sortList1();
  // List1 holds what the index at `path` holds: read from it, or kept with
  // it by this card's own rewrites. Reads it when it was filled from
  // another index or from none; false (told) when it cannot be read.
  bool listFilledFrom(const std::string& path);

  std::optional<std::pair<Box, int>> highlighted_;
  bool deleteQuestion_ = false;
  std::string listedIndex_;  // the index List1 was read from; empty when from none
};

// The amount box's character rule for text the program puts in: only the
// last character is tested. Sets *instructions when it was "/" or "\".
std::string filterAmountText(std::string text, bool* removed, bool* instructions);
// The amount box's rule for what the user types or pastes: every character
// but digits and the point goes, wherever it stands, so no amount is saved
// that reads back as another. Sets *instructions when a "/" or "\" went.
std::string filterTypedAmount(std::string text, bool* removed, bool* instructions);
// The double quote rule of the one-line boxes: a double quote goes wherever it stands.
std::string filterQuoteText(std::string text, bool* removed);

}  // namespace recipe_card
