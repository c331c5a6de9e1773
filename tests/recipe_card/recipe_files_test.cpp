/*
 * Checks how a cookbook is kept on disk: fixed 2045-byte recipe records in one data file, and
 * 60-byte index records in a file for each recipe type. An index line carries a recipe's name and
 * the number of its data record, which ties the two files together. The tests go from single
 * records and lines up to whole files: finding a free slot, reading an index, and replacing one
 * without losing the old file on failure. Expected bytes are mostly spelled out, so a change of
 * layout fails here. The tests that touch files work in a temporary program folder, and some set
 * the global cookbook number or the platform's fault hook.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <set>

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"
#include "support/program_folder_fixture.h"

using namespace recipe_card;
using testing_support::TempProgramFolder;

namespace {

// Only the marker makes the record count as in use; the ingredient just gives it some content.
std::string inUse(int n) {
  RecipeRecord r;
  r.Ingredient[0] = "recipe " + std::to_string(n);
  r.SlotMarker = "Full1";
  return r.encode();
}

// Builds one 60-byte index record: a two-byte length, low byte first, then the text. A formed line
// of 54 characters and a two-digit or longer number fills 56 bytes or more; overlaying on nothing
// brings the record up to 60.
std::string indexRecord(std::string_view line) {
  return records::overlay({}, *records::CountedStringRecord::encode(line, 60), 60);
}

}  // namespace

// Fields lie back to back, so an entry's place is its array's start plus index times width:
// Measure[19] is at 1104 + 19 * 10 = 1294, and Ingredient[19] at 1304 + 19 * 35 = 1969. The first
// and last entries are set to pin both ends of each array. Too long a value is cut to its width
// and must not run into its neighbour.
TEST(RecipeRecord, EveryMemberSitsAtItsOffsetPaddedWithBlanks) {
  RecipeRecord r;
  r.Amount[0] = "1.5";
  r.Amount[19] = "12.125";  // cut to its 5 bytes
  r.Directions = "Mix \"well\".\r\nBake.";
  r.OvenTemp = "350";
  r.Measure[0] = "cup";
  r.Measure[19] = "tablespoons";
  r.Ingredient[0] = "flour";
  r.Ingredient[19] = std::string(40, 'x');
  r.YieldAmount = "4";
  r.CookingTime = "1 hour";
  r.YieldUnit = "Casserole(s)";
  r.SlotMarker = "Full1";
  const std::string b = r.encode();
  ASSERT_EQ(b.size(), 2045u);
  struct Case { size_t at, width; std::string bytes; } cases[] = {
      {0, 5, "1.5  "},
      {95, 5, "12.12"},
      {100, 1000, "Mix \"well\".\r\nBake." + std::string(1000 - 18, ' ')},
      {1100, 4, "350 "},
      {1104, 10, "cup       "},
      {1294, 10, "tablespoo"  "n"},
      {1304, 35, "flour" + std::string(30, ' ')},
      {1969, 35, std::string(35, 'x')},
      {2004, 5, "4    "},
      {2009, 20, "1 hour" + std::string(14, ' ')},
      {2029, 11, "Casserole(s"},
      {2040, 5, "Full1"},
  };
  for (const auto& c : cases) EXPECT_EQ(b.substr(c.at, c.width), c.bytes) << "at " << c.at;
  // Everything not set is blank.
  EXPECT_EQ(b.substr(5, 90), std::string(90, ' '));

  // Decoding drops the padding but cannot bring back what was cut, so "12.125" returns as "12.12".
  // Line breaks and quotes inside the directions survive.
  RecipeRecord back = RecipeRecord::decode(b);
  EXPECT_EQ(back.Amount[19], "12.12");
  EXPECT_EQ(back.YieldUnit, "Casserole(s");
  EXPECT_EQ(back.Directions, r.Directions);
  EXPECT_EQ(back.Ingredient[1], "");
}

// Zero bytes and missing bytes both decode to the default record, not to fields full of NULs.
TEST(RecipeRecord, ANeverWrittenRecordReadsAsEmpty) {
  EXPECT_EQ(RecipeRecord::decode(std::string(2045, '\0')), RecipeRecord{});
  EXPECT_EQ(RecipeRecord::decode(""), RecipeRecord{});
}

// The whole five-byte marker has to match apart from case; "Full" with a blank is a free record.
TEST(RecipeRecord, TheInUseMarkerInAnyCase) {
  struct Case { std::string marker; bool inUse; } cases[] = {
      {"Full1", true}, {"FULL1", true}, {"full1", true}, {"fUlL1", true},
      {"****", false}, {"Full", false}, {"Full ", false}, {"     ", false},
      {std::string(5, '\0'), false}, {"Full2", false},
  };
  for (const auto& c : cases) {
    std::string rec(2045, ' ');
    // Pads the marker to exactly five bytes, so that the replacement keeps the record at 2045
    // bytes.
    rec.replace(2040, 5, (c.marker + "     ").substr(0, 5));
    EXPECT_EQ(isRecordInUse(rec), c.inUse) << c.marker;
  }
}

// The number starts at offset 52, whatever the name's length: 9 characters and 43 blanks, or 41
// and 11. Names are cut to 41 characters, so a long one never pushes the number out of place.
TEST(RecipeIndexLine, NameBlanksAndNumber) {
  std::string line = RecipeIndexLine::form("Apple Pie", 12);
  EXPECT_EQ(line, "Apple Pie" + std::string(43, ' ') + "12");
  EXPECT_EQ(line.size(), 54u);
  EXPECT_EQ(RecipeIndexLine::recordNumber(line), 12);
  EXPECT_EQ(RecipeIndexLine::name(line), "Apple Pie");

  const std::string name41(41, 'n');
  EXPECT_EQ(RecipeIndexLine::form(name41, 30000), name41 + std::string(11, ' ') + "30000");
  EXPECT_EQ(RecipeIndexLine::form(name41 + "abcd", 7), name41 + std::string(11, ' ') + "7");
  EXPECT_EQ(RecipeIndexLine::form("Stew   ", 3).substr(0, 5), "Stew ");
}

// Character 52 counts from one, so reading starts at offset 51, the blank that form() leaves
// before the digits. Zero means no usable number, whether the line is short, holds no digits, or
// gives a value over 32767 such as 99999.
TEST(RecipeIndexLine, TheNumberIsReadFromCharacter52) {
  struct Case { std::string line; int number; } cases[] = {
      {std::string(51, 'a') + " 17", 17},        // a blank, then the digits
      {std::string(52, ' ') + "123", 123},
      {std::string(51, 'a') + "17", 17},
      {"Short line 5", 0},
      {std::string(51, 'a') + " x", 0},
      {std::string(51, 'a') + " 99999", 0},      // no 16-bit record number
      {std::string(51, 'a') + " 0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RecipeIndexLine::recordNumber(c.line), c.number) << c.line;
}

// A set drops repeats, so 22 entries mean 22 different prefixes, and no two of those types share
// an index file. An unknown type gives an empty file name, which keeps text such as "../etc" out
// of a path. Type names match whole, regardless of case and outer blanks.
TEST(RecipeTypes, PrefixesNameTheIndexFiles) {
  std::set<std::string> prefixes;
  for (const char* t : RecipeTypeList) prefixes.insert(TypePrefix(t));
  EXPECT_EQ(prefixes.size(), 22u);
  EXPECT_EQ(recipeIndexFileName("Cakes, frostings, and fillings", 2), "Cakenfil.db2");
  EXPECT_EQ(recipeIndexFileName("Appetizers and beverages", 1), "Appenfil.db1");
  EXPECT_EQ(recipeIndexFileName("../etc", 1), "");
  EXPECT_EQ(recipeIndexFileName("", 1), "");
  EXPECT_EQ(recipeDataFileName(3), "Recipe2.db3");
  EXPECT_EQ(canonicalRecipeType("  easy meals "), "Easy Meals");
  EXPECT_FALSE(canonicalRecipeType("Easy"));
}

// Stored numbers on both sides of the range are tried: 9 falls back to 1, while 8 is still taken
// as it is.
TEST(RecipeTypes, CookbookNumberFallsBackToOne) {
  TempProgramFolder folder;
  for (int16_t stored : {0, -3, 9, 100}) {
    HINFO1::CurrentCookbook = stored;
    EXPECT_EQ(currentCookbookNumber(), 1) << stored;
  }
  HINFO1::CurrentCookbook = 8;
  EXPECT_EQ(currentCookbookNumber(), 8);
}

TEST(SlotSearch, FindsTheFirstFreeRecord) {
  TempProgramFolder folder;
  struct Case { const char* what; std::vector<int> used; int deleted; int slot; } cases[] = {
      {"empty cookbook", {}, 0, 1},
      {"1-8 in use, 5 deleted", {1, 2, 3, 4, 6, 7, 8}, 5, 5},
      {"1-511 in use", {}, 0, 512},
      {"1-512 in use", {}, 0, 513},
      {"1-513 in use", {}, 0, 514},
  };
  for (const auto& c : cases) {
    std::string bytes;
    // With no list of used records, every record before the expected slot is in use, so the free
    // one lies just past the end of the file: 511 records give slot 512. With a list, the file has
    // 8 records and those not listed are written as deleted.
    int highest = c.used.empty() ? c.slot - 1 : 8;
    for (int r = 1; r <= highest; ++r) {
      bool used = c.used.empty() || std::find(c.used.begin(), c.used.end(), r) != c.used.end();
      bytes += used ? inUse(r) : RecipeRecord::deleted().encode();
    }
    folder.write("Recipe2.db1", bytes);
    auto file = RecipeDataFile::open(1);
    ASSERT_TRUE(file);
    // Starts as true, so the check below also proves that the search sets the flag on success.
    bool error = true;
    EXPECT_EQ(file->findFreeSlot(&error), c.slot) << c.what;
    EXPECT_FALSE(error);
  }
}

// Record 30000 is the last a cookbook can have. With all in use the search must not offer 30001,
// and a full cookbook is not reported as an error.
TEST(SlotSearch, AFullCookbookHasNoSlotAndAFullButOneHasItsLast) {
  TempProgramFolder folder;
  const std::string one = inUse(1);
  std::string bytes;
  bytes.reserve(30000 * one.size());
  for (int r = 1; r <= 30000; ++r) bytes += one;
  folder.write("Recipe2.db1", bytes);
  {
    // Scoped so that this file object is gone before the data file is written again.
    auto file = RecipeDataFile::open(1);
    bool error = true;
    EXPECT_EQ(file->findFreeSlot(&error), std::nullopt);
    EXPECT_FALSE(error);
  }
  // Record 30000 starts after 29999 others, and its marker 2040 bytes further on; changing that
  // marker alone frees the slot.
  bytes.replace(29999u * 2045 + 2040, 5, "Full ");
  folder.write("Recipe2.db1", bytes);
  EXPECT_EQ(RecipeDataFile::open(1)->findFreeSlot(), 30000);
}

TEST(SlotSearch, AReadFailureIsNoSlot) {
  TempProgramFolder folder;
  folder.write("Recipe2.db1", inUse(1));
  auto file = RecipeDataFile::open(1);
  // Set after opening, so the search's own reads are what fails. The error flag is what tells this
  // result from a full cookbook, as both give no slot.
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Read; });
  bool error = false;
  EXPECT_EQ(file->findFreeSlot(&error), std::nullopt);
  EXPECT_TRUE(error);
}

TEST(RecipeIndexFile, ReadsTheNonBlankLinesToTheEnd) {
  TempProgramFolder folder;
  const std::string z = RecipeIndexLine::form("Zucchini bread", 1),
                    a = RecipeIndexLine::form("Apple bread", 3);
  folder.write("Breanfil.db1", indexRecord(z) + indexRecord(" ") + indexRecord("") +
                                   indexRecord(a) + indexRecord("   "));
  // Blank records are skipped and do not end the list, so a name after them is still found.
  EXPECT_EQ(RecipeIndexFile::readLines(folder.file("Breanfil.db1")),
            (std::vector<std::string>{z, a}));
  EXPECT_EQ(RecipeIndexFile::readLines(folder.file("Cooknfil.db1")), std::vector<std::string>{});
  EXPECT_FALSE(folder.exists("Cooknfil.db1"));
  // A last record cut short is read as far as it goes.
  folder.write("Dipsnfil.db1", indexRecord(z) + indexRecord(a).substr(0, 20));
  // The 20 bytes left are the two-byte length and 18 characters; the length still says 54, so the
  // reader has to stop at the end of the file.
  EXPECT_EQ(RecipeIndexFile::readLines(folder.file("Dipsnfil.db1")),
            (std::vector<std::string>{z, a.substr(0, 18)}));
}

TEST(RewriteIndexFile, LinesFromRecordOneThenBlanksOverTheOldRecords) {
  TempProgramFolder folder;
  const std::string a = RecipeIndexLine::form("Apple", 1), b = RecipeIndexLine::form("Bread", 2);
  // A new file holds exactly its lines.
  ASSERT_TRUE(RewriteIndexFile(folder.file("Breanfil.db1"), {a}));
  EXPECT_EQ(folder.bytes("Breanfil.db1"), indexRecord(a));

  // An older, longer file never shrinks; its tail records are blanked over
  // their old bytes, as the plain rewrite leaves them.
  std::string old;
  for (int i = 0; i < 4; ++i)
    old += indexRecord(RecipeIndexLine::form("Old " + std::to_string(i), i + 1));
  folder.write("Breanfil.db1", old);
  // Blank lines take no record: the two names go to records 1 and 2, leaving 3 and 4 to be
  // blanked.
  ASSERT_TRUE(RewriteIndexFile(folder.file("Breanfil.db1"), {b, " ", "", a}));
  const std::string now = folder.bytes("Breanfil.db1");
  ASSERT_EQ(now.size(), 240u);
  // Length and text cover 2 + 54 = 56 bytes; the last 4 keep what the old record held.
  EXPECT_EQ(now.substr(0, 60), records::overlay(old.substr(0, 60), indexRecord(b).substr(0, 56), 60));
  EXPECT_EQ(now.substr(60, 60), records::overlay(old.substr(60, 60), indexRecord(a).substr(0, 56), 60));
  // A blanked record is a length of 1 and one blank, with the other 57 old bytes left behind it.
  // The explicit size of 3 is needed because the literal contains a NUL.
  EXPECT_EQ(now.substr(120, 60), records::overlay(old.substr(120, 60), std::string("\x01\x00 ", 3), 60));
  EXPECT_EQ(RecipeIndexFile::readLines(folder.file("Breanfil.db1")),
            (std::vector<std::string>{b, a}));
}

// Fails the write, the sync and the rename in turn. The old bytes must survive each, so the new
// content cannot be written straight over the old file.
TEST(RewriteIndexFile, AFailedRewriteLeavesTheOldFileWhole) {
  TempProgramFolder folder;
  const std::string old = indexRecord(RecipeIndexLine::form("Apple", 1)) +
                          indexRecord(RecipeIndexLine::form("Pear", 2));
  for (auto failing : {platform::FileOp::Write, platform::FileOp::Sync, platform::FileOp::Rename}) {
    folder.write("Fruinfil.db1", old);
    platform::setFaultHook([failing](platform::FileOp op, const std::string&) { return op == failing; });
    EXPECT_FALSE(RewriteIndexFile(folder.file("Fruinfil.db1"), {RecipeIndexLine::form("Plum", 3)}));
    // Cleared before the next round, which writes the old file afresh.
    platform::setFaultHook(nullptr);
    EXPECT_EQ(folder.bytes("Fruinfil.db1"), old);
  }
}

// A record counts once its length is above zero, even if its text is a single blank, so a cookbook
// whose names were all deleted still answers true. That differs from readLines, which skips such
// records.
TEST(RecipeIndexFile, ACookbookHasRecipeNamesWhenAnyIndexRecordHoldsText) {
  const struct {
    const char* name;
    std::string file;  // "" for no index file at all
    std::string bytes;
    bool has;
  } cases[] = {
      {"no index", "", "", false},
      {"never written records", "Breanfil.db2", std::string(120, '\0'), false},
      {"empty file", "Soupnfil.db2", "", false},
      {"a name", "Soupnfil.db2",
       std::string(60, '\0') + indexRecord(RecipeIndexLine::form("Minestrone", 4)), true},
      {"a blank left by a deletion", "Breanfil.db2", indexRecord(" "), true},
      {"name found without regard to case", "SOUPNFIL.DB2", indexRecord("x"), true},
      {"another cookbook's index", "Soupnfil.db3", indexRecord("x"), false},
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    if (*c.file.c_str()) folder.write(c.file, c.bytes);
    EXPECT_EQ(cookbookHasRecipeNames(2), c.has) << c.name;
    // Asking makes no file.
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files).size(),
              c.file.empty() ? 0 : 1)
        << c.name;
  }
}
