// The window's own colours: the panel, the grid's text and the grid's
// background (a colour or one of the sixteen pictures) through the shared
// colour functions and background selector, kept in GColor1.Fil 70-72.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "emergency_storage/window/form24.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "platform/program_folder.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/background_selector.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/main_background.h"
#include "shared/window_colors.h"

namespace wc = window_colors;

namespace {
// The picture file of a stored name, when it names one of the sixteen.
std::string picturePath(const std::string& name) {
  // An unknown name ends as an empty string, which the callers test before they load a picture.
  const auto file = shared_ui::wallpaperFile(Variant(name));
  return file ? platform::programFile(*file) : std::string();
}
}  // namespace

void Form24::buildColors() {
  windowColors_ = std::make_unique<sections::WindowColors>(sections::SectionId::Form24, colors);
  auto& c = *windowColors_;
  c.panel = sections::backColorTarget({Panel3D1});
  c.panelSample = sections::DefaultColorSample(Label4, wc::kSystemButtonFace);
  c.gridSample = sections::DefaultColorSample(Text3, wc::kSystemWindow);
  // The colour is read from Grid1 alone but written to both grids, so the hidden one keeps the
  // same look.
  c.gridBackground = {[this] { return Grid1->backColor(); },
                      [this](int32_t color) {
                        Grid1->setBackColor(color);
                        Grid2->setBackColor(color);
                      }};
  c.showGridPicture = [this](const std::string& path) {
    const bool shown = Grid1->loadPicture(path);
    // Grid2's load stands first in the expression so that it runs even when Grid1's has failed;
    // with shown in front, && would skip it.
    return Grid2->loadPicture(path) && shown;
  };
  c.clearGridPicture = [this] {
    Grid1->clearPicture();
    Grid2->clearPicture();
  };
  c.text = {[this] { return Grid1->foreColor(); },
            [this](int32_t color) {
              Grid1->setForeColor(color);
              Grid2->setForeColor(color);
            }};
  // Grid text the colour of its background could not be read.
  c.textConflict = [this] { return std::vector<int32_t>{sections::shownColor(Grid1->backColor())}; };

  sections::BackgroundSelector::Hooks hooks;
  hooks.background = [this] { return Variant(colors.GridBackgroundValue); };
  // Only the grid changes here, not GridBackgroundValue, so the restore hook can go back to the
  // stored background. A value that is not a string gives an empty path and no preview.
  hooks.preview = [this](const Variant& picture) {
    const auto* name = std::get_if<std::string>(&picture);
    const std::string path = name ? picturePath(*name) : std::string();
    if (!path.empty()) Grid1->loadPicture(path);  // a picture that cannot load leaves the grid's look
  };
  hooks.restore = [this] { showStoredGridBackground(); };
  hooks.prepareColorDialog = [this] {
    Grid1->clearPicture();
    return sections::shownColor(Grid1->backColor());
  };
  // Each choice except Cancel sets GridBackgroundValue and then reaches the changed flag at the
  // end. The value must hold an int32_t for SelectColor and a string for UseAbove, since std::get
  // throws on another type.
  hooks.choose = [this](sections::BackgroundAction action, const Variant& value) {
    switch (action) {
      case sections::BackgroundAction::SelectColor: {
        const int32_t color = std::get<int32_t>(value);
        Grid1->setBackColor(color);
        // Kept as text, the form that showStoredGridBackground parses back into a colour. The
        // picture is not removed in this case; the prepareColorDialog hook does that.
        colors.GridBackgroundValue = wc::formatColorNumber(color);
        break;
      }
      case sections::BackgroundAction::UseDefault:
        Grid1->clearPicture();
        Grid1->setBackColor(sections::backColor(Text3));
        colors.GridBackgroundValue = std::string(wc::kDefaultWord);
        break;
      case sections::BackgroundAction::UseAbove:
        colors.GridBackgroundValue = std::get<std::string>(value);
        // It shows what it stores, also a pick of an earlier opening.
        showStoredGridBackground();
        break;
      case sections::BackgroundAction::Cancel:
        // Returning here skips the changed flag, so a cancelled selector does not mark the colours
        // as changed.
        return;
    }
    StorageColorsChanged = 1;
  };
  // The panel's size is handed over in twips, 1440 to the inch: at 96 dpi a pixel is 15 twips, so
  // 600 pixels give 9000.
  hooks.placeArea = [this] {
    return QSize(platform::pixelsToTwips(Panel3D1->width()), platform::pixelsToTwips(Panel3D1->height()));
  };
  // The hooks are moved into the selector here, so they must all be set before this statement.
  SSPanel4 = new sections::BackgroundSelector(
      sections::backgroundSelectorValues(sections::SelectorOwner::Form24), std::move(hooks), Panel3D1);
  SSPanel4->addTo(vsElasticLight1);
  // The button's own index picks the slot, so it must stay within 0-3, the size of Command16.
  for (const auto& b : SSPanel4->values().buttons) Command16[b.index] = SSPanel4->button(b.index);
  connect(SSPanel4, &sections::BackgroundSelector::thumbnailClicked, this, [this](int i) { Image3_Click(i); });
  connect(SSPanel4, &sections::BackgroundSelector::buttonClicked, this, [this](int k) { Command16_Click(k); });
  SSPanel4->hide();
}

// The stored text takes one of three forms: a picture name starting with WP in either case, the
// default word, or a colour number. The length test comes first because the second character is
// read.
void Form24::showStoredGridBackground() {
  const std::string& stored = colors.GridBackgroundValue;
  if (stored.size() >= 2 && (stored[0] == 'W' || stored[0] == 'w') && (stored[1] == 'P' || stored[1] == 'p')) {
    const std::string path = picturePath(stored);
    // A name without a picture file leaves the grid as it is, because this branch returns before
    // the picture is cleared.
    if (!path.empty()) Grid1->loadPicture(path);
    return;
  }
  Grid1->clearPicture();
  if (stored == wc::kDefaultWord) {
    Grid1->setBackColor(sections::backColor(Text3));
  } else if (auto c = wc::parseColorNumber(stored)) {
    // Text that does not parse as a number keeps the present colour, though the picture is already
    // gone by then.
    Grid1->setBackColor(*c);
  }
}

void Form24::mOCol_Click() {
  toolbars().setStatusText(QStringLiteral("Panel Color"));
  // The mode tells PickWindowColor what to colour, 0 for the panel and 2 for the grid's text, so
  // it has to be set before the call.
  colors.ColorPickMode = 0;
  windowColors_->PickWindowColor();
  toolbars().setStatusText(windowTitle());
}

void Form24::mOGF_Click() {
  toolbars().setStatusText(QStringLiteral("Grid Text Color"));
  colors.ColorPickMode = 2;
  windowColors_->PickWindowColor();
  colors.ColorPickMode = 0;
  // The print font colour follows the grid's text colour and is taken after the pick, so that it
  // gets the new one.
  HINFO1::PrintFontColor = sections::shownColor(Grid1->foreColor());
  toolbars().setStatusText(windowTitle());
}

void Form24::mOGB_Click() {
  if (!SSPanel4->isVisible()) toolbars().setStatusText(QStringLiteral("Grid Background Selector"));
  // This call toggles the selector, which is why visibility is tested before it for the status
  // text and again after it for the grid.
  SSPanel4->openOrClose();
  // Closed by its menu item: the screen shows what will be saved.
  if (!SSPanel4->isVisible()) showStoredGridBackground();
}

void Form24::Image3_Click(int index) { SSPanel4->chooseThumbnail(index); }

void Form24::Command16_Click(int index) {
  SSPanel4->pressButton(index);
  toolbars().setStatusText(windowTitle());
}

void Form24::CloseBackgroundSelector() { SSPanel4->closeSelector(); }
