#pragma once
// How a section window stands in for the main screen: it takes the main
// screen's place at its load, hides the main screen when it gets the focus,
// and at its unload gives the main screen back at its own place. Other
// windows touch only the main screen's place, size and visibility, so the
// main screen registers itself here and nobody needs its class.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace shared_ui {

class MainScreen {
 public:
  // The main screen and its activation (Form_Activate).
  static void install(QWidget* mainScreen);
  static QWidget* window();

  // Where the main screen stands as the user last saw it, in twips: Left and
  // Top of its outer frame, Width and Height of its face. While a section
  // stands in for it, the window manager is free to give the hidden window
  // its restored size and place back; that is not where the user saw it, so
  // every window and panel placed from the main screen reads it here. Before
  // the main screen was ever shown, its present geometry; without a main
  // screen, MainWidth and MainHeight at 0, 0.
  static QRect shownGeometry();
  // Its outer size in pixels, frame and title bar included, as the user last
  // saw it; with no window manager, the size of its face.
  static QSize shownOuterSize();
  // Moves `w` (its outer size `outer` in pixels, else its own size) to stand
  // centred on the main screen as shown, `belowTwips` lower: its Left and
  // Top, with MainWidth and MainHeight.
  static void centre(QWidget* w, int belowTwips, QSize outer = {});
  // Gives `w` the outer size, frame and title bar included, of `widthShare`
  // and `heightShare` of the main screen's outer Width and Height as shown
  // (each rounded to whole twips); without a main screen, of MainWidth and
  // MainHeight. Returns that outer size in pixels, for centre().
  static QSize giveShareOfOuterSize(QWidget* w, double widthShare, double heightShare);
};

class SectionFrame : public QObject {
 public:
  // Registers the section's Form_Activate.
  SectionFrame(QWidget* section, std::function<void()> formActivate);

  // Form_Load: the section takes the main screen's Top, Left, Width and
  // Height, the outer sizes: its frame stands where the main screen's stood.
  void takeMainScreenPlace();
  // Form_GotFocus: hides the main screen while it is visible.
  void hideMainScreen();
  // Form_Unload: the main screen moves to the section's Top and Left, is
  // shown, pending events run, and its activation follows. A maximised or
  // minimised main screen keeps its state and is not moved, so returning
  // from a section never drops it into the smaller display mode.
  void giveMainScreenBack();

 private:
  QPointer<QWidget> section_;
  std::function<void()> activate_;
};

}  // namespace shared_ui
