// The stand-ins for the desktop run time's controls read with the roles a
// screen reader expects of those controls, and their states.
#include <QAccessible>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "recipe_window/window/form5_fixture.h"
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
