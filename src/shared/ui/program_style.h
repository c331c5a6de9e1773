#pragma once
// How the program's frames are drawn. The windows were laid out for frames
// whose caption stands on the border, at its top left, with the room for
// the frame's controls starting right under the caption; the toolkit's own
// look puts the caption above the border, which then runs through the
// frame's first row of controls. A focused command button whose face the
// toolkit's own focus outline does not read on (a coloured panel's face; a
// default button, already outlined as a focused one is) takes a focus frame
// that does. Everything else keeps the toolkit's look.
// Inline, so that the test programs draw as the program does without
// linking the window layers.
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

#include "platform/contrast.h"

namespace shared_ui {

class ProgramStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame || (frame->subControls & SC_GroupBoxCheckBox))
      return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect r = option->rect;
    const int line = option->fontMetrics.height();
    const bool captioned = !frame->text.isEmpty();
    switch (part) {
      case SC_GroupBoxFrame: return captioned ? r.adjusted(0, line / 2, 0, 0) : r;
      case SC_GroupBoxContents:
        return r.adjusted(kMargin, captioned ? line + 1 : kMargin, -kMargin, -kMargin);
      case SC_GroupBoxLabel: {
        if (!captioned) return {};
        const int width = itemTextRect(option->fontMetrics, r, Qt::AlignLeft | Qt::TextShowMnemonic,
                                       true, frame->text)
                              .width() +
                          2 * kGap;
        const int indent = std::clamp(r.width() - width, 0, kIndent);
        return QRect(r.left() + indent, r.top(), std::min(width, r.width()), line);
      }
      default: break;
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame || (frame->subControls & SC_GroupBoxCheckBox)) {
      QProxyStyle::drawComplexControl(control, option, p, widget);
      return;
    }
    const QRect border = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    p->save();
    // An etched line, broken where the caption stands on it.
    QRegion around(option->rect);
    if (!caption.isEmpty()) around -= QRegion(caption);
    p->setClipRegion(around);
    p->setPen(option->palette.color(QPalette::Mid));
    p->drawRect(border.adjusted(0, 0, -2, -2));
    p->setPen(option->palette.color(QPalette::Light));
    p->drawRect(border.adjusted(1, 1, -1, -1));
    p->restore();
    if (!caption.isEmpty())
      drawItemText(p, caption.adjusted(kGap, 0, -kGap, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option->palette,
                   option->state & State_Enabled, frame->text, QPalette::WindowText);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, p, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || !button ||
        (button->features & QStyleOptionButton::Flat))
      return;
    if (!(option->state & State_HasFocus) || !(option->state & State_KeyboardFocusChange)) return;
    if (toolkitFocusReads(*button)) return;
    // A line just inside the button's edge, in the selection colour as far
    // as it reads on the face.
    const QPalette& colours = option->palette;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(frameColor(colours), 1));
    p->drawRect(
        option->rect.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    p->restore();
  }

 private:
  // Whether the toolkit's style by itself shows a button's focus: a button
  // drawn once with the focus and once without, the pixels that change, a
  // line's worth of them reading at 3:1 both on the face and on what lies
  // round the button (the toolkit draws its mark on the button's edge, where
  // a panel's colour meets it). Known once for each face, surround,
  // selection colour and kind of button.
  bool toolkitFocusReads(const QStyleOptionButton& button) const {
    const QColor face = button.palette.color(QPalette::Button);
    const QColor around = button.palette.color(QPalette::Window);
    const QColor highlight = button.palette.color(QPalette::Highlight);
    const bool isDefault = button.features & QStyleOptionButton::DefaultButton;
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(face.rgb())
                            .arg(around.rgb())
                            .arg(highlight.rgb())
                            .arg(isDefault);
    const auto known = focusReads_.constFind(key);
    if (known != focusReads_.cend()) return *known;

    QStyleOptionButton probe = button;
    probe.rect = QRect(0, 0, kProbeWidth, kProbeHeight);
    auto drawn = [&](bool focused) {
      QImage image(probe.rect.size(), QImage::Format_RGB32);
      image.fill(button.palette.color(QPalette::Window));
      probe.state.setFlag(State_HasFocus, focused);
      QPainter painter(&image);
      QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &probe, &painter, nullptr);
      return image;
    };
    const QImage focused = drawn(true), unfocused = drawn(false);
    int readable = 0;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if (const QColor drawnThere(focused.pixel(x, y));
            focused.pixel(x, y) != unfocused.pixel(x, y) &&
            platform::contrastRatio(drawnThere, face) >= 3 &&
            platform::contrastRatio(drawnThere, around) >= 3)
          ++readable;
    const bool reads = readable >= kLineOfPixels;
    focusReads_.insert(key, reads);
    return reads;
  }

  // The focus frame's colour: the selection colour as far as it reads on
  // the face, and darkened or lightened further where it would not read on
  // the panel round the button too, as long as the face still allows.
  static QColor frameColor(const QPalette& colours) {
    const QColor face = colours.color(QPalette::Button);
    const QColor around = colours.color(QPalette::Window);
    const QColor onFace = platform::focusMarkColor(colours.color(QPalette::Highlight), face);
    if (platform::contrastRatio(onFace, around) >= 3) return onFace;
    const QColor onBoth = platform::readableTint(onFace, around, 3);
    return platform::contrastRatio(onBoth, face) >= 3 ? onBoth : onFace;
  }

  mutable QHash<QString, bool> focusReads_;
  static constexpr int kFocusInset = 3;   // the focus frame's distance from the edge
  static constexpr int kProbeWidth = 60;  // the button drawn to see the toolkit's focus
  static constexpr int kProbeHeight = 24;
  static constexpr int kLineOfPixels = 12;  // a mark a person sees
  static constexpr int kMargin = 2;         // pixels between the border and the controls
  static constexpr int kIndent = 6;         // the caption's place along the top line
  static constexpr int kGap = 2;            // clear line on each side of the caption
};

// Makes it the application's style; the colours stay the application's.
inline void useProgramStyle() {
  const QPalette colours = QApplication::palette();
  QApplication::setStyle(new ProgramStyle);
  QApplication::setPalette(colours);
}

}  // namespace shared_ui
