/*
 * Turns a setting value into either a wallpaper on a label or a back colour on a window. A text
 * that starts with WP is never read as a colour, even when it leads to no file. Nothing is stored
 * here: the result stands in the label's pixmap and the window's palette, so a value that yields
 * neither leaves the earlier one in place.
 */
#include "shared/ui/main_background.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include "platform/program_folder.h"
#include "platform/qt_units.h"
#include "platform/units.h"
#include "shared/settings_store.h"
#include "platform/text_rules.h"

namespace shared_ui {

bool namesPicture(const Variant& value) {
  const auto* s = std::get_if<std::string>(&value);
  return s && s->size() >= 2 && platform::text::upper(s->substr(0, 2)) == "WP";
}

std::optional<std::string> wallpaperFile(const Variant& value) {
  if (!namesPicture(value)) return std::nullopt;
  // The text begins with the two letters, so trimming leaves at least those and the prefix can be
  // cut: "wp3 " leaves "3".
  std::string_view digits = platform::text::trimmedRight(std::get<std::string>(value));
  digits.remove_prefix(2);
  // At most two digits also keeps the sum below from overflowing; "WP03" is refused for its
  // leading zero.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 16) return std::nullopt;
  return "WP" + std::to_string(n) + ".jpg";
}

std::optional<int32_t> colorOf(const Variant& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return *i;
  // The fraction is dropped toward zero, so 255.9 gives 255; NaN fails both comparisons and gives
  // nothing.
  if (auto* d = std::get_if<double>(&value)) {
    // Out of range is no colour rather than undefined behaviour.
    if (*d >= -2147483648.0 && *d <= 2147483647.0) return static_cast<int32_t>(*d);
    return std::nullopt;
  }
  if (auto* s = std::get_if<std::string>(&value)) {
    if (namesPicture(value)) return std::nullopt;
    return platform::parseColorSetting(*s);
  }
  return std::nullopt;
}

bool loadWallpaper(QLabel* image, const Variant& value) {
  const auto name = wallpaperFile(value);
  if (!name) return false;
  const std::string path = platform::programFile(*name);
  if (path.empty()) return false;
  QPixmap picture;
  if (!picture.load(QString::fromStdString(path))) return false;
  image->setScaledContents(true);
  image->setPixmap(picture);
  return true;
}

void setWindowColor(QWidget* window, int32_t bgr) {
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, platform::toQColor(bgr));
  window->setPalette(pal);
  window->setAutoFillBackground(true);
}

std::optional<int32_t> windowColor(const QWidget* window) {
  // Without its own fill the palette entry is not a colour set through setWindowColor, which
  // switches the fill on.
  if (!window->autoFillBackground()) return std::nullopt;
  return platform::fromQColor(window->palette().color(QPalette::Window));
}

void applyMainBackground(QWidget* window, QLabel* image, const Variant& value) {
  if (namesPicture(value)) {
    // The result is ignored: for "WP17" the label is still shown, with whatever it held, and the
    // window's colour stays.
    loadWallpaper(image, value);
    image->show();
    return;
  }
  if (auto c = colorOf(value)) setWindowColor(window, *c);
  image->hide();
}

void applyAboutPicture(QLabel* image, const Variant& value) {
  if (namesPicture(value))
    loadWallpaper(image, value);
  else
    loadWallpaper(image, Variant{std::string("WP10")});
}

int32_t buttonFaceColor() {
  return platform::fromQColor(QApplication::palette().color(QPalette::Button));
}

}  // namespace shared_ui
