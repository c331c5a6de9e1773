#include "recipe_window/dialogs/importfrm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/activation.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/focus_moves.h"
#include "platform/file_lists/dir_list.h"
#include "platform/file_lists/drive_list.h"
#include "platform/file_lists/file_list.h"
#include "platform/program_folder.h"
#include "platform/units.h"
#include "recipe_card/exchange_file.h"
#include "shared/hinfo1.h"
#include "shared/quoted_line_file.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/section_frame.h"
#include "shared/ui/typing_rules.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int kDesignWidth = 5625, kDesignHeight = 4545;
const QString kPattern = QStringLiteral("*.rc1");
// The preview needs the first two items; a type and a name are short, so a
// file is never read whole for them.
constexpr qint64 kPreviewBytes = 64 * 1024;

// Paths travel in the shared module as the file system spells them.
std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

Importfrm::Importfrm(QWidget* parent)
    : QDialog(parent), elastic_(QSize(kDesignWidth, kDesignHeight)) {
  setObjectName(QStringLiteral("Importfrm"));
  setWindowTitle(QStringLiteral("Import Recipe"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));

  Label9 = shared_ui::named(new QLabel(QStringLiteral("File name:"), this), "Label9");
  // Each caption ends above the box it names.
  elastic_.add(Label9, QRect(180, 130, 1440, 230));
  Text2 = shared_ui::named(new QLineEdit(this), "Text2", QStringLiteral("File name"));
  shared_ui::typing::install(Text2, shared_ui::typing::Rule{});
  elastic_.add(Text2, QRect(200, 360, 2200, 330));
  File1 = shared_ui::named(new platform::FileList(this), "File1", QStringLiteral("Files"));
  elastic_.add(File1, QRect(200, 900, 2205, 1260));
  Label11 = shared_ui::named(new QLabel(QStringLiteral("List files of type:"), this), "Label11");
  elastic_.add(Label11, QRect(200, 2260, 1440, 240));
  Combo4 = new QComboBox(this);
  Combo4->setEditable(true);
  shared_ui::setNames(Combo4, QStringLiteral("Combo4"), QStringLiteral("List files of type"));
  Combo4->addItem(kPattern);
  // The pattern stays as it is (Combo4_Change): what is dropped there is a copy.
  shared_ui::typing::installPutBack(Combo4->lineEdit());
  elastic_.add(Combo4, QRect(200, 2500, 2200, 315));
  Label5 = shared_ui::named(new QLabel(QStringLiteral("Path:"), this), "Label5");
  elastic_.add(Label5, QRect(195, 2910, 1440, 225));
  // The folder shown is read as the label's own text.
  Label6 = shared_ui::named(new QLabel(this), "Label6");
  Label6->setAccessibleDescription(QStringLiteral("Path"));
  Label6->setWordWrap(true);
  Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  elastic_.add(Label6, QRect(195, 3135, 2355, 600));
  Command1 = shared_ui::named(new QPushButton(QStringLiteral("&Import Recipe"), this), "Command1");
  elastic_.add(Command1, QRect(3000, 115, 2000, 375));
  Command2 = shared_ui::named(new QPushButton(QStringLiteral("&Cancel"), this), "Command2");
  elastic_.add(Command2, QRect(3000, 545, 2000, 375));
  for (QPushButton* b : {Command1, Command2}) b->setAutoDefault(false);
  Label3 = shared_ui::named(new QLabel(QStringLiteral("Type:"), this), "Label3");
  elastic_.add(Label3, QRect(2610, 960, 675, 240));
  Text1 = shared_ui::named(new QLineEdit(this), "Text1", QStringLiteral("Type"));
  Text1->setReadOnly(true);
  // A display box hands the focus on, so Tab passes it by; a click still
  // reaches it and its rule.
  Text1->setFocusPolicy(Qt::ClickFocus);
  elastic_.add(Text1, QRect(2610, 1200, 2700, 330));
  Label2 = shared_ui::named(new QLabel(QStringLiteral("Recipe:"), this), "Label2");
  elastic_.add(Label2, QRect(2610, 1575, 840, 240));
  Text3 = shared_ui::named(new QLineEdit(this), "Text3", QStringLiteral("Recipe"));
  Text3->setReadOnly(true);
  Text3->setFocusPolicy(Qt::ClickFocus);
  elastic_.add(Text3, QRect(2610, 1815, 2700, 330));
  Label1 = shared_ui::named(new QLabel(QStringLiteral("Drives:"), this), "Label1");
  elastic_.add(Label1, QRect(2610, 2260, 1440, 240));
  Drive1 = shared_ui::named(new platform::DriveList(this), "Drive1", QStringLiteral("Drives"));
  elastic_.add(Drive1, QRect(2610, 2500, 2445, 315));
  Label4 = shared_ui::named(new QLabel(QStringLiteral("Folder:"), this), "Label4");
  elastic_.add(Label4, QRect(2610, 2865, 1440, 235));
  Dir1 = shared_ui::named(new platform::DirList(this), "Dir1", QStringLiteral("Folders"));
  elastic_.add(Dir1, QRect(2610, 3100, 2850, 1215));

  // The tab order of the design: file name, files, pattern, then the right
  // side; the display boxes among them are passed by.
  setTabOrder(Text2, File1);
  setTabOrder(File1, Combo4);
  setTabOrder(Combo4, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Text1);
  setTabOrder(Text1, Text3);
  setTabOrder(Text3, Drive1);
  setTabOrder(Drive1, Dir1);

  platform::watchControlFocus(Text1, [this] { Text1_GotFocus(); }, nullptr);
  platform::watchControlFocus(Text2, [this] { Text2_GotFocus(); }, nullptr);
  platform::watchControlFocus(Text3, [this] { Text3_GotFocus(); }, nullptr);

  Form_Load();

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(File1, &platform::FileList::Click, this, [this] { File1_Click(); });
  connect(File1, &platform::FileList::DblClick, this, [this] { File1_DblClick(); });
  connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
  connect(Combo4, &QComboBox::editTextChanged, this, [this] { Combo4_Change(); });
  connect(Drive1, &platform::DriveList::Change, this, [this] { Drive1_Change(); });
  connect(Dir1, &platform::DirList::Change, this, [this] { Dir1_Change(); });
  // Opening a folder that cannot be read is a failed folder change.
  connect(Dir1, &platform::DirList::Unreadable, this, [this] {
    platform::desktop().msgBox(QStringLiteral("Device Unavailable!  "),
                               platform::mb::OKOnly | platform::mb::Exclamation,
                               QStringLiteral("Device Status"));
    ReturnToDriveC();
  });

  platform::ActivationTracker::instance().registerForm(this, [this] { Form_Activate(); });
  SizeAndPlace();
  // Never a display box first: its focus rule would answer with a message.
  (exportMode() ? static_cast<QWidget*>(Command1) : File1)->setFocus();
}

// The action button's caption tells the mode, as the dialog set it at load.
bool Importfrm::exportMode() const { return Command1->text() == QStringLiteral("&Export Recipe"); }

void Importfrm::Form_Load() {
  elastic_.setEnabled(HINFO1::ScreenMode != 9);
  if (HINFO1::ImportMode == 1) {
    setWindowTitle(QStringLiteral("Export Recipe"));
    Command1->setText(QStringLiteral("&Export Recipe"));
    Text1->setText(platform::fromCp1252(HINFO1::ExportRecipeType));
    Text3->setText(platform::fromCp1252(HINFO1::ExchangeFilePath));
    Text2->setText(
        platform::fromCp1252(recipe_card::proposedExchangeFileName(HINFO1::ExchangeFilePath)));
    Command1->setEnabled(true);
  } else {
    Command1->setEnabled(false);
  }
  // The file name box is where an export's name is typed; in an import it
  // shows the file chosen in the list and is passed by as a display box.
  Text2->setFocusPolicy(HINFO1::ImportMode == 1 ? Qt::StrongFocus : Qt::ClickFocus);
  // Drive C: is the program folder's volume, so the folder list starts at
  // the program folder on the drive the list already shows.
  Drive1->setFirstDrive();
  Dir1->setPath(QString::fromStdString(platform::programFolder()));
  ShowFolder(Dir1->path());
  File1->setPath(shownFolder());
  RefreshFileList();
  HINFO1::ShowDefaultPointer();
}

void Importfrm::SizeAndPlace() {
  const QRect main = shared_ui::MainScreen::shownGeometry();
  // In the full display a share of the main screen's outer size, frame and
  // title bar included.
  QSize outer;
  if (HINFO1::ScreenMode == 0) {
    const int mainHeight = main.height();
    const int mainWidth = main.width();
    // An unknown main screen size leaves the design size.
    if (mainHeight > 0 && mainWidth > 0)
      outer = shared_ui::MainScreen::giveShareOfOuterSize(this, 0.42, 0.38);
  }
  shared_ui::MainScreen::centre(this, 100, outer);
}

void Importfrm::Form_Activate() {
  SizeAndPlace();
  HINFO1::ShowDefaultPointer();
}

void Importfrm::Form_Unload() {
  // The program opens its own files through the program folder and never
  // moves the process's current folder, so nothing is to be put back.
  if (closeBox_) HINFO1::ImportMode = 9;
}

void Importfrm::unload(int result) {
  if (unloaded_) return;
  unloaded_ = true;
  Form_Unload();
  done(result);
}

void Importfrm::reject() { Command2_Click(); }

void Importfrm::closeEvent(QCloseEvent* event) {
  if (!unloaded_) {
    closeBox_ = true;
    unload(QDialog::Rejected);
  }
  event->accept();
}

void Importfrm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  elastic_.apply(QSize(pixelsToTwips(width()), pixelsToTwips(height())));
}

void Importfrm::ShowFolder(const QString& folder) {
  Label6->setText(folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder
                                                                        : folder + QLatin1Char('/'));
}

QString Importfrm::shownFolder() const { return Label6->text().trimmed(); }

void Importfrm::RefreshFileList() {
  // The list reads the folder again whenever its pattern is set.
  File1->setPattern(kPattern);
}

bool Importfrm::NameAccepted(const QString& name) {
  bool refused = !platform::isSafeBareName(nativePath(name));
  if (exportMode())
    for (QChar c : name)
      if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) refused = true;
  if (!refused) return true;
  platform::desktop().msgBox(
      QStringLiteral("A file name cannot contain any of the following characters:\r"
                     "\\ / : * ? \" < > |"),
      platform::mb::OKOnly | platform::mb::Exclamation, windowTitle());
  return false;
}

void Importfrm::Command1_Click() {
  const QString name = Text2->text().trimmed();
  if (!name.isEmpty() && !NameAccepted(name)) return;
  if (exportMode()) {
    HINFO1::MsgAnswer = 0;
    ConfirmReplaceFile();
    if (HINFO1::MsgAnswer != double(platform::Yes) && HINFO1::MsgAnswer != 0) return;
  }
  HINFO1::MsgAnswer = 0;
  const QString folder = shownFolder();
  if (name.isEmpty() || folder.isEmpty()) {
    // Nothing chosen: the caller does nothing, so no busy pointer is left behind.
    HINFO1::ImportMode = 9;
  } else {
    HINFO1::ShowBusyPointer();
    // A file that exists in another letter case is that file, not a second one.
    std::string dir = nativePath(folder);
    if (dir.size() > 1) dir.pop_back();
    HINFO1::ExchangeFilePath = nativePath(folder) + platform::matchNameInFolder(dir, nativePath(name));
  }
  unload(QDialog::Accepted);
}

void Importfrm::Command2_Click() {
  HINFO1::ImportMode = 9;
  unload(QDialog::Rejected);
}

void Importfrm::ConfirmReplaceFile() {
  const QString name = Text2->text().trimmed();
  const QString folder = shownFolder();
  if (name.isEmpty() || folder.isEmpty()) return;
  std::string dir = nativePath(folder);
  if (dir.size() > 1) dir.pop_back();
  const std::string real = platform::matchNameInFolder(dir, nativePath(name));
  if (!QFileInfo(QFile::decodeName(QByteArray::fromStdString(nativePath(folder) + real))).isFile())
    return;
  HINFO1::MsgAnswer = platform::desktop().msgBox(
      Text2->text() + QStringLiteral("\rThis file already already exists.\rDo you want to replace it?"),
      platform::mb::YesNo | platform::mb::Exclamation | platform::mb::DefaultButton2,
      QStringLiteral("Save .lst File"));
}

void Importfrm::File1_Click() {
  const QString name = File1->fileName();
  if (name.isEmpty()) return;
  HINFO1::ExchangeFilePath = nativePath(shownFolder() + name.trimmed());
  Text2->setText(name);
  PreviewRecipeFile();
}

void Importfrm::File1_DblClick() { Command1_Click(); }

void Importfrm::PreviewRecipeFile() {
  if (exportMode()) return;
  HINFO1::ShowBusyPointer();
  HINFO1::ExchangeFilePath = nativePath(shownFolder() + Text2->text().trimmed());
  // The boxes show only what this file gives, never the last file's items.
  Text1->clear();
  Text3->clear();
  std::vector<std::string> items;
  QFile file(QFile::decodeName(QByteArray::fromStdString(HINFO1::ExchangeFilePath)));
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray head = file.read(kPreviewBytes);
    items = QuotedLineFile::decode(std::string_view(head.constData(), size_t(head.size())), 2);
    file.close();
  }
  if (!items.empty()) Text1->setText(platform::fromCp1252(items[0]));
  if (items.size() >= 2) {
    Text3->setText(platform::fromCp1252(items[1]));
    Command1->setEnabled(true);
    // Arrows in the list keep the focus there, on the file they chose.
    if (!File1->byKey()) Command1->setFocus();
    HINFO1::ShowDefaultPointer();
    return;
  }
  platform::desktop().msgBox(
      QStringLiteral("File: ") + Text2->text() +
          QStringLiteral("\rThis file contains an error or will not load properly!"),
      platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("File Error"));
  HINFO1::ShowDefaultPointer();
}

void Importfrm::Text2_Change() {
  if (!Text2->text().isEmpty()) Command1->setEnabled(true);
}

void Importfrm::DisplayBoxGotFocus(QLineEdit* box) {
  if (explaining_) return;
  if (Command1->isEnabled()) {
    Command1->setFocus();
    if (box != Text3 || !Text3->text().isEmpty()) return;
  }
  explaining_ = true;
  ExplainDisplayOnlyBox();
  explaining_ = false;
}

void Importfrm::Text1_GotFocus() { DisplayBoxGotFocus(Text1); }
void Importfrm::Text2_GotFocus() {
  // An export's name is typed there: the box keeps the focus.
  if (!exportMode()) DisplayBoxGotFocus(Text2);
}
void Importfrm::Text3_GotFocus() { DisplayBoxGotFocus(Text3); }

void Importfrm::ExplainDisplayOnlyBox() {
  platform::desktop().msgBox(
      QStringLiteral("This Entry Box is for Data Display Only.\r"
                     "Please select Recipe to Import from Recipe File list, below File Name Box."),
      platform::mb::OKOnly | platform::mb::Information, QStringLiteral("Type Box Data"));
}

void Importfrm::Combo4_Change() {
  if (Combo4->currentText() != kPattern) Combo4->setEditText(kPattern);
}

void Importfrm::ReturnToDriveC() {
  {
    const QSignalBlocker quiet(Drive1);
    Drive1->setFirstDrive();
  }
  // The folder list follows the drive; its change brings the path display
  // and the file list along.
  Dir1->setDrive(Drive1->drive());
}

void Importfrm::Drive1_Change() {
  if (!exportMode()) {
    Text2->clear();
    Command1->setEnabled(false);
  }
  ShowFolder(Dir1->path());
  if (!File1->setPath(shownFolder())) {
    platform::desktop().msgBox(QStringLiteral("Device Unavailable!  "),
                               platform::mb::OKOnly | platform::mb::Exclamation,
                               QStringLiteral("Device Status"));
    ReturnToDriveC();
    Command1->setEnabled(false);
    return;
  }
  if (!Dir1->setDrive(Drive1->drive())) {
    platform::desktop().msgBox(QStringLiteral("Device/Drive is Unavailable!"),
                               platform::mb::OKOnly | platform::mb::Critical,
                               QStringLiteral("Device/Drive Error"));
    ReturnToDriveC();
    Command1->setEnabled(false);
    return;
  }
  RefreshFileList();
  if (exportMode()) Command1->setEnabled(true);
}

void Importfrm::Dir1_Change() {
  if (!exportMode()) {
    Text2->clear();
    Command1->setEnabled(false);
  }
  Drive1->setDrive(Dir1->path());
  ShowFolder(Dir1->path());
  if (!File1->setPath(shownFolder())) {
    platform::desktop().msgBox(QStringLiteral("Device Unavailable!  "),
                               platform::mb::OKOnly | platform::mb::Exclamation,
                               QStringLiteral("Device Status"));
    ReturnToDriveC();
    return;
  }
  RefreshFileList();
}
