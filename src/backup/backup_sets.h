#pragma once
// The backup sets as steps: the recipe files of a cookbook and a planner
// year, spread over as many disks (folders on any medium) as they need with an
// information file on each, and the storage files copied whole. A restore
// gathers the whole set into temporary files in the program folder and only
// then puts them over the live files, so no wrong, short or pulled medium
// costs the user a file.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backup {

// How a step ended. A backup step leaves MsgAnswer at 2 exactly when Cancelled.
enum class Outcome { Completed, Cancelled, GivenUp };

// What the steps show in the backup window.
class BackupView {
 public:
  virtual ~BackupView() = default;
  virtual void setStatus(const QString& text) = 0;  // SSPanel2's caption
  virtual void showStatus(bool shown) = 0;
  virtual void setProgressMax(int max) = 0;  // ProgressBar1
  virtual void setProgress(int value) = 0;
  virtual void showProgress(bool shown) = 0;
  virtual void setStartEnabled(bool enabled) = 0;          // SSCommand2
  virtual void setDirectionItemEnabled(bool enabled) = 0;  // mOM or mOR
  // A disk prompt picked another medium folder; the path label shows it.
  virtual void showBackupPath(const std::string& path) = 0;
  // The drive list goes back to its first drive (after a backup given up).
  virtual void returnToFirstDrive() = 0;
  // Pending window events run (user input excluded while a step runs).
  virtual void doEvents() = 0;
};

// The window's state that a step works with.
struct StepContext {
  BackupView* view = nullptr;
  std::string BackupPath;  // the medium folder, ending in '/'
  int cookbook = 1;        // modes 0 and 1
  int16_t PlanYear = 0;    // modes 34 and 35
  int16_t DiskCounter = 0;

  // Disks this run finished: their number and information file as written,
  // so that a disk still in the drive is not taken for the next one.
  struct WrittenDisk {
    int disk = 0;
    std::string infoBytes;
  };
  std::vector<WrittenDisk> written;
  int64_t runStartNs = 0;
  // The identity every disk of this backup run carries ("" until its first disk).
  std::string runId;
};

// ---- The information file on every disk of a recipe or year set ----

inline constexpr int kInfoRecordLength = 30;     // six records
inline constexpr int kOldInfoRecordLength = 15;  // five records, older recipe sets

// The identity of a backup run stands in record 6 behind its text "T1", in
// the part of the record that readers of the layout pass over: "ID", a 16-bit
// length and the identity. Sets written before it have none ("").
inline constexpr size_t kRunMarkAt = 4;
// A set never spans more disks than this.
inline constexpr int kMostDisks = 9999;

struct DiskInfo {
  std::array<std::string, 6> rec;  // records 1 to 6; a missing record is ""
  std::string run;                 // the backup run, "" in older sets
  // Record 1 with leading blanks removed.
  std::string kind() const;
  // The numeric value of record r (leading blanks ignored, "" giving 0).
  double number(int r) const;
  // Record r as a whole number from `lo` to `hi`; nothing for any other value.
  std::optional<int> integer(int r, int lo, int hi) const;
};

// Records 1 to `records` of the information file (and the run of the current
// layout); a missing, unreadable or other kind of file reads as empty
// records. Nothing is created.
DiskInfo readDiskInfo(const std::string& path, int recordLength = kInfoRecordLength, int records = 6);
// The bytes of a current-layout file whose records 1 to 6 are `rec` ("" for
// a record never written: zeros); nothing when a text is too long.
std::string diskInfoBytes(const std::array<std::string, 6>& rec);

// A number in the blank-led form (" 250").
std::string blankLed(long value);

// ---- Names ----

// The 22 index files of the cookbook, in type order.
std::vector<std::string> recipeIndexNames(int cookbook);
std::string recipeInfoName(int cookbook);       // "DiskInfo.bk3"
std::string recipeBackupDataName(int cookbook);  // "Recipe2.bk3"
std::string yearFileName(int year);     // " 2026.Mnu"
std::string yearInfoName(int year);     // "Disk2026.Mbk"
std::string yearBackupName(int year);   // " 2026.Mb1"

// The highest record number a line of the cookbook's 22 index files names,
// numbers above 30000 left out; 0 when none. Creates no file.
int RecipeCount(int cookbook);

// ---- The steps (the window's dispatches run them) ----

Outcome BackupRecipes(StepContext& c);
Outcome RestoreRecipes(StepContext& c);
Outcome BackupMenuYear(StepContext& c);
Outcome RestoreMenuYear(StepContext& c);

struct StorageSet {
  std::vector<std::string> programNames;  // in the program folder, in copying order
  std::vector<std::string> mediumNames;   // the same files on the medium
  QString word;                            // of the restore question
  QString status;                          // while restoring
};
// The set of a storage mode (14 to 19); nothing for another mode.
const StorageSet* storageSet(int mode);
Outcome BackupStorageFiles(StepContext& c, const StorageSet& set);
Outcome RestoreStorageFiles(StepContext& c, const StorageSet& set);

// ---- The shared prompts, exact texts ----

// "Disk is Full." and the next disk's number; OK goes on, Cancel (offered
// here) ends the backup.
int AskNextBackupDisk(StepContext& c);
// OK or Cancel into MsgAnswer (1 or 2).
int AskNewBlankDisk(StepContext& c);
void ReportBackupCancelled(StepContext& c);
void ReportBackupNotFound(StepContext& c);

}  // namespace backup
