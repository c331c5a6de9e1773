/*
 * Turns a date into a fixed slot in its year's file and converts that slot between raw bytes and
 * the day's menu lines. Reading and writing share the same record numbering and the same encode
 * and decode pair, so a change to one side must be matched in the other. YearFileReader works from
 * a whole file held in memory, while DayStore opens the file for each load or save and remembers
 * which record its lines came from. SaveToLoadedDay depends on an earlier LoadDayRecord for its
 * target.
 */
#include "menu_planner/menu_year_file.h"

#include <algorithm>

#include "platform/program_folder.h"
#include "platform/text_rules.h"

namespace menu_planner {

std::string yearFileName(int year) {
  // The sign position of a number turned into text: a blank when positive.
  return (year < 0 ? std::string() : std::string(" ")) + std::to_string(year) + ".Mnu";
}

// Day 2 of March gives 23. January to September end at 318, for 31 August, so October starts clear
// of them at 321 and December ends at 431. The month is not checked: anything outside 1 to 11 is
// numbered as December.
int DayRecordNumber(int day, int month) {
  if (month >= 1 && month <= 9) return 10 * day + month;
  if (month == 10) return day + 320;
  if (month == 11) return day + 360;
  return day + 400;
}

std::string encodeDayRecord(const DayLines& lines) {
  std::string r(kDayRecordLength, '\0');
  for (int k = 0; k < kLineCount; ++k) {
    std::string_view line = platform::text::trimmedRight(lines[k]);
    if (line.size() > static_cast<size_t>(kLineWidth)) line = line.substr(0, kLineWidth);
    std::string field(line);
    field.resize(kLineWidth, ' ');
    r.replace(static_cast<size_t>(k) * kLineWidth, kLineWidth, field);
  }
  // The status follows the last line directly, since 21 x 32 is 672; bytes 682 to 699 stay zero.
  std::string status(kSavedStatus);
  status.resize(kStatusWidth, ' ');
  r.replace(kStatusOffset, kStatusWidth, status);
  return r;
}

StoredDay decodeDayRecord(std::string_view record) {
  std::string r(record.substr(0, std::min<size_t>(record.size(), kDayRecordLength)));
  r.resize(kDayRecordLength, '\0');
  StoredDay day;
  day.saved = platform::text::trimmedRight(std::string_view(r).substr(kStatusOffset, kStatusWidth)) ==
              kSavedStatus;
  if (!day.saved) return day;
  for (int k = 0; k < kLineCount; ++k) {
    std::string line = r.substr(static_cast<size_t>(k) * kLineWidth, kLineWidth);
    // Blanking comes before trimming, so zero bytes after a line's text vanish with its trailing
    // blanks. The unsigned cast keeps bytes above 127, which a signed char would make negative and
    // so blank.
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 32 || c == '\x7f') c = ' ';
    day.lines[k] = std::string(platform::text::trimmedRight(line));
  }
  return day;
}

namespace {

std::optional<DayLines> dayOf(std::string_view fileBytes, const QDate& date) {
  // Records count from 1: record 23 starts at byte 22 x 700 = 15400. A file ending before that
  // point simply has no such day.
  const int64_t at = int64_t{DayRecordNumber(date) - 1} * kDayRecordLength;
  if (at < 0 || at >= static_cast<int64_t>(fileBytes.size())) return std::nullopt;
  StoredDay d = decodeDayRecord(fileBytes.substr(static_cast<size_t>(at), kDayRecordLength));
  if (!d.saved) return std::nullopt;
  return d.lines;
}

// A year file holds at most 431 records; anything longer is read that far.
constexpr size_t kYearFileBytes = size_t{kLastDayRecord} * kDayRecordLength;

}  // namespace

std::optional<DayLines> readSavedDay(const QDate& date) { return YearFileReader().day(date); }

std::optional<DayLines> YearFileReader::day(const QDate& date) {
  if (!date.isValid()) return std::nullopt;
  if (!held_ || year_ != date.year()) {
    // Marked as held before the read, so a missing or unreadable file is not tried again for each
    // day of that year. Later changes to the file go unseen until another year is asked for.
    held_ = true;
    year_ = date.year();
    bytes_.clear();
    const std::string path = platform::programFile(yearFileName(year_));
    ++filesRead_;
    if (createMissing_ && !path.empty() && !platform::fileExists(path))
      platform::RecordFile::open(path, kDayRecordLength, platform::RecordFile::Mode::Create);
    if (path.empty() || !platform::readFileInto(path, bytes_, kYearFileBytes)) bytes_.clear();
  }
  return dayOf(bytes_, date);
}

DayStore::Load DayStore::LoadDayRecord(const QDate& date) {
  auto fail = [this] {
    ClearMenuLines();
    return Load::Failed;
  };
  // An invalid date clears the lines but leaves the Selected and Loaded fields as they were.
  if (!date.isValid()) return fail();
  LoadedDate = date;
  SelectedYear = date.year();
  SelectedRecordNumber = DayRecordNumber(date);
  const std::string path = platform::programFile(yearFileName(SelectedYear));
  // The day attempted is the day loaded, read or not.
  LoadedYear = SelectedYear;
  LoadedRecordNumber = SelectedRecordNumber;
  if (path.empty()) return fail();
  // Anything under the year's name, a fifo or a folder too, is a file that
  // could not be read when it does not open.
  const bool existed = platform::pathTaken(path);
  // Opening may create the file, so whether the name was taken has to be found out before this.
  auto file = platform::RecordFile::open(path, kDayRecordLength, platform::RecordFile::Mode::Create);
  if (!file) {
    if (existed) return fail();
    // A new year in a folder that refuses the file: a day never saved.
    record.assign(kDayRecordLength, '\0');
    ClearMenuLines();
    return Load::Empty;
  }
  if (!file->read(SelectedRecordNumber, record)) return fail();
  StoredDay d = decodeDayRecord(record);
  if (!d.saved) {
    ClearMenuLines();
    return Load::Empty;
  }
  lines = d.lines;
  return Load::Saved;
}

std::string DayStore::LinesToDayRecord() {
  record = encodeDayRecord(lines);
  return record;
}

platform::IoResult DayStore::writeRecord(int year, int recordNumber) {
  const std::string path = platform::programFile(yearFileName(year));
  // Record number 0 is the starting value of LoadedRecordNumber, so a save before any load fails
  // here.
  if (path.empty() || recordNumber < 1)
    return platform::IoResult::failure("no year file for " + std::to_string(year));
  platform::IoResult why;
  auto file = platform::RecordFile::open(path, kDayRecordLength, platform::RecordFile::Mode::Create, &why);
  if (!file) return why.ok ? platform::IoResult::failure("open " + path) : why;
  if (!file->writable()) return platform::IoResult::failure("the file " + path + " is read-only");
  platform::IoResult w = file->write(recordNumber, record);
  if (!w) return w;
  // Success is reported only once the sync has succeeded too.
  return file->sync();
}

// The Loaded fields stay unchanged, so a later SaveToLoadedDay still writes to the day last
// loaded, not to this one.
platform::IoResult DayStore::SaveDayRecord(const QDate& date) {
  LinesToDayRecord();
  if (!date.isValid()) return platform::IoResult::failure("no day selected");
  SelectedYear = date.year();
  SelectedRecordNumber = DayRecordNumber(date);
  return writeRecord(SelectedYear, SelectedRecordNumber);
}

platform::IoResult DayStore::SaveToLoadedDay() {
  LinesToDayRecord();
  return writeRecord(LoadedYear, LoadedRecordNumber);
}

void DayStore::ClearMenuLines() {
  for (auto& l : lines) l.clear();
}

// A line of blanks counts as filled; loaded lines arrive already trimmed.
bool DayStore::allLinesEmpty() const {
  return std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); });
}

std::string DayStore::loadedYearFile() const { return yearFileName(LoadedYear); }

}  // namespace menu_planner
