/*
 * Turns a PrintFont into Qt fonts and measures text with them in twips. The family is looked up
 * first, then baseFont adds the styles, and both painting (fontForTwips) and measuring (metrics)
 * start from that same font, so a change there reaches both. Metrics are built against a tiny
 * image and kept for the life of the process. The caches have no lock, so calls must stay on one
 * thread.
 */
#include "platform/print/print_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>

namespace platform {
namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/liberation/";
const char* const kFontFiles[] = {
    "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
    "LiberationSerif-BoldItalic.ttf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf", "LiberationMono-Regular.ttf",
    "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf", "LiberationMono-BoldItalic.ttf"};

// Runs its loop once per process, at the first family lookup. A file that fails to load is passed
// over.
void loadStandIns() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  for (const char* file : kFontFiles)
    QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) + QString::fromLatin1(file));
}

// Compares the whole name, trimmed and in lower case: " Arial " gives Liberation Sans, "Arial
// Black" gives an empty string, which tells the caller to look further.
QString classicStandIn(const QString& name) {
  const QString n = name.trimmed().toLower();
  static const struct { const char* classic; const char* standIn; } table[] = {
      {"times new roman", "Liberation Serif"}, {"times", "Liberation Serif"},
      {"ms serif", "Liberation Serif"},        {"serif", "Liberation Serif"},
      {"ms sans serif", "Liberation Sans"},    {"microsoft sans serif", "Liberation Sans"},
      {"arial", "Liberation Sans"},            {"helvetica", "Liberation Sans"},
      {"sans serif", "Liberation Sans"},       {"courier", "Liberation Mono"},
      {"courier new", "Liberation Mono"},      {"monospace", "Liberation Mono"},
  };
  for (const auto& row : table)
    if (n == QLatin1String(row.classic)) return QString::fromLatin1(row.standIn);
  return {};
}

// Fonts resolved at 1440 dots per inch measure in twips directly.
const QPaintDevice* twipDevice() {
  static QImage image = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    // 1440 dots / 0.0254 m = 56692.9, rounded.
    img.setDotsPerMeterX(56693);  // 1440 dpi
    img.setDotsPerMeterY(56693);
    return img;
  }();
  return &image;
}

QFont baseFont(const PrintFont& font) {
  QFont f(standInFamily(font.name));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethru);
  // Plain advances: what is measured is what is painted at any resolution.
  f.setKerning(false);
  // Hinting would fit glyphs to one device's pixel grid, so widths would differ between devices.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferOutline);
  return f;
}

const QFontMetricsF& metrics(const PrintFont& font) {
  // An engine measures many texts in one font in a row: that font's metrics
  // are found without building their key.
  static PrintFont lastFont;
  // Stays valid while the hash grows, because the entries are shared pointers and none is removed.
  static const QFontMetricsF* last = nullptr;
  if (last && font == lastFont) return *last;
  static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
  // Bold 12 point Arial gives "Arial|12|1000"; a field left out here would let two different fonts
  // share metrics.
  const QString key = QStringLiteral("%1|%2|%3%4%5%6")
                          .arg(font.name)
                          .arg(font.size, 0, 'g', 10)
                          .arg(font.bold)
                          .arg(font.italic)
                          .arg(font.underline)
                          .arg(font.strikethru);
  auto it = cache.find(key);
  if (it == cache.end()) {
    QFont f = baseFont(font);
    // Qt refuses a point size of zero or less, so such a size counts as 12, as in fontForTwips.
    f.setPointSizeF(font.size > 0 ? font.size : 12);
    it = cache.insert(key, std::make_shared<QFontMetricsF>(f, twipDevice()));
  }
  lastFont = font;
  last = it->get();
  return *last;
}

}  // namespace

QString standInFamily(const QString& name) {
  loadStandIns();
  QString mapped = classicStandIn(name);
  if (!mapped.isEmpty()) return mapped;
  if (name.trimmed().startsWith(QLatin1String("Liberation"), Qt::CaseInsensitive) ||
      QFontDatabase::families().contains(name.trimmed(), Qt::CaseInsensitive))
    return name.trimmed();
  return QStringLiteral("Liberation Sans");
}

QFont fontForTwips(const PrintFont& font, const QPaintDevice* device) {
  QFont f = baseFont(font);
  const double size = font.size > 0 ? font.size : 12;
  // A point is 20 twips; the device turns points into its own units by its dpi.
  const int dpi = device ? device->logicalDpiY() : 1440;
  // For 12 points at 600 dpi this sets 28.8 points, which the device turns into 28.8 * 600 / 72 =
  // 240 units, the 240 twips of 12 points.
  f.setPointSizeF(size * 1440.0 / (dpi > 0 ? dpi : 1440));
  return f;
}

double textWidthTwips(const PrintFont& font, const QString& text) {
  return metrics(font).horizontalAdvance(text);
}

// Ascent plus descent, without the font's leading.
double lineHeightTwips(const PrintFont& font) { return metrics(font).height(); }

double ascentTwips(const PrintFont& font) { return metrics(font).ascent(); }

}  // namespace platform
