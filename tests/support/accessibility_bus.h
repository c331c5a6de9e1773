#pragma once
// The accessibility bus as a screen reader meets it: what the program's
// windows carry over AT-SPI, read from outside the program through libatspi,
// the library screen readers on this desktop read with.
//
// A test program built as an ACCESSIBILITY_BUS test (tests/CMakeLists.txt)
// runs on the real X display of x_display.h with a private D-Bus session
// bus and a private accessibility bus of its own (dbus-daemon and
// at-spi-bus-launcher, started before the application; nothing of a user's
// session is used), and with Qt's AT-SPI bridge switched on
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON). The reading is done by a small
// program of ours, tav_atspi_reader, that talks libatspi: libatspi's calls
// wait for answers that the test program's Qt event loop gives, so the test
// program keeps that loop running while it waits for the reader (never a
// fixed sleep: it waits for the answer, with a limit for a loaded machine).
//
// Use:
//   class MyTest : public testing_support::OnAccessibilityBus {};
//   TEST_F(MyTest, ...) {
//     BusNode combo;
//     ASSERT_TRUE(bus().read(form->Combo1, combo));          // the control by its widget
//     EXPECT_EQ(combo.role, "combo box");
//     EXPECT_EQ(combo.name, "Drives");
//     EXPECT_TRUE(combo.is("showing"));
//     ASSERT_TRUE(bus().doAction(form->Command1, "Press"));  // a reader's activate command
//     BusNode app;
//     ASSERT_TRUE(bus().application(app));                   // the whole tree
//     const BusNode* save = app.find("push button", "Save");
//   }
// A widget is found on the bus by its place in the accessibility tree (the
// same tree Qt serves over the bus), so a test finds it by its objectName
// with findChild as usual; role and name find nodes in a tree read whole.
#include <QRect>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/x_display.h"

class QAccessibleInterface;
class QWidget;

namespace testing_support {

// One node of the tree as the bus carries it.
struct BusNode {
  std::string path;  // child indices from the application, "0.3.1" ("" is the application)
  std::string role;  // AT-SPI role name: "combo box", "push button", "list item"
  std::string name;
  std::string description;
  std::vector<std::string> states;      // "showing", "visible", "enabled", "sensitive", "focused",
                                        // "selected", "checked", "focusable", ...
  std::vector<std::string> interfaces;  // "Accessible", "Action", "Component", "Text", ...
  bool hasText = false;                 // the Text interface, and its whole content
  std::string text;
  bool hasValue = false;  // the Value interface's current value
  double value = 0;
  bool hasSelection = false;  // the Selection interface, and its selected children's names
  std::vector<std::string> selected;
  std::vector<std::string> labelledBy;  // names of the targets of its labelled-by relation
  std::vector<std::string> actions;     // the Action interface's action names
  QRect extents;                        // on the screen, from the Component interface
  int childCount = 0;
  std::vector<BusNode> children;  // as deep as it was read

  bool is(const std::string& state) const;
  bool hasInterface(const std::string& interface) const;
  // This node or the first descendant read (depth first) that `match` takes.
  const BusNode* find(const std::function<bool(const BusNode&)>& match) const;
  const BusNode* find(const std::string& role, const std::string& name) const;
  // Every node read at or under this one that `match` takes.
  std::vector<const BusNode*> all(const std::function<bool(const BusNode&)>& match) const;
  // The names of the items a reader finds chosen in it: the Selection
  // interface's selected children where it has one, else the children
  // (for a combo box, its list's children) marked selected.
  std::vector<std::string> chosenItems() const;
  // One line for failure messages: role, name, states, text, value, labels.
  std::string describe() const;
};

// A focus event the application sent over the bus, as a listener got it.
struct BusFocusEvent {
  std::string type;  // "focus:" or "object:state-changed:focused"
  int detail1 = 0;   // for the state change: 1 the focus came, 0 it went
  std::string path;  // the source's object path on the bus

  bool gained() const { return type == "focus:" || detail1 == 1; }
};

// The private buses and the reader, for the whole test program.
class AccessibilityBus {
 public:
  AccessibilityBus();
  ~AccessibilityBus();  // stops everything it started
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // Starts the session bus and the accessibility bus launcher for the X
  // display `display`; false with the reason when they could not come up
  // (toolsMissing() says whether the programs are not installed).
  bool start(const std::string& display, std::string& whyNot);
  void stop();
  bool toolsMissing() const { return toolsMissing_; }
  const std::string& sessionAddress() const { return sessionAddress_; }
  // The environment the application gets: the session bus and Qt's bridge
  // switched on ("NAME=value").
  std::vector<std::string> applicationEnvironment() const;

  // The node at `path` ("" the application), read `depth` levels down (-1:
  // all). Fails with the reader's reason.
  ::testing::AssertionResult read(const std::string& path, BusNode& out, int depth = 0);
  // This process's application, whole by default. The application shows on
  // the bus a while after it starts: this waits for it.
  ::testing::AssertionResult application(BusNode& out, int depth = -1);
  // The node of a widget (found by its place in the accessibility tree, and
  // checked by its name).
  ::testing::AssertionResult read(const QWidget* widget, BusNode& out, int depth = 0);
  // Runs the node's action named `action` through the Action interface, as a
  // reader's activate command does.
  ::testing::AssertionResult doAction(const std::string& path, const std::string& action);
  ::testing::AssertionResult doAction(const QWidget* widget, const std::string& action);
  // Puts `text` (one line, UTF-8) into the widget's node at `offset`
  // through the EditableText interface, as a reader's insert command does.
  ::testing::AssertionResult insertText(const QWidget* widget, int offset, const std::string& text);
  // A reader's other commands that change a control, each through the
  // interface a screen reader sends it by: the whole text replaced
  // (EditableText), a value set (Value), a row chosen (Table), characters
  // selected (Text). Each fails where the node lacks the interface; what
  // the command changed is for the test to see.
  ::testing::AssertionResult setText(const QWidget* widget, const std::string& text);
  ::testing::AssertionResult setValue(const QWidget* widget, double value);
  ::testing::AssertionResult selectRow(const QWidget* widget, int row);
  ::testing::AssertionResult selectText(const QWidget* widget, int start, int end);
  // Reads the widget's node until `holds` is true of it, or `timeoutMs`
  // pass; `last` gets the last reading. For what the program tells the bus
  // after an event.
  ::testing::AssertionResult waitFor(const QWidget* widget,
                                     const std::function<bool(const BusNode&)>& holds,
                                     BusNode* last = nullptr, int depth = 0, int timeoutMs = 60000);

  // The path of a widget's node: its place in the tree of accessible
  // interfaces Qt serves over the bus; empty when it has none.
  static bool pathOf(const QWidget* widget, std::string& path);

  // Focus events, as a screen reader hears them. Qt's bridge sends only the
  // events some program on the bus listens for, so a program with a
  // listener can behave differently from one without.
  //
  // Registers the reader for the focus events, as a screen reader does
  // (and as it does, for the rest of the test program: the bridge keeps
  // sending), and waits until the application sends them. The reader reads
  // nothing when an event comes. Events from before are dropped.
  ::testing::AssertionResult listenToFocusEvents();
  // The focus events the application sent since the last call (or since
  // listening began), in order. All it sent before the call are there.
  ::testing::AssertionResult focusEvents(std::vector<BusFocusEvent>& out);
  // The object path under which the bus carries an interface, a widget.
  static std::string objectPathOf(QAccessibleInterface* node);
  static std::string objectPathOf(const QWidget* widget);
  // The interface behind an object path of this application, or null.
  static QAccessibleInterface* interfaceAt(const std::string& objectPath);
  // One line for messages: the role, name and widget behind the path.
  static std::string describeSource(const std::string& objectPath);

 private:
  ::testing::AssertionResult ask(const std::string& command, std::string& reply);
  // Sends a command the reader answers with "done".
  ::testing::AssertionResult command(const std::string& command);
  // The path of the widget's node, checked by reading it.
  ::testing::AssertionResult placeOf(const QWidget* widget, std::string& path);
  // Sends "VERB PID PATH ARGS" for the widget's node.
  ::testing::AssertionResult command(const QWidget* widget, const std::string& verb,
                                     const std::string& args);
  bool startReader(std::string& whyNot);

  ChildProcess session_;
  ChildProcess launcher_;
  ChildProcess reader_;
  int readerFd_ = -1;
  std::string sessionAddress_;
  std::string display_;
  std::string workDir_;
  bool toolsMissing_ = false;
  bool appSeen_ = false;
};

// The source of the last focus gained among `events`; empty when none.
std::string lastFocusGained(const std::vector<BusFocusEvent>& events);
// The sources of every focus gained among `events`, described.
std::string describeFocusEvents(const std::vector<BusFocusEvent>& events);

// The program's buses, or null when they were not started; then
// accessibilityBusSkipReason() says why, and accessibilityBusToolsMissing()
// whether the programs are not installed (then a test may skip).
AccessibilityBus* accessibilityBus();
const std::string& accessibilityBusSkipReason();
bool accessibilityBusToolsMissing();

// A test on the real display with the accessibility bus: skipped where the
// X programs or the bus programs are not installed, failed where they are
// but could not be started.
class OnAccessibilityBus : public ::testing::Test {
 protected:
  void SetUp() override;
  AccessibilityBus& bus() { return *accessibilityBus(); }
};

}  // namespace testing_support
