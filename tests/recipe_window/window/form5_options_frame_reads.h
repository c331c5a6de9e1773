#pragma once
// The ingredient search's options frame, greyed while one term is typed,
// still reads on every panel colour in both display modes and at every
// screen size, where the full display draws its letters smaller or larger:
// its caption and its options' captions at 3:1 at least with room for a
// softer smoothing, measured from the drawn pixels, and at 4.5:1 once it is enabled. Run offscreen and on a real
// display, whose fonts are drawn with the desktop's own smoothing.
#include <QRadioButton>
#include <QSize>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "form5_fixture.h"
#include "shared/settings_store.h"
#include "support/drawn_text.h"
#include "support/settle.h"

inline void expectTheOptionsFrameReads() {
  using testing_support::settle;
  struct Shown {
    const char* name;
    bool fullScreen;
    QSize face;  // the window's face on a screen of that size; empty: as it opens
  };
  // On a screen of each size the full display's face is the screen less the title bar.
  const Shown displays[] = {{"smaller", false, {}},
                            {"full, 800x600", true, QSize(800, 581)},
                            {"full, 1024x768", true, QSize(1024, 749)},
                            {"full, 1600x1000", true, QSize(1600, 981)}};
  const char* const panelColours[] = {"",  // the light grey
                                      "Default", "12648384", "8421504", "16777215"};
  // Each caption as drawn: the frame's on its top line, the options' beside their marks.
  const auto captions = [](Form5& f) {
    std::vector<std::pair<std::string, testing_support::DrawnText>> drawn;
    QStyleOptionGroupBox frame;
    frame.initFrom(f.Frame1);
    frame.text = f.Frame1->title();
    frame.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = f.Frame1->style()->subControlRect(QStyle::CC_GroupBox, &frame,
                                                          QStyle::SC_GroupBoxLabel, f.Frame1);
    drawn.emplace_back("frame caption", testing_support::drawnText(f.Frame1, label));
    for (QRadioButton* o : f.SSOption1) {
      QStyleOptionButton option;
      option.initFrom(o);
      option.text = o->text();
      const QRect text = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, o);
      drawn.emplace_back(o->objectName().toStdString(), testing_support::drawnText(o, text));
    }
    return drawn;
  };
  for (const Shown& display : displays)
    for (const char* panelColour : panelColours) {
      SCOPED_TRACE(std::string("panel colour '") + panelColour + "', " + display.name);
      Form5Fixture fx;
      ASSERT_TRUE(SettingsStore::writeText(settings::RecipePanelColorSetting, panelColour));
      auto& f = fx.open(display.fullScreen);
      if (!display.face.isEmpty()) {
        f.resize(display.face);
        settle();
      }
      f.mOsr_Click();
      f.Command12->click();
      f.Text12->setText(QStringLiteral("zucchini"));
      settle();
      ASSERT_FALSE(f.Frame1->isEnabled());
      for (const auto& [what, d] : captions(f)) {
        EXPECT_GT(d.textPixels, 0) << what;
        // 3:1 with room to spare: a desktop that smooths its letters softer
        // than this one draws them up to a sixth paler.
        EXPECT_GE(d.ratio, 3.5) << what << ": " << d.text.name().toStdString() << " on "
                                << d.back.name().toStdString();
      }
      f.Text13->setText(QStringLiteral("feta"));
      settle();
      ASSERT_TRUE(f.Frame1->isEnabled());
      for (const auto& [what, d] : captions(f))
        EXPECT_GE(d.ratio, 4.5) << what << " enabled: " << d.text.name().toStdString() << " on "
                                << d.back.name().toStdString();
    }
}
