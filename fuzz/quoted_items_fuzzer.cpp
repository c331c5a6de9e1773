// A file of quoted items from any bytes: reading stops at the count asked
// for, the file read from disk gives what the bytes give, and items without
// a double quote written and read again come back unchanged.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "shared/quoted_line_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  const std::vector<std::string> items = quoted::decode(bytes);
  FUZZ_CHECK(items.size() <= size);

  // At most k items are the first k of all.
  const int k = static_cast<int>(size % 7);
  const auto some = quoted::decode(bytes, k);
  FUZZ_CHECK(some.size() == std::min(items.size(), static_cast<size_t>(k)));
  FUZZ_CHECK(std::equal(some.begin(), some.end(), items.begin()));

  fuzz::clearScratchFolder();
  const std::string path = fuzz::scratchFile("LIST1.fil");
  fuzz::writeBytes(path, bytes);
  FUZZ_CHECK(quoted::readFile(path) == items);

  FUZZ_CHECK(quoted::writeFile(path, items).ok);
  const std::string written = quoted::encode(items);
  FUZZ_CHECK(fuzz::readBytes(path) == written);
  const bool quotable = std::none_of(items.begin(), items.end(), [](const std::string& i) {
    return i.find('"') != std::string::npos;
  });
  if (quotable) FUZZ_CHECK(quoted::decode(written) == items);
  FUZZ_CHECK(fuzz::scratchEntries() == std::vector<std::string>{"LIST1.fil"});
  return 0;
}
