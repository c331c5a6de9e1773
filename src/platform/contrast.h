#pragma once
// How well one colour reads on another, by the WCAG 2 measure: the relative
// luminance of each and their contrast ratio, from 1 (the same) to 21 (black
// on white). Text that must be read needs 4.5 or more.
#include <QColor>

namespace platform {

double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever reads better on `back`.
QColor readableTextOn(const QColor& back);

}  // namespace platform
