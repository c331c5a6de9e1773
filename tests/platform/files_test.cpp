#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "support/program_folder_fixture.h"

using namespace platform;
using testing_support::TempProgramFolder;

TEST(ProgramFolder, MatchesNamesWithoutRegardToCase) {
  TempProgramFolder folder;
  folder.write("gcolor4.fil", "x");
  EXPECT_EQ(programFile("GColor4.Fil"), folder.file("gcolor4.fil"));
  // A file that does not exist yet gets the spelling asked for.
  EXPECT_EQ(programFile("HINV3.Fil"), folder.file("HINV3.Fil"));
}

TEST(ProgramFolder, RefusesNamesThatAreNotBare) {
  TempProgramFolder folder;
  for (const char* bad : {"", ".", "..", "../x", "/etc/passwd", "a/b", "a\\b", "x\ny"}) {
    EXPECT_FALSE(isSafeBareName(bad)) << bad;
    EXPECT_EQ(programFile(bad), "") << bad;
  }
  EXPECT_TRUE(isSafeBareName("Recipe2.db1"));
  EXPECT_TRUE(isSafeBareName(" 2026.Mnu"));
}

TEST(RecordFile, ReadsPastTheEndAsZerosAndExtendsWithZeros) {
  TempProgramFolder folder;
  auto file = RecordFile::open(folder.file("R.db"), 10);
  ASSERT_TRUE(file);
  EXPECT_TRUE(folder.exists("R.db"));
  EXPECT_EQ(file->sizeInBytes(), 0);
  EXPECT_EQ(file->read(3), std::string(10, '\0'));

  ASSERT_TRUE(file->write(3, "abc"));
  EXPECT_EQ(file->recordCount(), 3);
  EXPECT_EQ(folder.bytes("R.db"), std::string(20, '\0') + "abc" + std::string(7, '\0'));
  EXPECT_EQ(file->read(2), std::string(10, '\0'));

  // A write inside the file leaves the rest of the record alone.
  ASSERT_TRUE(file->write(3, "X"));
  EXPECT_EQ(file->read(3), std::string("Xbc") + std::string(7, '\0'));
  EXPECT_FALSE(file->write(0, "a"));
  EXPECT_FALSE(file->write(1, std::string(11, 'a')));
}

TEST(RecordFile, MustExistDoesNotCreate) {
  TempProgramFolder folder;
  IoResult why;
  EXPECT_FALSE(RecordFile::open(folder.file("Missing.db"), 10, RecordFile::Mode::MustExist, &why));
  EXPECT_FALSE(why.ok);
  EXPECT_FALSE(folder.exists("Missing.db"));
}

TEST(AtomicWrite, ReplacesTheWholeFile) {
  TempProgramFolder folder;
  folder.write("List.Fil", "old content that is longer");
  ASSERT_TRUE(writeFileAtomic(folder.file("List.Fil"), "new"));
  EXPECT_EQ(folder.bytes("List.Fil"), "new");
}

TEST(AtomicWrite, AFailurePartWayLeavesTheOldFileWhole) {
  const std::string old(100000, 'o');
  const std::string next(300000, 'n');  // several chunks, so the failure lands mid-file
  struct Case { const char* name; FileOp op; int failAt; } cases[] = {
      {"second chunk", FileOp::Write, 2},
      {"flush", FileOp::Sync, 1},
      {"rename", FileOp::Rename, 1},
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    folder.write("Index.db", old);
    int seen = 0;
    setFaultHook([&](FileOp op, const std::string&) { return op == c.op && ++seen == c.failAt; });
    IoResult r = writeFileAtomic(folder.file("Index.db"), next);
    setFaultHook(nullptr);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_FALSE(r.message.empty()) << c.name;
    EXPECT_EQ(folder.bytes("Index.db"), old) << c.name;
    // No temporary file is left behind.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) (void)e, ++entries;
    EXPECT_EQ(entries, 1) << c.name;
  }
}

TEST(ReadWholeFile, MissingFileGivesNothing) {
  TempProgramFolder folder;
  EXPECT_FALSE(readWholeFile(folder.file("none")));
  folder.write("empty", "");
  EXPECT_EQ(readWholeFile(folder.file("empty")), std::string());
}

// A full disk takes the first bytes of a write and then refuses: the file
// must keep exactly its old bytes and length, inside, at and past its end.
TEST(RecordFile, AFailedWriteLeavesTheOldBytesAndLength) {
  struct Case { const char* name; int64_t record; } cases[] = {
      {"inside", 1}, {"last record", 2}, {"growing by one", 3}, {"past the end", 6}};
  for (const auto& c : cases) {
    TempProgramFolder folder;
    const std::string old = "0123456789abcdefghij";
    folder.write("R.db", old);
    auto file = RecordFile::open(folder.file("R.db"), 10);
    ASSERT_TRUE(file);
    setFaultHook([](FileOp op, const std::string&) { return op == FileOp::Write; });
    IoResult r = file->write(c.record, "XXXXXXXXXX");
    setFaultHook(nullptr);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(folder.bytes("R.db"), old) << c.name;
  }
}

TEST(ReadWholeFile, BoundedReads) {
  TempProgramFolder folder;
  folder.write("f", "abcdef");
  EXPECT_EQ(readWholeFile(folder.file("f"), 6), "abcdef");
  // Longer than the bound: refused, not cut.
  EXPECT_FALSE(readWholeFile(folder.file("f"), 5));
  bool more = false;
  EXPECT_EQ(readFileHead(folder.file("f"), 4, &more), "abcd");
  EXPECT_TRUE(more);
  EXPECT_EQ(readFileHead(folder.file("f"), 6, &more), "abcdef");
  EXPECT_FALSE(more);
  EXPECT_FALSE(readFileHead(folder.file("none"), 4, &more));
  EXPECT_FALSE(folder.exists("none"));
}

TEST(FolderCapacity, AFullFolderTakesWholeRecordsAndCopiesNothingHalf) {
  TempProgramFolder folder;
  setFolderCapacity(folder.path(), 25);
  auto file = RecordFile::open(folder.file("R.db"), 10, RecordFile::Mode::New);
  ASSERT_TRUE(file);
  int64_t kept = -1;
  EXPECT_FALSE(file->writeRecords(1, std::string(40, 'r'), &kept));
  EXPECT_EQ(kept, 2);
  // The partial third record is cut off: the file ends on a record.
  EXPECT_EQ(folder.bytes("R.db"), std::string(20, 'r'));
  // Rewriting inside the file needs no room.
  EXPECT_TRUE(file->write(1, "x"));

  folder.write("src", std::string(100, 's'));
  setFolderCapacity(folder.path(), -1);
  TempProgramFolder other;
  setFolderCapacity(other.path() + "/", 50);
  EXPECT_FALSE(copyFile(folder.file("src"), other.file("dst")));
  EXPECT_FALSE(other.exists("dst"));
  setFolderCapacity(other.path(), 100);
  EXPECT_TRUE(copyFile(folder.file("src"), other.file("dst")));
  EXPECT_EQ(other.bytes("dst"), std::string(100, 's'));
  clearFolderCapacities();
}

TEST(CopyFile, WritesNewThroughNoLinkAndReadsOnlyRegularFiles) {
  TempProgramFolder folder;
  folder.write("target", "keep");
  folder.write("src", "new bytes");
  std::filesystem::create_symlink(folder.file("target"), folder.file("dst"));
  ASSERT_TRUE(copyFile(folder.file("src"), folder.file("dst")));
  EXPECT_EQ(folder.bytes("target"), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.file("dst")));
  EXPECT_EQ(folder.bytes("dst"), "new bytes");

  // A link or a folder as the source is not read; a missing one creates nothing.
  std::filesystem::create_symlink(folder.file("target"), folder.file("link"));
  EXPECT_FALSE(copyFile(folder.file("link"), folder.file("out")));
  EXPECT_FALSE(readRegularFile(folder.file("link"), 100));
  std::filesystem::create_directory(folder.file("dir"));
  EXPECT_FALSE(copyFile(folder.file("dir"), folder.file("out")));
  EXPECT_FALSE(copyFile(folder.file("none"), folder.file("out")));
  EXPECT_FALSE(folder.exists("none"));
  EXPECT_FALSE(folder.exists("out"));
  bool more = false;
  EXPECT_EQ(readRegularFile(folder.file("src"), 3, &more), "new");
  EXPECT_TRUE(more);

  // A failed flush fails the copy and leaves nothing behind.
  setFaultHook([](FileOp op, const std::string&) { return op == FileOp::Sync; });
  EXPECT_FALSE(copyFile(folder.file("src"), folder.file("out")));
  EXPECT_FALSE(folder.exists("out"));
  setFaultHook(nullptr);
}

TEST(SameFolder, ComparesByIdentity) {
  TempProgramFolder folder;
  std::filesystem::create_directory(folder.file("a"));
  std::filesystem::create_directory_symlink(folder.file("a"), folder.file("link"));
  EXPECT_TRUE(sameFolder(folder.file("a"), folder.file("link") + "/"));
  EXPECT_TRUE(sameFolder(folder.file("a"), folder.file("a/../a")));
  EXPECT_FALSE(sameFolder(folder.file("a"), folder.path()));
  EXPECT_FALSE(sameFolder(folder.file("gone"), folder.file("gone")));
}

// A fifo, a folder or a device where a program file belongs is refused at
// once by every read and write; nothing blocks and nothing is written.
TEST(SpecialFiles, AreRefusedByEveryReadAndWrite) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    const std::string path = folder.file("EmerE3.Fil");
    c.make(path);
    EXPECT_FALSE(readWholeFile(path));
    EXPECT_FALSE(readFileHead(path, 100));
    std::string out;
    EXPECT_FALSE(readFileInto(path, out, 100));
    IoResult why;
    for (auto mode : {RecordFile::Mode::Create, RecordFile::Mode::MustExist, RecordFile::Mode::ReadRegular}) {
      EXPECT_FALSE(RecordFile::open(path, 10, mode, &why));
      EXPECT_FALSE(why.message.empty());
    }
    if (std::string(c.what) != "device") {
      const IoResult w = writeFileAtomic(path, "x");
      EXPECT_FALSE(w);
      EXPECT_NE(w.message.find("Not a file"), std::string::npos) << w.message;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  }
}

// A program file that is a link: reads see what it shows; writes replace the
// link by a file of the folder and never change the place it points to.
TEST(SpecialFiles, WritesReplaceALinkAndStayInTheFolder) {
  TempProgramFolder folder, outside;
  outside.write("target", std::string(20, 'o'));
  auto link = [&](const char* name) {
    std::filesystem::create_symlink(outside.file("target"), folder.file(name));
  };
  link("List.Fil");
  EXPECT_EQ(readWholeFile(folder.file("List.Fil")), std::string(20, 'o'));
  ASSERT_TRUE(writeFileAtomic(folder.file("List.Fil"), "new"));
  EXPECT_FALSE(std::filesystem::is_symlink(folder.file("List.Fil")));
  EXPECT_EQ(folder.bytes("List.Fil"), "new");

  link(" 2026.Mnu");
  auto file = RecordFile::open(folder.file(" 2026.Mnu"), 10);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->write(2, "day"));
  EXPECT_FALSE(std::filesystem::is_symlink(folder.file(" 2026.Mnu")));
  EXPECT_EQ(folder.bytes(" 2026.Mnu"), std::string(10, 'o') + "day" + std::string(7, 'o'));

  // A link to nothing becomes a new empty file where creating is asked for.
  std::filesystem::create_symlink(outside.file("none"), folder.file("Hinv1.Fil"));
  ASSERT_TRUE(RecordFile::open(folder.file("Hinv1.Fil"), 10));
  EXPECT_EQ(folder.bytes("Hinv1.Fil"), "");
  EXPECT_FALSE(outside.exists("none"));

  EXPECT_EQ(outside.bytes("target"), std::string(20, 'o'));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}
