#pragma once
// How well one colour reads on another, by the WCAG 2 measure: the relative
// luminance of each and their contrast ratio, from 1 (the same) to 21 (black
// on white). Text that must be read needs 4.5 or more.
#include <QColor>

#include <optional>
#include <vector>

namespace platform {

double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever reads better on `back`.
QColor readableTextOn(const QColor& back);
// `wanted` where it reads at `ratio` or more on `back`, else the nearest
// colour to it on the way to readableTextOn(back) that does (or that end
// itself, where nothing reads so well): a role's tint kept as far as
// reading allows. Thin strokes drawn smooth come out paler than their
// colour, so their tint asks for more than 4.5.
QColor readableTint(const QColor& wanted, const QColor& back, double ratio = 4.5);
// `wanted` where it reads at `ratio` or more on each of `backs`, else the
// nearest colour to it on the way to black or on the way to white that
// does; none where neither way leads to one (no colour reads so well on
// all of them).
std::optional<QColor> readableTintOnEach(const QColor& wanted, const std::vector<QColor>& backs,
                                         double ratio);
// The colour a focus mark the program draws itself (a grid's current cell,
// an empty list) takes on `back`: the selection colour `highlight`, as far
// as it reads there as well as the toolkit's own focus frames do.
QColor focusMarkColor(const QColor& highlight, const QColor& back);

}  // namespace platform
