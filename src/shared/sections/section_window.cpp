#include "shared/sections/section_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QToolBar>

#include <algorithm>

#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/events.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/window_color_ui.h"
#include "shared/ui/main_background.h"
#include "shared/ui/section_frame.h"
#include "shared/ui/typing_rules.h"
#include "shared/help_link.h"

namespace sections {

// The one filter of the application that previews events for the section
// windows: each key and mouse release goes to the window it happens in.
class SectionEvents : public QObject {
 public:
  static void install() {
    // Made once per application; it goes with the application.
    static QPointer<SectionEvents> events;
    if (events) return;
    events = new SectionEvents(qApp);
    qApp->installEventFilter(events);
    // Typing a box refuses is told on the status bar of the box's window.
    auto windowOf = [](QWidget* box) -> SectionToolbars* {
      auto* window = qobject_cast<SectionWindow*>(box->window());
      return window && window->StatusBar1 ? &window->toolbars() : nullptr;
    };
    shared_ui::typing::setRefusalNotice({.show =
                                             [windowOf](QWidget* box, const QString& why) {
                                               SectionToolbars* bars = windowOf(box);
                                               if (bars) bars->showNotice(why);
                                               return bars != nullptr;
                                             },
                                         .end =
                                             [windowOf](QWidget* box) {
                                               if (SectionToolbars* bars = windowOf(box))
                                                 bars->endNotice();
                                             }});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Resize:
      case QEvent::WindowActivate: break;
      default: return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* window = qobject_cast<SectionWindow*>(widget->window());
    if (!window) return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonRelease) {
      if (!passed_.firstSight(widget, event)) return false;
    }
    return window->previewEvent(widget, event);
  }

 private:
  using QObject::QObject;
  platform::PassedUpGuard passed_;
};

SectionWindow::SectionWindow(SectionId which, const char* objectName)
    : vsElasticLight1(QSize(kDesignWidth, kDesignHeight)), which_(which) {
  setObjectName(QString::fromLatin1(objectName));
  Form = new QWidget(this);
  Form->setObjectName(QStringLiteral("Form"));
  QFont f = Form->font();
  f.setPointSizeF(8);
  Form->setFont(f);
  setCentralWidget(Form);
  resize(800, 600);
  SectionEvents::install();
}

SectionWindow::~SectionWindow() = default;

void SectionWindow::buildFrame(QWidget* mainPanel, QMenu* options, SectionToolbars::Hooks hooks) {
  mainPanel_ = mainPanel;
  options_ = options;
  Image1 = new QLabel(Form);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAccessibleName(QStringLiteral("Background picture"));
  Image1->setScaledContents(true);
  Image1->hide();
  Image1->lower();

  hooks.mainPanel = mainPanel;
  hooks.exit = [this] { mOe_Click(); };
  hooks.help = [this] { mH_Click(); };
  hooks.caption = [this] { return windowTitle(); };
  toolbars_ = new SectionToolbars(Form, which_, hooks);
  Toolbar1 = toolbars_->Toolbar1;
  Toolbar2 = toolbars_->Toolbar2;
  Toolbar3 = toolbars_->Toolbar3;
  StatusBar1 = toolbars_->StatusBar1;
  // The status bar keeps the desktop's colours over any background.
  StatusBar1->setAutoFillBackground(true);
  keepDesktopColours(StatusBar1, {QPalette::Window, QPalette::WindowText});

  frame_ = new shared_ui::SectionFrame(this, [this] { Form_Activate(); });
}

QRect SectionWindow::design(QWidget* control, int left, int top, int width, int height,
                            shared_ui::ElasticLayout::Height stretch) {
  QRect r(left, top, width, height);
  vsElasticLight1.add(control, r, stretch);
  return r;
}

void SectionWindow::addPopupControls(std::initializer_list<QWidget*> controls) {
  for (QWidget* w : controls) popupControls_.emplace_back(w);
}

void SectionWindow::addOwnMouseControls(std::initializer_list<QWidget*> controls) {
  for (QWidget* w : controls) ownMouseControls_.emplace_back(w);
}

void SectionWindow::Show() {
  if (!loaded_) {
    // The controls as built, before any load put a value in them.
    if (!designValues_.taken()) {
      designValues_.take(Form, {Toolbar1, Toolbar2, Toolbar3, StatusBar1});
      designFocus_ = focusWidget();
    }
    restoreFocus();
    restoreDesignState();
    Form_Load();
  }
  show();
  raise();
  activateWindow();
}

void SectionWindow::restoreFocus() {
  // The window is hidden and not active: the focus is only remembered for
  // its next activation, so no control hears of this.
  if (QWidget* last = focusWidget(); last && last != designFocus_) last->clearFocus();
  if (designFocus_) designFocus_->setFocus(Qt::OtherFocusReason);
}

void SectionWindow::frameLoadSteps() {
  vsElasticLight1.setEnabled(HINFO1::ScreenMode != 9);
  frame_->takeMainScreenPlace();
  Image1->setGeometry(Form->rect());
  shared_ui::applyMainBackground(Form, Image1, HINFO1::MainBackground);
  Image1->lower();
  platform::doEvents();
  toolbars_->loadSteps();
  vsElasticLight1.apply(QSize(platform::pixelsToTwips(Form->width()),
                              platform::pixelsToTwips(Form->height())));
  // A load while the window shows (another cookbook, new titles) gets no
  // activation after it: the main panel and the window's own panels go back
  // where the activation put them, under the top toolbar, not at their
  // design places that the layout has just given them.
  if (isVisible()) {
    placeMainPanel();
    placePanels();
  }
}

void SectionWindow::placeMainPanel() {
  // In the window's own face, which has the main screen's size less what the
  // window's frame takes more than the main screen's (a maximised main
  // screen's frame has no borders), as a resize places it.
  toolbars_->placeMainPanel(
      toolbars_->values().activationCorrection,
      QSize(platform::pixelsToTwips(width()), platform::pixelsToTwips(height())));
}

void SectionWindow::finishActivation(const std::function<void()>& showPanels) {
  platform::doEvents();
  if (shared_ui::namesPicture(HINFO1::MainBackground)) Image1->show();
  toolbars_->activationSteps();
  if (showPanels) showPanels();
  platform::doEvents();
  HINFO1::ShowDefaultPointer();
}

void SectionWindow::Form_GotFocus() { frame_->hideMainScreen(); }

void SectionWindow::Form_Unload() {
  loaded_ = false;
  unloading_ = true;
  hide();
  unloading_ = false;
  designValues_.restore();
  frame_->giveMainScreenBack();
}

void SectionWindow::closeEvent(QCloseEvent* event) {
  // The close box is the window's Exit, with its questions.
  event->ignore();
  if (!unloading_) mOe_Click();
}

QString SectionWindow::familyCaption(const QString& design) {
  if (HINFO1::FamilyName.empty()) return design;
  return platform::fromCp1252(HINFO1::FamilyName) + QLatin1Char(' ') + design;
}

void SectionWindow::mH_Click() { WindowHelp(helpTopic()); }

void SectionWindow::Form_KeyDown(int keyCode) {
  if (keyCode == platform::key::F1) WindowHelp(helpTopic());
}

void SectionWindow::Form_KeyPress(int&) {}

void SectionWindow::Form_MouseUp(int button) {
  if (button == platform::mouse::Right && options_ && options_->isEnabled()) ShowOptionsPopup();
}

void SectionWindow::ShowOptionsPopup() {
  popupOpening();
  platform::doEvents();
  runPopup(options_, QCursor::pos());
  if (WindowClosedByExit != 9) popupClosed();
  WindowClosedByExit = 0;
}

void SectionWindow::runPopup(QMenu* menu, const QPoint& globalPos) { menu->exec(globalPos); }

bool SectionWindow::popupControl(const QWidget* w) const {
  if (w == this || w == Form || w == Image1 || w == mainPanel_) return true;
  return std::any_of(popupControls_.begin(), popupControls_.end(),
                     [w](const QPointer<QWidget>& p) { return p == w; });
}

bool SectionWindow::ownMouseControl(const QWidget* w) const {
  return std::any_of(ownMouseControls_.begin(), ownMouseControls_.end(),
                     [w](const QPointer<QWidget>& p) { return p && (p == w || p->isAncestorOf(w)); });
}

void SectionWindow::formResized() {
  vsElasticLight1.apply(QSize(platform::pixelsToTwips(Form->width()),
                              platform::pixelsToTwips(Form->height())));
  Image1->setGeometry(Form->rect());
  if (!loaded_) return;
  // Resized by hand, the window places its panel in its own face as the
  // activation places it in the main screen's, so the panel stays inside.
  toolbars_->placeMainPanel(toolbars_->values().activationCorrection,
                            QSize(platform::pixelsToTwips(width()), platform::pixelsToTwips(height())));
  placePanels();
}

bool SectionWindow::previewEvent(QWidget* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      if (receiver == Form) formResized();
      return false;
    case QEvent::WindowActivate:
      // A late activation of a window already closed must not hide the main screen.
      if (receiver == this && isVisible() && loaded_) Form_GotFocus();
      return false;
    default: break;
  }
  if (!isVisible()) return false;

  if (event->type() == QEvent::KeyPress) {
    const int code = platform::keyCode(static_cast<QKeyEvent*>(event));
    if (code == platform::key::F1) {
      Form_KeyDown(code);
      return true;
    }
    if (code != platform::key::Escape && code != platform::key::Return) return false;
    // An open list closes on Esc, and the window stays.
    if (code == platform::key::Escape && platform::controlTakesKey(receiver, static_cast<QKeyEvent*>(event)))
      return false;
    int ascii = code;
    Form_KeyPress(ascii);
    return ascii == 0;
  }

  const int button = platform::mouseButton(static_cast<QMouseEvent*>(event));
  if (button != platform::mouse::Right) return false;
  if (ownMouseControl(receiver)) return false;
  if (popupControl(receiver)) Form_MouseUp(button);
  // Controls without the popup keep the release to themselves.
  return true;
}

}  // namespace sections
