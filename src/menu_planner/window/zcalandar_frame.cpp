// The section frame of the Menu Planner: start-up, activation, unload,
// Exit, keys, help, the clock and the right-button popup.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "menu_planner/window/zcalandar.h"
#include "shared/ui/named_controls.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "platform/events.h"
#include "platform/month_view.h"
#include "platform/units.h"
#include "shared/dates.h"
#include "shared/help_link.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"

using platform::fromCp1252;

Zcalandar::~Zcalandar() = default;

QString Zcalandar::captionText() const {
  return familyCaption(QStringLiteral("Tavolette - Menu Planner"));
}

void Zcalandar::Form_Load() {
  // Steps 1 to 4: the elastic layout, the main screen's place, the
  // background, the top toolbar.
  frameLoadSteps();
  setWindowTitle(captionText());  // 5

  DayChanged = 0;  // 6
  LoadWindowColors();
  HINFO1::PrintFontColor = sections::shownColor(sections::foreColor(Text1[0]));

  Timer1_Timer();  // 7
  Timer1->start();

  // 8: the calendar at today.
  MonthView1->setValue(shared::dates::today());

  // 9: today's record.
  LoadDayRecord();
  DayChanged = 0;

  // 10: the panels in the design panel colour.
  const int32_t panel = sections::backColor(Label2);
  MonthView1->setBackColor(sections::resolveColor(panel));
  for (QWidget* w : std::initializer_list<QWidget*>{SSPanel1, SSPanel2, SSPanel3, SSPanel6, Panel3D3})
    sections::setBackColor(w, panel);

  // 11, 12: the print panel's start (its options come with the print).
  loadingPrintOptions_ = true;
  Check82->setChecked(true);
  Check82_Click();
  Check83->setChecked(true);
  Check83_Click();
  loadingPrintOptions_ = false;
  SSPanel80->loadSteps(Text1[0], panel);
  sections::setBackColor(SSPanel80->Panel3d82, sections::backColor(SSPanel80->SSFrame80[0]));

  // 13: the lists in the lines' background.
  const int32_t lines = sections::backColor(Text3);
  for (QWidget* w : std::initializer_list<QWidget*>{Grid1, Combo1, Combo2, Combo3, Combo4, Text2})
    sections::setBackColor(w, lines);
  // The grid paints its own colour: a stored grid colour must not show here.
  Grid1->setBackColor(lines);

  readCalendarOptions(true);  // 14

  platform::doEvents();  // 15
  ShowSelectedDate();
  UnlockMenuLines();

  // 16; the default flag stays as the stored record set it, so a stored
  // "Default" panel is saved as "Default" again.
  colors.PanelColorChanged = 0;

  // 17: the number typed or chosen stays (empty at an opening) until the
  // user picks from the list.
  QStringList days;
  for (int n = 1; n <= 31; ++n) days.push_back(QString::number(n));
  shared_ui::setListItems(Combo5, days);

  LoadMealItemLists();  // 18

  HINFO1::PrintFontUnderline = false;  // 19
  HINFO1::PrintFontStrikethru = false;
  platform::doEvents();  // 20: the side toolbars are docked by the frame
  setLoaded(true);
}

void Zcalandar::placePanels() {
  // The calendar takes the size its months need, centred across its panel;
  // three months shrink their font to stay inside it.
  MonthView1->setFitWidth(SSPanel1->width() - 2 * platform::twipsToPixels(60));
  MonthView1->resize(platform::twipsToPixels(MonthView1->widthTwips()),
                     platform::twipsToPixels(MonthView1->heightTwips()));
  MonthView1->move((SSPanel1->width() - MonthView1->width()) / 2, platform::twipsToPixels(60));
  // The print panel: its design width, 100 twips wider in the full-screen
  // display from the first activation of each opening, centred.
  // The elastic layout gives it back its design width at every resize.
  if (SSPanel80->width() != printPanelShownWidth_) printPanelDesignWidth_ = SSPanel80->width();
  printPanelShownWidth_ = printPanelDesignWidth_ + (printPanelWidened_ ? platform::twipsToPixels(100) : 0);
  SSPanel80->resize(printPanelShownWidth_, SSPanel80->height());
  SSPanel80->move((Panel3D1->width() - SSPanel80->width()) / 2, SSPanel80->y());
}

void Zcalandar::Form_Activate() {
  if (!isLoaded()) return;
  placeMainPanel();
  if (HINFO1::ScreenMode == 0) printPanelWidened_ = true;
  placePanels();
  SSPanel80->activationSteps();
  Image1->setGeometry(Form->rect());
  MonthView1->setMonthColumns(1);
  ApplyCalendarOptions();
  platform::doEvents();
  finishActivation([this] {
    Panel3D1->show();
    StatusBar1->setPanelText(1, windowTitle());
  });
}

void Zcalandar::Form_Unload() {
  Timer1->stop();
  DayChanged = 0;
  colors.PanelColorChanged = 0;
  SectionWindow::Form_Unload();
}

void Zcalandar::Command2_Click() {
  HideMealPickers();
  if (!askSaveDayChangesFirst()) return;
  HINFO1::MsgAnswer = 0;
  if (colors.PanelColorChanged == 1) AskSaveWindowColors();
  HINFO1::MsgAnswer = 0;
  Form_Unload();
  WindowClosedByExit = 9;
}

void Zcalandar::mOe_Click() { Command2_Click(); }

int Zcalandar::helpTopic() const {
  return SSPanel80->isOpen() ? shared::topic::PrintPanel : shared::topic::MenuPlanner;
}

void Zcalandar::Form_KeyPress(int& keyAscii) {
  if (keyAscii != 27) return;
  keyAscii = 0;
  // The topmost open panel closes, through its own button.
  if (SSPanel80->EscapePressed()) return;
  if (!Panel3D3->isHidden()) return Command11_Click();
  if (!SSPanel3->isHidden()) return Command13_Click();
  if (!SSPanel6->isHidden()) return Command14_Click();
  mOe_Click();
}

void Zcalandar::Timer1_Timer() {
  SSPanel5->setCaption(shared::dates::formatTime(shared::dates::now(), u"h:nn AM/PM"));
}

void Zcalandar::Form_MouseUp(int button) {
  if (!SSPanel6->isHidden() || SSPanel80->isOpen()) return;
  SectionWindow::Form_MouseUp(button);
}

void Zcalandar::popupOpening() {
  mOCopy->setVisible(mECopy->isEnabled());
}

void Zcalandar::popupClosed() { mOCopy->setVisible(false); }
