/*
 * Builds the drive order and answers which volume holds a path. driveVolumes takes the raw list
 * from the replaceable source or from Qt, cleans and filters it, sorts it, then uses volumeIndexOf
 * to bring one volume to the front. Both rely on cleaned paths, because holds compares plain text.
 */
#include "platform/file_lists/volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>

namespace platform {
namespace {

VolumeSource& source() {
  static VolumeSource s;
  return s;
}

std::vector<Volume> systemVolumes() {
  std::vector<Volume> out;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid()) continue;
    out.push_back({v.rootPath(), v.name()});
  }
  return out;
}

bool holds(const QString& root, const QString& path) {
  // The general test below would look for a leading "//" here and miss the root's folders.
  if (root == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
  // The added slash keeps /media/stick from holding /media/stick2.
  return path == root || path.startsWith(root + QLatin1Char('/'));
}

}  // namespace

void setVolumeSource(VolumeSource s) { source() = std::move(s); }

int volumeIndexOf(const std::vector<Volume>& volumes, const QString& path) {
  const QString clean = QDir::cleanPath(path);
  int best = -1;
  for (int i = 0; i < int(volumes.size()); ++i)
    if (holds(volumes[i].root, clean) &&
        (best < 0 || volumes[i].root.size() > volumes[best].root.size()))
      best = i;
  return best;
}

std::vector<Volume> driveVolumes(const QString& firstFolder) {
  std::vector<Volume> all = source() ? source()() : systemVolumes();
  std::vector<Volume> vols;
  for (Volume& v : all) {
    v.root = QDir::cleanPath(v.root);
    // A volume that is gone stays listed (a drive without its medium); a
    // mount point that is a plain file is no drive at all.
    const QFileInfo info(v.root);
    if (info.exists() && !info.isDir()) continue;
    // Compared after cleaning, so a root listed twice stays once, with the name it had first.
    if (std::any_of(vols.begin(), vols.end(), [&](const Volume& o) { return o.root == v.root; }))
      continue;
    vols.push_back(std::move(v));
  }
  std::stable_sort(vols.begin(), vols.end(),
                   [](const Volume& a, const Volume& b) { return a.root < b.root; });
  const int first = volumeIndexOf(vols, QDir(firstFolder).absolutePath());
  // Rotating keeps the others in order: with index 2 in front, 0 1 2 becomes 2 0 1, where a swap
  // would give 2 1 0.
  if (first > 0) std::rotate(vols.begin(), vols.begin() + first, vols.begin() + first + 1);
  return vols;
}

bool matchesFilePattern(const QString& name, const QString& patterns) {
  // "*.rc1; *.txt" gives two patterns, the second trimmed of its space; with no pattern at all
  // nothing matches.
  for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(p.trimmed()),
        QRegularExpression::CaseInsensitiveOption);
    if (re.match(name).hasMatch()) return true;
  }
  return false;
}

}  // namespace platform
