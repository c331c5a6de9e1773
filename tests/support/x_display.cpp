#include "support/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// How long a step may take before it counts as failed. A quiet machine needs
// a small fraction of these; a machine busy with builds and other tests may
// need many times more, and a limit that is reached fails the test.
constexpr seconds kStartLimit{60};   // the server or the window manager coming up
constexpr seconds kToolLimit{60};    // one run of an X tool
constexpr seconds kStopLimit{20};    // a program ending after it was asked to
constexpr int kStartAttempts = 3;    // fresh server and window manager before giving up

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

// Polls `holds` until it is true, `gone` says the process it waits on has
// ended, or `limit` passes; true only for the first.
bool pollUntil(const std::function<bool()>& holds, const std::function<bool()>& gone, Clock::duration limit) {
  const auto end = Clock::now() + limit;
  for (;;) {
    if (holds()) return true;
    if (gone() || Clock::now() > end) return false;
    std::this_thread::sleep_for(milliseconds(5));
  }
}

template <class Reply>
struct Freed {
  Reply* reply;
  ~Freed() { std::free(reply); }
};

}  // namespace

bool isInstalled(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return std::filesystem::path(program).is_absolute() && access(program.c_str(), X_OK) == 0;
}

std::string tailOf(const std::string& log) {
  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) return {};
  constexpr size_t kKeep = 600;
  return "; its last output: " + (text.size() > kKeep ? "..." + text.substr(text.size() - kKeep) : text);
}

std::string firstLineFrom(int fd, ChildProcess& writer, std::chrono::seconds limit) {
  std::string text;
  const auto end = Clock::now() + limit;
  while (Clock::now() < end && text.find('\n') == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, 100);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) {
      if (!writer.running()) break;
      continue;
    }
    char buf[256];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;  // the program ended without writing it
    text.append(buf, static_cast<size_t>(n));
  }
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? std::string() : text.substr(0, newline);
}

bool ChildProcess::start(const std::vector<std::string>& args, const std::vector<std::string>& env,
                         const std::string& log, int keepFd) {
  stop();
  const auto environment = environmentWith(env);
  auto argv = pointersTo(args);
  auto envp = pointersTo(environment);
  const char* logPath = log.empty() ? "/dev/null" : log.c_str();
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // Dies with the test program, so a crashed or timed-out test leaves no
    // server behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(logPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in >= 0) dup2(in, STDIN_FILENO);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  pid_ = pid;
  ended_ = false;
  status_ = 0;
  return true;
}

bool ChildProcess::running() {
  if (pid_ < 0 || ended_) return false;
  const pid_t r = waitpid(pid_, &status_, WNOHANG);
  if (r == 0 || (r < 0 && errno == EINTR)) return true;
  // Collected now (or, should anything else have collected it, gone all the
  // same): from here on its id is no longer ours to signal.
  ended_ = true;
  if (r < 0) status_ = -1;
  return false;
}

void ChildProcess::stop() {
  if (running()) {
    kill(pid_, SIGTERM);
    if (!pollUntil([&] { return !running(); }, [] { return false; }, kStopLimit)) {
      kill(pid_, SIGKILL);
      if (waitpid(pid_, &status_, 0) != pid_) status_ = -1;
      ended_ = true;
    }
  }
  pid_ = -1;
}

std::string ChildProcess::howItEnded() const {
  if (!ended_) return "still running";
  if (status_ == -1) return "collected elsewhere";
  if (WIFEXITED(status_)) return "exit status " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_)) return "killed by signal " + std::to_string(WTERMSIG(status_));
  return "ended";
}

XDisplay::~XDisplay() { stop(); }

bool XDisplay::start(std::string& whyNot) {
  stop();
  toolsMissing_ = false;
  for (const char* program : {"Xvfb", "openbox", "xdotool"}) {
    if (!withWindowManager_ && std::strcmp(program, "openbox") == 0) continue;
    if (!isInstalled(program)) {
      toolsMissing_ = true;
      whyNot = std::string(program) + " is not installed (Debian packages xvfb, openbox, xdotool)";
      return false;
    }
  }
  char dir[] = "/tmp/tav-x-XXXXXX";
  if (!mkdtemp(dir)) {
    whyNot = std::string("no temporary folder for the X display: ") + std::strerror(errno);
    return false;
  }
  workDir_ = dir;
  std::error_code ignored;
  std::filesystem::create_directory(workDir_ + "/config", ignored);

  // A slow start on a busy machine is waited for; one that fails is tried
  // again from a fresh server, and only then reported.
  std::string reasons;
  for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
    std::string why;
    if (startServer(why) && (!withWindowManager_ || (startWindowManager(why) && takeKeyboard(why)))) return true;
    reasons += "\nstart " + std::to_string(attempt) + " of " + std::to_string(kStartAttempts) + ": " + why;
    wm_.stop();
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
    xvfb_.stop();
  }
  whyNot = reasons;
  stop();
  return false;
}

bool XDisplay::startServer(std::string& whyNot) {
  // The server picks a free display number itself and writes it to the
  // pipe once it accepts clients, so test programs started side by side,
  // here or in other checkouts, never take the same one. -noreset: the
  // server must not reset when its only client so far goes away, or a
  // client connecting at that moment is refused.
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    whyNot = std::string("no pipe for the X server: ") + std::strerror(errno);
    return false;
  }
  const std::string log = workDir_ + "/Xvfb.log";
  const bool started = xvfb_.start({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-noreset", "-nolisten",
                                    "tcp", "-screen", "0",
                                    std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24"},
                                   {}, log, pipeFds[1]);
  close(pipeFds[1]);
  const std::string number = started ? firstLineFrom(pipeFds[0], xvfb_, kStartLimit) : std::string();
  close(pipeFds[0]);
  if (number.empty()) {
    whyNot = xvfb_.running() ? "Xvfb gave no display number within " + std::to_string(kStartLimit.count()) + " s"
                             : "Xvfb ended (" + xvfb_.howItEnded() + ")";
    whyNot += tailOf(log);
    return false;
  }
  name_ = ":" + number;
  int screen = 0;
  connection_ = xcb_connect(name_.c_str(), &screen);
  if (xcb_connection_has_error(connection_)) {
    whyNot = "the X server on " + name_ + " refused a connection" + tailOf(log);
    return false;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
  root_ = it.data->root;
  return true;
}

bool XDisplay::startWindowManager(std::string& whyNot) {
  // openbox runs its start-up command only when its start-up has ended: a
  // window shown before then is never managed, and the property the window
  // manager announces itself with is set long before.
  const std::string marker = workDir_ + "/openbox-started";
  const std::string log = workDir_ + "/openbox.log";
  std::error_code ignored;
  std::filesystem::remove(marker, ignored);
  if (!wm_.start({"openbox", "--sm-disable", "--startup", "touch " + marker},
                 {"DISPLAY=" + name_, "XDG_CONFIG_HOME=" + workDir_ + "/config"}, log)) {
    whyNot = std::string("openbox could not be started: ") + std::strerror(errno);
    return false;
  }
  if (pollUntil([&] { return std::filesystem::exists(marker, ignored); }, [&] { return !wm_.running(); },
                kStartLimit))
    return true;
  whyNot = wm_.running() ? "openbox did not finish starting on " + name_ + " within " +
                               std::to_string(kStartLimit.count()) + " s"
                         : "openbox ended while starting on " + name_ + " (" + wm_.howItEnded() + ")";
  whyNot += tailOf(log);
  return false;
}

bool XDisplay::takeKeyboard(std::string& whyNot) {
  // The first key sent to a fresh server gives it the test keyboard's map;
  // openbox then drops its key bindings and takes them again, and a key
  // arriving in between goes to the window instead (Alt+F4 would be typed,
  // not close). So a harmless key goes first, then a bound key is pressed
  // until openbox acts on it: its bindings are back, for the new map.
  const long home = currentDesktop();
  if (home < 0) {
    whyNot = "openbox set no current desktop on " + name_;
    return false;
  }
  if (run({"xdotool", "key", "shift"}).empty()) {
    whyNot = "xdotool could not send a key on " + name_;
    return false;
  }
  const auto end = Clock::now() + kStartLimit;
  bool moved = false;
  while (!moved && Clock::now() < end && wm_.running()) {
    run({"xdotool", "key", "ctrl+alt+Right"});
    moved = pollUntil([&] { return currentDesktop() != home; }, [&] { return !wm_.running(); }, seconds(1));
  }
  if (!moved) {
    whyNot = "openbox never acted on Ctrl+Alt+Right on " + name_ + " (" +
             (wm_.running() ? "its key bindings were not taken" : "it ended: " + wm_.howItEnded()) + ")" +
             tailOf(workDir_ + "/openbox.log");
    return false;
  }
  run({"xdotool", "set_desktop", std::to_string(home)});
  if (!pollUntil([&] { return currentDesktop() == home; }, [&] { return !wm_.running(); }, kStartLimit)) {
    whyNot = "openbox did not go back to its first desktop on " + name_;
    return false;
  }
  return true;
}

bool XDisplay::check(std::string& whyNot) {
  if (!xvfb_.running() || !connection_ || xcb_connection_has_error(connection_)) {
    whyNot = "the X server on " + name_ + " has gone (" + xvfb_.howItEnded() + ")" + tailOf(workDir_ + "/Xvfb.log");
    return false;
  }
  if (!withWindowManager_ || wm_.running()) return true;
  const std::string ended = wm_.howItEnded();
  std::string why;
  if (startWindowManager(why) && takeKeyboard(why)) return true;
  whyNot = "openbox ended (" + ended + ") and could not be started again: " + why;
  return false;
}

void XDisplay::stop() {
  if (connection_) xcb_disconnect(connection_);
  connection_ = nullptr;
  root_ = 0;
  wm_.stop();
  xvfb_.stop();
  if (!workDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(workDir_, ignored);
    workDir_.clear();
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
  if (pid < 0) {
    close(out[0]);
    return {};
  }
  // A tool that hangs (a server that stopped answering) must not hang the
  // test: past the limit it is killed and counts as failed.
  std::string text;
  bool timedOut = false;
  const auto end = Clock::now() + kToolLimit;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const int ready = poll(&p, 1, 100);
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0) {
      char buf[4096];
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
    } else if (Clock::now() > end) {
      timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
  }
  close(out[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return text.empty() ? std::string("\n") : text;
}

unsigned long XDisplay::rootProperty(const char* atomName, unsigned int type, bool& found) const {
  found = false;
  if (!connection_ || xcb_connection_has_error(connection_)) return 0;
  Freed<xcb_intern_atom_reply_t> atom{
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, static_cast<uint16_t>(std::strlen(atomName)), atomName), nullptr)};
  if (!atom.reply || atom.reply->atom == XCB_ATOM_NONE) return 0;
  Freed<xcb_get_property_reply_t> prop{xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, root_, atom.reply->atom, type, 0, 1), nullptr)};
  if (!prop.reply || prop.reply->type != type || xcb_get_property_value_length(prop.reply) < 4) return 0;
  found = true;
  return *static_cast<const uint32_t*>(xcb_get_property_value(prop.reply));
}

unsigned long XDisplay::activeWindow() const {
  bool found = false;
  return rootProperty("_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, found);
}

long XDisplay::currentDesktop() const {
  bool found = false;
  const unsigned long desktop = rootProperty("_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, found);
  return found ? static_cast<long>(desktop) : -1;
}

bool XDisplay::viewable(unsigned long window) const {
  if (!connection_ || xcb_connection_has_error(connection_) || window == 0) return false;
  xcb_generic_error_t* error = nullptr;
  Freed<xcb_get_window_attributes_reply_t> attributes{xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, static_cast<xcb_window_t>(window)), &error)};
  std::free(error);
  return attributes.reply && attributes.reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

unsigned long XDisplay::focusWindow() const {
  if (!connection_ || xcb_connection_has_error(connection_)) return 0;
  Freed<xcb_get_input_focus_reply_t> focus{
      xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)};
  return focus.reply ? focus.reply->focus : 0;
}

bool XDisplay::origin(unsigned long window, int& x, int& y) const {
  if (!connection_ || xcb_connection_has_error(connection_) || window == 0) return false;
  xcb_generic_error_t* error = nullptr;
  Freed<xcb_translate_coordinates_reply_t> at{xcb_translate_coordinates_reply(
      connection_,
      xcb_translate_coordinates(connection_, static_cast<xcb_window_t>(window), static_cast<xcb_window_t>(root_),
                                0, 0),
      &error)};
  std::free(error);
  if (!at.reply) return false;
  x = at.reply->dst_x;
  y = at.reply->dst_y;
  return true;
}

bool XDisplay::askWindowState(unsigned long window, bool add, const char* state1, const char* state2) const {
  if (!connection_ || xcb_connection_has_error(connection_) || window == 0) return false;
  const auto atom = [this](const char* name) -> xcb_atom_t {
    if (!name) return xcb_atom_t{XCB_ATOM_NONE};
    Freed<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr)};
    return reply.reply ? reply.reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  };
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window);
  message.type = atom("_NET_WM_STATE");
  message.data.data32[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
  message.data.data32[1] = atom(state1);
  message.data.data32[2] = atom(state2);
  message.data.data32[3] = 2;  // from a pager or the user, as the title bar's buttons
  if (message.type == XCB_ATOM_NONE || message.data.data32[1] == XCB_ATOM_NONE) return false;
  xcb_send_event(connection_, 0, static_cast<xcb_window_t>(root_),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  return xcb_flush(connection_) > 0;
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
  return x ? x->activeWindow() : 0;
}

bool xViewable(unsigned long window) {
  XDisplay* x = xDisplay();
  return x && x->viewable(window);
}

unsigned long xFocusWindow() {
  XDisplay* x = xDisplay();
  return x ? x->focusWindow() : 0;
}

bool xOrigin(unsigned long window, int& x, int& y) {
  XDisplay* d = xDisplay();
  return d && d->origin(window, x, y);
}

}  // namespace testing_support
