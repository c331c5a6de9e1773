/*
 * Converts between QColor and the packed int32_t colour; alpha is dropped.
 */
#pragma once
#include <QColor>

#include "platform/units.h"

namespace platform {
inline QColor toQColor(int32_t bgr) { return QColor(redOf(bgr), greenOf(bgr), blueOf(bgr)); }
inline int32_t fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }
}  // namespace platform
