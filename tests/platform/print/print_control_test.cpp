// The print control's actions and preview: page set-up, print to a printer
// or a PDF file, copy the page in view, zoom and guide lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "platform/print/print_control.h"
#include "platform/print/print_preview.h"
#include "platform/print/print_renderer.h"
#include "platform/print/scripted_print_dialogs.h"
#include "support/scripted_desktop.h"

namespace {

using platform::PageSetup;
using platform::PrintControl;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::ScriptedPrintDialogs;

// Two pages with a title on each.
void drawTwoPages(platform::PrintSurface& s) {
  s.setPreview(true);
  // Discarding resets the font size and other settings, so it comes before them.
  s.discardDocument();
  s.setMarginLeft(0);
  s.setMarginRight(0);
  s.setMarginTop(0);
  s.setMarginBottom(0);
  s.setFontSize(24);
  s.startDocument();
  s.setCurrentX(1440);
  s.setCurrentY(1440);
  s.printText(QStringLiteral("First page"));
  s.setLineWidth(30);
  s.drawLine(1440, 3000, 10000, 3000);
  s.newPage();
  s.setCurrentX(1440);
  // The second title stands far below the first one's 1440, so ink at either height tells which
  // page was drawn.
  s.setCurrentY(7000);
  s.printText(QStringLiteral("Second page"));
  s.endDocument();
}

// Share of dark pixels in a rectangle of an image.
double inkIn(const QImage& image, QRect r) {
  // Clipping keeps pixel() inside the image. A rectangle wholly outside it becomes empty and gives
  // 0, so a reading of 0 means blank paper only for a place on the page.
  r = r.intersected(image.rect());
  int dark = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return r.isEmpty() ? 0 : double(dark) / (r.width() * r.height());
}

// A file that cannot be opened reads as empty, so the checks on its content fail plainly.
QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Control : ::testing::Test {
  // The desktop and dialogs are declared before the control, so they are built before it and
  // destroyed after it.
  ScriptedDesktop desktop;
  ScriptedPrintDialogs dialogs;
  PrintControl control;
  QTemporaryDir dir;
  void SetUp() override {
    control.resize(600, 500);
    control.show();
    drawTwoPages(control.surface());
  }
};

TEST_F(Control, TheEndedDocumentIsPreviewedFromPageOne) {
  auto* preview = control.previewWidget();
  // The addresses are compared: the preview shows the control's own document, not a copy.
  EXPECT_EQ(preview->document(), &control.document());
  EXPECT_EQ(preview->page(), 1);
  preview->setPage(2);
  EXPECT_EQ(control.surface().previewPage(), 2);
  // There are two pages, so asking for the ninth leaves the view on the last.
  preview->setPage(9);
  EXPECT_EQ(preview->page(), 2);
}

TEST_F(Control, CopyPutsThePageInViewOnTheClipboardAsTheRendererDrawsIt) {
  control.previewWidget()->setPage(2);
  control.action(PrintControl::CopyPage);
  ASSERT_EQ(desktop.callsOf(DesktopCall::ClipboardImage).size(), 1u);
  const QImage& copied = desktop.clipboardImage();
  // The renderer counts pages from 0 and the preview from 1, so index 1 is page 2. 96 is the
  // resolution in dots per inch.
  EXPECT_EQ(copied, platform::pageImage(control.document(), 1, 96));
  EXPECT_EQ(copied.width(), 816);  // Letter at 96 dots per inch
  // Page 2 has its text 7000 twips down, nothing where page 1 had its title.
  const double px = 96.0 / 1440;
  // 7000 x 96 / 1440 is 466.7, cut to pixel 466 by the whole-number rectangle. Letters cover
  // little of their box, hence the low threshold.
  EXPECT_GT(inkIn(copied, QRect(1440 * px, 7000 * px, 1500 * px, 400 * px)), 0.01);
  EXPECT_EQ(inkIn(copied, QRect(1440 * px, 1440 * px, 2000 * px, 400 * px)), 0);
}

TEST_F(Control, PageImageHoldsTheLinesAndTextWhereTheDocumentPutsThem) {
  const QImage page = platform::pageImage(control.document(), 0, 144);
  const double px = 144.0 / 1440;
  EXPECT_GT(inkIn(page, QRect(1440 * px, 1440 * px, 2000 * px, 400 * px)), 0.01);  // title
  // One twip is a tenth of a pixel here. The line is 30 twips or 3 pixels thick around row 300,
  // and the rectangle takes 2 rows from 299, so it lies within the stroke and is nearly all dark.
  EXPECT_GT(inkIn(page, QRect(2000 * px, 2990 * px, 7000 * px, 20 * px)), 0.9);    // the line
  EXPECT_EQ(inkIn(page, QRect(0, 9000 * px, page.width(), 3000 * px)), 0);
  // Index 2 is past the last of the two pages and gives a null image.
  EXPECT_TRUE(platform::pageImage(control.document(), 2, 96).isNull());
}

TEST_F(Control, GuideLinesShowAndHideWithoutDrawingTheDocumentAgain) {
  control.surface().setMarginLeft(0);
  // The address and the number of runs are noted first; both unchanged afterwards show that the
  // guide lines are laid over the document and not recorded in it.
  const platform::PrintDocument* before = &control.document();
  const auto runs = control.document().pages[0].texts.size();
  const QImage plain = control.previewWidget()->grab().toImage();
  control.setGuideLines(1);
  EXPECT_EQ(control.guideLines(), 1);
  const QImage guided = control.previewWidget()->grab().toImage();
  EXPECT_NE(plain, guided);
  EXPECT_EQ(&control.document(), before);
  EXPECT_EQ(control.document().pages[0].texts.size(), runs);
  control.setGuideLines(0);
  EXPECT_EQ(control.previewWidget()->grab().toImage(), plain);
}

TEST_F(Control, EnlargedZoomShowsThePageLargerThanNormal) {
  control.resize(900, 400);
  // The new size has to reach the layout before the normal scale is read, or the scales would
  // belong to different window sizes.
  QApplication::processEvents();
  EXPECT_EQ(control.zoomMode(), 3);
  const double normal = control.previewWidget()->pageScale();
  control.setZoomMode(4);
  EXPECT_EQ(control.zoomMode(), 4);
  EXPECT_GT(control.previewWidget()->pageScale(), normal * 1.5);
  control.setZoomMode(3);
  // Going back to mode 3 restores the first scale, so changes of zoom do not add up.
  EXPECT_DOUBLE_EQ(control.previewWidget()->pageScale(), normal);
}

TEST_F(Control, PageSetupChangesPaperAndOrientationOnlyWhenConfirmed) {
  // An empty answer stands for a cancelled dialog, which must leave the orientation alone.
  dialogs.answerPageSetup(std::nullopt);
  control.action(PrintControl::PageSetupDialog);
  EXPECT_EQ(control.surface().orientation(), 0);
  dialogs.answerPageSetup(PageSetup{QPageSize::A4, 1});
  control.action(PrintControl::PageSetupDialog);
  EXPECT_EQ(control.surface().orientation(), 1);
  // A4 is 210 by 297 mm, or 11906 by 16838 twips; orientation 1 puts the longer side across.
  EXPECT_EQ(control.surface().pageWidth(), 16838);  // A4 across, twips
  EXPECT_EQ(control.surface().pageHeight(), 11906);
  // The document in view keeps its paper until it is drawn again.
  EXPECT_EQ(control.document().pageWidth, 12240);
}

TEST_F(Control, WithoutAPrinterPrintingWritesThePdfFileTheUserNames) {
  const QString path = dir.filePath(QStringLiteral("recipe.pdf"));
  dialogs.answerPdfFileName(path);
  control.action(PrintControl::PrintDoc);
  const QByteArray pdf = fileBytes(path);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // A PDF's page tree states its number of pages as /Count, so this checks that both were written.
  EXPECT_TRUE(pdf.contains("/Count 2"));
  EXPECT_TRUE(desktop.callsOf(DesktopCall::MsgBox).empty());
}

TEST_F(Control, ACancelledPdfNameWritesNothing) {
  dialogs.answerPdfFileName(std::nullopt);
  EXPECT_FALSE(control.printDocument());
  // Even an empty file left in the folder would fail this.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(Control, APdfThatCannotBeWrittenIsReported) {
  // The parent folders do not exist, so the file cannot be created.
  dialogs.answerPdfFileName(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
  // The answer is laid ready beforehand, because the message box is asked while printDocument()
  // runs.
  desktop.answerMsgBox(platform::OK, QStringLiteral("Cannot write"));
  EXPECT_FALSE(control.printDocument());
  ASSERT_EQ(desktop.callsOf(DesktopCall::MsgBox).size(), 1u);
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox)[0].title, QStringLiteral("Print"));
}

TEST_F(Control, WithAPrinterThePrintDialogDecides) {
  dialogs.printerInstalled = true;
  dialogs.answerPrintDialog(false);
  EXPECT_FALSE(control.printDocument());
  // The user sends it to a file from the print dialog: the printer path paints it.
  const QString path = dir.filePath(QStringLiteral("printed.pdf"));
  // The callback gets the printer as the dialog would leave it. Turning it to PDF output exercises
  // the printer path with no real device.
  dialogs.answerPrintDialog(true, [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  });
  EXPECT_TRUE(control.printDocument());
  EXPECT_TRUE(fileBytes(path).contains("/Count 2"));
}

TEST_F(Control, NothingToPrintAsksNothing) {
  // With no pages left, printing and copying both return false, and printing does so before it
  // asks for a dialog.
  control.surface().discardDocument();
  EXPECT_FALSE(control.printDocument());
  EXPECT_FALSE(control.copyCurrentPage());
  EXPECT_TRUE(dialogs.asked.empty());
}

}  // namespace

namespace {

// Tab stops inside `w`, itself included.
std::vector<QWidget*> tabStopsIn(QWidget* w) {
  std::vector<QWidget*> stops;
  // findChildren() goes through all levels but leaves out `w`, which is added after the loop.
  // isVisibleTo() ignores whether `w` itself is shown.
  for (QWidget* c : w->findChildren<QWidget*>())
    if ((c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isVisibleTo(w) && c->isEnabled())
      stops.push_back(c);
  if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) stops.push_back(w);
  return stops;
}

}  // namespace

// The preview is one Tab stop, and a person sees its focus: a frame round
// the page row. With it, the page keys turn the pages and the arrows move
// the page in view; its arrow buttons take the mouse only.
TEST_F(Control, ThePreviewIsOneTabStopThatShowsItsFocus) {
  platform::PrintPreview* preview = control.previewWidget();
  EXPECT_EQ(tabStopsIn(&control), std::vector<QWidget*>{preview});
  control.activateWindow();
  // Keyboard focus is held only in an active window; without this wait hasFocus() could still be
  // false below.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
  // The preview may already have focus, so it is cleared first to get a picture without the frame.
  preview->clearFocus();
  const QImage unfocused = preview->grab().toImage();
  preview->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(preview->hasFocus());
  EXPECT_NE(preview->grab().toImage(), unfocused);
  preview->clearFocus();
  // Matching the first picture exactly shows that the frame leaves nothing behind.
  EXPECT_EQ(preview->grab().toImage(), unfocused);

  preview->setFocus(Qt::TabFocusReason);
  QTest::keyClick(preview, Qt::Key_PageDown);
  EXPECT_EQ(preview->page(), 2);
  QTest::keyClick(preview, Qt::Key_Home);
  EXPECT_EQ(preview->page(), 1);
  preview->setZoomMode(platform::PrintPreview::Enlarged);
  auto* bar = preview->findChild<QScrollArea*>()->verticalScrollBar();
  // The Down key can be judged only if the enlarged page is taller than the view; a maximum of 0
  // would leave nothing to scroll.
  ASSERT_GT(bar->maximum(), 0);
  QTest::keyClick(preview, Qt::Key_Down);
  EXPECT_GT(bar->value(), 0);
}
