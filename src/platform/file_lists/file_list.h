#pragma once
// The file list box: the files of one folder whose names match the pattern,
// matched without regard to case, in case-blind alphabetical order. Click
// runs when the user (or code) selects a file, DblClick on a double click.
// Arrows and letters move the selection within the list, and a Click they
// raise tells so (byKey), so a window keeps the focus in the list for them.
#include <QStringList>

#include "platform/controls/controls.h"

namespace platform {

class FileList : public ListBox {
  Q_OBJECT
 public:
  explicit FileList(QWidget* parent = nullptr);

  QString path() const { return path_; }
  // Points the list at `folder` and reads it; false, with nothing changed,
  // when the folder cannot be read.
  bool setPath(const QString& folder);
  QString pattern() const { return pattern_; }
  void setPattern(const QString& pattern);
  // Reads the folder again; an unreadable folder leaves the list empty.
  void refresh();

  int listCount() const { return count(); }
  QString list(int index) const;
  // The selected file's name; empty when none is selected.
  QString fileName() const;
  // Selects entry `index` as a click does (-1 clears the selection).
  void setListIndex(int index);
  // True while a key pressed in the list is selecting a file.
  bool byKey() const { return byKey_; }

 signals:
  void Click();
  void DblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool byKey_ = false;
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
};

}  // namespace platform
