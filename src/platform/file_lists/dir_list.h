#pragma once
// The folder list box: the chosen folder with its parents above it and its
// subfolders below. Opening an entry (double click or Enter) makes it the
// chosen folder. Change runs whenever the chosen folder changes, by the user
// or by code; a folder that cannot be read is never chosen: code gets false,
// the user's opening raises Unreadable instead.
#include <QListWidget>

#include <map>

namespace platform {

class DirList : public QListWidget {
  Q_OBJECT
 public:
  explicit DirList(QWidget* parent = nullptr);

  // The chosen folder, absolute, without a trailing separator (except "/").
  QString path() const { return path_; }
  // Chooses `folder`; false, with nothing changed, when it cannot be read.
  bool setPath(const QString& folder);

  // Moves to the folder last chosen on the volume mounted at `volumeRoot`,
  // or, before any choice there or when that folder has gone, to the
  // volume's start: the program folder on its own volume, the top folder on
  // the others. False when neither can be read.
  bool setDrive(const QString& volumeRoot);

  // The full path of entry `row`.
  QString entryPath(int row) const;
  // Opens entry `row`, as a double click does.
  void openEntry(int row);

 signals:
  void Change();
  void Unreadable(const QString& folder);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool readable(const QString& folder) const;
  void fill();
  QString path_;
  std::map<QString, QString> lastOnVolume_;  // volume root -> folder
};

}  // namespace platform
