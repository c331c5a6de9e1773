// The section frame of the Recipe File window: start-up, activation,
// unload, the main screen's place, keys, the right-button popup, Help and
// Exit.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <cmath>

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "shared/print_panel/print_preview_panel.h"
#include "platform/units.h"
#include "recipe_card/old_conversion.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "platform/text_rules.h"
#include "shared/ui/main_background.h"
#include "shared/ui/section_frame.h"
#include "shared/help_link.h"

using platform::fromCp1252;

namespace {
int32_t twipsOf(int px) { return platform::pixelsToTwips(px); }
int pixelsOf(double tw) { return platform::twipsToPixels(static_cast<int32_t>(std::lround(tw))); }
constexpr int kNameMissing = -222;
}  // namespace

Form5::~Form5() { qApp->removeEventFilter(this); }

void Form5::Show() {
  if (!loaded_) {
    restoreDesignState();
    Form_Load();
  }
  show();
  raise();
  activateWindow();
}

QString Form5::captionText() const {
  QString caption;
  if (!HINFO1::FamilyName.empty()) caption = fromCp1252(HINFO1::FamilyName) + QLatin1Char(' ');
  const int n = HINFO1::CurrentCookbook;
  const std::string title = n >= 1 && n <= 8 ? CookbookTitleTable[n] : std::string();
  return caption + QStringLiteral("Tavolette - Recipe File - Cookbook #%1 - ").arg(n) + fromCp1252(title);
}

void Form5::frameLoadSteps() {
  vsElasticLight1.setEnabled(HINFO1::ScreenMode != 9);
  frame_->takeMainScreenPlace();
  Image1->setGeometry(Form->rect());
  shared_ui::applyMainBackground(Form, Image1, HINFO1::MainBackground);
  Image1->lower();
  platform::doEvents();
  toolbars_->loadSteps();
  vsElasticLight1.apply(QSize(twipsOf(Form->width()), twipsOf(Form->height())));
}

void Form5::Form_Load() {
  frameLoadSteps();
  card_.SaveAnswer = 0;
  IngredientMatchOption = 0;
  LoadWindowColors();
  LoadCookbookMenu();

  printLoadSteps();

  // The cookbook of record 1 (" 3"); a value no cookbook has falls back to
  // the first, so no file of a cookbook 0 or 9 is ever made.
  const double stored = platform::text::leadingNumber(SettingsStore::readText(settings::RecipeCookbookSetting));
  HINFO1::CurrentCookbook = stored >= 1 && stored < 9 ? static_cast<int16_t>(stored) : 1;
  for (int i = 1; i <= 8; ++i)
    CookbookTitleTable[i] = std::string(platform::text::trimmed(SettingsStore::readText(settings::CookbookTitle(i))));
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
  loaded_ = true;
}

void Form5::placePanels() {
  // The search panels take the card panel's place; the print panel stands
  // centred over it.
  for (QWidget* w : {static_cast<QWidget*>(SSPanel2), static_cast<QWidget*>(SSPanel8)})
    w->move(Panel3D1->pos());
  SSPanel80->move(Panel3D1->x() + (Panel3D1->width() - SSPanel80->width()) / 2,
                  Panel3D1->y() + (Panel3D1->height() - SSPanel80->height()) / 2);
}

void Form5::Form_Activate() {
  if (!loaded_) return;
  toolbars_->placeMainPanel(45);
  placePanels();

  SSPanel80->activationSteps();
  Image1->setGeometry(Form->rect());

  if (HINFO1::ScreenMode == 0) {
    const double w = twipsOf(Panel3D1->width());
    const int width = pixelsOf(0.3 * w);
    const int left = pixelsOf(0.652 * w);
    Combo2->setGeometry(left, Combo2->y(), width, Combo2->height());
    Text8->setGeometry(left, Text8->y(), width, Text8->height());
    SSPanel3->setGeometry(left, SSPanel3->y(), width, SSPanel3->height());
    List1->resize(pixelsOf(0.97 * twipsOf(width)), List1->height());
  }
  const double c0 = HINFO1::ScreenMode == 0 ? 0.6 : 0.54;
  const double c1 = HINFO1::ScreenMode == 0 ? 0.36 : 0.45;
  for (platform::Grid* g : {Grid1, Grid2}) {
    const int32_t w = g->widthTwips();
    g->setColWidth(0, static_cast<int>(std::lround(c0 * w)));
    g->setColWidth(1, static_cast<int>(std::lround(c1 * w)));
  }

  platform::doEvents();
  if (shared_ui::namesPicture(HINFO1::MainBackground)) Image1->show();
  toolbars_->activationSteps();
  // The card panel comes back only where no search panel stands in its place.
  if (SSPanel2->isHidden() && SSPanel8->isHidden()) Panel3D1->show();
  platform::doEvents();
  HINFO1::ShowDefaultPointer();
}

void Form5::Form_GotFocus() { frame_->hideMainScreen(); }

// The window's variables outlive it: its load and unload both start the card afresh.
void Form5::resetCardWorkingState() {
  card_.CurrentRecordNumber = 0;
  card_.RecipeChanged = 0;
  card_.ModifyMode = 0;
  card_.AmountsRecalculated = 0;
  card_.CurrentLine = 0;
  card_.SaveAnswer = 0;
  ShownRecipeIndex = 0;
}

void Form5::Form_Unload() {
  resetCardWorkingState();
  colors.PanelColorChanged = 0;
  PendingRecipeType.clear();
  TypeChangeSave = 0;
  PrintAsFractions = 0;
  loaded_ = false;
  unloading_ = true;
  hide();
  unloading_ = false;
  frame_->giveMainScreenBack();
}

void Form5::closeEvent(QCloseEvent* event) {
  // The close box is the window's Exit, with its questions.
  event->ignore();
  if (!unloading_) mOe_Click();
}

void Form5::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

void Form5::mOe_Click() {
  card_.SaveAnswer = 0;
  if (card_.hasUnsavedWork()) {
    card_.PromptSaveRecipe();
    ShowCardState();
  }
  if (HINFO1::MsgAnswer == kNameMissing || card_.SaveAnswer == platform::Cancel) return;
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

void Form5::mH_Click() { WindowHelp(helpTopic()); }

void Form5::Form_KeyDown(int keyCode) {
  if (keyCode == 112) WindowHelp(helpTopic());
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
  if (card_.SaveAnswer == platform::Cancel || HINFO1::MsgAnswer == kNameMissing) return;
  Form_Unload();
}

void Form5::runPopup(QMenu* menu, const QPoint& globalPos) { menu->exec(globalPos); }

void Form5::ShowOptionsPopup() {
  const bool copy = mOCo1->isEnabled() && PopupKind == 2;
  PopupKind = 0;
  mOCopy->setVisible(copy);
  toolbars_->setSideButtonEnabled(4, copy);
  mOChange->setEnabled(SSPanel4->caption() == QLatin1String("View Recipe") && !Combo2->text().isEmpty());
  platform::doEvents();
  runPopup(mO, QCursor::pos());
  if (WindowClosedByExit != 9) {
    mOCopy->setVisible(false);
    toolbars_->setSideButtonEnabled(4, false);
  }
  WindowClosedByExit = 0;
}

bool Form5::rightClickMember(QObject* watched) const {
  if (watched == Form || watched == Image1 || watched == Panel3D1 || watched == Label20 ||
      watched == Label21 || watched == Label24 || watched == Label25 || watched == Label32)
    return true;
  for (QObject* o : std::initializer_list<QObject*>{SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5,
                                                    SSPanel7, Command1, Command2, Command3, Command4,
                                                    Command5, Command6, Command7, Command8, Command9,
                                                    Command10, Command13, Command14, Command15,
                                                    Command16, Command17})
    if (watched == o) return true;
  for (QLabel* l : Label1)
    if (l && watched == l) return true;
  return false;
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Form && event->type() == QEvent::Resize) {
    vsElasticLight1.apply(QSize(twipsOf(Form->width()), twipsOf(Form->height())));
    Image1->setGeometry(Form->rect());
    if (loaded_) {
      toolbars_->placeMainPanel(45);
      placePanels();
    }
    return false;
  }
  if (watched == this && event->type() == QEvent::WindowActivate) Form_GotFocus();

  const auto type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || !isVisible()) return false;
  // A key or click travels up through the parents; act on it once.
  const bool passedUp = event == lastEvent_ && lastReceiver_ && lastReceiver_->parentWidget() == widget;
  lastEvent_ = event;
  lastReceiver_ = widget;
  if (passedUp) return false;

  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
      Form_KeyDown(112);
      return true;
    }
    int ascii = key->key() == Qt::Key_Escape ? 27
                : (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ? 13 : -1;
    if (ascii < 0) return false;
    Form_KeyPress(ascii);
    return ascii == 0;
  }

  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return false;
  // The grids raise their own MouseUp.
  for (QWidget* g : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Grid2)})
    if (widget == g || g->isAncestorOf(widget)) return false;
  if (rightClickMember(watched) && mO->isEnabled()) {
    PopupKind = 2;
    ShowOptionsPopup();
  }
  // Controls without the popup keep the release to themselves.
  return true;
}
