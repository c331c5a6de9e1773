// The list model, the list file's items and names, and the amount keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/grid_model.h"
#include "recipe_card/amount_rules.h"
#include "shopping_list/list/amount_keys.h"
#include "shopping_list/list/list_file.h"
#include "shopping_list/list/list_model.h"
#include "shopping_list/list/recipe_select.h"

using namespace shopping_list;

namespace {

// Builds the item part of an entry that has an amount: the amount begins at character 31, so the
// item is filled with blanks up to 30. A longer string would be cut.
std::string pad30(std::string s) {
  s.resize(30, ' ');
  return s;
}

TEST(ListEntry, EncodeAndDecode) {
  struct Case {
    std::string item, amount, entry, shownItem, shownAmount;
  };
  // The lengths sit on the two limits: 26 characters are shown, 30 are stored, and 31 is one too
  // many.
  const std::string i26 = "abcdefghijklmnopqrstuvwxyz";
  const std::string i30 = i26 + "1234";
  const std::string i31 = i30 + "5";
  const Case cases[] = {
      {"Milk", "", "Milk", "Milk", ""},
      {"  Milk", "", "Milk", "Milk", ""},  // left-trimmed
      {"Milk", "2 Bags", pad30("Milk") + "2 Bags", "Milk", "2 Bags"},
      {i26, "", i26, i26, ""},
      {i30, "", i30, i26, ""},  // the grid shows 26 characters
      {i30, "1 Box", i30 + "1 Box", i26, "1 Box"},
      {i31, "1 Box", i30 + "1 Box", i26, "1 Box"},  // cut to 30 before the amount
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item + "|" + c.amount);
    const std::string e = makeEntry(c.item, c.amount);
    EXPECT_EQ(e, c.entry);
    EXPECT_EQ(entryItem(e), c.shownItem);
    EXPECT_EQ(entryAmount(e), c.shownAmount);
  }
  // A bare item of 31 characters stays whole in the list, and a reader
  // takes its character 31 for an amount.
  EXPECT_EQ(entryAmount(i31), "5");
}

// The position travels inside the text of a sorted entry and must come back whole, 1234 and not
// just its first digit, from bare entries and from those with an amount. Text too short to hold a
// position gives none.
TEST(ListEntry, SortedPositionsAreReadWhole) {
  EXPECT_EQ(sortedEntry("Milk", 7).size(), 61u);
  EXPECT_EQ(sortedPosition(sortedEntry("Milk", 7)), 7u);
  EXPECT_EQ(sortedPosition(sortedEntry(pad30("Milk") + "2 Bags", 1234)), 1234u);
  EXPECT_FALSE(sortedPosition("Milk").has_value());
}

TEST(ShoppingList, AlphabeticalOrderIgnoresCaseAndPutsBareFirst) {
  ShoppingList l;
  for (const char* e : {"bread", "Apples", "milk", "Milk"}) l.append(e);
  l.append(makeEntry("Milk", "1 Gallon"));
  l.append("apples");
  // Built after the last append, so that all six entries take part. Each sorted entry carries its
  // position in List1, which leads back from an alphabetical row to the stored entry.
  l.BuildAlphabeticalList();
  std::vector<std::pair<std::string, size_t>> shown;
  for (const auto& s : l.inOrder(DisplayOrder::Alphabetical))
    shown.emplace_back(entryItem(s.entry) + "|" + entryAmount(s.entry), s.position);
  // Entries equal but for case keep the order they were added in: "Apples" at 1 before "apples" at
  // 5, "milk" at 2 before "Milk" at 3.
  const std::vector<std::pair<std::string, size_t>> expected = {
      {"Apples|", 1}, {"apples|", 5}, {"bread|", 0}, {"milk|", 2}, {"Milk|", 3}, {"Milk|1 Gallon", 4}};
  EXPECT_EQ(shown, expected);
}

TEST(ShoppingList, StoreAndRemoveByKey) {
  ShoppingList l;
  l.append("a");
  l.append("b");
  l.store(1, "B");
  l.store(std::nullopt, "c");  // an empty row appends
  l.store(9, "d");             // no such entry: appended
  EXPECT_EQ(l.List1, (std::vector<std::string>{"a", "B", "c", "d"}));
  EXPECT_FALSE(l.remove(std::nullopt));  // an empty row removes nothing
  EXPECT_FALSE(l.remove(4));
  // Removing an entry moves the later ones down: "B" had key 1 and now has 0, so keys taken before
  // a removal no longer fit.
  EXPECT_TRUE(l.remove(0));
  EXPECT_EQ(l.List1, (std::vector<std::string>{"B", "c", "d"}));
}

TEST(FillItemGrid, RowsHeaderAndKeysForTheEntryCount) {
  // The counts lie around the 15 item rows the grid shows at least: 15 entries and the header make
  // 16 rows, and the 16th entry adds the first further row.
  for (size_t n : {0u, 15u, 16u, 17u}) {
    SCOPED_TRACE(n);
    ShoppingList l;
    // Odd entries get an amount, so grid row 2, which holds entry 1, shows "1 Can".
    for (size_t i = 0; i < n; ++i) l.append(makeEntry("item" + std::to_string(i), i % 2 ? "1 Can" : ""));
    l.BuildAlphabeticalList();
    platform::GridModel g;
    g.setRows(40);  // a longer grid before: its extra rows go
    g.setTextMatrix(20, 0, "old");
    FillItemGrid(l, DisplayOrder::AsEntered, g);
    EXPECT_EQ(g.rows(), n > 15 ? static_cast<int>(n) + 1 : 16);
    EXPECT_EQ(g.textMatrix(0, 0), "Grocery Items = " + std::to_string(n));
    if (n > 0) {
      EXPECT_EQ(g.textMatrix(1, 0), "  item0");
      EXPECT_EQ(g.textMatrix(2, 1), "1 Can");
      // Row 0 is the header, so row n holds entry n - 1. The current cell ends up on the last
      // entry's amount.
      EXPECT_EQ(g.rowKey(static_cast<int>(n)), static_cast<int32_t>(n - 1));
      EXPECT_EQ(g.row(), static_cast<int>(n));
      EXPECT_EQ(g.col(), 1);
    } else {
      EXPECT_EQ(g.row(), 0);
    }
    // Rows past the entries have no key, which is the nullopt that store() takes as an append and
    // remove() refuses.
    for (int r = static_cast<int>(n) + 1; r < g.rows(); ++r) {
      EXPECT_EQ(g.textMatrix(r, 0), "");
      EXPECT_FALSE(g.rowKey(r).has_value());
    }
  }
}

TEST(ListFile, ItemsOfTheGridRows) {
  platform::GridModel g;
  g.setCols(2);
  g.setRows(4);
  g.setTextMatrix(0, 0, "Grocery Items = 2");
  g.setTextMatrix(1, 0, "  Milk");
  g.setTextMatrix(1, 1, "2 Bags");
  g.setTextMatrix(2, 0, "  12\" pizza");
  // Item and amount alternate, row by row, without the header. Empty rows are written too, so
  // three rows give six items. The inch mark becomes an apostrophe because the file puts its items
  // between double quotes.
  EXPECT_EQ(listFileItems(g),
            (std::vector<std::string>{"  Milk", "2 Bags", "  12' pizza", "", "", ""}));
}

TEST(ListFile, EntriesFromItems) {
  const std::string i35 = "abcdefghijklmnopqrstuvwxyz123456789";
  // Read in pairs: "  Milk" loses its blanks, "1 Can" has no item and is dropped, the 35 letters
  // and the 35 nines are each cut to 30, and "Tea", left without a partner by the odd count,
  // becomes a bare entry.
  const std::vector<std::string> items = {"  Milk", "2 Bags", "", "1 Can", i35, "", "Eggs", std::string(35, '9'),
                                          "Tea"};
  const std::vector<std::string> expected = {pad30("Milk") + "2 Bags", i35.substr(0, 30),
                                             pad30("Eggs") + std::string(30, '9'), "Tea"};
  EXPECT_EQ(entriesFromItems(items), expected);
}

TEST(ListFile, ValidNamesAndTheirDates) {
  struct Case {
    const char* name;
    bool valid;
    const char* date;
  };
  // The date is cut by place from the name before its extension: characters 3 to 5, the first two,
  // the last two. "0Jan26" so gives "an2/0J/26". Nothing is checked on the way, so validity has to
  // be asked for separately.
  const Case cases[] = {
      {"09Dec26.Lst", true, "Dec/09/26"},
      {"09DEC26.LST  ", true, "DEC/09/26"},
      {"List.lst", false, "st/Li/st"},
      {"0Jan26.lst", false, "an2/0J/26"},
      {"09Dec26.txt", false, "Dec/09/26"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isValidListFileName(c.name), c.valid);
    EXPECT_EQ(dateTextFromFileName(c.name), c.date);
  }
}

TEST(AmountKeys, DigitsAndMeasures) {
  struct Case {
    const char* before;
    char key;  // a digit, or 'a' + measure index
    const char* after;
  };
  // A digit extends a number, but starts afresh after a lone 0, after text that is no number, or
  // once five characters are there. A measure likewise drops such text and stands alone after a
  // blank. It turns plural at 2, not at 1.5; "Dozen" stays as it is, and "Loafes" is the expected
  // spelling.
  const Case cases[] = {
      {"", '1', "1"},          {"1", '2', "12"},        {"12345", '6', "6"},
      {"", '0', "0"},          {"0", '7', "7"},         {"abc", '3', "3"},
      {"2", 'a' + 0, "2 Bags"}, {"1", 'a' + 2, "1 Box"}, {"3", 'a' + 7, "3 Loafes"},
      {"2", 'a' + 2, "2 Boxes"}, {"12", 'a' + 5, "12 Dozen"}, {"1", 'a' + 5, "1 Dozen"},
      {"", 'a' + 0, " Bag"},   {"2 Bags", 'a' + 3, " Can"}, {"12345", 'a' + 11, " Pint"},
      {"1.5", 'a' + 12, "1.5 Pound"}, {"2.5", 'a' + 12, "2.5 Pounds"}, {"1", 'a' + 7, "1 Loaf"},
      {"2", 'a' + 13, "2 Quarts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + c.key);
    const std::string got = c.key >= '0' && c.key <= '9' ? pressDigit(c.before, c.key - '0')
                                                          : pressMeasure(c.before, c.key - 'a');
    EXPECT_EQ(got, c.after);
  }
}

TEST(RecipeSelect, IngredientCaptions) {
  struct Case {
    const char* amount;
    const char* measure;
    const char* ingredient;
    const char* caption;
  };
  // Amounts go to a near kitchen fraction: .33 and .34 both give 1/3, 2.9 goes up to 3 and 1.05
  // down to 1, the unused fraction leaving a second blank. When nothing remains, as with 0.05 or
  // "abc", the arrow goes too. Dropping "(optional)" leaves the blank before it.
  const Case cases[] = {
      {"1.5", "Cup(s)", "flour", "Flour => 1 1/2 Cup(s)    "},
      {".33", "cup", "sugar", "Sugar => 1/3 cup       "},
      {".34", "cup", "sugar", "Sugar => 1/3 cup       "},
      {"2.9", "lbs.", "apples", "Apples => 3  lbs.      "},
      {"0.05", "tsp.", "salt", "Salt  tsp.      "},
      {"1.05", "Cup(s)", "milk", "Milk => 1  Cup(s)    "},
      {"1", "cup", "chopped nuts (optional)", "Chopped nuts  => 1 cup       "},
      {"2", "", "", " => 2           "},
      {"", "", "", ""},
      {"abc", "", "eggs", "Eggs            "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.amount) + " " + c.ingredient);
    EXPECT_EQ(ingredientCaption(c.amount, c.measure, c.ingredient), c.caption);
  }
}

// A stored amount reads the same in Recipe Select's box, in the entry it
// adds and on the recipe card, also on a band's edge, where the part after
// the whole number taken in binary (1.2 - 1 = 0.19999...) lies under the edge.
TEST(RecipeSelect, AnAmountOnABandsEdgeReadsAsOnTheCard) {
  // The amounts of a recipe as the card shows them.
  const struct {
    const char* stored;
    const char* shown;
  } known[] = {{"1.2", "1 1/4"}, {"2.3", "2 1/3"}, {"1.6", "1 1/2"},    {"2.7", "2 2/3"},
               {"1.85", "1 3/4"}, {"4.1", "4 1/8"}, {"12.85", "12 3/4"}, {"0.850", "3/4"},
               {".2000", "1/4"}, {"9.100", "9 1/8"}, {"11.70", "11 2/3"}};
  // These texts are fixed by hand because the loop below only compares the caption with the card,
  // and would pass if both were wrong in the same way.
  for (const auto& k : known) EXPECT_EQ(recipe_card::AmountToFractionText(recipe_card::amountValue(k.stored)), k.shown) << k.stored;

  std::vector<std::string> stored;
  for (const char* s : {"1.2", "2.3", "1.6", "2.7", "1.85", "4.1", "12.85", "0.850", ".2000", "9.100", "11.70"})
    stored.emplace_back(s);
  for (int whole = 0; whole <= 12; ++whole)
    for (const std::string edge : {".1", ".2", ".3", ".4", ".6", ".7", ".85"}) {
      // For 0 the digits stay empty, so the amount begins with its point, as in ".2".
      const std::string digits = whole ? std::to_string(whole) : "";
      stored.push_back(digits + edge);
      // The same amount in the longest text a record holds.
      std::string longest = (whole ? digits : "0") + edge;
      // "1.2" becomes "1.200"; for 0 both "0.200" and, two lines down, ".2000" are tried.
      longest.resize(5, '0');
      stored.push_back(longest);
      if (whole == 0) stored.push_back(std::string(edge).append(5 - edge.size(), '0'));
    }
  for (const std::string& amount : stored) {
    SCOPED_TRACE(amount);
    ASSERT_LE(amount.size(), 5u);
    const std::string shown = recipe_card::AmountToFractionText(recipe_card::amountValue(amount));
    // An edge must come out as a fraction; a whole number would mean the amount had left its band.
    ASSERT_NE(shown.find('/'), std::string::npos);
    const std::string caption = ingredientCaption(amount, "Cup(s)", "flour");
    EXPECT_EQ(caption, "Flour => " + shown + " Cup(s)    ");
    EXPECT_EQ(ingredientEntryWithAmount(caption), pad30("Flour") + shown + " Cup(s)");
  }
}

TEST(RecipeSelect, EntriesOfATickedCaption) {
  struct Case {
    const char* caption;
    const char* name;
    std::string withAmount;
  };
  // The caption is split at its arrow and blanks are trimmed from the ends of both parts, while
  // the double blank inside "1  Cup(s)" stays. Without an arrow the whole caption, measure
  // included, counts as the name and the entry has no amount.
  const Case cases[] = {
      {"Flour => 1 1/2 Cup(s)    ", "Flour", pad30("Flour") + "1 1/2 Cup(s)"},
      {"Chopped nuts  => 1 cup       ", "Chopped nuts", pad30("Chopped nuts") + "1 cup"},
      {"Milk => 1  Cup(s)    ", "Milk", pad30("Milk") + "1  Cup(s)"},
      {"Salt  tsp.      ", "Salt  tsp.", "Salt  tsp."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(ingredientName(c.caption), c.name);
    EXPECT_EQ(ingredientEntryWithAmount(c.caption), c.withAmount);
  }
}

// The number is stored as text, perhaps with a leading blank. Empty text and numbers out of range,
// such as 0 and 9, fall back to cookbook 1.
TEST(RecipeSelect, TheWindowsCookbook) {
  EXPECT_EQ(shoplistCookbook(" 3"), 3);
  EXPECT_EQ(shoplistCookbook(""), 1);
  EXPECT_EQ(shoplistCookbook(" 9"), 1);
  EXPECT_EQ(shoplistCookbook("0"), 1);
}

}  // namespace
