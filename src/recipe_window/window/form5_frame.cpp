// The section frame of the Recipe File window: start-up, activation,
// unload, the main screen's place, keys, the right-button popup, Help and
// Exit.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <cmath>

#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "shared/print_panel/print_preview_panel.h"
#include "platform/units.h"
#include "recipe_card/cookbook_titles.h"
#include "recipe_card/old_conversion.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "platform/text_rules.h"
#include "shared/help_link.h"

using platform::fromCp1252;

namespace {
int32_t twipsOf(int px) { return platform::pixelsToTwips(px); }
int pixelsOf(double tw) { return platform::twipsToPixels(static_cast<int32_t>(std::lround(tw))); }
}  // namespace

Form5::~Form5() = default;

QString Form5::captionText() const {
  const int n = HINFO1::CurrentCookbook;
  const std::string title = n >= 1 && n <= 8 ? CookbookTitleTable[n] : std::string();
  return familyCaption(QStringLiteral("Tavolette - Recipe File - Cookbook #%1 - ").arg(n) + fromCp1252(title));
}

void Form5::Form_Load() {
  frameLoadSteps();
  card_.SaveAnswer = 0;
  IngredientMatchOption = 0;
  LoadWindowColors();
  LoadCookbookMenu();

  printLoadSteps();

  HINFO1::CurrentCookbook = static_cast<int16_t>(recipe_card::CookbookTitles::readCurrent());
  const auto titles = recipe_card::CookbookTitles::readAll();
  for (int i = 1; i <= 8; ++i) CookbookTitleTable[i] = std::string(platform::text::trimmed(titles[i - 1]));
  for (int i = 1; i <= 8; ++i) mOCB1[i]->setChecked(false);
  mOCB1[HINFO1::CurrentCookbook]->setChecked(true);
  setWindowTitle(captionText());

  HINFO1::MsgAnswer = 0;

  for (QComboBox* c : {Combo1, Combo3, Combo4, Combo5, Combo6, Combo7}) c->clear();
  Combo2->clear();
  for (QComboBox* c : Combo8) c->clear();
  FillLists();

  resetCardWorkingState();
  LoadAutoCorrectList();

  // Every entry box starts in the normal entry colour.
  const int32_t entry = sections::backColor(Text11);
  card_.NormalEntryColor = entry;
  for (int i = 0; i < 20; ++i)
    for (QWidget* w : {static_cast<QWidget*>(Text1[i]), static_cast<QWidget*>(Text4[i]),
                       static_cast<QWidget*>(Text5[i])})
      sections::setBackColor(w, entry);
  for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text3, Text6, Text7, Text8, Text9, Text10,
                                                    Text12, Text13, Text14, Combo1, Combo2, Combo3,
                                                    Combo4, Combo5, Combo6, Combo7, Label20, Label21,
                                                    Label24})
    sections::setBackColor(w, entry);

  OldDatabaseFound = recipe_card::DetectOldDatabase() ? 9 : 0;
  ClearCard();

  HINFO1::PrintFontUnderline = false;
  HINFO1::PrintFontStrikethru = false;
  HINFO1::PrintFontColor = sections::shownColor(sections::foreColor(Text1[0]));
  platform::doEvents();
  setLoaded(true);
}

void Form5::placePanels() {
  // The search panels take the card panel's place; the print panel stands
  // centred over it.
  for (QWidget* w : {static_cast<QWidget*>(SSPanel2), static_cast<QWidget*>(SSPanel8)})
    w->move(Panel3D1->pos());
  SSPanel80->move(Panel3D1->x() + (Panel3D1->width() - SSPanel80->width()) / 2,
                  Panel3D1->y() + (Panel3D1->height() - SSPanel80->height()) / 2);
  // Full screen, the name box, the picker and the name list take their share
  // of the card's width; a window resized by hand places them again.
  if (HINFO1::ScreenMode == 0) {
    const double w = twipsOf(Panel3D1->width());
    const int width = pixelsOf(0.3 * w);
    const int left = pixelsOf(0.652 * w);
    Text8->setGeometry(left, Text8->y(), width, Text8->height());
    SSPanel3->setGeometry(left, SSPanel3->y(), width, SSPanel3->height());
    List1->resize(pixelsOf(0.97 * twipsOf(width)), List1->height());
  }
  // Closed, the picker is the name box's line exactly, level with its row.
  Combo2->setGeometry(Text8->x(), Text8->y(), Text8->width(), Combo2->height());
}

void Form5::Form_Activate() {
  if (!isLoaded()) return;
  placeMainPanel();
  placePanels();

  SSPanel80->activationSteps();
  Image1->setGeometry(Form->rect());

  const double c0 = HINFO1::ScreenMode == 0 ? 0.6 : 0.54;
  const double c1 = HINFO1::ScreenMode == 0 ? 0.36 : 0.45;
  for (platform::Grid* g : {Grid1, Grid2}) {
    const int32_t w = g->widthTwips();
    g->setColWidth(0, static_cast<int>(std::lround(c0 * w)));
    g->setColWidth(1, static_cast<int>(std::lround(c1 * w)));
  }

  finishActivation([this] {
    // The card panel comes back only where no search panel stands in its place.
    if (SSPanel2->isHidden() && SSPanel8->isHidden()) Panel3D1->show();
  });
}

// The window's variables outlive it: its load and unload both start the card afresh.
void Form5::resetCardWorkingState() {
  card_.CurrentRecordNumber = 0;
  card_.RecipeChanged = 0;
  card_.ModifyMode = 0;
  card_.AmountsRecalculated = 0;
  card_.CurrentLine = 0;
  card_.SaveAnswer = 0;
  ShownRecipeIndex = 0;
  ShownRecipeLine.clear();
}

void Form5::Form_Unload() {
  resetCardWorkingState();
  colors.PanelColorChanged = 0;
  PendingRecipeType.clear();
  TypeChangeSave = 0;
  PrintAsFractions = 0;
  SectionWindow::Form_Unload();
}

void Form5::mOe_Click() {
  card_.SaveAnswer = 0;
  if (card_.hasUnsavedWork()) {
    card_.PromptSaveRecipe();
    ShowCardState();
  }
  if (HINFO1::MsgAnswer == HINFO1::mark::NameMissing || card_.SaveAnswer == platform::Cancel)
    return;
  HINFO1::MsgAnswer = 0;
  if (colors.PanelColorChanged == 1) {
    AskSaveWindowColors();
    if (HINFO1::MsgAnswer == 2) {  // Cancel
      HINFO1::MsgAnswer = 0;
      return;
    }
  }
  HINFO1::MsgAnswer = 0;
  Form_Unload();
  WindowClosedByExit = 9;
}

int Form5::helpTopic() const {
  if (!SSPanel80->isHidden()) return shared::topic::PrintPanel;
  if (!SSPanel2->isHidden()) return shared::topic::RecipeWordSearch;
  if (!SSPanel8->isHidden()) return shared::topic::IngredientSearch;
  return shared::topic::RecipeFile;
}

void Form5::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    if (!SSPanel8->isHidden()) {
      Command19->setFocus();
      Command19->click();
    }
    return;
  }
  if (keyAscii != 27) return;
  keyAscii = 0;
  // Only the topmost panel closes, through its own button.
  if (SSPanel80->EscapePressed()) return;
  if (!SSPanel2->isHidden()) return Command13->click();
  if (!SSPanel5->isHidden()) return Command10->click();
  if (!SSPanel6->isHidden()) return Command18->click();
  if (!SSPanel8->isHidden()) return Command21->click();
  if (!SSPanel10->isHidden()) return Command24->click();
  if (!SSPanel12->isHidden()) return SSCommand3_Click();

  // No panel open: the window closes after the unsaved-recipe question; a
  // changed panel colour is not asked about.
  card_.SaveAnswer = 0;
  if (card_.hasUnsavedWork()) {
    card_.PromptSaveRecipe();
    ShowCardState();
  }
  if (card_.SaveAnswer == platform::Cancel || HINFO1::MsgAnswer == HINFO1::mark::NameMissing)
    return;
  Form_Unload();
}

void Form5::Form_MouseUp(int button) {
  if (button == platform::mouse::Right) PopupKind = 2;
  SectionWindow::Form_MouseUp(button);
  PopupKind = 0;
}

void Form5::popupOpening() {
  const bool copy = mOCo1->isEnabled() && PopupKind == 2;
  PopupKind = 0;
  mOCopy->setVisible(copy);
  toolbars().setSideButtonEnabled(4, copy);
  mOChange->setEnabled(SSPanel4->caption() == QLatin1String("View Recipe") && !Combo2->text().isEmpty());
}

void Form5::popupClosed() {
  mOCopy->setVisible(false);
  toolbars().setSideButtonEnabled(4, false);
}
