/*
 * Follows the personal word list from its file into memory and back, then through a SpellComponent
 * whose save fails. Files live in a temporary program folder, created first in each test, and are
 * compared byte for byte.
 */
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/spelling/personal_word_list.h"
#include "platform/spelling/scripted_spelling.h"
#include "platform/spelling/spell_component.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace platform::spelling;
using testing_support::ScriptedDesktop;
using testing_support::ScriptedEngine;
using testing_support::ScriptedPrompt;
using testing_support::TempProgramFolder;

TEST(PersonalWordList, ReadsLinesOfAnyEndingAndFindsWordsInAnyCase) {
  TempProgramFolder folder;
  // Surrounding spaces and the blank line go, odd bytes stay, and the last word counts without a
  // line end. The final e is written \x65 because a plain e would be read as part of the escape
  // before it.
  folder.write("customdict1.DCT", "Tavolette\r\n  Nonna \n\r\n\x01\x02garbage\r\nbr\xFBl\xE9\x65");
  auto list = PersonalWordList::loadFromProgramFolder();
  EXPECT_EQ(list.words(), (std::vector<std::string>{"Tavolette", "Nonna", "\x01\x02garbage",
                                                    "br\xFBl\xE9\x65"}));
  EXPECT_TRUE(list.contains("tavolette"));
  // \xDB and \xC9 are the Windows-1252 capitals of \xFB and \xE9, so case is ignored beyond ASCII
  // as well.
  EXPECT_TRUE(list.contains("BR\xDBL\xC9\x45"));
  EXPECT_FALSE(list.contains("Tavolett"));
}

TEST(PersonalWordList, AddingWritesTheWholeListWithCrLf) {
  TempProgramFolder folder;
  auto list = PersonalWordList::loadFromProgramFolder();  // no file yet
  EXPECT_TRUE(list.words().empty());
  ASSERT_TRUE(list.add("Nonna"));
  ASSERT_TRUE(list.add("cr\xE8me"));
  // A word already held in another case counts as added, but the file keeps the first spelling and
  // gains no line.
  ASSERT_TRUE(list.add("NONNA"));  // already there
  EXPECT_EQ(folder.bytes("CustomDict1.dct"), "Nonna\r\ncr\xE8me\r\n");
}

TEST(PersonalWordList, AFailedSaveKeepsTheOldFileAndTellsTheUser) {
  TempProgramFolder folder;
  folder.write("CustomDict1.dct", "Nonna\r\n");
  // Fails writes only, so the list can still be loaded from the file below.
  platform::setFaultHook([](platform::FileOp op, const std::string&) {
    return op == platform::FileOp::Write;
  });
  ScriptedDesktop desktop;
  desktop.answerMsgBox(platform::OK, "could not be kept in your personal word list");

  auto prompt = std::make_unique<ScriptedPrompt>();
  prompt->then(Action::AddToWordList);
  SpellComponent c(std::make_unique<ScriptedEngine>(std::set<std::string>{"and"}),
                   std::move(prompt), PersonalWordList::loadFromProgramFolder());
  c.setText("Tavolette and Tavolette");
  c.check();  // asked once: the word holds for the rest of the run
  platform::setFaultHook(nullptr);
  // File and memory part ways here: the file keeps its old content, while the word stays in the
  // running list. That is why one scripted answer covers both occurrences.
  EXPECT_EQ(folder.bytes("CustomDict1.dct"), "Nonna\r\n");
  EXPECT_TRUE(c.personalWords().contains("Tavolette"));
  ASSERT_EQ(desktop.callsOf(testing_support::DesktopCall::MsgBox).size(), 1u);
  EXPECT_EQ(desktop.callsOf(testing_support::DesktopCall::MsgBox)[0].title, "Spelling Check");
}
