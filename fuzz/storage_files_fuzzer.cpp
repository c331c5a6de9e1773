// The storage table and family files of any bytes: loading stays within the
// table, and load, save, load gives the very cells and family size saved.
#include "emergency_storage/storage_files.h"
#include "fuzz/fuzz_support.h"
#include "shared/quoted_line_file.h"

using namespace storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte splits the rest between the table and the family file.
  const std::string_view rest = fuzz::bytesOf(data + 1, size - 1);
  const size_t split = rest.empty() ? 0 : data[0] % (rest.size() + 1);
  fuzz::clearScratchFolder();
  fuzz::writeBytes(fuzz::scratchFile("EmerE1.Fil"), rest.substr(split));
  fuzz::writeBytes(fuzz::scratchFile("FdsB2.Fil"), rest.substr(0, split));

  StorageModel m;
  const StorageLoad first = LoadStorageTable(m);
  FUZZ_CHECK(first.status == LoadStatus::Read);
  FUZZ_CHECK(first.grid.writes.size() <= static_cast<size_t>(kTableItems));
  for (int r = 1; r <= kRows; ++r)
    for (int c = 0; c < kColumns; ++c) FUZZ_CHECK(m.table.cell(r, c).size() <= QuotedLineFile::kLongestItem);

  FUZZ_CHECK(SaveStorageTable(m, first.familyText).saved);
  StorageModel back;
  const StorageLoad second = LoadStorageTable(back);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 0; c < kColumns; ++c) FUZZ_CHECK(back.table.cell(r, c) == m.table.cell(r, c));
  FUZZ_CHECK(second.familyText == first.familyText);
  FUZZ_CHECK(fuzz::scratchEntries() == (std::vector<std::string>{"EmerE1.Fil", "FdsB2.Fil"}));
  return 0;
}
