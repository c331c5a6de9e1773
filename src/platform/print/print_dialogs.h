#pragma once
// The dialogs of the print actions, behind one interface so tests can answer
// them: the program installs the real one, a test its own.
#include <QString>

#include <optional>

#include "platform/print/document_surface.h"

class QPrinter;

namespace platform {

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Paper and orientation; nothing when cancelled.
  virtual std::optional<PageSetup> pageSetup(const PageSetup& current) = 0;
  // True when a printer is installed; without one, printing writes a PDF file.
  virtual bool hasPrinter() = 0;
  // The system print dialog on `printer`; false when cancelled.
  virtual bool printDialog(QPrinter& printer) = 0;
  // A file name for the PDF; nothing when cancelled.
  virtual std::optional<QString> pdfFileName(const QString& suggested) = 0;
};

class RealPrintDialogs final : public PrintDialogs {
 public:
  std::optional<PageSetup> pageSetup(const PageSetup& current) override;
  bool hasPrinter() override;
  bool printDialog(QPrinter& printer) override;
  std::optional<QString> pdfFileName(const QString& suggested) override;
};

// The dialogs in use: the installed ones, else the real ones.
PrintDialogs& printDialogs();
void setPrintDialogs(PrintDialogs* dialogs);

}  // namespace platform
