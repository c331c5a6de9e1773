/*
 * Runs a private session bus, an accessibility bus launcher and a separate reader process, and
 * turns the reader's JSON answers about this process's own windows into BusNode trees and test
 * assertions. start() brings up the two daemons. The reader starts later, on the first ask(),
 * which sends one command line and runs the Qt event loop until one line comes back. A widget is
 * addressed by its chain of child indices in the accessibility tree, worked out in this process
 * and sent to the reader. Application events are handled during these waits, so widgets can change
 * in the middle of a call.
 */
#include "support/accessibility_bus.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

namespace testing_support {
namespace {

// A quiet machine needs a small part of these; a loaded one may need much
// more, and a limit that is reached fails the test with what was seen.
constexpr std::chrono::seconds kStartLimit{60};  // the session bus giving its address
constexpr int kReplyLimitMs = 180000;            // the reader answering one command (a whole tree)
// Bounds two waits: the first successful read of the application, and the first focus event in
// listenToFocusEvents().
constexpr int kAppearLimitMs = 60000;            // the application showing on the bus

// start() goes through the whole list, so where both are installed the later entry is used.
const char* const kLaunchers[] = {"/usr/libexec/at-spi-bus-launcher",
                                  "/usr/lib/at-spi2-core/at-spi-bus-launcher"};

// Runs the event loop for a moment: what the reader waits on keeps moving.
void letEventsRun(int ms) {
  // Pending events and timers of the application are handled here, so accessible interfaces
  // fetched before this call should be queried again after it.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A missing key or a value that is no array reads as an empty array, so the result is then empty
// rather than an error.
std::vector<std::string> strings(const QJsonValue& v) {
  std::vector<std::string> out;
  for (const QJsonValue& s : v.toArray()) out.push_back(s.toString().toStdString());
  return out;
}

// Missing keys fall back to empty strings and zero. The has... flags record whether the key was
// there at all, which keeps an empty text or a value of 0 apart from a node without that
// interface.
BusNode nodeFrom(const QJsonObject& o) {
  BusNode n;
  n.path = o.value("path").toString().toStdString();
  n.role = o.value("role").toString().toStdString();
  n.name = o.value("name").toString().toStdString();
  n.description = o.value("description").toString().toStdString();
  n.states = strings(o.value("states"));
  n.interfaces = strings(o.value("interfaces"));
  n.hasText = o.contains("text");
  n.text = o.value("text").toString().toStdString();
  n.hasValue = o.contains("value");
  n.value = o.value("value").toDouble();
  n.hasSelection = o.contains("selected");
  n.selected = strings(o.value("selected"));
  n.labelledBy = strings(o.value("labelledBy"));
  n.actions = strings(o.value("actions"));
  const QJsonArray e = o.value("extents").toArray();
  // Anything but four numbers leaves the rectangle null. The four are taken as x, y, width and
  // height.
  if (e.size() == 4) n.extents = QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt());
  // Taken from its own key and not from the children below, so it can be larger than
  // children.size() when the read stopped at its depth limit.
  n.childCount = o.value("childCount").toInt();
  for (const QJsonValue& c : o.value("children").toArray())
    n.children.push_back(nodeFrom(c.toObject()));
  return n;
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
  return out;
}

}  // namespace

bool BusNode::is(const std::string& state) const {
  return std::find(states.begin(), states.end(), state) != states.end();
}

bool BusNode::hasInterface(const std::string& interface) const {
  return std::find(interfaces.begin(), interfaces.end(), interface) != interfaces.end();
}

// The result points into this tree: it dangles once the root node is destroyed or read into again.
const BusNode* BusNode::find(const std::function<bool(const BusNode&)>& match) const {
  if (match(*this)) return this;
  for (const BusNode& c : children)
    if (const BusNode* found = c.find(match)) return found;
  return nullptr;
}

const BusNode* BusNode::find(const std::string& role_, const std::string& name_) const {
  return find([&](const BusNode& n) { return n.role == role_ && n.name == name_; });
}

// Gives the nodes in the order find() visits them, parent before children. The pointers live as
// long as the tree they point into.
std::vector<const BusNode*> BusNode::all(const std::function<bool(const BusNode&)>& match) const {
  std::vector<const BusNode*> out;
  if (match(*this)) out.push_back(this);
  for (const BusNode& c : children) {
    auto more = c.all(match);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

std::vector<std::string> BusNode::chosenItems() const {
  // An empty selection is an answer too: a node with the Selection interface never falls through
  // to the state marks below.
  if (hasSelection) return selected;
  std::vector<std::string> out;
  for (const BusNode& c : children)
    if (c.is("selected")) out.push_back(c.name);
  // A combo box holds its items one level further down, in a list or menu child. With combo box >
  // list > {"A", "B" selected}, the first loop finds nothing and this one gives {"B"}.
  if (out.empty() && role == "combo box")
    for (const BusNode& c : children)
      if (c.role == "list" || c.role == "menu")
        for (const BusNode& item : c.children)
          if (item.is("selected")) out.push_back(item.name);
  return out;
}

// Optional parts appear only where their flag or list is set, so text "" in a message means an
// empty text and not a missing Text interface.
std::string BusNode::describe() const {
  std::ostringstream s;
  s << "[" << path << "] " << role << " \"" << name << "\"";
  if (!labelledBy.empty()) s << " labelled by \"" << joined(labelledBy) << "\"";
  s << " {" << joined(states) << "} interfaces {" << joined(interfaces) << "}";
  if (hasText) s << " text \"" << text << "\"";
  if (hasValue) s << " value " << value;
  if (hasSelection) s << " selected {" << joined(selected) << "}";
  if (!actions.empty()) s << " actions {" << joined(actions) << "}";
  return s.str();
}

AccessibilityBus::AccessibilityBus() = default;

AccessibilityBus::~AccessibilityBus() { stop(); }

bool AccessibilityBus::start(const std::string& display, std::string& whyNot) {
  // Makes a repeated start() begin from nothing: old processes, addresses and folder are gone
  // before new ones are made.
  stop();
  toolsMissing_ = false;
  display_ = display;
  const char* launcher = nullptr;
  for (const char* l : kLaunchers)
    if (isInstalled(l)) launcher = l;
  if (!isInstalled("dbus-daemon") || !launcher) {
    // Set only for the missing daemon programs, which lets a test skip. The failures further down
    // leave it false, so they count as real failures.
    toolsMissing_ = true;
    whyNot =
        "dbus-daemon or at-spi-bus-launcher is not installed (Debian packages dbus-daemon, "
        "at-spi2-core)";
    return false;
  }
  if (!isInstalled(TAV_ATSPI_READER)) {
    whyNot = std::string("the bus reader ") + TAV_ATSPI_READER + " was not built";
    return false;
  }
  // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char dir[] = "/tmp/tav-a11y-XXXXXX";
  if (!mkdtemp(dir)) {
    whyNot = std::string("no temporary folder for the buses: ") + std::strerror(errno);
    return false;
  }
  // From here on stop() knows the folder, and the failure paths below call it to remove what was
  // made so far.
  workDir_ = dir;
  // The daemons keep their sockets in a runtime folder of their own.
  const std::string runtime = "XDG_RUNTIME_DIR=" + workDir_;

  int pipeFds[2];
  // Close-on-exec keeps both ends out of processes started with a plain exec. Only the write end
  // is handed on, by name, to the daemon.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    whyNot = std::string("no pipe for the session bus: ") + std::strerror(errno);
    stop();
    return false;
  }
  const std::string sessionLog = workDir_ + "/session-bus.log";
  // The daemon is told the descriptor's number on its command line, so the same number has to be
  // open in the child. --nofork keeps the daemon in the process that session_ started, so that
  // stopping session_ ends it.
  const bool started = session_.start(
      {"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(pipeFds[1])},
      {runtime}, sessionLog, pipeFds[1]);
  // As long as this process holds the write end, the read end cannot reach end of file. Closing it
  // lets a daemon that dies early show up as an empty address.
  close(pipeFds[1]);
  sessionAddress_ = started ? firstLineFrom(pipeFds[0], session_, kStartLimit) : std::string();
  close(pipeFds[0]);
  if (sessionAddress_.empty()) {
    // The log has to be read into the message before stop(), which deletes the folder it lies in.
    whyNot = "the session bus gave no address (" + session_.howItEnded() + ")" + tailOf(sessionLog);
    stop();
    return false;
  }
  // The launcher owns org.a11y.Bus on the session bus, starts the
  // accessibility bus and its registry, and tells the X display where that
  // bus is; the settings it reads stay in memory.
  if (!launcher_.start({launcher, "--launch-immediately"},
                       {"DBUS_SESSION_BUS_ADDRESS=" + sessionAddress_, runtime,
                        "GSETTINGS_BACKEND=memory", "DISPLAY=" + display_},
                       workDir_ + "/launcher.log")) {
    whyNot = std::string("at-spi-bus-launcher could not be started: ") + std::strerror(errno);
    stop();
    return false;
  }
  return true;
}

// Meaningful only after a successful start(): before that the address is empty and the first entry
// names no bus.
std::vector<std::string> AccessibilityBus::applicationEnvironment() const {
  return {"DBUS_SESSION_BUS_ADDRESS=" + sessionAddress_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
}

// Ends the processes in the reverse order of their dependence: the reader and the launcher are
// both clients of the session bus, so that one goes last. It can be called repeatedly or after a
// half-finished start(), as the descriptor and folder are tested first and then reset.
void AccessibilityBus::stop() {
  if (readerFd_ >= 0) close(readerFd_);  // the reader ends at the end of its commands
  readerFd_ = -1;
  reader_.stop();
  launcher_.stop();  // it ends the accessibility bus, and the registry with it
  session_.stop();
  sessionAddress_.clear();
  // The next start() brings a new bus on which the application has not been seen, so read() must
  // again be willing to wait for it.
  appSeen_ = false;
  if (!workDir_.empty()) {
    std::error_code ignored;
    // The overload with an error code reports a failed removal instead of throwing, which matters
    // because the destructor comes through here.
    std::filesystem::remove_all(workDir_, ignored);
    workDir_.clear();
  }
}

bool AccessibilityBus::startReader(std::string& whyNot) {
  int fds[2];
  // A socket pair carries both directions on one descriptor, so commands go out and answers come
  // back over readerFd_.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    whyNot = std::string("no socket for the bus reader: ") + std::strerror(errno);
    return false;
  }
  const bool started =
      reader_.start({TAV_ATSPI_READER, "--fd", std::to_string(fds[1])},
                    {"DBUS_SESSION_BUS_ADDRESS=" + sessionAddress_, "DISPLAY=" + display_},
                    workDir_ + "/reader.log", fds[1]);
  // Only the reader may keep its end open. Otherwise its exit would not be seen as end of file in
  // ask(), which would then wait out the whole time limit.
  close(fds[1]);
  if (!started) {
    close(fds[0]);
    whyNot = std::string("the bus reader could not be started: ") + std::strerror(errno);
    return false;
  }
  // Set only on success, so a failed start leaves -1 and the next ask() tries again.
  readerFd_ = fds[0];
  return true;
}

::testing::AssertionResult AccessibilityBus::ask(const std::string& command, std::string& reply) {
  if (sessionAddress_.empty())
    return ::testing::AssertionFailure() << "the accessibility bus is not running";
  std::string why;
  // Started on demand, both for the first command and after an earlier failure closed the
  // descriptor.
  if (readerFd_ < 0 && !startReader(why)) return ::testing::AssertionFailure() << why;
  // The newline ends the command, so a command must not hold one itself: the rest would be sent as
  // a second command, and answers would no longer match questions.
  const std::string line = command + "\n";
  // A write may take only part of the line. `done` counts the bytes already sent, and an
  // interrupted write is repeated from the same place.
  for (size_t done = 0; done < line.size();) {
    const ssize_t n = ::write(readerFd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      return ::testing::AssertionFailure() << "the bus reader has gone (" << reader_.howItEnded()
                                           << ")" << tailOf(workDir_ + "/reader.log");
    done += static_cast<size_t>(n);
  }
  // The answer needs the event loop: the reader's calls are answered by
  // Qt's bridge in this thread.
  std::string received;
  bool ended = false, timedOut = false;
  QEventLoop loop;
  QSocketNotifier readable(readerFd_, QSocketNotifier::Read);
  QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
    char buf[65536];
    const ssize_t n = ::read(readerFd_, buf, sizeof buf);
    // Nothing is lost by returning: the notifier fires again while data is still waiting.
    if (n < 0 && errno == EINTR) return;
    if (n <= 0)
      ended = true;
    else
      received.append(buf, static_cast<size_t>(n));
    // An answer may come in pieces. One of 100000 bytes needs at least two reads of this
    // 65536-byte buffer, and the loop goes on until the piece with the newline has arrived.
    if (ended || received.find('\n') != std::string::npos) loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  limit.start(kReplyLimitMs);
  loop.exec();
  // Judged by the newline and not by the flags, so an answer that was completed just as the limit
  // ran out or the reader ended still counts.
  if (received.find('\n') == std::string::npos) {
    // The reader is out of step from here on: a fresh one answers the next.
    close(readerFd_);
    // Without dropping the connection, a late answer to this command would be taken as the answer
    // to the next one.
    readerFd_ = -1;
    reader_.stop();
    return ::testing::AssertionFailure()
           << "the bus reader " << (timedOut ? "gave no answer in time" : "ended") << " to \""
           << command << "\"" << tailOf(workDir_ + "/reader.log");
  }
  reply = received.substr(0, received.find('\n'));
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult AccessibilityBus::read(const std::string& path, BusNode& out,
                                                  int depth) {
  // For process 4242 and the path "0.3.1" at depth 0 this gives "read 4242 0.3.1 0". The
  // application's empty path is sent as "-", because an empty field would vanish between the
  // spaces.
  const std::string command = "read " + std::to_string(getpid()) + " " +
                              (path.empty() ? "-" : path) + " " + std::to_string(depth);
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    std::string reply;
    if (auto asked = ask(command, reply); !asked) return asked;
    const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
    if (answer.contains("node")) {
      // Once the application has answered, a later "no application" is no longer a matter of
      // waiting and fails at once.
      appSeen_ = true;
      out = nodeFrom(answer.value("node").toObject());
      return ::testing::AssertionSuccess();
    }
    const std::string error = answer.value("error").toString().toStdString();
    // The application registers on the bus a while after it starts.
    const bool notYet = !appSeen_ && error.rfind("no application", 0) == 0;
    // Tested after the attempt, so at least one command is sent however short the limit. An error
    // other than the missing application ends the wait at once.
    if (!notYet || waited.elapsed() > kAppearLimitMs)
      return ::testing::AssertionFailure()
             << "the bus reader says: " << (error.empty() ? reply : error)
             << tailOf(workDir_ + "/launcher.log");
    // The pause runs the event loop, since the application's registration takes place in this same
    // process and a plain sleep would hold it up.
    letEventsRun(20);
  }
}

::testing::AssertionResult AccessibilityBus::application(BusNode& out, int depth) {
  return read("", out, depth);
}

// Climbs from the widget to the application, noting each node's index in its parent, then writes
// the indices in reverse. Steps {1, 3, 0} become "0.3.1", and the application itself would give
// "". On failure `path` keeps its old value.
bool AccessibilityBus::pathOf(const QWidget* widget, std::string& path) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
  std::vector<int> steps;
  while (node && node->role() != QAccessible::Application) {
    QAccessibleInterface* parent = node->parent();
    const int index = parent ? parent->indexOfChild(node) : -1;
    // A node that has no parent, or that its parent does not list, cannot be reached from the
    // application by indices.
    if (index < 0) return false;
    steps.push_back(index);
    node = parent;
  }
  // Reached for a widget without an accessible interface, where the loop never ran.
  if (!node) return false;
  path.clear();
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    path += (path.empty() ? "" : ".") + std::to_string(*it);
  return true;
}

::testing::AssertionResult AccessibilityBus::read(const QWidget* widget, BusNode& out, int depth) {
  std::string path;
  const std::string objectName = widget->objectName().toStdString();
  // The path is worked out anew for each read, because indices shift when siblings are added or
  // removed.
  if (!pathOf(widget, path))
    return ::testing::AssertionFailure() << objectName << " has no place in the accessibility tree";
  if (auto read_ = read(path, out, depth); !read_)
    return read_ << " (reading " << objectName << ")";
  // The tree may have changed between finding the place and reading it.
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
  // Queried again rather than kept from before, as read() ran the event loop. The name is the
  // check that the indices still led to this widget.
  const std::string name = node ? node->text(QAccessible::Name).toStdString() : std::string();
  if (out.name != name)
    return ::testing::AssertionFailure() << "the bus gives " << out.describe() << " where "
                                         << objectName << " (named \"" << name << "\") stands";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult AccessibilityBus::command(const std::string& command) {
  std::string reply;
  if (auto asked = ask(command, reply); !asked) return asked;
  // A reply that is not valid JSON parses to an empty object, so it has no "done" and is reported
  // as a failure with an empty reason.
  const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
  if (answer.contains("done")) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the bus reader says: " << answer.value("error").toString().toStdString();
}

::testing::AssertionResult AccessibilityBus::placeOf(const QWidget* widget, std::string& path) {
  if (!pathOf(widget, path))
    return ::testing::AssertionFailure()
           << widget->objectName().toStdString() << " has no place in the accessibility tree";
  BusNode node;
  // The node's content is thrown away. The read is there for its name check, and it also waits for
  // an application that is not on the bus yet.
  return read(widget, node);
}

::testing::AssertionResult AccessibilityBus::doAction(const std::string& path,
                                                      const std::string& action) {
  // Gives for instance "do 4242 0.3.1 Press".
  return command("do " + std::to_string(getpid()) + " " + (path.empty() ? "-" : path) + " " +
                 action);
}

::testing::AssertionResult AccessibilityBus::doAction(const QWidget* widget,
                                                      const std::string& action) {
  std::string path;
  if (auto found = placeOf(widget, path); !found) return found;
  return doAction(path, action);
}

::testing::AssertionResult AccessibilityBus::command(const QWidget* widget, const std::string& verb,
                                                     const std::string& args) {
  std::string path;
  if (auto found = placeOf(widget, path); !found) return found;
  // The arguments come last on the line: insertText() at offset 5 with "abc" becomes "insert 4242
  // 0.3.1 5 abc".
  return command(verb + " " + std::to_string(getpid()) + " " + (path.empty() ? "-" : path) + " " +
                 args);
}

::testing::AssertionResult AccessibilityBus::insertText(const QWidget* widget, int offset,
                                                        const std::string& text) {
  return command(widget, "insert", std::to_string(offset) + " " + text);
}

::testing::AssertionResult AccessibilityBus::setText(const QWidget* widget,
                                                     const std::string& text) {
  return command(widget, "settext", text);
}

::testing::AssertionResult AccessibilityBus::setValue(const QWidget* widget, double value) {
  // std::to_string writes a double with six decimals, so 2.5 is sent as "2.500000" and finer
  // digits are rounded away.
  return command(widget, "value", std::to_string(value));
}

::testing::AssertionResult AccessibilityBus::selectRow(const QWidget* widget, int row) {
  return command(widget, "selectrow", std::to_string(row));
}

::testing::AssertionResult AccessibilityBus::selectText(const QWidget* widget, int start, int end) {
  return command(widget, "selecttext", std::to_string(start) + " " + std::to_string(end));
}

::testing::AssertionResult AccessibilityBus::waitFor(
    const QWidget* widget, const std::function<bool(const BusNode&)>& holds, BusNode* last,
    int depth, int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  BusNode node;
  for (;;) {
    // A failed read ends the wait at once. Only a node that was read but does not satisfy `holds`
    // is tried again.
    if (auto read_ = read(widget, node, depth); !read_) return read_;
    // Stored before the test, so the caller has the latest reading after a timeout as well as
    // after success.
    if (last) *last = node;
    if (holds(node)) return ::testing::AssertionSuccess();
    // Comes after the test of `holds`, so the condition is tried at least once even with a timeout
    // of 0.
    if (waited.elapsed() > timeoutMs)
      return ::testing::AssertionFailure() << "the bus still gives " << node.describe();
    letEventsRun(20);
  }
}

::testing::AssertionResult AccessibilityBus::listenToFocusEvents() {
  // The application shows on the bus a while after it starts.
  BusNode app;
  // Depth 0 reads the application node alone, which is enough to wait for its registration before
  // a listener is set up for it.
  if (auto there = application(app, 0); !there) return there;
  std::string reply;
  if (auto asked = ask("listen " + std::to_string(getpid()), reply); !asked) return asked;
  if (const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
      !answer.contains("done"))
    return ::testing::AssertionFailure()
           << "the bus reader says: " << answer.value("error").toString().toStdString();
  // The bridge learns of the listener by a signal of the bus's registry,
  // which comes in its own time: a focus event of the application's own
  // (which moves nothing) is sent until the reader gets one.
  const std::string root = objectPathOf(QAccessible::queryAccessibleInterface(qApp));
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    // The event can live on the stack because updateAccessibility() does not take ownership of it.
    QAccessibleEvent probe(qApp, QAccessible::Focus);
    QAccessible::updateAccessibility(&probe);
    std::vector<BusFocusEvent> events;
    // Each call empties what the reader has gathered, so events from real widgets that arrive
    // during this wait are dropped along with the probes.
    if (auto got = focusEvents(events); !got) return got;
    if (std::any_of(events.begin(), events.end(),
                    [&](const BusFocusEvent& e) { return e.path == root; }))
      return ::testing::AssertionSuccess();
    if (waited.elapsed() > kAppearLimitMs)
      return ::testing::AssertionFailure() << "the application sends no focus events to a listener";
    letEventsRun(20);
  }
}

::testing::AssertionResult AccessibilityBus::focusEvents(std::vector<BusFocusEvent>& out) {
  std::string reply;
  if (auto asked = ask("events " + std::to_string(getpid()), reply); !asked) return asked;
  const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
  if (!answer.contains("events"))
    return ::testing::AssertionFailure()
           << "the bus reader says: " << answer.value("error").toString().toStdString();
  // Cleared only after a good answer, so on failure the caller's earlier events are still there.
  out.clear();
  for (const QJsonValue& v : answer.value("events").toArray()) {
    const QJsonObject e = v.toObject();
    // A missing "detail1" reads as 0. For a "focus:" event that makes no difference, as gained()
    // goes by the type first.
    out.push_back({e.value("type").toString().toStdString(), e.value("detail1").toInt(),
                   e.value("path").toString().toStdString()});
  }
  return ::testing::AssertionSuccess();
}

namespace {
// Qt's bridge names each interface by its id under this path; the
// application itself is "root".
const std::string kObjectPathPrefix = "/org/a11y/atspi/accessible/";
}  // namespace

// The inverse of interfaceAt(): id 17 becomes the prefix followed by "17". A null node gives an
// empty string, which interfaceAt() turns back into null.
std::string AccessibilityBus::objectPathOf(QAccessibleInterface* node) {
  if (!node) return {};
  if (node->role() == QAccessible::Application) return kObjectPathPrefix + "root";
  return kObjectPathPrefix + std::to_string(QAccessible::uniqueId(node));
}

std::string AccessibilityBus::objectPathOf(const QWidget* widget) {
  return objectPathOf(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)));
}

QAccessibleInterface* AccessibilityBus::interfaceAt(const std::string& objectPath) {
  if (objectPath.rfind(kObjectPathPrefix, 0) != 0) return nullptr;
  const std::string id = objectPath.substr(kObjectPathPrefix.size());
  if (id == "root") return QAccessible::queryAccessibleInterface(qApp);
  char* end = nullptr;
  const unsigned long long n = std::strtoull(id.c_str(), &end, 10);
  // Both tests are needed. strtoull stops at the first character that is no digit, so "12x" leaves
  // `end` on the x, while an empty id leaves it on the terminator and would pass as 0.
  if (id.empty() || *end) return nullptr;
  return QAccessible::accessibleInterface(static_cast<QAccessible::Id>(n));
}

std::string AccessibilityBus::describeSource(const std::string& objectPath) {
  QAccessibleInterface* node = interfaceAt(objectPath);
  // The event may be older than the widget's end, so the path can name an interface that no longer
  // exists or has lost its object.
  if (!node || !node->isValid()) return objectPath + " (gone)";
  std::string out = std::string(qAccessibleRoleString(node->role())) + " \"" +
                    node->text(QAccessible::Name).toStdString() + "\"";
  // An item of a list is no object of its own: its list is named.
  const QObject* object = node->object();
  QAccessibleInterface* owner = node;
  // Climbs to the nearest ancestor that has a QObject. An item "Red" in a list then reads like
  // "Red" (in List1 QListWidget), while a node with its own object skips the loop.
  while (!object && owner) {
    owner = owner->parent();
    object = owner ? owner->object() : nullptr;
  }
  if (object)
    out += std::string(node->object() ? " (" : " (in ") + object->objectName().toStdString() + " " +
           object->metaObject()->className() + ")";
  return out;
}

// Later losses of focus are passed over: the result is where focus last arrived, not proof that it
// is still there.
std::string lastFocusGained(const std::vector<BusFocusEvent>& events) {
  for (auto e = events.rbegin(); e != events.rend(); ++e)
    if (e->gained()) return e->path;
  return {};
}

std::string describeFocusEvents(const std::vector<BusFocusEvent>& events) {
  // The bridge tells each focus twice (its state change and the focus
  // event): each is named once.
  std::string out, last;
  // std::exchange stores the new path and gives back the previous one, so only neighbouring
  // repeats are merged: gains A, A, B, A are told as A; B; A. A loss in between does not reset it,
  // because `last` changes only on a gain.
  for (const BusFocusEvent& e : events)
    if (e.gained() && std::exchange(last, e.path) != e.path)
      out += (out.empty() ? "" : "; ") + AccessibilityBus::describeSource(e.path);
  return out.empty() ? "none" : out;
}

void OnAccessibilityBus::SetUp() {
  // The display comes first because the bus launcher is started for a particular one. For both,
  // missing programs skip the test, and any other reason for their absence fails it.
  XDisplay* x = xDisplay();
  if (!x && xToolsMissing()) GTEST_SKIP() << "no real X display: " << xSkipReason();
  ASSERT_TRUE(x) << "the real X display could not be started: " << xSkipReason();
  if (!accessibilityBus() && accessibilityBusToolsMissing())
    GTEST_SKIP() << "no accessibility bus: " << accessibilityBusSkipReason();
  ASSERT_TRUE(accessibilityBus()) << "the accessibility bus could not be started: "
                                  << accessibilityBusSkipReason();
  // Runs before each test, so a display that came up but no longer passes its check fails the test
  // here rather than in its body.
  std::string why;
  ASSERT_TRUE(x->check(why)) << why;
}

}  // namespace testing_support
