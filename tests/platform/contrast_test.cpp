#include <QColor>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/contrast.h"

namespace {

// Ratios the WCAG 2 measure is known by: #777777 just fails 4.5 on white and
// #767676 just passes; the ratio does not depend on which colour is the text.
TEST(Contrast, RatiosAsTheMeasureGivesThem) {
  const struct {
    QColor a, b;
    double ratio;
  } cases[] = {
      {Qt::black, Qt::white, 21.0},
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
      {QColor(0, 0, 255), Qt::white, 8.59},
      {QColor(0, 0, 255), Qt::black, 2.44},
      {QColor(0, 128, 128), Qt::black, 4.40},
      {QColor(18, 52, 86), QColor(18, 52, 86), 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.name().toStdString() + " / " + c.b.name().toStdString());
    EXPECT_NEAR(platform::contrastRatio(c.a, c.b), c.ratio, 0.005);
    EXPECT_NEAR(platform::contrastRatio(c.b, c.a), c.ratio, 0.005);
  }
}

TEST(Contrast, TextReadsInBlackOrWhite) {
  const struct {
    QColor back, text;
  } cases[] = {
      {Qt::white, Qt::black},           {Qt::black, Qt::white},
      {QColor(0, 0, 255), Qt::white},   {QColor(0, 0, 128), Qt::white},
      {QColor(0, 128, 128), Qt::white}, {QColor(128, 128, 128), Qt::black},
      {QColor(255, 255, 0), Qt::black}, {QColor(240, 240, 240), Qt::black},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.back.name().toStdString());
    EXPECT_EQ(platform::readableTextOn(c.back), c.text);
    EXPECT_GE(platform::contrastRatio(platform::readableTextOn(c.back), c.back), 4.5);
  }
}

// A role's colour kept where it reads, else moved toward black or white
// until it reads, a tint of it left where one can.
TEST(Contrast, ATintReadsAndStaysNearItsColour) {
  const struct {
    QColor wanted, back;
    double ratio;
    QColor expected;  // invalid: moved, checked by its reading only
  } cases[] = {
      {QColor(128, 0, 0), Qt::white, 4.5, QColor(128, 0, 0)},  // reads already
      {Qt::red, Qt::white, 4.5, QColor()},                      // 4.0: darkened
      {Qt::red, QColor(0, 128, 128), 4.5, QColor()},            // 1.2: lightened
      {Qt::red, QColor(0, 0, 255), 4.5, QColor()},
      {QColor(128, 128, 128), Qt::white, 7, QColor()},
      {QColor(0, 128, 128), Qt::white, 7, QColor()},             // a colour for under white text
      {Qt::gray, QColor(0, 128, 128), 7, Qt::white},             // nothing reads so well: the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted.name().toStdString() + " on " + c.back.name().toStdString());
    const QColor tint = platform::readableTint(c.wanted, c.back, c.ratio);
    if (c.expected.isValid()) {
      EXPECT_EQ(tint, c.expected);
      continue;
    }
    EXPECT_GE(platform::contrastRatio(tint, c.back), c.ratio) << tint.name().toStdString();
    EXPECT_NE(tint, platform::readableTextOn(c.back)) << "a tint is left";
  }
}

// A colour for a mark that touches several surfaces: kept where it reads on
// each, else the nearest on the way to black or to white that does, none
// where no colour reads on all of them.
TEST(Contrast, ATintReadsOnEachSurfaceItTouches) {
  const QColor teal(0, 128, 128), face(0xef, 0xef, 0xef), blue(0x26, 0x70, 0x9e);
  const struct {
    QColor wanted;
    std::vector<QColor> backs;
    bool found;
  } cases[] = {
      {QColor(128, 0, 0), {Qt::white, face}, true},    // reads already
      {blue, {face, teal}, true},                        // darkened until it reads on the teal too
      {blue, {QColor(0, 0, 128), Qt::white}, true},     // between navy and white
      {blue, {QColor(0x50, 0x50, 0x50), QColor(0xb0, 0xb0, 0xb0)}, false},  // nothing reads at 3:1 on both
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted.name().toStdString() + " on " + c.backs.front().name().toStdString() + " and " +
                 c.backs.back().name().toStdString());
    const std::optional<QColor> tint = platform::readableTintOnEach(c.wanted, c.backs, 3);
    ASSERT_EQ(tint.has_value(), c.found);
    if (!tint) continue;
    for (const QColor& back : c.backs)
      EXPECT_GE(platform::contrastRatio(*tint, back), 3) << tint->name().toStdString();
    const bool readsAlready = platform::contrastRatio(c.wanted, c.backs.front()) >= 3 &&
                              platform::contrastRatio(c.wanted, c.backs.back()) >= 3;
    if (readsAlready) {
      EXPECT_EQ(*tint, c.wanted);
    }
  }
}

}  // namespace
