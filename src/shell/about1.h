#pragma once
// The about box: program name and version, the background picture, the
// maker's web site and, behind F9, a small code box with the credits.
#include <QDialog>

#include "shared/ui/elastic_layout.h"

class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPushButton;

class About1 : public QDialog {
  Q_OBJECT
 public:
  explicit About1(QWidget* parent = nullptr);

  QFrame* SSPanel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QMenu* mO = nullptr;
  QAction* mOOK = nullptr;

  void Form_Load();
  void Form_Activate();
  void Command1_Click();
  void mOOK_Click();
  void Command1_KeyDown(int keyCode);
  void Label5_Click();

 protected:
  virtual void runPopup(QMenu* menu, const QPoint& globalPos);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void sizeOnMainScreen();
  shared_ui::ElasticLayout elastic_;
};
