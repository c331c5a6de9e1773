#pragma once
// The Recipe File window's two searches over the current cookbook: by words
// of the recipe name (and View All Recipes) and by up to three ingredients.
// Plain logic over the cookbook's files; the window shows what a search
// returns: the result rows in their order, the count label, the no-match
// panel and where the focus goes. Texts are Windows-1252 bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace recipe_search {

// Captions the result grids and their panels show.
inline constexpr const char* kWordGridHeader[2] = {"Type Recipe", "Recipe Name"};          // Grid1 row 0
inline constexpr const char* kIngredientGridHeader[2] = {"Recipe Type", "Recipe Name"};    // Grid2 row 0
inline constexpr char kNoWordMatches[] = "No Matching Recipes were found!";                // SSPanel7
inline constexpr char kNoIngredientMatches[] = "No Matching Ingredients were found!";      // SSPanel9

// One result row: column 0 the recipe type, column 1 the index line exactly
// as read (leading blanks, padding and record number included).
struct ResultRow {
  std::string_view type;  // an entry of recipe_card::RecipeTypeList, which lives for the whole run
  std::string line;
  int recordNumber = 0;  // from character 52 of the line; always a recipe in use
  bool operator==(const ResultRow&) const = default;
};

// What a search did, for the window to show.
enum class Outcome {
  NotRun,          // nothing happened (an empty word box, or a search already running)
  Searched,        // the grid takes `rows`; the count label or the no-match panel shows
  NeedType,        // "Please Select Type of Recipe to Search" was shown; the grid keeps its rows
  NeedIngredient,  // "Please enter at least one ingredient to Search" was shown; the grid keeps its rows
  NoRecipesOfType, // the window runs ReportNoRecipesOfType(reportType); the grid keeps its rows
};

// The control that gets the focus when the search ends.
enum class FocusTo { None, Combo7, Text12, Command14, Command19, Command22 };

struct SearchResult {
  Outcome outcome = Outcome::NotRun;
  std::vector<ResultRow> rows;    // grid rows 1, 2, ... in order (Searched only)
  std::string countLabel;         // Label32 / Label7 caption; empty when the label is hidden
  bool showNoMatchPanel = false;  // SSPanel7 / SSPanel9 shown, the grid hidden
  bool disableViewSelected = false;  // Command15 / Command20 disabled (results changed or cleared)
  std::string reportType;         // the type text ReportNoRecipesOfType names
  FocusTo focus = FocusTo::None;
};

// The search by words of the recipe name: the window's WordSearchKey and its
// Search and View All Recipes commands.
class WordSearch {
 public:
  std::string WordSearchKey;  // the last key: upper-cased as typed, blanks kept; " " for View All

  // Command14_Click: searches all 22 name indexes for Text10's text (the View All key
  // under mark::ViewAll).
  SearchResult Search(std::string_view text10);
  // Command17_Click: MsgAnswer := mark::ViewAll, WordSearchKey := " ", then Search; the
  // window empties Text10 first.
  SearchResult ViewAllRecipes();
};

// The three ingredient boxes Text12, Text13 and Text14.
struct TermBoxes {
  std::string Text12, Text13, Text14;
  bool operator==(const TermBoxes&) const = default;
};

// A box holds a term when it holds more than blanks.
bool holdsTerm(std::string_view box);
// Moves terms up so that no box without a term stands before one with a term.
void PackTerms(TermBoxes& boxes);
// Frame1's enabling after a change of box 12, 13 or 14; nothing when it stays as it is.
std::optional<bool> OptionsFrameAfterChange(int box, std::string_view text13, std::string_view text14);

// The search by ingredients: the window's IngredientMatchOption and its two search commands.
class IngredientSearch {
 public:
  int16_t IngredientMatchOption = 0;  // 0 "Must contain All Ingredients", 1 "At least One of the Ingredients"

  // Command19_Click: packs the boxes (the window writes them back), then searches the type in Combo7.
  SearchResult SearchByType(TermBoxes& boxes, std::string_view combo7, bool frame1Enabled);
  // Command22_Click: packs the boxes, then searches all 22 types.
  SearchResult SearchAllRecipes(TermBoxes& boxes, bool frame1Enabled);
  // Combo7_DblClick: true when the window must report that the type has no recipes.
  bool TypeHasNoRecipes(std::string_view combo7) const;
};

// ReportNoRecipesOfType's message box: "No Recipes for " & type & " were found!".
void ShowNoRecipesMessage(std::string_view type);

// What "&View Selected Recipe" takes from the chosen row's two cells.
struct SelectedRecipe {
  std::string Combo1;           // the type cell without trailing blanks
  int CurrentRecordNumber = 0;  // the name cell from character 52 on
  std::string FoundRecipeName;  // the name cell without leading and trailing blanks
  std::string Combo2;           // the name cell as it stands
};
// The card's values for the result row whose cells are given.
SelectedRecipe SelectedResult(std::string_view typeCell, std::string_view nameCell);

// The grid's Rows for this many results: the header and at least one row.
int GridRows(size_t resultCount);
// The scroll tip of row r: " Row " & r & ": " & the first 35 characters of column 1 & " ".
std::string ScrollTipText(int row, std::string_view nameCell);
// Column widths in twips for the grid's width: 0.6 and 0.36 in full screen (0), else 0.54 and 0.45.
std::pair<int, int> ResultColumnWidths(int gridWidth, int screenMode);

}  // namespace recipe_search
