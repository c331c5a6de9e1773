// The recipe files of one cookbook: its 22 name indexes on the first disk,
// its data records spread over the disks, and the restore of current and
// older sets.
#include <QString>

#include <sys/stat.h>

#include <cerrno>

#include "backup/backup_media.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"

namespace backup {
namespace {

using recipe_card::kRecipeRecordLength;
constexpr int kOldRecordLength = 1545;
// A set never holds more records than the slot search can fill.
constexpr int kMostRecords = recipe_card::kHighestSlot;

std::string plain(long n) { return std::to_string(n); }

// A set file of the program folder: its bytes, "" when there is none, nothing
// when it is there but no regular file or unreadable or past `limit`.
std::optional<std::string> programSetFile(const std::string& name, size_t limit) {
  const std::string path = platform::programFile(name);
  struct stat st{};
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  if (!platform::fileStamp(path)) return std::nullopt;
  bool more = false;
  auto bytes = platform::readFileHead(path, limit, &more);
  if (more) return std::nullopt;
  return bytes;
}

int diskError(const QString& text, int buttons) {
  return platform::desktop().msgBox(text, buttons, QStringLiteral("Disk Error"));
}

}  // namespace

int RecipeCount(int cookbook) {
  int count = 0;
  for (const auto& name : recipeIndexNames(cookbook)) {
    auto lines = recipe_card::RecipeIndexFile::read(platform::programFile(name));
    if (!lines) continue;
    for (size_t i = 0; i < lines->size(); ++i) {
      const int n = recipe_card::RecipeIndexLine::recordNumber((*lines)[i]);
      if (n <= kMostRecords && n > count) count = n;
    }
  }
  return count;
}

namespace {

// Information records of a finished recipe disk.
media::Span recipeSpan(int cookbook, int count) {
  media::Span s;
  s.infoName = recipeInfoName(cookbook);
  s.dataName = recipeBackupDataName(cookbook);
  s.recordLength = kRecipeRecordLength;
  s.caption = QStringLiteral("Making Recipe Backup Disk #");
  s.complete = [count](int disk, int next, int, int onDisk) {
    return std::array<std::string, 6>{"Recipe", plain(disk), plain(next), plain(onDisk),
                                      disk == 1 ? plain(count) : std::string(), "T1"};
  };
  s.started = [](int, int) { return std::array<std::string, 6>{"Recipe", "", "", "", "", "T1"}; };
  s.startedWhich = {true, false, false, false, false, true};
  return s;
}

// The first disk: information records 1 and 6, then the other 21 index
// files (the first went as the test copy).
bool CopyRecipeIndexFiles(StepContext& c, const std::vector<std::string>& names,
                          const std::vector<std::string>& bytes) {
  HINFO1::ShowBusyPointer();
  c.view->showStatus(true);
  c.view->showProgress(true);
  c.view->doEvents();
  const auto& info = media::mediumFile(c, recipeInfoName(c.cookbook));
  if (!media::writeInfoRecords(info, {"Recipe", "", "", "", "", "T1"}, {true, false, false, false, false, true},
                               true, media::runIdOf(c)))
    return false;
  c.view->setProgressMax(22);
  for (size_t i = 1; i < names.size(); ++i) {
    if (!media::writeNewFile(media::mediumFile(c, names[i]), bytes[i])) return false;
    c.view->setProgress(static_cast<int>(i));
  }
  return static_cast<bool>(platform::syncFolder(media::folderOf(c)));
}

}  // namespace

Outcome BackupRecipes(StepContext& c) {
  HINFO1::ShowBusyPointer();
  HINFO1::MsgAnswer = 0;
  const int n = c.cookbook;
  const int count = RecipeCount(n);
  const auto names = recipeIndexNames(n);
  std::vector<std::string> setNames = names;
  setNames.push_back(recipeInfoName(n));
  setNames.push_back(recipeBackupDataName(n));

  // The set's files of the program folder, read once; a missing index is empty.
  std::vector<std::string> indexBytes;
  for (const auto& name : names) {
    auto b = programSetFile(name, recipe_card::kIndexReadLimit);
    if (!b) {
      media::reportMissingProgramFile(c, name);
      return Outcome::GivenUp;
    }
    indexBytes.push_back(std::move(*b));
  }
  // The data file; records it does not reach are copied as zeros.
  const std::string dataName = recipe_card::recipeDataFileName(n);
  std::optional<platform::RecordFile> source;
  struct stat st{};
  if (count > 0 && lstat(platform::programFile(dataName).c_str(), &st) == 0) {
    source = platform::RecordFile::open(platform::programFile(dataName), kRecipeRecordLength,
                                        platform::RecordFile::Mode::MustExist);
    if (!source) {
      media::reportMissingProgramFile(c, dataName);
      return Outcome::GivenUp;
    }
  }

  media::deleteSetFiles(c, setNames);
  for (;;) {
    // The test copy.
    if (!media::writeNewFile(media::mediumFile(c, names[0]), indexBytes[0])) {
      media::deleteSetFiles(c, {names[0]});
      HINFO1::ShowDefaultPointer();
      const int answer =
          diskError(QStringLiteral("Unable to access Disk or Disk is Full!\rMake sure Disk is in Drive and Not "
                                   "Write Protected!"),
                    platform::mb::OKCancel + platform::mb::Information);
      if (answer != platform::OK) {
        HINFO1::MsgAnswer = 2;
        return Outcome::Cancelled;
      }
      c.view->returnToFirstDrive();
      c.view->showStatus(false);
      return Outcome::GivenUp;
    }
    c.view->setStatus(QStringLiteral("Making Recipe Backup Disk #1"));
    bool firstDiskOk = CopyRecipeIndexFiles(c, names, indexBytes);
    if (firstDiskOk) {
      switch (media::spanRecords(c, recipeSpan(n, count), source ? &*source : nullptr, count)) {
        case media::SpanEnd::Done:
          c.view->setStartEnabled(false);
          c.view->setDirectionItemEnabled(false);
          HINFO1::ShowDefaultPointer();
          HINFO1::MsgAnswer = 0;
          return Outcome::Completed;
        case media::SpanEnd::Cancelled:
          HINFO1::MsgAnswer = 2;
          return Outcome::Cancelled;
        case media::SpanEnd::FirstDiskFailed:
          firstDiskOk = false;
          break;
        case media::SpanEnd::SourceFailed:
          media::reportMissingProgramFile(c, dataName);
          return Outcome::GivenUp;
      }
    }
    if (!media::askNewFirstDisk(c, setNames)) return Outcome::Cancelled;
    HINFO1::ShowBusyPointer();
  }
}

namespace {

// How the older set lays its records: 1545 bytes where only they fit the
// disk's count, or where both fit and more records read in use that way.
int oldSetRecordLength(const std::string& data, int count) {
  if (count <= 0) return kRecipeRecordLength;
  const size_t n = static_cast<size_t>(count);
  const bool fitsNew = data.size() >= n * kRecipeRecordLength;
  const bool fitsOld = data.size() >= n * kOldRecordLength;
  if (!fitsNew) return fitsOld ? kOldRecordLength : 0;
  int inUseNew = 0, inUseOld = 0;
  for (size_t r = 0; r < n; ++r) {
    if (recipe_card::isRecordInUse(std::string_view(data).substr(r * kRecipeRecordLength, kRecipeRecordLength)))
      ++inUseNew;
    std::string_view marker = std::string_view(data).substr(r * kOldRecordLength + kOldRecordLength - 5, 5);
    if (recipe_card::rtrimField(marker) == "Full") ++inUseOld;
  }
  return inUseOld > inUseNew ? kOldRecordLength : kRecipeRecordLength;
}

// Restores a current (older = false) or older set of the cookbook.
Outcome restoreRecipeSet(StepContext& c, bool older) {
  const int n = older ? 1 : c.cookbook;
  const int infoLength = older ? kOldInfoRecordLength : kInfoRecordLength;
  const int infoRecords = older ? 5 : 6;
  const std::string infoName = recipeInfoName(n);
  auto dataNameOf = [&](int disk) {
    return older ? "Recipe2.bk" + std::to_string(disk) : recipeBackupDataName(n);
  };

  DiskInfo info = readDiskInfo(media::mediumFile(c, infoName), infoLength, infoRecords);
  // The next disk's number is this one's or the one after it.
  auto chained = [](const DiskInfo& i, int disk) {
    const auto next = i.integer(3, disk, disk + 1);
    return next && *next <= kMostDisks;
  };
  if (info.kind() != "Recipe" || info.number(2) != 1 || !chained(info, 1)) {
    platform::desktop().msgBox(QStringLiteral("Unable to find Backup Disk #1 or Backup files!\rPlease insert Disk "
                                              "#1 into selected Drive and Try again."),
                               platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Disk Error"));
    return Outcome::GivenUp;
  }
  if (media::askDeleteProgramFiles(QStringLiteral("Recipe")) != platform::Yes) return Outcome::Cancelled;

  HINFO1::ShowBusyPointer();
  c.view->setStatus(QStringLiteral("Restoring Recipe Files"));
  c.view->showStatus(true);
  c.view->showProgress(true);
  auto noRecipes = [&] {
    platform::desktop().msgBox(QStringLiteral("No Recipes Restore Files Were Found on This Disk!"),
                               platform::mb::OKOnly + platform::mb::Information, QStringLiteral("Restore Error"));
    HINFO1::ShowDefaultPointer();
    c.view->showStatus(false);
    c.view->showProgress(false);
    return Outcome::GivenUp;
  };
  const auto diskCount = [](const DiskInfo& i) { return i.number(4); };
  const bool lastDisk = info.number(2) == info.number(3);
  if (diskCount(info) == 0 && lastDisk) return noRecipes();

  // The data file of the disk in the folder, opened when it holds the
  // disk's count of records.
  int recordLength = kRecipeRecordLength;
  int restored = 0;
  std::optional<platform::RecordFile> disk;
  int onDisk = 0;
  auto openDisk = [&](const DiskInfo& i) -> bool {
    disk.reset();
    const double want = diskCount(i);
    if (want < 0 || want > kMostRecords - restored || want != static_cast<int>(want)) return false;
    onDisk = static_cast<int>(want);
    if (onDisk == 0) return true;
    const std::string path = media::mediumFile(c, dataNameOf(static_cast<int>(i.number(2))));
    if (older && restored == 0) {
      auto data = platform::readRegularFile(path, static_cast<size_t>(onDisk) * kRecipeRecordLength);
      recordLength = data ? oldSetRecordLength(*data, onDisk) : 0;
      if (recordLength == 0) return false;
    }
    disk = platform::RecordFile::open(path, recordLength, platform::RecordFile::Mode::ReadRegular);
    return disk && disk->sizeInBytes() >= int64_t{onDisk} * recordLength;
  };
  if (!openDisk(info)) return noRecipes();

  // The index files, the first as the test of the medium.
  media::RestoreTemps temps;
  const auto names = recipeIndexNames(n);
  c.view->setProgressMax(std::max(1, static_cast<int>(diskCount(info))));
  c.view->doEvents();
  for (size_t i = 0; i < names.size(); ++i) {
    bool more = false;
    auto bytes = platform::readRegularFile(media::mediumFile(c, names[i]), recipe_card::kIndexReadLimit, &more);
    if (!bytes || more) {
      HINFO1::ShowDefaultPointer();
      diskError(QStringLiteral("Unable to access Disk. Make sure Disk is in Drive!"),
                platform::mb::OKCancel + platform::mb::Information);
      c.view->showStatus(false);
      c.view->showProgress(false);
      return Outcome::GivenUp;
    }
    if (!temps.write(names[i], *bytes)) return media::restoreWriteFailed(c);
    c.view->setProgress(static_cast<int>(i) + 1);
  }

  // The records, disk after disk.
  const std::string liveData = recipe_card::recipeDataFileName(n);
  temps.add(liveData);
  // A set without records still replaces the data file, with an empty one.
  if (!temps.write(liveData, {})) return media::restoreWriteFailed(c);
  bool writeFailure = false;
  // Appends the disk's records; false when the medium failed under them.
  auto copyDisk = [&]() -> bool {
    if (onDisk == 0) return true;
    switch (temps.append(liveData, *disk, onDisk)) {
      case media::RestoreTemps::Append::Done: break;
      case media::RestoreTemps::Append::ReadFailed: return false;
      case media::RestoreTemps::Append::WriteFailed: writeFailure = true; break;
    }
    restored += onDisk;
    if (onDisk > 21) c.view->setProgress(onDisk);
    disk.reset();
    return true;
  };
  if (!copyDisk()) return noRecipes();
  if (writeFailure) return media::restoreWriteFailed(c);
  // Later disks only of the backup run that wrote disk 1.
  const std::string run = info.run;
  while (info.number(2) != info.number(3)) {
    const int expected = *info.integer(3, 1, kMostDisks);
    const bool found = media::askRestoreDisk(c, expected, [&] {
      DiskInfo next = readDiskInfo(media::mediumFile(c, infoName), infoLength, infoRecords);
      if (next.kind() != "Recipe" || next.number(2) != expected || next.run != run || !chained(next, expected) ||
          !openDisk(next) || !copyDisk())
        return false;
      info = next;
      return true;
    });
    if (writeFailure) return media::restoreWriteFailed(c);
    if (!found) return media::diskRestoreCancelled(c);
  }
  return media::finishDiskRestore(c, temps, [] { recipe_card::forgetRecordsInUse(); });
}

}  // namespace

Outcome RestoreRecipes(StepContext& c) {
  if (c.cookbook == 1) {
    const DiskInfo probe = readDiskInfo(media::mediumFile(c, recipeInfoName(1)));
    if (platform::text::trimmed(probe.rec[5]) != "T1") return restoreRecipeSet(c, true);
  }
  return restoreRecipeSet(c, false);
}

}  // namespace backup
