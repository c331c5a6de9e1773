// The recipe store against a kill between any two of its writes, a full
// disk at any write and crafted files: no recipe that was saved is lost or
// changed, and every index line leads to the recipe it names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "card_test_support.h"
#include "platform/file_io.h"
#include "recipe_card/card_model.h"
#include "recipe_card/old_conversion.h"
#include "shared/hinfo1.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using namespace card_testing;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::TempProgramFolder;

namespace {

const RecipeRecord kApple = recipe("apple"), kButter = recipe("butter"), kCream = recipe("cream");
const RecipeRecord kChanged = recipe("changed");

RecipeRecord newRecipe() {
  RecipeRecord r;
  r.Ingredient[0] = "newflour";
  r.SlotMarker = "Full1";
  return r;
}

// Apple, Butter and Cream at records 1 to 3 of Breads; record 4 deleted
// unless the file is to be full, so a new recipe goes inside or at the end.
void writeCookbook(const TempProgramFolder& folder, bool full) {
  // Written behind the store's back within the same clock tick as its own
  // last write, so what it kept about the file is dropped.
  forgetRecordsInUse();
  std::string data = kApple.encode() + kButter.encode() + kCream.encode();
  if (!full) data += RecipeRecord::deleted().encode() + kApple.encode();
  folder.write("Recipe2.db1", data);
  std::vector<std::string> lines = {RecipeIndexLine::form("Apple", 1), RecipeIndexLine::form("Butter", 2), RecipeIndexLine::form("Cream", 3)};
  if (!full) lines.push_back(RecipeIndexLine::form("Apple two", 5));
  folder.write("Breanfil.db1", indexFile(lines));
}

void showButter(RecipeCard& card) {
  card.boxes.Combo1 = card.SelectedRecipeType = "Breads";
  card.readTypeIndex();
  card.showRecipe(RecipeIndexLine::form("Butter", 2));
}

enum class Op { SaveNewInside, SaveNewAtEnd, SaveChanged, Rename, Delete };

// Runs one operation on the cookbook through the card, as the user would.
bool runOperation(Op op) {
  RecipeCard card;
  switch (op) {
    case Op::SaveNewInside:
    case Op::SaveNewAtEnd:
      card.boxes.Combo1 = card.SelectedRecipeType = "Breads";
      card.enterCreateMode();
      card.readTypeIndex();
      card.editBox(Box::Text8, 0, "New");
      card.editBox(Box::Text5, 0, "newflour");
      card.MarkRecipeChanged();
      return card.SaveCommand() == SaveOutcome::Saved;
    case Op::SaveChanged:
      showButter(card);
      card.enterModifyMode();
      card.editBox(Box::Text5, 0, "changed");
      card.MarkRecipeChanged();
      return card.SaveCommand() == SaveOutcome::Saved;
    case Op::Rename:
      showButter(card);
      return card.renameShownRecipe("Bee");
    case Op::Delete:
      showButter(card);
      return card.deleteShownRecipe();
  }
  return false;
}

// A recipe the check looks for: under one of its names (or under none, when
// it may vanish), holding one of the allowed records.
struct Expected {
  std::vector<std::string> names;
  std::vector<RecipeRecord> records;
  bool mayVanish = false;
};

struct OpCase {
  const char* name;
  Op op;
  bool fullFile;
  std::vector<Expected> expected;  // every recipe of the cookbook, during the operation
  std::vector<Expected> done;      // once it has ended: these names with these records (none: the name is gone)
};

std::vector<OpCase> opCases() {
  const Expected apple{{"Apple"}, {kApple}}, cream{{"Cream"}, {kCream}}, apple2{{"Apple two"}, {kApple}};
  const Expected butter{{"Butter"}, {kButter}};
  return {
      {"save new into a freed record", Op::SaveNewInside, false,
       {apple, butter, cream, apple2, {{"New"}, {newRecipe()}, true}},
       {{{"New"}, {newRecipe()}}}},
      {"save new at the end of the file", Op::SaveNewAtEnd, true,
       {apple, butter, cream, {{"New"}, {newRecipe()}, true}},
       {{{"New"}, {newRecipe()}}}},
      {"save changed", Op::SaveChanged, false,
       {apple, cream, apple2, {{"Butter"}, {kButter, kChanged}}},
       {{{"Butter"}, {kChanged}}}},
      {"rename", Op::Rename, false, {apple, cream, apple2, {{"Butter", "Bee"}, {kButter}}}, {{{"Bee"}, {kButter}}}},
      {"delete", Op::Delete, false, {apple, cream, apple2, {{"Butter"}, {kButter}, true}}, {{{"Butter"}, {}}}},
  };
}

// Reopens the cookbook and checks what the files promise after any kill.
void checkCookbook(const TempProgramFolder& folder, const std::vector<Expected>& expected,
                   const std::string& where) {
  SCOPED_TRACE(where);
  const std::string data = folder.bytes("Recipe2.db1");
  auto lines = RecipeIndexFile::readLines(folder.file("Breanfil.db1"));
  ASSERT_TRUE(lines);
  std::map<std::string, RecipeRecord> named;
  std::set<int> namedRecords;
  for (const auto& l : *lines) {
    const int r = RecipeIndexLine::recordNumber(l);
    ASSERT_GE(r, 1) << l;
    const std::string bytes = static_cast<size_t>(r) * 2045 <= data.size() ? data.substr((r - 1) * 2045, 2045) : "";
    // Every line names a live record.
    ASSERT_TRUE(isRecordInUse(bytes)) << l;
    EXPECT_TRUE(namedRecords.insert(r).second) << "two lines name record " << r;
    EXPECT_TRUE(named.emplace(RecipeIndexLine::name(l), RecipeRecord::decode(bytes)).second) << l;
  }
  size_t accounted = 0;
  for (const auto& e : expected) {
    int present = 0;
    for (const auto& n : e.names) {
      auto it = named.find(n);
      if (it == named.end()) continue;
      ++present;
      ++accounted;
      // The line holds that recipe's own record, byte for byte.
      EXPECT_NE(std::find(e.records.begin(), e.records.end(), it->second), e.records.end()) << n;
    }
    EXPECT_LE(present, 1);
    if (!e.mayVanish) {
      EXPECT_EQ(present, 1) << (e.names.empty() ? "" : e.names[0]);
    }
  }
  EXPECT_EQ(accounted, named.size()) << "a line with a name no recipe had";
  // At most the record of the interrupted operation is in use unnamed.
  int unnamed = 0;
  for (size_t r = 1; r * 2045 <= data.size(); ++r)
    unnamed += isRecordInUse(data.substr((r - 1) * 2045, 2045)) && !namedRecords.count(static_cast<int>(r));
  EXPECT_LE(unnamed, 1);
}

// Once the operation has ended, its whole effect is there.
void checkDone(const TempProgramFolder& folder, const std::vector<Expected>& done, const std::string& where) {
  SCOPED_TRACE(where + ", done");
  const std::string data = folder.bytes("Recipe2.db1");
  auto lines = RecipeIndexFile::readLines(folder.file("Breanfil.db1"));
  ASSERT_TRUE(lines);
  for (const auto& e : done) {
    auto it = std::find_if(lines->begin(), lines->end(), [&](const std::string& l) { return RecipeIndexLine::name(l) == e.names[0]; });
    if (e.records.empty()) {
      EXPECT_EQ(it, lines->end()) << e.names[0];
      continue;
    }
    ASSERT_NE(it, lines->end()) << e.names[0];
    const int r = RecipeIndexLine::recordNumber(*it);
    EXPECT_EQ(RecipeRecord::decode(data.substr((r - 1) * 2045, 2045)), e.records[0]) << e.names[0];
  }
}

bool countedStep(platform::FileOp op) {
  using platform::FileOp;
  return op == FileOp::Write || op == FileOp::Sync || op == FileOp::Rename || op == FileOp::Remove;
}

// What a full disk refuses: a delete still goes through.
bool needsRoom(platform::FileOp op) { return op != platform::FileOp::Remove && countedStep(op); }

class CrashSafety : public ::testing::Test {
 protected:
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  void SetUp() override { HINFO1::CurrentCookbook = 1; }
};

}  // namespace

// Kills the operation before its first, second, ... write, sync, rename or
// delete (a child process ends on the spot, as at a power cut), then reopens
// the cookbook and checks it.
TEST_F(CrashSafety, AKillBeforeAnyStepLosesNoRecipe) {
  constexpr int kKilled = 41, kFinished = 42;
  for (const OpCase& c : opCases()) {
    bool finished = false;
    for (int step = 1; !finished && step < 40; ++step) {
      writeCookbook(folder, c.fullFile);
      pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        int seen = 0;
        platform::setFaultHook([&](platform::FileOp op, const std::string&) {
          if (countedStep(op) && ++seen == step) _exit(kKilled);
          return false;
        });
        const bool ok = runOperation(c.op);
        _exit(ok ? kFinished : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFEXITED(status));
      const int code = WEXITSTATUS(status);
      ASSERT_TRUE(code == kKilled || code == kFinished) << c.name << " step " << step << " exit " << code;
      finished = code == kFinished;
      checkCookbook(folder, c.expected, std::string(c.name) + ", killed before step " + std::to_string(step));
      if (finished) checkDone(folder, c.done, c.name);
    }
    EXPECT_TRUE(finished) << c.name;
  }
}

// A full disk from any write of a save on: the save is reported and both
// files keep exactly their old bytes and lengths.
TEST_F(CrashSafety, AFullDiskAtAnyWriteOfASaveLeavesTheOldBytes) {
  for (Op op : {Op::SaveNewInside, Op::SaveNewAtEnd, Op::SaveChanged}) {
    // How many steps the save takes when nothing fails.
    writeCookbook(folder, op == Op::SaveNewAtEnd);
    int steps = 0;
    platform::setFaultHook([&](platform::FileOp o, const std::string&) { return countedStep(o) && ++steps < 0; });
    ASSERT_TRUE(runOperation(op));
    platform::setFaultHook(nullptr);
    ASSERT_GE(steps, 2);
    for (int step = 1; step <= steps; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      writeCookbook(folder, op == Op::SaveNewAtEnd);
      const std::string data = folder.bytes("Recipe2.db1"), index = folder.bytes("Breanfil.db1");
      int seen = 0;
      platform::setFaultHook([&](platform::FileOp o, const std::string&) { return needsRoom(o) && ++seen >= step; });
      desktop.answerMsgBox(platform::OK, "not saved");
      EXPECT_FALSE(runOperation(op));
      platform::setFaultHook(nullptr);
      EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().title, "Save");
      EXPECT_EQ(folder.bytes("Recipe2.db1"), data);
      EXPECT_EQ(folder.bytes("Breanfil.db1"), index);
    }
  }
}

// The first save of a cookbook failing at any step leaves the folder as it was.
TEST_F(CrashSafety, AFailedFirstSaveLeavesNoFileBehind) {
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    int seen = 0;
    platform::setFaultHook([&](platform::FileOp o, const std::string&) { return needsRoom(o) && ++seen >= step; });
    desktop.answerMsgBox(platform::OK, "not saved");
    EXPECT_FALSE(runOperation(Op::SaveNewAtEnd));
    platform::setFaultHook(nullptr);
    EXPECT_FALSE(folder.exists("Recipe2.db1"));
    EXPECT_FALSE(folder.exists("Breanfil.db1"));
  }
  EXPECT_TRUE(runOperation(Op::SaveNewAtEnd));
  EXPECT_TRUE(folder.exists("Recipe2.db1"));
}

namespace {

// Forgets the most memory this process has held so far (earlier tests in
// the same process), so that peakMemoryKb() tells about what follows.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The most memory this process has held, in kB.
long peakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// A sparse file of 1 TiB whose first bytes are `head`.
void writeHugeFile(const std::string& path, const std::string& head) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
  ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0);
  ::close(fd);
}

}  // namespace

// Files nobody could have written: the program reads them up to its bounds,
// says so, refuses what it cannot do whole, and keeps its memory.
TEST_F(CrashSafety, HugeCraftedFilesGiveAMessageNeverAnExhaustedMemory) {
  resetPeakMemory();
  const std::string apple = RecipeIndexLine::form("Apple", 1);
  writeHugeFile(folder.file("Breanfil.db1"), indexRecord(apple));
  folder.write("Recipe2.db1", kApple.encode());

  RecipeCard card;
  card.boxes.Combo1 = card.SelectedRecipeType = "Breads";
  desktop.answerMsgBox(platform::OK, "first 32767 records");
  EXPECT_TRUE(card.readTypeIndex());
  EXPECT_EQ(card.List1, std::vector<std::string>{apple});

  // Its rewrite could not keep what lies past the bound: the save is refused.
  desktop.answerMsgBox(platform::OK, "first 32767 records");
  desktop.answerMsgBox(platform::OK, "not saved");
  EXPECT_FALSE(runOperation(Op::SaveNewAtEnd));
  EXPECT_EQ(folder.bytes("Recipe2.db1"), kApple.encode());

  // An older-layout file of 1 TiB: converting it would lose what lies past
  // record 30000, so it is left as it is.
  OldRecipeRecord old;
  old.Ingredient[0] = "old";
  old.SlotMarker = "Full";
  writeHugeFile(folder.file("Recipe2.db1"), old.encode());
  ASSERT_TRUE(DetectOldDatabase());
  desktop.answerMsgBox(platform::OK, "larger than a recipe file can be");
  EXPECT_FALSE(ConvertOldDatabase());
  EXPECT_EQ(platform::fileStamp(folder.file("Recipe2.db1"))->size, int64_t{1} << 40);
  EXPECT_FALSE(folder.exists("Recipe3.db1"));

  EXPECT_LT(peakMemoryKb(), 100 * 1024);
}

// Viewing a recipe of a cookbook whose data file is missing says so and creates nothing.
TEST_F(CrashSafety, ViewingWithoutADataFileCreatesNone) {
  const std::string apple = RecipeIndexLine::form("Apple", 1);
  folder.write("Breanfil.db1", indexFile({apple}));
  RecipeCard card;
  card.boxes.Combo1 = card.SelectedRecipeType = "Breads";
  card.readTypeIndex();
  desktop.answerMsgBox(platform::OK, "could not be read");
  EXPECT_FALSE(card.showRecipe(apple));
  EXPECT_FALSE(folder.exists("Recipe2.db1"));
}

// What the last full read found answers the slot search while the file is as
// the store left it; a change by anyone else sends it back to the file.
TEST_F(CrashSafety, KeptInUseRecordsAreTrustedOnlyWhileTheFileIsAsLeft) {
  writeCookbook(folder, true);  // records 1 to 3 in use
  auto file = RecipeDataFile::open(1);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->findFreeSlot(), 4);
  ASSERT_TRUE(file->writeRecord(4, kApple));
  // Answered from what is kept: no read of the file.
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Read; });
  EXPECT_EQ(file->findFreeSlot(), 5);
  platform::setFaultHook(nullptr);

  // Another program frees record 2, leaving the length as it was.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // past the clock tick of the store's own write
  int fd = ::open(folder.file("Recipe2.db1").c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  const std::string freed = RecipeRecord::deleted().encode();
  ASSERT_EQ(::pwrite(fd, freed.data(), freed.size(), 2045), static_cast<ssize_t>(freed.size()));
  ::close(fd);
  EXPECT_EQ(file->findFreeSlot(), 2);
}
