// The chosen recipes two to a page: page starts, halves, the facts as
// stored and the amounts.
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/print/print_fonts.h"
#include "print_test_support.h"
#include "support/printed_runs.h"

namespace {

using namespace print_test;
using recipe_print::RecipeFields;
using recipe_print::RecipeSlotTexts;

std::string padded(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

std::string indexLine(const std::string& name, const std::string& number) {
  return padded(name, 51) + number;
}

RecipeFields storedRecipe() {
  RecipeFields f;
  for (size_t k = 0; k < 20; ++k) {
    f.amount[k] = padded("", 5);
    f.measure[k] = padded("", 10);
    f.ingredient[k] = padded("", 35);
  }
  f.amount[0] = padded(".33", 5);
  f.measure[0] = padded("cup", 10);
  f.ingredient[0] = padded("honey", 35);
  f.directions = padded("Warm gently.", 1000);
  f.ovenTemp = padded("", 4);
  f.yieldAmount = padded("", 5);
  f.cookingTime = padded("", 20);
  f.yieldUnit = padded("", 11);
  return f;
}

struct Selected : ::testing::Test {
  platform::DocumentSurface s;
  std::array<RecipeSlotTexts, 10> picks;
  recipe_print::SelectedRecipesOptions options;
  std::map<int32_t, RecipeFields> file;  // record number -> stored recipe
  std::vector<int32_t> reads;
  std::optional<int16_t> layout;

  // Slot i gets type "Type i" and the recipe in record 100 + i.
  void choose(int i) {
    picks[static_cast<size_t>(i)] = {"Type " + std::to_string(i),
                                     indexLine("Recipe " + std::to_string(i), std::to_string(100 + i))};
    file[100 + i] = storedRecipe();
  }
  const platform::PrintDocument& draw() {
    layout = recipe_print::RenderSelectedRecipes(
        s, picks, options, taggingRules(), [this](int32_t n) -> std::optional<RecipeFields> {
          reads.push_back(n);
          auto it = file.find(n);
          if (it == file.end()) return std::nullopt;
          return it->second;
        });
    return s.document();
  }
  // Page and half of slot i's recipe: 'T' top, 'B' bottom.
  std::pair<int, char> placeOf(int i) {
    auto run = runOf(s.document(), Q("Type " + std::to_string(i)));
    if (!run) return {0, '-'};
    if (run->run.y == s.pageHeight() / 2 + 100) return {run->page, 'B'};
    return {run->page, run->run.y < s.pageHeight() / 2 ? 'T' : '?'};
  }
};

TEST_F(Selected, PagesStartByTheSlotRules) {
  struct Case {
    std::set<int> filled;
    int pages;
    std::map<int, std::pair<int, char>> places;
    std::optional<int16_t> lastLayout;
  } cases[] = {
      {{0, 1, 4}, 2, {{0, {1, 'T'}}, {1, {1, 'B'}}, {4, {2, 'T'}}}, 3},
      {{1, 3}, 2, {{1, {1, 'B'}}, {3, {2, 'B'}}}, 4},
      {{0}, 1, {{0, {1, 'T'}}}, 3},
      {{2, 3}, 2, {{2, {2, 'T'}}, {3, {2, 'B'}}}, 4},  // page 1 stays empty
      {{}, 1, {}, std::nullopt},
      {{9}, 2, {{9, {2, 'B'}}}, 4},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, {{5, {3, 'B'}}, {8, {5, 'T'}}, {9, {5, 'B'}}}, 4},
  };
  for (const auto& k : cases) {
    picks = {};
    file.clear();
    for (int i : k.filled) choose(i);
    const auto& doc = draw();
    SCOPED_TRACE(::testing::PrintToString(k.filled));
    EXPECT_EQ(doc.pageCount(), k.pages);
    for (const auto& [slot, place] : k.places) EXPECT_EQ(placeOf(slot), place) << slot;
    EXPECT_EQ(layout, k.lastLayout);
    if (k.filled.empty() || k.filled == std::set<int>{2, 3}) {
      EXPECT_TRUE(doc.pages[0].texts.empty());
    }
  }
}

TEST_F(Selected, ASlotLeadingToNoRecipeTakesNoPlace) {
  choose(0);
  choose(1);
  choose(2);
  choose(3);
  file.erase(102);  // past the end of the file, or a free record
  draw();
  EXPECT_EQ(placeOf(2), std::make_pair(0, '-'));
  // Slot 3 does not land on the page of picks 0 and 1.
  EXPECT_EQ(placeOf(3), std::make_pair(2, 'B'));
  EXPECT_EQ(s.document().pageCount(), 2);
}

TEST_F(Selected, OnlyChosenLinesWithARecordNumberAreRead) {
  choose(0);
  picks[1] = {"Type 1", std::string(60, ' ')};              // a blank index line is a blank slot
  picks[2] = {"Type 2", indexLine("No number", "")};         // no record number
  picks[3] = {"Type 3", indexLine("Bad number", "abc")};
  picks[4] = {"Type 4", "Short line"};
  picks[5] = {"Type 5", indexLine("Zero", "0")};
  draw();
  EXPECT_EQ(reads, std::vector<int32_t>{100});
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(placeOf(i).first, 0) << i;
}

TEST_F(Selected, FactsPrintTheStoredFieldsWithTheirFillerBlanks) {
  choose(0);
  RecipeFields& f = file[100];
  f.yieldAmount = padded("4", 5);
  f.yieldUnit = padded("servings", 11);
  f.cookingTime = padded("45 minutes", 20);
  f.ovenTemp = padded("350", 4);
  const auto& doc = draw();
  EXPECT_TRUE(runOf(doc, "Recipe Yields: 4     servings   "));
  EXPECT_TRUE(runOf(doc, "Cooking Time: 45 minutes          "));
  EXPECT_TRUE(runOf(doc, QStringLiteral("Oven Temperature: 350 \u00BA")));
  const double W = s.pageWidth();
  EXPECT_EQ(runOf(doc, "Recipe Yields: 4     servings   ")->run.x, W / 30);
  EXPECT_EQ(runOf(doc, "Cooking Time: 45 minutes          ")->run.y,
            runOf(doc, "Recipe Yields: 4     servings   ")->run.y);

  // Fields that are blanks only print nothing; the oven's place is an empty line.
  f = storedRecipe();
  const auto& bare = draw();
  for (const auto& p : allRuns(bare)) {
    EXPECT_FALSE(p.run.text.startsWith("Recipe Yields"));
    EXPECT_FALSE(p.run.text.startsWith("Cooking Time"));
    EXPECT_FALSE(p.run.text.startsWith("Oven"));
  }
  platform::PrintFont title;
  title.size = 14;
  const double y0 = runOf(bare, "Recipe 0")->run.y + platform::lineHeightTwips(title);
  EXPECT_EQ(runOf(bare, "Ingredients:")->run.y, y0 + s.textHeight(QString()));
}

TEST_F(Selected, AmountsFollowTheFractionOptionWhateverTheCard) {
  choose(0);
  options.printAsFractions = 0;
  EXPECT_TRUE(runOf(draw(), "F0.33"));
  options.printAsFractions = 1;
  const auto& doc = draw();
  const auto amount = runOf(doc, ".33  ");  // as stored, blank-padded
  ASSERT_TRUE(amount);
  EXPECT_DOUBLE_EQ(amount->run.x, s.pageWidth() / 20 - s.textWidth(".33") / 2);
  EXPECT_TRUE(runOf(doc, Q(padded("honey", 35))));
  EXPECT_TRUE(runOf(doc, Q(padded("Warm gently.", 1000))));
}

TEST_F(Selected, TitlesComeFromTheSlotAndHalfPagesHaveNoSpacersOrFooter) {
  choose(1);
  picks[1].typeText = "  Typed later ";
  const auto& doc = draw();
  const auto type = runOf(doc, "Typed later");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->run.y, s.pageHeight() / 2 + 100);
  EXPECT_TRUE(runOf(doc, "Recipe 1"));
  EXPECT_FALSE(runOf(doc, "Tavolette"));
  EXPECT_EQ(runOf(doc, "Directions:")->run.y + s.textHeight(QString()),
            runOf(doc, Q(padded("Warm gently.", 1000)))->run.y);
}

}  // namespace

namespace {

// A recipe of `lines` ingredient lines of up to 35 characters and about
// `directions` characters of directions; every word carries `tag`, so
// each printed word tells its recipe.
RecipeFields longRecipe(char tag, int lines, size_t directions) {
  RecipeFields f = storedRecipe();
  const std::string t(1, tag);
  for (size_t k = 0; k < static_cast<size_t>(lines); ++k) {
    f.amount[k] = padded(std::to_string(k % 4 + 1), 5);
    f.measure[k] = padded(t + "c" + std::to_string(k), 10);
    f.ingredient[k] = padded((t + "flour" + std::to_string(k) + " " + t + "sifted " + t + "twice " +
                              t + "with " + t + "salt")
                                 .substr(0, 35),
                             35);
  }
  // Steps of about 150 characters, each on a line of its own.
  std::string d;
  for (int w = 0; d.size() + 10 < directions; ++w)
    d += t + "stir" + std::to_string(w) + (w % 18 == 17 ? "\r\n" : " ");
  f.directions = padded(d, 1000);
  f.yieldAmount = padded("12", 5);
  f.yieldUnit = padded(t + "loaves", 11);
  f.cookingTime = padded(t + "hour", 20);
  f.ovenTemp = padded("350", 4);
  return f;
}

// Each word of the recipe's stored texts that carries `tag`.
std::multiset<QString> taggedWords(const RecipeFields& f, char tag) {
  std::string all = f.directions + " " + f.yieldUnit + " " + f.cookingTime;
  for (size_t k = 0; k < 20; ++k) all += " " + f.measure[k] + " " + f.ingredient[k];
  std::multiset<QString> words;
  for (const QString& w :
       Q(all).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    if (w.startsWith(QLatin1Char(tag))) words.insert(w);
  return words;
}

}  // namespace

// Two recipes to a page where the top one runs past the middle of the page:
// the bottom one follows it, or starts the next page when it does not fit
// under it; nothing is printed over anything, and every word is printed. A
// top recipe that ends above the middle keeps the bottom one at its place.
TEST_F(Selected, ABottomRecipeNeverPrintsOverALongTopOne) {
  const struct {
    int lines;
    size_t directions;
  } bottoms[] = {{20, 990}, {1, 20}};
  std::set<std::string> seen;  // which placements the cases reached
  for (const char* face : {"Times New Roman", "Courier", "Liberation Sans"})
    for (double size : {12.0, 10.0, 16.0})
      for (int orientation : {0, 1})
        for (const auto& bottom : bottoms) {
          SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                       std::to_string(orientation) + " bottom lines " +
                       std::to_string(bottom.lines));
          options.font.name = face;
          options.font.size = size;
          s.setOrientation(orientation);
          picks = {};
          choose(0);
          choose(1);
          choose(2);
          file[100] = longRecipe('a', 20, 990);
          file[101] = longRecipe('b', bottom.lines, bottom.directions);
          const auto& doc = draw();
          EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
          const double line = s.textHeight(QString());
          std::multiset<QString> printed;
          // The first and the last line of each recipe: (page, top).
          std::map<char, std::pair<std::pair<int, double>, std::pair<int, double>>> reach;
          for (const auto& p : allRuns(doc))
            for (const QString& w : p.run.text.split(' ', Qt::SkipEmptyParts)) {
              printed.insert(w);
              const char tag = w.at(0).toLatin1();
              if (tag != 'a' && tag != 'b') continue;
              const std::pair<int, double> at{p.page, p.run.y};
              auto [it, fresh] = reach.try_emplace(tag, at, at);
              it->second.first = std::min(it->second.first, at);
              it->second.second = std::max(it->second.second, at);
            }
          for (char tag : {'a', 'b'})
            for (const QString& w : taggedWords(file[100 + (tag - 'a')], tag))
              EXPECT_TRUE(printed.count(w)) << w.toStdString();
          EXPECT_LT(reach['a'].second, reach['b'].first);

          const auto [topPage, topLast] = reach['a'].second;
          const double topEnd = topLast + line;
          const auto type = runOf(doc, "Type 1");
          ASSERT_TRUE(type);
          const double middle = s.pageHeight() / 2 + 100;
          if (topEnd <= middle) {
            seen.insert("at the middle");
            EXPECT_EQ(type->page, topPage);
            EXPECT_EQ(type->run.y, middle);
          } else if (type->page == topPage) {
            seen.insert("under the top");
            EXPECT_GE(type->run.y, topEnd);
          } else {
            seen.insert("on the next page");
            // Moved whole, as it did not fit under the top one: it starts
            // the next page as a top-half recipe does.
            EXPECT_EQ(type->page, topPage + 1);
            EXPECT_EQ(type->run.y, line);
            const auto [bottomPage, bottomLast] = reach['b'].second;
            EXPECT_TRUE(bottomPage > type->page || bottomLast + line > s.pageHeight() - topEnd);
          }
          // The next pair starts a page of its own after it.
          EXPECT_EQ(placeOf(2), std::make_pair(reach['b'].second.first + 1, 'T'));
        }
  EXPECT_EQ(seen, (std::set<std::string>{"at the middle", "under the top", "on the next page"}));
  s.setOrientation(0);
}

// Two long recipes to a page at the largest sizes the panel offers, in both
// orientations: no page holds a lone cell or letter, and nothing is printed
// over anything else.
TEST_F(Selected, AtTheLargestSizesNoPageHoldsALoneCell) {
  for (double size : {56.0, 72.0})
    for (int orientation : {0, 1}) {
      SCOPED_TRACE(std::to_string(size) + " orientation " + std::to_string(orientation));
      options.font.name = "Courier";
      options.font.size = size;
      s.setOrientation(orientation);
      picks = {};
      choose(0);
      choose(1);
      file[100] = longRecipe('a', 20, 300);
      file[101] = longRecipe('b', 20, 300);
      const auto& doc = draw();
      EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
      EXPECT_EQ(testing_support::lonePages(doc), std::vector<std::string>{});
    }
  s.setOrientation(0);
}

// Chosen recipes whose ingredient rows stand taller than a page at 72 pt, in
// both orientations: each row starts where the one before it ends, in the top
// recipe and the bottom one, so no page holds the lone last line of a row
// that the next could have followed; the rows do run over pages.
TEST_F(Selected, ARowTallerThanAPageLeavesNoLoneLine) {
  options.font.name = "Courier";
  options.font.size = 72;
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    s.setOrientation(orientation);
    picks = {};
    for (int i = 0; i < 4; ++i) {
      choose(i);
      RecipeFields& f = file[100 + i];
      for (size_t k = 0; k < 20; ++k) {
        const std::string word(orientation == 0 ? 2 : 3, char('a' + (i * 5 + k) % 26));
        std::string ingredient = word;
        while (ingredient.size() + 1 + word.size() <= 35) ingredient += " " + word;
        f.ingredient[k] = padded(ingredient, 35);
      }
    }
    const auto& doc = draw();
    EXPECT_EQ(testing_support::loneLines(doc, testing_support::namedRow),
              std::vector<std::string>{});
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
    EXPECT_TRUE(testing_support::aNamedRowRunsOver(doc));
  }
  s.setOrientation(0);
}

// Two chosen recipes whose ingredient rows run from one line to more than a
// page at 72 pt, in both orientations: a row that fits an empty page but not
// what is left of this one moves whole, except where that would leave the
// page holding the lone last line of the row before: then it starts under
// that line. No page holds a lone line the next row could have followed, in
// the top recipe or the bottom one, and rows do start under such a line.
TEST_F(Selected, ARowThatFitsAPageNeverLeavesALoneLineBehind) {
  options.font.name = "Courier";
  options.font.size = 72;
  bool kept = false;
  for (int orientation : {0, 1}) {
    // Words the right ingredient column holds one to a line; 35 characters
    // hold 12 of them in portrait, 9 in landscape.
    const int width = orientation == 0 ? 2 : 3, most = orientation == 0 ? 12 : 9;
    s.setOrientation(orientation);
    for (int first = 1; first <= most; ++first)
      for (int second = 1; second <= most; ++second) {
        SCOPED_TRACE("orientation " + std::to_string(orientation) + " rows of " +
                     std::to_string(first) + " and " + std::to_string(second) + " words");
        picks = {};
        for (int i = 0; i < 2; ++i) {
          choose(i);
          for (size_t k = 0; k < 10; ++k) {
            const int words = k == 0 ? first : (k == 1 ? second : 2);
            const char name = static_cast<char>('a' + i * 10 + static_cast<int>(k));
            file[100 + i].ingredient[k + 10] =
                padded(testing_support::namedText(name, width, words), 35);
          }
        }
        const auto pages = testing_support::pagePlaces(draw());
        EXPECT_EQ(testing_support::loneLines(pages, testing_support::namedRow),
                  std::vector<std::string>{});
        kept = kept ||
               !testing_support::rowsKeptUnderALoneLine(pages, testing_support::namedRow).empty();
        if (HasFailure()) return s.setOrientation(0);
      }
  }
  s.setOrientation(0);
  EXPECT_TRUE(kept);
}
