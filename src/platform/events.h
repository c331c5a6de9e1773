#pragma once
// Yielding to the event loop during long work. While an operation runs,
// user input waits, so no second Save, Delete or Search starts inside it.

namespace platform {

class OperationScope {
 public:
  OperationScope();
  ~OperationScope();
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;
  static bool active();
};

// Lets pending events run; user input only when no operation is under way.
void doEvents();

}  // namespace platform
