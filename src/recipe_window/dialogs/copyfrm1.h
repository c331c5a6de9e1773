#pragma once
// The ingredient copy option dialog: two columns or one. Its only answer is
// HINFO1::CopyOption (1 two columns, 2 one column), set to 1 at every load;
// it has no Cancel, so however it closes the choice stands.
#include <QDialog>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class Copyfrm1 : public QDialog {
  Q_OBJECT
 public:
  explicit Copyfrm1(QWidget* parent = nullptr);

  QFrame* SSPanel1 = nullptr;
  QGroupBox* SSFrame1 = nullptr;
  std::array<QRadioButton*, 2> SSOption1{};
  QPushButton* SSCommand1 = nullptr;
  QLabel* Label1 = nullptr;

  void Form_Load();
  void Form_Activate();
  void SSOption1_Click(int index);
  void SSCommand1_Click();
  void CenterOnMainScreen();

 protected:
  // Placed again once shown, when the outer size is known.
  void showEvent(QShowEvent* event) override;
};
