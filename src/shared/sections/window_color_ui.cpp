/*
 * Puts colour numbers on controls and carries them between the settings records, the colour dialog
 * and the window. A number is either a plain colour or, when negative, a system colour looked up
 * in the current palette. Loading applies the records to the colour targets, picking changes a
 * target and sets flags in the shared state, and saving reads targets and flags back to decide
 * what is written. Loading clears the pending grid choice and the panel's default flag, so it has
 * to come before any pick that is to be saved.
 */
#include "shared/sections/window_color_ui.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/contrast.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/qt_units.h"
#include "platform/text_rules.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"

namespace sections {
namespace wc = window_colors;

namespace {
// The number as given is kept in a dynamic property, because the palette holds only the resolved
// colour and could not tell a system colour from an equal plain one.
constexpr const char* kBackProperty = "tavBackColor";
constexpr const char* kForeProperty = "tavForeColor";
// A disabled caption is greyed, yet still read against its face at 3:1;
// letters drawn smooth come out paler than their colour, the more so the
// smaller they are drawn (the full display on a small screen) and the
// softer the desktop's smoothing, so the colour asks for a third more.
constexpr double kDisabledTextContrast = 4.0;

// Takes the index left after the system bit is cleared. Several indexes share a role, and an
// unlisted one falls back to Window.
QPalette::ColorRole systemRole(int index) {
  switch (index) {
    case 0: return QPalette::Button;           // scroll bars
    case 1: return QPalette::Window;           // desktop
    case 2: return QPalette::Highlight;        // active caption
    case 4: return QPalette::Window;           // menu
    case 5: return QPalette::Base;             // window background
    case 6: return QPalette::Shadow;           // window frame
    case 7: return QPalette::WindowText;       // menu text
    case 8: return QPalette::Text;             // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;          // 3-D faces
    case 16: return QPalette::Dark;            // 3-D shadow
    case 17: return QPalette::PlaceholderText; // grey text
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;           // 3-D highlight
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
  }
}
}  // namespace

QColor resolveColor(int32_t colorNumber) {
  // A negative number is a system colour: with index 15 left after masking, it gives the palette's
  // Button colour. The Active group is named so that the result does not vary with the palette's
  // current group.
  if (colorNumber < 0)
    return QApplication::palette().color(QPalette::Active,
                                         systemRole(colorNumber & ~wc::kSystemBit));
  return platform::toQColor(colorNumber);
}

int32_t shownColor(int32_t colorNumber) { return platform::fromQColor(resolveColor(colorNumber)); }

// Sets the face for all states but the text for the disabled state only, so an enabled text colour
// given earlier survives. The colour is resolved now; a later palette change shows only after
// another call.
void setBackColor(QWidget* control, int32_t colorNumber) {
  if (!control) return;
  control->setProperty(kBackProperty, colorNumber);
  const QColor c = resolveColor(colorNumber);
  QPalette p = control->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, c);
  // The desktop's grey of a disabled control, darkened or lightened where it
  // would not read on the new face; the control's children take it too.
  const QPalette desktop = QApplication::palette();
  // The grey is taken from the application palette, not from the control, so repeated calls do not
  // tint an already tinted colour.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(
        QPalette::Disabled, role,
        platform::readableTint(desktop.color(QPalette::Disabled, role), c, kDisabledTextContrast));
  control->setPalette(p);
  // A plain child widget does not paint its own background, so without this the new colour might
  // not show.
  control->setAutoFillBackground(true);
}

// Gives back the number last set, system colours included. A control never given one reports its
// palette's colour as a plain number, and null reports 0.
int32_t backColor(const QWidget* control) {
  if (!control) return 0;
  const QVariant v = control->property(kBackProperty);
  if (v.isValid()) return v.toInt();
  return platform::fromQColor(control->palette().color(control->backgroundRole()));
}

void setForeColor(QWidget* control, int32_t colorNumber) {
  if (!control) return;
  control->setProperty(kForeProperty, colorNumber);
  const QColor c = resolveColor(colorNumber);
  QPalette p = control->palette();
  // Without a group, setColor covers the disabled state too. Called after setBackColor this
  // replaces its readable grey; called before, that grey is worked out afterwards and stays.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, c);
  control->setPalette(p);
}

int32_t foreColor(const QWidget* control) {
  if (!control) return 0;
  const QVariant v = control->property(kForeProperty);
  if (v.isValid()) return v.toInt();
  return platform::fromQColor(control->palette().color(control->foregroundRole()));
}

// The control is not owned and must outlive the sample. With null nothing is coloured or hidden,
// and the sample tests false.
DefaultColorSample::DefaultColorSample(QWidget* control, int32_t designColor) : control_(control) {
  setBackColor(control, designColor);
  if (control) control->hide();
}

int32_t DefaultColorSample::color() const { return backColor(control_); }

// Both functions hold their own copy of the list but not the controls, which must outlive the
// target. An empty list still makes a target that tests true: it reads 0 and sets nothing. A
// window without this colour therefore leaves the target default-constructed.
ColorTarget backColorTarget(std::vector<QWidget*> controls) {
  return {[controls] { return controls.empty() ? 0 : backColor(controls.front()); },
          [controls](int32_t c) {
            for (QWidget* w : controls) setBackColor(w, c);
          }};
}

ColorTarget foreColorTarget(std::vector<QWidget*> controls) {
  return {[controls] { return controls.empty() ? 0 : foreColor(controls.front()); },
          [controls](int32_t c) {
            for (QWidget* w : controls) setForeColor(w, c);
          }};
}

// Both members are references: the caller's state must live at least as long as this object.
WindowColors::WindowColors(SectionId window, WindowColorState& state)
    : values_(wc::windowColorValues(window)), state_(state) {}

// Both sides are compared as shown, so a system colour conflicts with a plain number that looks
// the same. With no check set, nothing is refused.
bool WindowColors::refused(const ColorConflictCheck& check, int32_t candidate) const {
  if (!check) return false;
  std::vector<int32_t> shown;
  for (int32_t c : check()) shown.push_back(shownColor(c));
  return wc::colorConflicts(shownColor(candidate), shown);
}

// Modes of 0 or less ask first and act on the panel; 1 and 2 go straight to the dialog. A refusal
// or a closed dialog leaves ColorPickMode alone, so the next call works on the same target, while
// an applied grid or text colour returns it to 0.
PickOutcome WindowColors::PickWindowColor() {
  const int mode = state_.ColorPickMode;
  if (mode <= 0) {
    const int answer = platform::desktop().msgBox(
        QString::fromLatin1(wc::kPickQuestion), platform::mb::YesNoCancel | platform::mb::Information,
        QString::fromLatin1(wc::kPickTitle));
    HINFO1::MsgAnswer = answer;
    if (answer == platform::Cancel) {
      HINFO1::MsgAnswer = 0;
      return PickOutcome::Cancelled;
    }
    // The remaining answer, No, asks for the default. It passes the same conflict test as a picked
    // colour and changes nothing when the panel or its sample is not set.
    if (answer != platform::Yes) {
      if (!panel || !panelSample) return PickOutcome::Cancelled;
      const int32_t d = panelSample.color();
      if (refused(panelConflict, d)) {
        HINFO1::ShowColorConflict();
        return PickOutcome::Refused;
      }
      panel.apply(d);
      state_.PanelColorChanged = 1;
      // SaveWindowColors hands this flag on, so the record is written as the default rather than
      // as a chosen colour.
      state_.PanelColorDefault = 1;
      state_.ColorPickMode = 0;
      return PickOutcome::DefaultApplied;
    }
  } else {
    // No question is asked in these modes, yet MsgAnswer is set so that it does not keep an older
    // answer.
    HINFO1::MsgAnswer = platform::Yes;
  }

  // A mode above 2 finds no target and ends as cancelled. Mode 1 has no check pointer, which is
  // why the conflict test below handles it separately and never follows the null.
  const ColorTarget* target = mode <= 0 ? &panel : mode == 1 ? &gridBackground : mode == 2 ? &text : nullptr;
  const ColorConflictCheck* check = mode <= 0 ? &panelConflict : mode == 1 ? nullptr : &textConflict;
  if (!target || !*target) {
    state_.ColorPickMode = 0;
    return PickOutcome::Cancelled;
  }
  auto chosen = platform::desktop().chooseColor(shownColor(target->current()));
  if (!chosen) return PickOutcome::Cancelled;
  // The grid background is refused when it equals the text colour.
  const bool conflict = mode == 1 ? (text && shownColor(*chosen) == shownColor(text.current()))
                                  : refused(*check, *chosen);
  if (conflict) {
    HINFO1::ShowColorConflict();
    return PickOutcome::Refused;
  }
  target->apply(*chosen);
  // Raised for all three targets, not just the panel.
  state_.PanelColorChanged = 1;
  if (mode <= 0) {
    state_.PanelColorDefault = 0;
  } else {
    // Tells SaveWindowColors to take the grid's current colour in place of the stored value.
    if (mode == 1) state_.PendingGridChoice = 1;
    state_.ColorPickMode = 0;
  }
  return PickOutcome::ColorApplied;
}

// An unreadable record is treated as empty text, so both take the same fallback. A target the
// window did not set is skipped along with its record.
void WindowColors::LoadWindowColors() {
  state_.PanelColorDefault = 0;
  state_.PendingGridChoice = 0;

  if (values_.panelRecord && panel) {
    const auto stored = SettingsStore::tryReadText(*values_.panelRecord);
    const auto setting = wc::readPanelSetting(stored.value_or(std::string()), values_.panelTrimBoth);
    switch (setting.kind) {
      case wc::PanelSetting::Default:
        panel.apply(panelSample ? panelSample.color() : values_.panelFallback);
        // Where the flag stays 0, the next save passes the sample's number as a chosen colour.
        if (values_.loadedDefaultStaysDefault) state_.PanelColorDefault = 1;
        break;
      case wc::PanelSetting::Color: panel.apply(setting.color); break;
      case wc::PanelSetting::Unusable: panel.apply(values_.panelFallback); break;
    }
  }

  if (values_.gridBackgroundRecord && gridBackground) {
    // Done before the record is read, so each outcome below starts without the old picture, even
    // when the named file is missing.
    if (clearGridPicture) clearGridPicture();
    const auto stored = SettingsStore::tryReadText(*values_.gridBackgroundRecord);
    const std::string storedText = std::string(platform::text::trimmedRight(stored.value_or(std::string())));
    const auto bg = wc::readGridBackground(storedText);
    // With no sample, the default means the colour the grid already has.
    const int32_t sample = gridSample ? gridSample.color() : gridBackground.current();
    switch (bg.kind) {
      case wc::GridBackground::Picture: {
        // The name is kept even if the file cannot be found, so a later save does not lose it. The
        // record holds no extension: "oak" looks for oak.jpg in the program folder.
        state_.GridBackgroundValue = bg.picture;
        const std::string path = platform::programFile(bg.picture + ".jpg");
        if (showGridPicture && !path.empty() && platform::fileExists(path)) showGridPicture(path);
        break;
      }
      case wc::GridBackground::NoPicture: state_.GridBackgroundValue = storedText; break;
      case wc::GridBackground::Default:
      case wc::GridBackground::Unusable:
        gridBackground.apply(sample);
        // The default is kept here as a number; the default word is written only for pending
        // choice 2.
        state_.GridBackgroundValue = wc::formatColorNumber(sample);
        break;
      case wc::GridBackground::Color:
        gridBackground.apply(bg.color);
        state_.GridBackgroundValue = wc::formatColorNumber(bg.color);
        break;
    }
  }

  if (values_.textRecord && text) {
    const auto stored = SettingsStore::tryReadText(*values_.textRecord);
    // If the text is unusable and the window has no fallback, the controls keep their colour.
    if (auto c = wc::readTextColor(stored.value_or(std::string())))
      text.apply(*c);
    else if (values_.textFallback)
      text.apply(*values_.textFallback);
  }
}

// Each write stands to the left of "&& ok", so one failure does not stop the later records from
// being written.
bool WindowColors::SaveWindowColors() {
  bool ok = true;
  if (values_.savesPanel && values_.panelRecord && panel)
    ok = SettingsStore::writeText(*values_.panelRecord,
                                  wc::panelSettingText(state_.PanelColorDefault == 1, panel.current())) &&
         ok;

  if (values_.gridBackgroundRecord && gridBackground &&
      values_.savesGridBackground != wc::GridBackgroundSave::Never) {
    switch (state_.PendingGridChoice) {
      case 1: state_.GridBackgroundValue = wc::formatColorNumber(gridBackground.current()); break;
      case 2: state_.GridBackgroundValue = std::string(wc::kDefaultWord); break;
      default: break;  // a picture keeps the name the selector put there
    }
    // Without a pending choice the record is left alone, unless the window's rule is Always. The
    // choice is not cleared here, so a second save writes it again.
    if (state_.PendingGridChoice != 0 ||
        values_.savesGridBackground == wc::GridBackgroundSave::Always)
      ok = SettingsStore::writeText(*values_.gridBackgroundRecord, state_.GridBackgroundValue) && ok;
  }

  if (values_.savesText && values_.textRecord && text)
    ok = SettingsStore::writeText(*values_.textRecord, wc::formatColorNumber(text.current())) && ok;
  return ok;
}

void WindowColors::AskSaveWindowColors() {
  // A window without a question text is neither asked nor saved, and MsgAnswer keeps its value.
  if (!values_.askSaveText) return;
  const int answer = platform::desktop().msgBox(QString::fromLatin1(values_.askSaveText),
                                                platform::mb::YesNo | platform::mb::Question,
                                                QString::fromLatin1(wc::kAskSaveTitle));
  HINFO1::MsgAnswer = answer;
  if (answer == platform::Yes && !SaveWindowColors())
    platform::desktop().msgBox(QString::fromLatin1(wc::kSaveFailed),
                               platform::mb::OKOnly | platform::mb::Exclamation,
                               QString::fromLatin1(wc::kAskSaveTitle));
}

// The control must not be null. Roles set explicitly win over those inherited from the panel, but
// they are copies of the present desktop colours. On a control that also gets setBackColor, call
// this afterwards, or Window, Base and Button are overwritten.
void keepDesktopColours(QWidget* w, std::initializer_list<QPalette::ColorRole> roles) {
  const QPalette app = QApplication::palette();
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (auto role : roles) p.setColor(group, role, app.color(group, role));
  w->setPalette(p);
}

}  // namespace sections
