// The recipe store's data paths over a generated cookbook of 30,000 recipes
// spread over the 22 types, each timed next to a baseline that only reads
// the same data once. Prints each operation's ratio to its baseline.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/card_model.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"

using namespace recipe_card;

namespace {

constexpr int kRecipes = 30000;

// No dialogs while measuring: a message would mean a failed operation.
class SilentDesktop final : public platform::Desktop {
 public:
  int msgBox(const QString& prompt, int, const QString& title) override {
    std::fprintf(stderr, "unexpected message \"%s\": %s\n", qPrintable(title), qPrintable(prompt));
    return platform::OK;
  }
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<int32_t> chooseColor(int32_t) override { return std::nullopt; }
  std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return std::nullopt; }
  std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
  void setClipboardText(const QString&) override {}
  void setClipboardImage(const QImage&) override {}
  QString clipboardText() override { return {}; }
  void showHelpTopic(int) override {}
  void openWebLink(const QString&) override {}
  void beep() override {}
  void setPointer(platform::Pointer) override {}
};

struct Cookbook {
  QTemporaryDir dir;
  SilentDesktop desktop;
  std::string dataPath;
  std::vector<std::string> indexPaths;       // in type order
  std::vector<std::string> indexBytes;       // as generated, to undo a save
  std::string middleLine;                    // an index line pointing into the middle

  // Records 1 to 29,999 in use and the last one free: the slot search walks the whole file.
  Cookbook() {
    platform::setProgramFolder(dir.path().toStdString());
    platform::setDesktop(&desktop);
    HINFO1::CurrentCookbook = 1;
    std::vector<std::vector<std::string>> lines(RecipeTypeList.size());
    std::string data;
    data.reserve(static_cast<size_t>(kRecipes) * kRecipeRecordLength);
    for (int r = 1; r <= kRecipes; ++r) {
      RecipeRecord rec;
      for (int l = 0; l < 8; ++l) {
        rec.Amount[l] = std::to_string(l + 1) + ".5";
        rec.Measure[l] = "cup";
        rec.Ingredient[l] = "ingredient " + std::to_string((r * 7 + l) % 500);
      }
      rec.Directions = std::string(600, 'd');
      rec.YieldAmount = "4";
      rec.YieldUnit = "Servings";
      rec.SlotMarker = r < kRecipes ? "Full1" : "****";
      data += rec.encode();
      if (r < kRecipes)
        lines[static_cast<size_t>((r - 1) % 22)].push_back(formIndexLine("Recipe number " + std::to_string(r), r));
    }
    dataPath = platform::programFile(recipeDataFileName(1));
    if (!platform::writeFileAtomic(dataPath, data)) std::abort();
    for (size_t t = 0; t < RecipeTypeList.size(); ++t) {
      std::string bytes;
      for (const auto& l : lines[t])
        bytes += records::overlay({}, *records::encodeCountedString(l, kIndexRecordLength), kIndexRecordLength);
      indexPaths.push_back(platform::programFile(recipeIndexFileName(RecipeTypeList[t], 1)));
      indexBytes.push_back(bytes);
      if (!platform::writeFileAtomic(indexPaths.back(), bytes)) std::abort();
    }
    middleLine = lines[10][lines[10].size() / 2];
  }
};

Cookbook& cookbook() {
  static Cookbook c;
  return c;
}

// The least work on the data file: every byte read once, in 1 MB blocks into one buffer.
void BM_Baseline_ReadDataFileOnce(benchmark::State& state) {
  constexpr int kBlock = 1 << 20;
  std::string buf;
  for (auto _ : state) {
    auto file = platform::RecordFile::open(cookbook().dataPath, kBlock,
                                           platform::RecordFile::Mode::MustExist);
    const int64_t blocks = file->recordCount();
    for (int64_t b = 1; b <= blocks; ++b) file->read(b, buf);
    benchmark::DoNotOptimize(buf.data());
  }
}

void BM_Baseline_ReadIndexFilesOnce(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& p : cookbook().indexPaths) benchmark::DoNotOptimize(platform::readWholeFile(p));
}

void BM_SlotSearchFullButOne(benchmark::State& state) {
  for (auto _ : state) {
    auto file = RecipeDataFile::open(1);
    auto slot = file->findFreeSlot();
    if (slot != kRecipes) state.SkipWithError("wrong slot");
    benchmark::DoNotOptimize(slot);
  }
}

void BM_SaveNewRecipe(benchmark::State& state) {
  Cookbook& c = cookbook();
  RecipeCard card;
  card.boxes.Combo1 = RecipeTypeList[0];
  card.readTypeIndex();
  const auto names = card.List1;
  const std::string freed = RecipeRecord::deleted().encode();
  for (auto _ : state) {
    card.enterCreateMode();
    card.List1 = names;
    card.boxes.Text8 = "Benchmark stew";
    card.RawAmounts[0] = "1.5";
    card.boxes.Text5[0] = "beef";
    if (!card.SaveNewRecipe()) state.SkipWithError("save failed");
    state.PauseTiming();
    // Give the slot back and restore the index for the next round.
    auto file = RecipeDataFile::open(1);
    (void)file->writeRecordBytes(kRecipes, freed);
    (void)platform::writeFileAtomic(c.indexPaths[0], c.indexBytes[0]);
    state.ResumeTiming();
  }
}

void BM_LoadRecipeByIndexLine(benchmark::State& state) {
  RecipeCard card;
  card.boxes.Combo1 = RecipeTypeList[10];
  for (auto _ : state) {
    if (!card.showRecipe(cookbook().middleLine)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(card.boxes.Text5[0]);
  }
}

void BM_ReadAll22Indexes(benchmark::State& state) {
  for (auto _ : state) {
    size_t total = 0;
    for (const char* type : RecipeTypeList) {
      auto lines = RecipeIndexFile::readLines(platform::programFile(recipeIndexFileName(type, 1)));
      total += lines ? lines->size() : 0;
    }
    if (total != kRecipes - 1) state.SkipWithError("lines missing");
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(BM_Baseline_ReadDataFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotSearchFullButOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewRecipe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecipeByIndexLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadIndexFilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAll22Indexes)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  cookbook();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& s = reporter.seconds;
  auto ratio = [&](const char* op, const char* base) {
    auto o = s.find(op), b = s.find(base);
    if (o == s.end() || b == s.end() || b->second <= 0) return;
    std::printf("%-28s %10.3f ms  %6.2f x %s\n", op + 3, o->second * 1e3, o->second / b->second,
                base + 3);
  };
  std::printf("\nRatio of each operation to reading the same data once:\n");
  ratio("BM_SlotSearchFullButOne", "BM_Baseline_ReadDataFileOnce");
  ratio("BM_SaveNewRecipe", "BM_Baseline_ReadDataFileOnce");
  ratio("BM_LoadRecipeByIndexLine", "BM_Baseline_ReadDataFileOnce");
  ratio("BM_ReadAll22Indexes", "BM_Baseline_ReadDataFileOnce");
  ratio("BM_ReadAll22Indexes", "BM_Baseline_ReadIndexFilesOnce");
  return 0;
}
