// The older-file probe and the conversion, over a program folder whose
// "Recipe2.db1" holds any bytes. A file the probe does not take for the
// older layout is left as it was; a converted file holds each older recipe,
// converted, at its own record number and nothing else, and is not taken
// for the older layout again. Nothing else is left in the folder, and no
// message is shown: the disk has room.
#include <QString>

#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_desktop.h"
#include "recipe_card/old_conversion.h"
#include "shared/hinfo1.h"

using namespace recipe_card;

namespace {
class NoMessages final : public fuzz::QuietDesktop {
 public:
  int msgBox(const QString& prompt, int, const QString&) override {
    std::fprintf(stderr, "message: %s\n", prompt.toLocal8Bit().constData());
    fuzz::fail("no message box", __FILE__, __LINE__);
  }
};

// An older recipe as the conversion takes it: the marker, blanks around it
// removed, reads "Full".
bool isOlderRecipe(std::string_view rec) {
  constexpr size_t kMarkerAt = 1540;
  if (rec.size() <= kMarkerAt) return false;
  std::string_view marker = rtrimField(rec.substr(kMarkerAt, layout::SlotMarkerWidth));
  while (!marker.empty() && marker.front() == ' ') marker.remove_prefix(1);
  return marker == "Full";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NoMessages desktop;
  platform::setDesktop(&desktop);
  HINFO1::CurrentCookbook = 1;
  const std::string_view bytes = fuzz::bytesOf(data, size);
  fuzz::clearScratchFolder();
  // Without a data file the probe says no and creates nothing.
  FUZZ_CHECK(!DetectOldDatabase());
  FUZZ_CHECK(fuzz::scratchEntries().empty());

  const std::string path = fuzz::scratchFile("Recipe2.db1");
  fuzz::writeBytes(path, bytes);
  const std::vector<std::string> only{"Recipe2.db1"};

  const bool older = DetectOldDatabase();
  FUZZ_CHECK(fuzz::readBytes(path) == bytes);
  FUZZ_CHECK(ConvertOldDatabase());
  FUZZ_CHECK(fuzz::scratchEntries() == only);
  const std::string after = *fuzz::readBytes(path);
  if (!older) {
    FUZZ_CHECK(after == bytes);
    return 0;
  }

  FUZZ_CHECK(after.size() % kRecipeRecordLength == 0);
  const size_t records = after.size() / kRecipeRecordLength;
  const size_t oldRecords = (size + kOldRecordLength - 1) / kOldRecordLength;
  FUZZ_CHECK(records <= oldRecords);
  for (size_t r = 0; r < oldRecords; ++r) {
    const std::string_view old = bytes.substr(r * kOldRecordLength, kOldRecordLength);
    const std::string_view now = r < records
        ? std::string_view(after).substr(r * kRecipeRecordLength, kRecipeRecordLength)
        : std::string_view();
    if (isOlderRecipe(old)) {
      FUZZ_CHECK(now == OldRecipeRecord::decode(old).toCurrent().encode());
      FUZZ_CHECK(isRecordInUse(now));
    } else {
      FUZZ_CHECK(now.find_first_not_of('\0') == std::string_view::npos);
    }
  }
  FUZZ_CHECK(!DetectOldDatabase());
  return 0;
}
