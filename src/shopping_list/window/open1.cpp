/*
 * Lets the user pick one existing shopping list file and hands its name back through
 * HINFO1::ListFileChoice; opening or deleting the file is left to the caller. A click in the list
 * fills the name field, and OK or a double click checks that field against the listed files. Every
 * outcome ends in answer, which stores the choice before it ends the dialog: a file name,
 * "Nothing" when there are no files, or an empty string for a cancel.
 */
#include "shopping_list/window/open1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/file_lists/file_list.h"
#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/section_frame.h"
#include "shared/ui/typing_rules.h"
#include "shopping_list/list/list_file.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {
constexpr int kDesignWidth = 4710;
constexpr int kDesignHeight = 2895;
// One text serves as the list's filter, the fixed content of the type box and the name field's
// starting value, which Command1_Click recognises as no choice made.
const QString kPattern = QStringLiteral("*.lst");
const QString kOpenCaption = QStringLiteral("Open Shopping List File - (*.lst)");
const QString kDeleteCaption = QStringLiteral("Delete Shopping List File - (*.lst)");
}  // namespace

Open1::Open1(QWidget* parent) : QDialog(parent), elastic_(QSize(kDesignWidth, kDesignHeight)) {
  setObjectName(QStringLiteral("Open1"));
  setWindowTitle(kOpenCaption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));

  Label9 = shared_ui::control<QLabel>(this, QStringLiteral("Label9"), QStringLiteral("File name:"));
  // Rectangles are in twips on the 4710 by 2895 design size: the OK button, for one, runs from
  // 2800 to 4540 across.
  elastic_.add(Label9, QRect(200, 100, 1440, 240));
  Text2 = shared_ui::control<QLineEdit>(this, QStringLiteral("Text2"), QStringLiteral("File name"));
  shared_ui::typing::install(Text2, 12);
  elastic_.add(Text2, QRect(200, 360, 2200, 300));
  File1 = shared_ui::named(new platform::FileList(this), QStringLiteral("File1"),
                           QStringLiteral("Shopping list files"));
  elastic_.add(File1, QRect(200, 760, 2200, 1395));
  Label11 = shared_ui::control<QLabel>(this, QStringLiteral("Label11"),
                                       QStringLiteral("List files of type:"));
  elastic_.add(Label11, QRect(200, 2260, 2200, 240));
  Combo4 = shared_ui::comboBox(this, QStringLiteral("Combo4"), QStringLiteral("List files of type"), true);
  Combo4->addItem(kPattern);
  // The pattern stays as it is (Combo4_Change): what is dropped there is a copy.
  shared_ui::typing::installPutBack(Combo4->lineEdit());
  elastic_.add(Combo4, QRect(200, 2500, 2200, 315));
  Command1 = shared_ui::control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("OK"));
  elastic_.add(Command1, QRect(2800, 195, 1740, 375));
  Command2 = shared_ui::control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
  elastic_.add(Command2, QRect(2800, 645, 1740, 375));
  // Neither button answers Enter.
  for (QPushButton* b : {Command1, Command2}) {
    // Push buttons in a QDialog start out auto-default, so clearing the default flag alone would
    // still let Enter press one.
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  connect(File1, &platform::FileList::Click, this, [this] { File1_Click(); });
  connect(File1, &platform::FileList::DblClick, this, [this] { File1_DblClick(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Combo4, &QComboBox::editTextChanged, this, [this] { Combo4_Change(); });
  platform::ControlHandlers text2;
  text2.mouseDown = [this](int button) {
    // The selection waits for the next turn of the event loop, because the field's own handling of
    // the press places the cursor and would undo it.
    if (button == platform::mouse::Left) QTimer::singleShot(0, this, [this] { Text2_Click(); });
  };
  platform::hookEvents(Text2, text2);

  // Comes last because it fills controls that must all exist by then.
  Form_Load();
}

void Open1::Form_Load() {
  elastic_.setEnabled(HINFO1::ScreenMode != 9);
  // SharedMode can hold other types; get_if then gives null and the title stays the one for
  // opening.
  const auto* mode = std::get_if<int32_t>(&HINFO1::SharedMode);
  if (mode && *mode == 1) setWindowTitle(kDeleteCaption);
  Text2->setText(kPattern);
  Combo4->setEditText(kPattern);
  File1->setPattern(kPattern);
  File1->setPath(QString::fromStdString(platform::programFolder()));
}

void Open1::Form_Activate() {
  // Relies on Form_Load having filled the list; with no files to offer, the dialog ends before it
  // is sized or placed.
  if (File1->listCount() == 0) {
    answer("Nothing");
    return;
  }
  Text2->selectAll();
  Text2->setFocus();
  const QRect main = shared_ui::MainScreen::shownGeometry();
  // In the full display a share of the main screen's outer size, frame and
  // title bar included.
  QSize outer;
  // In other screen modes, or without a main screen size, outer stays an invalid QSize and the
  // dialog is not resized here.
  if (HINFO1::ScreenMode == 0 && main.width() > 0 && main.height() > 0)
    outer = shared_ui::MainScreen::giveShareOfOuterSize(this, 0.32, 0.4);
  shared_ui::MainScreen::centre(this, 100, outer);
}

void Open1::File1_Click() { Text2->setText(File1->fileName()); }

void Open1::File1_DblClick() {
  Text2->setText(File1->fileName());
  Command1_Click();
}

void Open1::Text2_Click() {
  Text2->selectAll();
  Text2->setFocus();
}

void Open1::Combo4_Change() {
  // Setting the text raises the change signal again; the second call finds the pattern in place
  // and stops, so the comparison prevents endless recursion.
  if (Combo4->currentText() != kPattern) Combo4->setEditText(kPattern);
}

void Open1::Command1_Click() {
  const QString name = Text2->text();
  if (name.isEmpty()) return;
  // Program files are matched without regard to case, so a name typed in
  // another case finds its file; the file's own spelling is what is handed
  // back, and an exact spelling wins where two files differ only in case.
  const std::string typed = platform::toCp1252(name);
  QString listed;
  for (int i = 0; i < File1->listCount(); ++i) {
    const QString entry = File1->list(i);
    if (entry == name) {
      listed = entry;
      break;
    }
    // Keeps the first match that differs only in case while the loop goes on looking for an exact
    // one. With "Week.lst" and "week.lst" listed in that order, "WEEK.LST" gives the first and
    // "week.lst" the second.
    if (listed.isEmpty() && platform::text::compareNoCase(platform::toCp1252(entry), typed) == 0)
      listed = entry;
  }
  if (listed.isEmpty()) {
    // An untouched name field still holds the pattern, so OK does nothing rather than report a
    // file not found.
    if (name == kPattern) return;
    platform::desktop().msgBox(name + QStringLiteral("\rThis File cannot be found.\rMake sure that you "
                                                     "have specified the correct filename."),
                               platform::mb::OKOnly + platform::mb::Exclamation, windowTitle());
    return;
  }
  const std::string bytes = platform::toCp1252(listed);
  // The listed spelling is tested, not the typed one, since that is the name handed back.
  if (!shopping_list::isValidListFileName(bytes) || !platform::isSafeBareName(bytes)) {
    platform::desktop().msgBox(QStringLiteral("An Invalid File has been Selected!"),
                               platform::mb::OKOnly + platform::mb::Critical, windowTitle());
    Text2->setText(kPattern);
    return;
  }
  answer(bytes);
}

void Open1::Command2_Click() { answer(""); }

void Open1::answer(const std::string& choice) {
  HINFO1::ListFileChoice = choice;
  answered_ = true;
  // "Nothing" also counts as accepted, so a caller must look at the choice itself and not just at
  // the dialog's result.
  done(choice.empty() ? QDialog::Rejected : QDialog::Accepted);
}

// The flag keeps a close that follows an answer from replacing the stored choice with an empty
// one.
void Open1::closeEvent(QCloseEvent* event) {
  // A close of any kind but a valid name is a cancel.
  if (!answered_) answer("");
  event->accept();
}

// QDialog would reject on Esc by itself, bypassing answer and leaving an earlier value in
// ListFileChoice, so the key is dropped before the base class sees it.
void Open1::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc press neither button.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    return;
  QDialog::keyPressEvent(event);
}

void Open1::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The window size is converted to twips to match the units of the design rectangles.
  elastic_.apply(QSize(pixelsToTwips(width()), pixelsToTwips(height())));
}
