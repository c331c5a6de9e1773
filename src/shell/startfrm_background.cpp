// The main screen's background: loading and saving the stored choice and
// the Background Selector with its sixteen thumbnails and colour dialog.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shared/ui/main_background.h"
#include "shell/startfrm.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {
Variant wallpaper(int number) { return std::string("WP") + std::to_string(number); }

// The thumbnail a picture name frames: 0 to 15, or -1.
int thumbnailOf(const Variant& value) {
  const auto file = shared_ui::wallpaperFile(value);
  if (!file) return -1;
  return std::stoi(file->substr(2)) - 1;
}
}  // namespace

void Startfrm::applyCurrentBackground() {
  shared_ui::applyMainBackground(centralWidget(), Image2, HINFO1::MainBackground);
}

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

void Startfrm::SaveBackground() {
  if (BackgroundChoiceKind == 1) HINFO1::MainBackground = std::string("Def");
  // A failed write is not reported; the choice then lasts for this run.
  (void)SettingsStore::writeVariant(settings::MainBackgroundSetting, HINFO1::MainBackground);
}

void Startfrm::drawThumbnailsRaised() {
  for (auto* t : Image3) t->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void Startfrm::frameThumbnail(int index) {
  const int margin = twipsToPixels(30);
  Shape2->setGeometry(Image3[index]->geometry().adjusted(-margin, -margin, margin, margin));
  Shape2->raise();
  Image3[index]->setFrameStyle(QFrame::NoFrame);
  framedThumbnail_ = index;
}

void Startfrm::mOBC_Click() {
  HINFO1::ShowBusyPointer();
  for (int i = 0; i < 16; ++i) {
    if (!shared_ui::loadWallpaper(Image3[i], wallpaper(i + 1))) Image3[i]->clear();
  }
  drawThumbnailsRaised();
  platform::doEvents();
  Shape2->hide();
  if (SSPanel4->isVisible()) {
    // A second choice of the menu item closes the selector unchanged.
    CloseBackgroundSelector();
    HINFO1::ShowDefaultPointer();
    return;
  }
  if (shared_ui::namesPicture(HINFO1::MainBackground)) {
    Image2->show();
    const int n = thumbnailOf(HINFO1::MainBackground);
    if (n >= 0) {
      frameThumbnail(n);
      Shape2->show();
    }
  } else {
    Image2->hide();
  }
  platform::doEvents();
  const int h = pixelsToTwips(SSPanel4->height()), w = pixelsToTwips(SSPanel4->width());
  SSPanel4->move(twipsToPixels(HINFO1::MainWidth / 2 - w / 2),
                 twipsToPixels(HINFO1::MainHeight / 2 - h / 2 - 300));
  SSPanel4->show();
  SSPanel4->raise();
  SelectorOpenMark = 88;
  HINFO1::ShowDefaultPointer();
}

void Startfrm::CloseBackgroundSelector() {
  if (SelectorOpenMark != 88) return;
  SSPanel4->hide();
  for (auto* t : Image3) t->clear();
  SelectorOpenMark = 0;
}

void Startfrm::Image3_Click(int index) {
  Command1[2]->setEnabled(true);
  Shape2->hide();
  drawThumbnailsRaised();
  frameThumbnail(index);
  // A missing picture previews nothing: the main screen keeps what it shows.
  if (shared_ui::loadWallpaper(Image2, wallpaper(index + 1))) Image2->show();
  ChosenWallpaper = "WP" + std::to_string(index + 1);
  Shape2->show();
  platform::doEvents();
}

void Startfrm::Command1_Click(int index) {
  CloseBackgroundSelector();
  QWidget* face = centralWidget();
  switch (index) {
    case 1: {
      Image2->hide();
      const int32_t standard = *shared_ui::windowColor(Label1);
      HINFO1::MainBackground = standard;
      shared_ui::setWindowColor(face, standard);
      BackgroundChoiceKind = 1;
      SaveBackground();
      HINFO1::MainBackground = standard;
      break;
    }
    case 2:
      HINFO1::MainBackground = ChosenWallpaper;
      BackgroundChoiceKind = 2;
      SaveBackground();
      break;
    case 3:
      applyCurrentBackground();
      platform::doEvents();
      break;
    case 4: {
      Image2->hide();
      const int32_t preset = shared_ui::namesPicture(HINFO1::MainBackground)
                                 ? platform::QBColor(9)
                                 : shared_ui::colorOf(HINFO1::MainBackground)
                                       .value_or(platform::QBColor(9));
      shared_ui::setWindowColor(face, preset);
      const auto chosen = platform::desktop().chooseColor(preset);
      if (!chosen) {
        platform::doEvents();
        applyCurrentBackground();
        return;
      }
      HINFO1::MainBackground = *chosen;
      shared_ui::setWindowColor(face, *chosen);
      BackgroundChoiceKind = 0;
      SaveBackground();
      break;
    }
    default: return;
  }
  platform::doEvents();
  BackgroundChoiceKind = 0;
}
