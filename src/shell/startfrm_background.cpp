// The main screen's background: loading and saving the stored choice, and
// what the shared Background Selector's choices do on the main screen.
#include <QLabel>

#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shared/ui/main_background.h"
#include "shell/startfrm.h"

// Paints whatever HINFO1::MainBackground holds at the moment of the call, so callers set that
// value first. The restore hook relies on this to bring back the old background after a preview.
void Startfrm::applyCurrentBackground() {
  shared_ui::applyMainBackground(centralWidget(), Image2, HINFO1::MainBackground);
}

// A stored value replaces HINFO1::MainBackground only when one could be read; otherwise the value
// already there goes through the same conversion. The word "Def" is turned into Label1's colour
// before anything is painted.
void Startfrm::LoadBackground() {
  if (auto stored = SettingsStore::tryReadVariant(settings::MainBackgroundSetting))
    HINFO1::MainBackground = *stored;
  HINFO1::MainBackground = settings::mainBackgroundFromSetting(HINFO1::MainBackground);
  if (auto* s = std::get_if<std::string>(&HINFO1::MainBackground); s && *s == "Def")
    HINFO1::MainBackground = *shared_ui::windowColor(Label1);
  applyCurrentBackground();
  HINFO1::TopToolbarHidden = settings::topToolbarHiddenFromSetting(
      SettingsStore::readText(settings::TopToolbarSetting));
}

// For the default choice this overwrites HINFO1::MainBackground with the default word before
// writing, so a caller that still needs the colour in memory has to set it again afterwards.
void Startfrm::SaveBackground() {
  const auto& row = SSPanel4->values();
  if (BackgroundChoiceKind == row.codes.byDefault)
    HINFO1::MainBackground = std::string(row.defaultWord);
  // A failed write is not reported; the choice then lasts for this run.
  (void)SettingsStore::writeVariant(settings::MainBackgroundSetting, HINFO1::MainBackground);
}

// Runs as SSPanel4's initializer, while Image2 and Label1 are still null. The hooks therefore
// capture only the window and look the controls up when called. SSPanel4 must stay declared ahead
// of the members initialised from it, such as Image3 and Shape2.
sections::BackgroundSelector* Startfrm::makeBackgroundSelector() {
  sections::BackgroundSelector::Hooks hooks;
  hooks.background = [] { return HINFO1::MainBackground; };
  hooks.opening = [this] {
    if (shared_ui::namesPicture(HINFO1::MainBackground))
      Image2->show();
    else
      Image2->hide();
  };
  hooks.preview = [this](const Variant& picture) {
    // A missing picture previews nothing: the main screen keeps what it shows.
    if (shared_ui::loadWallpaper(Image2, picture)) Image2->show();
  };
  hooks.restore = [this] { applyCurrentBackground(); };
  hooks.prepareColorDialog = [this] {
    Image2->hide();
    // A picture, or a value with no colour, starts from QBColor(9); a colour starts from itself.
    // HINFO1::MainBackground is left alone, so the restore hook can still undo this.
    const int32_t preset = shared_ui::namesPicture(HINFO1::MainBackground)
                               ? platform::QBColor(9)
                               : shared_ui::colorOf(HINFO1::MainBackground)
                                     .value_or(platform::QBColor(9));
    shared_ui::setWindowColor(centralWidget(), preset);
    return preset;
  };
  hooks.choose = [this](sections::BackgroundAction action, const Variant& value) {
    QWidget* face = centralWidget();
    switch (action) {
      case sections::BackgroundAction::UseDefault: {
        Image2->hide();
        const int32_t standard = *shared_ui::windowColor(Label1);
        HINFO1::MainBackground = standard;
        shared_ui::setWindowColor(face, standard);
        SaveBackground();
        // Stored as the default word, kept in memory as a colour.
        HINFO1::MainBackground = standard;
        break;
      }
      case sections::BackgroundAction::UseAbove:
        HINFO1::MainBackground = value;
        SaveBackground();
        break;
      case sections::BackgroundAction::SelectColor:
        HINFO1::MainBackground = value;
        // A colour choice has to arrive as an int32_t; std::get throws on any other type.
        shared_ui::setWindowColor(face, std::get<int32_t>(value));
        SaveBackground();
        break;
      // Neither the global nor the stored setting has been touched by a preview, so there is
      // nothing to undo here.
      case sections::BackgroundAction::Cancel: break;
    }
  };
  hooks.placeArea = [] { return QSize(HINFO1::MainWidth, HINFO1::MainHeight); };
  return new sections::BackgroundSelector(
      sections::backgroundSelectorValues(sections::SelectorOwner::Startfrm), std::move(hooks),
      this);
}

void Startfrm::mOBC_Click() { SSPanel4->openOrClose(); }

void Startfrm::CloseBackgroundSelector() { SSPanel4->closeSelector(); }

void Startfrm::Image3_Click(int index) { SSPanel4->chooseThumbnail(index); }

void Startfrm::Command1_Click(int index) { SSPanel4->pressButton(index); }
