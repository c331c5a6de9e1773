// The window's panel colour, the grid's text colour and the shared grid
// background, through the colour functions every section uses.
#include <QLabel>
#include <QLineEdit>

#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/window_colors.h"
#include "shopping_list/window/shoplist.h"

void Shoplist::setUpColors() {
  windowColors_ = std::make_unique<sections::WindowColors>(sections::SectionId::Shoplist, colors);
  auto& wc = *windowColors_;
  wc.panel = sections::backColorTarget({Panel3D1});
  wc.panelSample = sections::DefaultColorSample(Label3, window_colors::kSystemButtonFace);
  wc.gridSample = sections::DefaultColorSample(Text2, window_colors::kSystemWindow);
  wc.gridBackground = {[this] { return Grid1->backColor(); }, [this](int32_t c) { Grid1->setBackColor(c); }};
  wc.showGridPicture = [this](const std::string& path) { return Grid1->loadPicture(path); };
  wc.text = {[this] { return Grid1->foreColor(); }, [this](int32_t c) { Grid1->setForeColor(c); }};
  // A text colour on the grid's own background would hide the list.
  wc.textConflict = [this] { return std::vector<int32_t>{Grid1->backColor()}; };
}

void Shoplist::LoadWindowColors() { windowColors_->LoadWindowColors(); }

void Shoplist::SaveWindowColors() { windowColors_->SaveWindowColors(); }

void Shoplist::AskSaveWindowColors() { windowColors_->AskSaveWindowColors(); }

void Shoplist::mOC_Click() {
  toolbars().setStatusText(QStringLiteral("Panel Color"));
  colors.ColorPickMode = 0;
  windowColors_->PickWindowColor();
  toolbars().setStatusText(windowTitle());
}

void Shoplist::mOTC_Click() {
  toolbars().setStatusText(QStringLiteral("Grid Text Color"));
  colors.ColorPickMode = 2;
  windowColors_->PickWindowColor();
  HINFO1::PrintFontColor = sections::shownColor(Grid1->foreColor());
  toolbars().setStatusText(windowTitle());
}
