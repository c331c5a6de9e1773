// The single recipe page and the chosen recipes share one drawing of a
// recipe; they differ in where its texts come from.
#include "recipe_card/print/recipe_page_drawing.h"
#include "recipe_card/recipe_files.h"

#include <algorithm>
#include <cmath>

#include "platform/codec.h"
#include "platform/text_rules.h"

namespace recipe_print {

namespace {
QString q(std::string_view bytes) { return platform::fromCp1252(bytes); }

bool spacersAndFooter(int16_t layout) { return layout == 1 || layout == 2; }
}  // namespace

int16_t normalLayout(int16_t layout) { return layout >= 1 && layout <= 4 ? layout : 1; }

bool blankAfterTrim(std::string_view s) { return platform::text::trimmed(s).empty(); }

void startRecipeDocument(platform::PrintSurface& s, const PrintFontSettings& font) {
  s.discardDocument();
  s.setPreview(true);
  s.discardDocument();
  s.setFontName(q(font.name));
  s.setFontSize(font.size);
  s.setFontBold(font.bold);
  s.setFontItalic(font.italic);
  s.setFontUnderline(font.underline);
  s.setFontStrikethru(font.strikethru);
  s.setTextColor(font.color);
  s.setLineColor(font.color);
  s.zeroMargins();
  s.startDocument();
}

namespace {

// Draws a recipe's texts, or with `dry` set only moves the current Y as far
// as they would reach, so a recipe can be measured before it is placed.
class Pen {
 public:
  Pen(platform::PrintSurface& s, bool dry) : s_(s), dry_(dry) {}
  bool dry() const { return dry_; }
  // A text from the current X, wrapped before `right`.
  void text(const QString& t, double right) {
    if (!dry_) return s_.printTextIn(t, right);
    s_.setCurrentY(s_.currentY() + s_.textHeightIn(t, s_.currentX(), right));
    s_.setCurrentX(s_.marginLeft() + s_.indentLeft());
  }
  void text(const QString& t) { text(t, s_.pageWidth()); }
  void newPage() {
    if (!dry_) s_.newPage();
  }

 private:
  platform::PrintSurface& s_;
  bool dry_;
};

// From the recipe's type title to its directions, at the current Y.
void drawRecipeBody(platform::PrintSurface& s, Pen& pen, const RecipeDrawing& r, int16_t layout,
                    double fontSize) {
  const double W = s.pageWidth();
  const bool spacers = spacersAndFooter(layout);
  const auto spacer = [&] {
    if (spacers) pen.text(QString());
  };
  const auto at = [&](double x, std::string_view text) {
    s.setCurrentX(x);
    pen.text(q(text));
  };
  const auto centredOn = [&](double x, std::string_view text) {
    s.setCurrentX(x - s.textWidth(q(platform::text::trimmed(text))) / 2);
    pen.text(q(text));
  };

  // Row flags: a row is blank when both of its lines are.
  std::array<bool, 11> rowBlank{};
  if (layout != 2)
    for (int i = 1; i <= 10; ++i) rowBlank[i] = r.lineEmpty[i - 1] && r.lineEmpty[i + 9];

  s.setFontSize(fontSize + 2);
  centredOn(W / 2, platform::text::trimmed(r.typeText));
  spacer();
  const std::string_view name = std::string_view(r.indexLine).substr(0, 45);
  centredOn(W / 2, platform::text::trimmed(name));
  s.setFontSize(fontSize);
  spacer();

  // A text keeps to the room up to the next text of its line, one blank
  // before it; the last text of a line has the room up to the page's edge.
  const double blank = s.textWidth(QStringLiteral(" "));

  const double y0 = s.currentY();
  double factsBottom = y0;
  if (r.yields) {
    const std::optional<std::string>& beside = r.cookingTime ? r.cookingTime : r.ovenTemp;
    s.setCurrentX(W / 30);
    pen.text(q(*r.yields), beside ? W / 1.448 - blank : W);
    factsBottom = s.currentY();
  }
  s.setCurrentY(y0);
  if (r.cookingTime) at(W / 1.448, *r.cookingTime);
  if (r.ovenTemp)
    at(W / 1.448, *r.ovenTemp);
  else
    pen.text(QString());
  s.setCurrentY(std::max(s.currentY(), factsBottom));

  at(W / 30, "Ingredients:");
  spacer();

  // The table, row by row. Each text wraps within its room, the row ends
  // under its tallest text, and a row that would cross the foot of the page
  // starts the next one whole.
  struct Column {
    double x;  // where the text starts, or the centre of a centred text
    bool centred;
    double left;  // the left end of a centred text's room
    const char* header;
  };
  // The right amount's room reaches as far left of its centre as the measure
  // beside it starts right of it.
  const double rightAmountLeft = 2 * (W / 1.9) - W / 1.75;
  const Column columns[] = {{W / 20, true, 0, "Amt."},
                            {W / 10, false, W / 10, "Type"},
                            {W / 4.5, false, W / 4.5, "Ingredient"},
                            {W / 1.9, true, rightAmountLeft, "Amt."},
                            {W / 1.75, false, W / 1.75, "Type"},
                            {W / 1.448, false, W / 1.448, "Ingredient"}};
  const int columnCount = layout == 2 ? 3 : 6;
  const auto drawRow = [&](const std::array<std::string_view, 6>& texts) {
    struct Placed {
      QString text;
      double x, right;
    };
    std::array<Placed, 6> cells;
    double right = W;  // the room's end: the page's edge, or a blank before the next text
    for (int c = columnCount - 1; c >= 0; --c) {
      const Column& col = columns[c];
      const QString shown = q(platform::text::trimmed(texts[c]));
      const double x =
          col.centred && !shown.isEmpty() ? s.centredStart(shown, col.x, col.left, right) : col.x;
      cells[c] = {q(texts[c]), x, right};
      if (!shown.isEmpty()) right = x - blank;
    }
    double height = 0;
    for (int c = 0; c < columnCount; ++c)
      height = std::max(height, s.textHeightIn(cells[c].text, cells[c].x, cells[c].right));
    double top = s.currentY();
    if (!pen.dry() && top + height > s.pageHeight() - s.marginBottom() && top > s.marginTop()) {
      pen.newPage();
      top = s.currentY();
    }
    for (int c = 0; c < columnCount && !pen.dry(); ++c) {
      s.setCurrentY(top);
      s.setCurrentX(cells[c].x);
      s.printTextIn(cells[c].text, cells[c].right);
    }
    s.setCurrentY(top + height);
  };
  std::array<std::string_view, 6> header;
  for (int c = 0; c < 6; ++c) header[c] = columns[c].header;
  drawRow(header);
  if (layout == 2) {
    for (int line = 1; line <= 20; ++line)
      if (!r.lineEmpty[line - 1])
        drawRow({r.amount[line - 1], r.measure[line - 1], r.ingredient[line - 1], {}, {}, {}});
  } else {
    for (int row = 1; row <= 10; ++row)
      if (!rowBlank[row])
        drawRow({r.amount[row - 1], r.measure[row - 1], r.ingredient[row - 1], r.amount[row + 9],
                 r.measure[row + 9], r.ingredient[row + 9]});
  }

  pen.text(QString());
  at(W / 30, "Directions:");
  spacer();
  s.setIndentLeft(700);
  s.setIndentRight(700);
  pen.text(q(r.directions));
  s.setIndentLeft(0);
  s.setIndentRight(0);
}

}  // namespace

void drawRecipe(platform::PrintSurface& s, const RecipeDrawing& r, int16_t layout,
                double fontSize) {
  layout = normalLayout(layout);
  Pen pen(s, false);
  if (layout == 4)
    s.setCurrentY(s.pageHeight() / 2 + 100);
  else
    s.printText(QString());
  drawRecipeBody(s, pen, r, layout, fontSize);
}

double recipeHeight(platform::PrintSurface& s, const RecipeDrawing& r, int16_t layout,
                    double fontSize) {
  const double x = s.currentX(), y = s.currentY();
  Pen pen(s, true);
  drawRecipeBody(s, pen, r, normalLayout(layout), fontSize);
  const double height = s.currentY() - y;
  s.setCurrentX(x);
  s.setCurrentY(y);
  return height;
}

void RenderRecipePage(platform::PrintSurface& s, const RecipeCardTexts& card,
                      const RecipePageOptions& options, const AmountRules& rules) {
  const int16_t layout = normalLayout(options.printLayout);
  startRecipeDocument(s, options.font);

  RecipeDrawing r;
  r.typeText = card.recipeType;
  r.indexLine = card.indexLine;
  // The box texts are tested as they stand, untrimmed.
  if (!card.yieldAmount.empty())
    r.yields = "Recipe Yields: " + card.yieldAmount + " " + card.yieldUnit;
  if (!card.cookingTime.empty()) r.cookingTime = "Cooking Time: " + card.cookingTime;
  if (!card.ovenTemp.empty()) r.ovenTemp = "Oven Temperature: " + card.ovenTemp + "\xBA";
  const bool decimals = options.printAsFractions == 1;
  for (size_t k = 0; k < 20; ++k) {
    const std::string& box = card.amount[k];
    if (card.modifyMode)
      r.amount[k] = decimals || !rules.amountToFractionText
                        ? box
                        : rules.amountToFractionText(platform::text::leadingNumber(box));
    else
      r.amount[k] = decimals && rules.fractionToDecimalText ? rules.fractionToDecimalText(box) : box;
    r.measure[k] = card.measure[k];
    r.ingredient[k] = card.ingredient[k];
    r.lineEmpty[k] = blankAfterTrim(card.amount[k]) && blankAfterTrim(card.measure[k]) &&
                     blankAfterTrim(card.ingredient[k]);
  }
  r.directions = card.directions;
  drawRecipe(s, r, layout, options.font.size);

  if (spacersAndFooter(layout)) {
    const double W = s.pageWidth();
    s.printText(QString());
    s.setFontSize(6);
    s.setCurrentX(W / 30);
    s.printText(QStringLiteral("Tavolette"));
    s.setCurrentX(W / 30);
    s.printText(q("Printed on " + options.printedOnDate));
    s.setFontSize(options.font.size);
  }
  s.endDocument();
}

std::optional<int16_t> RenderSelectedRecipes(platform::PrintSurface& s,
                                             const std::array<RecipeSlotTexts, 10>& chosen,
                                             const SelectedRecipesOptions& options,
                                             const AmountRules& rules, const RecipeReader& read) {
  startRecipeDocument(s, options.font);

  // A slot that leads to no stored recipe counts as blank, so the page rules
  // never put a bottom-half recipe on the page of an earlier pair.
  std::array<std::optional<RecipeFields>, 10> recipes;
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (blankAfterTrim(chosen[i].recipeText)) continue;
    if (int number = recipe_card::RecipeIndexLine::recordNumber(chosen[i].recipeText);
        number > 0 && read)
      recipes[i] = read(number);
  }

  std::optional<int16_t> layout;
  const bool decimals = options.printAsFractions == 1;
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (!recipes[i]) continue;
    const RecipeFields& f = *recipes[i];
    if (i % 2 == 0) {
      if (i >= 2) s.newPage();
      layout = 3;
    } else {
      if (i > 1 && !recipes[i - 1]) s.newPage();
      layout = 4;
    }
    RecipeDrawing r;
    r.typeText = chosen[i].typeText;
    r.indexLine = chosen[i].recipeText;
    // Tested trimmed, printed as stored with their filler blanks.
    if (!blankAfterTrim(f.yieldAmount))
      r.yields = "Recipe Yields: " + f.yieldAmount + " " + f.yieldUnit;
    if (!blankAfterTrim(f.cookingTime)) r.cookingTime = "Cooking Time: " + f.cookingTime;
    if (!blankAfterTrim(f.ovenTemp)) r.ovenTemp = "Oven Temperature: " + f.ovenTemp + "\xBA";
    for (size_t k = 0; k < 20; ++k) {
      r.amount[k] = decimals || !rules.amountToFractionText
                        ? f.amount[k]
                        : rules.amountToFractionText(platform::text::leadingNumber(f.amount[k]));
      r.measure[k] = f.measure[k];
      r.ingredient[k] = f.ingredient[k];
      r.lineEmpty[k] = blankAfterTrim(f.amount[k]) && blankAfterTrim(f.measure[k]) &&
                       blankAfterTrim(f.ingredient[k]);
    }
    r.directions = f.directions;
    if (i % 2 == 1 && recipes[i - 1] && s.currentY() > s.pageHeight() / 2 + 100) {
      // The top recipe reached past the middle: this one follows it as a
      // top-half recipe starts, or on the next page when it does not fit in
      // what is left of this one, so the pair keeps its order.
      const double needed = s.textHeight(QString()) + recipeHeight(s, r, 3, options.font.size);
      if (s.currentY() + needed > s.pageHeight() - s.marginBottom()) s.newPage();
      drawRecipe(s, r, 3, options.font.size);
    } else {
      drawRecipe(s, r, *layout, options.font.size);
    }
  }
  s.endDocument();
  return layout;
}

}  // namespace recipe_print
