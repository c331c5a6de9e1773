/*
 * Runs the main window: a panel of nine buttons, a matching menu bar and a background picture,
 * with sections opened through functions supplied by setSectionOpener. The constructor builds
 * controls and menus; Form_Load then reads the saved display mode and applies it, and
 * Form_Activate centres and shows the panel each time the window becomes active.
 * HINFO1::ScreenMode, the two tick flags and the real window state have to agree, so menu choices
 * and window resizes both go through mOPF_Click or mOPS_Click, which save the mode and run
 * Form_Load again. Buttons and menu items share the same click handlers.
 */
#include "shell/startfrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/accessible_button.h"
#include "platform/activation.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/outer_size.h"
#include "platform/program_folder.h"
#include "platform/qt_units.h"
#include "platform/units.h"
#include "shared/help_link.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shared/ui/main_background.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/section_frame.h"
#include "shared/ui/typing_rules.h"
#include "shared/ui/wrap_button.h"
#include "shell/about1.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;
using shared_ui::twipsRect;

namespace {
// These sizes are in twips. At 15 twips to the pixel, the smaller display of 12000 by 9000 is 800
// by 600 pixels.
constexpr int kPanelWidth = 7425, kPanelHeight = 5275;
constexpr int kSmallWidth = 12000, kSmallHeight = 9000;
// A screen below either figure makes Fm1a show its warning.
constexpr int kMinScreenWidth = 9945, kMinScreenHeight = 7590;

// The face of the button panel: a warm card with a fine double rule.
QPixmap panelFace() {
  // Image1 is 7300 by 5145 twips, which at 15 to the pixel is about 487 by 343, so the picture is
  // drawn near its design size and stretched from there by the label.
  QPixmap pm(487, 343);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, pm.height());
  g.setColorAt(0, QColor(253, 247, 232));
  g.setColorAt(1, QColor(236, 222, 196));
  p.fillRect(pm.rect(), g);
  p.setPen(QPen(QColor(160, 120, 80), 2));
  p.drawRoundedRect(QRectF(6, 6, pm.width() - 12, pm.height() - 12), 10, 10);
  p.setPen(QPen(QColor(160, 120, 80), 1));
  p.drawRoundedRect(QRectF(11, 11, pm.width() - 22, pm.height() - 22), 7, 7);
  return pm;
}

}  // namespace

// Either function may be empty; a default then takes its place. Settings are not read here but in
// Form_Load, which is a separate step.
Startfrm::Startfrm(std::function<QSize()> screenSize, shared::DateFormatSource shortDateFormat)
    : screenSize_(std::move(screenSize)),
      shortDateFormat_(std::move(shortDateFormat)),
      elastic_(QSize(kSmallWidth, kSmallHeight)) {
  setObjectName(QStringLiteral("Startfrm"));
  setWindowTitle(QStringLiteral("Tavolette"));
  // The icon is the application's, set once at start.
  if (!screenSize_)
    screenSize_ = [this] {
      // The screen the window is on comes first, then the primary one; with no screen at all, 1024
      // by 768 pixels stands in.
      QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
      return s ? s->geometry().size() : QSize(1024, 768);
    };
  if (!shortDateFormat_) shortDateFormat_ = shared::dates::shortDateFormat;
  // exit only tells the event loop to stop, so code after a call to endProgram_ still runs.
  endProgram_ = [] { QCoreApplication::exit(0); };

  // Controls come before menus because buildMenus ends in setSectionOpener, which touches both the
  // buttons and the menu items.
  buildControls();
  buildMenus();
  resize(twipsToPixels(kSmallWidth), twipsToPixels(kSmallHeight));

  shared_ui::MainScreen::install(this);
  platform::ActivationTracker::instance().registerForm(this, [this] { Form_Activate(); });
}

// Clears the registration only if it is still this window's, so that another window installed
// since keeps its place.
Startfrm::~Startfrm() {
  if (shared_ui::MainScreen::window() == this) shared_ui::MainScreen::install(nullptr);
}

void Startfrm::buildControls() {
  auto* face = new QWidget(this);
  face->setObjectName(QStringLiteral("Startfrm.face"));
  setCentralWidget(face);

  // Made first, so it lies beneath the panel and the other children of the face.
  Image2 = new QLabel(face);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setAccessibleName(QStringLiteral("Background picture"));
  Image2->setScaledContents(true);
  Image2->hide();

  Label1 = new QLabel(face);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAccessibleName(QStringLiteral("Default colour sample"));
  // Form_Load reads this colour back from the hidden label and gives it to Panel3D7.
  shared_ui::setWindowColor(Label1, shared_ui::buttonFaceColor());
  Label1->hide();

  Panel3D7 = new QFrame(face);
  Panel3D7->setObjectName(QStringLiteral("Panel3D7"));
  Panel3D7->setAccessibleName(QStringLiteral("Main buttons"));
  Panel3D7->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel3D7->setLineWidth(2);
  elastic_.add(Panel3D7, QRect(0, 0, kPanelWidth, kPanelHeight));

  Image1 = new QLabel(Panel3D7);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAccessibleName(QStringLiteral("Recipe File"));
  platform::readAsPushButton(Image1, [this] { Image1_Click(); });
  Image1->setScaledContents(true);
  Image1->setPixmap(panelFace());
  elastic_.add(Image1, QRect(60, 60, 7300, 5145));

  // 12582912 is 192 times 65536: the high byte holds blue at 192, while green and red are 0.
  const QColor darkBlue = platform::toQColor(12582912);
  Label3 = new QLabel(QStringLiteral("Tavolette"), Panel3D7);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setAlignment(Qt::AlignCenter);
  QFont title(QStringLiteral("Liberation Serif"), 36, QFont::Bold, true);
  title.setStyleHint(QFont::Serif);
  Label3->setFont(title);
  QPalette pal = Label3->palette();
  pal.setColor(QPalette::WindowText, darkBlue);
  Label3->setPalette(pal);
  elastic_.add(Label3, QRect(0, 180, kPanelWidth, 800));

  Label2 = new QLabel(QStringLiteral("Version 5.0"), Panel3D7);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  QFont version = title;
  version.setPointSize(18);
  version.setItalic(false);
  Label2->setFont(version);
  Label2->setPalette(pal);
  elastic_.add(Label2, QRect(0, 980, kPanelWidth, 450));

  const char* captions[9] = {"&Recipe File", "&Food Guide", "Food &Meas. Guide",
                             "Menu &Planner", "&Shopping List Maker", "&Web Site",
                             "&Help", "E&xit", "&Emergency Storage"};
  // Three rows of three; each entry is the button's index.
  const int rows[3][3] = {{0, 1, 2}, {3, 4, 8}, {6, 5, 7}};
  // Column and row offsets in twips within the panel. Button 8, for example, stands in row 1,
  // column 2 of the table above, so it goes to 5100, 2723.
  const int tops[3] = {1553, 2723, 3878};
  const int lefts[3] = {500, 2800, 5100};
  for (int i = 0; i < 9; ++i) {
    auto* b = new shared_ui::WrapButton(QString::fromLatin1(captions[i]), Panel3D7);
    b->setObjectName(QStringLiteral("SSCommand1(%1)").arg(i));
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    SSCommand1[i] = b;
  }
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      elastic_.add(SSCommand1[rows[r][c]], QRect(lefts[c], tops[r], 1800, 885));
  // Exit comes first, then the buttons follow the rows as they are seen, not their index. Nine
  // buttons make eight links, hence the loop stops one short.
  const int tabOrder[9] = {7, 0, 1, 2, 3, 4, 8, 6, 5};
  for (int i = 0; i + 1 < 9; ++i) setTabOrder(SSCommand1[tabOrder[i]], SSCommand1[tabOrder[i + 1]]);
  // The panel stays hidden until Form_Activate has placed it, so it does not appear at the wrong
  // spot first.
  Panel3D7->hide();

  // Background Selector.
  SSPanel4->setParent(face);
  SSPanel4->addTo(elastic_);
  // Each button is stored under the index it carries, not under its position in the list.
  for (const auto& button : SSPanel4->values().buttons)
    Command1[button.index] = SSPanel4->button(button.index);
  connect(SSPanel4, &sections::BackgroundSelector::thumbnailClicked, this,
          [this](int i) { Image3_Click(i); });
  connect(SSPanel4, &sections::BackgroundSelector::buttonClicked, this,
          [this](int k) { Command1_Click(k); });

  // Right-button releases over these open the Options popup.
  for (QWidget* w : {static_cast<QWidget*>(face), static_cast<QWidget*>(Image1),
                     static_cast<QWidget*>(Image2), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Label3), static_cast<QWidget*>(Panel3D7)})
    w->installEventFilter(this);
  // The buttons cover parts of the panel and get the mouse events there, so each needs the filter
  // for the popup to open over it.
  for (auto* b : SSCommand1) b->installEventFilter(this);
  // The panel is still hidden, so this only records Exit as the window's focus widget;
  // Form_Activate turns that into real focus.
  SSCommand1[7]->setFocus();
}

void Startfrm::buildMenus() {
  auto* bar = menuBar();
  mO = bar->addMenu(QStringLiteral("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOBC = shared_ui::menuItem(mO, "mOBC", QStringLiteral("&Background Color"));
  mOP = mO->addMenu(QStringLiteral("&Program Display"));
  mOP->setObjectName(QStringLiteral("mOP"));
  mOPF = shared_ui::menuItem(mOP, "mOPF", QStringLiteral("&Full Screen Display"));
  mOPS = shared_ui::menuItem(mOP, "mOPS", QStringLiteral("&Smaller Screen Display"));
  mOPF->setCheckable(true);
  mOPS->setCheckable(true);
  mO->addSeparator();
  mON = shared_ui::menuItem(mO, "mON", QStringLiteral("&Family Name"));
  mO->addSeparator();
  mOe = shared_ui::menuItem(mO, "mOe", QStringLiteral("E&xit"));

  mR = bar->addMenu(QStringLiteral("&Recipe Files"));
  mR->setObjectName(QStringLiteral("mR"));
  mRF = shared_ui::menuItem(mR, "mRF", QStringLiteral("&Recipe File"));
  mR->addSeparator();
  mRFG = shared_ui::menuItem(mR, "mRFG", QStringLiteral("&Food Guide"));
  mR->addSeparator();
  mRC = shared_ui::menuItem(mR, "mRC", QStringLiteral("Food &Measurement Guide"));
  mR->addSeparator();
  mRMenu = shared_ui::menuItem(mR, "mRMenu", QStringLiteral("Menu &Planner"));
  mR->addSeparator();
  mRS = shared_ui::menuItem(mR, "mRS", QStringLiteral("&Shopping List Maker"));
  mR->addSeparator();
  mREmerg = shared_ui::menuItem(mR, "mREmerg", QStringLiteral("&Emergency Storage"));

  mH = bar->addMenu(QStringLiteral("&Help"));
  mH->setObjectName(QStringLiteral("mH"));
  mHI = shared_ui::menuItem(mH, "mHI", QStringLiteral("&Program Overview"));
  mH->addSeparator();
  mHA = shared_ui::menuItem(mH, "mHA", QStringLiteral("&About Tavolette"));
  mH->addSeparator();
  mHWeb = shared_ui::menuItem(mH, "mHWeb", QStringLiteral("&Web Site: ") + shared::webSiteAddress());
  mH->addSeparator();
  mHVISTA = shared_ui::menuItem(mH, "mHVISTA", QStringLiteral("&VISTA Compatibility Issues"));

  connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });
  connect(mOP, &QMenu::aboutToShow, this, [this] { mOP_Click(); });
  connect(mOBC, &QAction::triggered, this, [this] { mOBC_Click(); });
  // The tick marks follow the display mode, not the click.
  connect(mOPF, &QAction::triggered, this, [this] {
    // Qt has already flipped the tick of a checkable item when triggered arrives, so it is put
    // back first. Choosing the mode that is already ticked therefore leaves it ticked, and
    // mOPF_Click returns at once.
    mOPF->setChecked(tickFull_);
    mOPF_Click();
  });
  connect(mOPS, &QAction::triggered, this, [this] {
    mOPS->setChecked(tickSmaller_);
    mOPS_Click();
  });
  connect(mON, &QAction::triggered, this, [this] { mON_Click(); });
  connect(mOe, &QAction::triggered, this, [this] { mOe_Click(); });
  connect(mRF, &QAction::triggered, this, [this] { mRF_Click(); });
  connect(mRFG, &QAction::triggered, this, [this] { mRFG_Click(); });
  connect(mRC, &QAction::triggered, this, [this] { mRC_Click(); });
  connect(mRMenu, &QAction::triggered, this, [this] { mRMenu_Click(); });
  connect(mRS, &QAction::triggered, this, [this] { mRS_Click(); });
  connect(mREmerg, &QAction::triggered, this, [this] { mREmerg_Click(); });
  connect(mHI, &QAction::triggered, this, [this] { mHI_Click(); });
  connect(mHA, &QAction::triggered, this, [this] { mHA_Click(); });
  connect(mHWeb, &QAction::triggered, this, [this] { mHWeb_Click(); });
  connect(mHVISTA, &QAction::triggered, this, [this] { mHVISTA_Click(); });

  // No section window exists until its opener is given.
  for (auto s : {shell::Section::RecipeFile, shell::Section::FoodGuide,
                 shell::Section::MeasurementGuide, shell::Section::MenuPlanner,
                 shell::Section::ShoppingList, shell::Section::EmergencyStorage})
    setSectionOpener(s, {});
}

// Stores the function that opens a section and enables its button and menu item together; an empty
// function disables both. The two tables below follow the numeric order of shell::Section and must
// be kept in step with it.
void Startfrm::setSectionOpener(shell::Section section, std::function<void()> show) {
  const int s = static_cast<int>(section);
  // Tested before the move, since a moved-from function can no longer tell whether it held
  // anything.
  const bool on = static_cast<bool>(show);
  openers_[s] = std::move(show);
  // The first five sections have the button of the same number; section 5 belongs to button 8,
  // because 5, 6 and 7 are Web Site, Help and Exit.
  static const int buttonOf[6] = {0, 1, 2, 3, 4, 8};
  QAction* items[6] = {mRF, mRFG, mRC, mRMenu, mRS, mREmerg};
  SSCommand1[buttonOf[s]]->setEnabled(on);
  items[s]->setEnabled(on);
}

// ---- Start-up, activation, resize ----

QSize Startfrm::screenTwips() const {
  // The screen size function answers in pixels, while the layout figures it is compared with are
  // twips.
  const QSize px = screenSize_();
  return QSize(pixelsToTwips(px.width()), pixelsToTwips(px.height()));
}

// Runs at start and again from mOPF_Click and mOPS_Click after they have saved a new mode.
// Everything that depends on the mode is therefore derived here from the stored setting, not from
// the menu ticks.
void Startfrm::Form_Load() {
  loading_ = true;
  HINFO1::ShowBusyPointer();
  shared::setHelpFile(platform::fileInFolder(platform::programFolder(), "help"));
  const std::string mode = SettingsStore::readText(settings::ScreenModeSetting);
  // Set before the window state changes, because that change can call Form_Resize, which compares
  // the state with this mode.
  HINFO1::ScreenMode = settings::screenModeFromSetting(mode);
  if (HINFO1::ScreenMode == 9)
    platform::setWindowState(
        this, windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
  else
    platform::setWindowState(this, (windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  elastic_.setEnabled(true);
  // Lets pending window events run, so that Fm1a and recordMainSize work on the window as it is
  // after the state change.
  platform::doEvents();
  Fm1a();
  recordMainSize();
  LoadFamilyCaption();
  // Read at every start although nothing uses them.
  (void)SettingsStore::tryReadInteger(settings::StartupReservedNumber);
  (void)SettingsStore::tryReadText(settings::StartupReservedText1);
  (void)SettingsStore::tryReadText(settings::StartupReservedText2);
  // The dereference relies on the colour buildControls gave Label1.
  shared_ui::setWindowColor(Panel3D7, *shared_ui::windowColor(Label1));
  HINFO1::ShowDefaultPointer();
  loading_ = false;
}

void Startfrm::Fm1a() {
  // A screen that is too small brings a warning and a switch to the full display; otherwise mode 9
  // gets its fixed size, centred. On a screen of 15360 by 11520 twips the left edge is 7680 - 6000
  // = 1680 and the top is 5760 - 4500 = 1260. In the full display nothing is placed here, as
  // Form_Load has maximised the window.
  const QSize screen = screenTwips();
  if (screen.width() < kMinScreenWidth || screen.height() < kMinScreenHeight) {
    // The switch below loads the window again; its own check stays silent.
    if (sizeWarningSwitch_) return;
    platform::desktop().msgBox(
        QStringLiteral("Monitor Resolution Settings (Screen Area) and Program Size requirements "
                       "are at least 800 by 600 or Higher.\rIf you do not set your screen "
                       "resolution to this setting or higher this program will not function "
                       "properly!"),
        platform::mb::OKOnly | platform::mb::Information,
        QStringLiteral("Program Display Option"));
    // Raised only around the switch: mOPF_Click can run Form_Load, which comes back to this
    // method, and without the flag the message would appear a second time.
    sizeWarningSwitch_ = true;
    mOPF_Click();
    sizeWarningSwitch_ = false;
  } else if (HINFO1::ScreenMode == 9) {
    // The smaller display's size is the window's outer size, frame and title
    // bar included, so the window and its status bar lie whole on a screen
    // of that size; the sections take the face that is left. Centred on the
    // screen, and so again when the window manager lays the window out anew
    // as it leaves the full display.
    platform::setOuterGeometry(this,
                               QRect(twipsToPixels(screen.width() / 2 - kSmallWidth / 2),
                                     twipsToPixels(screen.height() / 2 - kSmallHeight / 2),
                                     twipsToPixels(kSmallWidth), twipsToPixels(kSmallHeight)));
  }
}

void Startfrm::recordMainSize() {
  // The size as the user sees it (or last saw it, while a section stands in
  // for the hidden main screen), not whatever the window manager has given
  // the withdrawn window since.
  const QRect shown = shared_ui::MainScreen::shownGeometry();
  // Kept in twips; centrePanel and the scaling in Form_Resize both work from these two values, so
  // they must be recorded first.
  HINFO1::MainWidth = shown.width();
  HINFO1::MainHeight = shown.height();
}

// Centres the panel and lifts it 360 twips above the middle. A panel of 7425 by 5280 on a main
// screen of 12000 by 9000 goes to 6000 - 3712 = 2288 and 4500 - 2640 - 360 = 1500.
void Startfrm::centrePanel() {
  const int h = pixelsToTwips(Panel3D7->height()), w = pixelsToTwips(Panel3D7->width());
  Panel3D7->move(twipsToPixels(HINFO1::MainWidth / 2 - w / 2),
                 twipsToPixels(HINFO1::MainHeight / 2 - h / 2 - 360));
}

// Runs whenever the window becomes active, so also on the return from a section. It refreshes what
// may have changed meanwhile and resets the shared values before the panel is shown.
void Startfrm::Form_Activate() {
  HINFO1::ShowBusyPointer();
  // Read anew at each activation, so a change of the short date format is picked up without a
  // restart.
  HINFO1::DateOrder = shared::dateOrderFromShortFormat(shortDateFormat_());
  recordMainSize();
  centrePanel();
  applyCurrentBackground();
  HINFO1::SharedMode = int32_t{0};
  // mREmerg_Click sets this to 1 for its section; coming back to the main screen clears it.
  HINFO1::StorageKind = 0;
  HINFO1::ScratchNumber = 0;
  platform::doEvents();
  Panel3D7->show();
  // The window came active while its commands were still hidden, so the
  // focus found nothing to land on: it goes where the window keeps it (Exit
  // as it opens), and its mark shows at once.
  if (const QWidget* f = QApplication::focusWidget(); !f || f->window() != this || !f->isVisible()) {
    QWidget* kept = focusWidget();
    (kept && kept != this && kept->isVisible() ? kept : SSCommand1[7])->setFocus(Qt::ActiveWindowFocusReason);
  }
  HINFO1::ShowDefaultPointer();
}

// Keeps the display mode in line with the window when the user maximises or restores it by its
// frame, then lays out the contents. A switch made here runs Form_Load, which can cause further
// resizes; the tick flags stop those from switching again.
void Startfrm::Form_Resize() {
  const auto state = windowState();
  // A hidden or minimised window says nothing about the mode the user wants, so it must not alter
  // the saved setting.
  if (isVisible() && !(state & Qt::WindowMinimized)) {
    const bool maximised = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!maximised && HINFO1::ScreenMode == 0)
      mOPS_Click();
    else if (maximised && HINFO1::ScreenMode == 9)
      mOPF_Click();
  }
  // Form_Load may have changed the window in the step above, so the size is taken afresh before
  // anything is scaled by it.
  recordMainSize();
  elastic_.apply(QSize(HINFO1::MainWidth, HINFO1::MainHeight));
  centrePanel();
  // The picture is not in the elastic layout; it follows the window's pixel size directly.
  Image2->resize(width(), height());
  SSPanel4->followResize();
}

void Startfrm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

// The window state is reported apart from the size, so the mode check has to run for this event
// too. The base class handles the event first.
void Startfrm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

// ---- Buttons, openers, exit ----

void Startfrm::SSCommand1_Click(int index) {
  // Buttons 0 to 4 open sections and show the busy pointer, which Form_Activate sets back when
  // this window is active again. Emergency Storage, index 8, opens a section as well but falls in
  // the other branch.
  if (index <= 4)
    HINFO1::ShowBusyPointer();
  else
    HINFO1::ShowDefaultPointer();
  switch (index) {
    case 0: mRF_Click(); break;
    case 1: mRFG_Click(); break;
    case 2: mRC_Click(); break;
    case 3: mRMenu_Click(); break;
    case 4: mRS_Click(); break;
    case 5: mHWeb_Click(); break;
    case 6: mHI_Click(); break;
    case 7: mOe_Click(); break;
    case 8: mREmerg_Click(); break;
    default: break;
  }
}

void Startfrm::openSection(shell::Section section) {
  // The test matters because not every caller is disabled along with its section: a click on
  // Image1 leads here even when no opener is set, and then does nothing.
  auto& show = openers_[static_cast<int>(section)];
  if (show) show();
}

void Startfrm::Image1_Click() { mRF_Click(); }
void Startfrm::mRF_Click() { openSection(shell::Section::RecipeFile); }
void Startfrm::mRFG_Click() { openSection(shell::Section::FoodGuide); }
void Startfrm::mRC_Click() { openSection(shell::Section::MeasurementGuide); }
void Startfrm::mRMenu_Click() { openSection(shell::Section::MenuPlanner); }
void Startfrm::mRS_Click() { openSection(shell::Section::ShoppingList); }

// Leaves before touching StorageKind if there is no opener, so the value does not stay at 1 with
// no section open. It is set before the call, so it already holds when the opener runs.
void Startfrm::mREmerg_Click() {
  if (!openers_[static_cast<int>(shell::Section::EmergencyStorage)]) return;
  HINFO1::StorageKind = 1;
  openSection(shell::Section::EmergencyStorage);
}

// The common end for the Exit button, the menu item and the closing of the window.
void Startfrm::mOe_Click() { endProgram_(); }

void Startfrm::closeEvent(QCloseEvent* event) {
  // Closing the main screen's window ends the program as Exit does, rather
  // than leaving it running with no window to return to.
  event->accept();
  mOe_Click();
}

// ---- Help, web site, about box ----

void Startfrm::mHI_Click() { WindowHelp(shared::topic::MainScreen); }

// The box lives on the stack, so exec() must return before it goes; it blocks here until the box
// is closed.
void Startfrm::mHA_Click() {
  About1 box(this);
  box.exec();
}

void Startfrm::mHWeb_Click() {
  HINFO1::ShowDefaultPointer();
  WebSiteLink(shared::webSiteAddress());
}

void Startfrm::mHVISTA_Click() { WebSiteLink(shared::compatibilityPageAddress()); }

// Only a plain F1 opens the help; with a modifier it goes on to QMainWindow like other keys.
void Startfrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    WindowHelp(shared::topic::MainScreen);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// ---- Family name and display mode ----

void Startfrm::setCaption() {
  // The name is held as Windows-1252 bytes and has to be converted for the title. An empty name
  // gives the bare program name, without a leading space.
  if (HINFO1::FamilyName.empty())
    setWindowTitle(QStringLiteral("Tavolette"));
  else
    setWindowTitle(platform::fromCp1252(HINFO1::FamilyName) + QStringLiteral(" Tavolette"));
}

// The name is cleared first, so a setting that cannot be read leaves the plain caption instead of
// an earlier name. Form_Load relies on this method for the background too.
void Startfrm::LoadFamilyCaption() {
  HINFO1::FamilyName.clear();
  if (auto name = SettingsStore::tryReadText(settings::FamilyNameSetting))
    HINFO1::FamilyName = *name;
  setCaption();
  LoadBackground();
}

// The function passed in sets up the entry box with the typing rules and the length limit; the
// caption is then rebuilt from HINFO1::FamilyName.
void Startfrm::mON_Click() {
  // The name stands in every caption: typed as any entry box takes text.
  HINFO1::AskFamilyName(
      [](QLineEdit* box) { shared_ui::typing::install(box, HINFO1::FamilyNameLimit); });
  setCaption();
}

// Pending events may include a resize that switches the mode, so they run before the ticks are
// worked out. The popup shows this same menu, so it goes through here as well.
void Startfrm::mO_Click() {
  platform::doEvents();
  mOP_Click();
}

// Derives both flags from ScreenMode, so exactly one is true: mode 9 ticks the smaller display,
// any other value the full one.
void Startfrm::mOP_Click() {
  tickSmaller_ = HINFO1::ScreenMode == 9;
  tickFull_ = !tickSmaller_;
  mOPF->setChecked(tickFull_);
  mOPS->setChecked(tickSmaller_);
}

void Startfrm::mOPF_Click() {
  // Ends repeated calls. The flags change before Form_Load runs, so when its window changes bring
  // Form_Resize back here, the second call stops at this line instead of loading again.
  if (tickFull_) return;
  tickSmaller_ = false;
  tickFull_ = true;
  mOPS->setChecked(false);
  mOPF->setChecked(true);
  // A failed write leaves the old value, which the load then reads.
  (void)SettingsStore::writeText(settings::ScreenModeSetting, "No");
  Form_Load();
}

// The mirror of mOPF_Click, with the same guard and the same order: flags, ticks, saved setting,
// then the load that applies it.
void Startfrm::mOPS_Click() {
  if (tickSmaller_) return;
  tickFull_ = false;
  tickSmaller_ = true;
  mOPF->setChecked(false);
  mOPS->setChecked(true);
  (void)SettingsStore::writeText(settings::ScreenModeSetting, "Yes");
  Form_Load();
}

// ---- Right-button popup ----

void Startfrm::ShowOptionsPopup(const QPoint& globalPos) { runPopup(mO, globalPos); }

// Blocks until the menu has closed.
void Startfrm::runPopup(QMenu* menu, const QPoint& globalPos) { menu->exec(globalPos); }

// Sees the events of the widgets that buildControls registered. A right-button release over any of
// them opens the Options menu and is consumed, so the widget itself does not get it; events other
// than mouse releases pass straight on.
bool Startfrm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return QMainWindow::eventFilter(watched, event);
  auto* me = static_cast<QMouseEvent*>(event);
  if (me->button() == Qt::RightButton) {
    ShowOptionsPopup(me->globalPosition().toPoint());
    return true;
  }
  // A label has no click signal, so a left release stands in for one. The widget that was pressed
  // also receives a release made outside it, and the rectangle test lets the user cancel by
  // dragging off before letting go.
  if (watched == Image1 && me->button() == Qt::LeftButton &&
      Image1->rect().contains(me->position().toPoint())) {
    Image1_Click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
