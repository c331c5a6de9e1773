/*
 * Keeps the mounted volumes in volumes_ and the chosen one as an index, drive_, which the combo
 * box only mirrors. User picks and calls from code both go through setDriveIndex, which compares
 * with drive_ to decide on Change. refreshVolumes replaces the vector, so it must find drive_
 * again before fill shows it.
 */
#include "platform/file_lists/drive_list.h"

#include <QDir>
#include <QSignalBlocker>
#include <QStyle>

#include "platform/program_folder.h"

namespace platform {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  refreshVolumes();
  // Qt emits activated for a user's pick only, so setting the index from code does not come back
  // here.
  connect(this, &QComboBox::activated, this, [this](int index) { setDriveIndex(index); });
}

QString DriveList::drive() const {
  return drive_ >= 0 && drive_ < int(volumes_.size()) ? volumes_[drive_].root : QString();
}

void DriveList::fill() {
  const QSignalBlocker quiet(this);
  clear();
  const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
  for (const Volume& v : volumes_)
    addItem(icon, v.name.isEmpty() ? v.root : v.root + QStringLiteral("  [") + v.name + ']');
  setCurrentIndex(drive_);
}

void DriveList::refreshVolumes() {
  // The root is taken before volumes_ is replaced, since a new volume sorted earlier can move the
  // same drive from index 1 to 2.
  const QString before = drive();
  volumes_ = driveVolumes(QString::fromStdString(programFolder()));
  drive_ = volumes_.empty() ? -1 : 0;
  for (int i = 0; i < int(volumes_.size()); ++i)
    if (!before.isEmpty() && volumes_[i].root == before) drive_ = i;
  fill();
}

bool DriveList::setDrive(const QString& path) {
  const int i = volumeIndexOf(volumes_, QDir::cleanPath(path));
  if (i < 0) return false;
  setDriveIndex(i);
  return true;
}

void DriveList::setDriveIndex(int index) {
  if (index < 0 || index >= int(volumes_.size())) return;
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
  }
  if (index == drive_) return;
  drive_ = index;
  emit Change();
}

void DriveList::showPopup() {
  // A stick plugged in while the dialog is open shows up the next time the
  // list drops down.
  refreshVolumes();
  QComboBox::showPopup();
}

}  // namespace platform
