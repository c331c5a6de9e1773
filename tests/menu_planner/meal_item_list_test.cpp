/*
 * Checks how a meal's item list is read from its file in the program folder, changed, and written
 * back. Most cases put a file in a fresh temporary folder, load a list from it, call learn, add or
 * remove, then compare the outcome, the items in memory and the bytes on disk. The two ways of
 * adding differ: learn ignores case and trailing blanks and answers Unchanged for what it will not
 * take, while add ignores only case and can answer Refused or Full. Later cases cover full lists,
 * failed writes and files that cannot be read.
 */
#include <gtest/gtest.h>

#include "menu_planner/meal_item_list.h"
#include "platform/file_io.h"
#include "shared/quoted_line_file.h"
#include "support/hostile_files.h"
#include "support/program_folder_fixture.h"

using namespace menu_planner;
using testing_support::TempProgramFolder;
using Items = std::vector<std::string>;
using Outcome = MealItemList::Outcome;

namespace {

// The list is given only its meal, so the file must be in place, under that meal's name, before
// load. Items keep the order given here; loading does not sort them.
MealItemList listFrom(TempProgramFolder& folder, Meal m, const Items& items) {
  folder.write(mealFileName(m), QuotedLineFile::encode(items));
  MealItemList l(m);
  l.load();
  return l;
}

}  // namespace

TEST(MealItemList, LinesBelongToTheirMeal) {
  // Each meal owns seven lines in a row, so the checks take both ends of each block: 0 to 6, 7 to
  // 13 and 14 to 20.
  EXPECT_EQ(mealOfLine(0), Meal::Breakfast);
  EXPECT_EQ(mealOfLine(6), Meal::Breakfast);
  EXPECT_EQ(mealOfLine(7), Meal::Lunch);
  EXPECT_EQ(mealOfLine(13), Meal::Lunch);
  EXPECT_EQ(mealOfLine(14), Meal::Dinner);
  EXPECT_EQ(mealOfLine(20), Meal::Dinner);
  EXPECT_STREQ(mealFileName(Meal::Lunch), "Menu2.Fil");
}

// The starting list is out of order, so the Unchanged cases also show that nothing was sorted. The
// sort ignores case: by plain character codes Eggs would come before bacon.
TEST(MealItemList, LearningAddsNewItemsAndWritesTheSortedList) {
  struct Case {
    const char* typed;
    Outcome outcome;
    Items file;  // after
  } cases[] = {
      {"", Outcome::Unchanged, {"toast", "Eggs"}},
      {"x", Outcome::Unchanged, {"toast", "Eggs"}},  // one character
      {"EGGS  ", Outcome::Unchanged, {"toast", "Eggs"}},  // case and trailing blanks
      {"  ", Outcome::Changed, {"  ", "Eggs", "toast"}},
      {"bacon", Outcome::Changed, {"bacon", "Eggs", "toast"}},
      // A quote is kept as typed; beside a comma the file cannot give it back.
      {"Say \"cheese\"", Outcome::Changed, {"Eggs", "Say \"cheese\"", "toast"}},
      {"Ham, \"Parma\"", Outcome::Changed, {"Eggs", "Ham, 'Parma'", "toast"}},
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    MealItemList l = listFrom(folder, Meal::Breakfast, {"toast", "Eggs"});
    EXPECT_EQ(l.learn(c.typed), c.outcome) << c.typed;
    EXPECT_EQ(QuotedLineFile::decode(folder.bytes("Menu1.Fil")), c.file) << c.typed;
    EXPECT_EQ(l.items(), c.file) << c.typed;
    EXPECT_FALSE(folder.exists("Menu2.Fil"));
  }
}

TEST(MealItemList, AQuotedItemRoundTrips) {
  TempProgramFolder folder;
  MealItemList l(Meal::Dinner);
  l.load();
  ASSERT_EQ(l.learn("12\" pizza, \"large\""), Outcome::Changed);
  EXPECT_EQ(folder.bytes("Menu3.Fil"), "\"12' pizza, 'large'\"\r\n");
  // The stored item now has single quotes, so the typed text must get the same replacement before
  // it is compared; otherwise typing it again would add a duplicate.
  EXPECT_EQ(l.learn("12\" PIZZA, \"large\""), Outcome::Unchanged);
  MealItemList again(Meal::Dinner);
  again.load();
  EXPECT_EQ(again.items(), Items{"12' pizza, 'large'"});
}

TEST(MealItemList, ThePanelAddComparesCaseButNotBlanks) {
  TempProgramFolder folder;
  MealItemList l = listFrom(folder, Meal::Lunch, {"Eggs"});
  EXPECT_EQ(l.add("EGGS"), Outcome::Refused);
  EXPECT_EQ(l.add("Eggs "), Outcome::Changed);
  EXPECT_EQ(l.add("apple"), Outcome::Changed);
  EXPECT_EQ(QuotedLineFile::decode(folder.bytes("Menu2.Fil")), (Items{"apple", "Eggs", "Eggs "}));
}

// Matching ignores case, so "a" takes out "A" and leaves the later "a". What remains is not
// sorted, unlike after an add.
TEST(MealItemList, DeleteRemovesTheFirstMatchAndKeepsFileOrder) {
  struct Case {
    Items file;
    const char* text;
    Outcome outcome;
    Items after;
  } cases[] = {
      {{"b", "A", "c", "a"}, "a", Outcome::Changed, {"b", "c", "a"}},
      {{"only"}, "only", Outcome::Unchanged, {"only"}},       // never emptied
      {{"b", "a"}, "zz", Outcome::Unchanged, {"b", "a"}},     // rewritten the same
      {{"b", "a "}, "a", Outcome::Unchanged, {"b", "a "}},    // blanks count
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    MealItemList l = listFrom(folder, Meal::Breakfast, c.file);
    // The list is already loaded, so these two blanks exist only on disk. The exact compare below
    // passes only if remove wrote the file, even where the outcome is Unchanged.
    folder.write("Menu1.Fil", QuotedLineFile::encode(c.file) + "  ");  // to see the rewrite
    EXPECT_EQ(l.remove(c.text), c.outcome) << c.text;
    EXPECT_EQ(folder.bytes("Menu1.Fil"), QuotedLineFile::encode(c.after)) << c.text;
    EXPECT_EQ(l.items(), c.after);
  }
}

TEST(MealItemList, AFullListLearnsNothingAndItsFileStaysAsItIs) {
  // 999 items take one more; 1000, or a longer list written elsewhere, take
  // none, and Delete still brings a long list down.
  for (const int size : {999, 1000, 1500}) {
    TempProgramFolder folder;
    Items many;
    // Counting from 10000 keeps every number at five digits, so sorting cannot move "item 10000"
    // from the front.
    for (int i = 0; i < size; ++i) many.push_back("item " + std::to_string(10000 + i));
    MealItemList l = listFrom(folder, Meal::Dinner, many);
    ASSERT_EQ(l.count(), size);
    const std::string before = folder.bytes("Menu3.Fil");
    const bool room = size < menu_planner::kFullMealList;
    EXPECT_EQ(l.learn("zz last"), room ? Outcome::Changed : Outcome::Unchanged) << size;
    // At 999 the learn above has just taken the last place, so add finds the list full at all
    // three sizes.
    EXPECT_EQ(l.add("zz added"), Outcome::Full) << size;
    EXPECT_EQ(l.count(), room ? size + 1 : size);
    if (!room) {
      EXPECT_EQ(folder.bytes("Menu3.Fil"), before) << size;
    }
    MealItemList again(Meal::Dinner);
    again.load();
    EXPECT_EQ(again.count(), l.count()) << size;
    EXPECT_EQ(again.remove("item 10000"), Outcome::Changed) << size;
    EXPECT_EQ(again.count(), l.count() - 1) << size;
  }
}

TEST(MealItemList, MissingDamagedAndUnwritableFiles) {
  TempProgramFolder folder;
  MealItemList missing(Meal::Lunch);
  missing.load();
  EXPECT_EQ(missing.count(), 0);
  EXPECT_FALSE(folder.exists("Menu2.Fil"));

  folder.write("Menu1.Fil", "\"Eggs\"\r\nbare item\r\n\"unclosed");
  MealItemList damaged(Meal::Breakfast);
  damaged.load();
  EXPECT_EQ(damaged.items(), (Items{"Eggs", "bare item", "unclosed"}));
  EXPECT_EQ(folder.bytes("Menu1.Fil"), "\"Eggs\"\r\nbare item\r\n\"unclosed");

  // The hook outlives this list, so it has to be cleared below or later writes would fail too.
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  EXPECT_EQ(damaged.learn("Toast"), Outcome::WriteFailed);
  // WriteFailed rather than Refused shows that the failed learn did not leave Toast in memory.
  EXPECT_EQ(damaged.add("Toast"), Outcome::WriteFailed);
  platform::setFaultHook({});
  EXPECT_FALSE(damaged.lastError().empty());
  EXPECT_EQ(damaged.count(), 3);
  EXPECT_EQ(folder.bytes("Menu1.Fil"), "\"Eggs\"\r\nbare item\r\n\"unclosed");
}

// Whatever stands in place of a list: a bounded read and nothing written
// outside the folder; a list that could be read still learns, one that could
// not (a fifo, a folder) is never written over.
TEST(MealItemList, HostileFilesAreReadWithinBounds) {
  using testing_support::Hostile;
  for (Hostile h : testing_support::kHostileKinds) {
    SCOPED_TRACE(testing_support::hostileName(h));
    // Declarators are built left to right, so swapping these two names would change which folder
    // the list reads.
    TempProgramFolder outside, folder;  // the second is the program folder
    const std::string outsideList = QuotedLineFile::encode({"Oats"});
    outside.write("list", outsideList);
    testing_support::makeHostile(h, folder.file("Menu1.Fil"), outside.file("list"));
    MealItemList l(Meal::Breakfast);
    const bool unreadable = h == Hostile::Fifo || h == Hostile::Folder;
    EXPECT_EQ(l.load(), !unreadable);
    EXPECT_LE(l.count(), kMaxMealItems);
    for (const auto& i : l.items()) EXPECT_LE(i.size(), QuotedLineFile::kLongestItem);
    const Outcome learned = l.learn("Porridge");
    if (unreadable) {
      // For a file that could not be read, learn gives up quietly, while add reports the failure
      // and sets lastError.
      EXPECT_EQ(learned, Outcome::Unchanged);
      EXPECT_EQ(l.add("Porridge"), Outcome::WriteFailed);
      EXPECT_FALSE(l.lastError().empty());
    } else {
      EXPECT_EQ(learned, Outcome::Changed);
      EXPECT_LT(folder.bytes("Menu1.Fil").size(), size_t{4096});
    }
    EXPECT_EQ(outside.bytes("list"), outsideList);
  }
}

TEST(MealItemList, AListOfCommasIsReadToItsBound) {
  TempProgramFolder folder;
  folder.write("Menu2.Fil", std::string(100000, ','));
  MealItemList l(Meal::Lunch);
  l.load();
  // The empty items between commas count, so only the read bound stops them. That bound is
  // separate from kFullMealList, since the list of 1500 above loads whole.
  EXPECT_EQ(l.count(), kMaxMealItems);
}
