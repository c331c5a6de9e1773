// The print preview panel in a small host window: opening, the options that
// redraw through the window's engines, Auto Size, guide lines, copy, print,
// Enlarge/Normal, Esc, F1 and the side toolbar, with the recipe engines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/print/print_fonts.h"
#include "platform/print/scripted_print_dialogs.h"
#include "platform/real_desktop.h"
#include "platform/units.h"
#include "recipe_card/print/recipe_print.h"
#include "recipe_card/print/recipe_print_sources.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/sections/window_color_ui.h"
#include "shared/settings_store.h"
#include "platform/text_rules.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

namespace {

using namespace print_panel;
using platform::FontChoice;
using platform::PrintDocument;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::ScriptedPrintDialogs;
using testing_support::TempProgramFolder;

recipe_print::AmountRules trivialRules() {
  recipe_print::AmountRules r;
  r.amountToFractionText = [](double v) { return std::to_string(static_cast<int>(v)); };
  r.fractionToDecimalText = [](std::string_view s) { return std::string(s); };
  return r;
}

// The index line is a fixed-column text: resize pads Apple Pie with blanks to 51 characters, so 17
// begins at offset 51 whatever the length of the name.
recipe_print::RecipeCardTexts appleCard() {
  recipe_print::RecipeCardTexts c;
  c.recipeType = "Desserts";
  c.indexLine = "Apple Pie";
  c.indexLine.resize(51, ' ');
  c.indexLine += "17";
  c.yieldAmount = "8";
  c.yieldUnit = "Servings";
  c.cookingTime = "45 min";
  c.ovenTemp = "375";
  c.amount[0] = "2";
  c.measure[0] = "cups";
  c.ingredient[0] = "Flour";
  c.amount[1] = "6";
  c.ingredient[1] = "Apples";
  c.directions = "Mix, fill and bake until golden.";
  return c;
}

// A section window reduced to what its print panel needs: a font source,
// a status text, an Options menu flag, its caption and its engines.
struct Host {
  // Members are destroyed in reverse order, so the toolbars in bars go before the window they were
  // built on. The edit field is a raw pointer because the window is its parent and deletes it.
  QWidget window;
  QLineEdit* Text1_0 = nullptr;
  PrintPreviewPanel* panel = nullptr;
  std::unique_ptr<sections::SectionToolbars> bars;
  QString status;
  bool optionsMenuEnabled = true;
  std::vector<std::string> drawn;  // the engines that ran, in order
  bool drawNothing = false;
  std::vector<int> sideRuns;

  // The constructor follows the life of a real window: build the controls, run the load steps,
  // show, then run the activation steps. The hooks capture this, so the host has to stay where it
  // was built for as long as the panel can call them.
  explicit Host(SectionId which, const char* sourceFont = "MS Sans Serif") {
    window.setWindowTitle(QStringLiteral("Recipe File"));
    window.resize(700, 540);
    Text1_0 = new QLineEdit(&window);
    Text1_0->setObjectName(QStringLiteral("Text1(0)"));
    Text1_0->setFont(QFont(QString::fromLatin1(sourceFont)));
    sections::setForeColor(Text1_0, 0);
    PrintPreviewPanel::Hooks hooks;
    hooks.redraw = [this](platform::PrintSurface& s) { redraw(s); };
    hooks.setStatusText = [this](const QString& t) { status = t; };
    hooks.caption = [this] { return window.windowTitle(); };
    hooks.setOptionsMenuEnabled = [this](bool on) { optionsMenuEnabled = on; };
    panel = new PrintPreviewPanel(&window, *printPanelValues(which), hooks);
    if (sections::sectionToolbarValues(which).hasPrintPanel) {
      sections::SectionToolbars::Hooks bh;
      // The toolbar asks the panel for its state at the time of a click, which lets one toolbar
      // behave differently before and after opening. Each side command records its position
      // counted from 1, so button 5 leaves a 5 in sideRuns.
      bh.printPanelVisible = [this] { return panel->isOpen(); };
      for (size_t i = 0; i < sections::sectionToolbarValues(which).side.size(); ++i)
        bh.sideCommands.push_back([this, i] { sideRuns.push_back(static_cast<int>(i) + 1); });
      bars = std::make_unique<sections::SectionToolbars>(&window, which, bh);
    }
    panel->loadSteps(Text1_0, window_colors::kLightGrey);
    window.show();
    panel->activationSteps();
  }

  // The status text selects the engine: Print Worksheet draws the worksheet and any other text
  // draws the recipe. The panel passes only a surface, so the status has to be right before a
  // redraw starts. The drawNothing flag comes first and throws the document away, whatever the
  // status says.
  void redraw(platform::PrintSurface& s) {
    if (drawNothing) {
      s.discardDocument();
      drawn.push_back("nothing");
    } else if (status == QLatin1String("Print Worksheet")) {
      recipe_print::RenderWorksheet(s, recipe_print::sharedPrintFont());
      drawn.push_back("worksheet");
    } else {
      recipe_print::RecipePageOptions o;
      o.font = recipe_print::sharedPrintFont();
      o.printedOnDate = "3/14/2024";
      recipe_print::RenderRecipePage(s, appleCard(), o, trivialRules());
      drawn.push_back("recipe");
    }
  }

  // The Recipe File window's worksheet opener, in short.
  void openWorksheet() {
    // The order matters. The status is set first because the redraw at the end reads it, and the
    // size is stored after the default font is applied so that 12 is the size that counts. The
    // sample is refreshed only once both are in place.
    status = QStringLiteral("Print Worksheet");
    panel->ApplyDefaultPrintFont(Text1_0, true);
    HINFO1::PrintFontSize = 12.0;
    panel->ShowPrintFontSample();
    panel->ShowPanel();
    panel->RedrawPrintPreview();
  }

  const PrintDocument& doc() const { return panel->VSPrinter1->document(); }
  QPushButton* cmd(int i) const {
    return window.findChild<QPushButton*>(QStringLiteral("SSCommand80(%1)").arg(i));
  }
  QString display(int i) const {
    return window.findChild<QLabel*>(QStringLiteral("Panel3D80(%1)").arg(i))->text();
  }
  // ASSERT_NE needs a function returning void, and when it fails it leaves only this function. The
  // calling test carries on, so a missing button shows up as this failure followed by others.
  void click(QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

// The first run of a text, if any.
const platform::TextRun* runOf(const PrintDocument& doc, const QString& text) {
  // The result points into the document's own pages. A redraw may replace them, so look the run up
  // again after one instead of keeping the pointer.
  for (const auto& page : doc.pages)
    for (const auto& run : page.texts)
      if (run.text.contains(text)) return &run;
  return nullptr;
}

// A test's Host is a local of the test body, so it is created after these members and destroyed
// before them: folder, desktop and dialogs are in place for its whole life. A printer is present
// by default, and tests for the other case switch it off before building the Host.
struct Panel : ::testing::Test {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  ScriptedPrintDialogs dialogs;
  Panel() { dialogs.printerInstalled = true; }
};

TEST_F(Panel, OpeningDrawsTheRecipeInTheDefaultFont) {
  Host host(SectionId::Form5);
  EXPECT_FALSE(host.panel->isOpen());
  host.panel->OpenPanel(host.Text1_0);

  EXPECT_TRUE(host.panel->isOpen());
  EXPECT_EQ(host.status, "Print");
  EXPECT_FALSE(host.optionsMenuEnabled);
  // One entry shows that the load and activation steps drew nothing and that opening drew exactly
  // once. Later tests count on this: their first redraw is the second entry.
  EXPECT_EQ(host.drawn, std::vector<std::string>{"recipe"});
  ASSERT_GE(host.doc().pageCount(), 1);
  const platform::TextRun* title = runOf(host.doc(), QStringLiteral("Apple Pie"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.name, "Times New Roman");
  EXPECT_EQ(host.panel->VSPrinter1->previewWidget()->page(), 1);
  // The first opening after the load: the size the load set, shown as " 12".
  EXPECT_EQ(host.display(0), " Times New Roman");
  EXPECT_EQ(host.display(1), " 12");
  EXPECT_EQ(host.panel->Panel3d82->font().family(), platform::standInFamily("Times New Roman"));
  EXPECT_EQ(host.panel->Panel3d82->text(), "AaBbYyZz");
}

TEST_F(Panel, WithNoPrinterThePrintFontIsCourier) {
  dialogs.printerInstalled = false;
  Host host(SectionId::Form5, "Arial");
  host.panel->OpenPanel(host.Text1_0);
  EXPECT_EQ(host.display(0), " Courier");
  EXPECT_EQ(runOf(host.doc(), QStringLiteral("Apple Pie"))->font.name, "Courier");
}

// The dialog lists installed faces: it starts on the face that draws the
// print font, and that face handed back with only a new size keeps the
// print font's own name.
TEST_F(Panel, TheFontDialogStartsOnTheStandInAndKeepsTheClassicFace) {
  dialogs.printerInstalled = false;
  Host host(SectionId::Form5, "Arial");
  host.panel->OpenPanel(host.Text1_0);
  ASSERT_EQ(host.display(0), " Courier");
  FontChoice chosen;
  chosen.name = platform::standInFamily(QStringLiteral("Courier"));
  ASSERT_EQ(chosen.name, QStringLiteral("Liberation Mono"));
  chosen.size = 16;
  desktop.answerFont(chosen);
  host.click(host.cmd(0));
  EXPECT_EQ(desktop.callsOf(DesktopCall::Font).back().text, QStringLiteral("Liberation Mono"));
  EXPECT_EQ(host.display(0), " Courier");
  EXPECT_EQ(host.display(1), " 16");
  EXPECT_EQ(runOf(host.doc(), QStringLiteral("Apple Pie"))->font.name, "Courier");

  // Another face chosen is taken as it is.
  chosen.name = QStringLiteral("Liberation Serif");
  desktop.answerFont(chosen);
  host.click(host.cmd(0));
  EXPECT_EQ(host.display(0), " Liberation Serif");
}

// The same through the desktop's own font dialog: it shows the stand-in
// face, and OK after a change of size alone keeps Courier.
TEST_F(Panel, TheRealFontDialogShowsThePrintFontsFace) {
  dialogs.printerInstalled = false;
  Host host(SectionId::Form5, "Arial");
  host.panel->OpenPanel(host.Text1_0);
  ASSERT_EQ(host.display(0), " Courier");
  // The real desktop replaces the scripted one only for the click, because this test needs an
  // actual dialog. It is a local object, so the fixture's desktop has to be put back before the
  // test ends.
  platform::RealDesktop real;
  platform::setDesktop(&real);
  QString startFace;
  QTimer driver;
  // The click does not return while the modal dialog is open, so the test acts from a timer that
  // fires inside the dialog's own event loop. It polls until the dialog is visible, stops itself
  // so that it acts once, and accept then lets the click return.
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    driver.stop();
    QFont f = d->currentFont();
    startFace = f.family();
    // Only the point size changes on the font the dialog already holds, so its face is handed back
    // as it was shown.
    f.setPointSize(18);
    d->setCurrentFont(f);
    d->accept();
  });
  driver.start(10);
  host.click(host.cmd(0));
  // Covers the case where no dialog appeared and the timer never stopped itself; startFace is then
  // still empty and the check on it fails.
  driver.stop();
  platform::setDesktop(&desktop);
  EXPECT_EQ(startFace, QStringLiteral("Liberation Mono"));
  EXPECT_EQ(host.display(0), " Courier");
  EXPECT_EQ(host.display(1), " 18");
}

TEST_F(Panel, TheFontDialogRedrawsAndItsChoiceOutlivesThePanel) {
  Host host(SectionId::Form5);
  host.panel->OpenPanel(host.Text1_0);

  FontChoice chosen;
  chosen.name = QStringLiteral("Arial");
  chosen.size = 16;
  chosen.bold = true;
  chosen.underline = true;
  chosen.color = 255;
  desktop.answerFont(chosen);
  host.click(host.cmd(0));
  EXPECT_EQ(host.drawn.back(), "recipe");
  // Two entries are the opening and one redraw for the confirmed font. The count staying at two
  // after the cancelled dialog below shows that cancelling draws nothing.
  ASSERT_EQ(host.drawn.size(), 2u);
  const platform::TextRun* title = runOf(host.doc(), QStringLiteral("Apple Pie"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.name, "Arial");
  EXPECT_TRUE(title->font.bold);
  EXPECT_EQ(title->color, 255);
  EXPECT_EQ(host.display(0), " Arial");
  EXPECT_EQ(host.display(1), " 16");
  EXPECT_TRUE(host.panel->Panel3d82->font().underline());

  // Cancelled: nothing changes and nothing is redrawn.
  desktop.answerFont(std::nullopt);
  host.click(host.cmd(0));
  EXPECT_EQ(host.drawn.size(), 2u);
  EXPECT_EQ(host.display(0), " Arial");

  // Closed and opened again: name, bold and italic from the window's font,
  // size and underline as chosen.
  host.click(host.cmd(2));
  host.panel->OpenPanel(host.Text1_0);
  EXPECT_EQ(host.display(0), " Times New Roman");
  EXPECT_EQ(host.display(1), " 16");
  title = runOf(host.doc(), QStringLiteral("Apple Pie"));
  EXPECT_FALSE(title->font.bold);
  EXPECT_TRUE(title->font.underline);
}

TEST_F(Panel, TheChosenSizeCarriesIntoTheNextWindowsPanel) {
  {
    // The block destroys the recipe window before any planner is built, so the size 18 can reach
    // the planner only through the shared HINFO1 value.
    Host recipe(SectionId::Form5);
    recipe.panel->OpenPanel(recipe.Text1_0);
    FontChoice chosen;
    chosen.name = QStringLiteral("Arial");
    chosen.size = 18;
    desktop.answerFont(chosen);
    recipe.click(recipe.cmd(0));
    recipe.click(recipe.cmd(2));
  }
  struct Case {
    const char* sourceFont;
    QString size;
  } cases[] = {{"Arial", QStringLiteral(" 18")}, {"MS Sans Serif", QStringLiteral(" 14")}};
  for (const Case& c : cases) {
    // Opening with a screen font overwrites the shared size, here with 14. Saving it before and
    // restoring it after each case makes every case start from the chosen 18, whatever their
    // order.
    const Variant kept = HINFO1::PrintFontSize;
    Host planner(SectionId::Zcalandar, c.sourceFont);
    planner.panel->OpenPanel(planner.Text1_0);
    EXPECT_EQ(planner.display(1), c.size) << c.sourceFont;
    // The display text is turned back into a number, from a blank and 18 to 18.0, so the size
    // shown can be compared with the size actually drawn.
    const double expected = platform::text::leadingNumber(c.size.trimmed().toStdString());
    EXPECT_EQ(runOf(planner.doc(), QStringLiteral("Flour"))->font.size, expected);
    planner.panel->SSCommand80_Click(2);
    HINFO1::PrintFontSize = kept;
  }
}

TEST_F(Panel, PageSetupRefreshesOrientationAndRedrawsConfirmedOrNot) {
  Host host(SectionId::Form5);
  host.panel->OpenPanel(host.Text1_0);
  platform::PageSetup landscape;
  // Orientation 1 is landscape, which the display names and the page confirms by being wider than
  // high.
  landscape.orientation = 1;
  dialogs.answerPageSetup(landscape);
  host.click(host.cmd(1));
  EXPECT_EQ(host.display(2), " Landscape");
  EXPECT_EQ(host.drawn.size(), 2u);
  EXPECT_GT(host.doc().pageWidth, host.doc().pageHeight);

  // No answer stands for a cancelled dialog. The orientation display stays, but a third drawing is
  // still made, unlike the font dialog, where cancelling draws nothing.
  dialogs.answerPageSetup(std::nullopt);
  host.click(host.cmd(1));
  EXPECT_EQ(host.display(2), " Landscape");
  EXPECT_EQ(host.drawn.size(), 3u);
}

TEST_F(Panel, EveryRedrawOfTheWorksheetDrawsTheWorksheet) {
  Host host(SectionId::Form5);
  host.openWorksheet();
  ASSERT_NE(runOf(host.doc(), QStringLiteral("Recipe WorkSheet")), nullptr);
  FontChoice chosen;
  chosen.name = QStringLiteral("Arial");
  chosen.size = 14;
  desktop.answerFont(chosen);
  host.click(host.cmd(0));
  dialogs.answerPageSetup(std::nullopt);
  host.click(host.cmd(1));
  host.click(host.panel->SSCommand2);
  // The four entries are the opening, the font choice, the page setup and Auto Size. None of these
  // steps may put the status back to the plain Print text, or the recipe engine would appear in
  // this list.
  EXPECT_EQ(host.drawn, (std::vector<std::string>{"worksheet", "worksheet", "worksheet", "worksheet"}));
  EXPECT_NE(runOf(host.doc(), QStringLiteral("Recipe WorkSheet")), nullptr);
}

TEST_F(Panel, AutoSizeFitsTheLettersToThePageAndDrawsOnce) {
  Host host(SectionId::Form5);
  host.panel->OpenPanel(host.Text1_0);
  host.click(host.panel->SSCommand2);

  const double size = platform::text::leadingNumber(host.display(1).trimmed().toStdString());
  EXPECT_EQ(size, std::floor(size));
  EXPECT_EQ(std::get<double>(HINFO1::PrintFontSize), size);
  // The result is checked from both sides with real font metrics: 96 letters n fit the page width
  // at the chosen size and no longer fit one point larger. Together with the whole-number check
  // this pins down the largest whole size.
  platform::PrintFont probe;
  probe.name = QStringLiteral("Times New Roman");
  const QString letters(96, QLatin1Char('n'));
  const double page = host.doc().pageWidth;
  probe.size = size;
  EXPECT_LE(platform::textWidthTwips(probe, letters), page);
  probe.size = size + 1;
  EXPECT_GT(platform::textWidthTwips(probe, letters), page);
  // The opening and one final redraw make two. The sizes tried during the search are only
  // measured, never drawn.
  EXPECT_EQ(host.drawn.size(), 2u);
  EXPECT_EQ(runOf(host.doc(), QStringLiteral("Flour"))->font.size, size);
  EXPECT_TRUE(host.cmd(2)->hasFocus());
}

TEST_F(Panel, GuideLinesAreStoredPerWindowAndSelectedAtLoad) {
  const SectionId windows[] = {SectionId::Form5, SectionId::Shoplist,
                                   SectionId::Zcalandar, SectionId::Form24};
  for (SectionId w : windows) {
    const PrintPanelValues& values = *printPanelValues(w);
    {
      Host host(w);
      host.panel->OpenPanel(host.Text1_0);
      // The opening already drew once, so the list is emptied to make any later entry the work of
      // the option click.
      host.drawn.clear();
      host.click(host.panel->SSOption82[1]);
      EXPECT_EQ(host.panel->VSPrinter1->guideLines(), 1);
      EXPECT_TRUE(host.drawn.empty());  // shown at once, without a redraw
      EXPECT_EQ(SettingsStore::readText(values.guideLinesRecord), "1");
    }
    // Loading again selects the stored choice and writes nothing.
    platform::setFaultHook([](platform::FileOp op, const std::string&) {
      return op == platform::FileOp::Write;
    });
    // The load steps run inside the constructor, so the failing write hook has to be in place
    // before this line and is removed right after it. Selecting the stored option by code must not
    // count as a new choice, or the load would try to save it again.
    Host again(w);
    platform::setFaultHook({});
    EXPECT_TRUE(again.panel->SSOption82[1]->isChecked());
    EXPECT_EQ(again.panel->VSPrinter1->guideLines(), 1);
    EXPECT_EQ(HINFO1::MsgAnswer, 0);
    EXPECT_EQ(again.panel->SSOption82[1]->objectName(),
              QStringLiteral("%1(1)").arg(QString::fromLatin1(values.guideLinesOption)));
  }
  // The offset is 37 * 20 = 740. The three bytes are 01 00 followed by the character 1, a two-byte
  // length with the low byte first and then the text. The literal is split because a hex escape
  // would otherwise take the following 1 as another digit, and the explicit 3 is needed because
  // the text contains a zero byte.
  EXPECT_EQ(folder.bytes("GColor3.Fil").substr(37 * 20, 3), std::string("\x01\x00" "1", 3));
}

TEST_F(Panel, GuideLinesRecordsThatAreNotAChoiceShowNone) {
  // An empty record, a number outside the choices and a text that is no number all end at choice
  // 0, so damaged settings still leave one option selected.
  for (const char* stored : {"", "7", "x"}) {
    ASSERT_TRUE(SettingsStore::writeText(settings::RecipeGuideLinesSetting, stored));
    Host host(SectionId::Form5);
    EXPECT_TRUE(host.panel->SSOption82[0]->isChecked()) << stored;
    EXPECT_EQ(host.panel->VSPrinter1->guideLines(), 0);
  }
}

TEST_F(Panel, AGuideLinesChoiceThatCannotBeSavedSaysSo) {
  Host host(SectionId::Form5);
  host.panel->OpenPanel(host.Text1_0);
  // The hook is set after the panel is open, so only the write caused by the click fails. It stays
  // active until it is replaced, so it is cleared again straight after the click.
  platform::setFaultHook([](platform::FileOp op, const std::string&) {
    return op == platform::FileOp::Write;
  });
  desktop.answerMsgBox(platform::OK, QString::fromLatin1(kGuideLinesNotSaved));
  host.click(host.panel->SSOption82[1]);
  platform::setFaultHook({});
  // The choice still applies to the preview when it could not be stored; the message concerns only
  // the saving.
  EXPECT_EQ(host.panel->VSPrinter1->guideLines(), 1);
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).at(0).title, kGuideLinesTitle);
}

TEST_F(Panel, CopyCurrentPageSaysWhetherItWasCopied) {
  Host host(SectionId::Form5);
  host.panel->OpenPanel(host.Text1_0);
  desktop.answerMsgBox(platform::OK);
  host.click(host.cmd(3));
  auto boxes = desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Current Page has been copied to the Windows Clipboard.");
  EXPECT_EQ(boxes[0].title, "Copy Option");
  EXPECT_EQ(boxes[0].buttons, platform::mb::Information);
  EXPECT_FALSE(desktop.clipboardImage().isNull());
  EXPECT_TRUE(host.cmd(2)->hasFocus());

  // Nothing in view: nothing is copied, and the message says so.
  host.drawNothing = true;
  host.panel->RedrawPrintPreview();
  // Earlier calls are dropped so that the single message box counted below belongs to the second
  // copy.
  desktop.clearCalls();
  desktop.answerMsgBox(platform::OK);
  host.click(host.cmd(3));
  boxes = desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kCopyFailedMessage);
  EXPECT_EQ(boxes[0].buttons, platform::mb::Exclamation);
  EXPECT_TRUE(host.cmd(2)->hasFocus());
}

TEST_F(Panel, PrintSendsTheDocumentOrSaysItFailed) {
  // Without a printer the Print command asks for a PDF file name and writes the document there.
  // Success is silent and leaves the panel open.
  dialogs.printerInstalled = false;
  Host host(SectionId::Form5, "Arial");
  host.panel->OpenPanel(host.Text1_0);
  QTemporaryDir out;
  const QString pdf = out.filePath(QStringLiteral("recipe.pdf"));
  dialogs.answerPdfFileName(pdf);
  host.click(host.cmd(5));
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(desktop.callsOf(DesktopCall::MsgBox).empty());
  EXPECT_TRUE(host.panel->isOpen());

  // The folder named missing was never created, so the file cannot be written and one message
  // titled Print has to appear.
  dialogs.answerPdfFileName(out.filePath(QStringLiteral("missing/recipe.pdf")));
  desktop.answerMsgBox(platform::OK);
  host.click(host.cmd(5));
  auto boxes = desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Print");
}

TEST_F(Panel, EnlargeNormalAndEsc) {
  Host host(SectionId::Form5);
  host.panel->OpenPanel(host.Text1_0);
  platform::PrintControl* preview = host.panel->VSPrinter1;
  const QRect normal = preview->geometry();
  // The panel keeps its remembered width in twips while Qt geometry is in pixels, so one side has
  // to be converted before comparing.
  EXPECT_EQ(host.panel->PreviewNormalWidth, platform::pixelsToTwips(normal.width()));

  host.click(host.panel->SSCommand1);
  EXPECT_EQ(host.panel->SSCommand1->text(), "Normal");
  EXPECT_EQ(preview->x(), platform::twipsToPixels(115));
  // The enlarged preview leaves 115 twips free on the left and the same on the right, which is the
  // 230 taken off the panel's width. The sum is done in twips and converted to pixels last.
  EXPECT_EQ(preview->width(),
            platform::twipsToPixels(platform::pixelsToTwips(host.panel->width()) - 230));
  EXPECT_EQ(preview->zoomMode(), 4);
  EXPECT_EQ(host.drawn.size(), 1u);  // not redrawn

  // Esc: first back to normal size, then closed.
  QTest::keyClick(host.panel->SSCommand1, Qt::Key_Escape);
  EXPECT_EQ(host.panel->SSCommand1->text(), "Enlarge");
  EXPECT_EQ(preview->geometry(), normal);
  EXPECT_EQ(preview->zoomMode(), 3);
  EXPECT_TRUE(host.panel->isOpen());
  // The first Esc went to the Enlarge button and this one goes to another button, so the panel has
  // to handle the key whichever of its buttons holds the focus.
  QTest::keyClick(host.cmd(2), Qt::Key_Escape);
  EXPECT_FALSE(host.panel->isOpen());
  // Closing puts the window's caption back as the status text and enables the Options menu again,
  // undoing both changes made at opening.
  EXPECT_EQ(host.status, "Recipe File");
  EXPECT_TRUE(host.optionsMenuEnabled);

  // Closed while enlarged: it opens enlarged again.
  host.panel->OpenPanel(host.Text1_0);
  host.click(host.panel->SSCommand1);
  host.click(host.cmd(2));
  host.panel->OpenPanel(host.Text1_0);
  EXPECT_EQ(host.panel->SSCommand1->text(), "Normal");
  EXPECT_EQ(preview->zoomMode(), 4);
}

TEST_F(Panel, HelpAndTheSideToolbarWhileOpen) {
  Host host(SectionId::Form5);
  EXPECT_EQ(host.panel->helpTopic(), 0);
  // The same button is pressed before and after opening. Closed, it runs its command; open, it
  // only beeps, so sideRuns still holds the single 5 at the end.
  host.bars->Toolbar2_ButtonClick(5);
  EXPECT_EQ(host.sideRuns, std::vector<int>{5});

  host.panel->OpenPanel(host.Text1_0);
  QTest::keyClick(host.cmd(0), Qt::Key_F1);
  EXPECT_EQ(desktop.helpTopics(), std::vector<int>{1014});
  EXPECT_EQ(host.panel->helpTopic(), 1014);
  host.bars->Toolbar2_ButtonClick(5);
  EXPECT_EQ(host.sideRuns, std::vector<int>{5});
  EXPECT_EQ(desktop.callsOf(DesktopCall::Beep).size(), 1u);
}

// The windows share one panel class but keep their own control names and command order. Print has
// index 5 in Form5, where index 4 is passed to the window itself, and index 4 in the other three.
TEST_F(Panel, EachWindowsControlsAndCommands) {
  struct Case {
    SectionId window;
    const char* enlarge;
    const char* displayFrame;
    const char* rangeOption;
    int printIndex;
  } cases[] = {
      {SectionId::Form5, "SSCommand1", "SSFrame80(1)", "SSOption81", 5},
      {SectionId::Shoplist, "SSCommand4", "SSFrame80(1)", "SSOption81", 4},
      {SectionId::Zcalandar, "SSCommand1", "Frame80(2)", "Option81", 4},
      {SectionId::Form24, "SSCommand1", "SSFrame80(1)", "SSOption81", 4},
  };
  for (const Case& c : cases) {
    Host host(c.window, "Arial");
    auto* range = host.window.findChild<QRadioButton*>(QString::fromLatin1(c.rangeOption));
    ASSERT_NE(range, nullptr);
    // The design caption until an opening says what will print.
    const PrintPanelValues& values = *printPanelValues(c.window);
    // A window without a design caption of its own shows the print caption from the start, so its
    // text does not change at opening.
    EXPECT_EQ(range->text(),
              values.designRangeCaption ? values.designRangeCaption : values.printRangeCaption);
    host.panel->OpenPanel(host.Text1_0);
    EXPECT_EQ(host.window.findChild<QPushButton*>(QString::fromLatin1(c.enlarge)),
              host.panel->SSCommand1);
    EXPECT_NE(host.window.findChild<QGroupBox*>(QString::fromLatin1(c.displayFrame)), nullptr);
    EXPECT_EQ(range->text(), values.printRangeCaption);
    EXPECT_EQ(host.cmd(c.printIndex)->text(), "&Print");
    // The print dialog is answered with a refusal, so the test sees that the dialog was asked for
    // without anything being printed. The list of questions is emptied afterwards because dialogs
    // outlives each Host.
    dialogs.answerPrintDialog(false);
    host.click(host.cmd(c.printIndex));
    EXPECT_EQ(dialogs.asked.back(), std::string("print"));
    dialogs.asked.clear();
  }
}

TEST_F(Panel, TheWindowsOwnCommandAndSubPanelComeFirst) {
  Host host(SectionId::Form5);
  std::vector<int> own;
  bool subPanelOpen = true;
  PrintPreviewPanel::Hooks hooks;
  hooks.windowCommand = [&](int i) { own.push_back(i); };
  // Returning true means the window has used up the Esc itself, so the first key press closes only
  // the sub-panel. Returning false passes the key on, and the second press closes the print panel.
  hooks.escapeFirst = [&] {
    if (!subPanelOpen) return false;
    subPanelOpen = false;
    return true;
  };
  hooks.redraw = [&](platform::PrintSurface& s) { host.redraw(s); };
  // This is a second panel on the host's window, so its buttons are reached through its own
  // SSCommand80 and not by object name, which could find the first panel's. Being declared after
  // host, it is destroyed before the window is. Hooks that are not set here have to be tolerated
  // by the panel.
  PrintPreviewPanel panel(&host.window, *printPanelValues(SectionId::Form5), hooks);
  panel.OpenPanel(host.Text1_0);
  EXPECT_FALSE(panel.SSCommand80[4]->isEnabled());  // waits for the half-page layouts
  // The handler is called directly because a disabled button ignores mouse clicks. Index 4 has to
  // reach the window's hook with its number unchanged.
  panel.SSCommand80_Click(4);
  EXPECT_EQ(own, std::vector<int>{4});
  QTest::keyClick(panel.SSCommand80[2], Qt::Key_Escape);
  EXPECT_TRUE(panel.isOpen());
  QTest::keyClick(panel.SSCommand80[2], Qt::Key_Escape);
  EXPECT_FALSE(panel.isOpen());
}

// The panel as the user sees it, with the recipe page in the preview.
TEST_F(Panel, ThePreviewShowsThePage) {
  Host host(SectionId::Form5);
  host.panel->OpenPanel(host.Text1_0);
  const QImage shot = host.panel->grab().toImage();
  // The picture is saved only when the variable names a folder; the check below runs either way.
  if (const char* dir = std::getenv("TAV_SCREENSHOT_DIR"))
    shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/print_panel.png"));
  const QRect area = host.panel->VSPrinter1->geometry();
  // Counts the dark pixels, those with a gray value under 100, inside the preview area alone. More
  // than 50 means that text was really painted, which a blank page on a light background would not
  // reach.
  int ink = 0;
  for (int y = area.top(); y < area.bottom(); ++y)
    for (int x = area.left(); x < area.right(); ++x)
      if (qGray(shot.pixel(x, y)) < 100) ++ink;
  EXPECT_GT(ink, 50);
}

}  // namespace
