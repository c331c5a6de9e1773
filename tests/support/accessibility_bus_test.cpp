// The reading of the accessibility bus that the accessibility tests rely on:
// a small window of plain Qt controls read over AT-SPI from outside the
// program, and a press sent as a reader's activate command.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/accessibility_bus.h"
#include "support/x_section_program.h"

namespace {

using testing_support::BusNode;

// Checks the bus reader against plain Qt controls whose roles, names, states and relations are
// known beforehand. One window is built, shown and waited for until active. The application is
// then read as a tree and single controls are read into one reused node, so each expectation
// concerns the latest read. The button is pressed last, through the bus, and its clicked signal
// counts the result.
class AccessibilityBusReading : public testing_support::OnAccessibilityBus {};

TEST_F(AccessibilityBusReading, ReadsWhatQtServesAndPressesThroughTheActionInterface) {
  QWidget window;
  window.setObjectName("Window");
  window.setWindowTitle("Bus reading");
  auto* layout = new QVBoxLayout(&window);
  // The ampersand marks a mnemonic and is not part of the label's name on the bus, where "Colour"
  // is expected below.
  auto* label = new QLabel("&Colour", &window);
  auto* colour = new QComboBox(&window);
  colour->setObjectName("Colour");
  colour->addItems({"Red", "Green"});
  // The buddy link is what gives the combo box its labelled-by relation.
  label->setBuddy(colour);
  auto* line = new QLineEdit("milk", &window);
  line->setObjectName("Line");
  // The accessible name and the content differ on purpose: the name must read "Grocery item" while
  // the text stays "milk".
  line->setAccessibleName("Grocery item");
  auto* check = new QCheckBox("Keep", &window);
  check->setObjectName("Keep");
  check->setChecked(true);
  auto* disabled = new QPushButton("Later", &window);
  disabled->setEnabled(false);
  auto* press = new QPushButton("Count", &window);
  press->setObjectName("Count");
  int presses = 0;
  QObject::connect(press, &QPushButton::clicked, [&] { ++presses; });
  // The element type is spelled out because pointers to different widget classes would not deduce
  // to one list type.
  for (QWidget* w : std::initializer_list<QWidget*>{label, colour, line, check, disabled, press})
    layout->addWidget(w);
  window.show();
  line->setFocus();
  // Activation arrives through the event loop after show(), and the "active" and "focused" states
  // expected below depend on it.
  ASSERT_TRUE(testing_support::waitFor([&] { return testing_support::activeOnScreen(&window); }))
      << testing_support::stateOf("window", &window);

  BusNode app;
  ASSERT_TRUE(bus().application(app));
  EXPECT_EQ(app.role, "application");
  const BusNode* frame = app.find([](const BusNode& n) { return n.name == "Bus reading"; });
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->is("active")) << frame->describe();

  BusNode node;
  ASSERT_TRUE(bus().read(line, node));
  EXPECT_EQ(node.role, "text");
  EXPECT_EQ(node.name, "Grocery item");
  EXPECT_TRUE(node.hasText && node.text == "milk") << node.describe();
  EXPECT_TRUE(node.is("focused") && node.is("showing") && node.is("enabled")) << node.describe();

  ASSERT_TRUE(bus().read(check, node));
  EXPECT_EQ(node.role, "check box");
  EXPECT_TRUE(node.is("checked")) << node.describe();

  ASSERT_TRUE(bus().read(disabled, node));
  // Either state alone fails this, so both must be absent.
  EXPECT_FALSE(node.is("enabled") || node.is("sensitive")) << node.describe();

  // Qt's own reading of a combo box: its label as the relation.
  ASSERT_TRUE(bus().read(colour, node, 2));
  EXPECT_EQ(node.role, "combo box");
  EXPECT_EQ(node.labelledBy, std::vector<std::string>{"Colour"}) << node.describe();

  // A reader's activate command runs the button, once.
  ASSERT_TRUE(bus().read(press, node));
  EXPECT_EQ(node.actions.front(), "Press") << node.describe();
  ASSERT_TRUE(bus().doAction(press, "Press"));
  // The count is polled, so a click delivered after doAction has returned still counts.
  EXPECT_TRUE(testing_support::waitFor([&] { return presses == 1; })) << presses << " presses";
  // With no action of that name, the reader runs nothing and answers with an error.
  EXPECT_FALSE(bus().doAction(press, "No such action"));
}

}  // namespace
