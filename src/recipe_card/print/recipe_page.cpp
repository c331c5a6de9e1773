// The single recipe page and the chosen recipes share one drawing of a
// recipe; they differ in where its texts come from.
#include "recipe_card/print/recipe_page_drawing.h"
#include "recipe_card/recipe_files.h"

#include <algorithm>
#include <cmath>

#include "platform/codec.h"
#include "platform/print/print_placement.h"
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

using platform::Anchor;
using platform::LineText;
using platform::PlacedText;

// Draws a recipe's texts, or with `dry` set only moves the current Y as far
// as they would reach, so a recipe can be measured before it is placed.
class Pen {
 public:
  Pen(platform::PrintSurface& s, bool dry) : s_(s), dry_(dry) {}
  // A text from the current X, wrapped at the right margin and indent.
  void text(const QString& t) {
    if (!dry_) return s_.printText(t);
    s_.setCurrentY(s_.currentY() + s_.textHeightIn(t, s_.currentX(), s_.pageWidth()));
    s_.setCurrentX(s_.marginLeft() + s_.indentLeft());
  }
  // The texts of a row side by side from the current Y. A row that does not
  // fit on what is left of the page starts the next one whole; a row taller
  // than a whole page goes on there in its own columns.
  void row(const std::vector<PlacedText>& cells) {
    if (dry_) return s_.setCurrentY(s_.currentY() + platform::rowHeight(s_, cells));
    const double top = s_.marginTop(), foot = s_.pageHeight() - s_.marginBottom();
    platform::placeRow(s_, cells, foot, top, top, [this] {
      s_.newPage();
      return s_.currentY();
    });
  }
  // An empty line, placed as a row is.
  void blank() {
    const double x = s_.marginLeft() + s_.indentLeft();
    row({{QString(), x, x, {QString()}}});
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
    if (spacers) pen.blank();
  };
  const auto at = [&](double x, std::string_view text) {
    s.setCurrentX(x);
    pen.text(q(text));
  };
  // A title centred on the page, wrapped within it when wider.
  const auto title = [&](std::string_view text) {
    pen.row({platform::placeText(s, {q(text), W / 2, Anchor::Centre, 0, W})});
  };
  // A text with no line beside it starts at its X; its room reaches to the
  // next text on its line or the page's edge.
  const auto value = [&](const std::string& text, double x) {
    return LineText{q(text), x, Anchor::Start, x, W};
  };

  // Row flags: a row is blank when both of its lines are.
  std::array<bool, 11> rowBlank{};
  if (layout != 2)
    for (int i = 1; i <= 10; ++i) rowBlank[i] = r.lineEmpty[i - 1] && r.lineEmpty[i + 9];

  s.setFontSize(fontSize + 2);
  title(platform::text::trimmed(r.typeText));
  spacer();
  const std::string_view name = std::string_view(r.indexLine).substr(0, 45);
  title(platform::text::trimmed(name));
  s.setFontSize(fontSize);
  spacer();

  // The facts: the yields line at the left; the cooking time beside it and
  // the oven temperature under that (or the oven temperature beside it when
  // there is no cooking time, and an empty line where it is missing).
  {
    const std::optional<std::string>& first = r.cookingTime ? r.cookingTime : r.ovenTemp;
    std::vector<LineText> line;
    if (r.yields) line.push_back(value(*r.yields, W / 30));
    if (first) line.push_back(value(*first, W / 1.448));
    std::vector<PlacedText> cells = platform::placeOnLine(s, line);
    if (!first) cells.push_back({QString(), W / 1.448, W, {}});
    PlacedText& right = cells.back();
    if (r.cookingTime && r.ovenTemp)
      right.lines << platform::placeText(s, value(*r.ovenTemp, W / 1.448)).lines;
    else if (!r.ovenTemp)
      right.lines << QString();
    pen.row(cells);
  }

  at(W / 30, "Ingredients:");
  spacer();

  // The table, row by row: each text at its place when it fits there, an
  // amount moved off its centre by the least that keeps it clear of the
  // texts beside it, a value wrapped within its room, a head cut to it.
  struct Column {
    double x;  // where the text starts, or the centre of a centred text
    bool centred;
    double left;  // how far left a centred text may move, the texts before it allowing
    const char* header;
  };
  const Column columns[] = {{W / 20, true, 0, "Amt."},
                            {W / 10, false, W / 10, "Type"},
                            {W / 4.5, false, W / 4.5, "Ingredient"},
                            {W / 1.9, true, W / 4.5, "Amt."},
                            {W / 1.75, false, W / 1.75, "Type"},
                            {W / 1.448, false, W / 1.448, "Ingredient"}};
  const size_t columnCount = layout == 2 ? 3 : 6;
  const auto drawRow = [&](const std::array<std::string_view, 6>& texts, bool heads) {
    std::vector<PlacedText> cells(columnCount);
    std::vector<LineText> shown;
    std::vector<size_t> shownColumn;
    for (size_t c = 0; c < columnCount; ++c) {
      const Column& col = columns[c];
      const QString text = q(texts[c]);
      const QString trimmed = q(platform::text::trimmed(texts[c]));
      if (trimmed.isEmpty()) {
        // An empty text keeps its line in the pass, at the column's X.
        cells[c] = {text, col.x, W, {text}};
        continue;
      }
      // A centred text is centred by its trimmed width; it may move as far
      // as the texts beside it allow. A centred head is placed by its centre,
      // which it keeps when it is cut.
      if (heads && col.centred) {
        shown.push_back({trimmed, col.x, Anchor::Centre, col.left, W, heads});
      } else {
        const double x = col.centred ? col.x - s.textWidth(trimmed) / 2 : col.x;
        shown.push_back({text, x, Anchor::Start, col.left, W, heads});
      }
      shownColumn.push_back(c);
    }
    const auto placed = platform::placeOnLine(s, shown);
    for (size_t k = 0; k < placed.size(); ++k) cells[shownColumn[k]] = placed[k];
    pen.row(cells);
  };
  std::array<std::string_view, 6> header;
  for (size_t c = 0; c < 6; ++c) header[c] = columns[c].header;
  drawRow(header, true);
  if (layout == 2) {
    for (int line = 1; line <= 20; ++line)
      if (!r.lineEmpty[line - 1])
        drawRow({r.amount[line - 1], r.measure[line - 1], r.ingredient[line - 1], {}, {}, {}},
                false);
  } else {
    for (int row = 1; row <= 10; ++row)
      if (!rowBlank[row])
        drawRow({r.amount[row - 1], r.measure[row - 1], r.ingredient[row - 1], r.amount[row + 9],
                 r.measure[row + 9], r.ingredient[row + 9]},
                false);
  }

  pen.blank();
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
    pen.blank();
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
