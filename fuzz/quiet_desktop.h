#pragma once
// The desktop the fuzz targets run against: nothing is shown, copied or
// opened, and every dialog is cancelled. A target says itself what its
// message boxes answer, and may answer a folder choice.
#include <QString>

#include <optional>

#include "platform/desktop.h"

namespace fuzz {

using QuietDesktop = platform::QuietDesktop;

}  // namespace fuzz
