// The remembered item names and their file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_io.h"
#include "shared/quoted_line_file.h"
#include "shopping_list/list/grocery_names.h"
#include "shopping_list/list/list_file.h"
#include "support/hostile_files.h"
#include "support/program_folder_fixture.h"

using shopping_list::GroceryNames;
using Outcome = GroceryNames::Outcome;

namespace {

// Each Added is on disk when remember() returns, so the file's bytes are checked straight after
// the call, with no save step between. Names are compared without case and without trailing
// blanks, so "milk " finds "Milk" and the first spelling stays.
TEST(GroceryNames, RememberedOnceInTheFirstSpelling) {
  testing_support::TempProgramFolder folder;
  GroceryNames g = GroceryNames::load();
  EXPECT_TRUE(g.names().empty());
  EXPECT_FALSE(folder.exists("LISTNAME.Fil"));  // reading creates nothing
  EXPECT_EQ(g.remember("Milk"), Outcome::Added);
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), "\"Milk\"\r\n");
  EXPECT_EQ(g.remember("milk "), Outcome::Unchanged);
  EXPECT_EQ(g.remember(""), Outcome::Unchanged);
  EXPECT_EQ(g.remember(" Milk"), Outcome::Added);  // a leading blank makes another name
  // A new name goes at the end, its leading blank kept in the file. Since loading trims it but
  // does not look for repeats, the reloaded list holds "Milk" twice.
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), "\"Milk\"\r\n\" Milk\"\r\n");
  // The next load trims.
  EXPECT_EQ(GroceryNames::load().names(), (std::vector<std::string>{"Milk", "Milk"}));
}

TEST(GroceryNames, DeletingClosesTheGapAndTheLastLeavesOneEmptyName) {
  testing_support::TempProgramFolder folder;
  // The searches below use other spellings than the file's: removal ignores case too, and rewrites
  // the file at once.
  folder.write("LISTNAME.Fil", "\"Tea\"\r\n\"Eggs\"\r\n\"Jam\"\r\n");
  GroceryNames g = GroceryNames::load();
  EXPECT_EQ(g.remove("EGGS"), Outcome::Removed);
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), "\"Tea\"\r\n\"Jam\"\r\n");
  EXPECT_EQ(g.remove("Coffee"), Outcome::Unchanged);
  EXPECT_EQ(g.remove("tea"), Outcome::Removed);
  EXPECT_EQ(g.remove("jam"), Outcome::Removed);
  // Removing the last name leaves one quoted empty line, not an empty file, and names() then has
  // one element, the empty string. A caller can't take names().empty() as the test for a list with
  // nothing in it.
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), "\"\"\r\n");
  EXPECT_EQ(g.names(), std::vector<std::string>{""});
  EXPECT_EQ(g.remember("Rice"), Outcome::Added);  // takes the empty name's place
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), "\"Rice\"\r\n");
}

TEST(GroceryNames, AtNineThousandTheNextIsDroppedSilently) {
  testing_support::TempProgramFolder folder;
  std::string bytes;
  // One line more than the list takes: "name 0" to "name 8999" are loaded and "name 9000" is left
  // out.
  for (int i = 0; i < 9001; ++i) bytes += "\"name " + std::to_string(i) + "\"\r\n";
  folder.write("LISTNAME.Fil", bytes);
  GroceryNames g = GroceryNames::load();
  ASSERT_EQ(g.names().size(), 9000u);  // a longer file loads its first 9000
  EXPECT_EQ(g.sorted().size(), 9000u);
  EXPECT_EQ(g.remember("Another"), Outcome::Unchanged);
  // A full list answers Unchanged and doesn't touch the file. A rewrite from memory would lose the
  // line that was not loaded.
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), bytes);
}

TEST(GroceryNames, TypeAhead) {
  const GroceryNames g = GroceryNames::fromNames({"milk", "Apples", "Apple pie", "Mint", "bread"});
  struct Case {
    const char* typed;
    const char* found;  // nullptr: none
  };
  // The first name in alphabetical order that begins with the typed text wins, whatever the given
  // order: "ap" fits both "Apples" and "Apple pie", and the blank sorts before the "s". Leading
  // blanks typed are ignored and case does not count. Text longer than the name finds nothing, and
  // neither does empty text, though every name begins with it.
  const Case cases[] = {{"ap", "Apple pie"}, {"APPLES", "Apples"}, {"  mi", "milk"}, {"mint", "Mint"},
                        {"Apples and", nullptr}, {"", nullptr}, {"x", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto got = g.typeAhead(c.typed);
    if (c.found) {
      // An empty optional is unequal to every string, so a missing match fails here without being
      // dereferenced.
      EXPECT_EQ(got, std::string(c.found));
    } else {
      EXPECT_FALSE(got.has_value());
    }
  }
}

TEST(GroceryNames, AFailedRewriteChangesNothing) {
  testing_support::TempProgramFolder folder;
  folder.write("LISTNAME.Fil", "\"Tea\"\r\n");
  GroceryNames g = GroceryNames::load();
  // The hook fails writes and lets other operations through. It stays set until it is cleared, and
  // only EXPECT checks stand before that, so a failed check still reaches the reset.
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  platform::IoResult why;
  EXPECT_EQ(g.remember("Jam", &why), Outcome::Failed);
  EXPECT_FALSE(why.ok);
  EXPECT_EQ(g.remove("Tea"), Outcome::Failed);
  platform::setFaultHook(nullptr);
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), "\"Tea\"\r\n");
  // Memory must agree with the file after a failure: "Jam" is not kept and "Tea" is not dropped,
  // or the next successful write would carry out the change that was reported as Failed.
  EXPECT_EQ(g.names(), std::vector<std::string>{"Tea"});

  // The lone empty name stays when its replacement cannot be written.
  folder.write("LISTNAME.Fil", "\"\"\r\n");
  g = GroceryNames::load();
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  EXPECT_EQ(g.remember("Jam"), Outcome::Failed);
  platform::setFaultHook(nullptr);
  EXPECT_EQ(g.names(), std::vector<std::string>{""});
  // The same object works again once writes do, and the empty name is still the place that gets
  // filled, in the sorted names as well.
  EXPECT_EQ(g.remember("Rice"), Outcome::Added);
  EXPECT_EQ(folder.bytes("LISTNAME.Fil"), "\"Rice\"\r\n");
  EXPECT_EQ(g.sorted(), std::vector<std::string>{"Rice"});
}

}  // namespace

namespace {
TEST(GroceryNames, HostileFilesAreReadWithinBounds) {
  using testing_support::Hostile;
  for (Hostile h : testing_support::kHostileKinds) {
    SCOPED_TRACE(testing_support::hostileName(h));
    // The order of the two matters: the folder made last is the one load() reads from, so swapping
    // them would put the file under test elsewhere.
    testing_support::TempProgramFolder outside, folder;  // the second is the program folder
    outside.write("names", "\"Milk\"\r\n");
    testing_support::makeHostile(h, folder.file("LISTNAME.Fil"), outside.file("names"));
    GroceryNames g = GroceryNames::load();
    const bool unreadable = h == Hostile::Fifo || h == Hostile::Folder;
    EXPECT_EQ(g.readable(), !unreadable);
    EXPECT_LE(g.names().size(), shopping_list::kMaxRememberedNames);
    for (const auto& n : g.names()) EXPECT_LE(n.size(), QuotedLineFile::kLongestItem);
    // What could not be read is never written over.
    EXPECT_EQ(g.remember("Bread"), unreadable ? Outcome::Unchanged : Outcome::Added);
    // Where the names file is a link to this one, the Added above must not write through it.
    EXPECT_EQ(outside.bytes("names"), "\"Milk\"\r\n");
  }
}

TEST(ListFile, HostileFilesAreRefusedOrReadWithinBounds) {
  using testing_support::Hostile;
  using shopping_list::ListFileRead;
  for (Hostile h : testing_support::kHostileKinds) {
    SCOPED_TRACE(testing_support::hostileName(h));
    testing_support::TempProgramFolder outside, folder;
    outside.write("list", "\"Milk\"\r\n\"1 gal\"\r\n");
    testing_support::makeHostile(h, folder.file("09Dec26.Lst"), outside.file("list"));
    const ListFileRead r = shopping_list::readListFile(folder.file("09Dec26.Lst"));
    // Only the link reads Ok, its target being an ordinary list. A sparse file, which the names
    // above load up to their limits, is refused here as too large.
    const ListFileRead::Status expected = h == Hostile::LinkOutside ? ListFileRead::Ok
                                          : h == Hostile::Sparse    ? ListFileRead::TooLarge
                                                                    : ListFileRead::Unreadable;
    EXPECT_EQ(r.status, expected);
  }
}
}  // namespace
