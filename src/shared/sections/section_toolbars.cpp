/*
 * Builds the bars docked around a section window, turns their clicks into calls of the commands
 * the window hands in, and positions the window's main panel from the bars' geometry. Button
 * actions and status panel clicks arrive by number at the click handlers, which look up the button
 * tables and run the matching hook. Loading applies the disabled buttons and the shared
 * TopToolbarHidden flag; activation then restores the stored button order and the caption. Each
 * change to the top toolbar's rows or visibility has to be followed by docking again, because the
 * side bars and the main panel take their place from its current height.
 */
#include "shared/sections/section_toolbars.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "platform/accessible_button.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/registry.h"
#include "platform/units.h"
#include "shared/help_link.h"
#include "shared/hinfo1.h"
#include "shared/sections/button_rows.h"
#include "shared/sections/toolbar_icons.h"
#include "shared/settings_store.h"
#include "shared/ui/covering_panel.h"

namespace sections {

// ---- StatusBar ----

StatusBar::StatusBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  // Slots are counted from 0 here, while object names, signals and the accessors count from 1.
  // Only the first label gets a stretch factor, so it takes the spare width and the restore panels
  // stay as wide as their text.
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("StatusBar1.Panels(%1)").arg(i + 1));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->installEventFilter(this);
    layout->addWidget(label, i == 0 ? 1 : 0);
    panels_[i] = label;
    // The restore panels act on a click; the first shows the status text.
    if (i > 0) platform::readAsPushButton(label, [this, i] { emit panelClicked(i + 1); });
  }
  setPanelText(2, QString::fromLatin1(kRestoreTopToolbar));
  setPanelText(3, QString::fromLatin1(kRestoreSideToolbars));
  setPanelVisible(2, false);
  setPanelVisible(3, false);
}

QSize StatusBar::sizeHint() const {
  const QLabel* first = panels_[0];
  const QMargins m = layout()->contentsMargins();
  // The height is added up from the first label's font and frame and not taken from the layout,
  // whose own hint would vary with which labels are hidden. Only the width still comes from the
  // base class.
  const int height = first->fontMetrics().height() + 2 * first->frameWidth() + m.top() + m.bottom() +
                     2 * frameWidth();
  return {QFrame::sizeHint().width(), height};
}

// The range check for the other panel accessors: a number outside 1 to 3 gives nullptr, which they
// turn into an empty text, false or no action.
QLabel* StatusBar::panel(int index) const {
  return index >= 1 && index <= 3 ? panels_[index - 1] : nullptr;
}

QString StatusBar::panelText(int index) const {
  auto* p = panel(index);
  return p ? p->text() : QString();
}

void StatusBar::setPanelText(int index, const QString& text) {
  if (auto* p = panel(index)) {
    p->setText(text);
    // The restore panels tell what a click does; panel 1 shows its text.
    if (index > 1) p->setToolTip(text);
    p->setAccessibleName(text);
  }
}

void StatusBar::setPanelVisible(int index, bool visible) {
  if (auto* p = panel(index)) p->setVisible(visible);
}

bool StatusBar::panelVisible(int index) const {
  auto* p = panel(index);
  // isHidden() reads the label's own state, so a panel switched on counts as visible even before
  // its window is on screen.
  return p && !p->isHidden();
}

// Watches the three labels, which have no click signal of their own. A left release is reported as
// the panel's number, and the event still goes on to the label.
bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::LeftButton) {
      for (int i = 0; i < 3; ++i)
        if (watched == panels_[i]) emit panelClicked(i + 1);
    }
  }
  return QFrame::eventFilter(watched, event);
}

// ---- SectionToolbars ----

SectionToolbars::SectionToolbars(QWidget* window, SectionId which, Hooks hooks)
    : QObject(window), window_(window), values_(sectionToolbarValues(which)), hooks_(std::move(hooks)) {
  auto makeBar = [&](const char* name, Qt::Orientation orientation) {
    // The top bar shows all its buttons, in as many rows as the width needs.
    QToolBar* bar = orientation == Qt::Horizontal ? new ButtonRowsToolBar(window) : new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAccessibleName(QString::fromLatin1(name));
    bar->setOrientation(orientation);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
  };
  Toolbar1 = makeBar("Toolbar1", Qt::Horizontal);
  // Small enough for the 49 buttons to take two rows on the smaller
  // screen's 800 pixels, which leave room for the main panel below them.
  Toolbar1->setIconSize(QSize(20, 20));
  Toolbar2 = makeBar("Toolbar2", Qt::Vertical);
  Toolbar3 = makeBar("Toolbar3", Qt::Vertical);
  StatusBar1 = new StatusBar(window);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  shared_ui::leaveInReachBesidePanels(StatusBar1);

  for (int i = 1; i <= kTopButtonCount; ++i) {
    const QString tip = QString::fromLatin1(sections::topButton(i).tooltip);
    // The action belongs to this object and not to the toolbar, so RestoreToolbar can take it off
    // the bar and add it again without destroying it.
    auto* action = new QAction(topButtonIcon(i), tip, this);
    action->setObjectName(QStringLiteral("Toolbar1.Buttons(%1)").arg(i));
    action->setToolTip(tip);
    connect(action, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
    Toolbar1->addAction(action);
    topRows()->buttonFor(action)->setObjectName(action->objectName());
    top_.push_back(action);
  }
  for (size_t i = 0; i < values_.side.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const QString tip = QString::fromLatin1(values_.side[i].tooltip);
    auto* action = new QAction(sideButtonIcon(tip), tip, this);
    action->setObjectName(QStringLiteral("Toolbar2.Buttons(%1)").arg(index));
    action->setToolTip(tip);
    connect(action, &QAction::triggered, this, [this, index] { Toolbar2_ButtonClick(index); });
    Toolbar2->addAction(action);
    // The tool button exists only once its action has been added, so the naming has to follow
    // addAction.
    Toolbar2->widgetForAction(action)->setObjectName(action->objectName());
    side_.push_back(action);
  }
  connect(StatusBar1, &StatusBar::panelClicked, this,
          [this](int panel) { StatusBar1_PanelClick(panel); });

  // The window is watched for resizing and the top toolbar for being shown or hidden; either one
  // moves the bars.
  window_->installEventFilter(this);
  Toolbar1->installEventFilter(this);
  dock();
}

SectionToolbars::~SectionToolbars() {
  if (window_) window_->removeEventFilter(this);
}

QAction* SectionToolbars::topButton(int index) const {
  return index >= 1 && index <= kTopButtonCount ? top_[index - 1] : nullptr;
}

QAction* SectionToolbars::sideButton(int index) const {
  return index >= 1 && index <= sideButtonCount() ? side_[index - 1] : nullptr;
}

void SectionToolbars::setSideButtonEnabled(int index, bool enabled) {
  if (auto* a = sideButton(index)) a->setEnabled(enabled);
}

void SectionToolbars::setStatusText(const QString& text) {
  // Forgetting the saved text makes this one final: a later endNotice finds nothing to put back.
  beforeNotice_.reset();
  StatusBar1->setPanelText(1, text);
}

void SectionToolbars::showNotice(const QString& text) {
  // Only the first of several notices saves the text beneath. With "Menu" showing, notices "A" and
  // then "B" still leave "Menu" saved, so endNotice returns to that and not to "A".
  if (!beforeNotice_) beforeNotice_ = statusText();
  notice_ = text;
  StatusBar1->setPanelText(1, text);
}

void SectionToolbars::endNotice() {
  // The comparison also covers a text written straight to the status bar, past setStatusText: it
  // differs from the notice and is left alone.
  if (beforeNotice_ && statusText() == notice_) StatusBar1->setPanelText(1, *beforeNotice_);
  beforeNotice_.reset();
}

QString SectionToolbars::statusText() const { return StatusBar1->panelText(1); }

QString SectionToolbars::caption() const {
  return hooks_.caption ? hooks_.caption() : window_->windowTitle();
}

// The index must be 1 to 49, as it goes to the button table unchecked. Section buttons all run the
// same Exit command; which one was pressed is kept only in ToolbarButtonIndex.
void SectionToolbars::Toolbar1_ButtonClick(int index) {
  ToolbarButtonIndex = static_cast<int16_t>(index);
  switch (sections::topButton(index).press) {
    case TopPress::Section:
      setStatusText(QString::fromLatin1(kStatusLoading));
      // A cancelled save question keeps the window open with "Loading" shown.
      if (hooks_.exit) hooks_.exit();
      break;
    case TopPress::WebSite:
      setStatusText(QString::fromLatin1(kStatusLaunchingWebSite));
      WebSiteLink(shared::webSiteAddressWithScheme());
      // The status goes back to the window's caption, not to whatever text was there before the
      // press.
      setStatusText(caption());
      break;
    case TopPress::Help:
      if (hooks_.help) hooks_.help();
      break;
    case TopPress::Exit:
      if (hooks_.exit) hooks_.exit();
      break;
    case TopPress::Nothing:
      break;
  }
}

void SectionToolbars::Toolbar2_ButtonClick(int index) {
  if (values_.hasPrintPanel && hooks_.printPanelVisible && hooks_.printPanelVisible()) {
    platform::desktop().beep();
    return;
  }
  // Checked against the commands the window supplied, not the buttons in its table, so a button
  // without a command, or with an empty one, does nothing.
  if (index < 1 || index > static_cast<int>(hooks_.sideCommands.size())) return;
  if (const auto& command = hooks_.sideCommands[index - 1]) command();
}

void SectionToolbars::StatusBar1_PanelClick(int panel) {
  // The panel is recognised by its text, not its number. A click on another panel skips the
  // restore but still reaches the placement at the end.
  if (StatusBar1->panelText(panel) == QLatin1String(kRestoreTopToolbar)) {
    HINFO1::TopToolbarHidden = 0;
    Toolbar1->setVisible(true);
    Toolbar1->update();
    if (values_.restoresLayout) RestoreToolbar(kLayoutKey, kLayoutSubkey, kLayoutValue);
    platform::doEvents();
    // A store that cannot be written only means the next start hides the
    // toolbar again; the toolbar is back for this run either way.
    (void)SettingsStore::writeText(settings::TopToolbarSetting, "");
    HINFO1::TopToolbarHidden = 0;
    StatusBar1->setPanelVisible(2, false);
    dock();
  }
  // Places the panel's top only, without the window's correction and from the main screen's size;
  // its left edge stays where it was.
  if (!Toolbar1->isHidden()) placeMainPanelTop(0, QSize(HINFO1::MainWidth, HINFO1::MainHeight));
}

void SectionToolbars::loadSteps() {
  if (values_.ownSectionButton > 0) topButton(values_.ownSectionButton)->setEnabled(false);
  for (int i : kDisabledEverywhere) topButton(i)->setEnabled(false);
  // 99 is the value that means hidden. The restore panel appears together with the hiding, so the
  // user has a way to bring the toolbar back.
  if (HINFO1::TopToolbarHidden == 99) {
    Toolbar1->setVisible(false);
    StatusBar1->setPanelVisible(2, true);
  }
  dock();
  platform::doEvents();
}

void SectionToolbars::activationSteps() {
  Toolbar1->update();
  if (values_.restoresLayout) RestoreToolbar(kLayoutKey, kLayoutSubkey, kLayoutValue);
  // Comes through setStatusText, so a notice still pending from before the activation is dropped
  // as well.
  setStatusText(caption());
}

// Rebuilds the button order from a stored list. A missing or malformed entry returns before
// anything is removed, so the bar keeps its present order. With "1,28,47" the bar gets buttons 1,
// 28 and 47 in that order, followed by the other 46 hidden.
void SectionToolbars::RestoreToolbar(const char* key, const char* subkey, const char* value) {
  auto stored = platform::registry().value(key, subkey, value);
  if (!stored) return;
  auto order = parseToolbarLayout(*stored);
  if (!order) return;
  for (QAction* a : top_) Toolbar1->removeAction(a);
  // One slot more than there are buttons, so the numbers 1 to 49 index it directly; slot 0 stays
  // unused.
  std::vector<bool> shown(kTopButtonCount + 1, false);
  for (int i : *order) {
    Toolbar1->addAction(top_[i - 1]);
    // An earlier restore may have hidden this button, so it has to be switched on again.
    top_[i - 1]->setVisible(true);
    shown[i] = true;
  }
  // Buttons left out of the list stay on the bar as hidden actions, so the naming loop below still
  // finds a button for each of the 49.
  for (int i = 1; i <= kTopButtonCount; ++i) {
    if (shown[i]) continue;
    Toolbar1->addAction(top_[i - 1]);
    top_[i - 1]->setVisible(false);
  }
  for (QAction* a : top_) topRows()->buttonFor(a)->setObjectName(a->objectName());
  dock();
}

// The cast holds because makeBar creates this class for the horizontal bar, and Toolbar1 is the
// only horizontal one.
ButtonRowsToolBar* SectionToolbars::topRows() const { return static_cast<ButtonRowsToolBar*>(Toolbar1); }

namespace {
int32_t twips(int px) { return platform::pixelsToTwips(px); }
int toPixels(float tw) { return platform::twipsToPixels(static_cast<int32_t>(std::lround(tw))); }
}  // namespace

// Meant for a visible top toolbar, which both callers check first. Only the height of the face is
// used, and the panel's x is kept.
void SectionToolbars::placeMainPanelTop(int correction, QSize face) {
  QWidget* panel = hooks_.mainPanel;
  if (!panel) return;
  // The window's resize places the panel before the bars hear of it; the
  // top bar's rows, and so its height, follow the width it is docked at.
  dock();
  const float top = mainPanelTopUnderToolbar(face.height(), twips(panel->height()),
                                             twips(StatusBar1->height()), twips(Toolbar1->y()),
                                             twips(Toolbar1->height()), correction);
  // A bar of more rows than the formula allows for would otherwise lie over
  // the panel's first row of controls and take their clicks.
  panel->move(panel->x(), std::max(toPixels(top), Toolbar1->geometry().bottom() + 1));
}

void SectionToolbars::placeMainPanel(int correction, QSize face) {
  QWidget* panel = hooks_.mainPanel;
  if (!panel) return;
  if (!Toolbar1->isHidden()) {
    placeMainPanelTop(correction, face);
  } else {
    panel->move(panel->x(),
                toPixels(mainPanelTopWithoutToolbar(face.height(), twips(panel->height()))));
  }
  // Nor under the side command toolbar, whose buttons would take the
  // clicks meant for the panel's left edge.
  const int besideToolbar = Toolbar2->isHidden() ? 0 : Toolbar2->geometry().right() + 1;
  panel->move(std::max(toPixels(mainPanelLeft(face.width(), twips(panel->width()))), besideToolbar),
              panel->y());
}

// Lays the bars out from the window's present size. At 800 by 600, with a top bar of 50 and a
// status bar of 20, the side bars start at 50 and are 530 high. A hidden top bar still gets its
// geometry but takes no room, so the side bars then start at 0.
void SectionToolbars::dock() {
  const int w = window_->width(), h = window_->height();
  int top = 0;
  const int topHeight = Toolbar1->heightForWidth(w);
  Toolbar1->setGeometry(0, 0, w, topHeight);
  if (!Toolbar1->isHidden()) top = topHeight;
  const int statusHeight = StatusBar1->sizeHint().height();
  StatusBar1->setGeometry(0, h - statusHeight, w, statusHeight);
  // In a window shorter than its top and status bars together, the side bars shrink to nothing
  // instead of getting a negative height.
  const int sideHeight = std::max(0, h - statusHeight - top);
  Toolbar2->setGeometry(0, top, Toolbar2->sizeHint().width(), sideHeight);
  const int rightWidth = Toolbar3->sizeHint().width();
  Toolbar3->setGeometry(w - rightWidth, top, rightWidth, sideHeight);
}

bool SectionToolbars::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) dock();
  // These two events reach the toolbar when it is itself shown or hidden, even while its window is
  // not on screen, so the side bars are already in place when the window appears.
  if (watched == Toolbar1 && (event->type() == QEvent::ShowToParent ||
                              event->type() == QEvent::HideToParent))
    dock();
  return QObject::eventFilter(watched, event);
}

}  // namespace sections
