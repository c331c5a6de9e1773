// The planner's file of one year: its 431 day records spread over the disks,
// and their restore disk by disk.
#include <QString>

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "backup/backup_media.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "shared/hinfo1.h"

namespace backup {
namespace {

constexpr int kDayRecordLength = 700;
constexpr int kDays = 431;
// 432 stands for no day left. The last disk gives it as the first day not on the disk, and the
// restore loop ends when `first` reaches it.
constexpr int kPastLastDay = kDays + 1;

}  // namespace

Outcome BackupMenuYear(StepContext& c) {
  const int year = c.PlanYear;
  c.view->setProgressMax(kDays);
  HINFO1::MsgAnswer = 0;

  // The year file; a day never saved reads as zeros.
  const std::string source = yearFileName(year);
  auto days = platform::fileStamp(platform::programFile(source))
                  ? platform::RecordFile::open(platform::programFile(source), kDayRecordLength,
                                               platform::RecordFile::Mode::MustExist)
                  : std::nullopt;
  auto missing = [&] {
    media::reportMissingProgramFile(c, source);
    return Outcome::GivenUp;
  };
  if (!days) return missing();

  media::Span span;
  span.infoName = yearInfoName(year);
  span.dataName = yearBackupName(year);
  span.recordLength = kDayRecordLength;
  span.caption = QStringLiteral("Making Menu Plan Backup Disk #");
  span.pauseBeforeNextDisk = true;
  const std::string yearText = blankLed(year);
  // A finished disk records its number, the next disk and the first day not on it. Days 1 to 200
  // on disk 1 give 1, 2 and 201; the last disk names itself as next and gives 432.
  span.complete = [yearText](int disk, int next, int first, int onDisk) {
    return std::array<std::string, 6>{"MPlan", std::to_string(disk), std::to_string(next),
                                      blankLed(next == disk ? kPastLastDay : first + onDisk), yearText, "T1"};
  };
  // Here a disk names itself as next but gives its first day instead of 432, a pair that takeDisk
  // refuses, so a disk left in this state is not restored.
  span.started = [](int disk, int first) {
    return std::array<std::string, 6>{"MPlan", std::to_string(disk), std::to_string(disk), blankLed(first), "",
                                      "T1"};
  };
  span.startedWhich = {true, true, true, true, false, true};

  for (;;) {
    // The first disk (again after a new blank disk).
    HINFO1::ShowBusyPointer();
    c.view->showStatus(true);
    c.view->doEvents();
    media::deleteSetFiles(c, {span.infoName, span.dataName});
    // The disk number is left empty here, so RestoreMenuYear does not take the medium for disk 1
    // on the strength of this record alone.
    if (media::writeInfoRecords(media::mediumFile(c, span.infoName), {"MPlan", "", "", "", "", "T1"},
                                {true, false, false, false, false, true}, true, media::runIdOf(c))) {
      c.view->setStatus(span.caption + QStringLiteral("1"));
      switch (media::spanRecords(c, span, &*days, kDays)) {
        case media::SpanEnd::Done:
          HINFO1::ShowDefaultPointer();
          HINFO1::MsgAnswer = 0;
          return Outcome::Completed;
        case media::SpanEnd::Cancelled:
          HINFO1::MsgAnswer = 2;
          return Outcome::Cancelled;
        // The break leaves just the switch: a new first disk is asked for, and the loop then runs
        // the set from its start again.
        case media::SpanEnd::FirstDiskFailed:
          break;
        case media::SpanEnd::SourceFailed:
          return missing();
      }
    }
    if (!media::askNewFirstDisk(c, {span.infoName, span.dataName})) return Outcome::Cancelled;
  }
}

// takeDisk checks a disk and sets `onDisk` and `disk`; copyDisk appends those days to the
// temporaries and moves `first` on. finishDiskRestore is reached only once `first` is 432, so a
// cancelled or failed run never gets there.
Outcome RestoreMenuYear(StepContext& c) {
  const int year = c.PlanYear;
  const std::string infoName = yearInfoName(year);
  const std::string dataName = yearBackupName(year);
  c.view->setProgressMax(kDays);

  // The days of the disk in the folder from day `first` on: they must be
  // there, up to the first day not on it, which never falls.
  int first = 1;
  int onDisk = 0;
  std::optional<platform::RecordFile> disk;
  DiskInfo info;
  // With `first` at 201, disk 2 may give 201 to 432 as its end and 2 or 3 as the next disk. An end
  // of 432 means 231 days, so the data file must hold at least 161700 bytes.
  auto takeDisk = [&](const DiskInfo& i, int number) -> bool {
    disk.reset();
    if (platform::text::trimmed(i.rec[0]) != "MPlan" || i.number(2) != number) return false;
    // Numbers are range-checked before they are taken as such.
    const auto upTo = i.integer(4, first, kPastLastDay);
    const auto next = i.integer(3, number, number + 1);
    if (!upTo || !next || *next > kMostDisks) return false;
    // The last disk holds the days to the end.
    if (*next == number && *upTo != kPastLastDay) return false;
    onDisk = *upTo - first;
    // A disk without days needs no data file; copyDisk skips the append for it, and the next disk
    // goes on from the same day.
    if (onDisk == 0) return true;
    disk = platform::RecordFile::open(media::mediumFile(c, dataName), kDayRecordLength,
                                      platform::RecordFile::Mode::ReadRegular);
    return disk && disk->sizeInBytes() >= int64_t{onDisk} * kDayRecordLength;
  };

  info = readDiskInfo(media::mediumFile(c, infoName));
  if (platform::text::trimmed(info.rec[1]) != "1" || !takeDisk(info, 1)) {
    ReportBackupNotFound(c);
    return Outcome::GivenUp;
  }
  // Asked after disk 1 has passed its checks and before the temporaries are begun.
  if (media::askDeleteProgramFiles(QStringLiteral("Menu Planner")) != platform::Yes)
    return Outcome::Cancelled;

  HINFO1::ShowBusyPointer();
  c.view->setStatus(QStringLiteral("Restoring Menu Planner Files"));
  c.view->showStatus(true);
  c.view->doEvents();
  c.view->showProgress(true);
  c.view->doEvents();

  media::RestoreTemps temps;
  const std::string live = yearFileName(year);
  bool writeFailure = false;
  // A failed read returns false with `first` unmoved. A failed write returns true and sets
  // `writeFailure`, so the flag has to be tested before the run goes on.
  auto copyDisk = [&]() -> bool {
    if (onDisk > 0) {
      switch (temps.append(live, *disk, onDisk)) {
        case media::RestoreTemps::Append::Done: break;
        case media::RestoreTemps::Append::ReadFailed: return false;
        case media::RestoreTemps::Append::WriteFailed: writeFailure = true; break;
      }
    }
    disk.reset();
    // The dereference relies on takeDisk having accepted this same `info` with a narrower range.
    first = *info.integer(4, 1, kPastLastDay);
    c.view->setProgress(first - 1);
    return true;
  };
  if (!temps.write(live, {})) return media::restoreWriteFailed(c);
  if (!copyDisk()) {
    HINFO1::ShowDefaultPointer();
    c.view->showProgress(false);
    ReportBackupNotFound(c);
    return Outcome::GivenUp;
  }
  if (writeFailure) return media::restoreWriteFailed(c);
  // Later disks only of the backup run that wrote disk 1.
  const std::string run = info.run;
  while (first != kPastLastDay) {
    const int expected = *info.integer(3, 1, kMostDisks);
    const bool found = media::askRestoreDisk(c, expected, [&] {
      DiskInfo next = readDiskInfo(media::mediumFile(c, infoName));
      if (next.run != run || !takeDisk(next, expected)) return false;
      // copyDisk reads the end day from `info`, so the new record goes in before the call; after a
      // failed read the old one comes back and again describes the last disk copied.
      const DiskInfo previous = info;
      info = next;
      if (copyDisk()) return true;
      info = previous;
      return false;
    });
    if (writeFailure) return media::restoreWriteFailed(c);
    if (!found) return media::diskRestoreCancelled(c);
  }
  return media::finishDiskRestore(c, temps);
}

}  // namespace backup
