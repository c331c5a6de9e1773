// The blank worksheet: every text, its place and the gaps between lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/print/print_fonts.h"
#include "print_test_support.h"

namespace {

using namespace print_test;

// Gives the 45 texts in print order, blanks included, because a blank line is a run of its own.
// Index 0 is blank, 1 is the title, 9 to 28 are the ingredient lines, 29 is "Directions:" and 44
// the yield. The tests use these positions, so a line added here moves the indices they check.
std::vector<std::string> expectedLines() {
  const std::string rule(48, '_');
  std::vector<std::string> want = {"", "Recipe WorkSheet", "", "Recipe Type:  " + rule, "",
                                   "Recipe Name: " + rule, "", "Ingredients:", ""};
  const std::string tail = ". - Amt.: ______  Type: ____________  Ingredient: " + std::string(38, '_');
  for (int k = 1; k <= 20; ++k) want.push_back((k < 10 ? "  " : "") + std::to_string(k) + tail);
  want.push_back("Directions:");
  for (int i = 0; i < 10; ++i) want.push_back("");
  for (const char* s : {"Oven Temperature: _________________", "", "Cooking Time: _____________________",
                        "", "Recipe Yield: ______________________"})
    want.push_back(s);
  return want;
}

TEST(Worksheet, EveryLineIsExactAndInPlace) {
  platform::DocumentSurface s;
  recipe_print::PrintFontSettings font;
  font.underline = true;  // chosen, but a worksheet never underlines
  font.color = 0x008000;
  // Moves the preview off page 1 first, so that finding it at 1 below proves the rendering put it
  // back.
  s.setPreviewPage(3);
  recipe_print::RenderWorksheet(s, font);
  const auto& doc = s.document();
  ASSERT_EQ(doc.pageCount(), 1);
  const auto& runs = doc.pages[0].texts;
  const auto want = expectedLines();
  ASSERT_EQ(runs.size(), want.size());
  // Left at its defaults, as the settings' face and size are. The two must agree, or the expected
  // heights and the title's centre would not match what is printed.
  platform::PrintFont f;
  const double L = platform::lineHeightTwips(f);
  // The expected top is summed line by line rather than read from the page. "Directions:" at index
  // 29 thus belongs at 29 * L + 2000, after twenty gaps of 100.
  double y = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, Q(want[i]));
    EXPECT_FALSE(runs[i].font.underline);
    EXPECT_FALSE(runs[i].font.strikethru);
    EXPECT_EQ(runs[i].color, 0x008000);
    EXPECT_EQ(runs[i].y, y);
    const double x = i == 1 ? s.pageWidth() / 2 - platform::textWidthTwips(f, runs[i].text) / 2 : 400;
    EXPECT_DOUBLE_EQ(runs[i].x, x);
    // The twenty ingredient lines, the last included, are followed by 100 twips.
    const bool ingredientLine = i >= 9 && i < 29;
    y += L + (ingredientLine ? 100 : 0);
  }
  EXPECT_EQ(runs[9].text.left(3), "  1");
  EXPECT_EQ(runs[17].text.left(3), "  9");
  EXPECT_EQ(runs[18].text.left(3), "10.");
  EXPECT_EQ(s.previewPage(), 1);
  EXPECT_EQ(s.lineColor(), 0);
  EXPECT_EQ(s.indentLeft(), 400);
  EXPECT_TRUE(doc.ended);
}

// At the default size and the sizes around it, in both orientations, every
// line that fits between the indent and the page's edge prints whole on one
// run at the indent, and the title centred.
TEST(Worksheet, LinesThatFitPrintWholeAtTheIndent) {
  for (const char* face : {"Times New Roman", "Courier"})
    for (double size : {12.0, 16.0})
      for (int orientation : {0, 1}) {
        SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                     std::to_string(orientation));
        platform::DocumentSurface s;
        s.setOrientation(orientation);
        recipe_print::PrintFontSettings font;
        font.name = face;
        font.size = size;
        recipe_print::RenderWorksheet(s, font);
        platform::PrintFont f;
        f.name = QString::fromLatin1(face);
        f.size = size;
        // Runs are gathered over the whole document, since a larger font or landscape may carry
        // lines past the first page.
        std::vector<platform::TextRun> runs;  // of every page
        for (const auto& page : s.document().pages)
          runs.insert(runs.end(), page.texts.begin(), page.texts.end());
        for (const std::string& line : expectedLines()) {
          const QString text = Q(line);
          const double w = platform::textWidthTwips(f, text);
          const bool title = line == "Recipe WorkSheet";
          // Blank texts would match any blank run, and a line wider than the room right of the
          // indent is wrapped, so neither can be looked up whole. The texts left are all
          // different, so the first match is the right one.
          if (text.isEmpty() || 400 + w > s.pageWidth()) continue;
          const auto run = std::find_if(runs.begin(), runs.end(),
                                        [&](const platform::TextRun& r) { return r.text == text; });
          // Has to be an ASSERT: the next line dereferences the iterator.
          ASSERT_NE(run, runs.end()) << line;
          EXPECT_DOUBLE_EQ(run->x, title ? s.pageWidth() / 2 - w / 2 : 400) << line;
        }
      }
}

// At 20 points some lines are too wide for the page. Each piece must stay between the indent and
// the page's edge, and a run count above 45 shows that wrapping did take place.
TEST(Worksheet, ALargeFontWrapsWithinThePageLessTheIndent) {
  platform::DocumentSurface s;
  recipe_print::PrintFontSettings font;
  font.size = 20;
  recipe_print::RenderWorksheet(s, font);
  platform::PrintFont f;
  f.size = 20;
  int lines = 0;
  for (const auto& page : s.document().pages)
    for (const auto& run : page.texts) {
      ++lines;
      EXPECT_GE(run.x, 400);
      EXPECT_LE(run.x + platform::textWidthTwips(f, run.text), s.pageWidth());
    }
  EXPECT_GT(lines, static_cast<int>(expectedLines().size()));
}

// The surface keeps its font and indents between documents, so the worksheet has to reset them
// itself. Strikethrough and a right indent are set beforehand because a worksheet uses neither.
TEST(Worksheet, NothingOfTheDocumentBeforeLeaksIntoIt) {
  platform::DocumentSurface s;
  s.setFontStrikethru(true);
  s.setIndentRight(3000);
  recipe_print::RenderWorksheet(s, {});
  for (const auto& run : s.document().pages[0].texts) EXPECT_FALSE(run.font.strikethru);
  EXPECT_EQ(s.indentRight(), 0);
}

}  // namespace
