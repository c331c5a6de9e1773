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

#include "support/focus_mark.h"

namespace {

struct ButtonLook {
  const char* what;
  QSize size;  // a button's size in one display mode
  bool isDefault;
  bool focused;
};

// A button drawn by `style` in `palette`, with a few pixels of the window
// round it, as a window shows it.
QImage drawnButton(const QStyle* style, const ButtonLook& look, const QPalette& palette) {
  constexpr int kAround = 3;
  QImage image(look.size + QSize(2 * kAround, 2 * kAround), QImage::Format_RGB32);
  image.fill(palette.color(QPalette::Window));
  QStyleOptionButton opt;
  opt.rect = QRect(QPoint(kAround, kAround), look.size);
  opt.palette = palette;
  opt.fontMetrics = QFontMetrics(QApplication::font());
  opt.text = QStringLiteral("OK");
  opt.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Raised;
  if (look.focused) opt.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  if (look.isDefault)
    opt.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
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
    EXPECT_EQ(drawnButton(QApplication::style(), look, palette),
              drawnButton(toolkit.get(), look, palette))
        << look.what;
}

// A focused button shows its focus at 3:1 or better on whatever face it has:
// the default grey, the panel colours of the section windows, dark faces,
// and a default button, which the toolkit outlines alike with the focus and
// without it.
TEST(ProgramStyle, AFocusedButtonShowsItsFocusOnEveryFace) {
  const QColor faces[] = {QApplication::palette().color(QPalette::Button),
                          QColor(0xc0, 0xc0, 0xc0),  // silver
                          QColor(0x00, 0x80, 0x80),  // teal
                          QColor(0x00, 0x00, 0x80),  // navy
                          QColor(0x80, 0x00, 0x00),  // maroon
                          QColor(0xff, 0xff, 0x00),  // yellow
                          QColor(0xff, 0xff, 0xff),
                          QColor(0x00, 0x00, 0x00)};
  for (const QColor& face : faces)
    for (const bool isDefault : {false, true})
      for (const QSize size : {QSize(70, 28), QSize(192, 94)}) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Window, face);
        const ButtonLook focused{"", size, isDefault, true}, unfocused{"", size, isDefault, false};
        const testing_support::FocusMark mark =
            testing_support::markBetween(drawnButton(QApplication::style(), focused, palette),
                                         drawnButton(QApplication::style(), unfocused, palette));
        EXPECT_TRUE(mark.reads()) << face.name().toStdString() << (isDefault ? ", default" : "")
                                  << ", " << size.width() << "x" << size.height() << ": "
                                  << mark.describe().toStdString();
      }
}
