#pragma once
// The clock behind the one- and two-second pauses; tests install their own.
#include <chrono>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int secondOfMinute() = 0;                 // 0..59, wall clock
  virtual std::chrono::milliseconds elapsed() = 0;  // monotonic
  virtual void idle() = 0;                          // a short wait between readings
};

Clock& clock();
void setClock(Clock* c);  // nullptr restores the system clock

// Waits until the clock's second has moved on by `seconds` (1 or 2), without
// handling events. A missed tick cannot make it hang: it also ends once that
// many seconds have gone by.
void pauseSeconds(int seconds);

}  // namespace platform
