// The recipe searches over a generated cookbook of 30,000 recipes spread
// over the 22 types, each timed next to a baseline that only reads the same
// data once. Prints each search's ratio to its baseline.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/search/recipe_search.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"

using namespace recipe_card;
using namespace recipe_search;

namespace {

constexpr int kRecipes = 30000;

// No dialogs while measuring: a message would mean a failed search.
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

const std::array<const char*, 12> kNameWords = {"Egg", "Soup", "Zucchini", "Apple", "Beef", "Garden",
                                                "Spicy", "Baked", "Creamy", "Veggie", "Lemon", "Grilled"};
const std::array<const char*, 24> kIngredients = {
    "all-purpose flour", "brown sugar",   "eggs",         "butter",      "milk",         "salt",
    "baking powder",     "zucchini",      "feta cheese",  "onion",       "garlic",       "olive oil",
    "ground beef",       "tomatoes",      "chicken stock", "carrots",    "celery",       "black pepper",
    "lemon juice",       "heavy cream",   "rice",         "parsley",     "eggplant",     "vanilla extract"};

struct Cookbook {
  QTemporaryDir dir;
  SilentDesktop desktop;
  std::string dataPath;
  std::vector<std::string> indexPaths;  // in type order

  // Every record in use, named in the 22 indexes round the types.
  Cookbook() {
    platform::setProgramFolder(dir.path().toStdString());
    platform::setDesktop(&desktop);
    HINFO1::CurrentCookbook = 1;
    std::vector<std::vector<std::string>> lines(RecipeTypeList.size());
    std::string data;
    data.reserve(static_cast<size_t>(kRecipes) * kRecipeRecordLength);
    for (int r = 1; r <= kRecipes; ++r) {
      RecipeRecord rec;
      for (int l = 0; l < 10; ++l) {
        rec.Amount[l] = std::to_string(l + 1);
        rec.Measure[l] = "cup";
        rec.Ingredient[l] = kIngredients[static_cast<size_t>(r * 7 + l * 5) % kIngredients.size()];
      }
      rec.Directions = std::string(600, 'd');
      rec.YieldAmount = "4";
      rec.YieldUnit = "Servings";
      rec.SlotMarker = "Full1";
      data += rec.encode();
      const std::string name = std::string(kNameWords[static_cast<size_t>(r) % kNameWords.size()]) + " " +
                               kNameWords[static_cast<size_t>(r / 12) % kNameWords.size()] + " dish " +
                               std::to_string(r);
      lines[static_cast<size_t>(r - 1) % 22].push_back(formIndexLine(name, r));
    }
    dataPath = platform::programFile(recipeDataFileName(1));
    if (!platform::writeFileAtomic(dataPath, data)) std::abort();
    for (size_t t = 0; t < RecipeTypeList.size(); ++t) {
      std::string bytes;
      for (const auto& l : lines[t])
        bytes += records::overlay({}, *records::encodeCountedString(l, kIndexRecordLength), kIndexRecordLength);
      indexPaths.push_back(platform::programFile(recipeIndexFileName(RecipeTypeList[t], 1)));
      if (!platform::writeFileAtomic(indexPaths.back(), bytes)) std::abort();
    }
  }
};

Cookbook& cookbook() {
  static Cookbook c;
  return c;
}

// The least work on the data file: every byte read once, in 1 MB blocks into one buffer.
void readDataFileOnce() {
  constexpr int kBlock = 1 << 20;
  static std::string buf;
  auto file = platform::RecordFile::open(cookbook().dataPath, kBlock, platform::RecordFile::Mode::MustExist);
  const int64_t blocks = file->recordCount();
  for (int64_t b = 1; b <= blocks; ++b) file->read(b, buf);
  benchmark::DoNotOptimize(buf.data());
}

void BM_Baseline_ReadDataFileOnce(benchmark::State& state) {
  for (auto _ : state) readDataFileOnce();
}

// Every file a search reads, each once: the 22 indexes and the data file.
void BM_Baseline_ReadAllFilesOnce(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& p : cookbook().indexPaths) benchmark::DoNotOptimize(platform::readWholeFile(p));
    readDataFileOnce();
  }
}

void expectRows(benchmark::State& state, const SearchResult& r, size_t atLeast) {
  if (r.outcome != Outcome::Searched || r.rows.size() < atLeast) state.SkipWithError("too few results");
  benchmark::DoNotOptimize(r.rows.data());
}

void BM_WordSearchAllTypes(benchmark::State& state) {
  WordSearch search;
  for (auto _ : state) expectRows(state, search.Search(" egg"), kRecipes / 12);
}

void BM_ViewAllRecipes(benchmark::State& state) {
  WordSearch search;
  for (auto _ : state) expectRows(state, search.ViewAllRecipes(), kRecipes);
}

void BM_IngredientSearchAllTypes(benchmark::State& state) {
  IngredientSearch search;
  for (auto _ : state) {
    TermBoxes boxes{"flour", "sugar", "baking"};
    expectRows(state, search.SearchAllRecipes(boxes, true), 1);
  }
}

void BM_IngredientSearchAnyAllTypes(benchmark::State& state) {
  IngredientSearch search;
  search.IngredientMatchOption = 1;
  for (auto _ : state) {
    TermBoxes boxes{"saffron", "truffle", "eggplant"};
    expectRows(state, search.SearchAllRecipes(boxes, true), 1);
  }
}

void BM_IngredientSearchByType(benchmark::State& state) {
  IngredientSearch search;
  for (auto _ : state) {
    TermBoxes boxes{"zucchini", "", ""};
    expectRows(state, search.SearchByType(boxes, RecipeTypeList[10], true), 1);
  }
}

BENCHMARK(BM_Baseline_ReadDataFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadAllFilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordSearchAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewAllRecipes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngredientSearchAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngredientSearchAnyAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngredientSearchByType)->Unit(benchmark::kMillisecond);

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
    std::printf("%-30s %10.3f ms  %6.2f x %s\n", op + 3, o->second * 1e3, o->second / b->second, base + 3);
  };
  std::printf("\nRatio of each search to reading the same data once:\n");
  for (const char* op : {"BM_WordSearchAllTypes", "BM_ViewAllRecipes", "BM_IngredientSearchAllTypes",
                         "BM_IngredientSearchAnyAllTypes", "BM_IngredientSearchByType"}) {
    ratio(op, "BM_Baseline_ReadDataFileOnce");
    ratio(op, "BM_Baseline_ReadAllFilesOnce");
  }
  return 0;
}
