// The window's panel colour and the shared grid colours, through the colour
// functions every section uses.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/grid/grid.h"
#include "recipe_window/window/form5.h"
#include "shared/sections/section_toolbars.h"
#include "shared/window_colors.h"

// Describes the window's colours to a WindowColors object as targets, samples and callbacks; the
// remaining methods pass loading, saving, asking and picking on to it. setUpColors must run first,
// since they use windowColors_ without a test. The two grids count as one: colours are read from
// Grid1 and written to both.
void Form5::setUpColors() {
  windowColors_ = std::make_unique<sections::WindowColors>(sections::SectionId::Form5, colors);
  auto& wc = *windowColors_;
  wc.panel = sections::backColorTarget({Panel3D1, SSPanel1, SSPanel3, SSPanel4, SSPanel5, SSPanel6,
                                        SSPanel2, SSPanel8, SSPanel10, SSPanel11, SSPanel12, SSPanel13,
                                        Frame1});
  wc.panelSample = sections::DefaultColorSample(Label2, window_colors::kSystemButtonFace);
  // Colours that would hide the window's coloured texts.
  wc.panelConflict = [this] {
    // The list is built anew at each call, so it holds the colour Label25 has at that moment,
    // followed by the fixed refused colours.
    std::vector<int32_t> refused{sections::foreColor(Label25)};
    for (int32_t c : window_colors::kRecipeRefusedColors) refused.push_back(c);
    return refused;
  };
  wc.gridSample = sections::DefaultColorSample(Text11, window_colors::kSystemWindow);
  wc.gridBackground = {[this] { return Grid1->backColor(); },
                       [this](int32_t c) {
                         Grid1->setBackColor(c);
                         Grid2->setBackColor(c);
                       }};
  wc.showGridPicture = [this](const std::string& path) {
    const bool shown = Grid1->loadPicture(path);
    // Grid2's load stands to the left of &&, so it runs even when Grid1 has failed. If Grid1 gives
    // false and Grid2 true, the result is false although Grid2 has its picture.
    return Grid2->loadPicture(path) && shown;
  };
  wc.clearGridPicture = [this] {
    Grid1->clearPicture();
    Grid2->clearPicture();
  };
  wc.text = {[this] { return Grid1->foreColor(); },
             [this](int32_t c) {
               Grid1->setForeColor(c);
               Grid2->setForeColor(c);
             }};
  // The "Type:" label's text colour is the one a panel colour must not take.
  sections::setForeColor(Label25, window_colors::kSystemButtonText);
}

void Form5::LoadWindowColors() { windowColors_->LoadWindowColors(); }

void Form5::SaveWindowColors() { windowColors_->SaveWindowColors(); }

void Form5::AskSaveWindowColors() { windowColors_->AskSaveWindowColors(); }

void Form5::mOC_Click() {
  toolbars().setStatusText(QStringLiteral("Panel Color"));
  HideAmountList();
  HideMeasureLists();
  // The pick mode lives in the shared colors object, so it is set right before the pick and not
  // left to an earlier value.
  colors.ColorPickMode = 0;
  windowColors_->PickWindowColor();
  toolbars().setStatusText(windowTitle());
}
