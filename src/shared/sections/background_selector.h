#pragma once
// The background selector a window carries: a panel of sixteen wallpaper
// thumbnails, a frame around the chosen one and the buttons "&Select Color
// Background", "Use &Default Background", "Use &Above Background" and
// "&Cancel". It loads, frames and releases the thumbnails, keeps the choice
// state and runs each button's steps; what a choice does to the window
// (what it colours, where it is stored) the window gives as hooks.
//
// The window creates one with its values row, registers the controls in
// its layout, and connects thumbnailClicked and buttonClicked to its own
// Image3_Click and button handlers, which call chooseThumbnail and
// pressButton.
#include <QFrame>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "shared/sections/section_tables.h"
#include "shared/variant_value.h"

class QLabel;
class QPushButton;

namespace shared_ui {
class ElasticLayout;
}

namespace sections {

class BackgroundSelector : public QFrame {
  Q_OBJECT
 public:
  struct Hooks {
    // The background in use; frames its thumbnail at opening.
    std::function<Variant()> background;
    // The window's own steps before the panel shows.
    std::function<void()> opening;
    // A thumbnail's picture ("WP3") shown at once; nothing is stored.
    std::function<void(const Variant&)> preview;
    // The background in use shown again, undoing a preview.
    std::function<void()> restore;
    // Before the colour dialog: takes the picture away and gives the
    // dialog's preset colour.
    std::function<int32_t()> prepareColorDialog;
    // A choice: the colour number, the default word or the picture name.
    // The pending code is already set when it runs.
    std::function<void(BackgroundAction, const Variant&)> choose;
    // The area the panel is placed in, twips (see selectorPlace).
    std::function<QSize()> placeArea;
  };

  BackgroundSelector(const BackgroundSelectorValues& values, Hooks hooks, QWidget* parent);

  const BackgroundSelectorValues& values() const { return values_; }
  // Puts the panel and its controls at their design places in `layout`.
  void addTo(shared_ui::ElasticLayout& layout);

  const std::array<QLabel*, 16>& thumbnails() const { return Image3; }
  QFrame* frame() const { return Shape2; }
  // The button of the window's array index; nullptr for none.
  QPushButton* button(int index) const;

  // 88 while open, 0 otherwise.
  int16_t SelectorOpenMark = 0;
  // The name of the thumbnail clicked last in this run, "" before.
  std::string ThumbnailChoice;
  // The kind of choice waiting to be stored, in the row's codes.
  int16_t PendingChoice = 0;

  // Opens the panel, or closes it unchanged when it is open.
  void openOrClose();
  void closeSelector();
  void chooseThumbnail(int index);
  // Closes the panel and runs the button's action.
  void pressButton(int index);
  // After the window's resize: the open panel keeps its place rule and the
  // frame its thumbnail.
  void followResize();

 signals:
  void thumbnailClicked(int index);
  void buttonClicked(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The panel opens no popup of the window: its clicks stop here.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Space or Enter on a focused thumbnail chooses it; the focus shows.
  bool thumbnailKey(int index, QEvent* event);
  void drawThumbnailsRaised();
  void frameThumbnail(int index);
  void place();
  const BackgroundButton* buttonValues(int index) const;

  const BackgroundSelectorValues& values_;
  Hooks hooks_;
  QLabel* caption_ = nullptr;
  QLabel* note_ = nullptr;
  std::array<QLabel*, 16> Image3{};
  QFrame* Shape2 = nullptr;
  std::array<QPushButton*, 5> buttons_{};
  int framed_ = -1;
};

}  // namespace sections
