/*
 * Carries out the work that backup and restore steps share when a set of files lies on one or more
 * disks. For a backup, spanRecords() spreads the records of one file over as many disks as they
 * need and closes each disk with an information file of six counted texts. For a restore,
 * askRestoreDisk() gets a disk the caller accepts, RestoreTemps gathers the content in temporary
 * files, and finishDiskRestore() swaps the whole set in at once. The StepContext passed through
 * these calls holds the medium's folder, the disk number, the run's identity and the disks this
 * run has written.
 */
#include "backup/backup_media.h"

#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"

namespace backup {

// ---- Information file ----

std::string DiskInfo::kind() const {
  // Leading blanks are dropped and the rest is kept as it is; a text of blanks alone gives an
  // empty string.
  const std::string& k = rec[0];
  size_t i = 0;
  while (i < k.size() && k[i] == ' ') ++i;
  return k.substr(i);
}

// Records count from 1 here, as they do in the file, so number(1) reads rec[0]. r must lie in 1 to
// 6.
double DiskInfo::number(int r) const { return platform::text::leadingNumber(rec[static_cast<size_t>(r - 1)]); }

std::optional<int> DiskInfo::integer(int r, int lo, int hi) const {
  // Checked as a number first: a text of many digits is no int.
  const double v = number(r);
  // Written as a negated range so that a NaN is refused as well. Only a value already within two
  // int bounds reaches the cast, which would be undefined for a larger one.
  if (!(v >= lo && v <= hi)) return std::nullopt;
  const int i = static_cast<int>(v);
  // Refuses fractions: 3.5 is cut to 3, which no longer equals v.
  if (i != v) return std::nullopt;
  return i;
}

namespace {
// The run identity standing behind a record's counted text; "" when none does.
std::string runBehind(std::string_view record) {
  // The mark is "ID", a two-byte length with the low byte first, then the identity. Checking for
  // these four bytes here also keeps the subtraction below from wrapping.
  if (record.size() < kRunMarkAt + 4 || record.substr(kRunMarkAt, 2) != "ID") return {};
  // Plain char may be signed, so each byte goes through unsigned char; otherwise a byte above 127
  // would spoil the length.
  const size_t length = static_cast<unsigned char>(record[kRunMarkAt + 2]) |
                        static_cast<size_t>(static_cast<unsigned char>(record[kRunMarkAt + 3])) << 8;
  if (length > record.size() - kRunMarkAt - 4) return {};
  return std::string(record.substr(kRunMarkAt + 4, length));
}
}  // namespace

// An unreadable file gives a DiskInfo with nothing filled in, and a short file leaves its later
// records untouched. Callers must therefore judge the content, since no error is reported.
DiskInfo readDiskInfo(const std::string& path, int recordLength, int records) {
  DiskInfo info;
  auto bytes = platform::readRegularFile(path, static_cast<size_t>(recordLength) * static_cast<size_t>(records));
  if (!bytes) return info;
  for (int r = 0; r < records && r < 6; ++r) {
    const size_t at = static_cast<size_t>(r) * static_cast<size_t>(recordLength);
    // Has to come before substr(), which throws when the start lies past the end. A last record
    // that is cut short is still passed on.
    if (at >= bytes->size()) break;
    const std::string_view record = std::string_view(*bytes).substr(at, static_cast<size_t>(recordLength));
    info.rec[static_cast<size_t>(r)] = records::CountedStringRecord::decode(record);
    // The run stands behind "T1" alone, never over a longer text.
    if (r == 5 && recordLength == kInfoRecordLength && info.rec[5].size() + 2 <= kRunMarkAt)
      info.run = runBehind(record);
  }
  return info;
}

// Success always gives six full records, with zeros behind short texts and in place of empty ones.
// An empty result therefore means that a text could not be encoded.
std::string diskInfoBytes(const std::array<std::string, 6>& rec) {
  std::string out(6 * kInfoRecordLength, '\0');
  for (size_t r = 0; r < 6; ++r) {
    if (rec[r].empty()) continue;
    auto e = records::CountedStringRecord::encode(rec[r], kInfoRecordLength);
    if (!e) return {};
    out.replace(r * kInfoRecordLength, e->size(), *e);
  }
  return out;
}

// A blank stands where a minus sign would: 2024 gives " 2024" and -5 gives "-5". The blank becomes
// part of the file name, so yearFileName(2024) is " 2024.Mnu", while yearInfoName(2024) is
// "Disk2024.Mbk" without one.
std::string blankLed(long value) { return (value < 0 ? "" : " ") + std::to_string(value); }

// ---- Names ----

std::vector<std::string> recipeIndexNames(int cookbook) {
  std::vector<std::string> names;
  for (const char* type : recipe_card::RecipeTypeList)
    names.push_back(recipe_card::recipeIndexFileName(type, cookbook));
  return names;
}
std::string recipeInfoName(int cookbook) { return "DiskInfo.bk" + std::to_string(cookbook); }
std::string recipeBackupDataName(int cookbook) { return "Recipe2.bk" + std::to_string(cookbook); }
std::string yearFileName(int year) { return blankLed(year) + ".Mnu"; }
std::string yearInfoName(int year) { return "Disk" + std::to_string(year) + ".Mbk"; }
std::string yearBackupName(int year) { return blankLed(year) + ".Mb1"; }

// ---- Prompts ----

namespace {
const QString kCaution = QStringLiteral("CAUTION: Wait till Disk Drive light goes out and");
}

// Shows DiskCounter, so the caller must already have set it to the disk that is wanted. Unlike
// AskNewBlankDisk() it leaves HINFO1::MsgAnswer alone; spanRecords() sets that on a cancel.
int AskNextBackupDisk(StepContext& c) {
  return platform::desktop().msgBox(
      QStringLiteral("Disk is Full.\rPlease Insert Backup Disk #") + QString::number(c.DiskCounter) +
          QStringLiteral("\rCAUTION: Wait till Disk Drive light goes out and Be sure New Disk is inserted "
                         "before Clicking OK"),
      platform::mb::OKCancel + platform::mb::Information, QStringLiteral("Backup Disk"));
}

int AskNewBlankDisk(StepContext&) {
  const int answer = platform::desktop().msgBox(
      QStringLiteral("Disk is either Full, or there is not enough room\rremaining for the requested backup "
                     "files!\rPlease Insert a New Blank Formatted\rBackup Disk and then Click on OK.\r") +
          kCaution + QStringLiteral("\rBe sure New Disk is inserted before Clicking OK"),
      platform::mb::OKCancel + platform::mb::Information, QStringLiteral("Backup Disk"));
  // The answer goes out twice, as 1 or 2 in the shared MsgAnswer and as the return value. Anything
  // but OK counts as Cancel in both.
  HINFO1::MsgAnswer = answer == platform::OK ? 1 : 2;
  return answer == platform::OK ? platform::OK : platform::Cancel;
}

void ReportBackupCancelled(StepContext& c) {
  HINFO1::ShowDefaultPointer();
  platform::desktop().msgBox(
      QStringLiteral("You have cancelled the backup proceedure!\rIf backup files were on this disk they have "
                     "been deleted!\rMay we suggest you initiate Backup for these files again!"),
      platform::mb::OKOnly + platform::mb::Information, QStringLiteral("Backup Proceedure Cancelation"));
  if (c.view) c.view->setStatus(QString());
}

void ReportBackupNotFound(StepContext& c) {
  platform::desktop().msgBox(
      QStringLiteral("Unable to find Backup Disk or Location containing requested files!\rPlease insert "
                     "another backup Disk into selected Drive and Try again."),
      platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Disk Error"));
  if (c.view) c.view->setStatus(QString());
}

namespace media {

// Drops trailing slashes so that callers can add "/" and a name; findMedium() stores the path with
// one. "/media/a/" gives "/media/a", and "/" stays as it is.
std::string folderOf(const StepContext& c) {
  std::string dir = c.BackupPath;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string mediumFile(const StepContext& c, std::string_view name) {
  return platform::fileInFolder(folderOf(c), name);
}

// Names are matched without regard to case, so a copy whose name differs only in case goes too.
// This is best effort: if the folder cannot be opened or a file cannot be removed, the caller is
// not told.
void deleteSetFiles(const StepContext& c, const std::vector<std::string>& names) {
  const std::string dir = folderOf(c);
  // Paths are collected first and removed after closedir(), because changing a folder while
  // readdir() walks it can make entries appear or not.
  std::vector<std::string> doomed;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      for (const auto& n : names) {
        if (platform::text::compareNoCase(e->d_name, n) != 0) continue;
        struct stat st{};
        // Looks at the entry itself, not at what a link points to, and leaves directories alone.
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
          doomed.push_back(dir + "/" + e->d_name);
        break;
      }
    }
    closedir(d);
  }
  for (const auto& p : doomed) (void)platform::removeFile(p);
}

// A record length of 1 makes positions plain byte offsets counted from 1. Empty content still
// creates the file, and true is returned only once the data is flushed. A failure may leave a
// partial file behind.
bool writeNewFile(const std::string& path, std::string_view bytes) {
  auto f = platform::RecordFile::open(path, 1, platform::RecordFile::Mode::New);
  return f && (bytes.empty() || f->writeRecords(1, bytes)) && f->sync();
}

// Writes only the records chosen by `which`. spanRecords() calls it twice for a later disk: first
// to create the file with the opening records, then with create off to write all six when the disk
// is finished.
bool writeInfoRecords(const std::string& path, const std::array<std::string, 6>& rec,
                      const std::array<bool, 6>& which, bool create, const std::string& runId) {
  auto f = platform::RecordFile::open(path, kInfoRecordLength,
                                      create ? platform::RecordFile::Mode::New
                                             : platform::RecordFile::Mode::MustExist);
  if (!f) return false;
  for (size_t r = 0; r < 6; ++r) {
    if (!which[r]) continue;
    auto e = records::CountedStringRecord::encode(rec[r], kInfoRecordLength);
    if (!e) return false;
    // The identity goes into the sixth record only, and only if the text with its two count bytes
    // ends before the mark and the identity fits behind it. Otherwise the record is written
    // without a mark. readDiskInfo() makes the same test on the text, so the two must change
    // together.
    if (r == 5 && !runId.empty() && rec[r].size() + 2 <= kRunMarkAt &&
        runId.size() + kRunMarkAt + 4 <= static_cast<size_t>(kInfoRecordLength)) {
      // The encoded text may be shorter than a record; padding it puts the mark at its fixed
      // place.
      e->resize(kInfoRecordLength, '\0');
      // Low byte first, as runBehind() reads it: a 16-character identity is stored with the length
      // bytes 16 and 0.
      const std::string mark = std::string("ID") + static_cast<char>(runId.size() & 0xff) +
                               static_cast<char>(runId.size() >> 8) + runId;
      e->replace(kRunMarkAt, mark.size(), mark);
    }
    if (!f->write(static_cast<int64_t>(r + 1), *e)) return false;
  }
  return static_cast<bool>(f->sync());
}

// Made on first use and then kept in the context, so the disks of one run carry the same identity.
// Two 32-bit draws form 64 bits, and mixing in the clock makes them differ even where
// random_device repeats itself. The text is 16 hex digits.
const std::string& runIdOf(StepContext& c) {
  if (c.runId.empty()) {
    std::random_device random;
    const uint64_t bits = (uint64_t{random()} << 32 | random()) ^
                          static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    c.runId = text;
  }
  return c.runId;
}

namespace {
// The folder itself, or the nearest one above it that exists.
QString nearestFolder(std::string dir) {
  // Climbs one level at a time, from "/media/x/y" to "/media/x" and so on, so the chooser opens at
  // a folder that exists. A name with no slash left gives an empty string.
  while (!dir.empty() && !platform::folderExists(dir)) {
    auto slash = dir.rfind('/');
    if (slash == std::string::npos) return {};
    // A slash at position 0 means the parent is the root; cutting there would leave an empty path.
    dir = slash == 0 ? "/" : dir.substr(0, slash);
  }
  return QString::fromStdString(dir);
}
}  // namespace

// Keeps the current folder if it exists and the last try did not fail; otherwise the user must
// choose one. BackupPath changes only on success, so after a false the caller can simply ask
// again.
bool findMedium(StepContext& c, int disk, bool lastTryFailed) {
  if (!lastTryFailed && platform::folderExists(folderOf(c))) return true;
  auto chosen = platform::desktop().chooseFolder(QStringLiteral("Backup Disk #") + QString::number(disk),
                                                 nearestFolder(folderOf(c)));
  if (!chosen || chosen->isEmpty()) return false;
  std::string dir = chosen->toStdString();
  // The program's own folder is refused, because the medium is where deleteSetFiles() removes
  // files by name and new backup files are written.
  if (!platform::folderExists(dir) || platform::sameFolder(dir, platform::programFolder())) return false;
  if (dir.back() != '/') dir += '/';
  c.BackupPath = dir;
  if (c.view) c.view->showBackupPath(dir);
  return true;
}

// Clears the set from the present disk, then asks until a folder is chosen or the user cancels.
// Passing true to findMedium() forces a choice even if the old folder still exists.
bool askNewFirstDisk(StepContext& c, const std::vector<std::string>& setNames) {
  deleteSetFiles(c, setNames);
  HINFO1::ShowDefaultPointer();
  for (;;) {
    if (AskNewBlankDisk(c) != platform::OK) return false;
    if (findMedium(c, 1, true)) break;
  }
  // The set starts over at disk 1, so disks remembered from the abandoned attempt no longer count
  // as part of it.
  c.written.clear();
  return true;
}

namespace {
int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}
// File times lag the clock by a tick; a disk of this run is at most this much older than its start.
constexpr int64_t kClockSlackNs = int64_t{2} * 1000 * 1000 * 1000;

// Whether the medium folder holds an information file that this run wrote
// for an earlier disk; that disk's number, else 0.
int diskOfThisRun(const StepContext& c, const std::string& infoName) {
  const std::string path = mediumFile(c, infoName);
  auto stamp = platform::fileStamp(path);
  // A file changed well before the run started cannot come from it, so its content need not be
  // read.
  if (!stamp || stamp->changeTimeNs < c.runStartNs - kClockSlackNs) return 0;
  auto bytes = platform::readRegularFile(path, 6 * kInfoRecordLength + 1);
  if (!bytes) return 0;
  for (const auto& w : c.written)
    if (w.infoBytes == *bytes) return w.disk;
  return 0;
}

// Keeps what this run wrote as disk `disk`'s information file.
void rememberDisk(StepContext& c, int disk, const std::string& infoPath) {
  // Reads the file back so that diskOfThisRun() can compare it byte for byte. If that read fails,
  // the disk is not remembered and will not be recognised later.
  if (auto bytes = platform::readRegularFile(infoPath, 6 * kInfoRecordLength + 1))
    c.written.push_back({disk, *bytes});
}

}  // namespace

// Each pass fills one disk, completes its information file and then changes the disk. `done`
// counts records on finished disks and `kept` those on the present one. Without a source,
// zero-filled records are written. Disk 1's information file must exist before the call, because
// it is completed here but not created; c.view must be set.
SpanEnd spanRecords(StepContext& c, const Span& span, const platform::RecordFile* source, int total) {
  // A start time already set is kept, so several files saved in one run are measured from the same
  // moment.
  if (c.runStartNs == 0) c.runStartNs = nowNs();
  const int L = span.recordLength;
  // Whole records per block, and at least one even when a record is longer than kBlockBytes; with
  // zero the loop below would not advance.
  const int64_t perBlock = std::max<int64_t>(1, kBlockBytes / L);
  std::string block;
  int done = 0;  // records on finished disks
  c.DiskCounter = 1;
  c.view->setProgressMax(total);
  c.view->setProgress(0);
  c.view->showProgress(true);
  c.view->doEvents();
  for (;;) {
    const int disk = c.DiskCounter;
    // This disk's records, then its information file, each flushed.
    int64_t kept = 0;
    bool diskOk = false;
    bool full = false;
    bool sourceFailed = false;
    {
      // The inner scope closes the data file before the information file is written or the set is
      // deleted.
      auto data = platform::RecordFile::open(mediumFile(c, span.dataName), L, platform::RecordFile::Mode::New);
      if (data) {
        diskOk = true;
        while (done + kept < total) {
          const int64_t n = std::min<int64_t>(perBlock, total - done - kept);
          if (source) {
            // Records count from 1: with 500 on finished disks and 20 on this one, reading goes on
            // at record 521.
            if (!source->readRecords(done + kept + 1, n, block)) {
              sourceFailed = true;
              break;
            }
          } else {
            block.assign(static_cast<size_t>(n * L), '\0');
          }
          int64_t k = 0;
          // A failed write is taken as a full disk. k tells how many records still fitted: if 7 of
          // 10 did, kept grows by 7 and the next disk starts with the eighth.
          if (!data->writeRecords(kept + 1, block, &k)) {
            kept += k;
            full = true;
            break;
          }
          kept += n;
          c.view->setProgress(done + static_cast<int>(kept));
        }
        // Data that cannot be flushed makes the whole disk count as failed, even if every write
        // went through.
        diskOk = diskOk && data->sync();
      }
    }
    if (sourceFailed) {
      // The program's own file fails: no other disk can help.
      deleteSetFiles(c, {span.infoName, span.dataName});
      c.view->showProgress(false);
      return SpanEnd::SourceFailed;
    }
    // The information file names the disk that follows; on the last disk it repeats its own
    // number.
    const int next = full ? disk + 1 : disk;
    const std::string infoPath = mediumFile(c, span.infoName);
    if (diskOk) {
      auto rec = span.complete(disk, next, done + 1, static_cast<int>(kept));
      // Comes after the data is flushed, so a completed information file never describes records
      // that were still waiting to be written. Flushing the folder covers the file names too.
      diskOk = writeInfoRecords(infoPath, rec, {true, true, true, true, true, true}, false, runIdOf(c)) &&
               platform::syncFolder(folderOf(c));
    }
    if (diskOk) {
      rememberDisk(c, disk, infoPath);
      // Only a disk that succeeded moves `done` on. After a failure it stays put, and the same
      // records are written again to the replacement.
      done += static_cast<int>(kept);
      c.view->setProgress(done);
      if (!full) {
        c.view->showProgress(false);
        return SpanEnd::Done;
      }
      c.DiskCounter = static_cast<int16_t>(next);
      if (span.pauseBeforeNextDisk) HINFO1::PauseTwoSeconds();
    } else {
      // Nothing of this disk can be trusted: its records go onto another disk of the same number.
      deleteSetFiles(c, {span.infoName, span.dataName});
      // No earlier disk needs to be kept, so the caller decides how to start over. On later disks
      // DiskCounter is unchanged and the loop below asks for the same number again.
      if (disk == 1) return SpanEnd::FirstDiskFailed;
    }
    // The disk change.
    HINFO1::ShowDefaultPointer();
    for (;;) {
      c.view->doEvents();
      if (AskNextBackupDisk(c) != platform::OK) {
        // The same value AskNewBlankDisk() leaves on a cancel. Disks already finished keep their
        // files.
        HINFO1::MsgAnswer = 2;
        return SpanEnd::Cancelled;
      }
      if (!findMedium(c, c.DiskCounter, true)) continue;
      // Must come before the deletion below, which would otherwise wipe a finished disk of this
      // very set.
      if (int earlier = diskOfThisRun(c, span.infoName)) {
        platform::desktop().msgBox(QStringLiteral("Backup Disk #") + QString::number(earlier) +
                                       QStringLiteral(" of this backup is still in the drive."),
                                   platform::mb::OKOnly + platform::mb::Information, QStringLiteral("Backup Disk"));
        continue;
      }
      HINFO1::ShowBusyPointer();
      c.view->setStatus(QStringLiteral("Deleting Old Files"));
      deleteSetFiles(c, {span.infoName, span.dataName});
      // Creates the information file before any records, which also shows whether the disk can be
      // written to. If not, the remains are removed and the user is asked again.
      if (writeInfoRecords(mediumFile(c, span.infoName), span.started(c.DiskCounter, done + 1), span.startedWhich,
                           true, runIdOf(c)))
        break;
      deleteSetFiles(c, {span.infoName});
      HINFO1::ShowDefaultPointer();
    }
    c.view->setStatus(span.caption + QString::number(c.DiskCounter));
    c.view->showProgress(true);
    c.view->doEvents();
  }
}

// The first OK accepts the present folder if it exists. Once accept() has refused a disk, each
// further OK opens the folder chooser, since the same path has already failed. Returns false only
// when the user cancels.
bool askRestoreDisk(StepContext& c, int expected, const std::function<bool()>& accept) {
  bool lastTryFailed = false;
  for (;;) {
    c.view->doEvents();
    HINFO1::ShowDefaultPointer();
    const int answer = platform::desktop().msgBox(
        QStringLiteral("Please insert Backup Disk #") + QString::number(expected),
        platform::mb::OKCancel + platform::mb::Information, QStringLiteral("Restore Function"));
    if (answer != platform::OK) return false;
    if (!findMedium(c, expected, lastTryFailed)) continue;
    HINFO1::ShowBusyPointer();
    if (accept()) return true;
    lastTryFailed = true;
  }
}

// ---- The restored set's temporary files ----

RestoreTemps::~RestoreTemps() {
  // Whatever was not placed is removed, so a cancelled or failed restore leaves no temporary files
  // however its caller returns.
  for (const auto& t : temps_)
    if (!t.placed) (void)platform::removeFile(t.path);
}

// The pointer leads into the list itself, so look it up after add(), as write() and append() do,
// because add() may grow the list.
RestoreTemps::Temp* RestoreTemps::find(const std::string& liveName) {
  for (auto& t : temps_)
    if (t.liveName == liveName) return &t;
  return nullptr;
}

// Asking twice for one name gives the same path. Only the entry is made here; write() or append()
// creates the file. It lies in the program's folder beside the live files, so "A.dat" becomes
// "~A.dat.restoring".
std::string RestoreTemps::add(const std::string& liveName) {
  if (Temp* t = find(liveName)) return t->path;
  temps_.push_back({liveName, platform::programFolder() + "/~" + liveName + ".restoring", false, false});
  return temps_.back().path;
}

bool RestoreTemps::write(const std::string& liveName, std::string_view bytes) {
  const std::string path = add(liveName);
  // Marks the file as started, so that a later append() adds to it instead of creating it anew.
  find(liveName)->open = true;
  return writeNewFile(path, bytes);
}

// Joins the parts of one file from several disks: the first call creates the temporary file and
// later calls add at its end. The target uses record length 1, so its positions are bytes,
// whatever record length the source has.
RestoreTemps::Append RestoreTemps::append(const std::string& liveName, const platform::RecordFile& from,
                                          int64_t count) {
  const std::string path = add(liveName);
  Temp* t = find(liveName);
  auto to = platform::RecordFile::open(path, 1,
                                       t->open ? platform::RecordFile::Mode::MustExist
                                               : platform::RecordFile::Mode::New);
  t->open = true;
  if (!to) return Append::WriteFailed;
  const int64_t L = from.recordLength();
  const int64_t perBlock = std::max<int64_t>(1, kBlockBytes / L);
  // Size before this disk's part, needed to cut the file back if the disk turns out to be
  // unreadable.
  const int64_t start = to->sizeInBytes();
  std::string block;
  for (int64_t r = 1; r <= count; r += perBlock) {
    // The last block may be smaller: with 10 records and 4 per block the reads cover 1 to 4, 5 to
    // 8 and 9 to 10.
    const int64_t n = std::min(perBlock, count - r + 1);
    if (!from.readRecords(r, n, block)) {
      // The medium failed: what this disk gave is taken back.
      auto undo = to->snapshot(start + 1);
      // ReadFailed is returned only after the part has been taken back, so the caller can read
      // this disk again without doubling records. If that fails too, the temporary file is of no
      // use and it counts as a write failure.
      if (!undo || !to->restore(*undo)) return Append::WriteFailed;
      return Append::ReadFailed;
    }
    if (!to->writeRecords(to->sizeInBytes() + 1, block)) return Append::WriteFailed;
  }
  return Append::Done;
}

// Flushes every temporary file before any live file is touched, so a full disk shows up while the
// old set is still whole. Failures are reported to the user here; callers must not report them
// again.
bool RestoreTemps::commit() {
  for (auto& t : temps_) {
    auto f = platform::RecordFile::open(t.path, 1, platform::RecordFile::Mode::MustExist);
    if (!f || !f->sync()) {
      reportRestoreWriteFailure();
      return false;
    }
  }
  // All the set or none of it: a kill from here on is settled at the next start.
  std::vector<platform::SetMember> members;
  for (const auto& t : temps_) members.push_back({t.liveName, t.path});
  std::string refused;
  const platform::IoResult r = platform::replaceFileSet(platform::programFolder(), members, &refused);
  if (r) {
    // From now on the destructor leaves these paths alone.
    for (auto& t : temps_) t.placed = true;
    return true;
  }
  HINFO1::ShowDefaultPointer();
  // A filled `refused` means particular files could not be replaced, and the message lists them;
  // any other failure gets the general text.
  if (!refused.empty()) {
    platform::desktop().msgBox(QStringLiteral("These files could not be replaced:\r") +
                                   QString::fromLatin1(QByteArray::fromStdString(r.message)) +
                                   QStringLiteral("\rThe files of the program were left as they were."),
                               platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Restore Error"));
    return false;
  }
  reportRestoreWriteFailure();
  return false;
}

void reportRestoreWriteFailure() {
  HINFO1::ShowDefaultPointer();
  platform::desktop().msgBox(
      QStringLiteral("The files could not be restored. The files of the program were left as they were."),
      platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Restore Error"));
}

// Reports the failure, unlike the failure branch of finishDiskRestore(), where commit() has
// already done so.
Outcome restoreWriteFailed(StepContext& c) {
  reportRestoreWriteFailure();
  c.view->showStatus(false);
  c.view->showProgress(false);
  return Outcome::GivenUp;
}

Outcome finishDiskRestore(StepContext& c, RestoreTemps& temps, const std::function<void()>& placed) {
  if (!temps.commit()) {
    c.view->showStatus(false);
    c.view->showProgress(false);
    return Outcome::GivenUp;
  }
  // Runs only after the new files are in place, so the callback may read them. It may be empty.
  if (placed) placed();
  HINFO1::ShowDefaultPointer();
  c.view->showProgress(false);
  c.view->setStatus(QStringLiteral("Restoration Completed"));
  c.view->showStatus(true);
  c.view->setStartEnabled(false);
  c.view->setDirectionItemEnabled(false);
  return Outcome::Completed;
}

// Shows no message and has no live file to put back, since these change only in commit(); the
// temporary files go with their RestoreTemps.
Outcome diskRestoreCancelled(StepContext& c) {
  HINFO1::ShowDefaultPointer();
  c.view->showProgress(false);
  return Outcome::Cancelled;
}

void reportMissingProgramFile(StepContext& c, const std::string& name) {
  HINFO1::ShowDefaultPointer();
  platform::desktop().msgBox(QStringLiteral("Unable to find ") + QString::fromStdString(name) +
                                 QStringLiteral(" in Tavolette Program!"),
                             platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Backup Error"));
  c.view->showStatus(false);
}

// Returns the raw answer, so the caller can tell No from Cancel. The second button, No, is the
// default, so pressing Enter deletes nothing.
int askDeleteProgramFiles(const QString& word) {
  return platform::desktop().msgBox(QStringLiteral("This utility will first Delete all existing ") + word +
                                        QStringLiteral(" files\rlocated in Tavolette Program!\r\rProceed?"),
                                    platform::mb::YesNoCancel + platform::mb::Question + platform::mb::DefaultButton2,
                                    QStringLiteral("Delete Files"));
}

}  // namespace media
}  // namespace backup
