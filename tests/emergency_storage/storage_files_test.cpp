/*
 * Covers loading and saving the storage files: the table in EmerE1.Fil, 60 rows of 8 quoted items,
 * and the family size in FdsB2.Fil, which are saved as a pair. It also covers the default titles
 * and amounts in EmerE3.Fil and EmerE4.Fil. Each test works in its own temporary program folder
 * and compares the bytes on disk as well as the model. Failed operations and killed saves are
 * forced through the fault hook and the kill points, to show that the pair changes together or not
 * at all.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <filesystem>

#include "emergency_storage/storage_files.h"
#include "emergency_storage/storage_numbers.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "shared/quoted_line_file.h"
#include "support/hostile_files.h"
#include "support/kill_points.h"
#include "support/program_folder_fixture.h"

using namespace storage;
using testing_support::TempProgramFolder;

namespace {

std::string quoted(const std::vector<std::string>& items) { return QuotedLineFile::encode(items); }

// 480 items with leading blanks, title marks and a number kept padded.
std::vector<std::string> fullTable() {
  // Items run row by row, so row r, column c is item (r - 1) * 8 + c. Title rows already hold the
  // "*" a save would put there, which lets a round trip give back the same bytes. Row 2, column 2
  // becomes " 22 lbs".
  std::vector<std::string> items;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (isTitleRow(r) && c > 0) items.push_back("*");
      else if (c == 0) items.push_back((r % 2 ? "  Item " : "Item ") + std::to_string(r));
      else if (c == 1) items.push_back(" 4");
      else if (c == 5) items.push_back("");
      else items.push_back(" " + std::to_string(r * 10 + c) + " lbs");
    }
  return items;
}

std::string asset(const char* name) {
  QFile f(QStringLiteral(TAV_ASSETS_DIR "/") + QString::fromLatin1(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll().toStdString();
}

}  // namespace

TEST(StorageFiles, RoundTripKeepsEveryByte) {
  TempProgramFolder folder;
  const std::string bytes = quoted(fullTable());
  folder.write("EmerE1.Fil", bytes);
  folder.write("FdsB2.Fil", quoted({"4"}));
  StorageModel m;
  const StorageLoad load = LoadStorageTable(m);
  EXPECT_EQ(load.status, LoadStatus::Read);
  EXPECT_EQ(load.familyText, "4");
  EXPECT_EQ(load.grid.writes.size(), 480u);
  // The load writes the cells in file order, so this is index 9. The table keeps the blank that
  // the grid text drops, otherwise the save could not restore the byte.
  const CellWrite& family = load.grid.writes[8 * 1 + 1];  // row 2, column 1
  EXPECT_EQ(family.grid, "4");
  EXPECT_EQ(family.table, " 4");
  EXPECT_EQ(load.grid.writes[8 * 1].grid, "Item 2");
  EXPECT_EQ(load.grid.writes[0].grid, "  Item 1");  // column 0 keeps its blanks
  EXPECT_EQ(m.table.cell(2, 1), " 4");
  // Saved from a category view: nothing marked, the same bytes written.
  m.view = {3, 12, 24};
  const StorageSave save = SaveStorageTable(m, load.familyText);
  EXPECT_TRUE(save.saved);
  EXPECT_TRUE(save.marks.writes.empty());
  // Saving also returns the view to all 60 rows.
  EXPECT_TRUE(m.view.isAll());
  EXPECT_EQ(m.view.last, 60);
  EXPECT_EQ(folder.bytes("EmerE1.Fil"), bytes);
  EXPECT_EQ(folder.bytes("FdsB2.Fil"), "\"4\"\r\n");
}

TEST(StorageFiles, NoFilesGiveAnEmptyTableAndSaveMarksTitleRows) {
  TempProgramFolder folder;
  StorageModel m;
  const StorageLoad load = LoadStorageTable(m);
  EXPECT_EQ(load.status, LoadStatus::Missing);
  EXPECT_EQ(load.familyText, "1");
  // The title rows show from the start the marks the save writes.
  ASSERT_EQ(load.grid.writes.size(), 6u * 7);
  // Six title rows with seven marked columns each; column 0 stays free for the heading.
  for (const CellWrite& w : load.grid.writes) {
    EXPECT_TRUE(isTitleRow(w.row) && w.col > 0) << w.row << "," << w.col;
    EXPECT_EQ(w.grid, "*");
    EXPECT_EQ(m.table.cell(w.row, w.col), "*");
  }
  // Marks put in by the load are no change of the user's.
  EXPECT_EQ(m.DataChanged, 0);
  EXPECT_FALSE(folder.exists("EmerE1.Fil"));  // reading creates nothing
  EXPECT_FALSE(folder.exists("FdsB2.Fil"));
  m.table.set(12, 3, "typed");  // a title row typed into before the first save
  // Set by hand so that the check after the save shows a successful save clearing it.
  m.DataChanged = 1;
  const StorageSave save = SaveStorageTable(m, load.familyText);
  ASSERT_TRUE(save.saved);
  EXPECT_EQ(save.marks.writes.size(), 6u * 7);
  EXPECT_EQ(m.DataChanged, 0);
  const auto items = QuotedLineFile::decode(folder.bytes("EmerE1.Fil"));
  ASSERT_EQ(items.size(), 480u);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      EXPECT_EQ(items[static_cast<size_t>((r - 1) * 8 + c)], isTitleRow(r) && c > 0 ? "*" : "") << r << "," << c;
  EXPECT_EQ(folder.bytes("FdsB2.Fil"), "\"1\"\r\n");
}

TEST(StorageFiles, FamilySize) {
  // Anything that does not read as a number above zero falls back to "1", as does an empty file.
  // Only the first item counts, so "12" followed by "99" gives "12".
  const struct { const char* bytes; const char* family; } cases[] = {
      {"\"0\"\r\n", "1"}, {"\"\"\r\n", "1"}, {"\"-2\"\r\n", "1"}, {"\"abc\"\r\n", "1"},
      {"\"4\"\r\n", "4"}, {"\"12\"\r\n\"99\"\r\n", "12"}, {"", "1"},
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    folder.write("FdsB2.Fil", c.bytes);
    StorageModel m;
    EXPECT_EQ(LoadStorageTable(m).familyText, c.family) << c.bytes;
  }
}

TEST(StorageFiles, ShortOrDamagedTableFillsWhatItCan) {
  TempProgramFolder folder;
  // The item without a closing quote still counts, with its text up to the end of the file.
  folder.write("emere1.fil", "\"Rice\"\r\n\" 2\"\r\n\"unclosed");  // found without regard to case
  StorageModel m;
  // A short file overwrites only the cells it has items for; this one lies past its third item.
  m.table.set(1, 3, "kept");
  const StorageLoad load = LoadStorageTable(m);
  EXPECT_EQ(load.status, LoadStatus::Read);
  EXPECT_EQ(m.table.cell(1, 0), "Rice");
  EXPECT_EQ(m.table.cell(1, 1), " 2");
  EXPECT_EQ(m.table.cell(1, 2), "unclosed");
  EXPECT_EQ(m.table.cell(1, 3), "kept");
  // Only the first 480 items count, however long the file.
  std::vector<std::string> many(2000, "x");
  // Index 480 is the 481st item, the first one past the table.
  many[480] = "beyond";
  folder.write("emere1.fil", quoted(many));
  StorageModel big;
  EXPECT_EQ(LoadStorageTable(big).grid.writes.size(), 480u);
}

TEST(StorageFiles, UnreadableTableIsReported) {
  TempProgramFolder folder;
  folder.write("EmerE1.Fil", quoted(fullTable()));
  // Returning true makes the operation fail, here every read.
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Read; });
  StorageModel m;
  const StorageLoad load = LoadStorageTable(m);
  // The hook outlives the test unless it is removed, and would fail the reads of later tests.
  platform::setFaultHook(nullptr);
  // A file that exists but cannot be read is told apart from a missing one, which loads as an
  // empty table.
  EXPECT_EQ(load.status, LoadStatus::Unreadable);
  EXPECT_EQ(m.table.cell(2, 0), "");
}

TEST(StorageFiles, FailedSaveLeavesBothFiles) {
  // Each half of the pair fails in turn, since a failure in the second must also undo the first.
  for (const char* failing : {"EmerE1", "FdsB2"}) {
    SCOPED_TRACE(failing);
    TempProgramFolder folder;
    const std::string oldTable = quoted(fullTable());
    folder.write("EmerE1.Fil", oldTable);
    folder.write("FdsB2.Fil", "\"3\"\r\n");
    StorageModel m;
    LoadStorageTable(m);
    m.table.set(2, 0, "Changed");
    const std::string name = failing;
    // The hook holds its own copy of the name and fails only writes whose path contains it; reads
    // go on as usual.
    platform::setFaultHook([name](platform::FileOp op, const std::string& path) {
      return op == platform::FileOp::Write && path.find(name) != std::string::npos;
    });
    const StorageSave save = SaveStorageTable(m, "5");
    platform::setFaultHook(nullptr);
    EXPECT_FALSE(save.saved);
    // After a failed save the changes still count as unsaved.
    EXPECT_EQ(m.DataChanged, 1);
    // The pair is unchanged whichever of the two failed.
    EXPECT_EQ(folder.bytes("EmerE1.Fil"), oldTable);
    EXPECT_EQ(folder.bytes("FdsB2.Fil"), "\"3\"\r\n");
    // Two entries in the folder mean that no temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
  }
}

// A save killed at any step, then the next start: the old pair or the new one, nothing else.
TEST(StorageFiles, AKilledSaveLeavesTheOldPairOrTheNew) {
  const std::string oldTable = quoted(fullTable());
  const std::string oldFamily = "\"3\"\r\n";
  bool sawOld = false, sawNew = false;
  // Each round kills the save one step later, in a new folder, until a save gets through all its
  // steps.
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    TempProgramFolder folder;
    folder.write("EmerE1.Fil", oldTable);
    folder.write("FdsB2.Fil", oldFamily);
    StorageModel m;
    LoadStorageTable(m);
    m.table.set(2, 0, "Changed");
    // The save runs in a child that may die midway, so the outcome is judged from the files alone.
    const auto end = testing_support::runKilledAt(step, [&] { return SaveStorageTable(m, "5").saved; });
    ASSERT_NE(end, testing_support::ChildEnd::Failed);
    // Stands for the next program start. It has to run before the folder is counted and loaded, as
    // a killed save may leave its work half done.
    platform::recoverFolder(folder.path());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
    StorageModel back;
    const StorageLoad load = LoadStorageTable(back);
    // A new table beside the old family size, or the reverse, satisfies neither test.
    const bool isOld = folder.bytes("EmerE1.Fil") == oldTable && load.familyText == "3";
    const bool isNew = back.table.cell(2, 0) == "Changed" && load.familyText == "5";
    EXPECT_TRUE(isOld || isNew);
    sawOld = sawOld || isOld;
    sawNew = sawNew || isNew;
    if (end == testing_support::ChildEnd::Finished) break;
    // Stops the loop if the save never reports that it finished.
    ASSERT_LT(step, 200);
  }
  // Both outcomes must turn up, or the kills never fell on both sides of the point where the new
  // pair takes over.
  EXPECT_TRUE(sawOld && sawNew);
}

TEST(StorageFiles, ShippedDefaultsMeetTheirForm) {
  const std::string titlesBytes = asset("EmerE3.Fil");
  const std::string amountsBytes = asset("EmerE4.Fil");
  const auto titles = QuotedLineFile::decode(titlesBytes);
  const auto amounts = QuotedLineFile::decode(amountsBytes);
  ASSERT_EQ(titles.size(), 60u);
  ASSERT_EQ(amounts.size(), 7u);
  EXPECT_EQ(QuotedLineFile::encode(titles), titlesBytes);  // quoted items, CR LF, nothing else
  EXPECT_EQ(QuotedLineFile::encode(amounts), amountsBytes);
  // A heading is a title without lower-case letters; such titles must fall exactly on the title
  // rows.
  auto isHeading = [](const std::string& t) {
    for (char ch : t)
      if (ch >= 'a' && ch <= 'z') return false;
    return true;
  };
  for (size_t k = 0; k < titles.size(); ++k) {
    const std::string& t = titles[k];
    EXPECT_FALSE(t.empty());
    // The same length the input box allows for an item name.
    EXPECT_LE(t.size(), 20u) << t;
    EXPECT_NE(t.front(), ' ') << t;
    // As unsigned char, bytes above 127 stay large and fail the range check instead of turning
    // negative.
    for (unsigned char ch : t) EXPECT_TRUE(ch >= 32 && ch < 127 && ch != '"') << t;
    EXPECT_EQ(isHeading(t), isTitleRow(static_cast<int>(k) + 1)) << t;
  }
  for (const auto& a : amounts) {
    EXPECT_LE(a.size(), 8u) << a;
    const auto blank = a.find(' ');
    // Without a blank, find returns npos and the whole text is taken as the number.
    const std::string number = a.substr(0, blank);
    EXPECT_GT(numericValue(number), 0) << a;
    EXPECT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << a;
    if (blank != std::string::npos) {
      EXPECT_FALSE(a.substr(blank + 1).empty()) << a;
    }
  }
}

TEST(StorageFiles, DefaultsApplyOnlyWhenComplete) {
  TempProgramFolder folder;
  EXPECT_FALSE(ReadDefaultTitles());
  EXPECT_FALSE(ReadDefaultAmounts());
  // One title short of 60 and one amount short of 7: an incomplete file is refused whole.
  folder.write("EmerE3.Fil", quoted(std::vector<std::string>(59, "T")));
  folder.write("EmerE4.Fil", quoted(std::vector<std::string>(6, "1")));
  EXPECT_FALSE(ReadDefaultTitles());
  EXPECT_FALSE(ReadDefaultAmounts());

  // A 61st title does no harm; the list still comes back with 60.
  folder.write("EmerE3.Fil", asset("EmerE3.Fil") + "\"extra\"\r\n");
  // Swaps the first amount for one with leading blanks and keeps the rest from the second line on;
  // the blanks are gone once it is applied.
  folder.write("EmerE4.Fil", "\"  2 lbs\"\r\n" + asset("EmerE4.Fil").substr(asset("EmerE4.Fil").find('\n') + 1));
  const auto titles = ReadDefaultTitles();
  const auto amounts = ReadDefaultAmounts();
  ASSERT_TRUE(titles && amounts);
  EXPECT_EQ(titles->size(), 60u);

  StorageModel m;
  // An amount already there is overwritten by the default.
  m.table.set(2, 2, "old");
  const Outcome t = ApplyItemDefaults(m, *titles);
  EXPECT_EQ(t.writes.size(), 60u);
  EXPECT_EQ(m.DataChanged, 1);
  EXPECT_EQ(m.table.cell(1, 0), (*titles)[0]);

  m.DataChanged = 0;
  ApplyApproxAmounts(m, *amounts, "4", false);
  EXPECT_EQ(m.DataChanged, 0);  // kept as it was
  EXPECT_EQ(m.table.cell(2, 2), "2 lbs");
  // The total follows from the new amount: 2 lbs for each of 4 people.
  EXPECT_EQ(m.table.cell(2, 3), " 8 lbs");
  // The seven amounts do not fill consecutive rows: the last lands in row 11, and row 8 gets none.
  EXPECT_EQ(m.table.cell(11, 2), (*amounts)[6]);
  EXPECT_EQ(m.table.cell(8, 2), "");
}

// Whatever stands in place of a storage file: a bounded read or the
// missing-file fallback, a save that writes a table of its own size or says
// it failed, and nothing written outside the folder.
TEST(StorageFiles, HostileFilesAreReadWithinBounds) {
  using testing_support::Hostile;
  for (const char* name : {"EmerE1.Fil", "FdsB2.Fil", "EmerE3.Fil"}) {
    for (Hostile h : testing_support::kHostileKinds) {
      SCOPED_TRACE(std::string(name) + ", " + testing_support::hostileName(h));
      TempProgramFolder outside, folder;  // the second is the program folder
      const std::string outsideBytes = quoted({"7"});
      outside.write("file", outsideBytes);
      testing_support::makeHostile(h, folder.file(name), outside.file("file"));
      StorageModel m;
      const StorageLoad load = LoadStorageTable(m);
      const bool special = h == Hostile::Fifo || h == Hostile::Folder;
      // A pipe or folder makes the load unreadable only in place of the table; in place of the
      // family file it does not change the table's status.
      EXPECT_EQ(load.status == LoadStatus::Unreadable, special && std::string(name) == "EmerE1.Fil");
      for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kColumns; ++c) EXPECT_LE(m.table.cell(r, c).size(), QuotedLineFile::kLongestItem);
      if (std::string(name) == "EmerE3.Fil") {
        // The defaults are only read: a file of the wrong kind or size is short of titles.
        EXPECT_FALSE(ReadDefaultTitles());
        continue;
      }
      m.table.set(2, 0, "Rice");
      const bool saved = SaveStorageTable(m, "4").saved;
      // A link or a sparse file can be replaced by the save; with the other kinds the save must
      // report failure.
      EXPECT_EQ(saved, h == Hostile::LinkOutside || h == Hostile::Sparse);
      if (saved) {
        EXPECT_LT(folder.bytes("EmerE1.Fil").size(), size_t{8192});
        EXPECT_EQ(folder.bytes("FdsB2.Fil"), quoted({"4"}));
      }
      // Even a save that succeeds where a link stood leaves the file it points to unchanged.
      EXPECT_EQ(outside.bytes("file"), outsideBytes);
    }
  }
}
