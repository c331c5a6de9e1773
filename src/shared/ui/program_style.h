#pragma once
// How the program's frames are drawn. The windows were laid out for frames
// whose caption stands on the border, at its top left, with the room for
// the frame's controls starting right under the caption; the toolkit's own
// look puts the caption above the border, which then runs through the
// frame's first row of controls. Everything else keeps the toolkit's look.
// Inline, so that the test programs draw as the program does without
// linking the window layers.
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionGroupBox>

#include <algorithm>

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

 private:
  static constexpr int kMargin = 2;  // pixels between the border and the controls
  static constexpr int kIndent = 6;  // the caption's place along the top line
  static constexpr int kGap = 2;     // clear line on each side of the caption
};

// Makes it the application's style; the colours stay the application's.
inline void useProgramStyle() {
  const QPalette colours = QApplication::palette();
  QApplication::setStyle(new ProgramStyle);
  QApplication::setPalette(colours);
}

}  // namespace shared_ui
