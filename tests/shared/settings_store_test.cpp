/*
 * Checks the settings store in a temporary folder, byte by byte where the layout on disk matters.
 * Records lie at fixed offsets, so a write replaces its own record and fills a missing stretch
 * before it with zeros, which read back as empty or 0. Writes report failure through their result.
 * The last test needs no file and checks how stored values are interpreted.
 */
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "shared/settings_store.h"
#include "support/program_folder_fixture.h"

using namespace std::string_literals;
using testing_support::TempProgramFolder;

TEST(SettingsStore, WritesYesAtItsRecordOffset) {
  TempProgramFolder folder;
  ASSERT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, "Yes"));
  std::string bytes = folder.bytes("GColor3.Fil");
  // With 20-byte records, record 35 starts at 34 x 20 = 680 and ends at 700. It holds a two-byte
  // length, low byte first, then the text. The size is asserted first because substr throws when
  // it starts past the end.
  ASSERT_EQ(bytes.size(), 700u);  // extended to the end of record 35
  EXPECT_EQ(bytes.substr(680, 5), "\x03\x00Yes"s);
  EXPECT_EQ(bytes.substr(0, 680), std::string(680, '\0'));
  EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "Yes");
}

TEST(SettingsStore, NeverWrittenRecordsReadEmpty) {
  TempProgramFolder folder;
  ASSERT_TRUE(SettingsStore::writeInteger(settings::CalendarTodaySetting, 7));  // record 13
  EXPECT_EQ(SettingsStore::readInteger(settings::CalendarMonthsSetting), 0);   // inside, zeros
  EXPECT_EQ(SettingsStore::readText(settings::StartupReservedText1), "");
  EXPECT_EQ(SettingsStore::readInteger(settings::CalendarTodaySetting), 7);
  // Reading past the end gives an empty text, just as a stretch of zeros does.
  EXPECT_EQ(SettingsStore::readText({SettingsFile::SWR2, 500, Encoding::Text}), "");  // past the end
  EXPECT_EQ(SettingsStore::readVariant(settings::MainBackgroundSetting), Variant{});
}

TEST(SettingsStore, VariantRecordBytes) {
  TempProgramFolder folder;
  ASSERT_TRUE(SettingsStore::writeVariant(settings::MainBackgroundSetting, std::string("WP10")));
  EXPECT_EQ(folder.bytes("HINV3.Fil").substr(20, 8), "\x08\x00\x04\x00WP10"s);
  ASSERT_TRUE(SettingsStore::writeVariant(settings::MainBackgroundSetting, int32_t{16711680}));
  // The colour overwrites the tag and value; the rest of the record stays.
  EXPECT_EQ(folder.bytes("HINV3.Fil").substr(20, 10), "\x03\x00\x00\x00\xFF\x00" "10\0\0"s);
  EXPECT_EQ(SettingsStore::readVariant(settings::MainBackgroundSetting), Variant{int32_t{16711680}});
}

TEST(SettingsStore, OpensFilesWithoutRegardToCase) {
  TempProgramFolder folder;
  folder.write("gcolor4.fil", "");
  ASSERT_TRUE(SettingsStore::writeText(settings::CookbookTitle(1), "Family Favourites"));
  EXPECT_FALSE(folder.exists("GColor4.Fil"));
  // The title has 17 characters, 0x11, so length and text take 19 bytes.
  EXPECT_EQ(folder.bytes("gcolor4.fil").substr(40, 19), "\x11\x00" "Family Favourites"s);
  EXPECT_EQ(SettingsStore::readText(settings::CookbookTitle(1)), "Family Favourites");
}

TEST(SettingsStore, RefusesTextTooLongAndKeepsTheRecord) {
  TempProgramFolder folder;
  ASSERT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, "Rossi"));
  // The two length bytes count too: 38 characters fill 40 bytes and 39 are refused, as are 19
  // where 20 bytes are available. A variant text also carries a tag, so Default would need 11
  // bytes.
  EXPECT_FALSE(SettingsStore::writeText(settings::FamilyNameSetting, std::string(39, 'x')));
  EXPECT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, std::string(38, 'x')));
  EXPECT_FALSE(SettingsStore::writeText(settings::ScreenModeSetting, std::string(19, 'x')));
  EXPECT_FALSE(SettingsStore::writeVariant(settings::MainBackgroundSetting, std::string("Default")));
  EXPECT_EQ(SettingsStore::readText(settings::FamilyNameSetting), std::string(38, 'x'));
  EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "");
}

TEST(SettingsStore, FailedAccessIsSeenByTheCaller) {
  TempProgramFolder folder;
  ASSERT_TRUE(SettingsStore::writeText(settings::TopToolbarSetting, "OFF"));
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Read; });
  EXPECT_FALSE(SettingsStore::tryReadText(settings::TopToolbarSetting));
  // Replaces the read fault, so from here reads work and writes fail.
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  EXPECT_FALSE(SettingsStore::writeText(settings::TopToolbarSetting, ""));
  platform::setFaultHook(nullptr);
  EXPECT_EQ(SettingsStore::readText(settings::TopToolbarSetting), "OFF");
}

TEST(SettingsStore, AFreshFolderGivesTheDefaultsAndEmptyFiles) {
  TempProgramFolder folder;
  // What the main screen reads at start-up.
  EXPECT_EQ(settings::screenModeFromSetting(SettingsStore::readText(settings::ScreenModeSetting)), 0);
  EXPECT_EQ(settings::mainBackgroundFromSetting(SettingsStore::readVariant(settings::MainBackgroundSetting)),
            Variant{int32_t{16711680}});
  EXPECT_EQ(SettingsStore::readText(settings::FamilyNameSetting), "");
  EXPECT_EQ(settings::topToolbarHiddenFromSetting(SettingsStore::readText(settings::TopToolbarSetting)), 0);
  // The value is dropped; the read is made because it creates its file.
  SettingsStore::readInteger(settings::StartupReservedNumber);
  for (const char* name : {"GColor3.Fil", "HINV3.Fil", "HINVNAME.FIL", "GColor1.Fil", "SWR2.fil"}) {
    EXPECT_TRUE(folder.exists(name)) << name;
    EXPECT_EQ(folder.bytes(name), "") << name;
  }
  // The reads above do not go to this file, so it must not appear.
  EXPECT_FALSE(folder.exists("GColor2.Fil"));
}

// Yes counts by its first three letters, OFF as the whole text without trailing spaces; both need
// exact case and no leading space. An empty background gives 16711680, full blue; text loses
// trailing spaces and a number passes unchanged.
TEST(ShellRules, ReadRules) {
  struct ModeCase { const char* stored; int mode; } modes[] = {
      {"Yes", 9}, {"Yes please", 9}, {"yes", 0}, {"YES", 0}, {"No", 0}, {"", 0}, {" Yes", 0}};
  for (const auto& c : modes) EXPECT_EQ(settings::screenModeFromSetting(c.stored), c.mode) << c.stored;

  struct ToolbarCase { const char* stored; int hidden; } toolbars[] = {
      {"OFF", 99}, {"OFF   ", 99}, {"off", 0}, {" OFF", 0}, {"", 0}, {"OFFICE", 0}};
  for (const auto& c : toolbars)
    EXPECT_EQ(settings::topToolbarHiddenFromSetting(c.stored), c.hidden) << c.stored;

  struct BackgroundCase { Variant stored; Variant result; } backgrounds[] = {
      {Variant{}, int32_t{16711680}},
      {std::string(), int32_t{16711680}},
      {std::string("Def"), std::string("Def")},
      {std::string("Def   "), std::string("Def")},
      {std::string("WP3"), std::string("WP3")},
      {int32_t{255}, int32_t{255}},
  };
  for (const auto& c : backgrounds) EXPECT_EQ(settings::mainBackgroundFromSetting(c.stored), c.result);
}
