/*
 * Paints a laid-out document through Qt onto whatever device the caller brings. paintPage does the
 * drawing: it maps a page's twips onto a target rectangle, and the other painting functions only
 * choose the device and that rectangle. writePdf takes its paper from documentLayout and sends the
 * pages through paintDocument.
 */
#include "platform/print/print_renderer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include "platform/print/print_fonts.h"
#include "platform/qt_units.h"

namespace platform {

void paintPage(QPainter& painter, const PrintDocument& doc, int index, const QRectF& target) {
  if (index < 0 || index >= doc.pageCount() || doc.pageWidth <= 0) return;
  const PrintPage& page = doc.pages[static_cast<size_t>(index)];
  // Clip, transform, pen and font are restored at the end, because the preview goes on drawing its
  // guides in pixels with the same painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(target, Qt::white);
  painter.setClipRect(target);
  // Moving before scaling keeps the target's corner in device units; the other way round it would
  // be scaled as well.
  painter.translate(target.topLeft());
  // One factor serves both axes, so nothing is distorted: 12000 twips across 600 pixels gives
  // 0.05, and x = 1440 lands 72 pixels from the left.
  const double scale = target.width() / doc.pageWidth;
  painter.scale(scale, scale);
  for (const LineRun& line : page.lines) {
    QPen pen(toQColor(line.color));
    pen.setWidthF(line.width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }
  for (const TextRun& run : page.texts) {
    if (run.text.isEmpty()) continue;
    painter.setFont(fontForTwips(run.font, painter.device()));
    painter.setPen(toQColor(run.color));
    // drawText expects the baseline, but a run's y is the top of its text, so the ascent is added.
    painter.drawText(QPointF(run.x, run.y + ascentTwips(run.font)), run.text);
  }
  painter.restore();
}

QImage pageImage(const PrintDocument& doc, int index, int dpi) {
  if (index < 0 || index >= doc.pageCount() || dpi <= 0) return {};
  // There are 1440 twips to an inch: a width of 12240 at 96 dpi gives 816 pixels.
  const int w = qRound(doc.pageWidth * dpi / 1440.0), h = qRound(doc.pageHeight * dpi / 1440.0);
  QImage image(w, h, QImage::Format_RGB32);
  // An inch is 0.0254 metre, so 96 dpi is stored as 3780 dots per metre.
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  paintPage(painter, doc, index, QRectF(0, 0, w, h));
  painter.end();
  return image;
}

bool paintDocument(const PrintDocument& doc, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The full paper, edge to edge, whatever margins the device keeps.
  const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
  for (int i = 0; i < doc.pageCount(); ++i) {
    // begin() has already opened the first page; a call for page 0 would leave a blank sheet in
    // front.
    if (i > 0) device.newPage();
    // The painter's origin is the corner of the printable area. A left margin of 100 pixels puts
    // the paper's edge at x = -100.
    const QPointF origin = -device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft();
    paintPage(painter, doc, i, QRectF(origin, paper.size()));
  }
  return painter.end();
}

QPageLayout documentLayout(const PrintDocument& doc) {
  const bool landscape = doc.pageWidth > doc.pageHeight;
  const double shortSide = landscape ? doc.pageHeight : doc.pageWidth;
  const double longSide = landscape ? doc.pageWidth : doc.pageHeight;
  // The size is given upright, short side first, and the orientation turns it. 20 twips make a
  // point, so 15840 x 12240 twips becomes 612 x 792 points, landscape.
  const QPageSize size(QSizeF(shortSide / 20.0, longSide / 20.0), QPageSize::Point, QString(),
                       QPageSize::ExactMatch);
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

IoResult writePdf(const PrintDocument& doc, const QString& path) {
  if (doc.pageCount() == 0) return IoResult::failure("There is no document to print.");
  {
    // QPdfWriter reports nothing when its file cannot be written; ask first.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return IoResult::failure("Cannot write " + path.toStdString());
  }
  QPdfWriter writer(path);
  writer.setResolution(1200);
  writer.setCreator(QStringLiteral("Tavolette"));
  writer.setPageLayout(documentLayout(doc));
  if (!paintDocument(doc, writer)) return IoResult::failure("Cannot write " + path.toStdString());
  // A missing or empty file counts as a failure even when the painter reported success.
  QFile written(path);
  if (!written.exists() || written.size() == 0)
    return IoResult::failure("Cannot write " + path.toStdString());
  return {};
}

}  // namespace platform
