#pragma once
// What the backup tests share: a view that records what the steps show, a
// clock whose pauses pass at once, "disks" as folders of a temporary medium,
// and the information file's records.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <string>
#include <vector>

#include "backup/backup_sets.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "shared/record_codec.h"

namespace backup_testing {

class RecordingView final : public backup::BackupView {
 public:
  QString status;
  bool statusShown = false, progressShown = false, startEnabled = true, itemEnabled = true;
  bool returnedToFirstDrive = false;
  int progressMax = 0, progress = 0;
  std::vector<std::string> pathsShown;
  std::vector<QString> statuses;

  void setStatus(const QString& t) override {
    status = t;
    statuses.push_back(t);
  }
  void showStatus(bool s) override { statusShown = s; }
  void setProgressMax(int m) override { progressMax = m; }
  void setProgress(int v) override { progress = v; }
  void showProgress(bool s) override { progressShown = s; }
  void setStartEnabled(bool e) override { startEnabled = e; }
  void setDirectionItemEnabled(bool e) override { itemEnabled = e; }
  void showBackupPath(const std::string& p) override { pathsShown.push_back(p); }
  void returnToFirstDrive() override { returnedToFirstDrive = true; }
  void doEvents() override {}
};

// Pauses end at once.
class InstantClock final : public platform::Clock {
 public:
  InstantClock() { platform::setClock(this); }
  ~InstantClock() override { platform::setClock(nullptr); }
  int secondOfMinute() override { return static_cast<int>(now_.count() / 1000 % 60); }
  std::chrono::milliseconds elapsed() override { return now_; }
  void idle() override { now_ += std::chrono::milliseconds(1000); }
  int pauses() const { return static_cast<int>(now_.count() / 1000); }

 private:
  std::chrono::milliseconds now_{0};
};

// Disks: folders of one temporary medium, each optionally of a set capacity.
class Media {
 public:
  Media() { platform::clearFolderCapacities(); }
  ~Media() { platform::clearFolderCapacities(); }
  // The folder of disk `name`, ending in '/'.
  std::string disk(const std::string& name, int64_t capacity = -1) {
    const std::string path = dir_.path().toStdString() + "/" + name;
    QDir().mkpath(QString::fromStdString(path));
    platform::setFolderCapacity(path, capacity);
    return path + "/";
  }
  std::string root() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

inline std::string bytesOf(const std::string& path) {
  return platform::readWholeFile(path).value_or("<missing>");
}

// Equal bytes, or where they first differ (big files are not printed whole).
inline ::testing::AssertionResult sameBytes(const std::string& a, const std::string& b) {
  if (a == b) return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size() << ", first difference at "
                                       << i;
}

// Records 1 to 6 of an information file as a reader takes them.
inline std::array<std::string, 6> infoRecords(const std::string& path) {
  return backup::readDiskInfo(path).rec;
}

}  // namespace backup_testing
