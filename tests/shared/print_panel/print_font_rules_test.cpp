// The print font rules the panels share: the default font at opening, the
// size each window starts from, the displays, and Auto Size's search.
#include <gtest/gtest.h>

#include <cmath>

#include "shared/hinfo1.h"
#include "shared/print_panel/print_font_rules.h"

namespace {

using namespace print_panel;

// The print font lives in static HINFO1 values, so it is cleared on both sides of a test.
// Otherwise a size left by one case would become the starting size of an unrelated test.
struct ResetModule : ::testing::Test {
  void SetUp() override { HINFO1::ResetAll(); }
  void TearDown() override { HINFO1::ResetAll(); }
};

// A missing printer outranks the source font: Arial stays Arial with a printer but becomes Courier
// without one. An empty source name is treated like the screen fonts.
TEST(DefaultPrintFontName, ScreenFontsGiveWayAndNoPrinterGivesCourier) {
  struct Case {
    const char* source;
    bool printer;
    const char* expected;
  } cases[] = {
      {"MS Sans Serif", true, "Times New Roman"},
      {"MS Serif", true, "Times New Roman"},
      {"Arial", true, "Arial"},
      {"Courier New", true, "Courier New"},
      {"", true, "Times New Roman"},
      {"Arial", false, "Courier"},
      {"MS Sans Serif", false, "Courier"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(defaultPrintFontName(c.source, c.printer), c.expected) << c.source << " " << c.printer;
}

using OpeningSize = ResetModule;

// The size at opening: the window's screen-font rule, then the default for
// a size not above 0.
TEST_F(OpeningSize, EachWindowsRule) {
  // The before value is the size left over from earlier use, and it may be empty, a number or
  // text. From 16 and MS Sans Serif, Form5 keeps 16 while Shoplist goes to 12; a leftover -3 in
  // Zcalandar is not above 0 and becomes 14.
  struct Case {
    SectionId window;
    const char* sourceFont;
    Variant before;
    double expected;
  } cases[] = {
      {SectionId::Form5, "MS Sans Serif", Variant{}, 12},
      {SectionId::Form5, "MS Sans Serif", 16.0, 16},
      {SectionId::Form5, "Arial", std::string("12"), 12},
      {SectionId::Form5, "Arial", 0.0, 12},
      {SectionId::Shoplist, "MS Sans Serif", 16.0, 12},
      {SectionId::Shoplist, "Arial", 16.0, 16},
      {SectionId::Shoplist, "Arial", Variant{}, 12},
      {SectionId::Zcalandar, "MS Serif", 16.0, 14},
      {SectionId::Zcalandar, "Arial", -3.0, 14},
      {SectionId::Form24, "MS Sans Serif", 9.0, 14},
      {SectionId::Form24, "Arial", 9.0, 9},
  };
  for (const Case& c : cases) {
    HINFO1::PrintFontSize = c.before;
    const PrintPanelValues& values = *printPanelValues(c.window);
    // The source font is known only to this first call, so a size that depends on it is settled
    // here. The second call then fills in the window's default only if no usable size remains.
    applyDefaultPrintFont(values, {c.sourceFont, false, false, false, 0}, true);
    defaultSizeWhenUnset(values);
    EXPECT_EQ(numberValue(HINFO1::PrintFontSize), c.expected) << c.sourceFont;
  }
}

TEST_F(OpeningSize, NameBoldItalicFromTheSourceTheRestStands) {
  storePrintFont({"Arial", 16, false, false, true, true, 255});
  const PrintPanelValues& values = *printPanelValues(SectionId::Form5);
  applyDefaultPrintFont(values, {"Georgia", true, true, false, 0}, true);
  PrintFontValues f = currentPrintFont();
  EXPECT_EQ(f.name, "Georgia");
  EXPECT_TRUE(f.bold);
  EXPECT_TRUE(f.italic);
  EXPECT_TRUE(f.underline);
  EXPECT_TRUE(f.strikethru);
  EXPECT_EQ(f.size, 16);
  EXPECT_EQ(f.color, 255);
  // The worksheet's opener takes the underline as well.
  applyDefaultPrintFont(values, {"Georgia", false, false, false, 0}, true, true);
  EXPECT_FALSE(currentPrintFont().underline);
}

TEST(PrintFontDisplays, ABlankThenTheValueAsWritten) {
  EXPECT_EQ(sizeDisplayText(12.0), " 12");
  EXPECT_EQ(sizeDisplayText(std::string("12")), " 12");
  EXPECT_EQ(sizeDisplayText(10.5), " 10.5");
  // 10.1f widened to double is about 10.10000038, yet the display has to show the short form 10.1.
  EXPECT_EQ(sizeDisplayText(static_cast<double>(10.1f)), " 10.1");
  EXPECT_EQ(sizeDisplayText(Variant{}), " ");
  EXPECT_EQ(nameDisplayText(std::string("Arial")), " Arial");
}

// A print control whose probe is letters x `perPoint` x size twips wide.
struct FakeMeasurer : SizeMeasurer {
  // The width grows in proportion to the size, so expected results can be worked out by hand: 96
  // letters at size 12 measure 96 * 10 * 12 = 11520.
  double page = 0, size = 12, perPoint = 10;
  bool ignoresSize = false;
  bool measuresNothing = false;
  int probes = 0, margins = 0;
  void zeroMargins() override { ++margins; }
  double pageWidth() override { return page; }
  double fontSize() override { return size; }
  void setFontSize(double p) override {
    if (!ignoresSize) size = p;
  }
  double probeWidth(int letters) override {
    ++probes;
    return measuresNothing ? 0 : letters * perPoint * size;
  }
};

// With a page of 96 * 10 * 12.5 = 12000, size 12 needs 11520 and fits, while 13 needs 12480 and
// does not. Starting at 10.5 with a page of 12192, the search reaches 12.5 (12000 fits), fails at
// 13.5 (12960), and stores 12. The results stay within 1 to 1000 even when no size, or every size,
// fits.
TEST(AutoSize, FindsTheLargestWholeStepThatFits) {
  const int n = 96;
  struct Case {
    const char* what;
    double start;
    double page;
    double expected;
  } cases[] = {
      {"narrower: grows to the last fit", 10, n * 10 * 12.5, 12},
      {"wider: the first smaller fit", 16, n * 10 * 12.5, 12},
      {"exactly as wide: unchanged", 12, n * 10 * 12.0, 12},
      {"half sizes step by whole points, the whole part stored", 10.5, n * 10 * 12.7, 12},
      {"nothing fits: stops at the smallest size", 12, 5, 1},
      {"everything fits: stops at the largest size", 12, 1e12, 1000},
  };
  for (const Case& c : cases) {
    FakeMeasurer m;
    m.size = c.start;
    m.page = c.page;
    EXPECT_EQ(autoSizeFontSize(m, n), c.expected) << c.what;
  }
}

// The upward pass tries 11, 12 and 13, and the downward pass returns to 12, which makes four
// steps. With the first measure of each pass that gives six probes, and the margins are zeroed
// twice, once per pass.
TEST(AutoSize, MeasuresOncePerStep) {
  FakeMeasurer m;
  m.size = 10;
  m.page = 96 * 10 * 12.5;
  int steps = 0;
  EXPECT_EQ(autoSizeFontSize(m, 96, [&] { ++steps; }), 12);
  // 10 -> 13 up, 13 -> 12 down; one measure per step plus one per pass.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(m.probes, steps + 2);
  EXPECT_EQ(m.margins, 2);
}

// The search relies on the control's reported size and measured width to know when to end. If
// neither responds, it has to give up within two steps and still return a size in the allowed
// range, or the loop would go on forever.
TEST(AutoSize, AControlThatNeverChangesCannotHangIt) {
  struct Case {
    const char* what;
    bool ignoresSize, measuresNothing;
    double page;
  } cases[] = {
      {"size changes ignored, probe fits", true, false, 1e9},
      {"size changes ignored, probe too wide", true, false, 10},
      {"nothing measured", false, true, 12240},
  };
  for (const Case& c : cases) {
    FakeMeasurer m;
    m.ignoresSize = c.ignoresSize;
    m.measuresNothing = c.measuresNothing;
    m.page = c.page;
    int steps = 0;
    const double found = autoSizeFontSize(m, 96, [&] { ++steps; });
    EXPECT_LE(steps, 2) << c.what;
    EXPECT_TRUE(found >= 1 && found <= 1000) << c.what;
  }
}

}  // namespace
