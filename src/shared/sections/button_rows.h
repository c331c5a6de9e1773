#pragma once
// A toolbar that shows every button it holds: what does not fit in one row
// goes on to the next, so a bar of many buttons never hides some behind an
// overflow button. Its height follows the width it is given.
#include <QToolBar>

#include <vector>

class QToolButton;

namespace sections {

class ButtonRowsToolBar : public QToolBar {
 public:
  explicit ButtonRowsToolBar(QWidget* parent);

  // The button that shows `action`; nullptr for an action not on the bar.
  QToolButton* buttonFor(const QAction* action) const;
  // The rows the visible buttons take at `width`, at least one.
  int rowsAt(int width) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void actionEvent(QActionEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize buttonSize() const;
  int margin() const;
  int spacing() const;
  int perRow(int width) const;
  int visibleCount() const;
  void placeButtons();

  std::vector<QToolButton*> buttons_;  // in the order of the bar's actions
};

}  // namespace sections
