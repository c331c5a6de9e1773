/*
 * Prints an empty recipe form to be filled in by hand, from top to bottom as one document: type
 * and name, twenty ingredient lines, room for directions, then the cooking facts. Font and margins
 * are set before the document starts.
 */
#include <string>

#include "platform/codec.h"
#include "platform/units.h"
#include "recipe_card/print/recipe_print.h"

namespace recipe_print {

void RenderWorksheet(platform::PrintSurface& s, const PrintFontSettings& font) {
  const auto out = [&](const std::string& text) { s.printText(platform::fromCp1252(text)); };
  s.setPreview(true);
  s.discardDocument();
  s.setLineColor(platform::QBColor(0));
  s.setTextColor(platform::QBColor(0));
  s.setFontSize(font.size);
  s.setFontName(platform::fromCp1252(font.name));
  s.setFontBold(font.bold);
  s.setFontItalic(font.italic);
  s.setFontUnderline(false);  // a form to write on: never underlined
  s.setTextColor(font.color);
  s.zeroMargins();
  s.setIndentLeft(400);
  s.startDocument();

  const std::string rule(48, '_');
  out("");
  const QString title = QStringLiteral("Recipe WorkSheet");
  // The title's width depends on the font chosen above. X is a left edge, so half the title's
  // width comes off the middle of the page.
  s.setCurrentX(s.pageWidth() / 2 - s.textWidth(title) / 2);
  s.printText(title);
  out("");
  out("Recipe Type:  " + rule);
  out("");
  out("Recipe Name: " + rule);
  out("");
  out("Ingredients:");
  out("");
  const std::string line = ". - Amt.: " + std::string(6, '_') + "  Type: " + std::string(12, '_') +
                           "  Ingredient: " + std::string(38, '_');
  for (int k = 1; k <= 20; ++k) {
    // Two blanks stand in for the missing first digit of 1 to 9.
    out((k < 10 ? "  " : "") + std::to_string(k) + line);
    s.setCurrentY(s.currentY() + 100);
  }
  out("Directions:");
  // Ten empty lines form the writing space for the directions.
  for (int i = 0; i < 10; ++i) out("");
  out("Oven Temperature: " + std::string(17, '_'));
  out("");
  out("Cooking Time: " + std::string(21, '_'));
  out("");
  out("Recipe Yield: " + std::string(22, '_'));
  s.setPreviewPage(1);
  s.endDocument();
}

}  // namespace recipe_print
