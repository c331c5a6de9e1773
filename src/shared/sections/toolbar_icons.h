#pragma once
// Toolbar images, drawn by the program itself.
#include <QIcon>
#include <QString>

namespace sections {

// A small tile with a glyph of one or two characters.
QIcon toolbarIcon(const QString& glyph, const QColor& tile);
// The top toolbar's button images, by index (1 to 49).
QIcon topButtonIcon(int index);
// A side button's image from its tooltip.
QIcon sideButtonIcon(const QString& tooltip);

}  // namespace sections
