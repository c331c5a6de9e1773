/*
 * Reads and writes single values in fixed-length record files in the program folder. Each read
 * fetches the whole record and decodes it; each write encodes first, then lays the result over the
 * record's old bytes. The functions at the end turn stored values into the program's own settings
 * without touching a file.
 */
#include "shared/settings_store.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/record_codec.h"
#include "platform/text_rules.h"

namespace {

// Indexed by the SettingsFile value, so the order must match the enum.
const SettingsFileInfo kFiles[] = {
    {"GColor1.Fil", 20}, {"GColor2.Fil", 20}, {"GColor3.Fil", 20}, {"GColor4.Fil", 40},
    {"HINV3.Fil", 10},   {"HINVNAME.FIL", 40}, {"SWR2.fil", 20},
};

std::optional<platform::RecordFile> openStore(SettingRecord r) {
  const auto& info = settingsFileInfo(r.file);
  return platform::RecordFile::open(platform::programFile(info.name), info.recordLength);
}

std::optional<std::string> readRecord(SettingRecord r) {
  auto file = openStore(r);
  if (!file) return std::nullopt;
  std::string bytes;
  if (!file->read(r.record, bytes)) return std::nullopt;
  return bytes;
}

bool writeEncoded(SettingRecord r, const std::optional<std::string>& encoded) {
  // No encoding means the value did not fit; returning before the file is opened leaves the record
  // as it was.
  if (!encoded) return false;
  auto file = openStore(r);
  if (!file) return false;
  std::string old;
  // The old bytes are the base for the overlay, so a record that cannot be read is not written
  // either.
  if (!file->read(r.record, old)) return false;
  return static_cast<bool>(
      file->write(r.record, records::overlay(std::move(old), *encoded, file->recordLength())));
}

}  // namespace

const SettingsFileInfo& settingsFileInfo(SettingsFile f) { return kFiles[static_cast<int>(f)]; }

int SettingsStore::textCapacity(SettingRecord r) {
  int length = settingsFileInfo(r.file).recordLength;
  // A 20-byte text record holds 18 characters, a 10-byte Variant record 6.
  return r.encoding == Encoding::Variant ? length - 4 : length - 2;
}

// The record's encoding is not checked here or in the other reads and writes; the caller picks the
// matching function.
std::optional<std::string> SettingsStore::tryReadText(SettingRecord r) {
  auto bytes = readRecord(r);
  if (!bytes) return std::nullopt;
  return records::decodeCountedString(*bytes);
}

std::optional<int16_t> SettingsStore::tryReadInteger(SettingRecord r) {
  auto bytes = readRecord(r);
  if (!bytes) return std::nullopt;
  return records::decodeInt16(*bytes);
}

std::optional<Variant> SettingsStore::tryReadVariant(SettingRecord r) {
  auto bytes = readRecord(r);
  if (!bytes) return std::nullopt;
  return records::decodeVariant(*bytes);
}

bool SettingsStore::writeText(SettingRecord r, std::string_view text) {
  return writeEncoded(r, records::encodeCountedString(text, settingsFileInfo(r.file).recordLength));
}

bool SettingsStore::writeInteger(SettingRecord r, int16_t value) {
  return writeEncoded(r, records::encodeInt16(value));
}

bool SettingsStore::writeVariant(SettingRecord r, const Variant& value) {
  return writeEncoded(r, records::encodeVariant(value, settingsFileInfo(r.file).recordLength));
}

namespace settings {

int16_t screenModeFromSetting(std::string_view stored) {
  // "Yes please" gives 9, while "yes" and "Ye" give 0.
  return stored.substr(0, 3) == "Yes" ? 9 : 0;
}

int16_t topToolbarHiddenFromSetting(std::string_view stored) {
  return platform::text::trimmedRight(stored) == "OFF" ? 99 : 0;
}

Variant mainBackgroundFromSetting(const Variant& stored) {
  if (isEmpty(stored)) return int32_t{16711680};
  if (auto* s = std::get_if<std::string>(&stored)) {
    // Only truly empty text takes the default colour; text of blanks alone is returned as stored.
    if (s->empty()) return int32_t{16711680};
    if (platform::text::trimmedRight(*s) == "Def") return std::string("Def");
  }
  return stored;
}

}  // namespace settings
