/*
 * Puts Qt's page set-up, print and save dialogs behind the PrintDialogs interface and holds the
 * one pointer that decides which implementation printDialogs() hands out. A cancelled dialog comes
 * back as nothing or false, so callers can stop there. The pointer is not owned: installed dialogs
 * must outlive their use, and setting null brings the real ones back.
 */
#include "platform/print/print_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/real_desktop.h"

namespace platform {

std::optional<PageSetup> RealPrintDialogs::pageSetup(const PageSetup& current) {
  // A scratch printer carries the choice: the dialog edits its layout, and only paper and
  // orientation are read back.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(current.paper));
  printer.setPageOrientation(current.orientation == 1 ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
  QPageSetupDialog dialog(&printer, dialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PageSetup chosen;
  chosen.paper = printer.pageLayout().pageSize().id();
  // A custom size has no id to rebuild it from, so the paper passed in stays.
  if (chosen.paper == QPageSize::Custom) chosen.paper = current.paper;
  chosen.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
  return chosen;
}

bool RealPrintDialogs::hasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool RealPrintDialogs::printDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, dialogParent());
  return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> RealPrintDialogs::pdfFileName(const QString& suggested) {
  QString name = QFileDialog::getSaveFileName(dialogParent(), QStringLiteral("Print to PDF"),
                                              QDir::home().filePath(suggested),
                                              QStringLiteral("PDF files (*.pdf)"));
  if (name.isEmpty()) return std::nullopt;
  if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name += QLatin1String(".pdf");
  return name;
}

namespace {
PrintDialogs*& current() {
  static PrintDialogs* d = nullptr;
  return d;
}
}  // namespace

PrintDialogs& printDialogs() {
  static RealPrintDialogs real;
  return current() ? *current() : real;
}

void setPrintDialogs(PrintDialogs* dialogs) { current() = dialogs; }

}  // namespace platform
