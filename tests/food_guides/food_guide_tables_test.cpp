// The five reference tables as data: shapes, the quoted texts byte for
// byte, the line structure of every cell, and the layout in a grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food_guides/food_guide_tables.h"

using food_guides::Table;
using food_guides::referenceTable;
using food_guides::cellText;

namespace {

// Collects one column of a table from top to bottom, each cell as cellText gives it, with its
// lines joined by CR. The loop starts at 1 because row 0 holds the headers, so a table whose
// rows() is 6 yields five strings.
std::vector<std::string> column(Table t, int col) {
  const auto& s = referenceTable(t);
  std::vector<std::string> out;
  for (int r = 1; r < s.rows(); ++r) out.push_back(cellText(s, r, col));
  return out;
}

}  // namespace

TEST(FoodGuideTables, ShapesTitlesAndHeaders) {
  struct Case {
    Table table;
    const char* title;
    // The row count includes the header row: the 31 rows of the kitchen hints are one header and
    // 30 hints.
    int rows, cols;
    std::vector<std::string> headers;
  };
  const Case cases[] = {
      {Table::FoodGuide, "Daily Food Guide Requirements", 6, 3,
       {"Food Group", "Daily Requirements", "Approximate Portion Size for One Serving"}},
      {Table::CommonMeasures, "Common Measures of Food", 28, 3, {"Size", "Cups or Amount", "Servings"}},
      {Table::MenuIdeas, "Suggested Menu Ideas", 19, 3, {"Meal", "Suggested Menu", "Suggested Menu"}},
      {Table::KitchenHints, "Helpful Kitchen Hints", 31, 3, {"Hint Number", "Hint Action", "Helpful Hint"}},
      {Table::HealthySubstitutes, "Healthy Recipe Substitutions", 10, 2,
       {"When your Recipe calls for:", "Use:"}},
  };
  for (const auto& c : cases) {
    const auto& s = referenceTable(c.table);
    SCOPED_TRACE(c.title);
    // Both titles are plain C strings, so the characters have to be compared; EXPECT_EQ would
    // compare the two addresses.
    EXPECT_STREQ(s.title, c.title);
    EXPECT_EQ(s.rows(), c.rows);
    EXPECT_EQ(s.cols(), c.cols);
    EXPECT_EQ(s.headers, c.headers);
    // The line-structure test below indexes s.body by row and column up to cols(), so a short row
    // here would make it read past the row's end.
    for (const auto& row : s.body) EXPECT_EQ(static_cast<int>(row.size()), c.cols);
    EXPECT_EQ(static_cast<int>(s.widths.size()), c.cols);
    // Row 0 is included, so the headers must be reachable through cellText too. A cell that shows
    // nothing holds one blank, not an empty string, and therefore still passes.
    for (int r = 0; r < c.rows; ++r)
      for (int col = 0; col < c.cols; ++col) EXPECT_FALSE(cellText(s, r, col).empty()) << r << "," << col;
    // One step past the last row or the last column gives an empty string instead of an
    // out-of-range read. As no cell inside the grid is empty, that result occurs only outside it.
    // For the food guide the two places are (6, 0) and (1, 3).
    EXPECT_EQ(cellText(s, c.rows, 0), "");
    EXPECT_EQ(cellText(s, 1, c.cols), "");
  }
}

// Samples rows from each table and compares whole cells, so a changed space, full stop or line
// break fails. Rows count from 1 here, since 0 is the header.
TEST(FoodGuideTables, QuotedRowsAreByteForByte) {
  struct Case {
    Table table;
    int row;
    // Needs one entry for each column of the table, since the loop below runs to s.cols() and
    // indexes this vector unchecked: three entries for most tables, two for the healthy
    // substitutions.
    std::vector<std::string> cells;  // lines joined by CR
  };
  const Case cases[] = {
      {Table::FoodGuide, 1,
       {"Milk", "Adults - 2 servings\rChildren - 3 servings\rTeenages - 4 servings",
        "8 oz. (1 cup) milk.\r1 1/2 oz. cheddar cheese.\r1 1/2 slices american cheese.\r1 1/2 cups "
        "cottage cheese."}},
      {Table::FoodGuide, 2,
       {"Meat", "2 servings\r(meat, fish, poultry, eggs, nuts, dry beans)",
        "2-3 oz. lean cooked meat, fish or poultry.\r2 eggs.\r4 Tablespoons peanut butter.\r1 cup "
        "cooked dry beans or lentils."}},
      {Table::FoodGuide, 5,
       {" ", "Use extra food from any of the above or from fats and starches as needed for activity.",
        "Get as much variety in each group as possible."}},
      {Table::CommonMeasures, 1, {"No. 2 can", "2 1/2 cups", "5 servings"}},
      {Table::CommonMeasures, 4, {"No. 10 can", "12 -13 cups", "24-26 servings"}},
      {Table::CommonMeasures, 13, {"1 lb. hamburger", " ", "4-5 servings"}},
      {Table::MenuIdeas, 1,
       {"Breakfast", "Orange Juice\rApple pancakes with maple syrup\rMilk",
        "Grapefruit half\rOatmeal cereal\rMuffins with strawberry jam\rMilk"}},
      {Table::KitchenHints, 1,
       {" 1", "To tint coconut.",
        "Add food coloring to 1 Tablespoon water, put colored water and coconut in a jar and shake. "
        "Dry on a paper towel."}},
      {Table::KitchenHints, 8,
       {" 8", "To make sour milk.",
        "1 1/3 Tablespoon vinegar or 1 1/2 Tablespoon lemon juice to 1 Cup sweet milk will make 1 Cup "
        "sour milk."}},
      {Table::KitchenHints, 30, {" 30", "To sharpen your scissors.", "Cut sandpaper with them."}},
      {Table::HealthySubstitutes, 1,
       {"Whole Milk (1 cup)", "1 cup skim or nonfat milk plus 1 Tablespoon of unsaturated oil."}},
      {Table::HealthySubstitutes, 5,
       {"Butter (1 Tablespoon)",
        "1 Tablespoon polyunsaturated margarine or 3/4 Tablespoon polyunsaturated oil."}},
      {Table::HealthySubstitutes, 6, {"Shortening (1 cup)", "2 sticks polyunsaturated margarine."}},
  };
  for (const auto& c : cases) {
    const auto& s = referenceTable(c.table);
    SCOPED_TRACE(std::string(s.title) + " row " + std::to_string(c.row));
    for (int col = 0; col < s.cols(); ++col) EXPECT_EQ(cellText(s, c.row, col), c.cells[col]) << col;
  }
  // Row 13 is the first dinner, after six breakfasts and six lunches. Its five lines are the most
  // that a menu cell may have.
  EXPECT_EQ(cellText(referenceTable(Table::MenuIdeas), 13, 1),
            "Chicken Rice casserole\rGreen beans\rWhole wheat bread\rFruit compote\rPeanut butter cookies");
}

// Compares complete columns, so a missing, extra or reordered row fails even if the row samples
// above still match. The expected lists leave out the header, as column() does.
TEST(FoodGuideTables, NamedColumnsAreTheQuotedLists) {
  EXPECT_EQ(column(Table::FoodGuide, 0),
            (std::vector<std::string>{"Milk", "Meat", "Fruits and Vegetables", "Breads and Cereals", " "}));
  EXPECT_EQ(column(Table::CommonMeasures, 0),
            (std::vector<std::string>{
                "No. 2 can", "No. 2 1/2 can", "No. 5 (juices) can", "No. 10 can", "1 lb. apples",
                "1 lb. asparagus", "1 lb. cabbage (uncooked)", "1 lb. cabbage (cooked)", "1 lb. carrots",
                "1 lb. grapefruit", "1 lb. green beans", "1 lb. green pepper", "1 lb. hamburger",
                "1 lb. head lettuce", "1 lb. oranges", "1 lb. peas", "1 lb. peas or beans",
                "1 lb. baking potatoes", "1 lb. sweet potatoes", "1 lb. white potatoes", "1 lb. poultry",
                "1 lb. raisins", "1 lb. roast", "1 lb. ground beef or veal", "1 lb. spinach",
                "1 lb. sugar", "1 lb. tomatoes"}));
  // The meal name is repeated in each of its six rows, not given once per group: 3 meals times 6
  // rows make the 18 body rows.
  std::vector<std::string> meals;
  for (const char* m : {"Breakfast", "Lunch", "Dinner"})
    for (int i = 0; i < 6; ++i) meals.push_back(m);
  EXPECT_EQ(column(Table::MenuIdeas, 0), meals);
  std::vector<std::string> numbers;
  // One blank precedes the number whatever its length, so the column holds " 1" and " 30"; the
  // numbers are not padded to a common width.
  for (int i = 1; i <= 30; ++i) numbers.push_back(" " + std::to_string(i));
  EXPECT_EQ(column(Table::KitchenHints, 0), numbers);
  EXPECT_EQ(column(Table::KitchenHints, 1),
            (std::vector<std::string>{
                "To tint coconut.", "To make fudge creamier.", "To keep gravy from getting lumpy.",
                "To make meringue cut cleaner.", "To help prevent boiled eggs from discoloring.",
                "To increase juice from a fresh lemon.",
                "For quicker cooking or individual servings of meat loaf.", "To make sour milk.",
                "To turn sour milk to sweet milk.", "Equivalent of 1 square of baking chocolate.",
                "Beating egg whites.", "Cooking Pork.",
                "Keeping molasses and honey from sticking to measuring cup.", "To keep bacon straight.",
                "To keep lemons for long periods of time.",
                "To keep macaroni or potatoes from boiling over.", "Substitute for sweet milk in recipes.",
                "Handy lemon juice.", "When cooking fish, cabbage, or broccoli.",
                "When making french fried potatoes.", "To help remove onion smell from hands.",
                "To cut fresh homemade bread easily.", "To keep frosting soft and seldom grainy.",
                "For a flaky pie crust.", "To make Meringue stand up high and perfect.",
                "To help make rice fluffy.", "To keep bacon from shrinking when fryed.",
                "To keep onions from affecting your eyes.", "To freshen marshmallows",
                "To sharpen your scissors."}));
  EXPECT_EQ(column(Table::HealthySubstitutes, 0),
            (std::vector<std::string>{"Whole Milk (1 cup)", "Heavy Cream (1 cup)", "Sour Cream",
                                      "Cream Cheese", "Butter (1 Tablespoon)", "Shortening (1 cup)",
                                      "Oil (1 cup)", "Eggs (1 egg)",
                                      "Unsweetened baking Chocolate (1 ounce)"}));
}

// Every cell keeps its table's line structure: no empty line, no line
// break inside a line, a blank cell is exactly one blank.
TEST(FoodGuideTables, EveryCellHasTheLinesItsTablePrescribes) {
  // Allowed line counts per table, row (1-based) and column.
  auto allowed = [](Table t, int row, int col) -> std::pair<size_t, size_t> {
    // Gives the least and the most lines, both inclusive; equal values demand an exact count. In
    // the food guide, row 5 is the closing advice and has one line per cell, while rows 1 to 4
    // list their portions in four lines.
    switch (t) {
      case Table::FoodGuide:
        if (col == 1) return row == 1 ? std::pair{3u, 3u} : row == 5 ? std::pair{1u, 1u} : std::pair{2u, 2u};
        if (col == 2) return row == 5 ? std::pair{1u, 1u} : std::pair{4u, 4u};
        return {1, 1};
      // Menus vary in length, hence a range: the two breakfasts of row 1 have three and four
      // lines.
      case Table::MenuIdeas: return col == 0 ? std::pair{1u, 1u} : std::pair{3u, 5u};
      default: return {1, 1};
    }
  };
  for (Table t : food_guides::kTables) {
    const auto& s = referenceTable(t);
    for (int r = 1; r < s.rows(); ++r)
      for (int c = 0; c < s.cols(); ++c) {
        // The body has no header row, so grid row r is body entry r - 1. The lines are examined
        // before joining: cellText puts a CR between lines, so a CR inside one line would look
        // like a proper line break in the joined text.
        const auto& cell = s.body[r - 1][c];
        SCOPED_TRACE(std::string(s.title) + " row " + std::to_string(r) + " col " + std::to_string(c));
        const auto [least, most] = allowed(t, r, c);
        EXPECT_GE(cell.size(), least);
        EXPECT_LE(cell.size(), most);
        for (const std::string& line : cell) {
          EXPECT_FALSE(line.empty());
          EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
          // True when the line has nothing but blanks. Such a line must be a single blank and the
          // only line of its cell, so two blanks, or a blank line used as a spacer between others,
          // fail.
          if (line.find_first_not_of(' ') == std::string::npos) {
            EXPECT_EQ(line, " ");
            EXPECT_EQ(cell.size(), 1u);
          }
        }
      }
  }
  // The figures the Measurement Guide shares.
  EXPECT_EQ(cellText(referenceTable(Table::CommonMeasures), 2, 1), "3 1/2 cups");
  // Looks only for the figure within the hint on the equivalent of a square of baking chocolate,
  // so the rest of its wording is not pinned here.
  EXPECT_NE(cellText(referenceTable(Table::KitchenHints), 10, 2).find("1 ounce"), std::string::npos);
}

// Column widths are shares of the grid's width and add up to it exactly: 9585 gives 1917 + 3834 +
// 3834. The row height follows the grid's height, except for the kitchen hints.
TEST(FoodGuideTables, LayoutTakesTheGridsSizeToTheNearestTwip) {
  struct Case {
    Table table;
    int width, height;
    std::vector<int> cols;
    // Height of one body row, not of the whole body. For the food guide a grid height of 600 gives
    // 113 and 5402 gives 1021, nearly the same share.
    int rowHeight;
  };
  // The last two cases fix the lower bound: a zero or negative size must give zero widths and
  // heights, never negative ones.
  const Case cases[] = {
      {Table::FoodGuide, 1000, 600, {200, 400, 400}, 113},
      {Table::CommonMeasures, 1000, 600, {300, 300, 400}, 30},
      {Table::MenuIdeas, 1000, 600, {200, 400, 400}, 127},
      {Table::KitchenHints, 1000, 600, {200, 350, 450}, 85},
      {Table::KitchenHints, 1000, 9000, {200, 350, 450}, 85},  // by the width, whatever the height
      {Table::HealthySubstitutes, 1000, 600, {450, 550}, 120},
      {Table::FoodGuide, 9585, 5402, {1917, 3834, 3834}, 1021},
      {Table::FoodGuide, 0, 0, {0, 0, 0}, 0},  // a grid of no size
      {Table::KitchenHints, -15, -15, {0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    // The size is part of the trace because the food guide and the kitchen hints each appear in
    // three cases, which the title alone would not tell apart.
    SCOPED_TRACE(std::string(referenceTable(c.table).title) + " " + std::to_string(c.width) + "x" +
                 std::to_string(c.height));
    const auto layout = food_guides::layoutTable(referenceTable(c.table), c.width, c.height);
    EXPECT_EQ(layout.colWidths, c.cols);
    EXPECT_EQ(layout.bodyRowHeight, c.rowHeight);
  }
}
