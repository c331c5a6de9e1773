#pragma once
// How the program's frames are drawn. The windows were laid out for frames
// whose caption stands on the border, at its top left, with the room for
// the frame's controls starting right under the caption; the toolkit's own
// look puts the caption above the border, which then runs through the
// frame's first row of controls.
//
// The focus reads on every control kind: where the toolkit's own focus mark
// does not read at 3:1 on what it is drawn on (a coloured panel round a
// command button, the edge of a text or combo box where it meets the panel
// the box stands on, a list's or calendar's chosen item; a default button,
// already outlined as a focused one is), and always round a check box's or
// option button's caption and on the edge of a box of several lines, which
// the toolkit does not mark, the control is drawn as it is without the
// focus and takes a focus frame of the style's own, in a colour that reads
// there. A control held beside a shown panel is drawn as the toolkit draws
// it disabled (held_look.h). Everything else keeps the toolkit's look.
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
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <vector>

#include "platform/contrast.h"
#include "shared/ui/held_look.h"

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
    if (drawnHeld(widget) && (option->state & State_Enabled))
      return asDisabled(option, [&](const QStyleOption* o) {
        drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, widget);
      });
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && combo && (option->state & State_HasFocus)) {
      // The box's edge meets the panel outside and the box's face inside.
      const QPalette& colours = option->palette;
      const std::vector<QColor> edge = edgeSurfaces(
          widget, colours, colours.color(combo->editable ? QPalette::Base : QPalette::Button));
      const auto draw = [&](QPainter* painter, const QStyleOptionComboBox* o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
      };
      if (toolkitFocusReads(combo->editable ? "combo box with a text line" : "combo box", *combo,
                            edge, draw, {}, true, edge.front()))
        return draw(p, combo);
      QStyleOptionComboBox plain = *combo;
      plain.state &= ~State_HasFocus;
      draw(p, &plain);
      drawFocusFrame(p, option->rect, markColor(colours, edge));
      return;
    }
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

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                   const QWidget* widget) const override {
    if (drawnHeld(widget) && (option->state & State_Enabled))
      return asDisabled(option, [&](const QStyleOption* o) { drawControl(element, o, p, widget); });
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if ((element != CE_CheckBox && element != CE_RadioButton) || !button || !keyboardFocus(option)) {
      QProxyStyle::drawControl(element, option, p, widget);
      return;
    }
    // The mark stands round the caption, on the panel, where it shows even
    // when the box or circle does not (the toolkit's pale frame there never
    // reads; its outlined box or circle alone would not do).
    QStyleOptionButton plain = *button;
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &plain, p, widget);
    const SubElement around = element == CE_CheckBox ? SE_CheckBoxFocusRect : SE_RadioButtonFocusRect;
    drawFocusFrame(p, subElementRect(around, button, widget),
                   markColor(option->palette, {option->palette.color(QPalette::Window)}));
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
    if (drawnHeld(widget) && (option->state & State_Enabled))
      return asDisabled(option,
                        [&](const QStyleOption* o) { drawPrimitive(element, o, p, widget); });
    const auto draw = [&](QPainter* painter, const QStyleOption* o) {
      QProxyStyle::drawPrimitive(element, o, painter, widget);
    };
    const QPalette& colours = option->palette;
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus)) {
      // The box's edge meets the panel outside and the box's own colour inside.
      const std::vector<QColor> edge = edgeSurfaces(widget, colours, colours.color(QPalette::Base));
      if (toolkitFocusReads("text box", *option, edge, draw, {}, true, edge.front()))
        return draw(p, option);
      QStyleOption plain = *option;
      plain.state &= ~State_HasFocus;
      draw(p, &plain);
      drawFocusFrame(p, option->rect, markColor(colours, edge));
      return;
    }
    if (element == PE_Frame && (option->state & State_HasFocus) && severalLines(widget)) {
      // The toolkit marks no focus on a box of several lines: the frame
      // takes the mark one-line boxes take where theirs does not read.
      draw(p, option);
      drawFocusFrame(
          p, option->rect,
          markColor(colours, edgeSurfaces(widget, colours, colours.color(QPalette::Base))));
      return;
    }
    if (element == PE_FrameFocusRect && (option->state & State_Item)) {
      // An item's mark stands on the item: the selection's colour where it is chosen.
      const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
      const QColor highlight = colours.color(QPalette::Highlight);
      const QColor item = focus && focus->backgroundColor == highlight ? highlight : colours.color(QPalette::Base);
      if (focus && toolkitFocusReads("item", *focus, {item}, draw)) return draw(p, option);
      drawFocusFrame(p, option->rect, markColor(colours, {item}));
      return;
    }
    draw(p, option);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || !button ||
        (button->features & QStyleOptionButton::Flat))
      return;
    if (!keyboardFocus(option)) return;
    // The face, and what lies round the button (the toolkit draws its mark
    // on the button's edge, where a panel's colour meets it).
    const std::vector<QColor> surfaces{colours.color(QPalette::Button), colours.color(QPalette::Window)};
    const QString kind = button->features & QStyleOptionButton::DefaultButton ? "default button" : "button";
    if (toolkitFocusReads(kind, *button, surfaces, draw, QSize(kProbeWidth, kProbeHeight))) return;
    // A line just inside the button's edge.
    drawFocusFrame(p, option->rect.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                   markColor(colours, surfaces));
  }

 private:
  // What a box's edge meets outside, with `inside` (the box's own colour)
  // after: beyond each side, the nearest widget round the box that draws
  // its own background there, which a box's own colours (a white box, one
  // that turns yellow with the focus) do not change; the box's own window
  // colour where there is none.
  static std::vector<QColor> edgeSurfaces(const QWidget* box, const QPalette& own,
                                          const QColor& inside) {
    std::vector<QColor> out;
    auto add = [&](const QColor& c) {
      if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    if (box) {
      const QRect r = box->rect();
      for (const QPoint beyond :
           {QPoint(r.center().x(), r.top() - 1), QPoint(r.center().x(), r.bottom() + 1),
            QPoint(r.left() - 1, r.center().y()), QPoint(r.right() + 1, r.center().y())})
        for (const QWidget* w = box->parentWidget(); w; w = w->parentWidget())
          if ((w->autoFillBackground() || w->isWindow()) &&
              w->rect().contains(box->mapTo(w, beyond))) {
            add(w->palette().color(w->backgroundRole()));
            break;
          }
    }
    if (out.empty()) add(own.color(QPalette::Window));
    add(inside);
    return out;
  }

  // A box of several lines (its frame is drawn round its text).
  static bool severalLines(const QWidget* widget) {
    return widget && (widget->inherits("QPlainTextEdit") || widget->inherits("QTextEdit"));
  }

  // `draw` with a copy of `option` that reads as a disabled control's. An
  // option of a kind not listed here is drawn as it is (its colours are
  // the disabled ones all the same).
  template <class Draw>
  static void asDisabled(const QStyleOption* option, const Draw& draw) {
    asDisabledOf<QStyleOptionButton, QStyleOptionComboBox, QStyleOptionSpinBox, QStyleOptionSlider,
                 QStyleOptionToolButton, QStyleOptionFrame, QStyleOptionViewItem,
                 QStyleOptionHeaderV2, QStyleOptionHeader, QStyleOptionFocusRect,
                 QStyleOptionMenuItem, QStyleOptionTab, QStyleOptionProgressBar,
                 QStyleOptionGroupBox, QStyleOption>(option, draw);
  }

  template <class Option, class... Others, class Draw>
  static void asDisabledOf(const QStyleOption* option, const Draw& draw) {
    if (option->type == Option::Type && option->version >= Option::Version) {
      Option disabled = *static_cast<const Option*>(option);
      disabled.state &= ~State_Enabled;
      disabled.state &= ~State_MouseOver;
      disabled.palette.setCurrentColorGroup(QPalette::Disabled);
      draw(&disabled);
    } else if constexpr (sizeof...(Others) > 0) {
      asDisabledOf<Others...>(option, draw);
    } else {
      draw(option);
    }
  }

  static bool keyboardFocus(const QStyleOption* option) {
    return (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
  }

  // Whether the toolkit's style by itself shows the focus of a `kind` of
  // control drawn by `draw` with `option`: drawn once with the focus and
  // once without, at `size` (the option's own by default) on `ground`, what
  // the control stands on (the option's window colour by default), the
  // pixels that change (on a box, those of its edge, where it
  // meets the panel), a line's worth of them reading at 3:1 on each of
  // `surfaces` where the same pixel without the focus did not. Known once
  // for each kind, colours and size.
  template <class Option, class Draw>
  bool toolkitFocusReads(const QString& kind, const Option& option,
                         const std::vector<QColor>& surfaces, const Draw& draw, QSize size = {},
                         bool edgeOnly = false, QColor ground = {}) const {
    if (!size.isValid()) size = option.rect.size();
    const QPalette& colours = option.palette;
    // Checked or not, enabled or not, and so on: all but the focus.
    const auto drawnState = static_cast<int>(option.state & ~(State_HasFocus | State_KeyboardFocusChange));
    QString key = QStringLiteral("%1 %2x%3 %4 %5").arg(kind).arg(size.width()).arg(size.height())
                      .arg(drawnState).arg(colours.color(QPalette::Highlight).rgb());
    for (const QColor& c : surfaces) key += QStringLiteral(" %1").arg(c.rgb());
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
      key += QStringLiteral(" %1").arg(colours.color(role).rgb());
    if (!ground.isValid()) ground = colours.color(QPalette::Window);
    key += QStringLiteral(" on %1").arg(ground.rgb());
    const auto known = focusReads_.constFind(key);
    if (known != focusReads_.cend()) return *known;

    Option probe = option;
    probe.rect = QRect(QPoint(0, 0), size);
    auto drawn = [&](bool focused) {
      QImage image(size, QImage::Format_RGB32);
      image.fill(ground);
      probe.state.setFlag(State_HasFocus, focused);
      QPainter painter(&image);
      draw(&painter, &probe);
      return image;
    };
    const QImage focused = drawn(true), unfocused = drawn(false);
    auto readsOnEach = [&](QRgb pixel) {
      for (const QColor& surface : surfaces)
        if (platform::contrastRatio(QColor(pixel), surface) < 3) return false;
      return true;
    };
    const QRect inside = QRect(QPoint(0, 0), size).adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    int readable = 0;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if ((!edgeOnly || !inside.contains(x, y)) && focused.pixel(x, y) != unfocused.pixel(x, y) &&
            readsOnEach(focused.pixel(x, y)) && !readsOnEach(unfocused.pixel(x, y)))
          ++readable;
    const bool reads = readable >= kLineOfPixels;
    focusReads_.insert(key, reads);
    return reads;
  }

  // A focus mark's colour: the selection colour as far as it reads on the
  // first of the `surfaces` it is drawn on, and darkened or lightened
  // further where it would not read on the others too, as long as a colour
  // reads on all of them.
  static QColor markColor(const QPalette& colours, const std::vector<QColor>& surfaces) {
    const QColor onFirst = platform::focusMarkColor(colours.color(QPalette::Highlight), surfaces.front());
    return platform::readableTintOnEach(onFirst, surfaces, 3).value_or(onFirst);
  }

  // A one-pixel line along the inside of `r`.
  static void drawFocusFrame(QPainter* p, const QRect& r, const QColor& colour) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(colour, 1));
    p->drawRect(r.adjusted(0, 0, -1, -1));
    p->restore();
  }

  mutable QHash<QString, bool> focusReads_;
  static constexpr int kFocusInset = 3;   // the focus frame's distance from the edge
  static constexpr int kEdgeWidth = 2;    // a box's edge, where the toolkit marks its focus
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
