/*
 * Joins a recording print surface to an on-screen preview and carries out the print, page setup
 * and copy commands on the recorded document. The preview follows the surface through its
 * listener, and page turns in the preview go back to the surface, so both agree on the page shown.
 */
#include "platform/print/print_control.h"

#include <QPrinter>
#include <QVBoxLayout>

#include "platform/desktop.h"
#include "platform/print/print_dialogs.h"
#include "platform/print/print_renderer.h"

namespace platform {

PrintControl::PrintControl(QWidget* parent) : QWidget(parent) {
  preview_ = new PrintPreview(this);
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setAccessibleName(QStringLiteral("Print preview"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(preview_);
  surface_.setDocumentListener([this] {
    preview_->showDocument(&surface_.document(), surface_.previewPage());
  });
  connect(preview_, &PrintPreview::pageChanged, this,
          [this](int page) { surface_.setPreviewPage(page); });
  preview_->showDocument(&surface_.document(), 1);
}

// Codes not listed are ignored, and the results of the commands are dropped here.
void PrintControl::action(int code) {
  switch (code) {
    case CopyPage: copyCurrentPage(); break;
    case PrintDoc: printDocument(); break;
    case PageSetupDialog: runPageSetup(); break;
    default: break;
  }
}

// Without a choice the setup stays as it was. Pages already recorded are not laid out anew.
bool PrintControl::runPageSetup() {
  auto chosen = printDialogs().pageSetup(surface_.pageSetup());
  if (!chosen) return false;
  surface_.setPageSetup(*chosen);
  return true;
}

// False for an empty document, a dialog left without a choice and a failure alike; only a failure
// shows a message.
bool PrintControl::printDocument() {
  const PrintDocument& doc = surface_.document();
  if (doc.pageCount() == 0) return false;
  PrintDialogs& dialogs = printDialogs();
  if (dialogs.hasPrinter()) {
    QPrinter printer(QPrinter::HighResolution);
    // Recorded positions count from the paper's edge and already include the margins, so the
    // printer must not add its own.
    printer.setFullPage(true);
    printer.setPageLayout(documentLayout(doc));
    printer.setDocName(QStringLiteral("Tavolette"));
    if (!dialogs.printDialog(printer)) return false;
    if (!paintDocument(doc, printer)) {
      desktop().msgBox(QStringLiteral("The document could not be printed."), mb::Exclamation,
                       QStringLiteral("Print"));
      return false;
    }
    return true;
  }
  // With no printer the document is written to a PDF file instead.
  auto name = dialogs.pdfFileName(QStringLiteral("Tavolette.pdf"));
  if (!name) return false;
  IoResult written = writePdf(doc, *name);
  if (!written) {
    desktop().msgBox(QString::fromStdString(written.message), mb::Exclamation,
                     QStringLiteral("Print"));
    return false;
  }
  return true;
}

bool PrintControl::copyCurrentPage() {
  // The preview counts pages from 1 and pageImage() from 0, so page 1 asks for index 0.
  QImage image = pageImage(surface_.document(), preview_->page() - 1, 96);
  if (image.isNull()) return false;
  desktop().setClipboardImage(image);
  return true;
}

}  // namespace platform
