// The recipe backup set over a generated cookbook of 30,000 recipes: the
// count, a backup onto one disk and its restore, each timed next to copying
// the set's 23 files with a flush each (and reading them once, printed).
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "backup/backup_sets.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"

namespace {

using bench_support::kRecipes;

// Every override has an empty body, so the time of a backup or restore holds no cost of display,
// and doEvents returns at once.
class NoView final : public backup::BackupView {
 public:
  void setStatus(const QString&) override {}
  void showStatus(bool) override {}
  void setProgressMax(int) override {}
  void setProgress(int) override {}
  void showProgress(bool) override {}
  void setStartEnabled(bool) override {}
  void setDirectionItemEnabled(bool) override {}
  void showBackupPath(const std::string&) override {}
  void returnToFirstDrive() override {}
  void doEvents() override {}
};

// The base class builds cookbook 1 in its own temporary folder before this constructor's body
// runs. media is a second temporary folder, so the backup sets and the plain copies stay apart
// from the program folder.
struct Setup : bench_support::GeneratedCookbook {
  QTemporaryDir media;
  std::string disk, copies, restoreFrom;
  // Yes to the restore's question; anything else would be a failure.
  bench_support::SilentDesktop yes{{{QStringLiteral("Delete Files"), platform::Yes}}, true};
  NoView view;
  std::vector<std::string> setFiles;

  Setup()
      : GeneratedCookbook(
            [](int r) {
              recipe_card::RecipeRecord rec;
              for (int l = 0; l < 8; ++l) {
                rec.Amount[l] = std::to_string(l + 1);
                rec.Measure[l] = "cup";
                // The records share 500 names, taken in turn: record 71 starts at 497, so its
                // eight lines run 497, 498, 499 and then 0 to 4.
                rec.Ingredient[l] = "ingredient " + std::to_string((r * 7 + l) % 500);
              }
              rec.Directions = std::string(600, 'd');
              rec.SlotMarker = "Full1";
              return rec;
            },
            [](int r) { return "Recipe number " + std::to_string(r); }) {
    // Must come after the base constructor, which installs its own desktop that answers OK to
    // every message box. From here on a message with a title other than "Delete Files" aborts the
    // run.
    platform::setDesktop(&yes);
    // Separate folders keep the timed backup and the plain copies away from the set that the
    // restore reads.
    for (const char* d : {"disk", "copies", "restore"}) QDir(media.path()).mkdir(d);
    disk = media.path().toStdString() + "/disk/";
    copies = media.path().toStdString() + "/copies/";
    restoreFrom = media.path().toStdString() + "/restore/";
    setFiles = indexPaths;
    setFiles.push_back(dataPath);
    // The set the restore reads.
    backup::StepContext c = context(restoreFrom);
    if (backup::BackupRecipes(c) != backup::Outcome::Completed) std::abort();
  }
  // Each call gives a fresh context, so no state of one timed run is carried into the next. The
  // context points at this object's view, so it must not outlive the Setup.
  backup::StepContext context(const std::string& path) {
    backup::StepContext c;
    c.view = &view;
    c.cookbook = 1;
    c.BackupPath = path;
    return c;
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void BM_Baseline_ReadSetOnce(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& f : setup().setFiles) bench_support::readFileOnce(f);
}

// The target folder ends in a slash, so just the file's own name is added to it: from
// "/tmp/a/x.dat" rfind finds the last slash and substr gives "x.dat".
void BM_Baseline_CopySetFiles(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& f : setup().setFiles)
      if (!platform::copyFile(f, setup().copies + f.substr(f.rfind('/') + 1))) std::abort();
}

void BM_RecipeCount(benchmark::State& state) {
  for (auto _ : state)
    if (backup::RecipeCount(1) != kRecipes) std::abort();
}

void BM_BackupOneDisk(benchmark::State& state) {
  for (auto _ : state) {
    auto c = setup().context(setup().disk);
    if (backup::BackupRecipes(c) != backup::Outcome::Completed) std::abort();
  }
}

void BM_Restore(benchmark::State& state) {
  for (auto _ : state) {
    auto c = setup().context(setup().restoreFrom);
    if (backup::RestoreRecipes(c) != backup::Outcome::Completed) std::abort();
  }
}

}  // namespace

BENCHMARK(BM_Baseline_ReadSetOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_CopySetFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecipeCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupOneDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The names in the pairs must match the benchmark functions exactly, as the times are looked up
  // by name and a pair without a time is left out of its table.
  return bench_support::runWithRatioTables(
      argc, argv, [] { setup(); },
      {{"Ratio of each operation to copying the set's 23 files with a flush each (at most 2):",
        {{"BM_RecipeCount", "BM_Baseline_CopySetFiles"},
         {"BM_BackupOneDisk", "BM_Baseline_CopySetFiles"},
         {"BM_Restore", "BM_Baseline_CopySetFiles"},
         {"BM_Baseline_ReadSetOnce", "BM_Baseline_CopySetFiles"}}},
       {"Ratio of each operation to reading the same files once:",
        {{"BM_RecipeCount", "BM_Baseline_ReadSetOnce"},
         {"BM_BackupOneDisk", "BM_Baseline_ReadSetOnce"},
         {"BM_Restore", "BM_Baseline_ReadSetOnce"}}}});
}
