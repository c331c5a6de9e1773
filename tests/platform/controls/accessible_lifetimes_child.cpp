// A program's end with its windows still standing: their controls read
// through their accessibles, then the application goes, and Qt's
// accessibility cache deletes every interface it holds, in no set order.
// Prints "ended" and ends with 0 when that goes cleanly.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <cstdio>

#include "platform/controls/controls_accessible.h"

namespace {
// Stands past the application, as a program's windows may.
QWidget* standing = nullptr;
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  {
    QApplication app(argc, argv);
    platform::installControlAccessibility();
    standing = new QWidget;
    // Enough controls that the cache deletes Qt's own interface of one of
    // them before the one of ours that reads it, whatever its order.
    for (int i = 0; i < 40; ++i) {
      QWidget* control = i % 2
                             ? static_cast<QWidget*>(new QLabel(QStringLiteral("Amount"), standing))
                             : new QProgressBar(standing);
      control->setObjectName(QStringLiteral("control%1").arg(i));
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
      if (!read || !read->isValid() || read->object() != control) return 2;
      (void)read->text(QAccessible::Name);
      (void)read->state();
    }
    standing->show();
    QApplication::processEvents();
  }
  std::puts("ended");
  return 0;
}
