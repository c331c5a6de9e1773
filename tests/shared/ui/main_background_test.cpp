/*
 * Checks how a background setting turns into a picture file, a colour or neither, and what that
 * does to a window and its label. The first test feeds values straight to the two lookup
 * functions; the others run the apply functions on real widgets, with small JPGs in a temporary
 * program folder. The apply calls are given no path, so the folder and its pictures must exist
 * before them.
 */
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "shared/ui/main_background.h"
#include "support/program_folder_fixture.h"

using shared_ui::applyAboutPicture;
using shared_ui::applyMainBackground;
using shared_ui::colorOf;
using shared_ui::wallpaperFile;
using shared_ui::windowColor;

namespace {
// A picture whose width tells which file it came from.
void writePicture(const testing_support::TempProgramFolder& folder, const std::string& name,
                  int width) {
  // JPEG is lossy but keeps an image's dimensions, so width is a dependable mark where colour is
  // not.
  QImage img(width, 7, QImage::Format_RGB32);
  img.fill(Qt::darkGreen);
  ASSERT_TRUE(img.save(QString::fromStdString(folder.file(name)), "JPG"));
}
Variant text(const char* s) { return std::string(s); }
}  // namespace

TEST(MainBackground, PictureNamesAndColours) {
  struct Case {
    Variant value;
    std::optional<std::string> file;
    std::optional<int32_t> color;
  };
  const Case cases[] = {
      {text("WP1"), "WP1.jpg", std::nullopt},
      {text("wp16"), "WP16.jpg", std::nullopt},
      {text("WP3  "), "WP3.jpg", std::nullopt},
      // Names outside the sixteen never become a file name.
      {text("WP17"), std::nullopt, std::nullopt},
      {text("WP0"), std::nullopt, std::nullopt},
      {text("WP01"), std::nullopt, std::nullopt},
      {text("WP/../x"), std::nullopt, std::nullopt},
      {text("Def"), std::nullopt, std::nullopt},
      {text("255"), std::nullopt, 255},
      {int32_t{16711680}, std::nullopt, 16711680},
      {255.0, std::nullopt, 255},
      {Variant{}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Iterating by reference makes `&c - cases` the row's index in the table.
    SCOPED_TRACE(testing::Message() << "case index " << (&c - cases));
    EXPECT_EQ(wallpaperFile(c.value), c.file);
    EXPECT_EQ(colorOf(c.value), c.color);
  }
}

TEST(MainBackground, RuleForColourDefPictureAndMissingPicture) {
  testing_support::TempProgramFolder folder;
  writePicture(folder, "WP4.jpg", 40);
  QWidget window;
  // Declared after its parent, so it is destroyed first and the window never tries to delete a
  // label on the stack.
  QLabel image(&window);

  applyMainBackground(&window, &image, int32_t{255});
  EXPECT_EQ(windowColor(&window), 255);
  EXPECT_TRUE(image.isHidden());

  // "Def" is no colour number: the window keeps the colour it had.
  image.show();
  // The show() before this undoes the first step's hiding, so a hidden label now is the work of
  // this call.
  applyMainBackground(&window, &image, text("Def"));
  EXPECT_EQ(windowColor(&window), 255);
  EXPECT_TRUE(image.isHidden());

  applyMainBackground(&window, &image, text("WP4"));
  EXPECT_FALSE(image.isHidden());
  EXPECT_EQ(image.pixmap().width(), 40);

  // A missing picture is skipped: the label keeps what it showed.
  applyMainBackground(&window, &image, text("WP9"));
  EXPECT_FALSE(image.isHidden());
  EXPECT_EQ(image.pixmap().width(), 40);
  EXPECT_EQ(windowColor(&window), 255);
}

TEST(MainBackground, AboutBoxShowsTheBackgroundPictureOrWP10) {
  testing_support::TempProgramFolder folder;
  writePicture(folder, "WP10.jpg", 10);
  writePicture(folder, "WP2.jpg", 2);
  QLabel image;
  // A colour names no picture, so the 10-pixel WP10 stands in.
  applyAboutPicture(&image, int32_t{255});
  EXPECT_EQ(image.pixmap().width(), 10);
  applyAboutPicture(&image, text("WP2"));
  EXPECT_EQ(image.pixmap().width(), 2);
}
