#pragma once
// What the recipe and year sets share: the medium folder, the disk change of a
// backup, the disk prompt of a restore, and the temporary copy of a restored
// set that replaces the live files only once it is whole.
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backup/backup_sets.h"
#include "platform/file_io.h"

namespace backup::media {

// The medium folder without its trailing '/'.
std::string folderOf(const StepContext& c);
// `name` in the medium folder, matched without regard to case.
std::string mediumFile(const StepContext& c, std::string_view name);
// Removes the entries of the medium folder named (in any case) by `names`;
// folders are left alone. A link is removed, never followed.
void deleteSetFiles(const StepContext& c, const std::vector<std::string>& names);

// A file written new on the medium with `bytes`, flushed.
bool writeNewFile(const std::string& path, std::string_view bytes);
// Records of the information file written into it, `rec` "" left out, and
// the run behind record 6 when `runId` is given. `create` makes the file new first.
bool writeInfoRecords(const std::string& path, const std::array<std::string, 6>& rec,
                      const std::array<bool, 6>& which, bool create, const std::string& runId = {});
// The run's identity, drawn at its first use.
const std::string& runIdOf(StepContext& c);

// After OK at a disk prompt: the disk is looked for in BackupPath, unless that
// folder has gone or the last try there failed, when the folder chooser
// ("Backup Disk #" & disk) picks another. False when the chooser was
// cancelled or offered the program folder (the prompt comes again).
bool findMedium(StepContext& c, int disk, bool lastTryFailed);

// After a first disk that failed: the set's files removed from it (a medium
// never keeps part of a set), then a new blank disk asked for until one is
// found; false when the user cancelled.
bool askNewFirstDisk(StepContext& c, const std::vector<std::string>& setNames);

// The records of one set moved across disks (recipe and year backups).
struct Span {
  std::string infoName;   // on every disk
  std::string dataName;   // on every disk
  int recordLength = 0;
  QString caption;        // the status while writing disk k: caption & k
  bool pauseBeforeNextDisk = false;
  // The information records of a disk that is finished: `next` is the disk
  // number plus one when full, equal to it on the last disk.
  std::function<std::array<std::string, 6>(int disk, int next, int firstRecord, int onDisk)> complete;
  // The records written when a later disk is started.
  std::function<std::array<std::string, 6>(int disk, int firstRecord)> started;
  std::array<bool, 6> startedWhich{};
};

enum class SpanEnd { Done, Cancelled, FirstDiskFailed, SourceFailed };
// Records moved at a time: large enough for few system calls, small enough
// to stay in the cache.
inline constexpr int64_t kBlockBytes = 512 * 1024;

// Copies records 1 to `total` of `source` (zeros where it has none, or for
// no source) onto the disks from disk 1, whose information file the caller
// has started. A disk counts once its records and information file are
// flushed; a disk that fails is asked for again.
SpanEnd spanRecords(StepContext& c, const Span& span, const platform::RecordFile* source, int total);

// The restore's prompt for the next disk until `accept` takes the disk in the
// folder; false when the user cancelled.
bool askRestoreDisk(StepContext& c, int expected, const std::function<bool()>& accept);

// A restored set gathered in temporary files of the program folder.
class RestoreTemps {
 public:
  ~RestoreTemps();  // removes whatever was not put in place
  // A temporary file that will replace the program file `liveName`.
  std::string add(const std::string& liveName);
  // Writes the whole content of the temporary for `liveName`, flushed.
  bool write(const std::string& liveName, std::string_view bytes);
  // Appends records 1 to `count` of `from`, in blocks, to it (created on the
  // first append), unflushed until commit. A read that fails takes back what
  // this call appended.
  enum class Append { Done, ReadFailed, WriteFailed };
  Append append(const std::string& liveName, const platform::RecordFile& from, int64_t count);
  // Flushes and renames every temporary over its live file; tells the user
  // and answers false when a file could not be written or replaced.
  bool commit();

 private:
  struct Temp {
    std::string liveName, path;
    bool placed = false;
    bool open = false;
  };
  Temp* find(const std::string& liveName);
  std::vector<Temp> temps_;
};

// "The files could not be restored. ..." (title "Restore Error").
void reportRestoreWriteFailure();
// The end of a restore over disks whose temporary files could not be
// written: the report, the status and progress hidden.
Outcome restoreWriteFailed(StepContext& c);

// The end of a restore over disks: `temps` put in place, then `placed` and
// "Restoration Completed"; given up when they could not be put in place.
Outcome finishDiskRestore(StepContext& c, RestoreTemps& temps, const std::function<void()>& placed = {});
// The end of such a restore when the user cancelled the next disk's prompt.
Outcome diskRestoreCancelled(StepContext& c);

// "Unable to find `name` in Tavolette Program!" (title "Backup Error"); the
// status is hidden.
void reportMissingProgramFile(StepContext& c, const std::string& name);

// The restore's deletion question for the program's files of `word`.
int askDeleteProgramFiles(const QString& word);

}  // namespace backup::media
