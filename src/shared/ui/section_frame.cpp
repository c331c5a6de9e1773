#include "shared/ui/section_frame.h"

#include <QWidget>

#include "platform/activation.h"
#include "platform/events.h"

namespace shared_ui {
namespace {
QPointer<QWidget>& mainScreen() {
  static QPointer<QWidget> w;
  return w;
}
}  // namespace

void MainScreen::install(QWidget* w) { mainScreen() = w; }

QWidget* MainScreen::window() { return mainScreen().data(); }

SectionFrame::SectionFrame(QWidget* section, std::function<void()> formActivate)
    : QObject(section), section_(section), activate_(std::move(formActivate)) {
  platform::ActivationTracker::instance().registerForm(section, activate_);
}

void SectionFrame::takeMainScreenPlace() {
  QWidget* main = MainScreen::window();
  if (!main || !section_) return;
  section_->move(main->pos());
  section_->resize(main->size());
}

void SectionFrame::hideMainScreen() {
  QWidget* main = MainScreen::window();
  if (main && main->isVisible()) main->hide();
}

void SectionFrame::giveMainScreenBack() {
  QWidget* main = MainScreen::window();
  if (!main || !section_) return;
  const auto state = main->windowState();
  if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    main->move(section_->pos());
  main->show();
  platform::doEvents();
  // The section is unloaded, so the main screen's becoming active counts as
  // a return from another form even before the window system says so.
  auto& tracker = platform::ActivationTracker::instance();
  tracker.unregisterForm(section_);
  tracker.registerForm(section_, activate_);
  main->activateWindow();
  tracker.windowActivated(main);
}

}  // namespace shared_ui
