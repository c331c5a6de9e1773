/*
 * Every choice of a folder ends in setPath: openEntry gets there from a double click or Enter,
 * setDrive from a volume's root. setPath makes sure the folder opens before it touches path_, then
 * remembers it for its volume, rebuilds the rows with fill and signals last, so a slot on Change
 * sees the finished list. Each row carries its full path, which entryPath reads back.
 */
#include "platform/file_lists/dir_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

#include <dirent.h>

#include <algorithm>

#include "platform/file_lists/volumes.h"
#include "platform/program_folder.h"

namespace platform {
namespace {
// The label holds only an indented last name, so the full path is kept under this role.
constexpr int kPathRole = Qt::UserRole;

QString absoluteClean(const QString& folder) {
  return QDir::cleanPath(QDir(folder).absolutePath());
}
}  // namespace

DirList::DirList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { openEntry(row(item)); });
}

bool DirList::readable(const QString& folder) const {
  // Opening it is the real test: a folder can look readable and still refuse.
  DIR* d = ::opendir(QFile::encodeName(folder).constData());
  if (!d) return false;
  ::closedir(d);
  return true;
}

bool DirList::setPath(const QString& folder) {
  // QDir takes an empty name as the current directory, so without this test an empty path would
  // choose the working folder.
  if (folder.isEmpty()) return false;
  const QString target = absoluteClean(folder);
  if (!readable(target)) return false;
  const bool changed = target != path_;
  path_ = target;
  const std::vector<Volume> vols = driveVolumes(QString::fromStdString(programFolder()));
  const int v = volumeIndexOf(vols, path_);
  // The keys are cleaned roots from driveVolumes; setDrive cleans its argument too, or its lookup
  // would miss.
  if (v >= 0) lastOnVolume_[vols[v].root] = path_;
  fill();
  // Choosing the same folder again rereads its subfolders but raises no Change.
  if (changed) emit Change();
  return true;
}

bool DirList::setDrive(const QString& volumeRoot) {
  const QString root = QDir::cleanPath(volumeRoot);
  QString start = root;
  const QString program = absoluteClean(QString::fromStdString(programFolder()));
  const std::vector<Volume> vols = driveVolumes(program);
  const int v = volumeIndexOf(vols, program);
  if (v >= 0 && vols[v].root == root) start = program;
  // The folder last chosen there, unless it has gone since; then the start.
  auto it = lastOnVolume_.find(root);
  if (it != lastOnVolume_.end() && it->second != start && setPath(it->second)) return true;
  return setPath(start);
}

QString DirList::entryPath(int r) const {
  const QListWidgetItem* it = item(r);
  return it ? it->data(kPathRole).toString() : QString();
}

void DirList::openEntry(int r) {
  // A copy, because setPath rebuilds the list and fill deletes the item it came from.
  const QString folder = entryPath(r);
  if (folder.isEmpty()) return;
  if (!setPath(folder)) emit Unreadable(folder);
}

void DirList::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
    openEntry(currentRow());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirList::fill() {
  const QSignalBlocker quiet(this);
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The chain from the top folder down to the chosen one, each a step deeper.
  QStringList chain;
  // For /a/b this collects /, /a and /a/b; the loop ends at the path that is its own parent.
  for (QString p = path_;; p = QFileInfo(p).path()) {
    chain.prepend(p);
    if (p == QLatin1String("/") || QFileInfo(p).path() == p) break;
  }
  int depth = 0;
  for (const QString& p : chain) {
    const QString label = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
    auto* it = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + label, this);
    it->setData(kPathRole, p);
    ++depth;
  }
  // The chosen folder ends the chain: of three entries it is row 2, and its subfolders follow at
  // depth 3, six spaces in.
  setCurrentRow(int(chain.size()) - 1);
  QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::stable_sort(subs.begin(), subs.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  for (const QString& s : subs) {
    auto* it = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s, this);
    it->setData(kPathRole, QDir(path_).filePath(s));
  }
}

}  // namespace platform
