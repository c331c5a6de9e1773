// The planner's panel and text colours and the shared grid background,
// through the colour functions every section uses.
#include <QLabel>
#include <QLineEdit>

#include "menu_planner/window/zcalandar.h"
#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/window_colors.h"

// Must run before LoadWindowColors, AskSaveWindowColors and mOC_Click, which use windowColors_
// without a check. The callbacks capture this and read the widgets when called, not here.
void Zcalandar::setUpColors() {
  windowColors_ = std::make_unique<sections::WindowColors>(sections::SectionId::Zcalandar, colors);
  auto& wc = *windowColors_;
  wc.panel = sections::backColorTarget({Panel3D1, SSPanel4, SSPanel5, SSPanel6});
  wc.panelSample = sections::DefaultColorSample(Label2, window_colors::kSystemButtonFace);
  // The main panel's own text must stay readable.
  wc.panelConflict = [this] { return std::vector<int32_t>{sections::foreColor(Panel3D1)}; };
  wc.gridSample = sections::DefaultColorSample(Text3, window_colors::kSystemWindow);
  wc.gridBackground = {[this] { return Grid1->backColor(); }, [this](int32_t c) { Grid1->setBackColor(c); }};
  wc.showGridPicture = [this](const std::string& path) { return Grid1->loadPicture(path); };
  wc.clearGridPicture = [this] { Grid1->clearPicture(); };
  std::vector<QWidget*> lines(Text1.begin(), Text1.end());
  auto lineText = sections::foreColorTarget(lines);
  // The first line's colour stands for all of them, as applying sets every line and the grid's
  // text together. lineText is copied into the callback because the local is gone by the time a
  // colour is applied.
  wc.text = {[this] { return sections::foreColor(Text1[0]); },
             [this, lineText](int32_t c) {
               lineText.apply(c);
               Grid1->setForeColor(c);
             }};
  // Text3 gives the lines' normal background; a line itself may be showing kTypingBackColor while
  // it has the focus.
  wc.textConflict = [this] { return std::vector<int32_t>{sections::backColor(Text3)}; };
  sections::setForeColor(Panel3D1, window_colors::kBlack);
}

void Zcalandar::LoadWindowColors() { windowColors_->LoadWindowColors(); }

void Zcalandar::AskSaveWindowColors() { windowColors_->AskSaveWindowColors(); }

// Serves both colour commands: TextColorMode 1, set by mOTC_Click, gives ColorPickMode 2, and
// otherwise it is 0. The mode is reset afterwards so that the next direct call picks the panel
// colour.
void Zcalandar::mOC_Click() {
  if (TextColorMode != 1) toolbars().setStatusText(QStringLiteral("Panel Color"));
  HideMealPickers();
  colors.ColorPickMode = TextColorMode == 1 ? 2 : 0;
  windowColors_->PickWindowColor();
  if (TextColorMode == 1) TextColorMode = 0;
  toolbars().setStatusText(windowTitle());
}

void Zcalandar::mOTC_Click() {
  toolbars().setStatusText(QStringLiteral("Text Color"));
  TextColorMode = 1;
  mOC_Click();
  // The print font follows the lines' colour, changed or not.
  HINFO1::PrintFontColor = sections::shownColor(sections::foreColor(Text1[0]));
  TextColorMode = 0;
  toolbars().setStatusText(windowTitle());
}
