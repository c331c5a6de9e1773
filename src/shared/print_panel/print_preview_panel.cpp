/*
 * Builds a section window's print panel from its table of values and runs it from opening to
 * closing. The constructor makes the controls once and leaves the panel hidden; loadSteps sets the
 * starting state, OpenPanel shows the panel, and cancel gives the window back its menu and status
 * text. The print font is kept in shared HINFO1 values, not in the panel, so a change is stored
 * there first, then shown by ShowPrintFontSample, then drawn through the window's redraw hook.
 * Button clicks and Esc meet in SSCommand80_Click, which looks the command up in the table.
 */
#include "shared/print_panel/print_preview_panel.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/print/print_dialogs.h"
#include "platform/print/print_fonts.h"
#include "platform/text_rules.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/window_color_ui.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/elastic_layout.h"

namespace print_panel {

namespace {

using platform::twipsToPixels;

// Takes twips relative to the parent; twipsRect turns them into the pixel rectangle Qt wants.
void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(shared_ui::twipsRect(left, top, width, height));
}

// The print font's name and size texts are code page 1252 bytes and must pass through here before
// a widget shows them.
QString q(const std::string& bytes) { return platform::fromCp1252(bytes); }

// A display's name is the text the program writes there, read as it
// changes; what it shows is its description.
QLabel* display(QWidget* parent, const QString& name, const QString& shows) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAccessibleDescription(shows);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  return l;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setAccessibleName(caption);
  return f;
}

// Drops the ampersands that mark the access key, so "&Select Additional Recipes" is spoken as
// "Select Additional Recipes".
QString plainCaption(const char* caption) { return QString::fromLatin1(caption).remove(u'&'); }

// Auto Size measures on the print control's own surface.
class SurfaceMeasurer final : public SizeMeasurer {
 public:
  explicit SurfaceMeasurer(platform::PrintSurface& s) : s_(s) {}
  void zeroMargins() override { s_.zeroMargins(); }
  double pageWidth() override { return s_.pageWidth(); }
  double fontSize() override { return s_.fontSize(); }
  void setFontSize(double points) override { s_.setFontSize(points); }
  // The probe is one unbroken run of the letter n, measured at the font size last set on the
  // surface, so setFontSize has to come first.
  double probeWidth(int letters) override {
    return s_.textWidth(QString(letters, QLatin1Char('n')));
  }

 private:
  // Held by reference: the surface must outlive the measurer, which SSCommand2_Click creates for a
  // single run.
  platform::PrintSurface& s_;
};

constexpr int kButtonHeight = 375;
// Left, top, width and height in twips. The preview fits inside the panel: 3510 + 5970 = 9480 of
// 9570 across, 90 + 7060 = 7150 of 7200 down. The left column ends at 195 + 3240 = 3435, 75 twips
// short of the preview.
constexpr int kPanelDesign[4] = {115, 60, 9570, 7200};
constexpr int kPreviewDesign[4] = {3510, 90, 5970, 7060};

}  // namespace

// The table is kept by reference and must outlive the panel; the hooks are moved in and owned.
// Controls are children of the panel or of its frames, so Qt deletes them with it and the public
// pointers must not be deleted by hand.
PrintPreviewPanel::PrintPreviewPanel(QWidget* window, const PrintPanelValues& values, Hooks hooks)
    : QFrame(window), SSPanel80(this), values_(values), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("SSPanel80"));
  setAccessibleName(QStringLiteral("Print panel"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  // The frame shows no focus: given the focus, it passes it on to its
  // first control.
  setFocusPolicy(Qt::NoFocus);
  place(this, kPanelDesign[0], kPanelDesign[1], kPanelDesign[2], kPanelDesign[3]);
  shared_ui::coverWhileShown(this, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);

  VSPrinter1 = new platform::PrintControl(this);
  VSPrinter1->setObjectName(QStringLiteral("VSPrinter1"));
  VSPrinter1->setAccessibleName(QStringLiteral("Print preview"));
  place(VSPrinter1, kPreviewDesign[0], kPreviewDesign[1], kPreviewDesign[2], kPreviewDesign[3]);
  // Enlarged, the preview lies over the panel's left column: it paints its
  // whole face, so nothing of the column shows through its page line.
  VSPrinter1->setAutoFillBackground(true);
  // ... and what it buries there takes no Tab and no key until it is back.
  shared_ui::coverWhileInFront(VSPrinter1);
  // Starting values for the way back from the enlarged view, until activationSteps replaces them
  // with the measured place.
  PreviewNormalLeft = kPreviewDesign[0];
  PreviewNormalWidth = kPreviewDesign[2];

  // Made before Enlarge although numbered after it: Qt tabs through controls in the order they are
  // created, and Auto Size stands to the left.
  SSCommand2 = new QPushButton(QStringLiteral("Auto Size"), this);
  SSCommand2->setObjectName(QString::fromLatin1(values_.autoSizeButton));
  SSCommand2->setAccessibleName(QStringLiteral("Auto Size"));
  place(SSCommand2, 7630, 129, 795, 226);
  SSCommand1 = new QPushButton(QStringLiteral("Enlarge"), this);
  SSCommand1->setObjectName(QString::fromLatin1(values_.enlargeButton));
  SSCommand1->setAccessibleName(QStringLiteral("Enlarge"));
  place(SSCommand1, 8630, 129, 750, 226);
  // The buttons are only 226 twips high, about 11 points, so their captions need a small font.
  for (QPushButton* b : {SSCommand1, SSCommand2}) {
    QFont f = b->font();
    f.setPointSizeF(7);
    b->setFont(f);
  }

  SSFrame80[0] = frame(this, values_.printRangeFrame, QStringLiteral("Print Range"));
  // It ends where the Print Options frame begins.
  place(SSFrame80[0], 195, 60, 3240, 530);
  // With a designRangeCaption the option starts on that text, and OpenPanel later puts
  // printRangeCaption in its place; without one it reads printRangeCaption from the start.
  SSOption81 = new platform::OptionButton(
      QString::fromLatin1(values_.designRangeCaption ? values_.designRangeCaption
                                                     : values_.printRangeCaption),
      SSFrame80[0]);
  SSOption81->setObjectName(QString::fromLatin1(values_.printRangeOption));
  // The text is already right; this call gives the accessible name the same words.
  setRangeCaption(SSOption81->text());
  SSOption81->setChecked(true);
  // Display only: it says what will print.
  SSOption81->setAttribute(Qt::WA_TransparentForMouseEvents);
  SSOption81->setFocusPolicy(Qt::NoFocus);
  place(SSOption81, 150, 230, 2950, 255);

  SSFrame80[2] = frame(this, values_.printOptionsFrame, QStringLiteral("Print Options"));
  place(SSFrame80[2], 195, 590, 3240, 1215);

  SSFrame80[1] = frame(this, values_.displayOptionsFrame, QStringLiteral("Display Options"));
  place(SSFrame80[1], 195, 2430, 3240, 1140);
  const QString guideCaptions[2] = {QStringLiteral("Do Not Display Guide Lines"),
                                    QStringLiteral("Display Guide Lines")};
  // The index doubles as the stored setting: 0 is no guide lines, 1 is guide lines. The rows lie
  // at 240 and 240 + 270 = 510 twips.
  for (int i = 0; i < 2; ++i) {
    auto* o = new platform::OptionButton(guideCaptions[i], SSFrame80[1]);
    o->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(values_.guideLinesOption)).arg(i));
    o->setAccessibleName(guideCaptions[i]);
    place(o, 150, 240 + i * 270, 2950, 255);
    // Connected to clicked, which setChecked does not emit. Selecting an option from code
    // therefore neither changes the preview nor writes the setting; loadSteps has to call the
    // handler itself.
    connect(o, &QRadioButton::clicked, this, [this, i](bool checked) {
      if (checked) SSOption82_Click(i);
    });
    SSOption82[i] = o;
  }
  SSOption82[0]->setChecked(true);
  Label80[2] = label(SSFrame80[1], QStringLiteral("Label80(2)"), QStringLiteral("Orientation:"));
  place(Label80[2], 150, 820, 1100, 255);
  Panel3D80[2] = display(SSFrame80[1], QStringLiteral("Panel3D80(2)"), QStringLiteral("Orientation"));
  place(Panel3D80[2], 1300, 790, 1790, 285);
  Panel3D80[2]->setText(QStringLiteral(" Portrait"));

  // The two index orders are crossed: Label80(1) captions the font name in Panel3D80(0), and
  // Label80(0) captions the font size in Panel3D80(1).
  Label80[1] = label(this, QStringLiteral("Label80(1)"), QStringLiteral("Printer Font:"));
  place(Label80[1], 195, 3660, 1300, 255);
  Panel3D80[0] = display(this, QStringLiteral("Panel3D80(0)"), QStringLiteral("Printer font"));
  place(Panel3D80[0], 1500, 3630, 1935, 285);
  Label80[0] = label(this, QStringLiteral("Label80(0)"), QStringLiteral("Font Size:"));
  place(Label80[0], 195, 4000, 1300, 255);
  Panel3D80[1] = display(this, QStringLiteral("Panel3D80(1)"), QStringLiteral("Font size"));
  place(Panel3D80[1], 1500, 3970, 1935, 285);

  Frame3 = frame(this, values_.sampleFrame, QStringLiteral("Sample"));
  place(Frame3, 195, 4290, 3240, 825);
  Panel3d82 = new QLabel(QStringLiteral("AaBbYyZz"), Frame3);
  Panel3d82->setObjectName(QStringLiteral("Panel3d82"));
  Panel3d82->setAccessibleDescription(QStringLiteral("Sample"));
  Panel3d82->setAlignment(Qt::AlignCenter);
  // Without this the label would not paint its own background, and the panel colour set in
  // loadSteps would not show on it.
  Panel3d82->setAutoFillBackground(true);
  place(Panel3d82, 120, 230, 3000, 540);

  for (const CommandButton& c : values_.commands) {
    auto* b = new QPushButton(QString::fromLatin1(c.caption), this);
    b->setObjectName(QStringLiteral("SSCommand80(%1)").arg(c.index));
    b->setAccessibleName(plainCaption(c.caption));
    place(b, c.left, c.top, c.width, kButtonHeight);
    // Copied so that the click handler holds the number itself and no reference into the table.
    const int index = c.index;
    connect(b, &QPushButton::clicked, this, [this, index] { SSCommand80_Click(index); });
    // The index is not checked here: a table may use only 0 to 5, the six places of SSCommand80,
    // and each one once, or a later button replaces the pointer to an earlier one.
    SSCommand80[static_cast<size_t>(index)] = b;
  }
  // "&Select Additional Recipes" waits for the half-page layouts.
  for (const CommandButton& c : values_.commands)
    if (c.command == PanelCommand::WindowOwn) SSCommand80[static_cast<size_t>(c.index)]->setEnabled(false);

  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });

  bringButtonsToFront();
  // An explicitly hidden child stays hidden when its window is shown; ShowPanel is what brings it
  // up.
  hide();
}

// Gives the button of the first table entry of this kind, or nullptr when the window has none, so
// callers test the result before using it.
QPushButton* PrintPreviewPanel::command(PanelCommand kind) const {
  for (const CommandButton& c : values_.commands)
    if (c.command == kind) return SSCommand80[static_cast<size_t>(c.index)];
  return nullptr;
}

void PrintPreviewPanel::setRangeCaption(const QString& caption) {
  SSOption81->setText(caption);
  SSOption81->setAccessibleName(caption);
}

// Only the returned copy has its colour converted; the stored print font keeps the colour as it
// was chosen.
PrintFontValues PrintPreviewPanel::printFont() {
  PrintFontValues f = currentPrintFont();
  f.color = sections::shownColor(f.color);
  return f;
}

// A null control gives a default FontSource. The control's font size is not read here, only
// family, bold, italic, underline and colour.
FontSource PrintPreviewPanel::fontSourceOf(const QWidget* control) {
  FontSource s;
  if (!control) return s;
  const QFont f = control->font();
  s.name = platform::toCp1252(f.family());
  s.bold = f.bold();
  s.italic = f.italic();
  s.underline = f.underline();
  s.color = sections::foreColor(control);
  return s;
}

void PrintPreviewPanel::loadSteps(QWidget* fontSource, int32_t panelColor) {
  loadSteps(fontSourceOf(fontSource), panelColor);
}

// Of the font source only the colour is used at load; the rest of the font is settled at opening
// by ApplyDefaultPrintFont.
void PrintPreviewPanel::loadSteps(const FontSource& fontSource, int32_t panelColor) {
  HINFO1::PrintFontUnderline = false;
  HINFO1::PrintFontStrikethru = false;
  HINFO1::PrintFontColor = fontSource.color;
  // The size goes in as text here but as a number in SSCommand2_Click, so code reading
  // PrintFontSize must cope with both.
  if (values_.sizeAtLoad) HINFO1::PrintFontSize = std::string(values_.sizeAtLoad);

  // A stored value other than 0 or 1 shows no guide lines.
  HINFO1::MsgAnswer = HINFO1::mark::Loading;
  const double stored = platform::text::leadingNumber(SettingsStore::readText(values_.guideLinesRecord));
  const int index = stored == 1 ? 1 : 0;
  SSOption82[static_cast<size_t>(index)]->setChecked(true);
  // With the Loading mark set just above, the handler sets the guide lines on the preview but
  // skips the write, so loading a window never rewrites the setting it has just read.
  SSOption82_Click(index);
  HINFO1::MsgAnswer = 0;

  // The display text below must agree with the surface: 0 is portrait, and pageSetup reads 1 as
  // landscape.
  VSPrinter1->surface().setOrientation(0);
  Panel3D80[2]->setText(QStringLiteral(" Portrait"));
  sections::setBackColor(SSPanel80, panelColor);
  sections::setBackColor(Panel3d82, panelColor);
}

void PrintPreviewPanel::hideAtLoad() {
  // isHidden, not isVisible: a panel open in a window closed since is not
  // visible, yet it still holds the Options menu off.
  if (isHidden()) return;
  cancel();
}

void PrintPreviewPanel::activationSteps() {
  // Twips from the panel's top edge. Only the height changes; each button keeps its horizontal
  // place.
  const int top = HINFO1::ScreenMode != 0 ? 115 : 30;
  for (QPushButton* b : {SSCommand1, SSCommand2})
    b->move(b->x(), twipsToPixels(top));
  // Measured from the widget, not taken from kPreviewDesign, so a preview resized since
  // construction goes back to its present place. Pixels are turned into twips because
  // setPreviewPlace expects twips.
  PreviewNormalWidth = platform::pixelsToTwips(VSPrinter1->width());
  PreviewNormalLeft = platform::pixelsToTwips(VSPrinter1->x());
}

void PrintPreviewPanel::OpenPanel(QWidget* fontSource) { OpenPanel(fontSourceOf(fontSource)); }

// The order matters: the font and its size must be settled before the sample reads them, and the
// window's resets must be done before the document is drawn. The menu switched off here stays off
// until cancel switches it on.
void PrintPreviewPanel::OpenPanel(const FontSource& fontSource) {
  if (hooks_.setOptionsMenuEnabled) hooks_.setOptionsMenuEnabled(false);
  if (hooks_.setStatusText) hooks_.setStatusText(QString::fromLatin1(values_.statusText));
  ApplyDefaultPrintFont(fontSource);
  defaultSizeWhenUnset(values_);
  ShowPrintFontSample();
  setRangeCaption(QString::fromLatin1(values_.printRangeCaption));
  if (hooks_.openingResets) hooks_.openingResets();
  ShowPanel();
  RedrawPrintPreview();
}

void PrintPreviewPanel::ApplyDefaultPrintFont(QWidget* fontSource, bool takeUnderline) {
  ApplyDefaultPrintFont(fontSourceOf(fontSource), takeUnderline);
}

// Whether a printer is present is asked anew at each call, so the rules follow a printer added or
// removed between openings.
void PrintPreviewPanel::ApplyDefaultPrintFont(const FontSource& fontSource, bool takeUnderline) {
  applyDefaultPrintFont(values_, fontSource, platform::printDialogs().hasPrinter(), takeUnderline);
}

void PrintPreviewPanel::ShowPrintFontSample() {
  Panel3D80[0]->setText(q(nameDisplayText(HINFO1::PrintFontName)));
  Panel3D80[1]->setText(q(sizeDisplayText(HINFO1::PrintFontSize)));
  const PrintFontValues pf = currentPrintFont();
  // The displays above name the print font itself, while the sample is drawn in a face standing in
  // for it. A size outside 1 to 1000, such as an unset 0, leaves the sample at Qt's default size,
  // since Qt accepts no point size of 0 or less.
  QFont f(platform::standInFamily(q(pf.name)));
  // The sample shows any size the print font may take, within what a screen font can.
  if (pf.size >= 1 && pf.size <= 1000) f.setPointSizeF(pf.size);
  f.setBold(pf.bold);
  f.setItalic(pf.italic);
  f.setUnderline(pf.underline);
  f.setStrikeOut(pf.strikethru);
  Panel3d82->setFont(f);
  sections::setForeColor(Panel3d82, pf.color);
}

void PrintPreviewPanel::ShowPanel() {
  show();
  raise();
  setFocus();
  bringButtonsToFront();
  // Lets the panel appear before OpenPanel starts drawing the document.
  platform::doEvents();
}

void PrintPreviewPanel::RedrawPrintPreview() {
  if (hooks_.redraw) hooks_.redraw(VSPrinter1->surface());
}

// Finds the table entry by its index, not by its position in the table. An index the table does
// not hold does nothing.
void PrintPreviewPanel::SSCommand80_Click(int index) {
  for (const CommandButton& c : values_.commands) {
    if (c.index != index) continue;
    switch (c.command) {
      case PanelCommand::PrinterFont: printerFont(); break;
      case PanelCommand::PageSetup: pageSetup(); break;
      case PanelCommand::Cancel: cancel(); break;
      case PanelCommand::CopyPage: copyPage(); break;
      case PanelCommand::Print: print(); break;
      case PanelCommand::WindowOwn:
        // The index goes along so that a window with several commands of its own can tell them
        // apart.
        if (hooks_.windowCommand) hooks_.windowCommand(index);
        break;
    }
    return;
  }
}

void PrintPreviewPanel::printerFont() {
  const PrintFontValues now = currentPrintFont();
  platform::FontChoice initial;
  // The dialog lists the faces this machine has: it starts on the face that
  // draws the print font, and that face handed back unchanged is the print
  // font itself, not its stand-in.
  const QString face = platform::standInFamily(q(now.name));
  initial.name = face;
  initial.size = static_cast<float>(now.size);
  initial.bold = now.bold;
  initial.italic = now.italic;
  initial.underline = now.underline;
  initial.strikethru = now.strikethru;
  initial.color = now.color;
  const auto chosen = platform::desktop().chooseFont(initial);
  if (!chosen) return;  // cancelled: nothing changes, nothing is redrawn
  PrintFontValues f;
  // Case is ignored in the comparison. An unset print font name never counts as the same face, so
  // accepting the dialog's starting face then stores that face's name.
  const bool sameFace = !now.name.empty() && chosen->name.compare(face, Qt::CaseInsensitive) == 0;
  f.name = sameFace ? now.name : platform::toCp1252(chosen->name);
  f.size = chosen->size;
  f.bold = chosen->bold;
  f.italic = chosen->italic;
  f.underline = chosen->underline;
  f.strikethru = chosen->strikethru;
  f.color = chosen->color;
  // Stored before the two calls below, since the sample reads the stored font, not this local
  // copy.
  storePrintFont(f);
  ShowPrintFontSample();
  RedrawPrintPreview();
}

void PrintPreviewPanel::pageSetup() {
  // Confirmed or cancelled, the display and the document follow the control.
  VSPrinter1->action(platform::PrintControl::PageSetupDialog);
  Panel3D80[2]->setText(VSPrinter1->surface().orientation() == 1 ? QStringLiteral(" Landscape")
                                                                  : QStringLiteral(" Portrait"));
  // Done after the dialog, because page setup may have given the surface margins again.
  if (values_.zeroMarginsOnPageSetup) VSPrinter1->surface().zeroMargins();
  platform::doEvents();
  RedrawPrintPreview();
}

// The counterpart of OpenPanel, also run by hideAtLoad. It does not put back an earlier font or
// guide line choice: what was picked in the panel stays in force.
void PrintPreviewPanel::cancel() {
  hide();
  platform::doEvents();
  // Needs both hooks: without a caption to put back, the status text is left as it is.
  if (hooks_.setStatusText && hooks_.caption) hooks_.setStatusText(hooks_.caption());
  if (hooks_.cancelSteps) hooks_.cancelSteps();
  if (hooks_.setOptionsMenuEnabled) hooks_.setOptionsMenuEnabled(true);
  // Nothing in this class disables these two buttons; this readies them for the next opening if
  // the window did.
  for (PanelCommand c : {PanelCommand::PrinterFont, PanelCommand::PageSetup})
    if (QPushButton* b = command(c)) b->setEnabled(true);
}

void PrintPreviewPanel::copyPage() {
  const bool copied = VSPrinter1->copyCurrentPage();
  if (copied)
    platform::desktop().msgBox(QString::fromLatin1(kCopiedMessage), platform::mb::Information,
                               QString::fromLatin1(kCopyTitle));
  else
    platform::desktop().msgBox(QString::fromLatin1(kCopyFailedMessage), platform::mb::Exclamation,
                               QString::fromLatin1(kCopyTitle));
  // Focus goes to Cancel whether or not the copy worked.
  if (QPushButton* b = command(PanelCommand::Cancel)) b->setFocus();
}

void PrintPreviewPanel::print() {
  // The print control reports a job that fails; the panel stays open.
  VSPrinter1->printDocument();
}

// The preview has to be raised first. Enlarge and Auto Size lie within its area, so raising it
// last would cover them.
void PrintPreviewPanel::bringButtonsToFront() {
  VSPrinter1->raise();
  SSCommand1->raise();
  SSCommand2->raise();
}

// Moves and stretches the preview sideways only; top and height stay. A negative width, possible
// when enlargedWidthLess exceeds the panel's width, becomes 0.
void PrintPreviewPanel::setPreviewPlace(int32_t leftTwips, int32_t widthTwips) {
  VSPrinter1->setGeometry(twipsToPixels(leftTwips), VSPrinter1->y(),
                          std::max(0, twipsToPixels(widthTwips)), VSPrinter1->height());
}

// The button's caption is the only record of the state: "Enlarge" means the preview is at normal
// size, "Normal" means it is enlarged. EscapePressed reads it too, so a changed caption must be
// changed in both places.
void PrintPreviewPanel::SSCommand1_Click() {
  if (SSCommand1->text() == QLatin1String("Enlarge")) {
    SSCommand1->setText(QStringLiteral("Normal"));
    SSCommand1->setAccessibleName(QStringLiteral("Normal"));
    // The width follows the panel's present size: a panel of 9570 twips with an enlargedWidthLess
    // of 200 gives a preview 9370 wide.
    setPreviewPlace(values_.enlargedLeft,
                    platform::pixelsToTwips(width()) - values_.enlargedWidthLess);
    VSPrinter1->setZoomMode(platform::PrintPreview::Enlarged);
    bringButtonsToFront();
  } else {
    SSCommand1->setText(QStringLiteral("Enlarge"));
    SSCommand1->setAccessibleName(QStringLiteral("Enlarge"));
    setPreviewPlace(PreviewNormalLeft, PreviewNormalWidth);
    VSPrinter1->setZoomMode(platform::PrintPreview::Normal);
    bringButtonsToFront();
    if (QPushButton* b = command(PanelCommand::Cancel)) b->setFocus();
  }
}

void PrintPreviewPanel::SSCommand2_Click() {
  double found = 0;
  {
    // User input waits until the size is found.
    platform::OperationScope busy;
    // Always built, but used only when setSizeMeasurer has given no other measurer.
    SurfaceMeasurer surface(VSPrinter1->surface());
    SizeMeasurer& measurer = measurer_ ? *measurer_ : surface;
    found = autoSizeFontSize(measurer, values_.autoSizeLetters, [] { platform::doEvents(); });
  }
  // Rounded to single precision before it is stored as a double: 10.1 is kept as about 10.1000004,
  // and sizeDisplayText makes the text shown from that.
  HINFO1::PrintFontSize = static_cast<double>(static_cast<float>(found));
  Panel3D80[1]->setText(q(sizeDisplayText(HINFO1::PrintFontSize)));
  ShowPrintFontSample();
  bringButtonsToFront();
  if (QPushButton* b = command(PanelCommand::Cancel)) b->setFocus();
  // Until this call the preview still shows the document at the old size.
  RedrawPrintPreview();
}

// The preview changes first, so the choice takes effect even when it cannot be saved.
void PrintPreviewPanel::SSOption82_Click(int index) {
  VSPrinter1->setGuideLines(index == 1 ? 1 : 0);
  if (HINFO1::MsgAnswer == HINFO1::mark::Loading) {
    // The mark is good for one call only; left standing, it would keep the user's next click from
    // being saved.
    HINFO1::MsgAnswer = 0;
    return;
  }
  if (!SettingsStore::writeText(values_.guideLinesRecord, index == 1 ? "1" : "0"))
    platform::desktop().msgBox(QString::fromLatin1(kGuideLinesNotSaved), platform::mb::Exclamation,
                               QString::fromLatin1(kGuideLinesTitle));
}

// Each press undoes one layer: the window's sub-panel first, then the enlarged view, then the
// panel itself. An enlarged preview thus takes two presses to close. Once the panel is open the
// answer is true in every case, so the window does not act on the key as well.
bool PrintPreviewPanel::EscapePressed() {
  if (!isOpen()) return false;
  if (hooks_.escapeFirst && hooks_.escapeFirst()) return true;
  if (SSCommand1->text() == QLatin1String("Normal")) {
    SSCommand1_Click();
    return true;
  }
  for (const CommandButton& c : values_.commands)
    if (c.command == PanelCommand::Cancel) SSCommand80_Click(c.index);
  return true;
}

// With the panel closed neither key is taken here. Keys not handled go to QFrame, which by Qt's
// default ignores them so that they reach the parent window.
void PrintPreviewPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && EscapePressed()) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F1 && isOpen()) {
    platform::desktop().showHelpTopic(kPrintPanelHelpTopic);
    event->accept();
    return;
  }
  QFrame::keyPressEvent(event);
}

}  // namespace print_panel
