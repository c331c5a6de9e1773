/*
 * Keeps cookbook titles and the current cookbook's number as texts in the settings store, mapping
 * array slots from 0 to cookbooks numbered from 1.
 */
#include "recipe_card/cookbook_titles.h"

#include "shared/settings_store.h"
#include "platform/text_rules.h"

namespace recipe_card {

std::string CookbookTitles::title(int cookbook) {
  if (cookbook < 1 || cookbook > kCount) return {};
  return SettingsStore::readText(settings::CookbookTitle(cookbook));
}

CookbookTitles::Titles CookbookTitles::readAll() {
  Titles titles;
  for (int i = 0; i < kCount; ++i) titles[i] = title(i + 1);
  return titles;
}

bool CookbookTitles::writeAll(const Titles& titles) {
  bool written = true;
  // The write stands left of &&, so one failed title does not keep the later ones from being
  // written.
  for (int i = 0; i < kCount; ++i)
    written = SettingsStore::writeText(settings::CookbookTitle(i + 1), titles[i]) && written;
  return written;
}

int CookbookTitles::currentFromStored(std::string_view stored) {
  const double n = platform::text::leadingNumber(stored);
  // The range is tested before the cast: 8.7 gives 8, while 0.5 and 9 give 1.
  return n >= 1 && n < kCount + 1 ? static_cast<int>(n) : 1;
}

int CookbookTitles::readCurrent() {
  return currentFromStored(SettingsStore::readText(settings::RecipeCookbookSetting));
}

bool CookbookTitles::writeCurrent(int cookbook) {
  if (cookbook < 1 || cookbook > kCount) return false;
  return SettingsStore::writeText(settings::RecipeCookbookSetting, " " + std::to_string(cookbook));
}

}  // namespace recipe_card
