// Index lines: the record number and name read from any line, a line formed
// from any name reading back as that name and number, and the export's file
// name proposed from a line being a safe bare name.
#include "fuzz/fuzz_support.h"
#include "platform/program_folder.h"
#include "recipe_card/exchange_file.h"
#include "recipe_card/recipe_files.h"

using namespace recipe_card;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line = fuzz::bytesOf(data, size);

  const int n = recordNumberOfLine(line);
  FUZZ_CHECK(n >= 0 && n <= 32767);
  const std::string name = nameOfLine(line);
  FUZZ_CHECK(name.size() < static_cast<size_t>(kIndexNumberColumn));
  if (n > 0) {
    const std::string again = formIndexLine(name, n);
    FUZZ_CHECK(recordNumberOfLine(again) == n);
    FUZZ_CHECK(nameOfLine(again) == rtrimField(std::string_view(name).substr(0, kIndexNameWidth)));
  }

  // Any name with a number from the line's first bytes.
  const int number = 1 + (size >= 2 ? (data[0] | (data[1] << 8)) % 32767 : 0);
  const std::string formed = formIndexLine(line, number);
  FUZZ_CHECK(recordNumberOfLine(formed) == number);
  FUZZ_CHECK(nameOfLine(formed) == rtrimField(line.substr(0, kIndexNameWidth)));
  FUZZ_CHECK(!isBlankLine(formed));

  const std::string file = proposedExchangeFileName(line);
  FUZZ_CHECK(platform::isSafeBareName(file));
  FUZZ_CHECK(file.size() <= 12 && file.ends_with(".rc1"));
  return 0;
}
