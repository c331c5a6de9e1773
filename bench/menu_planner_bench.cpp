// The Menu Planner's data paths: learning a typed line into a meal list of
// 999 items (the longest that still learns), next to a baseline that writes
// the same file once atomically; the view of 32 days from 30 December over two full year files, next to a
// baseline that reads both files once. Prints each operation's ratio to its
// baseline.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "menu_planner/meal_item_list.h"
#include "menu_planner/menu_view.h"
#include "menu_planner/menu_year_file.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/quoted_line_file.h"

using namespace menu_planner;

namespace {

constexpr int kListItems = kFullMealList - 1;

struct Folder {
  QTemporaryDir dir;
  bench_support::SilentDesktop desktop;
  std::vector<std::string> items;
  Folder() {
    platform::setProgramFolder(dir.path().toStdString());
    platform::setDesktop(&desktop);
    for (int i = 0; i < kListItems; ++i) items.push_back("Menu item number " + std::to_string(100000 + i * 7));
    // Two full year files: every day saved, 21 lines of 30 characters.
    for (int year : {2024, 2025}) {
      std::string bytes(size_t{kLastDayRecord} * kDayRecordLength, '\0');
      for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
        DayLines lines;
        for (int k = 0; k < kLineCount; ++k) lines[k] = std::string(30, static_cast<char>('a' + (k + d.day()) % 26));
        bytes.replace(size_t(DayRecordNumber(d) - 1) * kDayRecordLength, kDayRecordLength, encodeDayRecord(lines));
      }
      if (!platform::writeFileAtomic(platform::programFile(yearFileName(year)), bytes)) std::abort();
    }
  }
};

Folder* folder = nullptr;

// The longest list that still learns (999 items) on disk, then one new line
// learned into it.
void BM_LearnIntoLongestList(benchmark::State& state) {
  const std::string path = platform::programFile(mealFileName(Meal::Dinner));
  for (auto _ : state) {
    state.PauseTiming();
    if (!platform::writeFileAtomic(path, QuotedLineFile::encode(folder->items))) std::abort();
    MealItemList list(Meal::Dinner);
    list.load();
    state.ResumeTiming();
    if (list.learn("A newly typed dinner item") != MealItemList::Outcome::Changed) std::abort();
  }
}
BENCHMARK(BM_LearnIntoLongestList)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The least work: the learned list's bytes written once, atomically.
void BM_WriteListOnce(benchmark::State& state) {
  const std::string path = platform::programFile(mealFileName(Meal::Lunch));
  std::vector<std::string> learned = folder->items;
  learned.insert(learned.begin(), "A newly typed dinner item");
  const std::string bytes = QuotedLineFile::encode(learned);
  for (auto _ : state)
    if (!platform::writeFileAtomic(path, bytes)) std::abort();
}
BENCHMARK(BM_WriteListOnce)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The range view: 32 days from 30 December, across the year end.
void BM_ViewDayRange(benchmark::State& state) {
  for (auto _ : state) {
    YearFileReader reader(true);
    const MenuView v = viewDayRange(QDate(2024, 12, 30), 31, 7200, reader);
    if (v.rows.size() != 32 || !v.anySaved) std::abort();
    benchmark::DoNotOptimize(v.rows.data());
  }
}
BENCHMARK(BM_ViewDayRange)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The least work: both year files read once.
void BM_ReadTwoYearFilesOnce(benchmark::State& state) {
  const std::string a = platform::programFile(yearFileName(2024)), b = platform::programFile(yearFileName(2025));
  for (auto _ : state) {
    bench_support::readFileOnce(a);
    bench_support::readFileOnce(b);
  }
}
BENCHMARK(BM_ReadTwoYearFilesOnce)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  Folder f;
  folder = &f;
  return bench_support::runWithRatios(argc, argv, [] {}, "Menu Planner, ratio to baseline:",
                                      {{"BM_LearnIntoLongestList", "BM_WriteListOnce"},
                                       {"BM_ViewDayRange", "BM_ReadTwoYearFilesOnce"}});
}
