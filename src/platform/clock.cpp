/*
 * Gives the program one replaceable source of time and builds on it a pause that watches the wall
 * clock's second and a monotonic time together.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>

namespace platform {
namespace {

class SystemClock final : public Clock {
 public:
  int secondOfMinute() override {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts.tm_sec % 60;  // a leap second counts as the next minute's 0
  }
  std::chrono::milliseconds elapsed() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  }
  void idle() override { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
};

Clock*& current() {
  static Clock* c = nullptr;
  return c;
}

}  // namespace

Clock& clock() {
  static SystemClock system;
  return current() ? *current() : system;
}

void setClock(Clock* c) { current() = c; }

void pauseSeconds(int seconds) {
  Clock& c = clock();
  // From second 59 a pause of 2 aims at (59 + 2) % 60 = 1. The wait ends on the tick, so a pause
  // of 1 begun late in a second lasts only the rest of it.
  const int target = (c.secondOfMinute() + seconds) % 60;
  const auto start = c.elapsed();
  const auto limit = std::chrono::seconds(seconds);
  while (c.secondOfMinute() != target && c.elapsed() - start < limit) c.idle();
}

}  // namespace platform
