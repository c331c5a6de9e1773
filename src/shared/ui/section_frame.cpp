#include "shared/ui/section_frame.h"

#include <QEvent>
#include <QWidget>

#include <cmath>
#include <optional>

#include "platform/activation.h"
#include "platform/events.h"
#include "platform/outer_size.h"
#include "platform/units.h"
#include "shared/hinfo1.h"

namespace shared_ui {
namespace {
QPointer<QWidget>& mainScreen() {
  static QPointer<QWidget> w;
  return w;
}

QRect liveGeometry(const QWidget* w) {
  return QRect(platform::pixelsToTwips(w->x()), platform::pixelsToTwips(w->y()),
               platform::pixelsToTwips(w->width()), platform::pixelsToTwips(w->height()));
}

// Keeps the main screen's geometry while it shows; it sees the events before
// the main screen's own handlers, so they read the new value.
class ShownGeometryRecorder : public QObject {
 public:
  std::optional<QRect> shown;
  std::optional<QSize> shownOuter;  // pixels, frame and title bar included

  void watch(QWidget* w) {
    shown.reset();
    shownOuter.reset();
    if (watched_) watched_->removeEventFilter(this);
    watched_ = w;
    if (!w) return;
    w->installEventFilter(this);
    if (w->isVisible()) record();
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != watched_) return false;
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        if (watched_->isVisible()) record();
        break;
      case QEvent::Hide:
        // Its frame as it was last seen, before the window manager takes it away.
        shownOuter = watched_->frameGeometry().size();
        break;
      default: break;
    }
    return false;
  }

  void record() {
    shown = liveGeometry(watched_);
    shownOuter = watched_->frameGeometry().size();
  }

 private:
  QPointer<QWidget> watched_;
};

ShownGeometryRecorder& recorder() {
  static auto* r = new ShownGeometryRecorder();  // lives for the run
  return *r;
}
}  // namespace

void MainScreen::install(QWidget* w) {
  mainScreen() = w;
  recorder().watch(w);
}

QWidget* MainScreen::window() { return mainScreen().data(); }

QRect MainScreen::shownGeometry() {
  QWidget* w = mainScreen().data();
  if (!w) return QRect(0, 0, HINFO1::MainWidth, HINFO1::MainHeight);
  if (w->isVisible()) return liveGeometry(w);
  return recorder().shown.value_or(liveGeometry(w));
}

QSize MainScreen::shownOuterSize() {
  QWidget* w = mainScreen().data();
  if (!w) return {};
  if (w->isVisible()) return w->frameGeometry().size();
  return recorder().shownOuter.value_or(w->frameGeometry().size());
}

void MainScreen::centre(QWidget* w, int belowTwips, QSize outer) {
  using platform::pixelsToTwips;
  using platform::twipsToPixels;
  const QRect main = shownGeometry();
  if (!outer.isValid()) outer = w->size();
  const int width = pixelsToTwips(outer.width()), height = pixelsToTwips(outer.height());
  w->move(twipsToPixels(main.x() + HINFO1::MainWidth / 2 - width / 2),
          twipsToPixels(main.y() + HINFO1::MainHeight / 2 - height / 2 + belowTwips));
}

QSize MainScreen::giveShareOfOuterSize(QWidget* w, double widthShare, double heightShare) {
  using platform::pixelsToTwips;
  using platform::twipsToPixels;
  const QRect shown = shownGeometry();
  const QSize face(twipsToPixels(shown.width()), twipsToPixels(shown.height()));
  const QSize mainOuter = window() ? shownOuterSize() : face;
  const QSize outer(twipsToPixels(int(std::lround(pixelsToTwips(mainOuter.width()) * widthShare))),
                    twipsToPixels(int(std::lround(pixelsToTwips(mainOuter.height()) * heightShare))));
  // Until `w` is framed, its frame is taken to be the main screen's.
  platform::setOuterSize(w, outer, mainOuter - face);
  return outer;
}

SectionFrame::SectionFrame(QWidget* section, std::function<void()> formActivate)
    : QObject(section), section_(section), activate_(std::move(formActivate)) {
  platform::ActivationTracker::instance().registerForm(section, activate_);
}

void SectionFrame::takeMainScreenPlace() {
  QWidget* main = MainScreen::window();
  if (!main || !section_) return;
  const QRect shown = MainScreen::shownGeometry();
  section_->move(platform::twipsToPixels(shown.x()), platform::twipsToPixels(shown.y()));
  // The main screen's outer size, frame and title bar included: the
  // section's own frame then stands where the main screen's stood. Until the
  // section is framed, its frame is taken to be the main screen's.
  const QSize outer = MainScreen::shownOuterSize();
  const QSize face(platform::twipsToPixels(shown.width()), platform::twipsToPixels(shown.height()));
  platform::setOuterSize(section_, outer, outer - face);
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
