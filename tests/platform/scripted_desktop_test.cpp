/*
 * Tests the scripted desktop itself: calls made on platform::desktop() must reach it, take the
 * queued answers and be recorded. Misuse is checked inside EXPECT_NONFATAL_FAILURE, which catches
 * the failure and looks for the given text in it. Those blocks build their own ScriptedDesktop, so
 * that its destruction falls inside the capture too.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/scripted_desktop.h"

using namespace testing_support;

TEST(ScriptedDesktop, AnswersInOrderAndRecordsExactTexts) {
  ScriptedDesktop d;
  d.answerMsgBox(platform::Yes, "Save").answerInputBox("Smith");
  EXPECT_EQ(platform::desktop().msgBox("Save changes?\rNow", 3 + 32, "Recipe Files"), platform::Yes);
  EXPECT_EQ(platform::desktop().inputBox("Name", "Family Name", "Jones", {}), "Smith");
  platform::desktop().showHelpTopic(1000);
  auto boxes = d.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Save changes?\rNow");
  EXPECT_EQ(boxes[0].title, "Recipe Files");
  EXPECT_EQ(boxes[0].buttons, 35);
  EXPECT_EQ(d.helpTopics(), std::vector<int>{1000});
}

// Text on its way to the clipboard: each of the model's line breaks (CR
// alone, CR LF, LF CR) becomes one LF, and a run of breaks stays that many.
TEST(ScriptedDesktop, ClipboardTextHasNewLines) {
  ScriptedDesktop d;
  const struct {
    const char* model;
    const char* clipboard;
  } cases[] = {
      {"Milk\rEggs\r", "Milk\nEggs\n"},
      {"List\r\nDate\r\n\r\nItems\r", "List\nDate\n\nItems\n"},
      {"Type: Pies\n\rRecipe: Apple\n\rIngredients:\r\n", "Type: Pies\nRecipe: Apple\nIngredients:\n"},
      {"Directions:\r\n\n\rCooking", "Directions:\n\nCooking"},
      {"a\r\rb\n\nc", "a\n\nb\n\nc"},
      {"no break\tat all", "no break\tat all"},
  };
  // Pairs are taken from the left: CR LF LF CR is two pairs and gives two LFs. CR CR and LF LF are
  // two breaks each, since equal characters do not pair.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    platform::desktop().setClipboardText(QString::fromLatin1(c.model));
    EXPECT_EQ(d.clipboardText(), QString::fromLatin1(c.clipboard));
  }
}

TEST(ScriptedDesktop, FailsOnAnUnexpectedDialog) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDesktop d;
        platform::desktop().msgBox("Surprise", 0, "Oops");
      },
      "unexpected message box");
  // A queued colour must not answer a message box. It stays queued for chooseColor; were it lost,
  // a second failure would arise, and the macro accepts exactly one.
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
  // No dialog is opened here, so the failure comes as the desktop is destroyed at the block's end.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDesktop d;
        d.answerMsgBox(platform::OK);
      },
      "never asked for");
}
