// The main screen on a real X display with no window manager: nothing frames
// the window, so its outer size is its face, and the smaller display makes
// it exactly the display's 800 x 600 pixels, read from the server.
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/section_fixture.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::waitFor;
using testing_support::xDisplay;

// The window's rectangle on the screen as the server has it (its border
// included); empty while the server does not know it.
QRect onServer(const QWidget* w) {
  const std::string info = xDisplay()->run({"xwininfo", "-id", std::to_string(w->winId())});
  const auto after = [&](const std::string& label) {
    const size_t at = info.find(label);
    if (at == std::string::npos) return -1;
    std::istringstream in(info.substr(at + label.size()));
    int n = -1;
    in >> n;
    return n;
  };
  const int border = after("Border width:");
  const int width = after("Width:"), height = after("Height:");
  if (width <= 0 || height <= 0 || border < 0) return {};
  return QRect(after("Absolute upper-left X:") - border, after("Absolute upper-left Y:") - border,
               width + 2 * border, height + 2 * border);
}

std::string text(const QRect& r) {
  std::ostringstream out;
  out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
  return out.str();
}

using MainScreenOnABareDisplay = testing_support::OnX;

// Started in the smaller display, and switched to it from the full one.
TEST_F(MainScreenOnABareDisplay, TheSmallerDisplayIsTheDisplaysSize) {
  struct Case {
    const char* name;
    QSize screen;
    QRect outer;
  };
  const Case cases[] = {{"800x600", QSize(800, 600), QRect(0, 0, 800, 600)},
                        {"1024x768", QSize(1024, 768), QRect(112, 84, 800, 600)}};
  for (const Case& c : cases)
    for (const bool fromFull : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (fromFull ? ", switched from the full display" : ", at start"));
      testing_support::MainScreenFixture fx;
      fx.screen = c.screen;
      Startfrm& main = fx.startMain(fromFull);
      if (fromFull) {
        ASSERT_TRUE(waitFor([&] { return main.isMaximized() && main.isVisible(); }));
        main.mOPS_Click();
      }
      QRect seen;
      EXPECT_TRUE(waitFor([&] { return !main.isMaximized() && (seen = onServer(&main)) == c.outer; }))
          << "the main screen stands at " << text(seen);
      EXPECT_EQ(main.size(), c.outer.size());
    }
}

}  // namespace
