/*
 * Works the copy option dialog by mouse and keyboard and checks the answer it leaves in
 * HINFO1::CopyOption, 1 for two columns and 2 for one. That value is shared state, so each case
 * sets it before the dialog is built and reads it after the dialog has closed.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "platform/units.h"
#include "recipe_window/dialogs/copyfrm1.h"
#include "shared/hinfo1.h"
#include "support/scripted_desktop.h"

TEST(Copyfrm1, TheChoiceStandsHoweverTheDialogCloses) {
  struct Case {
    const char* how;
    std::function<void(Copyfrm1&)> act;
    int option;
  };
  // Esc and the close box do not cancel: the option selected last is the answer, just as with OK.
  const Case cases[] = {
      {"OK at once", [](Copyfrm1& f) { QTest::mouseClick(f.SSCommand1, Qt::LeftButton); }, 1},
      {"one column, close box",
       [](Copyfrm1& f) {
         QTest::mouseClick(f.SSOption1[1], Qt::LeftButton);
         f.close();
       },
       2},
      {"one column, Esc",
       [](Copyfrm1& f) {
         QTest::mouseClick(f.SSOption1[1], Qt::LeftButton);
         QTest::keyClick(&f, Qt::Key_Escape);
       },
       2},
      {"one column, then two again, OK",
       [](Copyfrm1& f) {
         QTest::mouseClick(f.SSOption1[1], Qt::LeftButton);
         QTest::mouseClick(f.SSOption1[0], Qt::LeftButton);
         QTest::mouseClick(f.SSCommand1, Qt::LeftButton);
       },
       1},
      {"one column chosen by the keyboard",
       [](Copyfrm1& f) {
         f.SSOption1[0]->setFocus();
         // In a group of radio buttons the arrow key both moves the focus and selects the next
         // button, so no click is needed.
         QTest::keyClick(f.SSOption1[0], Qt::Key_Down);
         QTest::keyClick(&f, Qt::Key_Return);
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    testing_support::ScriptedDesktop desktop;
    HINFO1::ResetAll();
    // Set after the reset and to the other value, so that the 1 expected below can only come from
    // building the dialog.
    HINFO1::CopyOption = 2;  // the last showing's answer
    Copyfrm1 f;
    EXPECT_EQ(HINFO1::CopyOption, 1);  // every showing starts from two columns
    EXPECT_TRUE(f.SSOption1[0]->isChecked());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    c.act(f);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(HINFO1::CopyOption, c.option);
    EXPECT_TRUE(desktop.callsOf(testing_support::DesktopCall::MsgBox).empty());
  }
}

TEST(Copyfrm1, SitsCentredOnTheMainScreenAHundredTwipsLow) {
  testing_support::ScriptedDesktop desktop;
  HINFO1::ResetAll();
  HINFO1::MainWidth = 12000;
  HINFO1::MainHeight = 9000;
  Copyfrm1 f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const QRect outer = f.frameGeometry();
  // The left edge plus half the outer width is the centre, and half of 12000 is 6000. The
  // tolerance of 15 twips is one pixel at 96 dpi.
  EXPECT_NEAR(platform::pixelsToTwips(outer.x()) + platform::pixelsToTwips(outer.width()) / 2.0,
              6000, 15);
  EXPECT_NEAR(platform::pixelsToTwips(outer.y()) + platform::pixelsToTwips(outer.height()) / 2.0,
              4500 + 100, 15);
  EXPECT_EQ(f.windowTitle(), "Recipe Ingredients Copy Option");
  EXPECT_EQ(f.SSOption1[1]->text(), "Copy Ingredients in One Column");
  EXPECT_EQ(f.findChild<QRadioButton*>("SSOption1(1)"), f.SSOption1[1]);
}
