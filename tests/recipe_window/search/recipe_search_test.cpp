#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "recipe_card/card_model.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/search/recipe_search.h"
#include "shared/hinfo1.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace recipe_search;
using recipe_card::RecipeCard;
using recipe_card::RecipeRecord;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::TempProgramFolder;

namespace {

const std::string kAppetizers = "Appetizers and beverages";
const std::string kBreads = "Breads";
const std::string kDesserts = "Desserts";
const std::string kDips = "Dips";
const std::string kSalads = "Salads and salad dressings";
const std::string kSoups = "Soups and sauces";
const std::string kVegetables = "Vegetables";

// A result row as the tests name it.
struct Row {
  std::string type, name;
  int record;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{" << r.type << ", \"" << r.name << "\", " << r.record << "}";
}

std::vector<Row> named(const std::vector<ResultRow>& rows) {
  std::vector<Row> out;
  for (const auto& r : rows) {
    // Every row's number is the one its unaltered line carries.
    EXPECT_EQ(r.recordNumber, recipe_card::RecipeIndexLine::recordNumber(r.line)) << r.line;
    out.push_back(
        {std::string(r.type), recipe_card::RecipeIndexLine::name(r.line), r.recordNumber});
  }
  return out;
}

// Rows of the whole fixture, in the grids' order (type order, then the names case-blind).
const Row EggNog{kAppetizers, "   Egg Nog", 2};
const Row DeviledEggs{kAppetizers, "Deviled Eggs", 1};
const Row PlainBread{kBreads, "Plain Bread", 4};
const Row ZucchiniBread{kBreads, "Zucchini Bread", 3};
const Row CremeBrulee{kDesserts, "Cr\xE8me Br\xFBl\xE9" "e", 14};  // Windows-1252 letters
const Row LayerDip{kDips, "7 Layer Dip", 12};
const Row EggSalad5{kSalads, "Egg Salad", 5};
const Row EggSalad6{kSalads, "Egg Salad", 6};
const Row SouperSalad{kSalads, "Souper Salad", 9};
const Row SoupOfTheDay{kSoups, "Soup of the Day", 8};
const Row TomatoSoup{kSoups, "Tomato Soup", 7};
const Row EggplantParmesan{kVegetables, "Eggplant Parmesan", 11};
const Row VeggieStew{kVegetables, "Veggie Stew", 10};

const std::vector<Row> kWholeCookbook = {EggNog,      DeviledEggs,  PlainBread,   ZucchiniBread, CremeBrulee,
                                         LayerDip,    EggSalad5,    EggSalad6,    SouperSalad,   SoupOfTheDay,
                                         TomatoSoup,  EggplantParmesan, VeggieStew};

// A cookbook written through the record store, with a damaged Soups index:
// lines naming record 0, a record past the end and a deleted record.
class SearchTest : public ::testing::Test {
 protected:
  TempProgramFolder folder;
  ScriptedDesktop desktop;

  void SetUp() override {
    HINFO1::CurrentCookbook = 1;
    save(kAppetizers, "Deviled Eggs", {"eggs", "mayonnaise", "dry mustard"});           // 1
    save(kAppetizers, "   Egg Nog", {"milk", "egg yolks", "sugar", "nutmeg"});           // 2
    save(kBreads, "Zucchini Bread", {"all-purpose flour", "brown sugar", "zucchini", "eggs"});  // 3
    save(kBreads, "Plain Bread", {"flour", "yeast", "salt"});                            // 4
    save(kSalads, "Egg Salad", {"hard boiled eggs", "mayonnaise"});                      // 5
    save(kSalads, "Egg Salad", {"eggs", "celery"});                                      // 6
    save(kSoups, "Tomato Soup", {"tomatoes", "cream", "basil"});                         // 7
    save(kSoups, "Soup of the Day", {"chicken stock", "carrots"});                       // 8
    save(kSalads, "Souper Salad", {"lettuce", "croutons"});                              // 9
    save(kVegetables, "Veggie Stew", {"zucchini", "eggplant", "feta cheese"});            // 10
    save(kVegetables, "Eggplant Parmesan", {"eggplant", "parmesan cheese"});             // 11
    save(kDips, "7 Layer Dip", {"refried beans", "sour cream"});                         // 12
    save(kSoups, "Egg Drop Soup", {"eggs", "broth"});                                    // 13, deleted below
    save(kDesserts, "Cr\xE8me Br\xFBl\xE9" "e", {"heavy cream", "egg yolks", "cr\xE8me fra\xEE" "che"});  // 14
    auto data = recipe_card::RecipeDataFile::open(1);
    ASSERT_TRUE(data && data->writeRecord(13, RecipeRecord::deleted()));
    const std::string soups = folder.file("Soupnfil.db1");
    auto lines = *recipe_card::RecipeIndexFile::readLines(soups);
    lines.push_back(recipe_card::RecipeIndexLine::form("Egg Ghost Soup", 0));
    lines.push_back(recipe_card::RecipeIndexLine::form("Egg Far Away Soup", 500));
    ASSERT_TRUE(recipe_card::RewriteIndexFile(soups, lines));
    desktop.clearCalls();
  }

  void save(const std::string& type, const std::string& name, std::vector<std::string> ingredients) {
    RecipeCard card;
    card.boxes.Combo1 = type;
    card.enterCreateMode();
    card.readTypeIndex();
    card.boxes.Text8 = name;
    for (size_t i = 0; i < ingredients.size(); ++i) {
      card.RawAmounts[i] = "1";
      card.boxes.Text1[i] = "1";
      card.boxes.Text5[i] = ingredients[i];
    }
    ASSERT_TRUE(card.SaveNewRecipe()) << name;
  }

  std::vector<DesktopCall> messages() const { return desktop.callsOf(DesktopCall::MsgBox); }
};

}  // namespace

// ---- search by name words ----

TEST_F(SearchTest, WordKeysFindTheirRecipesInTypeAndNameOrder) {
  struct Case {
    std::string key;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      // Inside words and across the name; never a damaged line.
      {"egg", {EggNog, DeviledEggs, EggSalad5, EggSalad6, EggplantParmesan, VeggieStew}},
      {"EGG", {EggNog, DeviledEggs, EggSalad5, EggSalad6, EggplantParmesan, VeggieStew}},
      // A leading blank finds words by their start, the name's first word included.
      {" egg", {EggNog, DeviledEggs, EggSalad5, EggSalad6, EggplantParmesan}},
      // A trailing blank matches the padding after the name, or a blank inside it.
      {"soup ", {SoupOfTheDay, TomatoSoup}},
      // Digits also find the record number at the end of the line.
      {"7", {LayerDip, TomatoSoup}},
      {"salad egg", {}},
      {"CR\xC8ME", {CremeBrulee}},
      // A single blank is every recipe, as View All.
      {" ", kWholeCookbook},
  };
  for (const auto& c : cases) {
    WordSearch search;
    const SearchResult r = search.Search(c.key);
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_EQ(r.outcome, Outcome::Searched);
    EXPECT_EQ(named(r.rows), c.rows);
    EXPECT_TRUE(r.disableViewSelected);
    EXPECT_EQ(r.focus, FocusTo::Command14);
    if (c.rows.empty()) {
      EXPECT_TRUE(r.showNoMatchPanel);
      EXPECT_EQ(r.countLabel, "");
    } else {
      EXPECT_FALSE(r.showNoMatchPanel);
      EXPECT_EQ(r.countLabel, "Number of Recipe Matches Found: " + std::to_string(c.rows.size()));
    }
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(desktop.busyPointer());
}

TEST_F(SearchTest, ViewAllListsEveryRecipeOnceAndItsMarkLastsOneSearch) {
  WordSearch search;
  const SearchResult all = search.ViewAllRecipes();
  EXPECT_EQ(named(all.rows), kWholeCookbook);
  EXPECT_EQ(all.countLabel, "Number of Recipe Matches Found: 13");
  EXPECT_EQ(search.WordSearchKey, " ");
  EXPECT_EQ(HINFO1::MsgAnswer, 0);

  // The rows keep the index lines exactly as stored, leading blanks included.
  EXPECT_EQ(all.rows[0].line, recipe_card::RecipeIndexLine::form("   Egg Nog", 2));

  // Afterwards an empty box does nothing again, and the last key stays.
  const SearchResult none = search.Search("");
  EXPECT_EQ(none.outcome, Outcome::NotRun);
  EXPECT_FALSE(none.disableViewSelected);
  EXPECT_EQ(search.WordSearchKey, " ");
}

TEST_F(SearchTest, AnEmptyWordBoxDoesNothing) {
  WordSearch search;
  search.WordSearchKey = "EGG";
  const SearchResult r = search.Search("");
  EXPECT_EQ(r.outcome, Outcome::NotRun);
  EXPECT_EQ(search.WordSearchKey, "EGG");
  EXPECT_TRUE(desktop.calls().empty());
}

TEST_F(SearchTest, TheSearchReadsTheCurrentCookbookOnly) {
  HINFO1::CurrentCookbook = 2;
  WordSearch search;
  EXPECT_TRUE(search.ViewAllRecipes().rows.empty());
  IngredientSearch ingredients;
  TermBoxes boxes{" ", "", ""};
  EXPECT_TRUE(ingredients.SearchAllRecipes(boxes, true).rows.empty());
  // Reading creates nothing: no stray index or data files for cookbook 2.
  for (const char* type : recipe_card::RecipeTypeList)
    EXPECT_FALSE(folder.exists(recipe_card::recipeIndexFileName(type, 2))) << type;
  EXPECT_FALSE(folder.exists("Recipe2.db2"));
}

// ---- search by ingredients ----

TEST_F(SearchTest, IngredientTermsInEachModeAndScope) {
  struct Case {
    const char* what;
    TermBoxes boxes;
    std::string type;  // empty: all types
    int16_t option;
    bool frame1Enabled;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"one term, all types", {"egg", "", ""}, "", 0, true,
       {EggNog, DeviledEggs, ZucchiniBread, CremeBrulee, EggSalad5, EggSalad6, EggplantParmesan, VeggieStew}},
      {"one term, at least one", {"egg", "", ""}, "", 1, true,
       {EggNog, DeviledEggs, ZucchiniBread, CremeBrulee, EggSalad5, EggSalad6, EggplantParmesan, VeggieStew}},
      {"all of two terms", {"flour", "sugar", ""}, "", 0, true, {ZucchiniBread}},
      {"at least one of two", {"flour", "sugar", ""}, "", 1, true, {EggNog, PlainBread, ZucchiniBread}},
      {"all of three", {"zucchini", "feta", "eggplant"}, "", 0, true, {VeggieStew}},
      {"frame off: only the first term", {"flour", "sugar", ""}, "", 0, false, {PlainBread, ZucchiniBread}},
      {"one type", {"zucchini", "", ""}, kBreads, 0, true, {ZucchiniBread}},
      {"all types", {"zucchini", "", ""}, "", 0, true, {ZucchiniBread, VeggieStew}},
      {"one type, all of two", {"zucchini", "feta", ""}, kVegetables, 0, true, {VeggieStew}},
      {"typed case of a type", {"zucchini", "", ""}, " vegetables", 0, true, {VeggieStew}},
      // A second box of blanks is no term: neither a term that every
      // ingredient holds (by type) nor one that none holds (all types).
      {"blank second term, all, by type", {"flour", "   ", ""}, kBreads, 0, true, {PlainBread, ZucchiniBread}},
      {"blank second term, any, by type", {"flour", "   ", ""}, kBreads, 1, true, {PlainBread, ZucchiniBread}},
      {"blank second term, all types", {"flour", "   ", ""}, "", 0, true, {PlainBread, ZucchiniBread}},
      // Packing: the third box moves up into the empty second one.
      {"third box moves up", {"flour", "", "sugar"}, "", 0, true, {ZucchiniBread}},
      {"both move up", {"", "flour", "sugar"}, "", 1, true, {EggNog, PlainBread, ZucchiniBread}},
      // As typed over all types: a trailing blank ends the word.
      {"word end, all types", {"egg ", "", ""}, "", 0, true, {EggNog, CremeBrulee}},
      {"word start, all types", {" yolk", "", ""}, "", 0, true, {EggNog, CremeBrulee}},
      {"inside a word only", {" ggs", "", ""}, "", 0, true, {}},
      // By type the first term loses its leading blanks but keeps a trailing one.
      {"by type, leading blanks dropped", {"  mayo", "", ""}, kSalads, 0, true, {EggSalad5}},
      {"by type, trailing blank kept", {"egg ", "", ""}, kAppetizers, 0, true, {EggNog}},
      {"by type, terms 2 and 3 trimmed", {"egg", " sugar ", ""}, kAppetizers, 0, true, {EggNog}},
      // A first box of blanks finds every recipe of the type; one blank over all types, the cookbook.
      {"by type, blank first box", {"   ", "", ""}, kSalads, 0, true, {EggSalad5, EggSalad6, SouperSalad}},
      {"all types, one blank", {" ", "", ""}, "", 0, true, kWholeCookbook},
      {"all types, two blanks: an empty line", {"  ", "", ""}, "", 0, true, kWholeCookbook},
      {"no match", {"saffron", "", ""}, "", 0, true, {}},
      // Windows-1252 letters are upper-cased as ASCII ones are.
      {"accented, all types", {"CR\xC8ME FRA\xCE", "", ""}, "", 0, true, {CremeBrulee}},
      {"accented, by type", {"cr\xE8me", "cream", ""}, kDesserts, 0, true, {CremeBrulee}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IngredientSearch search;
    search.IngredientMatchOption = c.option;
    TermBoxes boxes = c.boxes;
    const SearchResult r = c.type.empty() ? search.SearchAllRecipes(boxes, c.frame1Enabled)
                                          : search.SearchByType(boxes, c.type, c.frame1Enabled);
    EXPECT_EQ(r.outcome, Outcome::Searched);
    EXPECT_EQ(named(r.rows), c.rows);
    EXPECT_TRUE(r.disableViewSelected);
    EXPECT_EQ(r.showNoMatchPanel, c.rows.empty());
    const std::string lead = c.type.empty() ? "All Recipes" : "By Type";
    EXPECT_EQ(r.countLabel, c.rows.empty() ? std::string()
                                           : lead + " - Number of Ingredient Matches Found: " +
                                                 std::to_string(c.rows.size()));
    EXPECT_EQ(r.focus, c.type.empty() ? FocusTo::Command22 : FocusTo::Command19);
    for (const auto& row : r.rows) EXPECT_EQ(std::string(row.type), recipe_card::canonicalRecipeType(row.type));
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(desktop.busyPointer());
}

TEST_F(SearchTest, TheSearchPacksTheBoxesItHandsBack) {
  struct Case {
    TermBoxes before, after;
  };
  const std::vector<Case> cases = {
      {{"flour", "", "egg"}, {"flour", "egg", ""}},
      {{"", "flour", "egg"}, {"flour", "egg", ""}},
      {{"  ", "", "egg"}, {"egg", "", ""}},
      {{"flour", "  ", "egg"}, {"flour", "egg", ""}},
      {{"flour", "  ", ""}, {"flour", "  ", ""}},
      {{"", "  ", ""}, {"", "  ", ""}},
  };
  for (const auto& c : cases) {
    TermBoxes boxes = c.before;
    if (c.after.Text12.empty()) desktop.answerMsgBox(platform::OK, "at least one ingredient");
    IngredientSearch().SearchAllRecipes(boxes, true);
    EXPECT_EQ(boxes, c.after) << c.before.Text12 << "|" << c.before.Text13 << "|" << c.before.Text14;
  }
}

TEST_F(SearchTest, MissingTypeOrTermIsAskedForAndNothingIsSearched) {
  struct Case {
    const char* what;
    TermBoxes boxes;
    std::string combo7;
    bool allTypes;
    std::string message;
    Outcome outcome;
    FocusTo focus;
    bool disables;
  };
  const std::string needType = "Please Select Type of Recipe to Search";
  const std::string needTerm = "Please enter at least one ingredient to Search";
  const std::vector<Case> cases = {
      {"no type", {"egg", "", ""}, "", false, needType, Outcome::NeedType, FocusTo::Combo7, true},
      {"a text that is no type", {"egg", "", ""}, "Candy bars", false, needType, Outcome::NeedType,
       FocusTo::Combo7, true},
      {"a type's prefix only", {"egg", "", ""}, "Cand", false, needType, Outcome::NeedType, FocusTo::Combo7, true},
      {"no term, by type", {"", " ", ""}, kBreads, false, needTerm, Outcome::NeedIngredient, FocusTo::Text12, true},
      {"no term, all types", {"", "", ""}, "", true, needTerm, Outcome::NeedIngredient, FocusTo::Text12, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop.answerMsgBox(platform::OK);
    TermBoxes boxes = c.boxes;
    IngredientSearch search;
    const SearchResult r = c.allTypes ? search.SearchAllRecipes(boxes, true)
                                      : search.SearchByType(boxes, c.combo7, true);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.focus, c.focus);
    EXPECT_EQ(r.disableViewSelected, c.disables);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.countLabel, "");
    EXPECT_FALSE(r.showNoMatchPanel);
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.toStdString(), c.message);
    EXPECT_EQ(shown[0].title, "Search");
    EXPECT_EQ(shown[0].buttons, platform::mb::OKOnly | platform::mb::Question);
    desktop.clearCalls();
  }
  // No index file was made from the typed text.
  EXPECT_FALSE(folder.exists("Candnfil.db1"));
}

TEST_F(SearchTest, ATypeWithoutRecipesIsReportedByName) {
  IngredientSearch search;
  TermBoxes boxes{"egg", "", ""};
  const SearchResult r = search.SearchByType(boxes, "Candies", true);
  EXPECT_EQ(r.outcome, Outcome::NoRecipesOfType);
  EXPECT_EQ(r.reportType, "Candies");
  EXPECT_TRUE(r.disableViewSelected);
  EXPECT_FALSE(r.showNoMatchPanel);
  EXPECT_FALSE(folder.exists("Candnfil.db1"));
  EXPECT_TRUE(search.TypeHasNoRecipes("Candies"));
  EXPECT_FALSE(search.TypeHasNoRecipes(kBreads));
  EXPECT_FALSE(search.TypeHasNoRecipes("Candy bars"));  // no type: nothing to report, no file
  EXPECT_FALSE(folder.exists("Candnfil.db1"));
  EXPECT_FALSE(desktop.busyPointer());

  desktop.answerMsgBox(platform::OK);
  ShowNoRecipesMessage("Candies");
  const auto shown = messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "No Recipes for Candies were found!");
  EXPECT_EQ(shown[0].title, "Recipe Files");
  EXPECT_EQ(shown[0].buttons, platform::mb::OKOnly | platform::mb::Information);
}

TEST_F(SearchTest, AnIndexWhoseRecipesWereAllDeletedFindsNoMatch) {
  // What deleting every recipe of a type leaves: blank records from the first on.
  ASSERT_TRUE(recipe_card::RewriteIndexFile(folder.file("Dipsnfil.db1"), {}));
  IngredientSearch search;
  TermBoxes boxes{"beans", "", ""};
  const SearchResult r = search.SearchByType(boxes, kDips, true);
  EXPECT_EQ(r.outcome, Outcome::Searched);
  EXPECT_TRUE(r.showNoMatchPanel);
  EXPECT_FALSE(search.TypeHasNoRecipes(kDips));
}

TEST_F(SearchTest, ADamagedIndexWithAnEmptyFirstRecordIsStillSearched) {
  // Record 1 never written (empty text), the recipe's line in record 2.
  folder.write("Dipsnfil.db1", std::string(60, '\0') + folder.bytes("Dipsnfil.db1"));
  IngredientSearch search;
  TermBoxes boxes{"beans", "", ""};
  EXPECT_EQ(named(search.SearchByType(boxes, kDips, true).rows), std::vector<Row>{LayerDip});
  EXPECT_EQ(named(search.SearchAllRecipes(boxes, true).rows), std::vector<Row>{LayerDip});
}

TEST_F(SearchTest, ATruncatedDataFileListsOnlyTheRecipesItHoldsWhole) {
  // Record 12 cut in half: its marker is gone, so "7 Layer Dip" cannot be
  // opened, and record 14 is past the end.
  const std::string data = folder.bytes("Recipe2.db1");
  folder.write("Recipe2.db1", data.substr(0, 11 * 2045 + 1000));
  WordSearch words;
  EXPECT_EQ(named(words.Search("7").rows), std::vector<Row>{TomatoSoup});
  IngredientSearch ingredients;
  TermBoxes boxes{" ", "", ""};
  EXPECT_EQ(ingredients.SearchAllRecipes(boxes, true).rows.size(), 11u);  // records 1 to 11
}

// A sparse index and data file of 1 TiB: the search reads them up to the
// most records a line can name, says which type it could not read whole,
// and keeps its memory.
TEST_F(SearchTest, HugeCraftedFilesAreReadUpToTheirBoundsWithAMessage) {
  auto makeHuge = [](const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0);
    ::close(fd);
  };
  makeHuge(folder.file("Breanfil.db1"));
  makeHuge(folder.file("Recipe2.db1"));
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on
  desktop.answerMsgBox(platform::OK, "Breads");
  WordSearch words;
  EXPECT_EQ(named(words.Search("bread").rows), (std::vector<Row>{PlainBread, ZucchiniBread}));
  EXPECT_EQ(messages().back().title, "Search");
  std::ifstream status("/proc/self/status");
  long peakKb = -1;
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) peakKb = std::stol(line.substr(6));
  EXPECT_GT(peakKb, 0);
  EXPECT_LT(peakKb, 100 * 1024);
}

// ---- the chosen row ----

TEST_F(SearchTest, TheChosenRowOpensItsOwnRecord) {
  WordSearch search;
  const SearchResult r = search.Search("egg");
  ASSERT_GE(r.rows.size(), 4u);
  struct Case {
    size_t row;
    std::string type, name;
    int record;
    std::string firstIngredient;
  };
  const std::vector<Case> cases = {
      // A name with leading blanks: the number still stands at character 52.
      {0, kAppetizers, "Egg Nog", 2, "milk"},
      // Two recipes of the same name are told apart by their numbers.
      {2, kSalads, "Egg Salad", 5, "hard boiled eggs"},
      {3, kSalads, "Egg Salad", 6, "eggs"},
  };
  auto data = recipe_card::RecipeDataFile::open(1);
  ASSERT_TRUE(data);
  for (const auto& c : cases) {
    // The window hands over the cells as the grid holds them, type with its trailing blanks.
    const SelectedRecipe s = SelectedResult(std::string(r.rows[c.row].type) + "  ", r.rows[c.row].line);
    EXPECT_EQ(s.Combo1, c.type);
    EXPECT_EQ(s.CurrentRecordNumber, c.record);
    // The picker finds the line by this text: the name first, the number last.
    EXPECT_EQ(s.FoundRecipeName.substr(0, c.name.size()), c.name);
    EXPECT_TRUE(s.FoundRecipeName.ends_with(" " + std::to_string(c.record)));
    EXPECT_EQ(s.Combo2, r.rows[c.row].line);
    RecipeRecord rec;
    ASSERT_TRUE(data->readRecord(s.CurrentRecordNumber, rec));
    EXPECT_EQ(rec.Ingredient[0], c.firstIngredient);
  }
}

TEST(ResultGridText, ScrollTipAndRowCount) {
  const std::string line = recipe_card::RecipeIndexLine::form("Deviled Eggs", 7);
  EXPECT_EQ(ScrollTipText(7, line), " Row 7: Deviled Eggs" + std::string(23, ' ') + " ");
  EXPECT_EQ(GridRows(0), 2);
  EXPECT_EQ(GridRows(1), 2);
  EXPECT_EQ(GridRows(5), 6);
}

TEST(OptionsFrame, EnabledExactlyWhileAnOptionalBoxHoldsATerm) {
  struct Case {
    int box;
    std::string text13, text14;
    std::optional<bool> enabled;
  };
  const std::vector<Case> cases = {
      {12, "", "", false},          {12, "  ", "", std::nullopt}, {12, "egg", "", std::nullopt},
      {13, "egg", "", true},        {13, "  ", "", false},        {13, "", "egg", std::nullopt},
      {14, "", "egg", true},        {14, "", "  ", false},        {14, "egg", "", std::nullopt},
      {14, "egg", "  ", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OptionsFrameAfterChange(c.box, c.text13, c.text14), c.enabled)
        << c.box << " \"" << c.text13 << "\" \"" << c.text14 << "\"";
}
