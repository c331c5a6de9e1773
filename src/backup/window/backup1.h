#pragma once
// The backup and restore utility: a modal window that takes its set and
// direction from HINFO1::BackupMode and RestoreFlag (and, for a planner
// year, MsgAnswer), lets the user pick the medium's drive and folder, and
// runs one backup or restore step per start command. Closing it, by any
// way, sets both mode variables back to 0.
#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

#include "backup/backup_sets.h"
#include "shared/ui/elastic_layout.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace platform {
class CaptionPanel;
class DirList;
class DriveList;
}  // namespace platform

class Backup1 : public QDialog, public backup::BackupView {
  Q_OBJECT
 public:
  explicit Backup1(QWidget* parent = nullptr);
  ~Backup1() override;

  // The callers' way in: the window shown modal until it has closed.
  static void showModal();

  QMenuBar* MenuBar = nullptr;
  QMenu* mO = nullptr;
  QAction* mOM = nullptr;
  QAction* mOR = nullptr;
  QAction* mO1 = nullptr;
  QAction* mOe = nullptr;
  QWidget* Form = nullptr;  // the window's surface under the menu bar
  QLabel* Image1 = nullptr;
  QLabel* Label6 = nullptr;
  platform::CaptionPanel* SSPanel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  std::array<QLabel*, 2> Label2{};
  platform::DriveList* Drive1 = nullptr;
  platform::DirList* Dir1 = nullptr;
  platform::CaptionPanel* SSPanel2 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* SSCommand2 = nullptr;
  QPushButton* SSCommand1 = nullptr;
  QLabel* Label3 = nullptr;

  // The medium folder of the last start command, ending in '/'.
  std::string BackupPath;
  int16_t PlanYear = 0;

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Drive1_Change();
  void Dir1_Change();
  void SSCommand2_Click();
  void mOM_Click();
  void mOR_Click();
  void SSCommand1_Click();
  void mOe_Click();
  void Form_MouseUp(int button);
  void Label3_MouseUp(int button);

  // K and W of the mode table; empty for a mode it does not name.
  QString kindText() const;
  QString kindWord() const;
  bool running() const { return running_; }

  // The view the steps show their state in.
  void setStatus(const QString& text) override;
  void showStatus(bool shown) override;
  void setProgressMax(int max) override;
  void setProgress(int value) override;
  void showProgress(bool shown) override;
  void setStartEnabled(bool enabled) override;
  void setDirectionItemEnabled(bool enabled) override;
  void showBackupPath(const std::string& path) override;
  void returnToFirstDrive() override;
  void doEvents() override;

 protected:
  // The "&Options" menu at the pointer; tests record it instead.
  virtual void ShowOptionsPopup(const QPoint& global);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc: the window has no Cancel button

 private:
  bool restoreDirection() const;
  bool modeKnown() const;
  bool atProgramFolder() const;
  void StartCommand();
  void BackupDispatch();
  void RestoreDispatch();
  backup::Outcome RunStep(bool restore);
  void ShowPath();
  void ReturnToDriveC();
  // "Device/Drive is Unavailable!", then back to the first drive.
  void DriveUnavailable();
  // The controls' states from what the handlers allowed and whether a step runs.
  void ApplyStates();
  // After a step: the focus on `from`, where the user started it, or on the
  // window's first control when `from` can no longer take it.
  void FocusWhereTheUserWas(QWidget* from);
  // The background picture over the surface as it now stands.
  void placePicture();
  void Unload();

  shared_ui::ElasticLayout elastic_;
  bool running_ = false;
  bool startAllowed_ = false;
  bool itemAllowed_ = false;
  bool unloaded_ = false;
};
