/*
 * Builds the main screen for a test, loading it before it is shown and reporting its activation by
 * hand, and writes the pictures that serve as backgrounds.
 */
#include "shell_fixture.h"

#include <QImage>

#include "platform/activation.h"

TestStartfrm& ShellFixture::start(bool show) {
  // The tracker is shared by the whole process, so an earlier test's state is cleared first.
  platform::ActivationTracker::instance().reset();
  form = std::make_unique<TestStartfrm>([this] { return screen; }, [this] { return dateFormat; });
  form->setProgramEnd([f = form.get()] { ++f->exits; });
  form->Form_Load();
  if (show) {
    form->show();
    settle();
    platform::ActivationTracker::instance().windowActivated(form.get());
    settle();
  }
  return *form;
}

void ShellFixture::writePicture(const std::string& name, int width) const {
  QImage img(width, 9, QImage::Format_RGB32);
  img.fill(Qt::darkRed);
  img.save(QString::fromStdString(folder.file(name)), "JPG");
}
