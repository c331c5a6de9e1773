#pragma once
// The one rule by which every window shows MainBackground: a picture name
// shows that picture from the program folder, anything else is a colour.
#include <cstdint>
#include <optional>
#include <string>

#include "shared/variant_value.h"

class QLabel;
class QWidget;

namespace shared_ui {

// A value names a picture when its first two characters, upper-cased, are "WP".
bool namesPicture(const Variant& value);

// The picture file of one of the sixteen wallpapers ("WP3" gives "WP3.jpg");
// nothing for any other value, so a name read from a file never becomes an
// arbitrary path. Trailing blanks are ignored.
std::optional<std::string> wallpaperFile(const Variant& value);

// The colour a value stands for; nothing for a picture name or a text such
// as "Def", which leave the window's own colour.
std::optional<int32_t> colorOf(const Variant& value);

// Loads the named wallpaper, stretched, into `image`. A missing or unreadable
// picture is skipped: the label keeps what it showed and false comes back.
bool loadWallpaper(QLabel* image, const Variant& value);

// The window's back colour, painted behind its children.
void setWindowColor(QWidget* window, int32_t bgr);
std::optional<int32_t> windowColor(const QWidget* window);

// Main screen and sections: a picture name shows `image` with the picture;
// otherwise a colour becomes the window's colour and `image` is hidden.
void applyMainBackground(QWidget* window, QLabel* image, const Variant& value);

// About box: the background picture when there is one, otherwise "WP10.jpg".
void applyAboutPicture(QLabel* image, const Variant& value);

// The system's button-face colour, the default background.
int32_t buttonFaceColor();

}  // namespace shared_ui
