#pragma once
// A main screen with a frame round its face, shown and installed as the
// program's main screen while it lives: for the windows that take a share
// of its outer size, frame and title bar included.
#include <QRect>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <cmath>

#include "platform/units.h"
#include "shared/ui/section_frame.h"

namespace testing_support {

// The main screen's faces the share is tried on: a small one at the corner
// of the screen and a large one away from it.
inline const QRect kMainScreenFaces[] = {QRect(0, 0, 1024, 740), QRect(60, 40, 1596, 970)};

class FramedMainScreen {
 public:
  explicit FramedMainScreen(const QRect& face) {
    window.setGeometry(face);
    window.show();
    framed = QTest::qWaitForWindowExposed(&window) &&
             QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); });
    shared_ui::MainScreen::install(&window);
  }
  ~FramedMainScreen() { shared_ui::MainScreen::install(nullptr); }
  FramedMainScreen(const FramedMainScreen&) = delete;
  FramedMainScreen& operator=(const FramedMainScreen&) = delete;

  // `widthShare` and `heightShare` of its outer size, each rounded to whole twips.
  QSize outerShare(double widthShare, double heightShare) const {
    using platform::pixelsToTwips;
    using platform::twipsToPixels;
    const QSize outer = window.frameGeometry().size();
    return QSize(twipsToPixels(int(std::lround(pixelsToTwips(outer.width()) * widthShare))),
                 twipsToPixels(int(std::lround(pixelsToTwips(outer.height()) * heightShare))));
  }

  QWidget window;
  bool framed = false;  // shown, with its frame known
};

}  // namespace testing_support
