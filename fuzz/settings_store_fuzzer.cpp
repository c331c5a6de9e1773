// A settings file of any bytes, read through the settings store in each of
// its encodings. The first byte picks the file, the second the record to
// write back, the rest is the file's content. Every record reads, within
// what its encoding can hold; a value read and written back reads back the
// same and leaves a well-formed record's bytes as they were.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "shared/settings_store.h"

namespace {
constexpr int kFiles = 7;

size_t u16(std::string_view r) {
  return static_cast<unsigned char>(r[0]) | (static_cast<unsigned char>(r[1]) << 8);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto file = static_cast<SettingsFile>(data[0] % kFiles);
  const SettingsFileInfo& info = settingsFileInfo(file);
  const std::string_view content = fuzz::bytesOf(data + 2, size - 2);
  const auto length = static_cast<size_t>(info.recordLength);
  fuzz::clearScratchFolder();
  const std::string path = fuzz::scratchFile(info.name);
  fuzz::writeBytes(path, content);

  // Every record, and the first past the end.
  const int records = static_cast<int>((content.size() + length - 1) / length);
  for (int n = 1; n <= records + 1; ++n) {
    const SettingRecord asText{file, n, Encoding::Text};
    const auto text = SettingsStore::tryReadText(asText);
    FUZZ_CHECK(text.has_value());
    FUZZ_CHECK(static_cast<int>(text->size()) <= SettingsStore::textCapacity(asText));
    FUZZ_CHECK(SettingsStore::tryReadInteger({file, n, Encoding::Integer}).has_value());
    const SettingRecord asVariant{file, n, Encoding::Variant};
    const auto value = SettingsStore::tryReadVariant(asVariant);
    FUZZ_CHECK(value.has_value());
    if (auto* s = std::get_if<std::string>(&*value))
      FUZZ_CHECK(static_cast<int>(s->size()) <= SettingsStore::textCapacity(asVariant));
  }
  FUZZ_CHECK(fuzz::readBytes(path) == content);

  // One record written back in each encoding.
  const int n = 1 + data[1] % (records + 1);
  std::string record(content.substr(std::min(content.size(), (n - 1) * length), length));
  const bool whole = record.size() == length;
  record.resize(length, '\0');

  const SettingRecord asText{file, n, Encoding::Text};
  const std::string text = SettingsStore::readText(asText);
  FUZZ_CHECK(SettingsStore::writeText(asText, text));
  FUZZ_CHECK(SettingsStore::readText(asText) == text);
  if (whole && u16(record) <= length - 2) FUZZ_CHECK(fuzz::readBytes(path) == content);

  fuzz::writeBytes(path, content);
  const SettingRecord asInteger{file, n, Encoding::Integer};
  const int16_t number = SettingsStore::readInteger(asInteger);
  FUZZ_CHECK(SettingsStore::writeInteger(asInteger, number));
  FUZZ_CHECK(SettingsStore::readInteger(asInteger) == number);
  if (whole) FUZZ_CHECK(fuzz::readBytes(path) == content);

  fuzz::writeBytes(path, content);
  const SettingRecord asVariant{file, n, Encoding::Variant};
  const Variant value = SettingsStore::readVariant(asVariant);
  FUZZ_CHECK(SettingsStore::writeVariant(asVariant, value));
  FUZZ_CHECK(SettingsStore::readVariant(asVariant) == value);
  const size_t tag = u16(record);
  if (whole && (tag == 0 || tag == 3 || (tag == 8 && u16(record.substr(2)) <= length - 4)))
    FUZZ_CHECK(fuzz::readBytes(path) == content);

  // A write grows the file to the record at most, and leaves nothing else behind.
  FUZZ_CHECK(fuzz::readBytes(path)->size() == std::max(content.size(), n * length));
  FUZZ_CHECK(fuzz::scratchEntries() == std::vector<std::string>{info.name});
  return 0;
}
