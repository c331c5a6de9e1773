#pragma once
// The drives of the drive list: the mounted volumes of the system, the one
// holding the program folder first, so it plays the part of drive C:.
#include <QString>

#include <functional>
#include <vector>

namespace platform {

struct Volume {
  QString root;  // mount point, e.g. "/" or "/media/stick"
  QString name;  // label, may be empty
  bool operator==(const Volume&) const = default;
};

// The volumes in drive-list order: the one that holds `firstFolder` first,
// the others by mount point. Mount points that are not folders (files bound
// into a container) are left out.
std::vector<Volume> driveVolumes(const QString& firstFolder);

// The volume of `volumes` that holds `path`: the longest mount point that is
// `path` or one of its parents; -1 when none does.
int volumeIndexOf(const std::vector<Volume>& volumes, const QString& path);

// Tests replace the system's list of mounted volumes; nullptr restores it.
using VolumeSource = std::function<std::vector<Volume>()>;
void setVolumeSource(VolumeSource source);

// True when `name` matches one of the patterns of `patterns` ("*.rc1", or
// several separated by ';'), without regard to case.
bool matchesFilePattern(const QString& name, const QString& patterns);

}  // namespace platform
