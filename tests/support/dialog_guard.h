#pragma once
// For a test that sends commands a window should refuse: a modal dialog of
// the program's that one of them opens would hold the test in its loop.
// While a DialogGuard lives, such a dialog (any but the one standing at its
// making) is closed as soon as it stands, and its title is recorded.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace testing_support {

class DialogGuard {
 public:
  DialogGuard() : standing_(QApplication::activeModalWidget()) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || m == standing_) return;
      opened.push_back(m->windowTitle().toStdString());
      if (auto* d = qobject_cast<QDialog*>(m))
        d->reject();
      else
        m->close();
    });
    timer_.start(20);
  }
  DialogGuard(const DialogGuard&) = delete;
  DialogGuard& operator=(const DialogGuard&) = delete;

  std::vector<std::string> opened;  // the titles of the dialogs closed

 private:
  QPointer<QWidget> standing_;
  QTimer timer_;
};

}  // namespace testing_support
