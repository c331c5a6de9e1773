#pragma once
// The exchange-file dialog: chooses the "*.rc1" file of an import or an
// export. The caller sets HINFO1::ImportMode (0 import, 1 export) and, for an
// export, ExportRecipeType and ExchangeFilePath (the recipe's index line),
// shows the dialog modal and reads the answer afterwards: ImportMode 9 when
// cancelled, else ExchangeFilePath holds the chosen folder and file name,
// spelt as the file system spells it. The dialog does no transfer itself and
// never changes the process's current folder.
#include <QDialog>

#include "shared/ui/elastic_layout.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DirList;
class DriveList;
class FileList;
}  // namespace platform

class Importfrm : public QDialog {
  Q_OBJECT
 public:
  explicit Importfrm(QWidget* parent = nullptr);

  QLabel* Label9 = nullptr;
  QLineEdit* Text2 = nullptr;
  platform::FileList* File1 = nullptr;
  QLabel* Label11 = nullptr;
  QComboBox* Combo4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLabel* Label1 = nullptr;
  platform::DriveList* Drive1 = nullptr;
  QLabel* Label4 = nullptr;
  platform::DirList* Dir1 = nullptr;

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Command1_Click();
  void Command2_Click();
  void File1_Click();
  void File1_DblClick();
  void Text2_Change();
  void Text1_GotFocus();
  void Text2_GotFocus();
  void Text3_GotFocus();
  void Combo4_Change();
  void Drive1_Change();
  void Dir1_Change();
  void PreviewRecipeFile();
  void ConfirmReplaceFile();
  void ExplainDisplayOnlyBox();

  void reject() override;  // Esc presses Cancel

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool exportMode() const;
  // The path display's folder, with the separator at its end.
  void ShowFolder(const QString& folder);
  QString shownFolder() const;
  void RefreshFileList();
  // After a drive or folder that cannot be read: the drive list and the
  // folder list go back to drive C: (the program folder's volume).
  void ReturnToDriveC();
  // Refuses, with a message, a name that cannot be a file name.
  bool NameAccepted(const QString& name);
  void DisplayBoxGotFocus(QLineEdit* box);
  void SizeAndPlace();
  void unload(int result);

  shared_ui::ElasticLayout elastic_;
  bool explaining_ = false;
  bool unloaded_ = false;
  bool closeBox_ = false;
};
