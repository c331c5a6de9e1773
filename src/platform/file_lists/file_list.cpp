/*
 * Shows a folder's files in two steps: readFolder gets the names, then refresh filters them by
 * pattern_ and sorts them. setPath and setPattern store their value and call refresh, which
 * rebuilds with signals blocked, so no Click comes from a reload. Later selections, by mouse, key
 * or setListIndex, reach Click through the one selection handler.
 */
#include "platform/file_lists/file_list.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <dirent.h>

#include <algorithm>
#include <optional>

#include "platform/file_lists/volumes.h"

namespace platform {
namespace {

// The names of the plain files of `folder` (hidden ones left out), or
// nothing when it cannot be read.
std::optional<QStringList> readFolder(const QString& folder) {
  // entryList gives an empty list for an unreadable folder as well as for an empty one; opening it
  // first tells them apart.
  DIR* d = ::opendir(QFile::encodeName(folder).constData());
  if (!d) return std::nullopt;
  ::closedir(d);
  return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

}  // namespace

FileList::FileList(QWidget* parent) : ListBox(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Selection, not the current row: the list takes a current row when it
  // gets the focus, which is no click.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    // Clearing the selection also lands here, and must not count as a click.
    if (!selectedItems().isEmpty()) emit Click();
  });
  connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

bool FileList::setPath(const QString& folder) {
  if (folder.isEmpty() || !readFolder(folder)) return false;
  path_ = QDir::cleanPath(QDir(folder).absolutePath());
  refresh();
  return true;
}

void FileList::setPattern(const QString& pattern) {
  pattern_ = pattern;
  refresh();
}

void FileList::refresh() {
  const QSignalBlocker quiet(this);
  clear();
  if (path_.isEmpty()) return;
  QStringList names = readFolder(path_).value_or(QStringList());
  names.erase(std::remove_if(names.begin(), names.end(),
                             [this](const QString& n) { return !matchesFilePattern(n, pattern_); }),
              names.end());
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  addItems(names);
}

void FileList::keyPressEvent(QKeyEvent* event) {
  // The base class changes the selection inside this call, so a directly connected Click slot runs
  // while the flag is still set.
  byKey_ = true;
  QListWidget::keyPressEvent(event);
  byKey_ = false;
}

QString FileList::list(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

QString FileList::fileName() const {
  const auto sel = selectedItems();
  return sel.isEmpty() ? QString() : sel.first()->text();
}

void FileList::setListIndex(int index) {
  if (index < 0) {
    clearSelection();
    return;
  }
  // Selects as well as making the row current, so a row that only got the focus is clicked too;
  // one already selected raises no new Click.
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

}  // namespace platform
