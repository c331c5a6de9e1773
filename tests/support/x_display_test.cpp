// The display the real-display tests run on: a window manager that is slow
// to start is waited for, one that will not run is reported with its own
// words (a failure, never a skip), one that ends during the run is started
// again, and the harness never signals a program it has already collected.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using namespace testing_support;
using Clock = std::chrono::steady_clock;

std::string onPath(const std::string& program) {
  std::stringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && std::ifstream(dir + "/" + program)) return dir + "/" + program;
  return {};
}

// A folder of stand-in programs put first on PATH while it lives.
class StandIns {
 public:
  StandIns(bool keepPath = true) : previous_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const std::string path = dir_.path().toStdString() + (keepPath ? ":" + previous_ : "");
    setenv("PATH", path.c_str(), 1);
  }
  ~StandIns() { setenv("PATH", previous_.c_str(), 1); }
  void add(const std::string& name, const std::string& script) const {
    const std::string file = dir_.path().toStdString() + "/" + name;
    std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
    chmod(file.c_str(), 0755);
  }

 private:
  QTemporaryDir dir_;
  std::string previous_;
};

// Checks until `holds`, for at most a minute.
template <class F>
bool eventually(F holds) {
  const auto end = Clock::now() + std::chrono::seconds(60);
  while (!holds()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

using XDisplayOnX = OnX;

TEST_F(XDisplayOnX, AWindowManagerSlowToStartIsWaitedForAndOneThatWillNotRunIsReported) {
  const std::string openbox = onPath("openbox");
  ASSERT_FALSE(openbox.empty());
  struct Case {
    const char* what;
    std::string script;  // the stand-in openbox
    bool starts;
    const char* reason;  // in the failure's reason
  };
  const Case cases[] = {
      {"slow", "sleep 2\nexec " + openbox + " \"$@\"", true, ""},
      {"ends at once", "echo 'cannot open the display' >&2\nexit 1", false, "cannot open the display"},
      {"killed", "kill -9 $$", false, "killed by signal 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StandIns standIns;
    standIns.add("openbox", c.script);
    XDisplay display;
    std::string why;
    EXPECT_EQ(display.start(why), c.starts) << why;
    EXPECT_FALSE(display.toolsMissing());
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    if (!c.starts) {
      EXPECT_NE(why.find("start 3 of 3"), std::string::npos) << why;
    }
  }
}

TEST_F(XDisplayOnX, OnlyMissingProgramsCountAsMissing) {
  StandIns nothingElse(false);
  XDisplay display;
  std::string why;
  EXPECT_FALSE(display.start(why));
  EXPECT_TRUE(display.toolsMissing());
  EXPECT_NE(why.find("Xvfb is not installed"), std::string::npos) << why;
}

TEST_F(XDisplayOnX, AWindowManagerThatEndsIsStartedAgainWithItsKeys) {
  XDisplay display;
  std::string why;
  ASSERT_TRUE(display.start(why)) << why;
  display.run({"openbox", "--exit"});
  ASSERT_TRUE(eventually([&] { return !display.windowManagerRunning(); }));
  ASSERT_TRUE(display.check(why)) << why;
  EXPECT_TRUE(display.windowManagerRunning());
  // Its key bindings hold again: Ctrl+Alt+Right moves to the next desktop.
  const long desktop = display.currentDesktop();
  display.run({"xdotool", "key", "ctrl+alt+Right"});
  EXPECT_TRUE(eventually([&] { return display.currentDesktop() == desktop + 1; }));
}

TEST(ChildProcess, OneThatHasEndedIsCollectedOnceAndNotSignalled) {
  struct Case {
    const char* script;
    const char* ended;
  };
  const Case cases[] = {{"exit 3", "exit status 3"}, {"kill -9 $$", "killed by signal 9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    ChildProcess child;
    ASSERT_TRUE(child.start({"sh", "-c", c.script}, {}));
    ASSERT_TRUE(eventually([&] { return !child.running(); }));
    EXPECT_EQ(child.howItEnded(), c.ended);
    // Nothing is left to signal or wait for: it returns at once, where a
    // signal to its id might reach a stranger and a wait would be wasted.
    const auto before = Clock::now();
    child.stop();
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(2));
    EXPECT_EQ(child.howItEnded(), c.ended);
  }
}

TEST(ChildProcess, OneStillRunningIsAskedToEnd) {
  ChildProcess child;
  ASSERT_TRUE(child.start({"sleep", "600"}, {}));
  EXPECT_TRUE(child.running());
  child.stop();
  EXPECT_FALSE(child.running());
  EXPECT_EQ(child.howItEnded(), "killed by signal 15");
}

}  // namespace
