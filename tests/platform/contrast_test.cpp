#include <QColor>

#include <gtest/gtest.h>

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

}  // namespace
