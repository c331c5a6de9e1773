// Renders each recipe layout, the worksheet and a two-per-page document as
// PDF and PNG into a folder outside the repository, to be looked at by eye.
//   recipe_print_samples /tmp/tavolette-print-samples
#include <QApplication>
#include <QDir>

#include <cmath>
#include <cstdio>

#include "platform/print/document_surface.h"
#include "platform/print/print_renderer.h"
#include "recipe_card/print/recipe_print.h"

namespace {

// Fills with blanks up to width and cuts anything longer, so the result has exactly that length.
std::string padded(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// Enough of the amount rules for a sample page.
recipe_print::AmountRules sampleRules() {
  recipe_print::AmountRules rules;
  // Sorts the fraction into bands: 2.5 gives "2 1/2", .25 gives "1/4", and 2.9 is past the last
  // band and rounds up to "3". A value below 0.1 gives an empty text.
  rules.amountToFractionText = [](double v) {
    float whole = std::floor(static_cast<float>(v));
    const float frac = static_cast<float>(v) - whole;
    std::string word;
    if (frac < 0.1f) word = "";
    else if (frac < 0.2f) word = "1/8";
    else if (frac < 0.3f) word = "1/4";
    else if (frac <= 0.4f) word = "1/3";
    else if (frac <= 0.6f) word = "1/2";
    else if (frac <= 0.7f) word = "2/3";
    else if (frac <= 0.85f) word = "3/4";
    else whole += 1;
    if (whole > 0) return std::to_string(static_cast<int>(whole)) + (word.empty() ? "" : " " + word);
    return word;
  };
  // Hands the text back unchanged, so a fraction such as "2 1/2" is not turned into a decimal
  // here.
  rules.fractionToDecimalText = [](std::string_view s) { return std::string(s); };
  return rules;
}

recipe_print::RecipeCardTexts sampleCard() {
  recipe_print::RecipeCardTexts c;
  c.recipeType = "Desserts";
  // The record number must start after 51 characters of padded name.
  c.indexLine = padded("Grandmother's Apple Pie", 51) + "17";
  c.yieldAmount = "8";
  c.yieldUnit = "servings";
  c.cookingTime = "50 minutes";
  c.ovenTemp = "425";
  const char* lines[][3] = {{"2 1/2", "cups", "all-purpose flour"}, {"1", "tsp", "salt"},
                            {"1", "cup", "cold butter, cubed"},     {"1/4", "cup", "ice water"},
                            {"6", "", "tart apples, sliced"},       {"3/4", "cup", "sugar"},
                            {"1 1/2", "tsp", "cinnamon"}};
  for (size_t i = 0; i < 7; ++i) {
    // The first four lines go to places 0 to 3 and the other three to 10 to 12, where the right
    // column begins. The loop's 7 must match the number of rows above.
    const size_t at = i < 4 ? i : i + 6;  // some lines in the right column
    c.amount[at] = lines[i][0];
    c.measure[at] = lines[i][1];
    c.ingredient[at] = lines[i][2];
  }
  c.directions =
      "Whisk the flour and salt, cut in the butter until it looks like coarse crumbs, and stir in "
      "the ice water a little at a time until the dough holds together. Divide in two and chill "
      "for an hour.\r\nToss the apples with sugar and cinnamon. Roll out the crusts, fill, cover "
      "and crimp the edges; cut vents in the top.\r\nBake until golden and bubbling.";
  return c;
}

bool save(const platform::PrintDocument& doc, const QString& folder, const QString& name) {
  auto pdf = platform::writePdf(doc, folder + "/" + name + ".pdf");
  bool ok = pdf.ok;
  for (int p = 0; p < doc.pageCount(); ++p)
    ok = platform::pageImage(doc, p, 100).save(folder + QStringLiteral("/%1-page%2.png").arg(name).arg(p + 1)) && ok;
  std::printf("%s: %d page(s)%s\n", qPrintable(name), doc.pageCount(), ok ? "" : " FAILED");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before text can be painted with fonts.
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tavolette-print-samples");
  QDir().mkpath(folder);
  bool ok = true;
  platform::DocumentSurface s;
  recipe_print::RecipePageOptions options;
  options.printedOnDate = "3/14/2024";
  for (int16_t layout = 1; layout <= 4; ++layout) {
    options.printLayout = layout;
    // One surface serves all the documents, so each is saved before the next is rendered on it.
    recipe_print::RenderRecipePage(s, sampleCard(), options, sampleRules());
    ok = save(s.document(), folder, QStringLiteral("layout%1").arg(layout)) && ok;
  }
  recipe_print::RenderWorksheet(s, {});
  ok = save(s.document(), folder, QStringLiteral("worksheet")) && ok;

  recipe_print::RecipeFields f;
  const auto card = sampleCard();
  for (size_t k = 0; k < 20; ++k) {
    // Stored amounts are decimals, so 2.5 and .25 exercise the fraction rules; other filled lines
    // get "1" and empty lines stay blank.
    f.amount[k] = padded(k == 0 ? "2.5" : k == 3 ? ".25" : card.amount[k].empty() ? "" : "1", 5);
    // The widths are those of a stored recipe: 20 lines of 5 + 10 + 35 make 1000 characters, the
    // directions 1000 more and the last four fields 40.
    f.measure[k] = padded(card.measure[k], 10);
    f.ingredient[k] = padded(card.ingredient[k], 35);
  }
  f.directions = padded("Mix, fill, bake until golden.", 1000);
  f.ovenTemp = padded("350", 4);
  f.yieldAmount = padded("4", 5);
  f.cookingTime = padded("45 minutes", 20);
  f.yieldUnit = padded("servings", 11);
  // Three of the ten slots are filled, an odd number, so one recipe is left without a partner on
  // its page.
  std::array<recipe_print::RecipeSlotTexts, 10> chosen;
  chosen[0] = {"Desserts", padded("Apple Pie", 51) + "1"};
  chosen[1] = {"Breads", padded("Honey Loaf", 51) + "2"};
  chosen[2] = {"Soups", padded("Onion Soup", 51) + "3"};
  // The reader ignores the record number and returns the same fields for each choice, so no recipe
  // file is needed.
  recipe_print::RenderSelectedRecipes(s, chosen, {}, sampleRules(),
                                      [&](int32_t) { return std::optional<recipe_print::RecipeFields>(f); });
  ok = save(s.document(), folder, QStringLiteral("two-per-page")) && ok;
  return ok ? 0 : 1;
}
