#pragma once
// The storage files in the program folder, all quoted-item files: the table
// ("EmerE1.Fil", 480 items row by row), the family size ("FdsB2.Fil"), and
// the default titles and amounts shipped beside the program, only read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emergency_storage/storage_bookkeeping.h"
#include "platform/file_io.h"

namespace storage {

inline constexpr std::string_view StorageDataFile = "EmerE1.Fil";
inline constexpr std::string_view FamilyCountFile = "FdsB2.Fil";
inline constexpr std::string_view DefaultTitlesFile = "EmerE3.Fil";
inline constexpr std::string_view DefaultAmountsFile = "EmerE4.Fil";

inline constexpr int kTableItems = kRows * kColumns;
inline constexpr int kDefaultTitleCount = kRows;
// The rows the default amounts fill, in the file's order.
inline constexpr std::array<int, 7> kDefaultAmountRows{2, 3, 4, 5, 6, 7, 11};

enum class LoadStatus { Read, Missing, Unreadable };
struct StorageLoad {
  LoadStatus status = LoadStatus::Missing;  // of "EmerE1.Fil"
  Outcome grid;             // the cells read, columns 1-7 shown without leading blanks
  std::string familyText;   // for "Number in Family:"
};
inline constexpr std::string_view kUnreadableMessage =
    "The storage table (EmerE1.Fil) could not be read.";

// Fills the table from "EmerE1.Fil": the items read replace their cells, the
// cells after the last item keep theirs. The family size is the first item
// of "FdsB2.Fil" when its value is above 0, else "1". With no table read,
// the title rows get the marks a save gives them. Creates no file.
StorageLoad LoadStorageTable(StorageModel& m);

// Writes "EmerE1.Fil" from the table and "FdsB2.Fil" as one pair: after a
// failure (or a kill, once the program has started again) both are old or
// both new.
platform::IoResult WriteStorageFiles(const StorageTable& table, std::string_view familyText);

// The whole save: the title rows marked when the All view is shown, the All
// view, DataChanged 0 and both files written. On failure DataChanged is 1
// again and the caller says kSaveFailedMessage.
struct StorageSave {
  bool saved = false;
  Outcome marks;
};
inline constexpr std::string_view kSaveFailedMessage = "The storage table could not be saved.";
StorageSave SaveStorageTable(StorageModel& m, std::string_view familyText);

// The default files, read and counted first: nothing when missing,
// unreadable or short; extra items are ignored.
std::optional<std::vector<std::string>> ReadDefaultTitles();
std::optional<std::vector<std::string>> ReadDefaultAmounts();
inline constexpr std::string_view kDefaultsTitle = "Default Setting";
inline constexpr std::string_view kItemDefaultsQuestion = "Replace Item Titles with Default Titles?";
inline constexpr std::string_view kApproxAmountsQuestion =
    "Replace Approximate Amount Per Person\rwith Default Amounts?";
inline constexpr std::string_view kTitlesMissingMessage =
    "The default item titles (EmerE3.Fil) are missing or incomplete.";
inline constexpr std::string_view kAmountsMissingMessage =
    "The default amounts (EmerE4.Fil) are missing or incomplete.";

// Item Defaults after Yes: column 0 of rows 1-60 replaced; DataChanged 1.
Outcome ApplyItemDefaults(StorageModel& m, const std::vector<std::string>& titles);
// Approx. Amts. after Yes: column 2 of rows 2-7 and 11 (leading blanks off),
// then the totals; DataChanged kept.
Outcome ApplyApproxAmounts(StorageModel& m, const std::vector<std::string>& amounts,
                           std::string_view familyText, bool allButtonEnabled);

}  // namespace storage
