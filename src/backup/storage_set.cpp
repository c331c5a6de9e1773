// The storage files, copied whole under names of their own on the medium.
#include <QString>

#include "backup/backup_media.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/hinfo1.h"

namespace backup {
namespace {

// Far beyond any storage file, far below what memory holds.
constexpr size_t kStorageFileLimit = size_t{16} << 20;

// The two lists run in parallel: programNames[i] and mediumNames[i] are the same file, so
// FdsB1.Fil goes out as FdsB1.Fds and comes back from it. Both must keep one length and order, as
// the copying loops use one index for both.
const StorageSet kBasic{{"FdsB1.Fil", "FdsB2.Fil", "FdsB3.Fil", "FdsB4.Fil"},
                        {"FdsB1.Fds", "FdsB2.Fds", "FdsB3.Fds", "FdsB4.Fds"},
                        QStringLiteral("Basic"),
                        QStringLiteral("Restoring Basic Food Storage Files")};
const StorageSet kEmergency{{"EmerE1.Fil", "EmerE3.Fil", "EmerE4.Fil"},
                            {"EmerE1.EmE", "EmerE3.EmE", "EmerE4.EmE"},
                            QStringLiteral("Emerg."),
                            QStringLiteral("Restoring Emergency Food Storage Files")};
const StorageSet kAdditional{{"AddA1.Fil", "AddA3.Fil", "AddA4.Fil"},
                             {"AddA1.AdA", "AddA3.AdA", "AddA4.AdA"},
                             QStringLiteral("Addt'l."),
                             QStringLiteral("Restoring Additional Food Storage Files")};

}  // namespace

// The even and odd mode of a pair share one set, since only the direction differs. The pointer
// leads to a constant of this file, so the caller frees nothing.
const StorageSet* storageSet(int mode) {
  switch (mode) {
    case 14: case 15: return &kBasic;
    case 16: case 17: return &kEmergency;
    case 18: case 19: return &kAdditional;
    default: return nullptr;
  }
}

Outcome BackupStorageFiles(StepContext& c, const StorageSet& set) {
  HINFO1::ShowBusyPointer();
  HINFO1::MsgAnswer = 0;
  // A set file gone from the program folder would fail every pass; one past
  // what a restore takes back (a sparse file of zeros, say) is no set file.
  for (const auto& name : set.programNames) {
    const auto stamp = platform::fileStamp(platform::programFile(name));
    // The limit is 16 MiB, 16,777,216 bytes; a file of exactly that size still passes.
    if (!stamp || stamp->size > static_cast<int64_t>(kStorageFileLimit)) {
      media::reportMissingProgramFile(c, name);
      return Outcome::GivenUp;
    }
  }
  for (;;) {
    // Runs again on every pass, as askNewFirstDisk may have put another folder into the context.
    media::deleteSetFiles(c, set.mediumNames);
    bool failed = false;
    for (size_t i = 0; i < set.programNames.size(); ++i)
      if (!platform::copyFile(platform::programFile(set.programNames[i]), media::mediumFile(c, set.mediumNames[i])))
        failed = true;
    // The folder is flushed only after every copy went well, and Completed waits for both. One
    // failed copy sends the whole set to a new disk.
    if (!failed && platform::syncFolder(media::folderOf(c))) {
      HINFO1::ShowDefaultPointer();
      return Outcome::Completed;
    }
    if (!media::askNewFirstDisk(c, set.mediumNames)) {
      ReportBackupCancelled(c);
      return Outcome::Cancelled;
    }
    HINFO1::ShowBusyPointer();
  }
}

Outcome RestoreStorageFiles(StepContext& c, const StorageSet& set) {
  for (;;) {
    if (media::askDeleteProgramFiles(set.word) != platform::Yes) return Outcome::Cancelled;
    HINFO1::ShowBusyPointer();
    c.view->setStatus(set.status);
    c.view->showStatus(true);
    // Every file of the set must be there before any live file is touched.
    std::vector<std::string> copies;
    // The first missing or oversized file ends the loop, leaving fewer copies than names: a set of
    // four without its third stops at 2. The question is then put again until the user declines
    // it.
    for (const auto& name : set.mediumNames) {
      bool more = false;
      auto bytes = platform::readRegularFile(media::mediumFile(c, name), kStorageFileLimit, &more);
      if (!bytes || more) break;
      copies.push_back(std::move(*bytes));
    }
    if (copies.size() != set.mediumNames.size()) {
      HINFO1::ShowDefaultPointer();
      ReportBackupNotFound(c);
      continue;
    }
    // Made anew in each pass, so that its destructor clears the temporary files on every early
    // return.
    media::RestoreTemps temps;
    for (size_t i = 0; i < copies.size(); ++i) {
      if (!temps.write(set.programNames[i], copies[i])) {
        media::reportRestoreWriteFailure();
        c.view->showStatus(false);
        return Outcome::GivenUp;
      }
    }
    // commit tells the user of its failure itself, while a failed write above has to be reported
    // here.
    if (!temps.commit()) {
      c.view->showStatus(false);
      return Outcome::GivenUp;
    }
    c.view->setStatus(QStringLiteral("Restoration Completed"));
    c.view->setStartEnabled(false);
    c.view->setDirectionItemEnabled(false);
    HINFO1::ShowDefaultPointer();
    return Outcome::Completed;
  }
}

}  // namespace backup
