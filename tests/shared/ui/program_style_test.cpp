// How the program's style draws a command button. In the ordinary cases
// (the default colours and font, a button the size it takes in either
// display mode) it draws exactly as the toolkit's own style does.
#include "shared/ui/program_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QSize>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ButtonLook {
  const char* what;
  QSize size;  // a button's size in one display mode
  bool isDefault;
  bool focused;
};

// A button drawn by `style` on a face of its own size, in `palette`.
QImage drawnButton(const QStyle* style, const ButtonLook& look, const QPalette& palette) {
  QImage image(look.size, QImage::Format_RGB32);
  image.fill(palette.color(QPalette::Window));
  QStyleOptionButton opt;
  opt.rect = QRect(QPoint(0, 0), look.size);
  opt.palette = palette;
  opt.fontMetrics = QFontMetrics(QApplication::font());
  opt.text = QStringLiteral("OK");
  opt.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Raised;
  if (look.focused) opt.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  if (look.isDefault) opt.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
  QPainter p(&image);
  style->drawControl(QStyle::CE_PushButton, &opt, &p, nullptr);
  p.end();
  return image;
}

// The toolkit's own style, the one the program's style stands on.
std::unique_ptr<QStyle> toolkitStyle() {
  const auto* program = qobject_cast<const QProxyStyle*>(QApplication::style());
  const QString base = program ? program->baseStyle()->name() : QApplication::style()->name();
  return std::unique_ptr<QStyle>(QStyleFactory::create(base));
}

// The OK button of a dialog (1050 x 420 twips) and a main-screen button
// (1800 x 885) as each display mode sizes them.
const ButtonLook kOrdinaryLooks[] = {
    {"a button, smaller screen", {70, 28}, false, false},
    {"a button, full screen", {112, 45}, false, false},
    {"a focused button, smaller screen", {70, 28}, false, true},
    {"a focused button, full screen", {112, 45}, false, true},
    {"a main-screen button, smaller screen", {120, 59}, false, true},
    {"a main-screen button, full screen", {192, 94}, false, true},
    {"a default button, smaller screen", {70, 28}, true, false},
    {"a default button, full screen", {112, 45}, true, false},
};

}  // namespace

TEST(ProgramStyle, DrawsAnOrdinaryButtonAsTheToolkitDoes) {
  const auto toolkit = toolkitStyle();
  ASSERT_TRUE(toolkit);
  const QPalette palette = QApplication::palette();
  for (const ButtonLook& look : kOrdinaryLooks)
    EXPECT_EQ(drawnButton(QApplication::style(), look, palette), drawnButton(toolkit.get(), look, palette))
        << look.what;
}
