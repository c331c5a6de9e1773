#pragma once
// Twips and colour numbers as the program's files and windows keep them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// 1440 twips to the inch, 15 to a pixel at 96 dots per inch.
constexpr int32_t kTwipsPerPixel = 15;
constexpr int32_t pixelsToTwips(int32_t px) { return px * kTwipsPerPixel; }
constexpr int32_t twipsToPixels(int32_t tw) {
  // Rounded to the nearest pixel, halves away from zero.
  return tw >= 0 ? (tw + kTwipsPerPixel / 2) / kTwipsPerPixel
                 : -((-tw + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Colour numbers are BGR: red in the low byte, blue in the third.
constexpr int32_t rgb(int r, int g, int b) {
  return static_cast<int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(int32_t c) { return c & 0xFF; }
constexpr int greenOf(int32_t c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(int32_t c) { return (c >> 16) & 0xFF; }

// The run time's sixteen-colour palette.
constexpr int32_t QBColor(int n) {
  constexpr int32_t table[16] = {
      rgb(0, 0, 0),     rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
      rgb(128, 0, 0),   rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
      rgb(128, 128, 128), rgb(0, 0, 255), rgb(0, 255, 0),   rgb(0, 255, 255),
      rgb(255, 0, 0),   rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  return table[n & 15];
}

// A stored colour text: "Default" (any case, blanks around ignored) gives
// nothing, so the caller uses its design colour; a decimal number gives the
// colour; anything else is not a colour either.
std::optional<int32_t> parseColorSetting(std::string_view text);

}  // namespace platform
