// The stand-ins for the desktop run time's controls read with the roles a
// screen reader expects of those controls, and their states.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/controls/controls.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/wrap_button.h"
#include "support/accessibility.h"

TEST(StandInControls, ReadWithTheRolesOfTheControlsTheyStandFor) {
  Form5Fixture fx;
  TestForm5& f = fx.open();
  f.SSPanel2->show();
  f.SSPanel7->show();
  settle();
  const struct {
    QWidget* control;
    QAccessible::Role role;
    const char* name;
  } cases[] = {
      {f.SSPanel3, QAccessible::Grouping, "Current Recipe Names"},
      {f.SSPanel7, QAccessible::StaticText, "No Matching Recipes were found!"},
      {f.SSPanel1, QAccessible::Grouping, "Recipe commands"},  // no caption: its design name
      {f.Combo2, QAccessible::ComboBox, "Recipe picker"},
      {f.Combo2->line(), QAccessible::EditableText, "Recipe picker"},
      {f.SSOption1[0], QAccessible::RadioButton, "Must contain All Ingredients"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c.control);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), c.role);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.name);
  }
  // The combo box's value is the text in its line.
  f.Combo2->setText(QStringLiteral("Tomato Soup"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Combo2)->text(QAccessible::Value), "Tomato Soup");
  // Option buttons say which one is chosen.
  QTest::mouseClick(f.SSOption1[1], Qt::LeftButton);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(f.SSOption1[1])->state().checked);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(f.SSOption1[0])->state().checked);
}

TEST(StandInControls, ACaptionThatChangesIsReadAndAnnounced) {
  Form5Fixture fx;
  TestForm5& f = fx.open();
  testing_support::AccessibilityEvents events;
  fx.desktop.answerMsgBox(1, QStringLiteral("No Recipes"));
  f.mOV_Click();  // the mode panel shows the mode the card is in
  settle();
  QAccessibleInterface* mode = QAccessible::queryAccessibleInterface(f.SSPanel4);
  EXPECT_EQ(mode->role(), QAccessible::StaticText);
  EXPECT_EQ(mode->text(QAccessible::Name), f.SSPanel4->caption().trimmed());
  EXPECT_NE(mode->text(QAccessible::Name), QStringLiteral("Recipe Files"));
  bool announced = false;
  for (const auto& e : events.take(f.SSPanel4)) announced |= e.type == QAccessible::NameChanged;
  EXPECT_TRUE(announced);
}

// A button, check box, option button or frame named when it was made is
// read by the caption the program gives it later, the change is announced,
// and it keeps the role, state and press of its kind; the kit's check box and
// option button read as Qt's do.
TEST(StandInControls, NamesFollowTheCaptionsTheProgramWrites) {
  QWidget window;
  const struct {
    QWidget* control;
    std::function<void(const QString&)> setCaption;
    QAccessible::Role role;
    const char* action;  // empty: none
  } cases[] = {
      [&] {
        auto* b = shared_ui::control<platform::CheckBox>(&window, QStringLiteral("Check"),
                                                         QString(), QStringLiteral("Ingredient 1"));
        return decltype(cases[0]){b, [b](const QString& c) { b->setText(c); }, QAccessible::CheckBox,
                                  "Toggle"};
      }(),
      [&] {
        auto* b = shared_ui::named(new shared_ui::WrapButton(QStringLiteral("&Make Backup"), &window),
                                   QStringLiteral("Start"));
        return decltype(cases[0]){b, [b](const QString& c) { b->setText(c); }, QAccessible::PushButton,
                                  "Press"};
      }(),
      [&] {
        auto* b = shared_ui::control<QPushButton>(&window, QStringLiteral("Go"), QStringLiteral("&Go"),
                                                  QStringLiteral("Start the search"));
        return decltype(cases[0]){b, [b](const QString& c) { b->setText(c); }, QAccessible::PushButton,
                                  "Press"};
      }(),
      [&] {
        auto* b = shared_ui::control<platform::OptionButton>(&window, QStringLiteral("Option"),
                                                             QString(), QStringLiteral("Choice"));
        return decltype(cases[0]){b, [b](const QString& c) { b->setText(c); }, QAccessible::RadioButton,
                                  "Toggle"};
      }(),
      [&] {
        auto* g = shared_ui::control<QGroupBox>(&window, QStringLiteral("Frame"), QString(),
                                                QStringLiteral("Options"));
        return decltype(cases[0]){g, [g](const QString& c) { g->setTitle(c); }, QAccessible::Grouping, ""};
      }(),
  };
  window.show();
  settle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c.control);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), c.role);
    const QString before = i->text(QAccessible::Name);
    EXPECT_FALSE(before.isEmpty());

    testing_support::AccessibilityEvents events;
    c.setCaption(QStringLiteral("Flour => 1 1/2 Cup(s) && &Salt\r"));
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Flour => 1 1/2 Cup(s) & Salt"));
    bool announced = false;
    for (const auto& e : events.take(c.control)) announced |= e.type == QAccessible::NameChanged;
    EXPECT_TRUE(announced);
    // A caption taken away leaves the name the control was given.
    c.setCaption(QString());
    EXPECT_FALSE(i->text(QAccessible::Name).isEmpty());

    if (*c.action == 0) continue;
    const QString action =
        std::string(c.action) == "Toggle" ? QAccessibleActionInterface::toggleAction()
                                          : QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(i->actionInterface()->actionNames().contains(action));
    auto* button = static_cast<QAbstractButton*>(c.control);
    bool clicked = false;
    QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
    i->actionInterface()->doAction(action);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked; }, 5000));
    const bool checkable = c.role != QAccessible::PushButton;
    EXPECT_EQ(bool(i->state().checkable), checkable);
    EXPECT_EQ(bool(i->state().checked), checkable);
    // A disabled control offers no press.
    button->setEnabled(false);
    EXPECT_FALSE(i->actionInterface()->actionNames().contains(action));
  }
}
