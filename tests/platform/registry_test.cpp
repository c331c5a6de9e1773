/*
 * Checks the file registry by the exact bytes it leaves in a temporary program folder, and the
 * memory registry through the global accessor. In the store the first two names form a bracketed
 * heading and the third stands before an equals sign. The file tests create their folder before
 * they touch the registry.
 */
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/registry.h"
#include "support/program_folder_fixture.h"

using namespace testing_support;
using platform::FileRegistry;

TEST(FileRegistry, MissingStoreHasNoEntries) {
  TempProgramFolder folder;
  FileRegistry r;
  EXPECT_EQ(r.value("Tvlt42", "User1", "Toolbar1"), std::nullopt);
  // Reading alone must not create the store.
  EXPECT_FALSE(folder.exists(FileRegistry::kFileName));
}

TEST(FileRegistry, KeepsEntriesApartAndRewritesInPlace) {
  TempProgramFolder folder;
  FileRegistry r;
  ASSERT_TRUE(r.setValue("Tvlt42", "User1", "Toolbar1", "1,49"));
  ASSERT_TRUE(r.setValue("Tvlt42", "User2", "Toolbar1", "48"));
  ASSERT_TRUE(r.setValue("Tvlt42", "User1", "Other", "x=y"));
  ASSERT_TRUE(r.setValue("Tvlt42", "User1", "Toolbar1", ""));
  // `Other` joins its own heading although User2 was written in between, and the rewritten
  // Toolbar1 keeps its place. In `Other=x=y` only the first equals sign separates key from value.
  EXPECT_EQ(folder.bytes(FileRegistry::kFileName),
            "[Tvlt42\\User1]\nToolbar1=\nOther=x=y\n[Tvlt42\\User2]\nToolbar1=48\n");
  // An entry set to empty text still exists, unlike one never set, which reads as nullopt.
  EXPECT_EQ(r.value("Tvlt42", "User1", "Toolbar1"), "");
  EXPECT_EQ(r.value("Tvlt42", "User1", "Other"), "x=y");
  EXPECT_EQ(r.value("Tvlt42", "User2", "Toolbar1"), "48");
  EXPECT_EQ(r.value("Tvlt42", "User2", "Other"), std::nullopt);
}

TEST(FileRegistry, ReadsPastLinesItCannotUse) {
  TempProgramFolder folder;
  // The explicit length carries the string past its NUL byte. At 50 it ends right after `1,2`, so
  // the last line has no line end and must still be read.
  folder.write(FileRegistry::kFileName,
               std::string("garbage\r\n\0\xff\r\n[Tvlt42\\User1]\r\nToolbar\r\nToolbar1=1,2\r\n", 50));
  EXPECT_EQ(FileRegistry().value("Tvlt42", "User1", "Toolbar1"), "1,2");
}

TEST(FileRegistry, RefusesWhatItCannotHold) {
  TempProgramFolder folder;
  FileRegistry r;
  // Each of these would break the line format: a second line, a third part in the heading, an
  // earlier equals sign.
  EXPECT_FALSE(r.setValue("Tvlt42", "User1", "Toolbar1", "a\nb"));
  EXPECT_FALSE(r.setValue("Tv\\lt", "User1", "Toolbar1", "x"));
  EXPECT_FALSE(r.setValue("Tvlt42", "User1", "Tool=bar", "x"));
  EXPECT_FALSE(folder.exists(FileRegistry::kFileName));
}

TEST(FileRegistry, FailedWriteKeepsTheOldStore) {
  TempProgramFolder folder;
  FileRegistry r;
  ASSERT_TRUE(r.setValue("Tvlt42", "User1", "Toolbar1", "1"));
  // Set after the first value is stored, and it fails writes only.
  platform::setFaultHook([](platform::FileOp op, const std::string&) {
    return op == platform::FileOp::Write;
  });
  EXPECT_FALSE(r.setValue("Tvlt42", "User1", "Toolbar1", "2"));
  platform::setFaultHook(nullptr);
  EXPECT_EQ(r.value("Tvlt42", "User1", "Toolbar1"), "1");
}

TEST(MemoryRegistry, HoldsEntriesForTests) {
  platform::MemoryRegistry r;
  platform::setRegistry(&r);
  EXPECT_TRUE(platform::registry().setValue("Tvlt42", "User1", "Toolbar1", "49"));
  EXPECT_EQ(platform::registry().value("Tvlt42", "User1", "Toolbar1"), "49");
  EXPECT_FALSE(r.setValue("Tvlt42", "User1", "Toolbar1", "a\rb"));
  // The global pointer must be cleared while `r` still exists.
  platform::setRegistry(nullptr);
}
