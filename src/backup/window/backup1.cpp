/*
 * Shows the modal window in which the user picks a medium folder and starts one backup or restore,
 * as set in HINFO1::BackupMode and RestoreFlag before it opens. The button and the menu items meet
 * in StartCommand, which checks the folder and goes through a dispatch to RunStep. That hands the
 * step a StepContext with this window as its view, so the step's status, progress and folder
 * changes come back through the view methods. Three flags, startAllowed_, itemAllowed_ and
 * running_, decide what is enabled, and a change to them shows once ApplyStates runs. Closing the
 * window clears the two modes.
 */
#include "backup/window/backup1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "platform/activation.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/file_lists/dir_list.h"
#include "platform/file_lists/drive_list.h"
#include "platform/program_folder.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/ui/main_background.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/section_frame.h"
#include "shared/ui/wrap_button.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

// The window's client area below its menu bar, as designed.
constexpr int kDesignWidth = 7125, kDesignHeight = 6285;
constexpr int kPanelLeft = 330, kPanelTop = 350;
constexpr int kLabel4Right = 1305 + 405;

// A caption's ampersands as underlined letters ("&&" a plain one) and its
// CR line breaks as lines, for a label that shows rich text.
QString captionHtml(const QString& caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    const QChar ch = caption[i];
    // An ampersand that ends the caption has nothing to underline and falls through to the last
    // branch, which shows it as it is.
    if (ch == QLatin1Char('&') && i + 1 < caption.size()) {
      // The step forward uses up the letter after the ampersand, so "&Make" becomes an underlined
      // M and "ake", and the second half of "&&" does not start a new pair.
      const QChar next = caption[++i];
      out += next == QLatin1Char('&') ? QStringLiteral("&amp;") : QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
    } else if (ch == QLatin1Char('\r')) {
      // CR counts as white space in rich text and would run the lines together.
      out += QStringLiteral("<br>");
    } else if (ch == QLatin1Char(' ') && i > 0 && caption[i - 1] == QLatin1Char(' ')) {
      out += QStringLiteral("&nbsp;");  // rich text would fold the two blanks after a sentence
    } else {
      // Escaping keeps a "<" in a name from being read as markup.
      out += QString(ch).toHtmlEscaped();
    }
  }
  return out;
}

// The root folder "/" stays as it is instead of becoming "//". The steps count on the slash, since
// BackupPath has to end in one.
QString withSlash(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

// Builds the controls with their places in twips, which elastic_ applies when Form is resized. The
// order matters towards the end: the event filters stand before the first resize, and Form_Load
// fills the lists before their signals are connected.
Backup1::Backup1(QWidget* parent) : QDialog(parent), elastic_(QSize(kDesignWidth, kDesignHeight)) {
  setObjectName(QStringLiteral("Backup1"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);

  MenuBar = shared_ui::named(new QMenuBar(this), QStringLiteral("MenuBar"), QStringLiteral("Menu bar"));
  // Keeps the bar inside the window on platforms with a global menu bar; the window heights here
  // add the bar's own height.
  MenuBar->setNativeMenuBar(false);
  mO = MenuBar->addMenu(QStringLiteral("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOM = shared_ui::menuItem(mO, QStringLiteral("mOM"), QStringLiteral("&Make Backup Disk"), [this] { mOM_Click(); });
  mOR = shared_ui::menuItem(mO, QStringLiteral("mOR"), QStringLiteral("&Restore Files from Disk"),
                            [this] { mOR_Click(); });
  mO1 = shared_ui::menuSeparator(mO, QStringLiteral("mO1"));
  mOe = shared_ui::menuItem(mO, QStringLiteral("mOe"), QStringLiteral("E&xit"), [this] { mOe_Click(); });

  Form = shared_ui::named(new QWidget(this), QStringLiteral("Form"), QStringLiteral("Backup"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MenuBar);
  layout->addWidget(Form);

  Image1 = shared_ui::control<QLabel>(Form, QStringLiteral("Image1"), {}, QStringLiteral("Background picture"));
  // The picture is stretched to whatever rectangle placePicture gives the label.
  Image1->setScaledContents(true);
  Image1->hide();
  Label6 = shared_ui::control<QLabel>(Form, QStringLiteral("Label6"), {}, QStringLiteral("Colour sample"));
  Label6->hide();
  shared_ui::setWindowColor(Label6, shared_ui::buttonFaceColor());

  SSPanel1 = shared_ui::named(new platform::CaptionPanel(Form, {}), QStringLiteral("SSPanel1"),
                              QStringLiteral("Backup panel"));
  elastic_.add(SSPanel1, QRect(kPanelLeft, kPanelTop, 6465, 5485));
  // Places inside the panel are the panel's own.
  auto inPanel = [this](QWidget* w, int left, int top, int width, int height) {
    elastic_.add(w, QRect(left, top, width, height));
  };
  Label1 = shared_ui::control<QLabel>(SSPanel1, QStringLiteral("Label1"));
  // The text comes from captionHtml as markup, so the format is fixed and not guessed from the
  // content.
  Label1->setTextFormat(Qt::RichText);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  // The design's small face: the restore's three lines fit the label.
  QFont small = Label1->font();
  small.setPointSizeF(8);
  Label1->setFont(small);
  // A restore's three lines start higher.
  inPanel(Label1, 150, restoreDirection() ? 60 : 233, 6210, 1314);
  Label4 = shared_ui::control<QLabel>(SSPanel1, QStringLiteral("Label4"), QStringLiteral("Path:"));
  inPanel(Label4, 1305, 1547, 405, 233);
  Label5 = shared_ui::control<QLabel>(SSPanel1, QStringLiteral("Label5"));
  Label5->setAccessibleDescription(QStringLiteral("Path"));
  // Label5 begins 30 twips after the end of Label4: 1305 + 405 = 1710, so its left is 1740, and
  // the width of 6315 - 1710 - 30 = 4575 takes it to 6315.
  inPanel(Label5, kLabel4Right + 30, 1547, 6315 - kLabel4Right - 30, 233);
  Label2[0] = shared_ui::control<QLabel>(SSPanel1, shared_ui::indexedName(QStringLiteral("Label2"), 0),
                                         QStringLiteral("Drives:"));
  Label2[1] = shared_ui::control<QLabel>(SSPanel1, shared_ui::indexedName(QStringLiteral("Label2"), 1),
                                         QStringLiteral("Folders:"));
  for (QLabel* l : Label2) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  inPanel(Label2[0], 330, 1931, 1455, 216);
  inPanel(Label2[1], 330, 2301, 1455, 216);
  Drive1 = shared_ui::named(new platform::DriveList(SSPanel1), QStringLiteral("Drive1"), QStringLiteral("Drives"));
  inPanel(Drive1, 1830, 1885, 2850, 315);
  Dir1 = shared_ui::named(new platform::DirList(SSPanel1), QStringLiteral("Dir1"), QStringLiteral("Folders"));
  inPanel(Dir1, 1830, 2280, 2850, 1215);
  SSPanel2 = shared_ui::named(
      new platform::CaptionPanel(SSPanel1, QStringLiteral("Making Backup Disk(s)"), platform::CaptionPanel::Place::Middle),
      QStringLiteral("SSPanel2"));
  SSPanel2->setAccessibleDescription(QStringLiteral("Status"));
  inPanel(SSPanel2, 90, 3694, 6300, 450);
  SSPanel2->hide();
  ProgressBar1 = shared_ui::named(new QProgressBar(SSPanel1), QStringLiteral("ProgressBar1"),
                                  QStringLiteral("Progress"));
  ProgressBar1->setTextVisible(false);
  inPanel(ProgressBar1, 575, 4185, 5355, 405);
  ProgressBar1->hide();
  // A restore's caption names the set and takes two lines.
  SSCommand2 = shared_ui::named(new shared_ui::WrapButton(QStringLiteral("&Make Backup"), SSPanel1),
                                QStringLiteral("SSCommand2"));
  inPanel(SSCommand2, 300, 4770, 2800, 516);
  SSCommand1 = shared_ui::control<QPushButton>(SSPanel1, QStringLiteral("SSCommand1"), QStringLiteral("E&xit"));
  inPanel(SSCommand1, 3390, 4770, 2805, 516);
  // Buttons in a QDialog are automatic defaults unless told otherwise, and Enter pressed in one of
  // the lists could then click one of them.
  for (QPushButton* b : {SSCommand1, SSCommand2}) b->setAutoDefault(false);
  Label3 = shared_ui::control<QLabel>(SSPanel1, QStringLiteral("Label3"), {}, QStringLiteral("Options strip"));
  Label3->setAttribute(Qt::WA_TranslucentBackground);
  inPanel(Label3, 0, 0, 6450, 316);
  // The strip covers the top 316 twips of the panel, where a restore's Label1 already starts at
  // 60, so it has to lie beneath the other controls.
  Label3->lower();

  for (QWidget* w : {static_cast<QWidget*>(Form), static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label3),
                     static_cast<QWidget*>(SSCommand1), static_cast<QWidget*>(SSCommand2)})
    w->installEventFilter(this);
  // Elsewhere on the panel a release does nothing, and goes no further.
  SSPanel1->installEventFilter(this);

  // The design height leaves out the menu bar, whose height is therefore added in pixels.
  resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight) + MenuBar->sizeHint().height());
  Form_Load();

  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(Drive1, &platform::DriveList::Change, this, [this] { Drive1_Change(); });
  connect(Dir1, &platform::DirList::Change, this, [this] { Dir1_Change(); });
  // A folder that cannot be read is a drive that cannot be read.
  connect(Dir1, &platform::DirList::Unreadable, this, [this] { DriveUnavailable(); });

  platform::ActivationTracker::instance().registerForm(this, [this] { Form_Activate(); });
  // Called once by hand so that the window has its size and place before exec shows it.
  Form_Activate();
}

// The registered callback holds this window's pointer and must be gone before the window is.
Backup1::~Backup1() { platform::ActivationTracker::instance().unregisterForm(this); }

void Backup1::showModal() {
  // Owned by the window that opened it, which is in front when its menu item is chosen.
  QWidget* owner = QApplication::activeWindow();
  // The window lives on the stack: exec returns once closeEvent has called done, and the flags and
  // the chosen folder go with the window. A later backup begins afresh.
  Backup1 window(owner ? owner : shared_ui::MainScreen::window());
  window.exec();
}

// ---- Modes ----

bool Backup1::restoreDirection() const { return HINFO1::RestoreFlag == 99; }

// The text goes into the titles, the start button and Label1. An empty result marks an unknown
// mode, which modeKnown relies on, so a new mode needs an entry here. For modes 34 and 35 PlanYear
// must be set first.
QString Backup1::kindText() const {
  switch (HINFO1::BackupMode) {
    case 0: case 1: return QStringLiteral("Recipes from Cookbook #") + QString::number(HINFO1::CurrentCookbook);
    case 14: case 15: return QStringLiteral("Basic Files");
    case 16: case 17: return QStringLiteral("Emergency Files");
    case 18: case 19: return QStringLiteral("Additional Files");
    case 34: case 35: return QString::number(PlanYear) + QStringLiteral(" Menu Planner File");
    default: return {};
  }
}

QString Backup1::kindWord() const {
  switch (HINFO1::BackupMode) {
    case 0: case 1: return QStringLiteral("Recipe");
    case 14: case 15: return QStringLiteral("Basic");
    case 16: case 17: return QStringLiteral("Emergency");
    case 18: case 19: return QStringLiteral("Additional");
    // The year carries a leading blank, so the deletion question reads "existing", two blanks,
    // then "2026 Menu Planner".
    case 34: case 35: return QString::fromStdString(backup::blankLed(PlanYear)) + QStringLiteral(" Menu Planner");
    default: return {};
  }
}

// A mode the table names, in the direction it was opened with, for a
// cookbook or year that can name files.
bool Backup1::modeKnown() const {
  const int mode = HINFO1::BackupMode;
  // Odd modes restore and even ones back up: 15 passes with RestoreFlag at 99, while 14 with that
  // flag is refused. A mode without a text is turned away first, negative ones included.
  if (kindText().isEmpty() || (mode % 2 == 1) != restoreDirection()) return false;
  if (mode <= 1) return HINFO1::CurrentCookbook >= 1 && HINFO1::CurrentCookbook <= 8;
  // Year 0 is what Form_Load stores for a value it cannot use, and it is refused here.
  if (mode >= 34) return PlanYear >= 1 && PlanYear <= 9999;
  return true;
}

// Keeps a step out of the program's own folder. A recipe backup begins by deleting the set's names
// from the chosen folder, and its index files bear the same names there as in the program folder,
// so the live files would go.
bool Backup1::atProgramFolder() const {
  return platform::sameFolder(Dir1->path().toStdString(), platform::programFolder());
}

// ---- Load and placement ----

void Backup1::Form_Load() {
  elastic_.setEnabled(HINFO1::ScreenMode != 9);
  // Background: a picture, a colour, or the colour of Label6.
  shared_ui::applyMainBackground(Form, Image1, HINFO1::MainBackground);
  if (!shared_ui::namesPicture(HINFO1::MainBackground) && !shared_ui::colorOf(HINFO1::MainBackground))
    shared_ui::setWindowColor(Form, shared_ui::buttonFaceColor());

  if (HINFO1::BackupMode >= 34 && HINFO1::BackupMode <= 35) {
    // The planner year arrives in MsgAnswer and has to be taken now, because a backup step sets
    // MsgAnswer to 0 when it starts. 2026 is kept; 0 or 10000 gives 0, which leaves the start
    // controls disabled. Values up to 9999 fit the 16 bits.
    const double year = std::trunc(HINFO1::MsgAnswer);
    PlanYear = year >= 1 && year <= 9999 ? static_cast<int16_t>(year) : 0;
  }
  // Read after PlanYear is set, since the text of the year modes contains it.
  const QString K = kindText();
  if (!restoreDirection()) {
    setWindowTitle(QStringLiteral("Backup ") + K);
    Label1->setText(captionHtml(
        QStringLiteral("This utility allows you to make a backup disk(s) of the ") + K +
        QStringLiteral(" contained within this program.  To make the backup disk(s), first insert a blank formatted "
                       "disk in Drive a: or select location for backup, then select Drive or location from the "
                       "Drives and or Folders lists below, then Click the &Make Backup Button and follow "
                       "directions as they appear.")));
    SSCommand2->setText(QStringLiteral("&Make Backup"));
    mOR->setVisible(false);
    mOM->setVisible(true);
  } else {
    setWindowTitle(QStringLiteral("Restore ") + K + QStringLiteral(" from Backup Media"));
    Label1->setText(captionHtml(
        QStringLiteral("Restore ") + K + QStringLiteral(" from backup media to Tavolette Program.\r") +
        QStringLiteral("CAUTION: RESTORE FUNCTION WILL FIRST ERASE ALL EXISTING ") + K.toUpper() +
        QStringLiteral(" IN THE PROGRAM AND THEN RESTORE FILES.\r") +
        QStringLiteral("To restore, first place backup disk in Drive a: or select backup files location, then select "
                       "Drive and or folder from the Drive/Folders lists below, then Click &Restore ") +
        K + QStringLiteral(" Button and follow directions as they appear.")));
    SSCommand2->setText(QStringLiteral("&Restore ") + K);
    SSPanel2->setCaption(QStringLiteral("Restoring Recipe Files"));
    mOM->setVisible(false);
    mOR->setVisible(true);
  }
  shared_ui::setWindowColor(SSPanel1, shared_ui::buttonFaceColor());
  shared_ui::setWindowColor(SSPanel2, shared_ui::buttonFaceColor());

  // The lists start at the program folder on its drive.
  BackupPath.clear();
  // The menu item stays off until the user changes the drive; a change of folder alone turns on
  // the start button but leaves this flag as it is.
  itemAllowed_ = false;
  ReturnToDriveC();
}

void Backup1::Form_Activate() {
  const QRect main = shared_ui::MainScreen::shownGeometry();
  const int mainHeight = main.height();
  const int mainWidth = main.width();
  // In the full display a share of the main screen's outer size, frame and
  // title bar included, as the sections take it whole.
  QSize outer;
  // In mode 0 the window takes its share only once the main screen has a size; before that it
  // keeps the size it has. Other modes go back to the design size at each activation. The outer
  // size is handed to centre, and stays an invalid QSize where no share was given.
  if (HINFO1::ScreenMode == 0 && mainHeight > 0 && mainWidth > 0)
    outer = shared_ui::MainScreen::giveShareOfOuterSize(this, 0.6, 0.712);
  else if (HINFO1::ScreenMode != 0)
    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight) + MenuBar->sizeHint().height());
  shared_ui::MainScreen::centre(this, 415, outer);
  // Called directly because the picture's width depends on the window, and Form gets no resize
  // event when its size stays the same.
  placePicture();
}

void Backup1::placePicture() {
  // The picture stands 60 twips in from the left and covers the surface down
  // to the window's bottom edge: the surface is the window's face below its
  // menu bar, without the caption and borders the outer height would count,
  // so no band of the window's colour is left under the picture.
  Image1->setGeometry(twipsToPixels(60), 0, std::max(0, width() - twipsToPixels(215)),
                      Form->height());
}

// ---- Drive and folder ----

void Backup1::ShowPath() {
  const QString folder = Dir1->path();
  const auto& volumes = Drive1->volumes();
  // A folder on none of the listed volumes gives a negative index and is shown without a name. A
  // folder /media/usb on a volume named USB reads "[USB] /media/usb/". BackupDispatch quotes this
  // label in its deletion question, so it has to be current whenever the folder changes.
  const int v = platform::volumeIndexOf(volumes, folder);
  const QString name = v >= 0 ? volumes[size_t(v)].name : QString();
  Label5->setText(name.isEmpty() ? withSlash(folder) : QStringLiteral("[") + name + QStringLiteral("] ") + withSlash(folder));
  Label5->adjustSize();
}

void Backup1::ReturnToDriveC() {
  {
    // Both lists are set silently. Their change handlers would otherwise run between the two
    // settings and work out the flags from a half-changed choice.
    const QSignalBlocker quietDrive(Drive1);
    const QSignalBlocker quietDir(Dir1);
    Drive1->setFirstDrive();
    Dir1->setPath(QString::fromStdString(platform::programFolder()));
  }
  // The program folder is no place for a backup, so the start button stays off until another
  // folder is chosen. itemAllowed_ is left to the callers.
  startAllowed_ = false;
  ShowPath();
  ApplyStates();
}

void Backup1::DriveUnavailable() {
  platform::desktop().msgBox(QStringLiteral("Device/Drive is Unavailable!"),
                             platform::mb::OKOnly + platform::mb::Critical, QStringLiteral("Device/Drive Error"));
  ReturnToDriveC();
}

void Backup1::Drive1_Change() {
  // When the folder list cannot go to the drive, DriveUnavailable tells the user and returns both
  // lists to the start, which also clears startAllowed_. The lines after the branch then show the
  // state of either outcome.
  if (!Dir1->setDrive(Drive1->drive())) {
    DriveUnavailable();
  } else {
    startAllowed_ = !atProgramFolder();
  }
  ShowPath();
  itemAllowed_ = true;
  ApplyStates();
}

void Backup1::Dir1_Change() {
  {
    // The drive list only follows the folder here. Its own change signal would run Drive1_Change,
    // which sets the folder list by drive again.
    const QSignalBlocker quiet(Drive1);
    Drive1->setDrive(Dir1->path());
  }
  ShowPath();
  startAllowed_ = !atProgramFolder();
  ApplyStates();
}

// Turns the flags into enabled states, each one combined with a known mode and no running step. A
// flag a step sets while running_ is true is kept and takes effect when RunStep calls this again.
// The menu item of the other direction stays off.
void Backup1::ApplyStates() {
  const bool known = modeKnown();
  SSCommand2->setEnabled(startAllowed_ && known && !running_);
  (restoreDirection() ? mOR : mOM)->setEnabled(itemAllowed_ && known && !running_);
  (restoreDirection() ? mOM : mOR)->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(SSCommand1), static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1)})
    w->setEnabled(!running_);
  mOe->setEnabled(!running_);
}

// ---- Start command and dispatches ----

void Backup1::SSCommand2_Click() { StartCommand(); }
void Backup1::mOM_Click() { StartCommand(); }
void Backup1::mOR_Click() { StartCommand(); }

void Backup1::StartCommand() {
  // The menu items and the button share this entry, so the conditions that disable them are tested
  // again before anything happens.
  if (running_ || !modeKnown()) return;
  // The folder is checked again here: the menu items reach this too, and the
  // folder may have gone or become the program folder under another name.
  if (!platform::folderExists(Dir1->path().toStdString())) {
    DriveUnavailable();
    return;
  }
  if (atProgramFolder()) {
    // Reached when the menu item is on while the lists stand at the program folder, as after a
    // backup given up. The start is dropped without a message.
    startAllowed_ = false;
    ApplyStates();
    return;
  }
  BackupPath = withSlash(Dir1->path()).toStdString();
  if (restoreDirection())
    RestoreDispatch();
  else
    BackupDispatch();
}

// Runs the step for the current mode and returns how it ended. The step works on a context of its
// own, filled from the window and HINFO1; the outcome stays GivenUp if no branch takes the mode.
backup::Outcome Backup1::RunStep(bool restore) {
  backup::StepContext c;
  c.view = this;
  c.BackupPath = BackupPath;
  c.cookbook = HINFO1::CurrentCookbook;
  c.PlanYear = PlanYear;
  // The run disables the control the user started it from; the focus comes
  // back there after it.
  const QPointer<QWidget> from = focusWidget();
  running_ = true;
  ApplyStates();
  backup::Outcome outcome = backup::Outcome::GivenUp;
  {
    // Pending events run during the step, but no user input reaches the window.
    platform::OperationScope busy;
    const int mode = HINFO1::BackupMode;
    // Modes 0 and 1 are recipes and those from 34 on are planner years; the ones between are
    // looked up by storageSet.
    if (mode <= 1) {
      outcome = restore ? backup::RestoreRecipes(c) : backup::BackupRecipes(c);
    } else if (mode >= 34) {
      outcome = restore ? backup::RestoreMenuYear(c) : backup::BackupMenuYear(c);
    } else if (const backup::StorageSet* set = backup::storageSet(mode)) {
      outcome = restore ? backup::RestoreStorageFiles(c, *set) : backup::BackupStorageFiles(c, *set);
    }
  }
  // A disk prompt may have moved the step to another folder, which is taken over here.
  BackupPath = c.BackupPath;
  // The order counts: running_ has to fall before ApplyStates can enable the controls, and a
  // control must be enabled before it can take the focus.
  running_ = false;
  ApplyStates();
  FocusWhereTheUserWas(from);
  return outcome;
}

// The pointer is null when the starting control has gone or nothing had the focus; the search
// below then picks a control.
void Backup1::FocusWhereTheUserWas(QWidget* from) {
  auto takesTab = [](const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  };
  // A control the step has left disabled (the start button after a
  // finished backup) gives way to the window's first control.
  QWidget* to = from && isAncestorOf(from) && takesTab(from) ? from : nullptr;
  // The focus chain is a ring, so coming back to the window itself ends the search. If no control
  // qualifies, the focus stays where it is.
  for (QWidget* w = nextInFocusChain(); !to && w && w != this; w = w->nextInFocusChain())
    if (isAncestorOf(w) && takesTab(w)) to = w;
  if (to && focusWidget() != to) to->setFocus(Qt::OtherFocusReason);
}

void Backup1::BackupDispatch() {
  // The second button, No, is the default, so a bare Enter deletes nothing. No and Cancel both
  // skip the step.
  const int answer = platform::desktop().msgBox(
      QStringLiteral("This utility will first Delete all existing ") + kindWord() +
          QStringLiteral(" files\rlocated in Path: ") + Label5->text() + QStringLiteral("\r\rProceed?"),
      platform::mb::YesNoCancel + platform::mb::Question + platform::mb::DefaultButton2,
      QStringLiteral("Delete Files"));
  if (answer == platform::Yes) {
    setStatus(QStringLiteral("Deleting Old Files"));
    showStatus(true);
    // Lets the status be painted before the step begins its file work.
    doEvents();
    switch (RunStep(false)) {
      case backup::Outcome::Completed:
        setStatus(QStringLiteral("Backup Complete"));
        break;
      case backup::Outcome::Cancelled:
        setStatus(QStringLiteral("Backup Terminated by User"));
        // The step leaves a 2 here for a cancelled backup; it is cleared once the outcome has been
        // shown.
        HINFO1::MsgAnswer = 0;
        break;
      case backup::Outcome::GivenUp:
        // A step that gives up has told the user why in a message of its own, so the status line
        // just goes.
        showStatus(false);
        break;
    }
    // Covers the ends at which a step returns without resetting the pointer itself.
    HINFO1::ShowDefaultPointer();
  }
  showProgress(false);
}

void Backup1::RestoreDispatch() {
  // No question is asked here, since the restore steps put their own before they touch a file. The
  // outcome is not used: RestoreStorageFiles, for one, shows "Restoration Completed" itself.
  RunStep(true);
  HINFO1::ShowDefaultPointer();
}

// ---- The view ----

void Backup1::setStatus(const QString& text) { SSPanel2->setCaption(text); }
void Backup1::showStatus(bool shown) { SSPanel2->setVisible(shown); }
// A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so an empty set
// still gets a maximum of 1.
void Backup1::setProgressMax(int max) { ProgressBar1->setMaximum(std::max(1, max)); }
// QProgressBar ignores a value outside its range, so it is brought to the nearer end. A restored
// disk with 5 records sets the maximum to 5 while its 22 index files report up to 22; from the
// fifth on the bar stays full.
void Backup1::setProgress(int value) { ProgressBar1->setValue(std::clamp(value, 0, ProgressBar1->maximum())); }
void Backup1::showProgress(bool shown) { ProgressBar1->setVisible(shown); }
void Backup1::setStartEnabled(bool enabled) {
  startAllowed_ = enabled;
  ApplyStates();
}
void Backup1::setDirectionItemEnabled(bool enabled) {
  itemAllowed_ = enabled;
  ApplyStates();
}
void Backup1::showBackupPath(const std::string& path) {
  QString folder = QString::fromStdString(path);
  // "/media/usb/" becomes "/media/usb", while the root "/" is kept, as cutting its slash would
  // leave an empty path.
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  {
    // Silent, so that a folder change made by a running step does not alter startAllowed_ or
    // itemAllowed_.
    const QSignalBlocker quietDrive(Drive1);
    const QSignalBlocker quietDir(Dir1);
    Drive1->setDrive(folder);
    Dir1->setPath(folder);
  }
  ShowPath();
}
void Backup1::returnToFirstDrive() {
  ReturnToDriveC();
  // Set after ReturnToDriveC, which has turned the start button off. The menu item is offered
  // again, though StartCommand does nothing until another folder is chosen.
  itemAllowed_ = true;
  ApplyStates();
}
void Backup1::doEvents() { platform::doEvents(); }

// ---- Ways out ----

void Backup1::SSCommand1_Click() {
  if (!running_) close();
}
void Backup1::mOe_Click() { SSCommand1_Click(); }

void Backup1::Form_Unload() {
  // The program never moves its current folder, so the modes are all to reset.
  HINFO1::RestoreFlag = 0;
  // Modes left set would carry this window's backup or restore over to the next opening.
  HINFO1::BackupMode = 0;
}

void Backup1::Unload() {
  // A second close event finds the flag set and does not reset the modes again.
  if (unloaded_) return;
  unloaded_ = true;
  Form_Unload();
}

void Backup1::closeEvent(QCloseEvent* event) {
  // A step runs to its end: the close box waits for it.
  if (running_) {
    event->ignore();
    return;
  }
  // The modes are reset before done ends the modal loop, so the caller of showModal already finds
  // them cleared.
  Unload();
  event->accept();
  // Ends the modal loop; QDialog's own close would go through reject(), which Esc shares.
  done(QDialog::Rejected);
}

// QDialog calls this on Esc. Left empty, it keeps Esc from closing the window, which goes through
// closeEvent instead.
void Backup1::reject() {}

// ---- The popup ----

void Backup1::Form_MouseUp(int button) {
  // Button 2 is the right one, as eventFilter passes it. During a step the menu stays shut.
  if (button == 2 && !running_) ShowOptionsPopup(QCursor::pos());
}
void Backup1::Label3_MouseUp(int button) { Form_MouseUp(button); }

void Backup1::ShowOptionsPopup(const QPoint& global) { mO->popup(global); }

bool Backup1::eventFilter(QObject* watched, QEvent* event) {
  // The controls follow the surface's size once the layout has set it.
  if (watched == Form && event->type() == QEvent::Resize) {
    // Form is measured in pixels and the design places are in twips, so the size is converted
    // first.
    elastic_.apply(QSize(pixelsToTwips(Form->width()), pixelsToTwips(Form->height())));
    placePicture();
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::RightButton) {
      // Swallowed here, because an unhandled release would pass on to Form, the panel's parent,
      // and open the menu there.
      if (watched == SSPanel1) return true;
      if (watched == Label3)
        Label3_MouseUp(2);
      else
        Form_MouseUp(2);
      return true;
    }
  }
  // Left releases and other events go on, so the watched buttons still get their clicks.
  return QDialog::eventFilter(watched, event);
}
