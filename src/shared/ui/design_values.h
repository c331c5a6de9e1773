#pragma once
// What a window's controls hold as designed, given back whole. The desktop
// made a window's controls anew at every load, so an opening never showed
// what the last one left; our windows live for the run, so their unload
// gives each control its designed value back instead, and the load then
// puts in what it always puts in. What is on screen is then what the window
// holds, and what a save would write.
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace shared_ui {

class DesignValues {
 public:
  // Records the values of the controls under `root` as they stand: the text
  // of entry boxes and labels, the marks of check boxes and option buttons,
  // the items and choice of lists and combo boxes, the cells of grids, and
  // which controls are hidden. The controls under `leave` (toolbars, status bar)
  // keep their own state and are not recorded.
  void take(QWidget* root, std::initializer_list<QWidget*> leave = {});
  bool taken() const { return taken_; }
  // Gives every recorded control its recorded value back, raising none of
  // its events, as a control made anew raises none.
  void restore() const;

 private:
  struct Control {
    QPointer<QWidget> widget;
    std::function<void(QWidget*)> restore;
  };
  std::vector<Control> controls_;
  bool taken_ = false;
};

}  // namespace shared_ui
