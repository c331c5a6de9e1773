#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/scripted_desktop.h"

using namespace testing_support;

TEST(ScriptedDesktop, AnswersInOrderAndRecordsExactTexts) {
  ScriptedDesktop d;
  d.answerMsgBox(platform::Yes, "Save").answerInputBox("Smith");
  EXPECT_EQ(platform::desktop().msgBox("Save changes?\rNow", 3 + 32, "Recipe Files"), platform::Yes);
  EXPECT_EQ(platform::desktop().inputBox("Name", "Family Name", "Jones"), "Smith");
  platform::desktop().showHelpTopic(1000);
  auto boxes = d.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Save changes?\rNow");
  EXPECT_EQ(boxes[0].title, "Recipe Files");
  EXPECT_EQ(boxes[0].buttons, 35);
  EXPECT_EQ(d.helpTopics(), std::vector<int>{1000});
}

TEST(ScriptedDesktop, FailsOnAnUnexpectedDialog) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDesktop d;
        platform::desktop().msgBox("Surprise", 0, "Oops");
      },
      "unexpected message box");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDesktop d;
        d.answerColor(255);
        platform::desktop().msgBox("Wrong kind", 0, "Oops");
        EXPECT_EQ(platform::desktop().chooseColor(0), 255);
      },
      "unexpected message box");
}

TEST(ScriptedDesktop, FailsOnAnswersNobodyAskedFor) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDesktop d;
        d.answerMsgBox(platform::OK);
      },
      "never asked for");
}
