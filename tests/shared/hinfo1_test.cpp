/*
 * Runs the shared HINFO1 values and prompts against a scripted desktop, which supplies the dialog
 * answers and records the calls made. The values are static and outlive a test, so a test that
 * depends on one sets or checks it itself. The family name cases use a fresh temporary program
 * folder each, queue their answers before the call, and then compare the value in memory with the
 * stored setting.
 */
#include <gtest/gtest.h>

#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace testing_support;

TEST(Hinfo1, StartValues) {
  // These three values are made different first, so their checks after ResetAll cannot pass on
  // values that were already clear.
  HINFO1::MsgAnswer = 6;
  HINFO1::SharedMode = int32_t{1};
  HINFO1::FamilyName = "x";
  HINFO1::ResetAll();
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  EXPECT_TRUE(isEmpty(HINFO1::SharedMode));
  EXPECT_TRUE(isEmpty(HINFO1::MainBackground));
  EXPECT_EQ(HINFO1::FamilyName, "");
}

TEST(Hinfo1, ColorConflictMessage) {
  ScriptedDesktop d;
  d.answerMsgBox(platform::OK);
  HINFO1::ShowColorConflict();
  auto box = d.callsOf(DesktopCall::MsgBox).at(0);
  EXPECT_EQ(box.text, "Selected Color would cause a conflict with Text and Background Colors!");
  EXPECT_EQ(box.title, "Color Conflict");
  EXPECT_EQ(box.buttons, platform::mb::Critical);
}

TEST(Hinfo1, BusyPointerStaysUntilReset) {
  ScriptedDesktop d;
  HINFO1::ShowBusyPointer();
  EXPECT_TRUE(d.busyPointer());
  HINFO1::ShowDefaultPointer();
  EXPECT_FALSE(d.busyPointer());
}

TEST(AskFamilyName, Answers) {
  struct Case {
    const char* name;
    const char* stored;
    const char* typed;
    int deleteAnswer;  // 0: no question expected
    const char* result;
  } cases[] = {
      {"typed name", "", "Rossi", 0, "Rossi"},
      {"cut to fifteen", "", "Abcdefghijklmnopqrst", 0, "Abcdefghijklmno"},
      {"leading blanks stay", "", "  Bianchi", 0, "  Bianchi"},
      {"cancel keeps on No", "Verdi", "", platform::No, "Verdi"},
      {"cancel deletes on Yes", "Verdi", "", platform::Yes, ""},
      {"cancel with none asks nothing", "", "", 0, ""},
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    ASSERT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, c.stored));
    ScriptedDesktop d;
    d.answerInputBox(c.typed, "Please Enter Family Name for use in the Various Program areas.\rTo Accept name,");
    // The question is scripted only where a blank entry meets a stored name. Verdi then ends as
    // Verdi in both places on No, and as empty in both on Yes.
    if (c.deleteAnswer) d.answerMsgBox(c.deleteAnswer, QString("Delete Family Name - ") + c.stored + "?");
    HINFO1::AskFamilyName({});
    EXPECT_EQ(HINFO1::FamilyName, c.result) << c.name;
    EXPECT_EQ(SettingsStore::readText(settings::FamilyNameSetting), c.result) << c.name;
    EXPECT_EQ(HINFO1::MsgAnswer, 0) << c.name;
    EXPECT_EQ(d.callsOf(DesktopCall::InputBox).at(0).defaultText, c.stored) << c.name;
    if (c.deleteAnswer) {
      // With Yes and No shown, the second button is No, so pressing Enter without choosing keeps
      // the name.
      EXPECT_EQ(d.callsOf(DesktopCall::MsgBox).at(0).buttons,
                platform::mb::YesNo | platform::mb::Question | platform::mb::DefaultButton2);
    }
  }
}
