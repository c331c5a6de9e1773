#pragma once
// A command button whose caption wraps onto several lines when it does not
// fit, as the 3D command buttons of the original screens do.
#include <QPushButton>

namespace shared_ui {

class WrapButton : public QPushButton {
 public:
  explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace shared_ui
