// A shopping list file and the remembered-names file of any bytes: reading
// stays within the most items a list holds, and the names read, remembered
// with one more and read again, are the same names.
#include "fuzz/fuzz_support.h"
#include "shared/quoted_line_file.h"
#include "shopping_list/list/grocery_names.h"
#include "shopping_list/list/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  fuzz::clearScratchFolder();

  const std::string list = fuzz::scratchFile("09Dec26.Lst");
  fuzz::writeBytes(list, bytes);
  const auto read = shopping_list::readListFile(list);
  FUZZ_CHECK(read.status != shopping_list::ListFileRead::Unreadable);
  FUZZ_CHECK(read.entries.size() <= static_cast<size_t>(shopping_list::kMaxListFileItems) / 2 + 1);
  FUZZ_CHECK(fuzz::readBytes(list) == bytes);

  const std::string names = fuzz::scratchFile("LISTNAME.Fil");
  fuzz::writeBytes(names, bytes);
  auto g = shopping_list::GroceryNames::load();
  FUZZ_CHECK(g.names().size() <= shopping_list::kMaxRememberedNames);
  for (const auto& n : g.names()) FUZZ_CHECK(n.size() <= QuotedLineFile::kLongestItem);
  if (g.remember("Fuzz name zz") == shopping_list::GroceryNames::Outcome::Added) {
    const auto again = shopping_list::GroceryNames::load();
    FUZZ_CHECK(again.names() == g.names());
  }
  FUZZ_CHECK(fuzz::scratchEntries() == (std::vector<std::string>{"09Dec26.Lst", "LISTNAME.Fil"}));
  return 0;
}
