#pragma once
// A private X display for the tests that need a real window system: Xvfb on
// a display number the server picks itself, with openbox as its window
// manager, and the few X tools the tests drive it with (xdotool for real
// input; the server and the window manager are read through a connection of
// our own). Qt is not involved, so it can start before the application.
//
// Everything here waits for conditions, never for fixed times, with limits
// generous enough for a machine busy with other work: a slow server or
// window manager is waited for, or started again, and when it still cannot
// run the reason is given so the test can fail with it.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace testing_support {

// A program started by the harness. It is signalled only while it has not
// been collected, so a process id the system has handed on is never hit.
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess() { stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `args` with `env` ("NAME=value") set, its output written to
  // `log` (dropped when empty), and `keepFd` left open in it.
  bool start(const std::vector<std::string>& args, const std::vector<std::string>& env,
             const std::string& log = {}, int keepFd = -1);
  // False once it has exited; collects it then.
  bool running();
  // Asks it to end and waits until it has; kills it when it does not.
  void stop();
  // How it ended, for messages ("exit status 1", "killed by signal 11").
  std::string howItEnded() const;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};

// A program of that name on the PATH (or an executable at that absolute path).
bool isInstalled(const std::string& program);
// The last lines a program wrote to its log, for failure messages
// ("; its last output: ..."), or nothing.
std::string tailOf(const std::string& log);
// The first line `writer` writes to `fd` (without its line end); empty when
// it ended or `limit` passed first.
std::string firstLineFrom(int fd, ChildProcess& writer, std::chrono::seconds limit);

class XDisplay {
 public:
  // With `windowManager` false the server runs bare, with no window manager
  // (and openbox is not needed): windows stand unframed where they are put.
  explicit XDisplay(bool windowManager = true) : withWindowManager_(windowManager) {}
  ~XDisplay();  // stops both processes
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // Starts the server and the window manager and waits until the window
  // manager has finished starting and holds its key bindings. False, with
  // the reason, when a program is missing or nothing came up even after
  // starting again; toolsMissing() tells the two apart.
  bool start(std::string& whyNot);
  void stop();
  const std::string& name() const { return name_; }  // ":3"
  bool toolsMissing() const { return toolsMissing_; }

  // Both programs still running; a window manager that has gone is started
  // again. False, with the reason, when that fails or the server has gone.
  bool check(std::string& whyNot);
  bool windowManagerRunning() { return wm_.running(); }

  // Runs an X tool against this display; its standard output, or nothing
  // when it failed or did not end in time.
  std::string run(const std::vector<std::string>& args) const;

  // What the server and the window manager say, read directly.
  unsigned long activeWindow() const;         // _NET_ACTIVE_WINDOW, 0 when none
  bool viewable(unsigned long window) const;  // mapped and all its ancestors mapped
  long currentDesktop() const;                // _NET_CURRENT_DESKTOP, -1 when unknown
  unsigned long focusWindow() const;          // the server's input focus, 0 when none
  // Where the window's top left corner is on the screen, as the server has it.
  bool origin(unsigned long window, int& x, int& y) const;
  // Asks the window manager to add or remove the `window`'s states (the
  // _NET_WM_STATE atoms named, at most two), as its title bar's buttons and
  // a pager do; false when the request could not be sent.
  bool askWindowState(unsigned long window, bool add, const char* state1, const char* state2 = nullptr) const;

  static constexpr int kWidth = 1600, kHeight = 1000;

 private:
  bool startServer(std::string& whyNot);
  bool startWindowManager(std::string& whyNot);
  bool takeKeyboard(std::string& whyNot);
  unsigned long rootProperty(const char* atomName, unsigned int type, bool& found) const;

  ChildProcess xvfb_;
  ChildProcess wm_;
  xcb_connection_t* connection_ = nullptr;
  unsigned long root_ = 0;
  bool withWindowManager_ = true;
  bool toolsMissing_ = false;
  std::string name_;
  std::string workDir_;  // openbox's empty configuration folder, the start-up marker, the logs
};

// The running display for this test program, or null when none could be
// started; then xSkipReason() says why, and xToolsMissing() whether the
// reason is that the X programs are not installed (the only case in which a
// test on a real display may skip rather than fail).
XDisplay* xDisplay();
const std::string& xSkipReason();
bool xToolsMissing();

// Real input and the window system's view, on xDisplay().
void xKey(const char* keys);                 // e.g. "alt+F4", "Escape"
void xClick(int globalX, int globalY);       // left button
unsigned long xActiveWindow();               // the window manager's _NET_ACTIVE_WINDOW, 0 when none
bool xViewable(unsigned long window);        // mapped and all its ancestors mapped
unsigned long xFocusWindow();                // where the server sends keys, 0 when nowhere
bool xOrigin(unsigned long window, int& x, int& y);  // its top left corner on the screen

}  // namespace testing_support
