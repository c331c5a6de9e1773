#pragma once
// The program's one module of shared variables and procedures. Windows hand
// state to each other only through these and the settings files. Texts are
// single-byte (Windows-1252) like the files they come from.
#include <cstdint>
#include <string>

#include "platform/desktop.h"
#include "shared/variant_value.h"

namespace HINFO1 {

inline int16_t ScreenMode = 0;        // 0 full screen, 9 smaller screen
inline int32_t MainWidth = 0;         // main screen size, twips
inline int32_t MainHeight = 0;
inline Variant MainBackground;        // a colour (int32_t) or "WP1".."WP16"
inline std::string FamilyName;        // at most 15 characters
inline std::string DateOrder;         // "USA" or "OTHER"
inline int16_t TopToolbarHidden = 0;  // 99 hidden, 0 shown
inline int16_t StorageKind = 0;       // 1 emergency storage, 0 none
inline int16_t CurrentCookbook = 0;   // 1 to 8
inline int16_t ShoplistCookbook = 0;  // the Shopping List Maker's, 1 to 8
inline int16_t BackupMode = 0;        // even backup, odd restore
inline int16_t RestoreFlag = 0;       // 99 opens for a restore
inline int16_t ImportMode = 0;        // 0 import, 1 export, 9 cancelled
inline std::string ExportRecipeType;
inline std::string ExchangeFilePath;
inline int16_t CopyOption = 0;        // 1 two columns, 2 one column
inline Variant SharedMode;
inline std::string ListFileChoice;
// The shared answer: a message box's answer code, or one of the marks the
// windows agree on. Never a loop counter.
inline double MsgAnswer = 0;
// The marks, all negative so no message box answer is taken for one.
namespace mark {
inline constexpr double NameMissing = -222;  // the Save command refused a nameless recipe
inline constexpr double ViewAll = -55;   // the word search's key is already set: list every name
inline constexpr double Loading = -899;  // a window's load is selecting its stored print options
}  // namespace mark
inline int32_t ScratchNumber = 0;

// The print font shared by the print panels for the run; never saved.
inline Variant PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic, PrintFontUnderline,
    PrintFontStrikethru, PrintFontColor;

// Program start: every number 0, every text empty, every variant Empty.
void ResetAll();

void ShowBusyPointer();
void ShowDefaultPointer();
void PauseOneSecond();
void PauseTwoSeconds();
void ShowColorConflict();
void ShowLoadingError();
// The most characters the family name holds.
inline constexpr int FamilyNameLimit = 15;
// Asks for the family name, stores it (at most 15 characters) and sets
// FamilyName; `rule` is the typing rule of the box it is typed into.
void AskFamilyName(const platform::Desktop::TypingRule& rule);

}  // namespace HINFO1
