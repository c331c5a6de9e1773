/*
 * Runs five event rounds, since handling one event may post others.
 */
#include "support/settle.h"

#include <QCoreApplication>

namespace testing_support {

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace testing_support
