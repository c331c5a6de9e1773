/*
 * Drives a recipe card as a user would, then checks both the bytes left in the cookbook files and
 * the state of the boxes, flags and commands. A typical case picks a type, enters a mode, reads
 * the type's index, edits through editBox, marks the change and saves; others rename, delete or
 * answer the save question. Message box answers are queued before the call that raises the
 * message. HINFO1::CurrentCookbook and the platform fault hook outlive a card, so the first is set
 * again before each test and the second is cleared right after the failing call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "card_test_support.h"
#include "platform/file_io.h"
#include "platform/units.h"
#include "recipe_card/card_model.h"
#include "shared/hinfo1.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using namespace card_testing;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::TempProgramFolder;

namespace {

// The folder and the desktop are declared before the card, so both exist when the card is
// constructed and are still there when it is destroyed.
class CardTest : public ::testing::Test {
 protected:
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  RecipeCard card;

  // The cookbook number is a global that also picks the file extension (1 gives .db1, 3 gives
  // .db3), so a value left by an earlier test would send the files elsewhere.
  void SetUp() override { HINFO1::CurrentCookbook = 1; }

  // A card in Create mode for the type, typed as the user would.
  void createRecipe(const std::string& type, const std::string& name) {
    // The type has to stand in Combo1 before readTypeIndex, which reads the index of the type
    // found there.
    card.boxes.Combo1 = type;
    card.SelectedRecipeType = type;
    card.enterCreateMode();
    card.readTypeIndex();
    card.editBox(Box::Text8, 0, name);
    card.MarkRecipeChanged();
  }
  void typeAmount(int line, const std::string& text) { card.editBox(Box::Text1, line, text); }
  std::vector<std::string> indexLines(const std::string& file) {
    // The result is dereferenced unchecked, so call this only for an index file that is there and
    // can be read.
    return *RecipeIndexFile::readLines(folder.file(file));
  }
};

}  // namespace

TEST_F(CardTest, AnEmptyCookbookGetsBothFilesFromTheFirstSave) {
  HINFO1::CurrentCookbook = 3;
  createRecipe("Cakes, frostings, and fillings", "Carrot Cake");
  typeAmount(0, "1.5");
  card.editBox(Box::Text4, 0, "cup");
  card.editBox(Box::Text5, 0, "sugar");
  card.editBox(Box::Combo4, 0, "Casserole(s)");
  ASSERT_EQ(card.SaveCommand(), SaveOutcome::Saved);

  const std::string data = folder.bytes("Recipe2.db3");
  // One record takes 2045 bytes, so the first save writes exactly record 1 and nothing after it.
  ASSERT_EQ(data.size(), 2045u);
  RecipeRecord expected;
  expected.Amount[0] = "1.5";
  expected.Measure[0] = "cup";
  expected.Ingredient[0] = "sugar";
  // The box held the 12 characters of "Casserole(s)"; the record keeps 11 of them, so the closing
  // bracket is lost.
  expected.YieldUnit = "Casserole(s";
  expected.SlotMarker = "Full1";
  EXPECT_EQ(data, expected.encode());
  EXPECT_EQ(folder.bytes("Cakenfil.db3"), indexRecord(RecipeIndexLine::form("Carrot Cake", 1)));
  // Saved in Create mode: the card is empty again, ready for the next one.
  EXPECT_EQ(card.mode(), CardMode::Create);
  EXPECT_EQ(card.boxes.Text8, "");
  EXPECT_EQ(card.RecipeChanged, 0);
  EXPECT_FALSE(desktop.busyPointer());
}

TEST_F(CardTest, ALoadedRecipeShowsFractionsAndSavesItsRawAmounts) {
  // The deleted record 1 puts Pie at record 2 although it is the first line of its index, so a
  // list position mistaken for a record number would show up.
  RecipeRecord r = recipe("flour", "1.5");
  r.Amount[1] = "0.06";
  r.Amount[2] = "12.12";
  r.Amount[3] = ".125";
  r.YieldUnit = "Casserole(s";
  ASSERT_TRUE(CookbookBuilder().record(1, RecipeRecord::deleted()).recipe("Pastry and Pies", "Pie", 2, r).write());
  const std::string line = RecipeIndexLine::form("Pie", 2);

  card.boxes.Combo1 = "Pastry and Pies";
  card.enterViewMode();
  card.readTypeIndex();
  ASSERT_TRUE(card.showRecipe(card.List1.at(0)));
  EXPECT_EQ(card.CurrentRecordNumber, 2);
  EXPECT_EQ(card.boxes.Text1[0], "1 1/2");
  // 0.06 is shown as an empty box, while RawAmounts still holds the stored text. A save built from
  // the shown text would erase the amount.
  EXPECT_EQ(card.boxes.Text1[1], "");
  EXPECT_EQ(card.boxes.Text1[2], "12 1/8");
  EXPECT_EQ(card.boxes.Text1[3], "1/8");
  EXPECT_EQ(card.RawAmounts[1], "0.06");
  EXPECT_EQ(card.boxes.Combo4, "Casserole(s");
  EXPECT_EQ(card.ModeCaption, "View Recipe");
  EXPECT_TRUE(card.commands.Command5);

  card.enterModifyMode();
  // Modify mode puts the raw amounts back into the boxes: "1 1/2" becomes "1.5" again, a form the
  // amount box accepts, as it takes no "/".
  EXPECT_EQ(card.boxes.Text1[0], "1.5");
  card.editBox(Box::Text5, 0, "rye flour");
  card.MarkRecipeChanged();
  ASSERT_EQ(card.SaveCommand(), SaveOutcome::Saved);
  r.Ingredient[0] = "rye flour";
  // Only the ingredient differs from what was loaded. The amounts 0.06, 12.12 and .125 come back
  // unchanged although the boxes had shown them as nothing or as fractions, and record 1 stays
  // deleted.
  EXPECT_EQ(folder.bytes("Recipe2.db1"), RecipeRecord::deleted().encode() + r.encode());
  EXPECT_EQ(card.mode(), CardMode::View);
  EXPECT_EQ(card.ModeCaption, "View Recipe");
  // The index is not touched by a save in place.
  EXPECT_EQ(folder.bytes("Pastnfil.db1"), indexFile({line}));
}

TEST_F(CardTest, AnUnusableIndexLineShowsAnEmptyCardWithTheRecordCommandsOff) {
  // Record 1 in use, record 2 free.
  ASSERT_TRUE(CookbookBuilder().record(1, recipe("flour")).record(2, RecipeRecord::deleted()).write());
  // Four ways for a line to lead nowhere: no number at all, record 0, a record that is marked
  // deleted, and record 9 of a file that has two.
  for (const std::string& line : {std::string("A line with no number"), RecipeIndexLine::form("Zero", 0),
                                 RecipeIndexLine::form("Free", 2), RecipeIndexLine::form("Past the end", 9)}) {
    // A good recipe is shown first in each round, so the empty box and the record number 0 below
    // must come from the failed load and not from a card that was empty anyway.
    card.showRecipe(RecipeIndexLine::form("Good", 1));
    ASSERT_EQ(card.boxes.Text5[0], "flour");
    desktop.answerMsgBox(platform::OK, "could not be read");
    EXPECT_FALSE(card.showRecipe(line)) << line;
    EXPECT_EQ(card.CurrentRecordNumber, 0) << line;
    EXPECT_EQ(card.boxes.Text5[0], "") << line;
    EXPECT_FALSE(card.commands.Command4 || card.commands.Command5 || card.commands.mODel ||
                 card.commands.Toolbar2Delete)
        << line;
  }
  // Asking for record 9 must not lengthen the file: it still has its two records, 4090 bytes.
  EXPECT_EQ(folder.bytes("Recipe2.db1").size(), 2u * 2045);
}

TEST_F(CardTest, DeleteAndRenameFindTheLineByTheRecordNumber) {
  CookbookBuilder book;
  for (int r = 1; r <= 3; ++r)
    book.recipe("Soups and sauces", "Soup " + std::to_string(r), r, recipe("item " + std::to_string(r)));
  ASSERT_TRUE(book.write());
  const std::vector<std::string> lines = book.lines("Soups and sauces");
  const std::string data = folder.bytes("Recipe2.db1");
  card.boxes.Combo1 = "Soups and sauces";
  card.enterViewMode();
  card.readTypeIndex();
  // Shows record 2, the middle one of three, so that taking the first or the last line by mistake
  // would be noticed.
  card.showRecipe(lines[1]);
  // The picker's text says nothing about which line goes.
  card.boxes.Combo2 = lines[0];
  ASSERT_TRUE(card.renameShownRecipe("  Broth  "));
  // Blanks in front of the new name are kept and those behind it are dropped. The line keeps
  // record number 2 and is expected ahead of the two others.
  EXPECT_EQ(indexLines("Soupnfil.db1"),
            (std::vector<std::string>{RecipeIndexLine::form("  Broth", 2), lines[0], lines[2]}));
  // The name is stored in the index only, so a rename leaves the data file as it was, byte for
  // byte.
  EXPECT_EQ(folder.bytes("Recipe2.db1"), data);
  ASSERT_TRUE(card.deleteShownRecipe());
  EXPECT_EQ(indexLines("Soupnfil.db1"), (std::vector<std::string>{lines[0], lines[2]}));

  // A line that is gone (the file changed meanwhile): nothing is written.
  card.showRecipe(lines[2]);
  // Only the card's list loses the line of record 3; the index file still has it. Rename and
  // delete both look for the shown record in this list and give up when it is not there.
  card.List1 = {lines[0]};
  const std::string index = folder.bytes("Soupnfil.db1");
  const std::string before = folder.bytes("Recipe2.db1");
  // One answer for the rename and one for the delete, each of which reports the missing line.
  desktop.answerMsgBox(platform::OK, "was not found").answerMsgBox(platform::OK, "was not found");
  EXPECT_FALSE(card.renameShownRecipe("Other"));
  EXPECT_FALSE(card.deleteShownRecipe());
  EXPECT_EQ(folder.bytes("Soupnfil.db1"), index);
  EXPECT_EQ(folder.bytes("Recipe2.db1"), before);
  // A name of blanks only is no name.
  card.List1 = {lines[0], lines[2]};
  // The list is whole again, so the blank name alone is the reason for the refusal. No answer is
  // queued because no message is expected here.
  EXPECT_FALSE(card.renameShownRecipe("   "));
  EXPECT_EQ(folder.bytes("Soupnfil.db1"), index);
}

TEST_F(CardTest, ADeletedSlotIsReusedAndTheIndexKeepsTheOtherNames) {
  CookbookBuilder book;
  for (int r = 1; r <= 8; ++r)
    book.recipe("Soups and sauces", "Soup " + std::to_string(r), r, recipe("item " + std::to_string(r)));
  ASSERT_TRUE(book.write());
  const std::vector<std::string> lines = book.lines("Soups and sauces");

  card.boxes.Combo1 = "Soups and sauces";
  card.enterViewMode();
  card.readTypeIndex();
  // Element 4 of the lines is "Soup 5" at record 5, with records in use on both sides of it.
  card.showRecipe(lines[4]);
  ASSERT_TRUE(card.deleteShownRecipe());
  const std::string afterDelete = folder.bytes("Recipe2.db1");
  // A deleted record is 2040 blanks and then the five-character marker "**** ", which makes up the
  // 2045 bytes. Its slot stays in the file, so the records behind it keep their numbers.
  EXPECT_EQ(record(5, afterDelete, 0, 2045), std::string(2040, ' ') + "**** ");
  std::vector<std::string> rest = lines;
  rest.erase(rest.begin() + 4);
  EXPECT_EQ(indexLines("Soupnfil.db1"), rest);
  EXPECT_EQ(folder.bytes("Soupnfil.db1").size(), 8u * 60);  // never shrinks

  createRecipe("Soups and sauces", "Onion soup");
  ASSERT_EQ(card.SaveCommand(), SaveOutcome::Saved);
  EXPECT_EQ(record(5, folder.bytes("Recipe2.db1"), 2040, 5), "Full1");
  // The new recipe takes the freed record 5 and not record 9 at the end, and its line goes behind
  // the seven that were left. Its place in the index therefore says nothing about its record
  // number.
  rest.push_back(RecipeIndexLine::form("Onion soup", 5));
  EXPECT_EQ(indexLines("Soupnfil.db1"), rest);
}

TEST_F(CardTest, LongNamesAreFiledWithTheirFirst41Characters) {
  const std::string name(45, 'N');
  createRecipe("Breads", name);
  ASSERT_EQ(card.SaveCommand(), SaveOutcome::Saved);
  // The 45-character name is cut to 41; 11 blanks and the record number follow, 53 characters in
  // all.
  EXPECT_EQ(indexLines("Breanfil.db1"),
            std::vector<std::string>{std::string(41, 'N') + std::string(11, ' ') + "1"});
}

TEST_F(CardTest, SavingANamelessRecipeIsRefused) {
  // A name of blanks counts as missing, just like an empty one. The refusal comes before any file
  // is touched, so neither the data file nor the index is created.
  for (const char* name : {"", "   "}) {
    createRecipe("Breads", name);
    desktop.answerMsgBox(platform::OK, "Please enter Recipe Name in order to save!");
    EXPECT_EQ(card.SaveCommand(), SaveOutcome::Refused);
    // The refusal leaves its own mark in the global MsgAnswer, where code that ran the command can
    // tell it from an ordinary answer.
    EXPECT_EQ(HINFO1::MsgAnswer, HINFO1::mark::NameMissing);
    EXPECT_FALSE(folder.exists("Recipe2.db1"));
    EXPECT_FALSE(folder.exists("Breanfil.db1"));
    EXPECT_EQ(card.RecipeChanged, 1);
  }
}

TEST_F(CardTest, AFailedDataWriteKeepsTheCardAndLeavesTheIndexAlone) {
  ASSERT_TRUE(CookbookBuilder().recipe("Breads", "Rye", 1, recipe("rye")).write());
  const std::string old = folder.bytes("Breanfil.db1");
  createRecipe("Breads", "Wheat");
  typeAmount(0, "2");
  card.editBox(Box::Text5, 0, "wheat");
  card.editBox(Box::Combo4, 0, "Casserole(s)");
  const CardBoxes before = card.boxes;
  const auto raw = card.RawAmounts;

  // The fault hits writes to the data file alone. A write to the index would still succeed, so an
  // unchanged index shows that the save stopped before reaching it.
  platform::setFaultHook([](platform::FileOp op, const std::string& path) {
    return op == platform::FileOp::Write && path.find("Recipe2.db1") != std::string::npos;
  });
  desktop.answerMsgBox(platform::OK, "not saved");
  EXPECT_EQ(card.SaveCommand(), SaveOutcome::Failed);
  // The hook stays in force until it is replaced, so it is taken off before the checks go on.
  platform::setFaultHook(nullptr);
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().title, "Save");
  EXPECT_EQ(card.boxes.Text8, before.Text8);
  EXPECT_EQ(card.boxes.Text5, before.Text5);
  // The cut to 11 characters belongs to the stored record; the box must still hold the full text
  // for another try.
  EXPECT_EQ(card.boxes.Combo4, "Casserole(s)");
  EXPECT_EQ(card.RawAmounts, raw);
  EXPECT_EQ(card.RecipeChanged, 1);
  EXPECT_TRUE(card.commands.Command6);
  EXPECT_EQ(folder.bytes("Breanfil.db1"), old);
  EXPECT_EQ(folder.bytes("Recipe2.db1"), recipe("rye").record().encode());
  EXPECT_FALSE(desktop.busyPointer());
}

// The record is written before the index line that names it. When the index cannot be replaced,
// the record just written has to be given up again, or it would stay in use with no name leading
// to it.
TEST_F(CardTest, AFailedIndexRewriteGivesTheSlotBack) {
  ASSERT_TRUE(CookbookBuilder().recipe("Breads", "Rye", 1, recipe("rye")).write());
  const std::string old = folder.bytes("Breanfil.db1");
  createRecipe("Breads", "Wheat");
  platform::setFaultHook([](platform::FileOp op, const std::string&) {
    // The index is replaced through a rename, so refusing renames lets the data write succeed and
    // fails the step after it.
    return op == platform::FileOp::Rename;
  });
  desktop.answerMsgBox(platform::OK, "not saved");
  EXPECT_EQ(card.SaveCommand(), SaveOutcome::Failed);
  platform::setFaultHook(nullptr);
  EXPECT_EQ(folder.bytes("Breanfil.db1"), old);
  auto file = RecipeDataFile::open(1);
  // Record 1 holds Rye, so record 2 is the slot the failed save had taken, and it must be on offer
  // again.
  EXPECT_EQ(file->findFreeSlot(), 2);
  EXPECT_EQ(card.boxes.Text8, "Wheat");
}

TEST_F(CardTest, AFullCookbookRefusesTheSaveAndWritesNothing) {
  // Fills the cookbook to its limit of 30000 records, 61,350,000 bytes, with no free slot between
  // them. The save must neither add record 30001 nor create an index for Dips.
  ASSERT_TRUE(CookbookBuilder()
                  .generate(30000, [](int) { return recipe("x").record(); }, [](int) { return std::string(); })
                  .write());
  const std::string data = folder.bytes("Recipe2.db1");
  createRecipe("Dips", "Salsa");
  desktop.answerMsgBox(platform::OK, "30000");
  EXPECT_EQ(card.SaveCommand(), SaveOutcome::Failed);
  EXPECT_EQ(folder.bytes("Recipe2.db1").size(), data.size());
  EXPECT_FALSE(folder.exists("Dipsnfil.db1"));
  EXPECT_EQ(card.boxes.Text8, "Salsa");
}

TEST_F(CardTest, SavingInPlaceNeedsARecordNumber) {
  card.boxes.Combo1 = "Breads";
  card.enterViewMode();
  card.enterModifyMode();
  // 0 stands for no recipe shown. Modify mode saves over the shown record, so without a number
  // there is no place to write, and the save fails without creating the data file.
  card.CurrentRecordNumber = 0;
  card.editBox(Box::Text5, 0, "flour");
  card.MarkRecipeChanged();
  desktop.answerMsgBox(platform::OK, "not saved");
  EXPECT_EQ(card.SaveCommand(), SaveOutcome::Failed);
  EXPECT_FALSE(folder.exists("Recipe2.db1"));
  EXPECT_EQ(card.boxes.Text5[0], "flour");
}

TEST_F(CardTest, AmountsAreCutToFiveCharactersButNeverInTheirWholePart) {
  // An amount has five characters in the record. 12.125 is cut to 12.12 and 12345.5 to 12345,
  // which loses decimals only. 123456 would lose a digit of its whole part and become another
  // quantity, so it is refused and nothing is stored.
  struct Case { std::string typed; std::string stored; bool refused; } cases[] = {
      {"12.125", "12.12", false}, {"1.3333", "1.333", false}, {"12345.5", "12345", false},
      {"123456", "", true}, {"1234567", "", true}, {"0.06", "0.06 ", false},
  };
  for (const auto& c : cases) {
    // Each case gets its own folder, which the card then works in, so record 1 is always the one
    // written and a refused case can be told by the missing file.
    TempProgramFolder fresh;
    createRecipe("Breads", "Loaf");
    typeAmount(0, c.typed);
    // The message counts lines from 1, while the boxes count from 0.
    if (c.refused) desktop.answerMsgBox(platform::OK, "line 1");
    EXPECT_EQ(card.SaveCommand(), c.refused ? SaveOutcome::Failed : SaveOutcome::Saved) << c.typed;
    if (c.refused) {
      EXPECT_FALSE(fresh.exists("Recipe2.db1"));
      EXPECT_EQ(card.RawAmounts[0], c.typed);
    } else {
      // The first amount fills the first five bytes of the record, padded with blanks: "0.06" is
      // stored as "0.06 ".
      EXPECT_EQ(fresh.bytes("Recipe2.db1").substr(0, 5), (c.stored + "     ").substr(0, 5));
    }
  }
}

// PromptSaveRecipe returns the answer so that its caller knows whether to go on. Yes saves in one
// of two ways, depending on SaveInPlace.
TEST_F(CardTest, TheQuestionBeforeReplacingTheCard) {
  ASSERT_TRUE(CookbookBuilder().recipe("Breads", "Oat bread", 1, recipe("oats")).write());
  const std::string line = RecipeIndexLine::form("Oat bread", 1);
  card.boxes.Combo1 = "Breads";
  card.SelectedRecipeType = "Breads";
  card.enterViewMode();
  card.readTypeIndex();
  card.showRecipe(line);
  card.enterModifyMode();
  card.editBox(Box::Text5, 0, "rolled oats");
  card.MarkRecipeChanged();

  // Cancel and No change nothing.
  desktop.answerMsgBox(platform::Cancel, "Save Current Recipe before next action or exiting?");
  EXPECT_EQ(card.PromptSaveRecipe(), platform::Cancel);
  desktop.answerMsgBox(platform::No);
  EXPECT_EQ(card.PromptSaveRecipe(), platform::No);
  // The first ingredient starts at byte 1304 of the record. It still reads "oats", so neither
  // answer has written the edit.
  EXPECT_EQ(record(1, folder.bytes("Recipe2.db1"), 1304, 5), "oats ");
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().buttons,
            platform::mb::YesNoCancel | platform::mb::Question);

  // Yes raised by the name change: saved in place, the card kept.
  card.SaveInPlace = 88;
  desktop.answerMsgBox(platform::Yes);
  EXPECT_EQ(card.PromptSaveRecipe(), platform::Yes);
  EXPECT_EQ(card.SaveInPlace, 0);
  EXPECT_EQ(record(1, folder.bytes("Recipe2.db1"), 1304, 11), "rolled oats");
  EXPECT_EQ(card.boxes.Text5[0], "rolled oats");

  // Yes otherwise: the type of the shown recipe comes back and the Save command empties the card.
  card.boxes.Combo1 = "Desserts";
  card.editBox(Box::Text5, 0, "steel cut oats");
  card.MarkRecipeChanged();
  desktop.answerMsgBox(platform::Yes);
  EXPECT_EQ(card.PromptSaveRecipe(), platform::Yes);
  EXPECT_EQ(card.boxes.Combo1, "Breads");
  EXPECT_EQ(card.boxes.Text5[0], "");
  EXPECT_EQ(record(1, folder.bytes("Recipe2.db1"), 1304, 14), "steel cut oats");
}

TEST_F(CardTest, AFailedSaveAfterYesActsAsCancel) {
  card.boxes.Combo1 = "Breads";
  card.SelectedRecipeType = "Breads";
  card.enterViewMode();
  card.enterModifyMode();
  // The number is set by hand, so the save gets past the check for a shown recipe and fails at
  // opening the file instead.
  card.CurrentRecordNumber = 1;
  card.editBox(Box::Text5, 0, "flour");
  card.MarkRecipeChanged();
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Open; });
  // Two messages in a row: the question itself, then the report of the failed save.
  desktop.answerMsgBox(platform::Yes).answerMsgBox(platform::OK, "not saved");
  // The user said Yes, but the caller is told Cancel. Passing on the Yes would let it replace the
  // card and lose the unsaved edit.
  EXPECT_EQ(card.PromptSaveRecipe(), platform::Cancel);
  EXPECT_EQ(card.boxes.Text5[0], "flour");
  EXPECT_TRUE(card.hasUnsavedWork());
}

TEST_F(CardTest, EntryRulesRefuseCharactersWhereverTheyStand) {
  // Amounts take digits and points, and points are not counted, so "1.2." stays. Double quotes are
  // taken out of the ingredient, the name and the yield unit but kept in Text2. The caret moves to
  // the end only when something was removed.
  struct Case { Box box; std::string typed; std::string kept; bool removed; } cases[] = {
      {Box::Text1, "12", "12", false},        {Box::Text1, "a", "", true},
      {Box::Text1, "12a", "12", true},        {Box::Text1, "1.2.", "1.2.", false},
      {Box::Text1, "1a2", "12", true},        {Box::Text5, "egg\"", "egg", true},
      {Box::Text5, "e\"gg", "egg", true},     {Box::Text8, "\"", "", true},
      {Box::Combo4, "Cu\"ps\"", "Cups", true}, {Box::Text2, "say \"hi\"", "say \"hi\"", false},
  };
  for (const auto& c : cases) {
    RecipeCard::Edit e = card.editBox(c.box, 0, c.typed);
    EXPECT_EQ(e.text, c.kept) << c.typed;
    EXPECT_EQ(e.caretToEnd, c.removed) << c.typed;
  }
  EXPECT_EQ(card.boxes.Combo4, "Cups");

  // "/" is removed and the instructions are shown.
  desktop.answerMsgBox(platform::OK, "1.5,  1/8 = .125, 1/4 = .25, 1/3 = .33, 2/3 = .67 and so forth.");
  // Only the slash goes, not the text after it: "1/" leaves "1", and "1/2" below leaves "12",
  // which is why the instructions are shown.
  EXPECT_EQ(card.editBox(Box::Text1, 3, "1/").text, "1");
  desktop.answerMsgBox(platform::OK, "Create and Modify Recipe information:");
  EXPECT_EQ(card.editBox(Box::Text1, 3, "1/2").text, "12");  // pasted whole
  // Text the program puts in keeps its characters but the last.
  EXPECT_EQ(filterAmountText("1a2", nullptr, nullptr), "1a2");
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().title, "Amount Input Instructions");

  // The spelling run may put a quote into an ingredient.
  card.SpellRunActive = 88;
  EXPECT_EQ(card.editBox(Box::Text5, 0, "7\"").text, "7\"");
}

TEST_F(CardTest, RawAmountsFollowEveryEditInCreateAndModifyMode) {
  // With the card still idle, the box takes the text but the raw amount stays empty.
  card.editBox(Box::Text1, 2, "1.");
  EXPECT_EQ(card.RawAmounts[2], "");  // no command chosen: nothing follows
  card.enterCreateMode();
  // Typing on, deleting the point and emptying the box must each reach the raw amount, since that
  // is the text a save stores.
  for (const char* typed : {"1.", "1.5", "15", ""}) {
    card.editBox(Box::Text1, 2, typed);
    EXPECT_EQ(card.RawAmounts[2], typed);
  }
  // pickFraction fills the amount of the current line, here index 4, and updates the raw amount
  // with it.
  card.CurrentLine = 4;
  card.pickFraction(9);
  EXPECT_EQ(card.boxes.Text1[4], "1.33");
  EXPECT_EQ(card.RawAmounts[4], "1.33");
  EXPECT_EQ(card.RecipeChanged, 1);
}

TEST_F(CardTest, EnterOrderColoursAndMeasureLists) {
  // The 20 lines stand in two columns of ten, and Enter goes across before it goes down. From the
  // left column it adds 10 (0 to 10, 9 to 19); from the right it goes back to the next row on the
  // left (14 to 5). -1 means there is no line left.
  EXPECT_EQ(RecipeCard::lineAfterIngredient(9), 19);   // line 10 -> line 20
  EXPECT_EQ(RecipeCard::lineAfterIngredient(19), -1);  // line 20 -> directions
  EXPECT_EQ(RecipeCard::lineAfterIngredient(14), 5);   // line 15 -> line 6
  EXPECT_EQ(RecipeCard::lineAfterIngredient(0), 10);

  // 950 characters are still within the limit; the 951st turns the counter from black to red. The
  // counter shows the whole length, not the excess.
  card.boxes.Text2 = std::string(950, 'x');
  EXPECT_EQ(card.directionsCounterColor(), 0);
  card.boxes.Text2 += 'x';
  EXPECT_EQ(card.directionsCounterColor(), 255);
  EXPECT_EQ(card.directionsCounter(), "951");

  // Plural measures are for amounts above 1, so 1.5 counts as plural, while exactly 1 and an empty
  // box stay singular.
  for (auto [amount, plural] : {std::pair{"1", false}, {"1.5", true}, {"2", true}, {"", false}}) {
    card.boxes.Text1[0] = amount;
    EXPECT_EQ(card.pluralMeasures(0), plural) << amount;
  }

  card.NormalEntryColor = platform::rgb(255, 255, 255);
  card.setHighlighted(Box::Text6, 0, true);
  EXPECT_EQ(card.backColor(Box::Text6), platform::QBColor(14));
  // Clearing the card must also take the highlight off, or an empty box would keep the yellow of
  // the last entry.
  card.ClearCard();
  EXPECT_EQ(card.backColor(Box::Text6), card.NormalEntryColor);
}

// Create and Modify count as a chosen command; Idle and View do not. The delete question changes
// only the caption and the panel colour for as long as it is open, and ending it brings back those
// of View mode.
TEST_F(CardTest, ModesFollowTheButtons) {
  EXPECT_EQ(card.mode(), CardMode::Idle);
  EXPECT_FALSE(card.commandChosen());
  card.enterCreateMode();
  EXPECT_EQ(card.mode(), CardMode::Create);
  EXPECT_TRUE(card.commandChosen());
  // No name has been typed yet, so the name test fails although a command is chosen.
  EXPECT_FALSE(card.nameTestPasses());
  EXPECT_TRUE(card.commands.mOIm);
  EXPECT_FALSE(card.commands.mOex);
  card.enterViewMode();
  EXPECT_EQ(card.mode(), CardMode::View);
  EXPECT_FALSE(card.commandChosen());
  EXPECT_FALSE(card.NameBoxVisible);  // the picker shows the name
  // No recipe is shown yet, so there is no record for the command to work on.
  EXPECT_FALSE(card.commands.Command4);
  card.beginDeleteQuestion();
  EXPECT_EQ(card.ModeCaption, "Delete Recipe");
  EXPECT_EQ(card.modePanelColor(), platform::QBColor(4));
  card.endDeleteQuestion();
  EXPECT_EQ(card.ModeCaption, "View Recipe");
  EXPECT_EQ(card.modePanelColor(), platform::QBColor(1));
  card.enterModifyMode();
  EXPECT_EQ(card.mode(), CardMode::Modify);
  EXPECT_TRUE(card.commandChosen());
}

// A new recipe's name is added to the names its type's index holds, however
// the card's list of them was left: emptied by the window's fresh start, read
// for another type or another cookbook, or never read. The other names stay.
TEST_F(CardTest, ANewNameIsAddedToWhatTheIndexHoldsWhateverTheListWasLeftAs) {
  struct Case {
    const char* name;
    std::function<void(RecipeCard&)> leave;  // done to the card in Create mode for Breads
  };
  const Case cases[] = {
      {"list read and kept", [](RecipeCard&) {}},
      {"list emptied by a fresh start", [](RecipeCard& c) { c.forgetTypeIndex(); }},
      {"list of another type",
       [](RecipeCard& c) {
         // Combo1 goes back to Breads after the read, so the card shows one type while its list
         // holds the names of another. Saving from that list would put Onion soup into the Breads
         // index and drop the pancakes.
         c.boxes.Combo1 = "Soups and sauces";
         c.readTypeIndex();
         c.boxes.Combo1 = "Breads";
       }},
      {"list of another cookbook",
       [](RecipeCard& c) {
         // Cookbook 2 has no files here, so the read leaves the card without the names that
         // cookbook 1 holds.
         HINFO1::CurrentCookbook = 2;
         c.readTypeIndex();
         HINFO1::CurrentCookbook = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempProgramFolder fresh;
    ASSERT_TRUE(CookbookBuilder()
                    .recipe("Breads", "Buttermilk Pancakes", 3, recipe("buttermilk"))
                    .recipe("Soups and sauces", "Onion soup", 1, recipe("onions"))
                    .write());
    // A card of its own for each case, so a list spoiled in one round cannot reach the next.
    RecipeCard creating;
    creating.boxes.Combo1 = "Breads";
    creating.SelectedRecipeType = "Breads";
    creating.enterCreateMode();
    ASSERT_TRUE(creating.readTypeIndex());
    c.leave(creating);
    creating.editBox(Box::Text8, 0, "Corn Bread");
    creating.editBox(Box::Text5, 0, "cornmeal");
    creating.MarkRecipeChanged();
    ASSERT_EQ(creating.SaveCommand(), SaveOutcome::Saved);
    // Records 1 and 3 are taken, so the new recipe gets the gap at record 2, yet its line still
    // goes last.
    const std::vector<std::string> both{RecipeIndexLine::form("Buttermilk Pancakes", 3),
                                        RecipeIndexLine::form("Corn Bread", 2)};
    EXPECT_EQ(fresh.bytes("Breanfil.db1"), indexFile(both));
    // After the save the card's list matches the file again, whatever it held before.
    EXPECT_EQ(creating.List1, both);
    EXPECT_EQ(fresh.bytes("Soupnfil.db1"), indexFile({RecipeIndexLine::form("Onion soup", 1)}));
  }
}
