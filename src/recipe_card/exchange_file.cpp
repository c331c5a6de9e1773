/*
 * Carries one recipe between the card and a file of quoted items. Export flattens the card into a
 * fixed order of items: type, name, three for each line, then five closing ones. Import decodes
 * the bytes, picks the layout by the item count, checks the type and cuts the texts to size before
 * the card is touched, so a refused file leaves the card as it was.
 */
#include "recipe_card/exchange_file.h"

#include <algorithm>

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "recipe_card/amount_rules.h"
#include "shared/hinfo1.h"
#include "shared/quoted_line_file.h"
#include "platform/text_rules.h"

namespace recipe_card {
namespace {

std::string quotesToAccents(std::string s) {
  std::replace(s.begin(), s.end(), '"', '`');
  return s;
}

std::string accentsToQuotes(std::string s, size_t limit) {
  std::replace(s.begin(), s.end(), '`', '"');
  if (s.size() > limit) s.resize(limit);
  return s;
}

// Takes an unsigned char so that Windows-1252 letters above 127 do not come out negative and fail
// the test for control characters.
bool fileNameCanHold(unsigned char c) {
  if (c < 32 || c == 127) return false;
  return std::string_view("\\/:*?\"<>| ").find(static_cast<char>(c)) == std::string_view::npos;
}

}  // namespace

std::vector<std::string> exportItems(const RecipeCard& card) {
  const CardBoxes& b = card.boxes;
  std::vector<std::string> items;
  items.reserve(kExchangeItems);
  items.push_back(b.Combo1);
  // The name comes from the picker's index line, since Text8 is hidden in View and Modify; only
  // the first 40 characters count, without the blanks around them.
  items.emplace_back(platform::text::trimmed(std::string_view(b.Combo2).substr(0, limits::Name)));
  for (int l = 0; l < kLines; ++l) {
    // The amount as typed goes out, not Text1, which may show it as a fraction.
    items.push_back(card.RawAmounts[l]);
    items.push_back(b.Text4[l]);
    items.push_back(b.Text5[l]);
  }
  items.push_back(b.Text2);
  items.push_back(b.Text3);
  items.push_back(b.Text7);
  items.push_back(b.Text6);
  items.push_back(b.Combo4);
  // Quotes delimit the items, so none may stand inside one.
  for (auto& item : items) item = quotesToAccents(std::move(item));
  return items;
}

std::string proposedExchangeFileName(std::string_view indexLine) {
  std::string name;
  // At most 15 characters are looked at and at most 8 kept: "Mom's Apple Pie" gives
  // "Mom'sApp.rc1", and a line with nothing usable gives ".rc1".
  for (size_t i = 0; i < indexLine.size() && i < 15 && name.size() < 8; ++i)
    if (fileNameCanHold(static_cast<unsigned char>(indexLine[i]))) name.push_back(indexLine[i]);
  return name + ".rc1";
}

ExchangeRead parseExchangeFile(std::string_view bytes) {
  ExchangeRead out;
  std::vector<std::string> items = quoted::decode(bytes);
  // The current layout has 2 + 3 * 20 + 5 = 67 items, the older 2 + 3 * 14 + 5 = 49. A count of 50
  // to 59 is read as older and the surplus ignored; 60 to 66 is taken as current and ends as
  // Incomplete.
  const bool older = items.size() < 60;
  const size_t needed = older ? kOldExchangeItems : kExchangeItems;
  if (items.size() < needed) {
    out.error = ExchangeError::Incomplete;
    return out;
  }
  auto type = canonicalRecipeType(accentsToQuotes(items[0], 64));
  if (!type) {
    out.error = ExchangeError::UnknownType;
    return out;
  }
  ExchangeRecipe r;
  r.type = *type;
  r.name = accentsToQuotes(items[1], limits::Name);
  const int fileLines = older ? 14 : kLines;
  for (int n = 1; n <= fileLines; ++n) {
    // The older layout's lines 8 to 14 are the top of the card's right column.
    const int line = older && n > 7 ? n + 3 : n;
    // Items are counted from 1: the amount of file line n is item 3n.
    r.amount[line - 1] = accentsToQuotes(items[3 * n - 1], limits::Amount);
    r.measure[line - 1] = accentsToQuotes(items[3 * n], limits::Measure);
    r.ingredient[line - 1] = accentsToQuotes(items[3 * n + 1], limits::Ingredient);
  }
  // Follows the last line's ingredient, which is item 3 * 14 + 1 = 43 in the older layout and 3 *
  // 20 + 1 = 61 in the current one.
  const size_t d = older ? 44 : 62;  // the directions item, 0-based
  r.directions = accentsToQuotes(items[d], limits::Directions);
  r.ovenTemp = accentsToQuotes(items[d + 1], limits::OvenTemp);
  r.cookingTime = accentsToQuotes(items[d + 2], limits::CookingTime);
  r.yieldAmount = accentsToQuotes(items[d + 3], limits::YieldAmount);
  r.yieldUnit = accentsToQuotes(items[d + 4], std::string::npos);
  out.recipe = std::move(r);
  return out;
}

ExchangeRead readExchangeFile(const std::string& path) {
  auto bytes = path.empty() ? std::nullopt : platform::readWholeFile(path);
  if (!bytes) return {std::nullopt, ExchangeError::Unreadable};
  return parseExchangeFile(*bytes);
}

bool ExportRecipe(const RecipeCard& card, const std::string& path) {
  platform::IoResult r = path.empty() ? platform::IoResult::failure("no file name")
                                      : quoted::writeFile(path, exportItems(card));
  HINFO1::ShowDefaultPointer();
  if (!r) {
    platform::desktop().msgBox(
        QStringLiteral("Disk Error has occurred!  File was not fully Exported!\r"
                       "Disk is either Full or Write Protected\r"
                       "Please insert new disk or remove write protection.\r"
                       "Then try saving Recipe again."),
        platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Disk Error"));
    return false;
  }
  HINFO1::ImportMode = 0;
  return true;
}

void applyImport(RecipeCard& card, const ExchangeRecipe& r) {
  CardBoxes& b = card.boxes;
  b.Combo1 = r.type;
  card.SelectedRecipeType = r.type;
  b.Text8 = r.name;
  for (int l = 0; l < kLines; ++l) {
    // RawAmounts keeps the file's text; only the box gets the fraction form.
    card.RawAmounts[l] = r.amount[l];
    b.Text1[l] = AmountToFractionText(amountValue(r.amount[l]));
    b.Text4[l] = r.measure[l];
    b.Text5[l] = r.ingredient[l];
  }
  b.Text2 = r.directions;
  b.Text3 = r.ovenTemp;
  b.Text7 = r.cookingTime;
  b.Text6 = r.yieldAmount;
  b.Combo4 = r.yieldUnit;
  card.RecipeChanged = 1;
  if (card.hooks.changed) card.hooks.changed();
}

bool importExchangeFile(RecipeCard& card, const std::string& path) {
  // Goes round again only on Retry, reading the file afresh; an incomplete file gets the same
  // question as an unreadable one.
  for (;;) {
    HINFO1::ShowBusyPointer();
    ExchangeRead read = readExchangeFile(path);
    if (read.recipe) {
      applyImport(card, *read.recipe);
      HINFO1::ImportMode = 0;
      // Needs Combo1, which applyImport has just set to the recipe's type.
      card.readTypeIndex();
      card.commands.Command6 = card.commands.Command25 = card.commands.mOSpell = true;
      HINFO1::ShowDefaultPointer();
      // applyImport notified the window before the index was read and the command flags were set,
      // so it is told again.
      if (card.hooks.changed) card.hooks.changed();
      return true;
    }
    HINFO1::ShowDefaultPointer();
    // Reading the same file again would not change its type, so no Retry is offered here.
    if (read.error == ExchangeError::UnknownType) {
      platform::desktop().msgBox(
          QStringLiteral("This file does not hold a recipe of one of the recipe types.\r"
                         "The recipe was not imported."),
          platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Import Recipe"));
      return false;
    }
    int answer = platform::desktop().msgBox(
        QStringLiteral("Cannot read disk.\rMake sure the the door is closed and that the disk "
                       "is properly inserted!"),
        platform::mb::RetryCancel | platform::mb::Exclamation, QStringLiteral("Import Recipe"));
    if (answer != platform::Retry) return false;
  }
}

}  // namespace recipe_card
