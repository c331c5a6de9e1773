#pragma once
// What the fuzz targets share: a check that stops the run with a crash the
// fuzzer keeps, and a scratch program folder for the readers that take a path.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::fuzz::fail(#cond, __FILE__, __LINE__))

namespace fuzz {

[[noreturn]] void fail(const char* what, const char* file, int line);

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process, made on first use (in $TAV_FUZZ_SCRATCH, else
// /dev/shm, else the temporary folder) and removed at exit; it is also set
// as the program folder.
const std::string& scratchFolder();
// Removes everything in the scratch folder, so each input starts from nothing.
void clearScratchFolder();
std::string scratchFile(std::string_view name);
// The names in the scratch folder, sorted.
std::vector<std::string> scratchEntries();

// Plain file access, independent of the file layer under test.
void writeBytes(const std::string& path, std::string_view bytes);
std::optional<std::string> readBytes(const std::string& path);

// (offset, width) of each member of a recipe record, in file order: amounts,
// directions, oven temperature, measures, ingredients, yield amount, cooking
// time, yield unit, slot marker. Both record layouts share this order.
std::vector<std::pair<int, int>> recipeFields(int lines, int directionsWidth);

// What decoding and encoding a record must give back: the bytes cut or
// zero-extended to the record, each member's trailing blanks and zero bytes
// turned into blanks.
std::string paddedRecord(std::string_view bytes, int recordLength,
                         const std::vector<std::pair<int, int>>& fields);

}  // namespace fuzz
