#pragma once
// The list file dialog: the program folder's "*.lst" files, a name taken
// by click, double click or typing, checked, and handed back in
// ListFileChoice ("Nothing" when there is no list file, "" when the dialog
// closes any other way than with a valid name). SharedMode 1 is delete mode.
#include <QDialog>

#include "shared/ui/elastic_layout.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FileList;
}

class Open1 : public QDialog {
  Q_OBJECT
 public:
  explicit Open1(QWidget* parent = nullptr);

  QLabel* Label9 = nullptr;
  QLineEdit* Text2 = nullptr;        // "File name:"
  platform::FileList* File1 = nullptr;
  QLabel* Label11 = nullptr;
  QComboBox* Combo4 = nullptr;       // "List files of type:"
  QPushButton* Command1 = nullptr;   // "OK"
  QPushButton* Command2 = nullptr;   // "Cancel"

  void Form_Load();
  // Answers "Nothing" and unloads when no file is listed; otherwise sizes,
  // centres and readies the dialog to be shown.
  void Form_Activate();
  void File1_Click();
  void File1_DblClick();
  void Text2_Click();
  void Combo4_Change();
  void Command1_Click();
  void Command2_Click();

  // The dialog has answered and unloaded.
  bool answered() const { return answered_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void answer(const std::string& choice);
  shared_ui::ElasticLayout elastic_;
  bool answered_ = false;
};
