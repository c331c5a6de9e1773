/*
 * Checks the yearly menu file at three levels: the record number a date gives, the bytes of one
 * record, and whole files on disk through DayStore, readSavedDay and YearFileReader. Record n
 * takes 700 bytes from offset (n - 1) * 700, so one day is found without reading a directory of
 * days. A day counts as saved by the mark in its record, which is why gaps and cut files read as
 * days never saved. DayStore holds the lines together with the year and record last loaded, and
 * SaveToLoadedDay writes back to that place.
 */
#include <gtest/gtest.h>

#include <set>

#include "menu_planner/menu_year_file.h"
#include "menu_planner/saved_days.h"
#include "platform/file_io.h"
#include "support/hostile_files.h"
#include "support/program_folder_fixture.h"

using namespace menu_planner;
using menu_planner_testing::linesOf;
using testing_support::TempProgramFolder;

namespace {

std::string savedRecord(const DayLines& l) { return encodeDayRecord(l); }

}  // namespace

// January to September give day * 10 + month, so 5 March is 53 and 29 February 292. That scheme
// reaches 318 at most (31 August), and the later months run on above it without a month digit:
// October is 320 + day, November 360 + day, December 400 + day.
TEST(MenuYearFile, RecordNumbersOfTheTwelveDates) {
  struct Case { int d, m, record; } cases[] = {
      {1, 1, 11},   {12, 1, 121}, {1, 2, 12},   {29, 2, 292}, {5, 3, 53},   {30, 9, 309},
      {11, 10, 331}, {31, 10, 351}, {1, 11, 361}, {30, 11, 390}, {1, 12, 401}, {31, 12, 431}};
  for (const auto& c : cases) EXPECT_EQ(DayRecordNumber(c.d, c.m), c.record) << c.d << "/" << c.m;
}

// Two dates with one number would overwrite each other's menu, so each insert into the set must be
// new. A leap year is used to bring 29 February into the check; the loop ends when addDays reaches
// 2025.
TEST(MenuYearFile, EveryDateOfALeapYearHasItsOwnRecord) {
  std::set<int> seen;
  for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
    const int r = DayRecordNumber(d);
    EXPECT_GE(r, 11);
    EXPECT_LE(r, 431);
    EXPECT_TRUE(seen.insert(r).second) << d.toString(Qt::ISODate).toStdString();
  }
  EXPECT_EQ(seen.size(), 366u);
}

TEST(MenuYearFile, NameBeginsWithABlank) {
  EXPECT_EQ(yearFileName(2024), " 2024.Mnu");
  EXPECT_EQ(yearFileName(2024).size(), 9u);
}

// 5 March is record 53, so its bytes start at 52 * 700 = 36400 and the file ends at 53 * 700 =
// 37100. The records before it were never written and must come out as zero bytes, which carry no
// saved mark.
TEST(MenuYearFile, SavingIntoAnEmptyFolderWritesTheRecordExactly) {
  TempProgramFolder folder;
  DayStore store;
  ASSERT_EQ(store.LoadDayRecord(QDate(2024, 3, 5)), DayStore::Load::Empty);
  EXPECT_TRUE(folder.exists(" 2024.Mnu"));  // the load created it, empty
  EXPECT_EQ(folder.bytes(" 2024.Mnu"), "");
  store.lines[0] = "  Pancakes with syrup and butter, warm";  // 39 bytes: cut at 32
  store.lines[7] = "Soup   ";
  store.lines[20] = "Pie";
  ASSERT_TRUE(store.SaveDayRecord(QDate(2024, 3, 5)));
  const std::string bytes = folder.bytes(" 2024.Mnu");
  ASSERT_EQ(bytes.size(), 37100u);
  EXPECT_EQ(bytes.substr(0, 36400), std::string(36400, '\0'));
  const std::string r = bytes.substr(36400);
  EXPECT_EQ(r.substr(0, 32), "  Pancakes with syrup and butter");
  // A line left empty is stored as 32 blanks, not zeros; zeros appear only in the tail after the
  // mark.
  EXPECT_EQ(r.substr(32, 32), std::string(32, ' '));
  EXPECT_EQ(r.substr(7 * 32, 32), "Soup" + std::string(28, ' '));
  EXPECT_EQ(r.substr(20 * 32, 32), "Pie" + std::string(29, ' '));
  // The 21 lines of 32 bytes end at 672. The mark fills the next ten bytes, padded with blanks,
  // and 18 zero bytes complete the 700.
  EXPECT_EQ(r.substr(672, 10), "Full      ");
  EXPECT_EQ(r.substr(682), std::string(18, '\0'));

  // A second store proves that the values come from the file and not from the first store's
  // memory. Record 63 would start at 43400, past the end of the file, and that is an empty day,
  // not a failure.
  DayStore next;
  EXPECT_EQ(next.LoadDayRecord(QDate(2024, 3, 6)), DayStore::Load::Empty);
  EXPECT_TRUE(next.allLinesEmpty());
  EXPECT_EQ(next.LoadDayRecord(QDate(2024, 3, 5)), DayStore::Load::Saved);
  EXPECT_EQ(next.lines[0], "  Pancakes with syrup and butter");
  EXPECT_EQ(next.lines[7], "Soup");
  EXPECT_EQ(next.LoadedRecordNumber, 53);
  EXPECT_EQ(next.LoadedYear, 2024);
}

TEST(MenuYearFile, OnlyFullMarksASavedDay) {
  std::string full = savedRecord(linesOf({{0, "Eggs"}}));
  std::string lower = full;
  lower.replace(672, 4, "full");
  std::string zeros = full;
  zeros.replace(672, 10, std::string(10, '\0'));
  // The mark is compared over its full ten bytes, so the six after the word count as well.
  std::string trailing = full;  // "Full" then zero bytes: not "Full" and blanks
  trailing.replace(676, 6, std::string(6, '\0'));
  struct Case { const char* name; std::string record; bool saved; } cases[] = {
      {"Full", full, true},
      {"full", lower, false},
      {"zeros", zeros, false},
      {"Full then zeros", trailing, false},
      {"truncated", full.substr(0, 600), false},
      {"empty", "", false}};
  for (const auto& c : cases) {
    StoredDay d = decodeDayRecord(c.record);
    EXPECT_EQ(d.saved, c.saved) << c.name;
    if (!c.saved) {
      // The text "Eggs" is still in several of these records, but without the mark none of it may
      // reach the caller.
      EXPECT_EQ(d.lines, DayLines{}) << c.name;
    }
  }
}

TEST(MenuYearFile, ControlBytesReadAsBlanks) {
  std::string r = savedRecord(linesOf({{0, "Eggs"}}));
  r[1] = '\t';
  r[32] = 'A';
  r[33] = '\x01';
  r[34] = 'B';
  // This byte stands behind the text of the second line. It has to become a blank before the
  // trailing blanks are trimmed, or the line would read longer than "A B".
  r[40] = '\x7f';
  StoredDay d = decodeDayRecord(r);
  ASSERT_TRUE(d.saved);
  EXPECT_EQ(d.lines[0], "E gs");
  EXPECT_EQ(d.lines[1], "A B");
}

TEST(MenuYearFile, AFileWithGapsOrCutShortReadsEmptyDays) {
  TempProgramFolder folder;
  // Record 53 saved, then the file cut in the middle of record 63.
  std::string bytes(52 * 700, '\0');
  bytes += savedRecord(linesOf({{3, "Toast"}}));
  bytes += std::string(9 * 700, '\0');
  // Nine zero records stand for 54 to 62, so these 300 bytes are the start of record 63, which is
  // 6 March. They hold the text "cut" but end before the mark at 672.
  bytes += savedRecord(linesOf({{0, "cut"}})).substr(0, 300);
  folder.write(" 2024.Mnu", bytes);
  EXPECT_EQ(readSavedDay(QDate(2024, 3, 5)).value()[3], "Toast");
  EXPECT_FALSE(readSavedDay(QDate(2024, 3, 6)));   // cut short
  EXPECT_FALSE(readSavedDay(QDate(2024, 3, 4)));   // a gap
  EXPECT_FALSE(readSavedDay(QDate(2024, 12, 31)));  // past the end
  EXPECT_FALSE(readSavedDay(QDate(2025, 1, 1)));   // no file, and none made
  EXPECT_FALSE(folder.exists(" 2025.Mnu"));

  YearFileReader reader;
  EXPECT_TRUE(reader.day(QDate(2024, 3, 5)));
  EXPECT_FALSE(reader.day(QDate(2024, 3, 6)));
  EXPECT_FALSE(reader.day(QDate(2025, 1, 1)));
  // Three lookups over two years count as two files.
  EXPECT_EQ(reader.filesRead(), 2);
}

TEST(MenuYearFile, AFailedReadLeavesThePreviousDayAlone) {
  TempProgramFolder folder;
  DayStore store;
  store.lines[0] = "Waffles";
  ASSERT_TRUE(store.SaveDayRecord(QDate(2024, 3, 5)));
  ASSERT_EQ(store.LoadDayRecord(QDate(2024, 3, 5)), DayStore::Load::Saved);
  // The file is there beforehand, so the load fails in reading it and not because the year is
  // missing.
  folder.write(" 2025.Mnu", "");
  platform::setFaultHook([](platform::FileOp op, const std::string& path) {
    return op == platform::FileOp::Read && path.find("2025") != std::string::npos;
  });
  // A failed load still moves the store to the new date and empties its lines. If it stayed on 5
  // March 2024, the text typed next would overwrite "Waffles" there.
  EXPECT_EQ(store.LoadDayRecord(QDate(2025, 1, 2)), DayStore::Load::Failed);
  platform::setFaultHook({});
  EXPECT_TRUE(store.allLinesEmpty());
  EXPECT_EQ(store.LoadedYear, 2025);
  // 2 January gives 2 * 10 + 1 = 21.
  EXPECT_EQ(store.LoadedRecordNumber, 21);
  store.lines[0] = "typed after the failure";
  ASSERT_TRUE(store.SaveToLoadedDay());
  EXPECT_EQ(readSavedDay(QDate(2024, 3, 5)).value()[0], "Waffles");
  EXPECT_EQ(readSavedDay(QDate(2025, 1, 2)).value()[0], "typed after the failure");
}

TEST(MenuYearFile, AFailedWriteIsReportedAndKeepsTheFile) {
  TempProgramFolder folder;
  DayStore store;
  store.lines[0] = "Eggs";
  ASSERT_TRUE(store.SaveDayRecord(QDate(2024, 3, 5)));
  const std::string before = folder.bytes(" 2024.Mnu");
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  store.lines[0] = "Bacon";
  EXPECT_FALSE(store.SaveDayRecord(QDate(2024, 3, 6)));
  EXPECT_FALSE(store.SaveToLoadedDay());
  platform::setFaultHook({});
  // Record 63 would have lengthened the file from 37100 to 44100 bytes, so comparing all bytes
  // also catches a file that was extended before the write failed.
  EXPECT_EQ(folder.bytes(" 2024.Mnu"), before);
}

// Whatever stands in place of a year file: no hang, no day from it beyond
// the year's records, and a save that stays in the folder or says it failed.
TEST(MenuYearFile, HostileYearFilesAreReadWithinBounds) {
  using testing_support::Hostile;
  for (Hostile h : testing_support::kHostileKinds) {
    SCOPED_TRACE(testing_support::hostileName(h));
    testing_support::TempProgramFolder outside, folder;  // the second is the program folder
    DayLines saved{};
    saved[0] = "Oats";
    // The outside file has 1400 bytes: a zero record and a saved one as record 2. The lowest
    // number a date can give is 11, so "Oats" must not show up as a day even when the link is
    // followed.
    const std::string outsideBytes = std::string(700, '\0') + encodeDayRecord(saved);
    outside.write("year", outsideBytes);
    testing_support::makeHostile(h, folder.file(" 2026.Mnu"), outside.file("year"));
    const QDate day(2026, 1, 1);  // record 11
    EXPECT_FALSE(readSavedDay(day));
    DayStore store;
    const bool special = h == Hostile::Fifo || h == Hostile::Folder;
    // Comparing the two truth values checks both directions: a pipe or a folder must fail to load,
    // and the other kinds must not.
    EXPECT_EQ(store.LoadDayRecord(day) == DayStore::Load::Failed, special);
    store.lines[0] = "Eggs";
    const bool savedOk = static_cast<bool>(store.SaveDayRecord(day));
    EXPECT_EQ(savedOk, h == Hostile::LinkOutside || h == Hostile::Sparse);
    if (savedOk) {
      EXPECT_EQ(readSavedDay(day)->at(0), "Eggs");
    }
    // For the outside link the save succeeds and "Eggs" reads back, yet the link's target keeps
    // its bytes, so the save cannot have written through the link.
    EXPECT_EQ(outside.bytes("year"), outsideBytes);
  }
}
