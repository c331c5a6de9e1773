#pragma once
// The planner's year files: one file per calendar year, one 700-byte record
// per day (21 menu lines of 32 characters, then the day's status), and the
// day store that moves a day between the file and the window's 21 lines.
// Logic only; the window and the backup utility both use it.
#include <QDate>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_io.h"

namespace menu_planner {

inline constexpr int kDayRecordLength = 700;
inline constexpr int kLineCount = 21;       // 7 breakfast, 7 lunch, 7 dinner
inline constexpr int kLinesPerMeal = 7;
inline constexpr int kLineWidth = 32;       // bytes of one stored line
inline constexpr int kStatusOffset = 672;
inline constexpr int kStatusWidth = 10;
inline constexpr int kLastDayRecord = 431;  // records 1 to 431 are backed up
inline constexpr std::string_view kSavedStatus = "Full";

// The 21 lines as single-byte text, line k + 1 at index k.
using DayLines = std::array<std::string, kLineCount>;

// A blank, the year's digits and ".Mnu": " 2024.Mnu".
std::string yearFileName(int year);
// 10 x day + month for January to September, day + 320, 360 or 400 for
// October, November and December. No two dates of a year share one.
int DayRecordNumber(int day, int month);
inline int DayRecordNumber(const QDate& d) { return DayRecordNumber(d.day(), d.month()); }

// The record of a saved day: each line without trailing blanks, padded or
// cut to 32 bytes, "Full" and six blanks, zero bytes after.
std::string encodeDayRecord(const DayLines& lines);
// A record's day: saved when its status without trailing blanks is exactly
// "Full" (zero bytes, "full" or anything else: not saved). A saved day's
// lines lose their trailing blanks; control bytes read as blanks. A short
// record reads as if completed with zero bytes.
struct StoredDay {
  bool saved = false;
  DayLines lines;
};
StoredDay decodeDayRecord(std::string_view record);

// One day read by date: nothing when the year file is missing, cannot be
// read or the day was never saved. Creates nothing. Readers of many days
// keep a YearFileReader instead.
std::optional<DayLines> readSavedDay(const QDate& date);

// A year file read once, for readers of many days (the view and the print
// of a run of days). A file that cannot be read holds no saved day.
class YearFileReader {
 public:
  // `createMissing`: a missing year file is created empty, as every open of
  // one does for the view and the print.
  explicit YearFileReader(bool createMissing = false) : createMissing_(createMissing) {}
  // The day of `date`, reading its year's file when it is not the one held.
  std::optional<DayLines> day(const QDate& date);
  int filesRead() const { return filesRead_; }

 private:
  int year_ = 0;
  bool held_ = false;
  std::string bytes_;
  int filesRead_ = 0;
  bool createMissing_ = false;
};

// The window's day: its 21 lines and where they came from. The routines
// act on the date the calendar shows, passed in.
class DayStore {
 public:
  DayLines lines;             // Text1(0..20) as bytes
  std::string record;         // the in-memory MenuDayRecord
  int SelectedYear = 0;
  int SelectedRecordNumber = 0;
  int LoadedYear = 0;
  int LoadedRecordNumber = 0;
  QDate LoadedDate;

  enum class Load {
    Saved,   // the day's stored lines are shown
    Empty,   // never saved (or the year file could not be created): empty lines
    Failed,  // no day, or the year file could not be read: empty lines
  };
  // Reads the day of `date` into the lines. A missing year file is created
  // empty. A failed read still moves LoadedYear and LoadedRecordNumber to
  // the day attempted, so no later save lands on the day shown before.
  Load LoadDayRecord(const QDate& date);
  // Writes the lines as the record of `date`.
  platform::IoResult SaveDayRecord(const QDate& date);
  // Writes the lines as the record of the day loaded last.
  platform::IoResult SaveToLoadedDay();
  std::string LinesToDayRecord();
  void ClearMenuLines();
  bool allLinesEmpty() const;
  // The year file of the day loaded last, for the Utilities menu.
  std::string loadedYearFile() const;

 private:
  platform::IoResult writeRecord(int year, int recordNumber);
};

}  // namespace menu_planner
