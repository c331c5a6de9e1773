// A year file of any bytes: a day record decodes and encodes back to the same
// lines; the reader of days gives each date's record as decoded; a day loaded
// and saved again reads back the same and leaves every other record alone.
#include <QDate>

#include "fuzz/fuzz_support.h"
#include "menu_planner/menu_year_file.h"

using namespace menu_planner;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);

  // The first record alone.
  const StoredDay first = decodeDayRecord(bytes.substr(0, std::min<size_t>(bytes.size(), kDayRecordLength)));
  if (first.saved) {
    const std::string encoded = encodeDayRecord(first.lines);
    FUZZ_CHECK(encoded.size() == static_cast<size_t>(kDayRecordLength));
    const StoredDay back = decodeDayRecord(encoded);
    FUZZ_CHECK(back.saved && back.lines == first.lines);
  }

  fuzz::clearScratchFolder();
  const std::string path = fuzz::scratchFile(yearFileName(2026));
  fuzz::writeBytes(path, bytes);
  YearFileReader reader;
  const int dayOfYear = size > 0 ? data[0] % 365 : 0;
  for (const QDate date : {QDate(2026, 1, 1).addDays(dayOfYear), QDate(2026, 12, 31), QDate(2026, 1, 1)}) {
    const int64_t at = int64_t{DayRecordNumber(date) - 1} * kDayRecordLength;
    std::optional<DayLines> expected;
    if (at < static_cast<int64_t>(bytes.size())) {
      const StoredDay d = decodeDayRecord(bytes.substr(static_cast<size_t>(at), kDayRecordLength));
      if (d.saved) expected = d.lines;
    }
    FUZZ_CHECK(reader.day(date) == expected);
  }
  FUZZ_CHECK(reader.filesRead() == 1);

  // Load and save the day back: it reads the same, and nothing else changes.
  const QDate date = QDate(2026, 1, 1).addDays(dayOfYear);
  DayStore store;
  const auto load = store.LoadDayRecord(date);
  FUZZ_CHECK(load != DayStore::Load::Failed);
  const DayLines shown = store.lines;
  FUZZ_CHECK(static_cast<bool>(store.SaveDayRecord(date)));
  const auto after = fuzz::readBytes(path);
  FUZZ_CHECK(after.has_value());
  const size_t at = static_cast<size_t>(DayRecordNumber(date) - 1) * kDayRecordLength;
  FUZZ_CHECK(after->size() == std::max(bytes.size(), at + kDayRecordLength));
  FUZZ_CHECK(after->substr(0, at) == std::string(bytes.substr(0, std::min(at, bytes.size()))) +
                                         std::string(at > bytes.size() ? at - bytes.size() : 0, '\0'));
  if (bytes.size() > at + kDayRecordLength)
    FUZZ_CHECK(after->substr(at + kDayRecordLength) == bytes.substr(at + kDayRecordLength));
  FUZZ_CHECK(YearFileReader().day(date) == std::optional<DayLines>(shown));
  return 0;
}
