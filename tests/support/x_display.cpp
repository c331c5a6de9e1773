#include "support/x_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// The arguments or environment as exec wants them. Built before fork: the
// child of a threaded program may only make async-signal-safe calls.
std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (const auto& s : strings) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

// This process's environment with `set` ("NAME=value") in place.
std::vector<std::string> environmentWith(const std::vector<std::string>& set) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const auto& s : set)
      replaced = replaced || entry.compare(0, s.find('=') + 1, s, 0, s.find('=') + 1) == 0;
    if (!replaced) out.push_back(entry);
  }
  out.insert(out.end(), set.begin(), set.end());
  return out;
}

// Starts a program with `env` set; it dies with the test program, so a
// crashed or timed-out test leaves no server behind. Its output is dropped.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  const auto environment = environmentWith(env);
  auto argv = pointersTo(args);
  auto envp = pointersTo(environment);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  execvpe(argv[0], argv.data(), envp.data());
  _exit(127);
}

bool exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

void terminate(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const auto end = Clock::now() + std::chrono::seconds(3);
  while (!exited(pid)) {
    if (Clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid = -1;
}

// Polls `ready` every 20 ms until it holds or `seconds` pass; false also as
// soon as `alive` says the process has gone.
template <class Ready, class Alive>
bool pollUntil(Ready ready, Alive alive, int seconds) {
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end) {
    if (!alive()) return false;
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

pid_t lockOwner(int display) {
  std::ifstream lock("/tmp/.X" + std::to_string(display) + "-lock");
  long pid = 0;
  return lock >> pid ? static_cast<pid_t>(pid) : -1;
}

}  // namespace

XDisplay::~XDisplay() { stop(); }

bool XDisplay::start(std::string& whyNot) {
  for (const char* program : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"}) {
    if (!onPath(program)) {
      whyNot = std::string(program) +
               " is not installed (Debian packages xvfb, openbox, xdotool, x11-utils)";
      return false;
    }
  }
  // Another test program may take the same number at the same moment: the
  // loser's server exits, and it goes on to the next number.
  for (int n = 90; n < 190 && xvfb_ < 0; ++n) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0 ||
        access(socket.c_str(), F_OK) == 0)
      continue;
    name_ = ":" + std::to_string(n);
    const pid_t pid = spawn({"Xvfb", name_, "-screen", "0",
                             std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24",
                             "-nolisten", "tcp"},
                            {});
    const bool up = pollUntil(
        [&] { return lockOwner(n) == pid && !run({"xprop", "-root", "_XKB_RULES_NAMES"}).empty(); },
        [&] { return !exited(pid); }, 10);
    if (up) {
      xvfb_ = pid;
    } else {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  if (xvfb_ < 0) {
    whyNot = "no X server could be started on displays :90 to :189";
    return false;
  }

  char dir[] = "/tmp/tav-openbox-XXXXXX";
  if (mkdtemp(dir)) configHome_ = dir;
  wm_ = spawn({"openbox"}, {"DISPLAY=" + name_, "XDG_CONFIG_HOME=" + configHome_});
  const bool wmUp = pollUntil(
      [&] {
        return run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id #") !=
               std::string::npos;
      },
      [&] { return !exited(wm_); }, 10);
  if (!wmUp) {
    whyNot = "openbox did not come up on " + name_;
    stop();
    return false;
  }
  return true;
}

void XDisplay::stop() {
  terminate(wm_);
  terminate(xvfb_);
  if (!configHome_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(configHome_, ignored);
    configHome_.clear();
  }
}

std::string XDisplay::run(const std::vector<std::string>& args) const {
  const auto environment = environmentWith({"DISPLAY=" + name_});
  auto argv = pointersTo(args);
  auto envp = pointersTo(environment);
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {};
  return text.empty() ? std::string("\n") : text;
}

void xKey(const char* keys) {
  if (XDisplay* x = xDisplay()) x->run({"xdotool", "key", "--clearmodifiers", keys});
}

void xClick(int globalX, int globalY) {
  if (XDisplay* x = xDisplay())
    // No --sync: it waits for the pointer to move, forever when it stands
    // there already. The server handles the move before the click anyway.
    x->run({"xdotool", "mousemove", std::to_string(globalX), std::to_string(globalY), "click", "1"});
}

unsigned long xActiveWindow() {
  XDisplay* x = xDisplay();
  if (!x) return 0;
  const std::string text = x->run({"xprop", "-root", "_NET_ACTIVE_WINDOW"});
  const auto hash = text.find('#');
  return hash == std::string::npos ? 0 : std::strtoul(text.c_str() + hash + 1, nullptr, 16);
}

bool xViewable(unsigned long window) {
  XDisplay* x = xDisplay();
  if (!x) return false;
  const std::string text = x->run({"xwininfo", "-id", std::to_string(window)});
  return text.find("Map State: IsViewable") != std::string::npos;
}

}  // namespace testing_support
