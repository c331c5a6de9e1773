#pragma once
// The window side of the colour functions every section repeats: the
// picker (PickWindowColor) with the window's conflict rule
// (ColorConflictCheck), the loader, the writer, the question at Exit, and
// the hidden samples whose colour "Default" stands for.
//
// A window fills one WindowColors with its controls (as colour targets), its
// samples and its refusals, and keeps the state (WindowColorState) itself,
// so the state outlives the window's unload as its other variables do.
#include <QColor>
#include <QPalette>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/window_colors.h"

class QWidget;

namespace sections {

using window_colors::SectionId;
using window_colors::WindowColorState;

// A colour number as the desktop shows it: system colours through the
// current palette.
QColor resolveColor(int32_t colorNumber);
// The plain colour (BGR) that a colour number shows as.
int32_t shownColor(int32_t colorNumber);

// A control's back and text colours as colour numbers. A control keeps the
// number it was given, so a system colour stays a system colour.
void setBackColor(QWidget* control, int32_t colorNumber);
int32_t backColor(const QWidget* control);
void setForeColor(QWidget* control, int32_t colorNumber);
int32_t foreColor(const QWidget* control);

// A control keeps the desktop's colours, in every state, for these roles,
// whatever colour its panel is given.
void keepDesktopColours(QWidget* control, std::initializer_list<QPalette::ColorRole> roles);

// A hidden control whose design back colour is what "Default" stands for.
// Read each time a default is applied, so the desktop's current colours show.
class DefaultColorSample {
 public:
  DefaultColorSample() = default;
  // Gives the control its design colour and hides it.
  DefaultColorSample(QWidget* control, int32_t designColor);
  int32_t color() const;
  explicit operator bool() const { return control_ != nullptr; }

 private:
  QWidget* control_ = nullptr;
};

// One colour the window shows on some controls: read from the first, set
// on all in their order.
struct ColorTarget {
  std::function<int32_t()> current;
  std::function<void(int32_t)> apply;
  explicit operator bool() const { return current && apply; }
};
ColorTarget backColorTarget(std::vector<QWidget*> controls);
ColorTarget foreColorTarget(std::vector<QWidget*> controls);

// ColorConflictCheck: the colours a choice must not equal, read when the
// choice is made (a label's text colour, the grid's background).
using ColorConflictCheck = std::function<std::vector<int32_t>()>;

enum class PickOutcome { Cancelled, Refused, DefaultApplied, ColorApplied };

class WindowColors {
 public:
  WindowColors(SectionId window, WindowColorState& state);

  // What the window gives. Leave out what the window does not have.
  ColorTarget panel;
  DefaultColorSample panelSample;
  ColorConflictCheck panelConflict;
  ColorTarget gridBackground;
  DefaultColorSample gridSample;
  // Shows a background picture (a full path) on the grids; false when it
  // cannot be shown, and the grids then keep their look.
  std::function<bool(const std::string& path)> showGridPicture;
  // Takes a shown picture off the grids: a window that lives on between
  // openings must not keep one its stored background no longer names.
  std::function<void()> clearGridPicture;
  ColorTarget text;
  ColorConflictCheck textConflict;

  // Uses state.ColorPickMode: 0 the panel (asks first: a new colour or the
  // default), 1 the grid background, 2 the text colour.
  PickOutcome PickWindowColor();
  // Applies the stored colours with their fallbacks. A new opening starts
  // without a pending choice; the panel's default flag follows the record.
  void LoadWindowColors();
  // Writes the window's records; false when one could not be written.
  bool SaveWindowColors();
  // The question at Exit; Yes saves. The answer is left in MsgAnswer.
  void AskSaveWindowColors();

  const window_colors::WindowColorValues& values() const { return values_; }

 private:
  bool refused(const ColorConflictCheck& check, int32_t candidate) const;

  const window_colors::WindowColorValues& values_;
  WindowColorState& state_;
};

}  // namespace sections
