/*
 * Checks the print font taken from the shared HINFO1 settings, the text widths measured with it,
 * and the line breaks of the real clipboard. The widths feed RecipeClipboardText, whose columns
 * must line up in a proportional font. Tests that depend on the font settings hold a
 * PrintFontReset, since those settings outlive a single test.
 */
#include <gtest/gtest.h>

#include "platform/real_desktop.h"
#include "recipe_card/card_model.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/tools/recipe_copy.h"
#include "shared/print_panel/print_font_width.h"
#include "shared/hinfo1.h"

using namespace recipe_tools;
using print_panel::PrintFontWidth;
using print_panel::SharedPrintFont;

namespace {

// Resets on both ends: values from an earlier test cannot leak in, and the destructor still runs
// when an ASSERT leaves the test early.
struct PrintFontReset {
  PrintFontReset() { HINFO1::ResetAll(); }
  ~PrintFontReset() { HINFO1::ResetAll(); }
};

// Blanks that make `padded` reach `target`, no more.
void expectJustWide(const TextWidth& width, const std::string& padded, double target) {
  EXPECT_GE(width(padded), target) << padded;
  ASSERT_FALSE(padded.empty());
  // Without a blank at the end the text was wide enough unpadded, so only the lower bound applies.
  if (padded.back() == ' ') {
    EXPECT_LT(width(std::string_view(padded).substr(0, padded.size() - 1)), target);
  }
}

}  // namespace

TEST(PrintFontWidth, TheSharedPrintFontOrItsDefault) {
  PrintFontReset reset;
  platform::PrintFont font = SharedPrintFont();
  EXPECT_EQ(font.name, "Times New Roman");
  EXPECT_EQ(font.size, 12);
  EXPECT_FALSE(font.bold);

  HINFO1::PrintFontName = std::string("Arial");
  HINFO1::PrintFontSize = std::string("10");  // the window's load keeps the size as text
  HINFO1::PrintFontBold = true;
  font = SharedPrintFont();
  EXPECT_EQ(font.name, "Arial");
  EXPECT_EQ(font.size, 10);
  EXPECT_TRUE(font.bold);

  HINFO1::PrintFontSize = 1e9;  // absurd
  EXPECT_EQ(SharedPrintFont().size, 12);
}

TEST(PrintFontWidth, ColumnsLineUpInAProportionalFont) {
  PrintFontReset reset;
  const TextWidth width = PrintFontWidth(SharedPrintFont());
  EXPECT_GT(width("WWWW"), width("iiii"));
  // Padding adds blanks until a width is reached, so a measure that ignored trailing blanks would
  // never grow.
  EXPECT_GT(width("a "), width("a"));  // a trailing blank has its width

  recipe_card::CardBoxes b;
  b.Combo2 = recipe_card::RecipeIndexLine::form("Test", 1);
  b.Text1[0] = "1 1/2";
  b.Text4[0] = "Tbsp.";
  b.Text5[0] = "WWWWWWWWWWWWWWWWW";
  b.Text5[1] = "salt";
  const std::string text = RecipeClipboardText(b, 2, width);
  const std::string headingStart = "Amount Type          ";
  const size_t h = text.find(headingStart + "Ingredient");
  ASSERT_NE(h, std::string::npos);
  const size_t hEnd = text.find("\r\n", h);
  const std::string heading = text.substr(h + headingStart.size(), hEnd - h - headingStart.size());
  expectJustWide(width, heading, width(b.Text5[0]));
  // Every left cell is padded to the amount, measure and ingredient columns.
  const size_t r = text.find("1 1/2");
  const std::string amountCell = text.substr(r, text.find("Tbsp.", r) - r);
  // The cell runs up to the measure and so includes its padding. Its target is the width of the
  // heading word with two blanks, not a count of eight characters.
  expectJustWide(width, amountCell, width("Amount  "));
}

TEST(PrintFontWidth, TheDesktopClipboardHoldsNewLines) {
  platform::RealDesktop desktop;
  desktop.setClipboardText(QStringLiteral("Type: Breads\n\rRecipe: Rye\n\rIngredients:\r\n\t350\u00B0\r\n"));
  EXPECT_EQ(desktop.clipboardText(), QStringLiteral("Type: Breads\nRecipe: Rye\nIngredients:\n\t350\u00B0\n"));
}
