#pragma once
// A private X display for the tests that need a real window system: Xvfb on
// the first free display number from :90 up, with openbox as its window
// manager, and the few X tools the tests drive it with (xdotool for real
// input, xprop and xwininfo to read what the X server and the window
// manager say). Qt is not involved, so it can start before the application.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class XDisplay {
 public:
  XDisplay() = default;
  ~XDisplay();  // stops both processes
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // Starts the server and the window manager and waits until the window
  // manager has announced itself. False, with the reason, when a program is
  // missing or nothing came up in time.
  bool start(std::string& whyNot);
  void stop();
  const std::string& name() const { return name_; }  // ":90"

  // Runs an X tool against this display; its standard output, or nothing
  // when it failed.
  std::string run(const std::vector<std::string>& args) const;

  static constexpr int kWidth = 1600, kHeight = 1000;

 private:
  pid_t xvfb_ = -1;
  pid_t wm_ = -1;
  std::string name_;
  std::string configHome_;  // an empty configuration folder, so openbox runs on its defaults
};

// The running display for this test program, or null when the tests on a
// real display are to be skipped; then skipReason() says why.
XDisplay* xDisplay();
const std::string& xSkipReason();

// Real input and the window system's view, on xDisplay().
void xKey(const char* keys);                 // e.g. "alt+F4", "Escape"
void xClick(int globalX, int globalY);       // left button
unsigned long xActiveWindow();               // the window manager's _NET_ACTIVE_WINDOW, 0 when none
bool xViewable(unsigned long window);        // mapped and all its ancestors mapped

}  // namespace testing_support
