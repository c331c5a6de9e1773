/*
 * Offers two ways to copy a recipe's ingredients and leaves the answer in the shared
 * HINFO1::CopyOption. The constructor builds the controls from twip measures, lets Form_Load set
 * the starting answer and the panel colour, and only then connects the signals. From there an
 * option writes CopyOption as soon as it is turned on, so OK has nothing left to store and just
 * closes the dialog.
 */
#include "recipe_window/dialogs/copyfrm1.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/activation.h"
#include "platform/controls/controls.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/ui/elastic_layout.h"
#include "shared/ui/main_background.h"
#include "shared/ui/section_frame.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;
using shared_ui::twipsRect;

namespace {
// In twips, 1440 to the inch: at 96 dpi, 4500 by 1560 comes to 300 by 104 pixels.
constexpr int kClientWidth = 4500, kClientHeight = 1560;
}

Copyfrm1::Copyfrm1(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Copyfrm1"));
  setWindowTitle(QStringLiteral("Recipe Ingredients Copy Option"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));

  SSPanel1 = new QFrame(this);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1->setGeometry(twipsRect(0, 0, kClientWidth, kClientHeight));

  SSFrame1 = new QGroupBox(QStringLiteral("Select Ingredient Copy Option"), SSPanel1);
  SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
  // Frame and options as wide as the OK button leaves room for: the
  // options' captions need it.
  SSFrame1->setGeometry(twipsRect(135, 180, 3030, 1110));

  const char* captions[2] = {"Copy Ingredients in Two Columns", "Copy Ingredients in One Column"};
  // The first ends where the second begins, so a click on either face
  // chooses the option drawn there.
  const QRect places[2] = {twipsRect(195, 240, 2790, 350), twipsRect(210, 590, 2775, 375)};
  for (int i = 0; i < 2; ++i) {
    SSOption1[i] = new platform::OptionButton(QString::fromLatin1(captions[i]), SSFrame1);
    SSOption1[i]->setObjectName(QStringLiteral("SSOption1(%1)").arg(i));
    SSOption1[i]->setGeometry(places[i]);
  }
  // Must agree with the CopyOption of 1 that Form_Load sets: the toggled signals are not connected
  // yet, so this check does not reach SSOption1_Click.
  SSOption1[0]->setChecked(true);

  SSCommand1 = new QPushButton(QStringLiteral("&OK"), SSPanel1);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand1->setGeometry(twipsRect(3210, 570, 1125, 375));
  SSCommand1->setDefault(true);

  Label1 = new QLabel(SSPanel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAccessibleName(QStringLiteral("Default colour sample"));
  Label1->setGeometry(twipsRect(3570, 1140, 285, 225));
  // The hidden label only carries this colour to Form_Load, which reads it back and dereferences
  // the result, so it has to be set before that call.
  shared_ui::setWindowColor(Label1, shared_ui::buttonFaceColor());
  Label1->hide();

  Form_Load();

  // A selection by the user or by code runs the click, as the run time did.
  for (int i = 0; i < 2; ++i)
    connect(SSOption1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // A change of option toggles both buttons, one off and one on; only the one turned on may
      // write its number.
      if (on) SSOption1_Click(i);
    });
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  platform::ActivationTracker::instance().registerForm(this, [this] { Form_Activate(); });
  SSCommand1->setFocus();
}

void Copyfrm1::Form_Load() {
  CenterOnMainScreen();
  HINFO1::CopyOption = 1;
  shared_ui::setWindowColor(SSPanel1, *shared_ui::windowColor(Label1));
}

void Copyfrm1::Form_Activate() { HINFO1::ShowDefaultPointer(); }

// Index 0 gives 1 (two columns), index 1 gives 2 (one column).
void Copyfrm1::SSOption1_Click(int index) { HINFO1::CopyOption = int16_t(index + 1); }

void Copyfrm1::SSCommand1_Click() { accept(); }

void Copyfrm1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnMainScreen();
}

void Copyfrm1::CenterOnMainScreen() {
  // The outer size, borders and caption bar included, once the window has them.
  shared_ui::MainScreen::centre(this, 100, frameGeometry().size());
}
