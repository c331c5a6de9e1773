// A file of quoted items from any bytes: reading stops at the count asked
// for, the file read from disk gives what the bytes give, and the items
// written and read again come back unchanged.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "shared/quoted_line_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  const std::vector<std::string> items = QuotedLineFile::decode(bytes);
  FUZZ_CHECK(items.size() <= size);

  // At most k items are the first k of all.
  const int k = static_cast<int>(size % 7);
  const auto some = QuotedLineFile::decode(bytes, k);
  FUZZ_CHECK(some.size() == std::min(items.size(), static_cast<size_t>(k)));
  FUZZ_CHECK(std::equal(some.begin(), some.end(), items.begin()));

  fuzz::clearScratchFolder();
  const std::string path = fuzz::scratchFile("LIST1.fil");
  fuzz::writeBytes(path, bytes);
  FUZZ_CHECK(QuotedLineFile::readFile(path) == items);

  FUZZ_CHECK(QuotedLineFile::writeFile(path, items).ok);
  const std::string written = QuotedLineFile::encode(items);
  FUZZ_CHECK(fuzz::readBytes(path) == written);
  // Whatever was read, a double quote included, is written in a form that reads back the same.
  FUZZ_CHECK(QuotedLineFile::decode(written) == items);
  for (const auto& i : items) FUZZ_CHECK(QuotedLineFile::carried(i) == i);
  FUZZ_CHECK(fuzz::scratchEntries() == std::vector<std::string>{"LIST1.fil"});
  return 0;
}
