/*
 * Counts live OperationScope objects in one plain integer, so scopes can nest and doEvents holds
 * user input back until the outermost ends.
 */
#include "platform/events.h"

#include <QCoreApplication>

namespace platform {
namespace {
int depth = 0;
}

OperationScope::OperationScope() { ++depth; }
OperationScope::~OperationScope() { --depth; }
bool OperationScope::active() { return depth > 0; }

void doEvents() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::processEvents(depth > 0 ? QEventLoop::ExcludeUserInputEvents
                                            : QEventLoop::AllEvents);
}

}  // namespace platform
