#pragma once
// One renderer for every destination: the preview, a printer, a PDF file and
// the page image that is copied to the clipboard all paint through paintPage.
#include <QImage>
#include <QRectF>
#include <QString>

#include "platform/file_io.h"
#include "platform/print/print_document.h"

class QPageLayout;
class QPainter;
class QPagedPaintDevice;

namespace platform {

// Paints page `index` (0-based) of `doc` into `target` (device units), the
// paper white, its twips scaled to the target's width.
void paintPage(QPainter& painter, const PrintDocument& doc, int index, const QRectF& target);

// The page as a picture at `dpi` dots per inch; a null image when there is no such page.
QImage pageImage(const PrintDocument& doc, int index, int dpi = 96);

// Every page onto a printer or PDF writer whose page layout the caller set;
// false when the device cannot be painted on.
bool paintDocument(const PrintDocument& doc, QPagedPaintDevice& device);

// The paper of the document, edge to edge, no margins.
QPageLayout documentLayout(const PrintDocument& doc);

// The document as a PDF file at `path`, its paper the document's page size.
IoResult writePdf(const PrintDocument& doc, const QString& path);

}  // namespace platform
