#pragma once
// Reading windows as a screen reader does, in-process: the accessibility
// tree through QAccessible::queryAccessibleInterface, and the events the
// program raises.
#include <QAccessible>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace testing_support {

// Records accessibility events while it lives. Offscreen, Qt's
// accessibility stays inactive and hands its events to the installed
// bridges only, so the events come through a bridge of the test program;
// where a screen reader has made it active they come through the update
// handler instead.
class AccessibilityEvents {
 public:
  struct Event {
    QAccessible::Event type;
    QPointer<QObject> object;
    int child;
    // For table changes: the kind and the first and last row and column.
    int change = -1;
    int firstRow = -1, lastRow = -1, firstColumn = -1, lastColumn = -1;
  };
  AccessibilityEvents();
  ~AccessibilityEvents();
  AccessibilityEvents(const AccessibilityEvents&) = delete;
  AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

  // The events so far, emptying the record; only those about `of` when given.
  std::vector<Event> take(const QObject* of = nullptr);

 private:
  friend void recordAccessibilityEvent(QAccessibleEvent* e);
  std::vector<Event> events_;
  QAccessible::UpdateHandler previous_;
};

// A window read through its accessibility tree, as far as it shows.
struct AccessibleReading {
  int controls = 0;  // controls a user can work, enabled and shown
  // Those of them without an accessible name, each as "objectName (role)"
  // with the names of the widgets it lies in.
  std::vector<std::string> unnamed;
  // Labels, buttons, check boxes, option buttons and frames read under
  // another text than the caption they show: a fixed name hides the text
  // the program writes there.
  std::vector<std::string> hiddenTexts;
  // Combo boxes and lists read under another name than their label (the
  // short label they were given, else the label that names them): their
  // value in its place, or nothing. Each as "path: \"name\" for \"label\"".
  std::vector<std::string> notNamedByLabel;
};
AccessibleReading readWindow(QWidget* window);

}  // namespace testing_support
