/*
 * Runs pauseSeconds against a scripted clock instead of a real one. Constructing a FakeClock
 * installs it through setClock and destroying it passes nullptr, so it must outlive the pause.
 * Each idle moves on by one reading and one step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {
// A clock whose second and elapsed time move only when the pause idles.
class FakeClock final : public Clock {
 public:
  FakeClock(std::vector<int> seconds, std::chrono::milliseconds step)
      : seconds_(std::move(seconds)), step_(step) {
    setClock(this);
  }
  ~FakeClock() override { setClock(nullptr); }
  // Past the script's end the last reading repeats, so the script needs at least one.
  int secondOfMinute() override { return seconds_[std::min(at_, seconds_.size() - 1)]; }
  std::chrono::milliseconds elapsed() override { return now_; }
  void idle() override {
    ++at_;
    now_ += step_;
  }
  int lastSecond() { return secondOfMinute(); }
  std::chrono::milliseconds now_{0};

 private:
  std::vector<int> seconds_;
  size_t at_ = 0;
  std::chrono::milliseconds step_;
};
}  // namespace

TEST(Pause, EndsWhenTheSecondHasMovedOnAcrossTheMinute) {
  struct Case { int start; int seconds; int ends; } cases[] = {
      {59, 1, 0}, {58, 2, 0}, {59, 2, 1}, {10, 1, 11}, {30, 2, 32}};
  for (const auto& c : cases) {
    std::vector<int> ticks;
    // Runs to c.seconds inclusive so the script reaches the final second: 59 + 2 gives 59, 0, 1.
    for (int k = 0; k <= c.seconds; ++k)
      for (int r = 0; r < 5; ++r) ticks.push_back((c.start + k) % 60);
    FakeClock clock(ticks, 100ms);  // five readings a second
    pauseSeconds(c.seconds);
    EXPECT_EQ(clock.lastSecond(), c.ends) << c.start << " + " << c.seconds;
    EXPECT_LE(clock.now_, std::chrono::milliseconds(c.seconds * 1000));
  }
}

TEST(Pause, AMissedTickDoesNotHang) {
  // The clock jumps from 58 straight to 0: second 59 is never seen.
  FakeClock clock({58, 58, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 200ms);
  pauseSeconds(1);
  // Five idles of 200 ms: the 0 read after two does not end the pause.
  EXPECT_EQ(clock.now_, 1000ms);
}
