/*
 * Builds a modal dialog whose controls are placed in twips against one design size and scaled from
 * there by elastic_. The constructor creates the controls, registers Form_Activate, then runs
 * Form_Load, which sizes the box from the main screen, centres it and fills in text, colour and
 * picture. Label clicks, right-button releases and F9 arrive through eventFilter, which passes
 * them to the click and key handlers. OK, from the button or from the popup menu, ends in
 * Command1_Click and closes the dialog.
 */
#include "shell/about1.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

#include "platform/activation.h"
#include "platform/desktop.h"
#include "platform/program_folder.h"
#include "platform/units.h"
#include "platform/accessible_button.h"
#include "shared/hinfo1.h"
#include "shared/ui/main_background.h"
#include "shared/ui/section_frame.h"
#include "shared/ui/typing_rules.h"
#include "shared/help_link.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {
// The box at its design size, 0.42 x 0.47 of the smaller main screen.
constexpr int kDesignWidth = 5040, kDesignHeight = 4230;

// The carriage return splits this into two lines; Command1_KeyDown appends the text to both of its
// messages.
const char* const kVersionLines = "Windows Version: 1996 - 2007.\r06/20/07";
}  // namespace

// The order of creation matters: later children stack above earlier ones, and Form_Load uses
// Label1, Label2 and Image2, so it runs once the controls exist. The rectangles are twips relative
// to each control's own parent.
About1::About1(QWidget* parent) : QDialog(parent), elastic_(QSize(kDesignWidth, kDesignHeight)) {
  setObjectName(QStringLiteral("About1"));
  setWindowTitle(QStringLiteral("About Tavolette"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAccessibleName(QStringLiteral("Default colour sample"));
  // The label stays hidden and only carries a colour, which Form_Load reads back and gives to the
  // whole box.
  shared_ui::setWindowColor(Label2, shared_ui::buttonFaceColor());
  Label2->hide();

  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setAccessibleName(QStringLiteral("Background picture"));
  Image2->setScaledContents(true);
  Image2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  elastic_.add(Image2, QRect(120, 120, 1650, 3100));

  SSPanel1 = new QFrame(this);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1->setLineWidth(2);
  elastic_.add(SSPanel1, QRect(1890, 120, 3030, 3100));

  Image1 = new QLabel(SSPanel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAccessibleName(QStringLiteral("Tavolette"));
  Image1->setScaledContents(true);
  const std::string icon = platform::programFile("Tavolette.png");
  // With an empty path the label keeps its place but has no picture.
  if (!icon.empty()) Image1->setPixmap(QPixmap(QString::fromStdString(icon)));
  elastic_.add(Image1, QRect(90, 90, 480, 480));

  Label1 = new QLabel(SSPanel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  elastic_.add(Label1, QRect(660, 90, 2280, 2900));

  // An empty label over the whole box, above the picture and the panel, so that a right-button
  // release there reaches eventFilter. Label4, Label5 and Command1 are made after it and lie on
  // top, so they still get their own clicks.
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setAccessibleName(QStringLiteral("About Tavolette"));
  Label3->installEventFilter(this);
  elastic_.add(Label3, QRect(0, 0, kDesignWidth, kDesignHeight));

  Label4 = new QLabel(QStringLiteral("Web Site:"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  elastic_.add(Label4, QRect(120, 3560, 880, 300));

  Label5 = new QLabel(shared::webSiteAddress(), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  // The address is a link: read as a button that opens the web site.
  Label5->setAccessibleName(Label5->text());
  platform::readAsPushButton(Label5, [this] { Label5_Click(); });
  QFont link = Label5->font();
  link.setBold(true);
  link.setUnderline(true);
  Label5->setFont(link);
  QPalette pal = Label5->palette();
  pal.setColor(QPalette::WindowText, Qt::blue);
  Label5->setPalette(pal);
  Label5->setCursor(Qt::PointingHandCursor);
  Label5->installEventFilter(this);
  elastic_.add(Label5, QRect(1000, 3560, 2700, 300));

  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command1->setAutoDefault(true);
  Command1->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  elastic_.add(Command1, QRect(3870, 3480, 1050, 420));

  mO = new QMenu(QStringLiteral("Opt"), this);
  mO->setObjectName(QStringLiteral("mO"));
  mOOK = mO->addAction(QStringLiteral("OK"));
  mOOK->setObjectName(QStringLiteral("mOOK"));
  connect(mOOK, &QAction::triggered, this, [this] { mOOK_Click(); });

  platform::ActivationTracker::instance().registerForm(this, [this] { Form_Activate(); });
  Form_Load();
  // Focus on OK also puts F9 within reach, since eventFilter takes that key only from Command1.
  Command1->setFocus();
}

// Works in twips until the last conversion to pixels. A main screen of 12000 by 9000 gives 5040 by
// 4230, which is the design size, so the rectangles then fit as they stand.
void About1::sizeOnMainScreen() {
  const QRect main = shared_ui::MainScreen::shownGeometry();
  const int mainHeight = main.height();
  const int mainWidth = main.width();
  resize(twipsToPixels(int(std::lround(mainWidth * 0.42))),
         twipsToPixels(int(std::lround(mainHeight * 0.47))));
}

void About1::Form_Load() {
  // ScreenMode 9 is the smaller display, whose window is laid out at 12000 by 9000 twips, so the
  // box comes out at about its design size and scaling is switched off.
  elastic_.setEnabled(HINFO1::ScreenMode != 9);
  sizeOnMainScreen();
  // Centring depends on the size of the box, so it follows the resize.
  shared_ui::MainScreen::centre(this, 100);
  const QString block = QStringLiteral(
      "Tavolette\rVersion 5.0\r\r"
      "Made by the Tavolette project.\r"
      "Copyright 1996 - 2007.\r"
      "All rights reserved.\r"
      "Windows and dialogs are built with the Qt toolkit.\r"
      "Questions and suggestions: ") + shared::webSiteAddress();
  // QLabel breaks lines at newlines, so each carriage return is turned into one.
  Label1->setText(QString(block).replace(QChar('\r'), QChar('\n')));
  // The dereference relies on the colour the constructor gave Label2.
  shared_ui::setWindowColor(this, *shared_ui::windowColor(Label2));
  shared_ui::applyAboutPicture(Image2, HINFO1::MainBackground);
}

// The main screen may have changed size since the box was last active, so the size is worked out
// again; the position is left alone.
void About1::Form_Activate() {
  sizeOnMainScreen();
  HINFO1::ShowDefaultPointer();
}

// Ends the exec() that showed the box.
void About1::Command1_Click() { accept(); }

void About1::mOOK_Click() { Command1_Click(); }

// Takes a numeric key code and ignores all but 120. The answer is upper-cased before it is
// compared, so the case typed does not matter, and an answer that matches none of the words, an
// empty one included, ends without a message.
void About1::Command1_KeyDown(int keyCode) {
  if (keyCode != 120) return;  // F9
  const QString answer = platform::desktop()
                             .inputBox(QStringLiteral("Enter Code Now"),
                                       QStringLiteral("Code Box"), QString(),
                                       shared_ui::typing::installEntryDefault)
                             .toUpper();
  const auto info = platform::mb::OKOnly | platform::mb::Information;
  const QString title = QStringLiteral("Software Information");
  if (answer == "PELK") {
    platform::desktop().msgBox(
        QStringLiteral("Tavolette was written by the Tavolette project's programmers.\r"
                       "Reviewed by the project's kitchen testers.\r"
                       "Tavolette project, ") +
            shared::webSiteAddress() + QStringLiteral("\r") + QString::fromLatin1(kVersionLines),
        info, title);
  } else if (answer == "QUIVEL" || answer == "BRASKOT") {
    platform::desktop().msgBox(
        QStringLiteral("This program was written by\rthe Tavolette project.\r") +
            QString::fromLatin1(kVersionLines),
        info, title);
  }
}

void About1::Label5_Click() { WebSiteLink(shared::webSiteAddress()); }

// Does not return until the menu has closed. Being virtual, this blocking step can be replaced in
// a subclass.
void About1::runPopup(QMenu* menu, const QPoint& globalPos) { menu->exec(globalPos); }

// Returning true stops an event here; whatever is not handled goes on to QDialog. The right button
// opens the menu only over Command1 or Label3, and Label5 answers only to the left one.
bool About1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::RightButton && (watched == Command1 || watched == Label3)) {
      runPopup(mO, me->globalPosition().toPoint());
      return true;
    }
    if (watched == Label5 && me->button() == Qt::LeftButton) {
      Label5_Click();
      return true;
    }
  }
  if (watched == Command1 && event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->key() == Qt::Key_F9) {
      // Command1_KeyDown tests a numeric code, not Qt's key value, so F9 is passed on as 120.
      Command1_KeyDown(120);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// F1 counts only without modifiers. The other keys must reach QDialog, which closes the box on Esc
// and presses the default button on Enter.
void About1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    WindowHelp(shared::topic::AboutBox);
    return;
  }
  QDialog::keyPressEvent(event);
}

void About1::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Qt reports pixels while the stored rectangles are twips, so the new size is converted before
  // the layout is scaled.
  elastic_.apply(QSize(pixelsToTwips(width()), pixelsToTwips(height())));
}
