// Writes the seed corpora under fuzz/corpus/<target>/: a handful of small,
// well-formed (and a few damaged) files per target, made with the program's
// own encoders. Run once; the files are kept in the repository.
//   make_fuzz_corpus <repository>/fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "recipe_card/exchange_file.h"
#include "recipe_card/old_conversion.h"
#include "recipe_card/recipe_files.h"
#include "shared/quoted_line_file.h"
#include "shared/record_codec.h"

using namespace recipe_card;
namespace fs = std::filesystem;

namespace {
// Set once by main before the first seed call; seed joins each path onto it.
fs::path root;

// Bytes arrive as a string_view so that zero bytes inside a record survive. A plain literal passed
// here ends at its first zero byte, so content holding one must come as a std::string of known
// length.
void seed(const char* target, const char* name, std::string_view bytes) {
  fs::create_directories(root / target);
  fuzz::writeBytes((root / target / name).string(), bytes);
}

RecipeRecord applePie() {
  RecipeRecord r;
  const char* lines[][3] = {{"2", "cups", "flour"}, {"1", "tsp", "salt"},
                            {".75", "cup", "shortening"}, {"6", "tbsp", "cold water"},
                            {"6", "", "apples, sliced"}, {"1.5", "cups", "sugar"}};
  for (int l = 0; l < 6; ++l) {
    r.Amount[l] = lines[l][0];
    r.Measure[l] = lines[l][1];
    r.Ingredient[l] = lines[l][2];
  }
  // Index 12 is filled while 6 to 11 stay empty, giving a card with a gap between its ingredient
  // lines.
  r.Amount[12] = ".33";
  r.Ingredient[12] = "cinnamon";
  r.Directions = "Mix the flour and salt, cut in the shortening.\r\nBake until golden.";
  r.OvenTemp = "425";
  r.YieldAmount = "8";
  r.CookingTime = "45 minutes";
  r.YieldUnit = "servings";
  r.SlotMarker = "Full1";
  return r;
}

// Fills every older line, so a line moved or lost in conversion shows. The marker alone decides
// whether the record counts as a recipe.
OldRecipeRecord olderStew(const char* marker) {
  OldRecipeRecord r;
  for (int l = 0; l < kOldLines; ++l) {
    r.Amount[l] = std::to_string(l + 1);
    r.Measure[l] = l % 2 ? "lb" : "cup";
    r.Ingredient[l] = "ingredient " + std::to_string(l + 1);
  }
  r.Directions = "Simmer for two hours.";
  r.OvenTemp = "";
  r.YieldAmount = "6";
  r.CookingTime = "2 hours";
  r.YieldUnit = "bowls";
  r.SlotMarker = marker;
  return r;
}

// An encoding can be shorter than its record, as the two bytes of encodeInt16 are; laying it over
// an empty string with the record's length makes a whole record.
std::string record(std::string_view encoded, int length) {
  return records::overlay(std::string(), encoded, length);
}

// Item order is type, name, three items per line, then five closing items. Unused lines still add
// three empty strings, so 14 lines give 2 + 42 + 5 = 49 items.
std::vector<std::string> exchangeItems(int lines) {
  // The literal is split after \xe9 because a hex escape takes in every hex digit that follows,
  // and the next letter, e, is one.
  std::vector<std::string> items{"Desserts", "Cr\xe8me br\xfbl\xe9" "e for `two`"};
  for (int l = 1; l <= lines; ++l) {
    items.push_back(l == 1 ? "1.5" : (l == 2 ? ".33" : ""));
    items.push_back(l <= 2 ? "cups" : "");
    items.push_back(l <= 2 ? "cream, \"heavy\"" : "");
  }
  for (const char* s : {"Heat the cream.\r\nPour, chill, torch.", "325", "1 hour", "2", "cups"})
    items.emplace_back(s);
  return items;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  root = argv[1];

  const std::string pie = applePie().encode();
  RecipeRecord brulee = applePie();
  brulee.Ingredient[0] = "cr\xe8me fra\xee" "che";
  brulee.SlotMarker = "full1";
  std::string lowerMarker = brulee.encode();
  // "45 minutes" is ten characters, so the zeros start right after it. Ten bytes replace ten,
  // which keeps later fields at their offsets.
  lowerMarker.replace(layout::CookingTimeAt + 10, 10, 10, '\0');  // never-written space
  seed("recipe_record", "in_use", pie);
  seed("recipe_record", "deleted", RecipeRecord::deleted().encode());
  seed("recipe_record", "lower_case_marker", lowerMarker);
  seed("recipe_record", "partial", std::string_view(pie).substr(0, 1200));

  const std::string stew = olderStew("Full").encode();
  seed("old_recipe_record", "older_recipe", stew);
  seed("old_recipe_record", "free", olderStew("").encode());
  seed("old_recipe_record", "partial", std::string_view(stew).substr(0, 900));

  seed("index_line", "line", formIndexLine("Apple pie", 12));
  seed("index_line", "long_name",
       formIndexLine("Grandmother's very best double-crust apple and pear pie", 32767));
  seed("index_line", "no_number", "Apple pie");
  // Five characters replace five, so the name part stays 51 long and the junk starts at offset 51.
  seed("index_line", "junk_number", std::string(51, ' ').replace(0, 5, "Stew ") + " 1 2.5x");
  seed("index_line", "too_large", formIndexLine("Soup", 1) + "00000");

  const std::vector<std::string> three{formIndexLine("Apple pie", 1), formIndexLine("Banana bread", 7),
                                       formIndexLine("Corn bread", 30000)};
  const std::string full = RecipeIndexFile::rewrittenContent("", three);
  seed("index_file", "three_lines", full);
  // Rewriting keeps the record count: the three records remain, with one line in use and the
  // others blank.
  seed("index_file", "one_line_after_delete",
       RecipeIndexFile::rewrittenContent(full, {formIndexLine("Corn bread", 30000)}));
  std::string damaged = full;
  // Offset 60 starts the second record. Its two count bytes become 65535, while only 58 bytes of
  // text can follow.
  damaged[kIndexRecordLength] = '\xff';
  damaged[kIndexRecordLength + 1] = '\xff';  // a length beyond the record
  seed("index_file", "long_count", damaged);
  // 90 bytes are one whole record and half of the second.
  seed("index_file", "partial_record", std::string_view(full).substr(0, 90));

  // Dereferencing is sound because the text fits: a counted string may take the length less 2, a
  // tagged one the length less 4.
  seed("settings_codec", "text", record(*records::encodeCountedString("Yes", 20), 20));
  seed("settings_codec", "integer", record(records::encodeInt16(99), 20));
  seed("settings_codec", "number", record(*records::encodeVariant(int32_t{16711680}, 10), 10));
  seed("settings_codec", "def", record(*records::encodeVariant(std::string("Def "), 10), 10));
  seed("settings_codec", "picture", record(*records::encodeVariant(std::string("WP12"), 10), 10));
  // The explicit size 8 keeps the zero byte. The count reads 48, but the 20-byte record has room
  // for 18.
  seed("settings_codec", "long_count", std::string("\x30\x00OFF   ", 8) + std::string(12, ' '));

  // Settings files: the file's number, the record to write back, the content.
  std::string titles("\x03\x02", 2);
  for (const char* t : {"3", "Everyday", "Family favourites", "Holidays"})
    titles += record(*records::encodeCountedString(t, 40), 40);
  seed("settings_store", "cookbook_titles", titles);
  std::string hinv3("\x04\x03", 2);
  // Counted in 10-byte records, these zeros are records 1 and 2, the tagged text is record 3, and
  // the integer after 60 more zeros is record 10.
  hinv3 += std::string(20, '\0');
  hinv3 += record(*records::encodeVariant(std::string("WP3"), 10), 10);
  hinv3 += std::string(60, '\0');
  hinv3 += record(records::encodeInt16(1), 10);
  seed("settings_store", "background_and_toolbars", hinv3);
  // One 40-byte record and a second byte of 1 select record 2, just past the end, so the write
  // back has to grow the file.
  std::string family("\x05\x01", 2);
  family += record(*records::encodeCountedString("Rossi", 40), 40);
  seed("settings_store", "family_name", family);

  seed("quoted_items", "list", quoted::encode({"Milk", "Eggs, a dozen", ""}));
  seed("quoted_items", "line_breaks", quoted::encode({"two\r\nlines", "  blanks  "}));
  seed("quoted_items", "unclosed", "\"first\"\r\n\"second");
  seed("quoted_items", "unquoted", "flour, sugar  ,\"salt\" tail\r\n3,4\n");

  seed("exchange_file", "current", quoted::encode(exchangeItems(kLines)));
  seed("exchange_file", "older", quoted::encode(exchangeItems(14)));
  std::vector<std::string> unknown = exchangeItems(kLines);
  unknown[0] = "Pizzas";
  seed("exchange_file", "unknown_type", quoted::encode(unknown));
  seed("exchange_file", "incomplete", quoted::encode({"Breads", "Rye", "1", "cup"}));

  // The blank marker makes the middle record no recipe. After conversion the third must still be
  // at record 3, with zeros in record 2.
  std::string older = stew + olderStew("    ").encode() + olderStew("Full").encode();
  seed("old_conversion", "older_file", older);
  seed("old_conversion", "current_file", pie);
  seed("old_conversion", "second_record_only", std::string(kOldRecordLength, '\0') + stew);
  // The blank and "Full" fill the five-byte marker; the conversion target strips blanks on both
  // sides, so this still counts as an older recipe.
  seed("old_conversion", "blank_before_marker", olderStew(" Full").encode());

  for (const char* a : {"1.5", "1 1/2", ".33", "12 3/4", "1.2.3", " 7/8", "2/3", "1/16"}) {
    std::string name = a;
    // A slash would be taken as a folder separator. "1 1/2" becomes a1_1_2, while the seed's
    // content keeps the original text. Amounts differing only in these characters, such as 1/2 and
    // 1.2, would share one file name.
    for (char& c : name)
      if (c == '/' || c == ' ' || c == '.') c = '_';
    seed("amount", ("a" + name).c_str(), a);
  }
  return 0;
}
