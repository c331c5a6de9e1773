// The print surface: font stand-ins, text output, word wrap, pages and the
// fresh-document state, checked on the recorded document.
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

#include "platform/print/document_surface.h"
#include "platform/print/print_fonts.h"

namespace {

using platform::DocumentSurface;
using platform::PrintFont;

PrintFont face(const char* name, double size = 12) {
  PrintFont f;
  f.name = QString::fromLatin1(name);
  f.size = size;
  return f;
}

// A surface as the engines leave it before drawing: margins 0, a document started.
struct Surface : ::testing::Test {
  DocumentSurface s;
  void SetUp() override {
    // Discarding puts the font size and indents back to their starting values, so it has to come
    // before the settings below; after them it would undo them.
    s.discardDocument();
    s.setMarginLeft(0);
    s.setMarginRight(0);
    s.setMarginTop(0);
    s.setMarginBottom(0);
    s.setFontName(QStringLiteral("Times New Roman"));
    s.setFontSize(12);
    s.startDocument();
  }
  // The page index counts from 0, while currentPage() counts from 1. A page that does not exist
  // makes at() throw, so the test fails there instead of reading past the end.
  const std::vector<platform::TextRun>& texts(int page = 0) const {
    return s.document().pages.at(static_cast<size_t>(page)).texts;
  }
  // An empty text measures one line. The height is asked anew at each call, so it follows a test
  // that changes the font size.
  double line() const { return s.textHeight(QString()); }
};

TEST(PrintFonts, ClassicFacesDrawWithTheirLiberationStandIns) {
  const struct { const char* name; const char* family; } cases[] = {
      {"Times New Roman", "Liberation Serif"}, {"MS Serif", "Liberation Serif"},
      {"MS Sans Serif", "Liberation Sans"},    {"Arial", "Liberation Sans"},
      {"Courier", "Liberation Mono"},          {"Courier New", "Liberation Mono"},
      {"No Such Face 123", "Liberation Sans"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::standInFamily(QString::fromLatin1(c.name)), QString::fromLatin1(c.family))
        << c.name;
  // Measured with the stand-in itself, so the same on every machine.
  const QString probe = QStringLiteral("Recipe Yields: 4 cups");
  // Both names resolve to the same family, so the widths agree exactly and no tolerance is needed.
  EXPECT_DOUBLE_EQ(platform::textWidthTwips(face("Times New Roman"), probe),
                   platform::textWidthTwips(face("Liberation Serif"), probe));
  // Liberation keeps the classic metrics: twelve-point Times is about 266 twips a line.
  EXPECT_NEAR(platform::lineHeightTwips(face("Times New Roman")), 266, 4);
  // Monospaced Courier: 10 letters at 12 points are 10 x 0.6 em = 1440 twips.
  EXPECT_NEAR(platform::textWidthTwips(face("Courier"), QStringLiteral("nnnnnnnnnn")), 1440, 2);
  // A larger size measures larger in proportion.
  EXPECT_NEAR(platform::textWidthTwips(face("Times New Roman", 24), probe),
              2 * platform::textWidthTwips(face("Times New Roman", 12), probe), 2);
}

TEST_F(Surface, OneLineAdvancesYOneLineAndReturnsXToTheIndent) {
  s.setIndentLeft(400);
  // X starts away from the indent, so the check below can tell a return to the indent at 400 from
  // a return to where the text began.
  s.setCurrentX(5000);
  s.setCurrentY(1000);
  s.printText(QStringLiteral("Directions:"));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].x, 5000);
  EXPECT_EQ(texts()[0].y, 1000);
  EXPECT_EQ(texts()[0].text, QStringLiteral("Directions:"));
  EXPECT_EQ(s.currentY(), 1000 + line());
  EXPECT_EQ(s.currentX(), 400);
  // A line height of 0 would let the check on Y pass without any advance; this rules that out.
  EXPECT_GT(line(), 200);
}

// Printing an empty string still records a run and moves Y, which is how a blank line is made.
TEST_F(Surface, EmptyTextIsOneEmptyLine) {
  s.setCurrentY(500);
  s.printText(QString());
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].text.isEmpty());
  EXPECT_EQ(s.currentY(), 500 + line());
}

TEST_F(Surface, LineBreaksStartNewLines) {
  // A carriage return with its line feed counts as one break: four breaks give five lines, the
  // last one empty. Taken as two breaks each, the pairs would give seven.
  s.printText(QStringLiteral("Mix.\r\nBake.\rCool.\nServe.\r\n"));
  // The loop indexes five runs, so a wrong count has to stop the test here.
  ASSERT_EQ(texts().size(), 5u);
  const char* want[] = {"Mix.", "Bake.", "Cool.", "Serve.", ""};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(texts()[i].text, QString::fromLatin1(want[i]));
    EXPECT_EQ(texts()[i].y, i * line());
  }
}

TEST_F(Surface, WordWrapStaysWithinMarginsAndIndents) {
  s.setIndentLeft(700);
  s.setIndentRight(700);
  s.setMarginLeft(100);
  const QString words = QStringLiteral(
      "Cream the butter and sugar until light, beat in the eggs one at a time, then fold in "
      "the flour with the milk in three parts and bake in a moderate oven until golden brown "
      "on top and a straw comes out clean from the middle of the cake.");
  s.setCurrentX(3000);
  s.printText(words);
  // With no right margin the indent alone sets the edge: 12240 - 700 = 11540, which leaves 8540
  // twips from X at 3000.
  const double right = s.pageWidth() - 700;
  ASSERT_GT(texts().size(), 2u);
  QStringList rejoined;
  for (size_t i = 0; i < texts().size(); ++i) {
    const auto& run = texts()[i];
    EXPECT_EQ(run.x, 3000);  // every line starts where X stood, not at the margin
    EXPECT_LE(run.x + s.textWidth(run.text), right) << run.text.toStdString();
    EXPECT_EQ(run.y, i * line());
    // The space at a break belongs to neither line, so joining the lines with single spaces must
    // give back the text exactly; a lost or doubled word would show.
    EXPECT_FALSE(run.text.startsWith(' ') || run.text.endsWith(' '));
    rejoined << run.text;
  }
  EXPECT_EQ(rejoined.join(' '), words);
  // Each line is as full as it can be: the next line's first word would not fit.
  for (size_t i = 0; i + 1 < texts().size(); ++i) {
    // The last line is left out of this loop, as it has no following word to try.
    const QString longer = texts()[i].text + ' ' + texts()[i + 1].text.section(' ', 0, 0);
    EXPECT_GT(texts()[i].x + s.textWidth(longer), right);
  }
}

TEST_F(Surface, AWordLongerThanTheLineIsCutAtTheLineEnd) {
  s.setIndentLeft(1000);
  s.setIndentRight(s.pageWidth() - 3000);  // room of 2000 twips
  // No space offers a break, so the cut falls between letters. X was not set either, so the lines
  // start at the left indent.
  s.printText(QString(80, QChar('m')));
  ASSERT_GT(texts().size(), 1u);
  int total = 0;
  for (const auto& run : texts()) {
    EXPECT_EQ(run.x, 1000);
    EXPECT_LE(run.x + s.textWidth(run.text), 3000);
    total += run.text.size();
  }
  // The pieces add up to the whole word: no letter is dropped or repeated at a cut.
  EXPECT_EQ(total, 80);
}

// A text started in a column stays in it: its lines wrap, or a word is cut,
// between its X and the column's end, and its height is measured first.
TEST_F(Surface, ATextStaysInTheColumnItStartsIn) {
  const double x = 4000, end = 7000;
  const struct {
    const char* text;
    double right;  // the column's end; 0 for the page's
    double size;
  } cases[] = {
      {"Roast chicken with rosemary an", end, 20},
      {"Cooking Time: 1 hour 10 minutes, then let it rest", 0, 24},
      {"diced carrots, peeled and cut into", end, 12},
      {"Ingredient", 4300, 12},  // a word longer than its room
      {"Bake.\nCool and serve with whipped cream.", end, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case starts on an empty document, so texts() holds its lines alone. The size is set
    // after this, since discarding resets it.
    s.discardDocument();
    s.zeroMargins();
    s.setFontSize(c.size);
    s.startDocument();
    const double right = c.right > 0 ? c.right : s.pageWidth();
    const QString text = QString::fromLatin1(c.text);
    // Measured from the same X and edge as the printing below, so that the height foretold and the
    // lines drawn can be compared exactly.
    const double measured = s.textHeightIn(text, x, right);
    s.setCurrentX(x);
    s.setCurrentY(1000);
    if (c.right > 0)
      s.printTextIn(text, right);
    else
      s.printText(text);
    // Each case must really wrap, or the checks on its lines would prove little.
    ASSERT_GT(texts().size(), 1u) << s.textWidth(text) << " " << s.fontSize();
    QString letters;
    for (size_t i = 0; i < texts().size(); ++i) {
      const auto& run = texts()[i];
      EXPECT_EQ(run.x, x) << run.text.toStdString();
      EXPECT_LE(run.x + s.textWidth(run.text), right) << run.text.toStdString();
      EXPECT_EQ(run.y, 1000 + i * line());
      letters += run.text;
    }
    // Breaks swallow spaces and newlines, so both are removed before comparing. remove() edits in
    // place, hence the copy of the constant text.
    EXPECT_EQ(letters.remove(' '), QString(text).remove(' ').remove('\n'));
    EXPECT_EQ(measured, texts().size() * line());
    EXPECT_EQ(s.currentY(), 1000 + measured);
    // X goes back to the left indent, 0 here, and not to the start of the column.
    EXPECT_EQ(s.currentX(), 0);
  }
  // A text that fits its room is one line where X stood.
  s.setCurrentX(x);
  s.setCurrentY(0);
  s.printTextIn(QStringLiteral("1 3/4 cups"), end);
  // The page still holds the last case's lines, so the new run is the last one.
  EXPECT_EQ(texts().back().x, x);
  EXPECT_EQ(texts().back().text, QStringLiteral("1 3/4 cups"));
  EXPECT_EQ(s.textHeightIn(QStringLiteral("1 3/4 cups"), x, end), line());
  // The margins and indents bound a column that reaches past them.
  s.setIndentRight(s.pageWidth() - 6000);
  // The indent puts the usable edge at 6000, short of the column's end at 7000, so both calls must
  // measure the same room of 2000 twips.
  EXPECT_EQ(s.textHeightIn(QStringLiteral("mmmm mmmm mmmm mmmm"), x, end),
            s.textHeightIn(QStringLiteral("mmmm mmmm mmmm mmmm"), x, 6000));
}

TEST_F(Surface, OrientationSwapsWidthAndHeight) {
  const double w = s.pageWidth(), h = s.pageHeight();
  // At 1440 twips an inch, 8.5 x 1440 = 12240 and 11 x 1440 = 15840.
  EXPECT_EQ(w, 12240);  // Letter
  EXPECT_EQ(h, 15840);
  s.setOrientation(1);
  EXPECT_EQ(s.pageWidth(), h);
  EXPECT_EQ(s.pageHeight(), w);
  s.setOrientation(0);
  EXPECT_EQ(s.pageWidth(), w);
}

TEST_F(Surface, TextPastTheBottomContinuesOnANewPage) {
  s.setMarginTop(300);
  s.setMarginBottom(500);
  const double bottom = s.pageHeight() - 500;
  // The edge is at 15840 - 500 = 15340. Starting one and a half lines above it, "one" fits and
  // leaves half a line, so "two" has to open the next page at its top margin.
  s.setCurrentY(bottom - 1.5 * line());
  s.printText(QStringLiteral("one\ntwo\nthree"));
  ASSERT_EQ(s.document().pageCount(), 2);
  ASSERT_EQ(texts(0).size(), 1u);
  ASSERT_EQ(texts(1).size(), 2u);
  EXPECT_EQ(texts(1)[0].text, QStringLiteral("two"));
  EXPECT_EQ(texts(1)[0].y, 300);
  EXPECT_EQ(texts(1)[1].y, 300 + line());
  EXPECT_EQ(s.currentPage(), 2);
  for (const auto& page : s.document().pages)
    for (const auto& run : page.texts) EXPECT_LE(run.y + line(), bottom);
}

TEST_F(Surface, NewPageStartsAtTheTopMarginAndCounts) {
  s.setCurrentY(4000);
  s.newPage();
  EXPECT_EQ(s.currentPage(), 2);
  // The top margin is 0 in this fixture, and the 4000 from the page before is not carried over.
  EXPECT_EQ(s.currentY(), 0);
  s.endDocument();
  EXPECT_TRUE(s.document().ended);
  // Ending the document adds no page of its own.
  EXPECT_EQ(s.document().pageCount(), 2);
}

TEST_F(Surface, AFreshDocumentStartsFromTheSameState) {
  // A second surface, discarded in the same way, supplies the expected values, so the test need
  // not repeat the defaults.
  DocumentSurface fresh;
  fresh.discardDocument();
  s.setIndentLeft(400);
  s.setIndentRight(700);
  s.setFontStrikethru(true);
  s.setFontUnderline(true);
  s.setFontSize(30);
  s.setTextColor(255);
  s.setLineWidth(30);
  s.printText(QStringLiteral("x"));
  s.discardDocument();
  // After a discard there is no page at all, so texts() would throw until a document is started.
  EXPECT_EQ(s.document().pageCount(), 0);
  EXPECT_EQ(s.indentLeft(), fresh.indentLeft());
  EXPECT_EQ(s.indentRight(), fresh.indentRight());
  EXPECT_EQ(s.fontStrikethru(), fresh.fontStrikethru());
  EXPECT_EQ(s.fontUnderline(), fresh.fontUnderline());
  EXPECT_EQ(s.fontSize(), fresh.fontSize());
  EXPECT_EQ(s.textColor(), fresh.textColor());
  EXPECT_EQ(s.lineWidth(), fresh.lineWidth());
  EXPECT_EQ(s.marginLeft(), fresh.marginLeft());
  // Two fixed values as well, since comparing the surfaces alone would pass if both were wrong
  // alike.
  EXPECT_FALSE(s.fontStrikethru());
  EXPECT_EQ(s.indentLeft(), 0);
}

TEST_F(Surface, RunsCarryTheFontAndColourInForceAndLinesTheirWidth) {
  s.setFontBold(true);
  s.setFontSize(14);
  s.setTextColor(0x0000FF);
  // The two colours differ, so a mix-up between text and line colour would show below.
  s.setLineColor(0xFF0000);
  s.setLineWidth(30);
  s.printText(QStringLiteral("Title"));
  s.drawLine(0, 100, 5000, 100);
  const auto& run = texts()[0];
  EXPECT_TRUE(run.font.bold);
  EXPECT_EQ(run.font.size, 14);
  EXPECT_EQ(run.color, 0x0000FF);
  const auto& ln = s.document().pages[0].lines.at(0);
  EXPECT_EQ(ln.width, 30);
  EXPECT_EQ(ln.color, 0xFF0000);
  EXPECT_EQ(ln.x2, 5000);
}

TEST_F(Surface, AnImpossibleFontSizeIsRefused) {
  // NaN makes every ordered comparison false, so a test for too small or too large does not catch
  // it by itself. The size stays at the 12 set in SetUp through all four tries.
  for (double bad : {0.0, -3.0, std::nan(""), 5000.0}) {
    s.setFontSize(bad);
    EXPECT_EQ(s.fontSize(), 12) << bad;
  }
  // A fractional size is valid and is kept unrounded, and the refusals before it do not block it.
  s.setFontSize(10.5);
  EXPECT_EQ(s.fontSize(), 10.5);
}

TEST_F(Surface, TextWidthAndHeightMeasureTheCurrentFont) {
  const double w12 = s.textWidth(QStringLiteral("Ingredients:"));
  s.setFontSize(24);
  EXPECT_NEAR(s.textWidth(QStringLiteral("Ingredients:")), 2 * w12, 2);
  EXPECT_EQ(s.textHeight(QStringLiteral("a\nb")), 2 * s.textHeight(QStringLiteral("a")));
  // The width of several lines is that of the widest, not their sum.
  EXPECT_EQ(s.textWidth(QStringLiteral("ab\nabcd")), s.textWidth(QStringLiteral("abcd")));
}

}  // namespace
