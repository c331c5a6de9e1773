#include "recipe_card/print/additional_recipe_slots.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/record_codec.h"
#include "shared/text_rules.h"

namespace recipe_print {

namespace {
constexpr int kIndexRecordLength = 60;
}

void AdditionalRecipeSlots::clearAll() {
  for (int i = 0; i < kCount; ++i) clearSlot(i);
}

void AdditionalRecipeSlots::clearSlot(int i) { (*this)[i] = AdditionalRecipeSlot{}; }

bool AdditionalRecipeSlots::isBlank(int i) const { return text::trimmed((*this)[i].recipeText).empty(); }

std::string AdditionalRecipeSlots::indexFileName(std::string_view typeText, int cookbook) {
  return std::string(typeText.substr(0, 4)) + "nfil" + ".db" + std::to_string(cookbook);
}

void AdditionalRecipeSlots::fillRecipeList(int i, int cookbook) {
  AdditionalRecipeSlot& slot = (*this)[i];
  slot.recipeList.clear();
  slot.recipeText.clear();
  // The type may have been typed: its letters must make a plain file name.
  const std::string path = platform::programFile(indexFileName(slot.typeText, cookbook));
  if (path.empty()) return;
  // A missing index is an empty list; reading it creates nothing.
  auto file = platform::RecordFile::open(path, kIndexRecordLength, platform::RecordFile::Mode::MustExist);
  if (!file) return;
  auto bytes = file->readAll();
  if (!bytes) return;
  for (size_t at = 0; at < bytes->size(); at += kIndexRecordLength) {
    std::string record = bytes->substr(at, kIndexRecordLength);
    record.resize(kIndexRecordLength, '\0');
    slot.recipeList.push_back(records::decodeCountedString(record));
  }
}

void AdditionalRecipeSlots::typeTextChanged(int i, const std::string& text) {
  AdditionalRecipeSlot& slot = (*this)[i];
  slot.typeText = text;
  if (text::trimmed(text).empty()) {
    slot.recipeList.clear();
    slot.recipeText.clear();
  }
}

std::array<RecipeSlotTexts, 10> AdditionalRecipeSlots::texts() const {
  std::array<RecipeSlotTexts, 10> out;
  for (int i = 0; i < kCount; ++i) out[static_cast<size_t>(i)] = {(*this)[i].typeText, (*this)[i].recipeText};
  return out;
}

}  // namespace recipe_print
