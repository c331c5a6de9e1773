#pragma once
// Resizes and moves a window's controls with the window, in proportion to
// the window's size against its design size; fonts follow the smaller of
// the two proportions. Switched off, the controls keep their design size.
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace shared_ui {

// Twips to pixels for a rectangle, each edge rounded where it stands.
QRect twipsRect(int left, int top, int width, int height);

class ElasticLayout {
 public:
  explicit ElasticLayout(QSize designTwips) : design_(designTwips) {}

  // How tall a control stands: its design height stretched with the
  // window, or the height its face needs (its size hint in its stretched
  // font), centred in its stretched design row, for a text line that must
  // stand exactly under another one and level with its neighbours.
  enum class Height { Stretched, Own };
  // `designTwips` is the control's place in its parent at the design size.
  void add(QWidget* control, QRect designTwips, Height height = Height::Stretched);
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  // Lays the controls out for a window of `currentTwips`.
  void apply(QSize currentTwips);

 private:
  struct Item {
    QPointer<QWidget> control;
    QRect design;
    double pointSize;
    Height height;
  };
  QSize design_;
  bool enabled_ = true;
  std::vector<Item> items_;
};

}  // namespace shared_ui
