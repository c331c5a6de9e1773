#pragma once
// Where a click on a check box or option button falls on neither its mark nor
// its caption's letters: the part of its face that only a control taking the
// whole of it answers.
#include <QAbstractButton>
#include <QPoint>
#include <QRadioButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

// A point on a check box or option button beside its caption: three pixels
// in from its right edge, halfway down. Fails when its mark and caption
// reach that far (a click there would be one on the letters, which any check
// box takes), so a test of the rest of its face cannot pass by hitting the
// caption.
inline ::testing::AssertionResult besideCaption(const QAbstractButton* b, QPoint* at) {
  *at = QPoint(b->width() - 3, b->height() / 2);
  const bool option = qobject_cast<const QRadioButton*>(b) != nullptr;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  QStyle* style = b->style();
  const int caption =
      style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                         &opt, b) +
      style->pixelMetric(
          option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &opt, b) +
      b->fontMetrics().horizontalAdvance(b->text());
  const QRect letters = style->subElementRect(
      option ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &opt, b);
  if (caption >= at->x() || letters.contains(*at))
    return ::testing::AssertionFailure()
           << b->objectName().toStdString() << ": its mark and caption reach "
           << std::max(caption, letters.right() + 1) << " pixels of its " << b->width()
           << "; no room beside the caption";
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
