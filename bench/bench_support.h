#pragma once
// What the data-path benchmarks share: a desktop that shows nothing, a
// generated cookbook written to a temporary program folder, the baseline of
// reading a file once, and the table of ratios printed after the run.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "support/cookbook_builder.h"

namespace bench_support {

inline constexpr int kRecipes = 30000;

// No dialogs while measuring: a message would mean a failed operation,
// unless its title is one the operation asks (`expected`, answered there).
// An unexpected one stops the run when `stopOnOther`, else answers OK.
class SilentDesktop final : public platform::QuietDesktop {
 public:
  explicit SilentDesktop(std::map<QString, int> expected = {}, bool stopOnOther = false)
      : expected_(std::move(expected)), stopOnOther_(stopOnOther) {}
  int msgBox(const QString& prompt, int, const QString& title) override {
    if (const auto it = expected_.find(title); it != expected_.end()) return it->second;
    std::fprintf(stderr, "unexpected message \"%s\": %s\n", qPrintable(title), qPrintable(prompt));
    if (stopOnOther_) std::abort();
    return platform::OK;
  }

 private:
  std::map<QString, int> expected_;
  bool stopOnOther_;
};

// Cookbook 1 in a temporary program folder, written by the tests' cookbook
// builder: record r is makeRecord(r), and when nameOf(r) is not empty its
// line goes to type (r - 1) % 22's index.
struct GeneratedCookbook {
  QTemporaryDir dir;
  SilentDesktop desktop;
  std::string dataPath;
  std::vector<std::string> indexPaths;  // in type order
  std::vector<std::string> indexBytes;  // as written
  std::vector<std::vector<std::string>> lines;

  GeneratedCookbook(const std::function<recipe_card::RecipeRecord(int)>& makeRecord,
                    const std::function<std::string(int)>& nameOf) {
    using namespace recipe_card;
    platform::setProgramFolder(dir.path().toStdString());
    platform::setDesktop(&desktop);
    HINFO1::CurrentCookbook = 1;
    testing_support::CookbookBuilder book(1);
    for (const char* type : RecipeTypeList) book.indexLines(type, {});
    book.generate(kRecipes, makeRecord, nameOf);
    if (!book.write()) std::abort();
    dataPath = book.dataPath();
    for (const char* type : RecipeTypeList) {
      lines.push_back(book.lines(type));
      indexPaths.push_back(book.indexPath(type));
      indexBytes.push_back(platform::readWholeFile(indexPaths.back()).value_or(std::string()));
    }
  }
};

// The least work on a file: every byte read once, in 1 MB blocks into one buffer.
inline void readFileOnce(const std::string& path) {
  constexpr int kBlock = 1 << 20;
  static std::string buf;
  auto file = platform::RecordFile::open(path, kBlock, platform::RecordFile::Mode::MustExist);
  if (!file) std::abort();
  const int64_t blocks = file->recordCount();
  for (int64_t b = 1; b <= blocks; ++b) file->read(b, buf);
  benchmark::DoNotOptimize(buf.data());
}

// Keeps each benchmark's time per iteration for the ratio table: with
// repetitions, their median, so one disturbed repetition does not decide
// the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!median && (run.run_type != Run::RT_Iteration || run.iterations <= 0)) continue;
      // The table uses the plain name, without the suffixes of repetitions
      // and of timing by hand.
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name.append(1, '/').append(run.run_name.args);
      const double s = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      (median ? medians_ : last_)[name] = s;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::optional<double> seconds(const std::string& name) const {
    for (const auto* m : {&medians_, &last_})
      if (const auto it = m->find(name); it != m->end()) return it->second;
    return std::nullopt;
  }

 private:
  std::map<std::string, double> medians_, last_;
};

// A heading and the (operation, baseline) pairs printed under it.
struct RatioTable {
  const char* heading;
  std::vector<std::pair<const char*, const char*>> ratios;
};

// Runs the benchmarks (after `prepare`, so generating the data is not
// timed) and prints each table of operations' ratios to their baselines.
inline int runWithRatioTables(int argc, char** argv, const std::function<void()>& prepare,
                              const std::vector<RatioTable>& tables) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  prepare();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto& table : tables) {
    std::printf("\n%s\n", table.heading);
    for (const auto& [op, base] : table.ratios) {
      const auto o = reporter.seconds(op), b = reporter.seconds(base);
      if (!o || !b || *b <= 0) continue;
      std::printf("%-36s %10.3f ms  %6.2f x %s\n", op + 3, *o * 1e3, *o / *b, base + 3);
    }
  }
  return 0;
}

inline int runWithRatios(int argc, char** argv, const std::function<void()>& prepare, const char* heading,
                         const std::vector<std::pair<const char*, const char*>>& ratios) {
  return runWithRatioTables(argc, argv, prepare, {{heading, ratios}});
}

}  // namespace bench_support
