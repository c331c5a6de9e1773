// The window's panel colour, the grid's text colour and the shared grid
// background, through the colour functions every section uses.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/grid/grid.h"
#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "platform/units.h"
#include "shared/sections/background_selector.h"
#include "shared/ui/main_background.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/window_colors.h"
#include "shopping_list/window/shoplist.h"

// Ties the window's colours to two shared helpers: windowColors_ for panel and text colours,
// SSPanel6 for the grid background. Both are handed callbacks onto Grid1 and work on the one
// colors state, so a background chosen in the selector lands in the state windowColors_ was built
// on. The load, save and colour menu handlers use windowColors_ without a check, so setUpColors
// must run before them; buildBackgroundSelector must likewise run before the handlers that use
// SSPanel6.
void Shoplist::setUpColors() {
  windowColors_ = std::make_unique<sections::WindowColors>(sections::SectionId::Shoplist, colors);
  auto& wc = *windowColors_;
  wc.panel = sections::backColorTarget({Panel3D1});
  wc.panelSample = sections::DefaultColorSample(Label3, window_colors::kSystemButtonFace);
  wc.gridSample = sections::DefaultColorSample(Text2, window_colors::kSystemWindow);
  wc.gridBackground = {[this] { return Grid1->backColor(); }, [this](int32_t c) { Grid1->setBackColor(c); }};
  wc.showGridPicture = [this](const std::string& path) { return Grid1->loadPicture(path); };
  wc.clearGridPicture = [this] { Grid1->clearPicture(); };
  wc.text = {[this] { return Grid1->foreColor(); }, [this](int32_t c) { Grid1->setForeColor(c); }};
  // A text colour on the grid's own background would hide the list.
  wc.textConflict = [this] { return std::vector<int32_t>{Grid1->backColor()}; };
}

void Shoplist::LoadWindowColors() { windowColors_->LoadWindowColors(); }

void Shoplist::SaveWindowColors() { windowColors_->SaveWindowColors(); }

void Shoplist::AskSaveWindowColors() { windowColors_->AskSaveWindowColors(); }

void Shoplist::mOC_Click() {
  toolbars().setStatusText(QStringLiteral("Panel Color"));
  // PickWindowColor takes no argument, so the mode has to be set before the call: 0 here for the
  // panel, 2 in mOTC_Click for the grid's text.
  colors.ColorPickMode = 0;
  windowColors_->PickWindowColor();
  toolbars().setStatusText(windowTitle());
}

void Shoplist::mOTC_Click() {
  toolbars().setStatusText(QStringLiteral("Grid Text Color"));
  colors.ColorPickMode = 2;
  windowColors_->PickWindowColor();
  // Read back from the grid, so the print colour matches whatever the pick left there, changed or
  // not.
  HINFO1::PrintFontColor = sections::shownColor(Grid1->foreColor());
  toolbars().setStatusText(windowTitle());
}

// ---- the grid background selector -------------------------------------------


void Shoplist::buildBackgroundSelector() {
  sections::BackgroundSelector::Hooks hooks;
  hooks.background = [this] { return Variant(colors.GridBackgroundValue); };
  hooks.opening = [this] {
    SSPanel1->hide();
    toolbars().setStatusText(QStringLiteral("Grid Background Selector"));
  };
  hooks.preview = [this](const Variant& picture) {
    // Only the grid is touched; GridBackgroundValue keeps the stored choice, which is what restore
    // rebuilds from. A value that gives no file leaves the grid as it was.
    if (const auto file = shared_ui::wallpaperFile(picture)) Grid1->loadPicture(platform::programFile(*file));
  };
  // The stored look again: a preview never changed the grid's colour.
  hooks.restore = [this] {
    // Cleared first, because a stored value that gives no file loads nothing below, and the
    // previewed picture would otherwise stay.
    Grid1->clearPicture();
    if (const auto file = shared_ui::wallpaperFile(Variant(colors.GridBackgroundValue)))
      Grid1->loadPicture(platform::programFile(*file));
  };
  hooks.prepareColorDialog = [this] {
    Grid1->clearPicture();
    // Gives the colour dialog its starting colour: the grid's own, or, while the stored value
    // names a picture, the last one remembered, which is 0 at first.
    if (!shared_ui::namesPicture(Variant(colors.GridBackgroundValue))) lastDialogColor_ = Grid1->backColor();
    return lastDialogColor_;
  };
  hooks.choose = [this](sections::BackgroundAction action, const Variant& value) {
    colors.PendingGridChoice = SSPanel6->PendingChoice;
    colors.PanelColorChanged = 1;
    switch (action) {
      case sections::BackgroundAction::SelectColor: {
        // SelectColor has to come with an int32_t in value; std::get throws on any other
        // alternative.
        const int32_t c = std::get<int32_t>(value);
        lastDialogColor_ = c;
        Grid1->setBackColor(c);
        // One text field holds a colour number, the default word or the thumbnail choice, so its
        // readers ask wallpaperFile or namesPicture which kind it is.
        colors.GridBackgroundValue = window_colors::formatColorNumber(c);
        break;
      }
      case sections::BackgroundAction::UseDefault:
        Grid1->clearPicture();
        Grid1->setBackColor(sections::backColor(Text2));
        colors.GridBackgroundValue = std::string(window_colors::kDefaultWord);
        break;
      case sections::BackgroundAction::UseAbove:
        // The rows keep their texts; their own cell colours go.
        colors.GridBackgroundValue = SSPanel6->ThumbnailChoice;
        // Row 0 is left out, and the last indexes are one below the counts: 31 rows and 2 columns
        // give the block from 1,0 to 30,1.
        Grid1->setCellBackColor(1, 0, Grid1->rows() - 1, Grid1->cols() - 1, std::nullopt);
        Grid1->clearPicture();
        if (const auto file = shared_ui::wallpaperFile(value)) Grid1->loadPicture(platform::programFile(*file));
        Grid1->setRow(1);
        Grid1->setCol(1);
        break;
      case sections::BackgroundAction::Cancel: break;
    }
  };
  hooks.placeArea = [this] {
    return QSize(platform::pixelsToTwips(Panel3D1->width()), platform::pixelsToTwips(Panel3D1->height()));
  };
  // The hooks must be complete by here, as they are moved into the selector. The choose hook reads
  // SSPanel6, which is assigned only once the constructor has returned.
  SSPanel6 = new sections::BackgroundSelector(sections::backgroundSelectorValues(sections::SelectorOwner::Shoplist),
                                              std::move(hooks), Form);
  SSPanel6->addTo(vsElasticLight1);
  // A click goes from the selector's signal to the window's handler, which passes it back through
  // chooseThumbnail or pressButton.
  connect(SSPanel6, &sections::BackgroundSelector::thumbnailClicked, this, [this](int i) { Image3_Click(i); });
  connect(SSPanel6, &sections::BackgroundSelector::buttonClicked, this, [this](int k) { Command16_Click(k); });
}

QPushButton* Shoplist::Command16(int index) const { return SSPanel6->button(index); }

void Shoplist::mOBC_Click() { SSPanel6->openOrClose(); }

void Shoplist::Image3_Click(int index) { SSPanel6->chooseThumbnail(index); }

void Shoplist::CloseBackgroundSelector() { SSPanel6->closeSelector(); }

void Shoplist::Command16_Click(int index) {
  SSPanel6->pressButton(index);
  // "&Cancel" and a cancelled dialog undo the preview only: a choice made
  // earlier stays pending.
  if (index == 3) HINFO1::MsgAnswer = 0;
  toolbars().setStatusText(windowTitle());
}
