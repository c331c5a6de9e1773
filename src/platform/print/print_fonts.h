#pragma once
// The classic faces are drawn and measured with their Liberation stand-ins,
// loaded from their files, so a layout measures the same on every machine.
#include <QFont>
#include <QString>

#include "platform/print/print_document.h"

class QPaintDevice;

namespace platform {

// The family that draws a face the engines or the user name: the Liberation
// stand-in of a classic Windows face, an installed family as it is, and
// Liberation Sans for a name nothing on this machine can draw.
QString standInFamily(const QString& name);

// A font for painting `font` on `device`, scaled so that one logical unit is
// one twip (the painter's transform then maps twips to the device).
QFont fontForTwips(const PrintFont& font, const QPaintDevice* device);

// Measurements in twips, independent of any screen.
double textWidthTwips(const PrintFont& font, const QString& text);
double lineHeightTwips(const PrintFont& font);
double ascentTwips(const PrintFont& font);

}  // namespace platform
