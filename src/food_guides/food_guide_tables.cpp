/*
 * Builds five kitchen reference tables from literals and answers two questions about them: what
 * text a cell holds, and how large the columns and body rows are in a given grid. One builder
 * function per table fills a ReferenceTable; referenceTable runs them all on its first call and
 * hands out references to the stored results. cellText and layoutTable take such a table as an
 * argument and keep no state, so they can be called in any order and for any grid size. Row 0 is
 * the header for callers, while body rows are stored one index lower.
 */
#include "food_guides/food_guide_tables.h"

#include <algorithm>
#include <cmath>

namespace food_guides {
namespace {

// One line holding a space, so cellText gives " " here. A Cell without lines would give an empty
// string, the same answer as for a position outside the table.
const Cell kBlank{" "};

// The values are given by position, in the order of ReferenceTable's fields, so reordering that
// struct means reordering every builder here. Each inner brace list is one cell, and each string
// in it is a line of that cell.
ReferenceTable foodGuide() {
  // Five body rows at 0.189 take 0.945 of the grid's height and leave 0.055 for the header. A
  // sixth row would bring the body to 1.134, more than the grid holds at once.
  return {"Daily Food Guide Requirements", {0.2, 0.4, 0.4}, 0.189, HeightOf::GridHeight,
          {"Food Group", "Daily Requirements", "Approximate Portion Size for One Serving"},
          {
              {{"Milk"},
               {"Adults - 2 servings", "Children - 3 servings", "Teenages - 4 servings"},
               {"8 oz. (1 cup) milk.", "1 1/2 oz. cheddar cheese.", "1 1/2 slices american cheese.",
                "1 1/2 cups cottage cheese."}},
              {{"Meat"},
               {"2 servings", "(meat, fish, poultry, eggs, nuts, dry beans)"},
               {"2-3 oz. lean cooked meat, fish or poultry.", "2 eggs.",
                "4 Tablespoons peanut butter.", "1 cup cooked dry beans or lentils."}},
              {{"Fruits and Vegetables"},
               {"4 servings", "(a citrus fruit every day, a dark green or yellow vegetable often)"},
               {"1/2 cup cooked or raw fruit or vegetable.", "1 medium apple, orange or banana.",
                "1/2 cup fruit or vegetable juice.", "1 cup raw leafy greens."}},
              {{"Breads and Cereals"},
               {"4 servings", "(whole grain or enriched)"},
               {"1 slice bread.", "1 oz. ready-to-eat cereal.",
                "1/2 to 3/4 cup cooked cereal, rice or pasta.", "1/2 hamburger bun or English muffin."}},
              {kBlank,
               {"Use extra food from any of the above or from fats and starches as needed for activity."},
               {"Get as much variety in each group as possible."}},
          }};
}

// Every cell here is a single line, so the texts stand in a plain array that the loop below turns
// into cells. The strings are copied, so the table does not depend on the local array.
ReferenceTable commonMeasures() {
  // The bound must equal the number of entries: more of them fail to compile, while fewer leave
  // null pointers at the end, from which a std::string must not be built. For the same reason a
  // text with nothing to show is written " " and not left out.
  const char* const rows[27][3] = {
      {"No. 2 can", "2 1/2 cups", "5 servings"},
      {"No. 2 1/2 can", "3 1/2 cups", "7 servings"},
      {"No. 5 (juices) can", "7 cups", "14 servings"},
      {"No. 10 can", "12 -13 cups", "24-26 servings"},
      {"1 lb. apples", "3 medium (3 cups sliced)", "4 servings"},
      {"1 lb. asparagus", "16-20 spears", "3-4 servings"},
      {"1 lb. cabbage (uncooked)", "4 cups shredded", "5-6 servings"},
      {"1 lb. cabbage (cooked)", "2 cups", "4 servings"},
      {"1 lb. carrots", "3 cups diced", "4 servings"},
      {"1 lb. grapefruit", "1 medium", "2 servings"},
      {"1 lb. green beans", "3 cups cut", "5-6 servings"},
      {"1 lb. green pepper", "3 large", " "},
      {"1 lb. hamburger", " ", "4-5 servings"},
      {"1 lb. head lettuce", "1 medium head", "6 servings"},
      {"1 lb. oranges", "3 medium", "3 servings"},
      {"1 lb. peas", "1 cup shelled", "2 servings"},
      {"1 lb. peas or beans", "2 cups dried", "10 servings"},
      {"1 lb. baking potatoes", "2 large", "2 servings"},
      {"1 lb. sweet potatoes", "3 medium", "3 servings"},
      {"1 lb. white potatoes", "3 medium (2 cups mashed)", "4 servings"},
      {"1 lb. poultry", " ", "2 servings"},
      {"1 lb. raisins", "3 cups", " "},
      {"1 lb. roast", " ", "3-4 servings"},
      {"1 lb. ground beef or veal", "2 cups raw", "4 servings"},
      {"1 lb. spinach", "fresh (1 1/2 cups cooked)", "3 servings"},
      {"1 lb. sugar", "2 1/4 cups", " "},
      {"1 lb. tomatoes", "3 medium", "3-4 servings"},
  };
  // 27 rows at 0.05 come to 1.35 times the grid's height, so the body is taller than the grid.
  ReferenceTable t{"Common Measures of Food", {0.3, 0.3, 0.4}, 0.05, HeightOf::GridHeight,
                   {"Size", "Cups or Amount", "Servings"}, {}};
  // Each text needs its own braces to become a one-line Cell; the three cells then form one row.
  for (const auto& r : rows) t.body.push_back({{r[0]}, {r[1]}, {r[2]}});
  return t;
}

// Each row is one meal with two alternative menus, which is why the last two columns share a
// header. A menu is one cell with a dish per line, three to five of them.
ReferenceTable menuIdeas() {
  // Copied into each row that uses them, so every row states its own meal and can be moved without
  // regard to its neighbours.
  const Cell breakfast{"Breakfast"}, lunch{"Lunch"}, dinner{"Dinner"};
  // All body rows of a table get the same height, so the fraction has to suit the longest menu. In
  // a grid 5000 twips high a row is 1055, which is 211 for each of five lines; the 18 rows
  // together make about 3.8 grid heights.
  return {"Suggested Menu Ideas", {0.2, 0.4, 0.4}, 0.211, HeightOf::GridHeight,
          {"Meal", "Suggested Menu", "Suggested Menu"},
          {
              {breakfast, {"Orange Juice", "Apple pancakes with maple syrup", "Milk"},
               {"Grapefruit half", "Oatmeal cereal", "Muffins with strawberry jam", "Milk"}},
              {breakfast, {"Tomato juice", "Scrambled eggs", "Whole wheat toast", "Milk"},
               {"Sliced peaches", "Bran flakes", "Raisin toast", "Milk"}},
              {breakfast, {"Apple juice", "French toast with syrup", "Sausage links", "Milk"},
               {"Banana slices", "Shredded wheat", "Bran muffin", "Milk"}},
              {breakfast, {"Stewed prunes", "Soft cooked egg", "Buttered toast", "Cocoa"},
               {"Orange sections", "Waffles with honey", "Crisp bacon", "Milk"}},
              {breakfast, {"Grape juice", "Cream of wheat with brown sugar", "Cinnamon toast", "Milk"},
               {"Melon wedge", "Poached egg on toast", "Milk"}},
              {breakfast, {"Pineapple juice", "Cheese omelet", "English muffin", "Milk"},
               {"Fresh strawberries", "Corn flakes", "Blueberry muffin", "Hot chocolate"}},
              {lunch, {"Vegetable soup", "Grilled cheese sandwich", "Carrot sticks", "Milk"},
               {"Tuna salad sandwich", "Tomato soup", "Apple", "Milk"}},
              {lunch, {"Chicken noodle soup", "Crackers", "Celery sticks", "Oatmeal cookies", "Milk"},
               {"Chef's salad", "Rye bread", "Fresh pear", "Iced tea"}},
              {lunch, {"Hamburger on a bun", "Coleslaw", "Baked beans", "Milk"},
               {"Macaroni and cheese", "Green salad", "Orange", "Milk"}},
              {lunch, {"Split pea soup", "Ham sandwich", "Fruit cup", "Milk"},
               {"Egg salad sandwich", "Cream of potato soup", "Grapes", "Milk"}},
              {lunch, {"Chili with beans", "Corn bread", "Tossed salad", "Milk"},
               {"Peanut butter and banana sandwich", "Bean soup", "Raw vegetable sticks", "Milk"}},
              {lunch, {"Cottage cheese and fruit plate", "Bran muffin", "Iced tea"},
               {"Turkey sandwich on whole wheat", "Cream of tomato soup", "Brownie", "Milk"}},
              {dinner,
               {"Chicken Rice casserole", "Green beans", "Whole wheat bread", "Fruit compote",
                "Peanut butter cookies"},
               {"Baked fish", "Parsley potatoes", "Buttered peas", "Corn bread", "Rice pudding"}},
              {dinner, {"Pot roast with carrots and potatoes", "Tossed salad", "Dinner rolls", "Apple crisp"},
               {"Spaghetti with meat sauce", "Green salad", "Garlic bread", "Fresh fruit"}},
              {dinner, {"Baked ham", "Sweet potatoes", "Spinach", "Biscuits", "Cherry pie"},
               {"Meat loaf", "Mashed potatoes", "Glazed carrots", "Milk"}},
              {dinner, {"Roast turkey", "Bread stuffing", "Cranberry sauce", "Winter squash", "Pumpkin pie"},
               {"Beef stew with vegetables", "Coleslaw", "Corn muffins", "Baked apple"}},
              {dinner, {"Broiled pork chops", "Applesauce", "Baked potato", "Broccoli"},
               {"Chicken pot pie", "Tossed salad", "Fruit gelatin", "Milk"}},
              {dinner, {"Tuna noodle casserole", "Peas and carrots", "Whole wheat rolls", "Chocolate pudding"},
               {"Liver and onions", "Boiled potatoes", "Green beans", "Sliced tomatoes", "Ice cream"}},
          }};
}

// The hints are stored without their numbers. The first column is made from the position in the
// array, so inserting an entry renumbers those after it.
ReferenceTable kitchenHints() {
  // The count 30 stands here and in the loop below, and both must change together: a loop that
  // runs further than the array reads past its end, and one that stops short drops hints.
  const char* const hints[30][2] = {
      {"To tint coconut.",
       "Add food coloring to 1 Tablespoon water, put colored water and coconut in a jar and shake. "
       "Dry on a paper towel."},
      {"To make fudge creamier.",
       "Add 1 Tablespoon light corn syrup for each cup of sugar, and let the fudge cool before "
       "beating it."},
      {"To keep gravy from getting lumpy.",
       "Stir the flour into a little cold water until smooth before adding it to the hot drippings."},
      {"To make meringue cut cleaner.", "Dip the knife in hot water before each cut."},
      {"To help prevent boiled eggs from discoloring.",
       "Do not overcook them, and put them in cold water as soon as they are done."},
      {"To increase juice from a fresh lemon.",
       "Warm the lemon in hot water for a few minutes, or roll it firmly on the counter before "
       "cutting."},
      {"For quicker cooking or individual servings of meat loaf.",
       "Bake the meat loaf mixture in muffin tins; the small loaves cook in about half the time."},
      {"To make sour milk.",
       "1 1/3 Tablespoon vinegar or 1 1/2 Tablespoon lemon juice to 1 Cup sweet milk will make 1 "
       "Cup sour milk."},
      {"To turn sour milk to sweet milk.",
       "Stir in 1/2 teaspoon baking soda for each quart of sour milk."},
      {"Equivalent of 1 square of baking chocolate.",
       "3 Tablespoons cocoa plus 1 Tablespoon shortening equals 1 square (1 ounce) of baking "
       "chocolate."},
      {"Beating egg whites.",
       "Let the whites stand until room temperature and beat them in a clean, dry bowl; a pinch of "
       "cream of tartar helps them hold their peaks."},
      {"Cooking Pork.",
       "Always cook pork thoroughly; a meat thermometer in the thickest part should read at least "
       "145 degrees F, then let it rest a few minutes."},
      {"Keeping molasses and honey from sticking to measuring cup.",
       "Grease the cup lightly or rinse it in hot water first, and the syrup will pour out cleanly."},
      {"To keep bacon straight.", "Dip the strips in cold water before frying."},
      {"To keep lemons for long periods of time.",
       "Store them in a tightly covered jar of cold water in the refrigerator."},
      {"To keep macaroni or potatoes from boiling over.",
       "Add a teaspoon of butter or cooking oil to the water."},
      {"Substitute for sweet milk in recipes.",
       "Use 1/2 cup evaporated milk and 1/2 cup water, or 1/3 cup nonfat dry milk stirred into 1 "
       "cup water, for 1 cup milk."},
      {"Handy lemon juice.",
       "Freeze fresh lemon juice in an ice cube tray and keep the cubes in a freezer bag."},
      {"When cooking fish, cabbage, or broccoli.",
       "Simmer a small pan of vinegar on the stove to cut the cooking odor."},
      {"When making french fried potatoes.",
       "Let the cut potatoes stand in cold water for 15 minutes and dry them well before frying, "
       "for crisper fries."},
      {"To help remove onion smell from hands.",
       "Rub your hands with lemon juice or vinegar, then wash them in cold water."},
      {"To cut fresh homemade bread easily.",
       "Heat the knife blade under hot water and wipe it dry before each cut."},
      {"To keep frosting soft and seldom grainy.",
       "Add a pinch of cream of tartar or a little light corn syrup to the sugar while cooking."},
      {"For a flaky pie crust.",
       "Keep the shortening and water ice cold and handle the dough as little as possible."},
      {"To make Meringue stand up high and perfect.",
       "Add 1/4 teaspoon cream of tartar for every 3 egg whites and beat in the sugar a little at "
       "a time."},
      {"To help make rice fluffy.",
       "Add a teaspoon of lemon juice to each quart of cooking water, and do not stir the rice "
       "while it cooks."},
      {"To keep bacon from shrinking when fryed.",
       "Start the bacon in a cold skillet, fry it slowly over low heat and turn it often."},
      {"To keep onions from affecting your eyes.",
       "Chill the onions in the refrigerator before cutting, and cut the root end last."},
      {"To freshen marshmallows", "Close them in a bag with a slice of fresh bread for a day or two."},
      {"To sharpen your scissors.", "Cut sandpaper with them."},
  };
  // The one table whose row height follows the grid's width: at 6000 twips across, a row is 6000 *
  // 0.085 = 510 high, whatever the grid's height.
  ReferenceTable t{"Helpful Kitchen Hints", {0.2, 0.35, 0.45}, 0.085, HeightOf::GridWidth,
                   {"Hint Number", "Hint Action", "Helpful Hint"}, {}};
  // Counts from 1 for the reader: i = 0 gives " 1" and i = 29 gives " 30", each with a leading
  // space.
  for (int i = 0; i < 30; ++i)
    t.body.push_back({{" " + std::to_string(i + 1)}, {hints[i][0]}, {hints[i][1]}});
  return t;
}

// The one table with two columns. cols() is taken from the headers, so the widths, the headers and
// each row must all have two entries.
ReferenceTable healthySubstitutes() {
  const char* const rows[9][2] = {
      {"Whole Milk (1 cup)", "1 cup skim or nonfat milk plus 1 Tablespoon of unsaturated oil."},
      {"Heavy Cream (1 cup)", "1 cup evaporated skim milk, well chilled when it is to be whipped."},
      {"Sour Cream", "Plain nonfat yogurt, or low-fat cottage cheese blended smooth with a little lemon juice."},
      {"Cream Cheese", "Light cream cheese, or low-fat cottage cheese blended smooth with a little margarine."},
      {"Butter (1 Tablespoon)",
       "1 Tablespoon polyunsaturated margarine or 3/4 Tablespoon polyunsaturated oil."},
      {"Shortening (1 cup)", "2 sticks polyunsaturated margarine."},
      {"Oil (1 cup)", "In baked goods, 1/2 cup polyunsaturated oil and 1/2 cup unsweetened applesauce."},
      {"Eggs (1 egg)", "2 egg whites, or 1/4 cup egg substitute."},
      {"Unsweetened baking Chocolate (1 ounce)",
       "3 Tablespoons cocoa plus 1 Tablespoon polyunsaturated oil or margarine."},
  };
  // The fractions 0.45 and 0.55 add up to 1, as the widths of the other tables do, so the columns
  // fill the grid except for rounding.
  ReferenceTable t{"Healthy Recipe Substitutions", {0.45, 0.55}, 0.2, HeightOf::GridHeight,
                   {"When your Recipe calls for:", "Use:"}, {}};
  for (const auto& r : rows) t.body.push_back({{r[0]}, {r[1]}});
  return t;
}

}  // namespace

// The reference stays valid until the program ends, so a caller may keep it instead of asking
// again.
const ReferenceTable& referenceTable(Table t) {
  // All five tables are built on the first call, whichever one it asks for; the language makes
  // this initialization thread-safe. The order must be that of the Table enumerators, because the
  // enumerator's value is the index.
  static const ReferenceTable kContents[] = {foodGuide(), commonMeasures(), menuIdeas(),
                                             kitchenHints(), healthySubstitutes()};
  // Table::KitchenHints has the value 3 and picks the fourth entry. The argument must be one of
  // the declared enumerators.
  return kContents[static_cast<int>(t)];
}

// Row 1, column 1 of the food guide gives "Adults - 2 servings\rChildren - 3 servings\rTeenages -
// 4 servings". A position outside the table gives an empty string.
std::string cellText(const ReferenceTable& table, int row, int col) {
  // Tested before the row, because the header lookup on the next line uses col as an index too.
  if (col < 0 || col >= table.cols()) return {};
  if (row == 0) return table.headers[col];
  // Row 0 is already answered, so this turns away negative rows and rows past the end. With 27
  // body rows, rows() is 28 and the last valid row is 27, stored as body[26].
  if (row < 1 || row >= table.rows()) return {};
  std::string text;
  // Indexing by col relies on each body row having as many cells as there are headers.
  for (const std::string& line : table.body[row - 1][col]) {
    // The CR goes in front of each later line, so the text does not end with one. The test looks
    // at the text gathered so far, so it counts on the first line not being empty; blank cells
    // meet this with their space.
    if (!text.empty()) text += '\r';
    text += line;
  }
  return text;
}

// The header row's height is not part of the result; only columns and body rows are measured.
TableLayout layoutTable(const ReferenceTable& table, int gridWidthTwips, int gridHeightTwips) {
  // A negative size counts as 0, so it gives zeros and not negative widths.
  const double width = std::max(0, gridWidthTwips), height = std::max(0, gridHeightTwips);
  TableLayout out;
  // Each column is rounded by itself, so the sum can miss the grid's width slightly: fractions
  // 0.3, 0.3 and 0.4 of 1001 twips give 300, 300 and 400, one short.
  for (double f : table.widths) out.colWidths.push_back(static_cast<int>(std::lround(width * f)));
  // Column widths use the width in either case; heightOf affects the row height alone.
  const double base = table.heightOf == HeightOf::GridWidth ? width : height;
  out.bodyRowHeight = static_cast<int>(std::lround(base * table.rowFraction));
  return out;
}

}  // namespace food_guides
