// The single recipe page, on the recorded drawing operations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/print/print_fonts.h"
#include "print_test_support.h"
#include "support/printed_runs.h"

namespace {

using namespace print_test;
using platform::DocumentSurface;
using recipe_print::RecipeCardTexts;
using recipe_print::RecipePageOptions;

std::string indexLine(const std::string& name, int record) {
  std::string line = name;
  line.resize(52 - 1, ' ');
  return line + std::to_string(record);
}

RecipeCardTexts card() {
  RecipeCardTexts c;
  c.recipeType = "Desserts";
  c.indexLine = indexLine("Apple Pie", 17);
  c.modifyMode = false;
  return c;
}

// A cooking time and a left ingredient longer than their rooms at a large
// font, with an amount in the right column beside that ingredient.
RecipeCardTexts cardWithLongTexts() {
  RecipeCardTexts c = card();
  c.yieldAmount = "12";
  c.yieldUnit = "servings";
  c.cookingTime = "1 hour 10 minutes";
  c.ovenTemp = "350";
  c.amount[0] = "2";
  c.measure[0] = "cups";
  c.ingredient[0] = "diced carrots, peeled and cut into";
  c.amount[10] = "1 3/4";
  c.measure[10] = "cups";
  c.ingredient[10] = "beef broth";
  return c;
}

struct RecipePage : ::testing::Test {
  DocumentSurface s;
  RecipePageOptions options;
  RecipePage() { options.printedOnDate = "3/14/2024"; }

  const platform::PrintDocument& draw(const RecipeCardTexts& c, int layout) {
    options.printLayout = static_cast<int16_t>(layout);
    recipe_print::RenderRecipePage(s, c, options, taggingRules());
    return s.document();
  }
  // Draws `c` in every face, size, orientation and layout given and hands
  // each page to `check`, the case named in its failures.
  template <class Check>
  void eachCase(const RecipeCardTexts& c, std::initializer_list<const char*> faces,
                std::initializer_list<double> sizes, std::initializer_list<int> layouts,
                const Check& check) {
    for (const char* face : faces)
      for (double size : sizes)
        for (int orientation : {0, 1})
          for (int layout : layouts) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                         std::to_string(orientation) + " layout " + std::to_string(layout));
            options.font.name = face;
            options.font.size = size;
            s.setOrientation(orientation);
            check(draw(c, layout), face, size, orientation, layout);
          }
    s.setOrientation(0);
  }
  double W() const { return s.pageWidth(); }
  double line(double size = 12) const {
    platform::PrintFont f;
    f.size = size;
    return platform::lineHeightTwips(f);
  }
  double width(const QString& t, double size = 12) const {
    platform::PrintFont f;
    f.size = size;
    return platform::textWidthTwips(f, t);
  }
  // The runs drawn at X, in order.
  std::vector<platform::TextRun> column(double x) const {
    std::vector<platform::TextRun> out;
    for (const auto& p : allRuns(s.document()))
      if (std::abs(p.run.x - x) < 1e-6) out.push_back(p.run);
    return out;
  }
  std::vector<platform::TextRun> centredColumn(double x, const std::vector<QString>& texts) const {
    std::vector<platform::TextRun> out;
    for (const auto& p : allRuns(s.document()))
      for (const auto& t : texts)
        if (p.run.text == t && std::abs(p.run.x - (x - width(t.trimmed()) / 2)) < 1e-6)
          out.push_back(p.run);
    return out;
  }
};

TEST_F(RecipePage, LayoutOneDrawsOnlyFilledRowsInBothColumnsAtTheirPositions) {
  RecipeCardTexts c = card();
  c.amount[0] = "1 1/2"; c.measure[0] = "cups"; c.ingredient[0] = "flour";
  c.amount[1] = "2";     c.measure[1] = "tbsp"; c.ingredient[1] = "sugar";
  c.amount[10] = "1/4";  c.measure[10] = "tsp"; c.ingredient[10] = "salt";
  const auto& doc = draw(c, 1);
  ASSERT_EQ(doc.pageCount(), 1);
  const double y1 = runOf(doc, "Ingredients:")->run.y + 2 * line();  // after the spacer
  const double L = line();

  const struct { double x; std::vector<const char*> texts; } plainColumns[] = {
      {W() / 10, {"Type", "cups", "tbsp"}},
      {W() / 4.5, {"Ingredient", "flour", "sugar"}},
      {W() / 1.75, {"Type", "tsp", ""}},
  };
  for (const auto& col : plainColumns) {
    auto runs = column(col.x);
    ASSERT_EQ(runs.size(), col.texts.size()) << col.x;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, QString::fromLatin1(col.texts[i]));
      EXPECT_EQ(runs[i].y, y1 + i * L);
    }
  }
  // The right ingredient column shares its X with the cooking time line.
  std::vector<platform::TextRun> rightIngredients;
  for (const auto& r : column(W() / 1.448))
    if (r.y >= y1) rightIngredients.push_back(r);
  ASSERT_EQ(rightIngredients.size(), 3u);
  EXPECT_EQ(rightIngredients[0].text, "Ingredient");
  EXPECT_EQ(rightIngredients[1].text, "salt");
  EXPECT_EQ(rightIngredients[2].text, "");
  EXPECT_EQ(rightIngredients[2].y, y1 + 2 * L);

  // Amounts centred on W/20 and W/1.9 by their trimmed width.
  const auto left = centredColumn(W() / 20, {"Amt.", "1 1/2", "2"});
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[2].y, y1 + 2 * L);
  const auto right = centredColumn(W() / 1.9, {"Amt.", "1/4", ""});
  ASSERT_EQ(right.size(), 3u);
  EXPECT_EQ(right[1].text, "1/4");
  EXPECT_EQ(right[1].y, y1 + L);
  EXPECT_EQ(right[2].x, W() / 1.9);  // an empty amount is centred on its X

  // Rows 3-10 take no space: the directions follow the third row.
  EXPECT_EQ(runOf(doc, "Directions:")->run.y, y1 + 4 * L);
}

TEST_F(RecipePage, RightColumnHeaderPrintsWithNoRightLines) {
  RecipeCardTexts c = card();
  c.ingredient[0] = "eggs";
  for (int layout : {1, 3, 4}) {
    const auto& doc = draw(c, layout);
    EXPECT_EQ(runsOf(doc, "Amt.").size(), 2u) << layout;
    EXPECT_EQ(runsOf(doc, "Type").size(), 2u) << layout;
    EXPECT_EQ(runsOf(doc, "Ingredient").size(), 2u) << layout;
  }
}

TEST_F(RecipePage, LayoutTwoIsOneColumnOfTheFilledLines) {
  RecipeCardTexts c = card();
  c.ingredient[0] = "one";
  c.measure[4] = "five";
  c.amount[11] = "12";
  c.measure[19] = "   ";  // blank after trimming
  const auto& doc = draw(c, 2);
  const double y1 = runOf(doc, "Ingredients:")->run.y + 2 * line();
  const auto ingredients = column(W() / 4.5);
  ASSERT_EQ(ingredients.size(), 4u);
  const char* want[] = {"Ingredient", "one", "", ""};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ingredients[i].text, want[i]);
    EXPECT_EQ(ingredients[i].y, y1 + i * line());
  }
  EXPECT_EQ(column(W() / 10)[2].text, "five");
  EXPECT_EQ(centredColumn(W() / 20, {"12"}).at(0).y, y1 + 3 * line());
  EXPECT_TRUE(column(W() / 1.75).empty());
  EXPECT_EQ(runsOf(doc, "Amt.").size(), 1u);
}

TEST_F(RecipePage, FactsShareTheFirstLineByTheirRules) {
  struct Case {
    const char *yield, *unit, *cook, *oven;
    bool yieldsLine;
    int cookLine, ovenLine, ingredientsLine;  // lines below the facts start; -1 none
  } cases[] = {
      {"4", "cups", "1 hour", "350", true, 0, 1, 2},
      {"4", "cups", "", "350", true, -1, 0, 1},
      {"", "cups", "1 hour", "", false, 0, -1, 2},  // a unit without an amount prints no yields
      {"6", "", "", "", true, -1, -1, 1},
      {"", "", "", "", false, -1, -1, 1},
      {" ", "", "", "", true, -1, -1, 1},  // the box is tested as it stands
  };
  for (const auto& k : cases) {
    RecipeCardTexts c = card();
    c.yieldAmount = k.yield;
    c.yieldUnit = k.unit;
    c.cookingTime = k.cook;
    c.ovenTemp = k.oven;
    const auto& doc = draw(c, 3);
    const double y0 = runOf(doc, "Apple Pie")->run.y + line(14);
    const auto where = [&](const std::string& prefix) -> std::optional<platform::TextRun> {
      for (const auto& p : allRuns(doc))
        if (p.run.text.startsWith(Q(prefix))) return p.run;
      return std::nullopt;
    };
    SCOPED_TRACE(std::string(k.yield) + "|" + k.unit + "|" + k.cook + "|" + k.oven);
    auto yields = where("Recipe Yields: ");
    ASSERT_EQ(yields.has_value(), k.yieldsLine);
    if (yields) {
      EXPECT_EQ(yields->text, Q("Recipe Yields: " + std::string(k.yield) + " " + k.unit));
      EXPECT_EQ(yields->x, W() / 30);
      EXPECT_EQ(yields->y, y0);
    }
    auto cook = where("Cooking Time: ");
    ASSERT_EQ(cook.has_value(), k.cookLine >= 0);
    if (cook) {
      EXPECT_EQ(cook->x, W() / 1.448);
      EXPECT_EQ(cook->y, y0 + k.cookLine * line());
    }
    auto oven = where("Oven Temperature: ");
    ASSERT_EQ(oven.has_value(), k.ovenLine >= 0);
    if (oven) {
      EXPECT_EQ(oven->text, Q("Oven Temperature: " + std::string(k.oven)) + QChar(0xBA));
      EXPECT_EQ(oven->x, W() / 1.448);
      EXPECT_EQ(oven->y, y0 + k.ovenLine * line());
    }
    EXPECT_EQ(runOf(doc, "Ingredients:")->run.y, y0 + k.ingredientsLine * line());
    EXPECT_EQ(runOf(doc, "Ingredients:")->run.x, W() / 30);
  }
}

TEST_F(RecipePage, AmountsByCardModeAndFractionOption) {
  struct Case { bool modify; int decimals; const char* box; const char* printed; } cases[] = {
      {true, 1, "1.3", "1.3"},      // stored text unchanged
      {true, 0, "1.5", "F1.5"},     // fraction text of the value
      {true, 0, ".05", "F0.05"},
      {true, 0, "1.2.3", "F1.2"},   // the value the text begins with
      {true, 0, "", "F0"},
      {false, 0, "1 1/3", "1 1/3"}, // the shown fraction unchanged
      {false, 1, "1 1/3", "D1 1/3"},
  };
  for (const auto& k : cases) {
    RecipeCardTexts c = card();
    c.modifyMode = k.modify;
    c.amount[0] = k.box;
    c.ingredient[0] = "milk";
    options.printAsFractions = static_cast<int16_t>(k.decimals);
    const auto& doc = draw(c, 1);
    const double y1 = runOf(doc, "milk")->run.y;
    std::optional<platform::TextRun> amount;
    for (const auto& p : allRuns(doc))
      if (p.run.y == y1 && p.run.x < W() / 10) amount = p.run;
    ASSERT_TRUE(amount) << k.box;
    EXPECT_EQ(amount->text, QString::fromLatin1(k.printed)) << k.box;
    EXPECT_DOUBLE_EQ(amount->x, W() / 20 - width(amount->text.trimmed()) / 2);
  }
}

TEST_F(RecipePage, FullPageLayoutsEndWithTheFooterHalfPagesWithout) {
  RecipeCardTexts c = card();
  c.directions = "Bake.";
  options.font.size = 12;
  for (int layout : {1, 2}) {
    const auto& doc = draw(c, layout);
    const auto name = runOf(doc, "Tavolette");
    const auto date = runOf(doc, "Printed on 3/14/2024");
    ASSERT_TRUE(name && date) << layout;
    const double bake = runOf(doc, "Bake.")->run.y;
    EXPECT_EQ(name->run.y, bake + 2 * line());  // after one empty line
    EXPECT_EQ(name->run.x, W() / 30);
    EXPECT_EQ(name->run.font.size, 6);
    EXPECT_EQ(date->run.x, W() / 30);
    EXPECT_EQ(date->run.y, name->run.y + line(6));
    EXPECT_EQ(s.fontSize(), 12);
    EXPECT_TRUE(doc.ended);
  }
  for (int layout : {3, 4}) {
    const auto& doc = draw(c, layout);
    EXPECT_FALSE(runOf(doc, "Tavolette")) << layout;
    // No spacers: the name title stands right under the type title.
    EXPECT_EQ(runOf(doc, "Apple Pie")->run.y, runOf(doc, "Desserts")->run.y + line(14));
    EXPECT_EQ(runOf(doc, "Bake.")->run.y, runOf(doc, "Directions:")->run.y + line());
  }
  const auto& full = draw(c, 1);
  EXPECT_EQ(runOf(full, "Apple Pie")->run.y, runOf(full, "Desserts")->run.y + 2 * line(14));
}

TEST_F(RecipePage, WhereTheRecipeStartsByLayout) {
  for (int layout : {1, 2, 3}) {
    const auto type = runOf(draw(card(), layout), "Desserts");
    EXPECT_EQ(type->run.y, line()) << layout;  // under one empty line
  }
  const auto type = runOf(draw(card(), 4), "Desserts");
  EXPECT_EQ(type->page, 1);
  EXPECT_EQ(type->run.y, s.pageHeight() / 2 + 100);
}

TEST_F(RecipePage, TitlesAreTrimmedAndCentredAtTheTitleSize) {
  RecipeCardTexts c = card();
  c.recipeType = "  Main dishes  ";
  c.indexLine = indexLine(std::string(50, 'N'), 4);  // a name past 45 characters
  options.font.size = 11;
  const auto& doc = draw(c, 1);
  const auto type = runOf(doc, "Main dishes");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->run.font.size, 13);
  EXPECT_DOUBLE_EQ(type->run.x, W() / 2 - width("Main dishes", 13) / 2);
  EXPECT_TRUE(runOf(doc, QString(45, 'N')));
  EXPECT_EQ(runOf(doc, "Ingredients:")->run.font.size, 11);
}

TEST_F(RecipePage, DirectionsKeepTheirBreaksAndWrapWithinTheIndents) {
  RecipeCardTexts c = card();
  std::string words;
  for (int i = 0; i < 40; ++i) words += "stir the pot well ";
  c.directions = "Preheat.\r\n" + words + "\r\nServe.";
  const auto& doc = draw(c, 1);
  const double after = runOf(doc, "Directions:")->run.y + 2 * line();
  const auto first = runOf(doc, "Preheat.");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->run.x, 700);
  EXPECT_EQ(first->run.y, after);
  int wrapped = 0;
  for (const auto& p : allRuns(doc)) {
    if (p.run.y < after || p.run.text.startsWith("Printed") || p.run.text == "Tavolette") continue;
    EXPECT_EQ(p.run.x, 700);
    EXPECT_LE(p.run.x + width(p.run.text), W() - 700);
    if (p.run.y > first->run.y && p.run.text != "Serve." && !p.run.text.isEmpty()) ++wrapped;
  }
  EXPECT_GT(wrapped, 4);  // 720 characters take several lines of the 10840 twips between the indents
  ASSERT_TRUE(runOf(doc, "Serve."));
  EXPECT_EQ(runOf(doc, "Serve.")->run.y, first->run.y + (wrapped + 1) * line());
  EXPECT_EQ(s.indentLeft(), 0);
  EXPECT_EQ(s.indentRight(), 0);
}

TEST_F(RecipePage, FontAndColourComeFromThePrintFontAndMarginsAreZero) {
  options.font.name = "Courier";
  options.font.bold = true;
  options.font.strikethru = true;
  options.font.color = 0x800000;
  const auto& doc = draw(card(), 1);
  const auto type = runOf(doc, "Desserts")->run;
  EXPECT_EQ(type.font.name, "Courier");
  EXPECT_TRUE(type.font.bold);
  EXPECT_TRUE(type.font.strikethru);
  EXPECT_EQ(type.color, 0x800000);
  EXPECT_EQ(s.lineColor(), 0x800000);
  EXPECT_EQ(doc.marginLeft, 0);
  EXPECT_EQ(doc.marginTop, 0);
  EXPECT_TRUE(s.preview());
}

TEST_F(RecipePage, EachRunReplacesTheDocument) {
  draw(card(), 1);
  RecipeCardTexts other = card();
  other.recipeType = "Breads";
  const auto& doc = draw(other, 1);
  EXPECT_FALSE(runOf(doc, "Desserts"));
  EXPECT_EQ(runsOf(doc, "Breads").size(), 1u);
}

// Texts longer than their room, in fonts from the Auto Size range to large:
// each wraps within its own column, under its own start, and nothing is
// printed over anything else; the amount beside keeps its centre.
TEST_F(RecipePage, ATextLongerThanItsColumnWrapsWithinIt) {
  RecipeCardTexts c = cardWithLongTexts();
  c.amount[1] = "1";
  c.ingredient[1] = "onion";
  const struct {
    const char* face;
    double size;
    int orientation;
    int layout;
  } cases[] = {{"Times New Roman", 10, 0, 1}, {"Courier", 10, 0, 1},
               {"Times New Roman", 14, 1, 1}, {"Courier", 14, 0, 3},
               {"Liberation Sans", 20, 1, 1}, {"Liberation Sans", 20, 0, 4},
               {"Times New Roman", 24, 0, 2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.face) + " " + std::to_string(k.size) + " layout " +
                 std::to_string(k.layout));
    options.font.name = k.face;
    options.font.size = k.size;
    s.setOrientation(k.orientation);
    const auto& doc = draw(c, k.layout);
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
    // Each run of a long text starts at its column and ends before the next one.
    const double rightAmount = W() / 1.9 - s.textWidth(QStringLiteral("1 3/4")) / 2;
    const struct {
      const char* text;
      double x, end;
    } texts[] = {
        {"Cooking Time: 1 hour 10 minutes", W() / 1.448, W()},
        {"diced carrots, peeled and cut into", W() / 4.5, k.layout == 2 ? W() : rightAmount},
        {"Recipe Yields: 12 servings", W() / 30, W() / 1.448}};
    for (const auto& t : texts) {
      const QString whole = QString::fromLatin1(t.text);
      QStringList pieces;
      for (const auto& p : allRuns(doc)) {
        if (p.run.text.trimmed().size() < 3 || !whole.contains(p.run.text.trimmed())) continue;
        pieces << p.run.text.trimmed();
        EXPECT_EQ(p.run.x, t.x) << p.run.text.toStdString();
        EXPECT_LT(p.run.x + s.textWidth(p.run.text.trimmed()), t.end) << p.run.text.toStdString();
      }
      EXPECT_EQ(pieces.join(' '), whole);
    }
    if (k.layout != 2) {
      const auto amount = runOf(doc, "1 3/4");
      ASSERT_TRUE(amount);
      // It keeps its centre, or moves no more than keeps a blank before the next column.
      EXPECT_NEAR(amount->run.x, rightAmount, s.textWidth(QStringLiteral(" ")));
      EXPECT_LT(amount->run.x + s.textWidth(QStringLiteral("1 3/4")), W() / 1.75);
      EXPECT_EQ(amount->run.y, runOf(doc, "beef broth")->run.y);
    }
  }
  s.setOrientation(0);
}

}  // namespace

// The whole page of each layout, titles and heads with the texts, at large
// fonts in both orientations: no text is printed over another or off the
// page.
TEST_F(RecipePage, NothingOnThePageIsPrintedOverAnythingElse) {
  eachCase(cardWithLongTexts(), {"Courier", "Liberation Sans", "Times New Roman"},
           {20.0, 22.0, 24.0, 32.0, 40.0}, {1, 2, 3, 4},
           [](const platform::PrintDocument& doc, auto...) {
             EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
             EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight), std::vector<std::string>{});
           });
}

// At the panel's default font and the sizes around it, every text that
// fits where the layout puts it, up to the next text on its line, prints
// there whole on one run: titles centred, facts, heads and the table's texts
// at their columns, amounts centred by their trimmed width.
TEST_F(RecipePage, TextsThatFitPrintWholeAtTheLayoutsPlaces) {
  RecipeCardTexts c = card();
  c.recipeType = "Vegetables";
  c.indexLine = indexLine("Spinach Salad", 3);
  c.yieldAmount = "4";
  c.yieldUnit = "servings";
  c.cookingTime = "45 minutes";
  c.ovenTemp = "350";
  const char* lines[20][3] = {};
  lines[0][0] = "2", lines[0][1] = "cups", lines[0][2] = "fresh baby spinach, washed and dry";
  lines[1][0] = "1/4", lines[1][1] = "cup", lines[1][2] = "sliced almonds";
  lines[10][0] = "1 1/2", lines[10][1] = "tbsp", lines[10][2] = "olive oil";
  lines[11][2] = "salt and pepper to taste";
  for (size_t k = 0; k < 20; ++k) {
    if (lines[k][0]) c.amount[k] = lines[k][0];
    if (lines[k][1]) c.measure[k] = lines[k][1];
    if (lines[k][2]) c.ingredient[k] = lines[k][2];
  }
  c.directions = "Toss the spinach with the oil.\r\nTop with the almonds and serve.";
  eachCase(c, {"Times New Roman", "Courier"}, {12.0, 16.0}, {1, 2, 3, 4},
           [&](const platform::PrintDocument& doc, const char* face, double size, int orientation,
               int layout) {
             const double w = W();
             struct Expected {
               QString text;
               double x;
               bool fits;
               double size;
             };
             std::vector<Expected> want;
             const auto measure = [&](const QString& t, double sz) {
               platform::PrintFont f;
               f.name = QString::fromLatin1(face);
               f.size = sz;
               return platform::textWidthTwips(f, t);
             };
             // The texts of one line, by their places; each fits when it ends
             // before the next one starts (or the page's edge).
             const auto line = [&](std::vector<std::pair<QString, double>> texts, double sz) {
               for (size_t i = 0; i < texts.size(); ++i) {
                 const double end = i + 1 < texts.size() ? texts[i + 1].second : w;
                 const auto& [t, x] = texts[i];
                 want.push_back({t, x, x >= 0 && x + measure(t, sz) <= end, sz});
               }
             };
             const auto centred = [&](const char* t, double centre, double sz) {
               return std::make_pair(QString::fromLatin1(t),
                                     centre - measure(QString::fromLatin1(t), sz) / 2);
             };
             line({centred("Vegetables", w / 2, size + 2)}, size + 2);
             line({centred("Spinach Salad", w / 2, size + 2)}, size + 2);
             line({{QStringLiteral("Recipe Yields: 4 servings"), w / 30},
                   {QStringLiteral("Cooking Time: 45 minutes"), w / 1.448}},
                  size);
             line({{QStringLiteral("Oven Temperature: 350\u00BA"), w / 1.448}}, size);
             line({{QStringLiteral("Ingredients:"), w / 30}}, size);
             std::vector<std::pair<QString, double>> heads = {
                 centred("Amt.", w / 20, size),
                 {QStringLiteral("Type"), w / 10},
                 {QStringLiteral("Ingredient"), w / 4.5}};
             if (layout != 2)
               heads.insert(heads.end(), {centred("Amt.", w / 1.9, size),
                                          {QStringLiteral("Type"), w / 1.75},
                                          {QStringLiteral("Ingredient"), w / 1.448}});
             line(heads, size);
             const auto row = [&](size_t left, std::optional<size_t> right) {
               std::vector<std::pair<QString, double>> texts;
               const auto add = [&](size_t k, double amount, double type, double ingredient) {
                 if (lines[k][0]) texts.push_back(centred(lines[k][0], amount, size));
                 if (lines[k][1]) texts.push_back({QString::fromLatin1(lines[k][1]), type});
                 if (lines[k][2]) texts.push_back({QString::fromLatin1(lines[k][2]), ingredient});
               };
               add(left, w / 20, w / 10, w / 4.5);
               if (right) add(*right, w / 1.9, w / 1.75, w / 1.448);
               line(texts, size);
             };
             if (layout == 2) {
               for (size_t k : {0, 1, 10, 11}) row(k, std::nullopt);
             } else {
               row(0, 10);
               row(1, 11);
             }
             line({{QStringLiteral("Directions:"), w / 30}}, size);
             if (layout <= 2) {
               line({{QStringLiteral("Tavolette"), w / 30}}, 6);
               line({{QStringLiteral("Printed on 3/14/2024"), w / 30}}, 6);
             }
             int fitting = 0;
             for (const auto& e : want) {
               if (!e.fits) continue;
               ++fitting;
               std::vector<double> xs;
               for (const auto& p : allRuns(doc))
                 if (p.run.text == e.text && p.run.font.size == e.size) xs.push_back(p.run.x);
               ASSERT_FALSE(xs.empty()) << e.text.toStdString();
               EXPECT_NEAR(*std::min_element(xs.begin(), xs.end(),
                                             [&](double a, double b) {
                                               return std::abs(a - e.x) < std::abs(b - e.x);
                                             }),
                           e.x, 1e-6)
                   << e.text.toStdString();
             }
             if (size == 12 && orientation == 0 && face == std::string("Times New Roman")) {
               EXPECT_EQ(fitting, static_cast<int>(want.size()));
             }
           });
}

// At the largest sizes the facts row stands taller than what is left of the
// page: it goes on on the next page in its own columns, from the page's top,
// its cells starting together; nothing is printed over anything, below the
// page's foot or off its sides.
TEST_F(RecipePage, AFactsRowTallerThanThePageGoesOnInItsOwnColumns) {
  RecipeCardTexts c = cardWithLongTexts();
  c.yieldUnit = "servings for the whole family";
  std::set<std::string> seen;
  eachCase(c, {"Times New Roman"}, {48.0, 60.0, 72.0}, {1, 2, 3, 4},
           [&](const platform::PrintDocument& doc, auto...) {
             EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
             EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight), std::vector<std::string>{});
             const auto runs = allRuns(doc);
             const auto starting = [&](const char* prefix) {
               return std::find_if(runs.begin(), runs.end(), [&](const Placed& p) {
                 return p.run.text.startsWith(QString::fromLatin1(prefix));
               });
             };
             const auto yields = starting("Recipe");
             const auto cook = starting("Cook");
             ASSERT_NE(yields, runs.end());
             ASSERT_NE(cook, runs.end());
             EXPECT_EQ(cook->page, yields->page);
             EXPECT_EQ(cook->run.y, yields->run.y);
             // Where the row goes on, each of its columns starts at the page's top.
             const auto ingredients = starting("Ingredients:");
             ASSERT_NE(ingredients, runs.end());
             std::map<std::pair<int, double>, double> topOfColumn;  // (page, x) -> first y
             for (auto p = yields; p != ingredients; ++p)
               if (p->page > yields->page && !p->run.text.isEmpty()) {
                 auto [it, fresh] = topOfColumn.try_emplace({p->page, p->run.x}, p->run.y);
                 it->second = std::min(it->second, p->run.y);
               }
             if (!topOfColumn.empty()) seen.insert("goes on");
             for (const auto& [column, top] : topOfColumn) EXPECT_EQ(top, 0) << column.second;
           });
  EXPECT_TRUE(seen.count("goes on"));
}

// A recipe of twenty lines with ingredients of the longest length on both
// sides, at the largest sizes the panel offers, every layout in both
// orientations: no page holds a lone cell or letter, nothing is printed over
// anything else (an ingredient narrower than one character and the amount
// beside it included) or off the page.
TEST_F(RecipePage, AtTheLargestSizesNoPageHoldsALoneCellAndNoTextAnother) {
  RecipeCardTexts c = card();
  c.yieldAmount = "12";
  c.yieldUnit = "servings";
  c.cookingTime = "1 hour 10 minutes";
  c.ovenTemp = "350";
  for (size_t k = 0; k < 20; ++k) {
    c.amount[k] = "12 1/8";
    c.measure[k] = "t";
    c.ingredient[k] = std::string("flour sifted twice with salt ") + char('a' + k) + "xyzw";
  }
  c.directions = std::string(300, 's');
  eachCase(
      c, {"Courier"}, {56.0, 72.0}, {1, 2, 3, 4}, [](const platform::PrintDocument& doc, auto...) {
        EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
        EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight), std::vector<std::string>{});
        EXPECT_EQ(testing_support::lonePages(doc), std::vector<std::string>{});
      });
}

namespace {

// A cut head of the table as printed: a run that is a piece of a head word.
bool isPieceOf(const QString& run, const char* head) {
  return !run.isEmpty() && run != QLatin1String(head) && QLatin1String(head).startsWith(run);
}

}  // namespace

// Where a column head is cut to its room, at large sizes in both layouts that
// print the table and both orientations: a head placed at its start ("Type",
// "Ingredient") keeps its column's start, and a centred head ("Amt.") keeps
// its centre: it is cut to the room around it. Only the one character a head
// keeps where not even it fits there stands off its centre, to the left, as
// near as its room allows.
TEST_F(RecipePage, ACutHeadKeepsItsColumnsAnchor) {
  int cut = 0, centred = 0;
  eachCase(card(), {"Courier", "Times New Roman"}, {28.0, 36.0, 48.0, 72.0}, {1, 2},
           [&](const platform::PrintDocument& doc, const char*, double size, int, int layout) {
             const double w = doc.pageWidth;
             const double starts[] = {w / 10, w / 4.5, w / 1.75, w / 1.448};
             const double centres[] = {w / 20, w / 1.9};
             for (const auto& p : allRuns(doc)) {
               const platform::TextRun& run = p.run;
               if (isPieceOf(run.text, "Type") || isPieceOf(run.text, "Ingredient")) {
                 ++cut;
                 EXPECT_TRUE(std::any_of(std::begin(starts), std::end(starts),
                                         [&](double x) { return std::abs(run.x - x) < 1e-6; }))
                     << run.text.toStdString() << " at " << run.x << " layout " << layout;
               }
               if (isPieceOf(run.text, "Amt.")) {
                 ++cut;
                 const double width = platform::textWidthTwips(run.font, run.text);
                 if (run.text.size() > 1) {
                   ++centred;
                   EXPECT_TRUE(std::any_of(
                       std::begin(centres), std::end(centres),
                       [&](double c) { return std::abs(run.x + width / 2 - c) < 1e-6; }))
                       << run.text.toStdString() << " at " << run.x << " size " << size;
                 } else {
                   EXPECT_TRUE(std::any_of(std::begin(centres), std::end(centres),
                                           [&](double c) {
                                             return run.x <= c - width / 2 + 1e-6 &&
                                                    run.x > c - width * 2;
                                           }))
                       << run.text.toStdString() << " at " << run.x << " size " << size;
                 }
               }
             }
           });
  EXPECT_GT(cut, 0);
  EXPECT_GT(centred, 0);
}

// Ingredient rows taller than a page at 72 pt, in the layouts whose table
// has two columns, in both orientations: each row starts where the one before
// it ends, so no page holds the lone last line of a row that the next could
// have followed; the rows do run over pages.
TEST_F(RecipePage, ARowTallerThanAPageLeavesNoLoneLine) {
  options.font.name = "Courier";
  options.font.size = 72;
  for (int orientation : {0, 1}) {
    RecipeCardTexts c = card();
    for (size_t k = 0; k < 20; ++k) {
      const std::string word(orientation == 0 ? 2 : 3, char('a' + k));
      std::string ingredient = word;
      while (ingredient.size() + 1 + word.size() <= 35) ingredient += " " + word;
      c.ingredient[k] = ingredient;
    }
    s.setOrientation(orientation);
    for (int layout : {1, 3, 4}) {
      SCOPED_TRACE("orientation " + std::to_string(orientation) + " layout " +
                   std::to_string(layout));
      const platform::PrintDocument& doc = draw(c, layout);
      EXPECT_EQ(testing_support::loneLines(doc, testing_support::namedRow),
                std::vector<std::string>{});
      EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
      EXPECT_TRUE(testing_support::aNamedRowRunsOver(doc));
    }
  }
  s.setOrientation(0);
}

// Ingredient rows of every height from one line to more than a page, at
// 72 pt and at 144 pt typed into the font dialog, in every layout and both
// orientations: a row that fits an empty page but not what is left of this
// one moves whole, except where that would leave the page holding the lone
// last line of the row before: then it starts under that line. No page holds
// a lone line the next row could have followed, and in every layout rows do
// start under such a line.
TEST_F(RecipePage, ARowThatFitsAPageNeverLeavesALoneLineBehind) {
  options.font.name = "Courier";
  std::set<int> kept;  // the layouts where a row started under a lone line
  for (double size : {72.0, 144.0})
    for (int orientation : {0, 1}) {
      // Words a column holds whole; 35 characters hold 12 of them in
      // portrait, 9 in landscape.
      const int width = orientation == 0 ? 2 : 3, most = orientation == 0 ? 12 : 9;
      options.font.size = size;
      s.setOrientation(orientation);
      for (int first = 1; first <= most; ++first)
        for (int second = 1; second <= most; ++second) {
          // Both columns' rows alike, so each line is a row of layout 2.
          RecipeCardTexts c = card();
          for (size_t k = 0; k < 20; ++k) {
            const int words = k % 10 == 0 ? first : (k % 10 == 1 ? second : 2);
            c.ingredient[k] = testing_support::namedText(char('a' + k), width, words);
          }
          for (int layout : {1, 2, 3, 4}) {
            SCOPED_TRACE(std::to_string(size) + " orientation " + std::to_string(orientation) +
                         " layout " + std::to_string(layout) + " rows of " + std::to_string(first) +
                         " and " + std::to_string(second) + " words");
            const auto pages = testing_support::pagePlaces(draw(c, layout));
            EXPECT_EQ(testing_support::loneLines(pages, testing_support::namedRow),
                      std::vector<std::string>{});
            if (!testing_support::rowsKeptUnderALoneLine(pages, testing_support::namedRow).empty())
              kept.insert(layout);
            if (HasFailure()) return s.setOrientation(0);
          }
        }
    }
  s.setOrientation(0);
  EXPECT_EQ(kept, (std::set<int>{1, 2, 3, 4}));
}
