// A type's index file of 60-byte records from any bytes: the lines read are
// the non-blank counted strings, and a rewrite with those lines reads back
// as the same lines, with the same record count, through the atomic write.
#include "fuzz/fuzz_support.h"
#include "recipe_card/recipe_files.h"

using namespace recipe_card;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  fuzz::clearScratchFolder();
  const std::string path = fuzz::scratchFile(recipeIndexFileName("Breads", 1));
  fuzz::writeBytes(path, bytes);

  const auto lines = RecipeIndexFile::readLines(path);
  FUZZ_CHECK(lines.has_value());
  const size_t records = (size + kIndexRecordLength - 1) / kIndexRecordLength;
  FUZZ_CHECK(lines->size() <= records);
  for (const auto& l : *lines) {
    FUZZ_CHECK(!isBlankLine(l));
    FUZZ_CHECK(l.size() <= static_cast<size_t>(kIndexRecordLength - 2));
  }

  const std::string rewritten = RecipeIndexFile::rewrittenContent(bytes, *lines);
  FUZZ_CHECK(rewritten.size() == records * kIndexRecordLength);
  FUZZ_CHECK(RecipeIndexFile::rewrittenContent(rewritten, *lines) == rewritten);

  FUZZ_CHECK(RewriteIndexFile(path, *lines).ok);
  FUZZ_CHECK(fuzz::readBytes(path) == rewritten);
  FUZZ_CHECK(RecipeIndexFile::readLines(path) == lines);
  FUZZ_CHECK(fuzz::scratchEntries() == std::vector<std::string>{recipeIndexFileName("Breads", 1)});
  return 0;
}
