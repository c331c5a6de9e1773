#pragma once
// The drive list box: a drop-down of the drives, here the mounted volumes
// with the program folder's volume first ("drive C:"). Change runs when the
// drive differs from the one before, whether the user or code chose it.
#include <QComboBox>

#include <vector>

#include "platform/file_lists/volumes.h"

namespace platform {

class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);

  // The chosen drive's mount point.
  QString drive() const;
  int driveIndex() const { return drive_; }
  const std::vector<Volume>& volumes() const { return volumes_; }

  // Chooses the drive that holds `path` (a mount point or any folder on
  // it); false when no listed drive holds it.
  bool setDrive(const QString& path);
  void setDriveIndex(int index);
  // The first drive, the program folder's volume.
  void setFirstDrive() { setDriveIndex(0); }

  // Reads the mounted volumes again, keeping the chosen drive when it is
  // still there.
  void refreshVolumes();

 signals:
  void Change();

 protected:
  void showPopup() override;

 private:
  void fill();
  std::vector<Volume> volumes_;
  int drive_ = -1;
};

}  // namespace platform
