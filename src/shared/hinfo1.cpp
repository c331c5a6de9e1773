/*
 * Clears the shared variables, switches the pointer, pauses, shows the common error messages and
 * runs the family name dialogue. The work goes through the platform layer and the settings store,
 * and results stay in the HINFO1 variables, where any window can read them.
 */
#include "shared/hinfo1.h"

#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "shared/settings_store.h"

namespace HINFO1 {

void ResetAll() {
  ScreenMode = 0;
  MainWidth = MainHeight = 0;
  MainBackground = {};
  FamilyName.clear();
  DateOrder.clear();
  TopToolbarHidden = StorageKind = CurrentCookbook = ShoplistCookbook = BackupMode = RestoreFlag = 0;
  ImportMode = CopyOption = 0;
  ExportRecipeType.clear();
  ExchangeFilePath.clear();
  SharedMode = {};
  ListFileChoice.clear();
  MsgAnswer = 0;
  ScratchNumber = 0;
  PrintFontName = PrintFontSize = PrintFontBold = PrintFontItalic = PrintFontUnderline =
      PrintFontStrikethru = PrintFontColor = Variant{};
}

void ShowBusyPointer() { platform::desktop().setPointer(platform::Pointer::Busy); }

void ShowDefaultPointer() { platform::desktop().setPointer(platform::Pointer::Default); }

void PauseOneSecond() { platform::pauseSeconds(1); }

void PauseTwoSeconds() { platform::pauseSeconds(2); }

void ShowColorConflict() {
  platform::desktop().msgBox(
      QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
      platform::mb::OKOnly | platform::mb::Critical, QStringLiteral("Color Conflict"));
}

// The pointer is restored before the message opens, so a load that failed under the busy pointer
// does not leave it showing.
void ShowLoadingError() {
  ShowDefaultPointer();
  platform::desktop().msgBox(
      QStringLiteral("The files used by this activity cannot be loaded.  Either files are missing "
                     "or corrupted.  Please re-install the program."),
      platform::mb::OKOnly | platform::mb::Critical, QStringLiteral("Loading Error"));
}

// A name read from the settings replaces the one in memory; when the read gives nothing, the name
// already in FamilyName is offered instead.
void AskFamilyName(const platform::Desktop::TypingRule& rule) {
  if (auto stored = SettingsStore::tryReadText(settings::FamilyNameSetting)) FamilyName = *stored;
  ShowDefaultPointer();
  const QString prompt = QStringLiteral(
      "Please Enter Family Name for use in the Various Program areas.\rTo Accept name,\rclick "
      "OK.\rTo Delete name,\rclick Cancel or press <Esc> key.");
  std::string answer = platform::toCp1252(platform::desktop().inputBox(
      prompt, QStringLiteral("Family Name"), platform::fromCp1252(FamilyName), rule));
  // An empty answer counts as a wish to delete, and is confirmed only when there is a name to
  // lose.
  if (answer.empty() && !FamilyName.empty()) {
    MsgAnswer = platform::desktop().msgBox(
        QStringLiteral("Delete Family Name - ") + platform::fromCp1252(FamilyName) +
            QStringLiteral("?"),
        platform::mb::YesNo | platform::mb::Question | platform::mb::DefaultButton2,
        QStringLiteral("Family Name"));
    // Any answer but Yes puts the old name back, which is then stored again like a typed one.
    if (MsgAnswer != static_cast<double>(platform::Yes)) answer = FamilyName;
    // The shared answer is cleared so that no other window takes this Yes or No for its own.
    MsgAnswer = 0;
  }
  // The text is Windows-1252, one byte to a character, so cutting bytes cuts whole characters: 17
  // typed characters keep the first 15.
  if (answer.size() > static_cast<size_t>(FamilyNameLimit)) answer.resize(FamilyNameLimit);
  // A failed write is not reported: the name then lasts for this run only.
  (void)SettingsStore::writeText(settings::FamilyNameSetting, answer);
  FamilyName = answer;
}

}  // namespace HINFO1
