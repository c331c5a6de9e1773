// The program's start as the user waits for it: a fresh process, from its
// launch to the main screen's first paint, beside a fresh process that shows
// a bare window with one label to its first paint. Each timed process is
// this program run again with --startup-child=main or =baseline. Both are
// launched once untimed first (a first launch pays for what the system has
// not yet cached), then in turn a fixed number of times; the ratio printed
// is the median of the ratios of each pair, so the two are measured on the
// same machine at the same moment.
//
// For information, inside one warmed-up process: the main screen built and
// shown to its first paint, and the Recipe File's first opening (its window
// built) and second (the same window shown again), each beside the bare
// window in the same process. Everything runs under the offscreen platform
// in a temporary program folder holding the program's assets.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "recipe_window/window/form5.h"
#include "shared/ui/section_opener.h"
#include "shell/startfrm.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sees the first paint of anything inside one window.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted = false;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == window_) painted = true;
    return false;
  }

 private:
  QWidget* window_;
};

constexpr std::string_view kChildArg = "--startup-child=";
constexpr std::string_view kFolderArg = "--program-folder=";

// Shows `window` (through `show`) and returns once its first paint is done.
void showToFirstPaint(QWidget* window, const std::function<void()>& show) {
  PaintWatch watch(window);
  show();
  QElapsedTimer guard;
  guard.start();
  while (!watch.painted) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (guard.elapsed() > 10000) {
      std::fprintf(stderr, "no paint within 10 s\n");
      std::abort();
    }
  }
}

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

double secondsSince(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The folder every child takes as its program folder.
std::string childProgramFolder;

// Runs this program again as the child `kind` and waits for its end: the
// seconds from its launch to its end, or nothing when it failed.
std::optional<double> launchChild(const char* kind) {
  const std::string exe = QCoreApplication::applicationFilePath().toStdString();
  std::string child = std::string(kChildArg) + kind;
  std::string folder = std::string(kFolderArg) + childProgramFolder;
  char* args[] = {const_cast<char*>(exe.c_str()), child.data(), folder.data(), nullptr};
  const auto t0 = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, args, environ) != 0) return std::nullopt;
  int status = 0;
  pid_t ended;
  while ((ended = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  const double seconds = secondsSince(t0);
  if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return seconds;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Launches of each kind, timed in turn after one untimed launch of each.
constexpr int kTimedLaunches = 25;

// The program's start against the bare window's; false when a child failed.
bool measureProcessStart() {
  for (const char* kind : {"baseline", "main"})
    if (!launchChild(kind)) return false;
  std::vector<double> baseline, program, ratios;
  for (int i = 0; i < kTimedLaunches; ++i) {
    const auto b = launchChild("baseline");
    const auto m = launchChild("main");
    if (!b || !m || *b <= 0) return false;
    baseline.push_back(*b);
    program.push_back(*m);
    ratios.push_back(*m / *b);
  }
  std::printf(
      "\nProgram start, launch to first paint in a fresh process, against a bare window with one "
      "label\n(%d launches of each in turn after one untimed; target <= 1.5):\n",
      kTimedLaunches);
  std::printf("%-36s %10.3f ms (median)\n", "ProcessStart_Baseline_LabelWindow",
              median(baseline) * 1e3);
  std::printf("%-36s %10.3f ms (median)\n", "ProcessStart_MainScreen", median(program) * 1e3);
  std::printf("%-36s %10.2f x (median of the %d pairs)\n", "ratio", median(ratios), kTimedLaunches);
  return true;
}

void BM_Baseline_LabelWindowToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto w = std::make_unique<QMainWindow>();
    auto* label = new QLabel(QStringLiteral("Tavolette"), w.get());
    w->setCentralWidget(label);
    showToFirstPaint(w.get(), [&] { w->show(); });
    state.SetIterationTime(secondsSince(t0));
    w.reset();
    settle();
  }
}

void BM_MainScreenToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    HINFO1::ResetAll();
    const auto t0 = Clock::now();
    auto main = std::make_unique<Startfrm>();
    main->Form_Load();
    showToFirstPaint(main.get(), [&] { main->show(); });
    state.SetIterationTime(secondsSince(t0));
    main.reset();
    settle();
  }
}

// The main screen the Recipe File opens over.
Startfrm& mainScreen() {
  static Startfrm* main = [] {
    HINFO1::ResetAll();
    auto* m = new Startfrm();
    m->Form_Load();
    showToFirstPaint(m, [m] { m->show(); });
    return m;
  }();
  return *main;
}

void BM_RecipeFileFirstOpening(benchmark::State& state) {
  mainScreen();
  for (auto _ : state) {
    auto opener = std::make_unique<shared_ui::SectionOpener<Form5>>();
    const auto t0 = Clock::now();
    Form5& built = opener->window();  // what the opener's first call builds
    showToFirstPaint(&built, [&] { opener->open(); });
    state.SetIterationTime(secondsSince(t0));
    built.Form_Unload();
    opener.reset();
    settle();
  }
}

void BM_RecipeFileSecondOpening(benchmark::State& state) {
  mainScreen();
  shared_ui::SectionOpener<Form5> opener;
  showToFirstPaint(&opener.window(), [&] { opener.open(); });
  opener.window().Form_Unload();
  settle();
  for (auto _ : state) {
    const auto t0 = Clock::now();
    showToFirstPaint(&opener.window(), [&] { opener.open(); });
    state.SetIterationTime(secondsSince(t0));
    opener.window().Form_Unload();
    settle();
  }
}

BENCHMARK(BM_Baseline_LabelWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecipeFileFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecipeFileSecondOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program folder: a temporary copy of what the program finds beside it.
struct ProgramFolder {
  QTemporaryDir dir;
  bench_support::SilentDesktop desktop;
  ProgramFolder() {
    QDirIterator it(QStringLiteral(TAV_ASSETS_DIR), QDir::Files, QDirIterator::Subdirectories);
    const QDir from(QStringLiteral(TAV_ASSETS_DIR));
    while (it.hasNext()) {
      const QString file = it.next();
      const QString to = dir.filePath(from.relativeFilePath(file));
      QDir().mkpath(QFileInfo(to).path());
      QFile::copy(file, to);
    }
    platform::setProgramFolder(dir.path().toStdString());
    platform::setDesktop(&desktop);
  }
};

// A timed child: starts as the program does, shows its window and ends at
// its first paint, leaving out the teardown the user does not wait for.
[[noreturn]] void childMain(int argc, char** argv, std::string_view kind, const std::string& folder) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::setProgramFolder(folder);
  bench_support::SilentDesktop desktop;
  platform::setDesktop(&desktop);
  if (kind == "baseline") {
    QMainWindow w;
    w.setCentralWidget(new QLabel(QStringLiteral("Tavolette"), &w));
    showToFirstPaint(&w, [&] { w.show(); });
  } else {
    // As the program's main() does, less the real desktop.
    HINFO1::ResetAll();
    const std::string icon = platform::programFile("Tavolette.png");
    if (!icon.empty()) QApplication::setWindowIcon(QIcon(QString::fromStdString(icon)));
    Startfrm main;
    shared_ui::SectionOpener<Form5> recipeFile;
    main.setSectionOpener(shell::Section::RecipeFile, recipeFile.opener());
    main.Form_Load();
    showToFirstPaint(&main, [&] { main.show(); });
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view childKind;
  std::string childFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.starts_with(kChildArg)) childKind = a.substr(kChildArg.size());
    if (a.starts_with(kFolderArg)) childFolder = a.substr(kFolderArg.size());
  }
  if (!childKind.empty()) childMain(argc, argv, childKind, childFolder);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::unique_ptr<ProgramFolder> folder;
  const int result = bench_support::runWithRatioTables(
      argc, argv,
      [&] {
        folder = std::make_unique<ProgramFolder>();
        childProgramFolder = folder->dir.path().toStdString();
      },
      {{"For information, inside one warmed-up process, ratio to a bare window with one label "
        "shown in the same process:",
        {{"BM_MainScreenToFirstPaint", "BM_Baseline_LabelWindowToFirstPaint"},
         {"BM_RecipeFileFirstOpening", "BM_Baseline_LabelWindowToFirstPaint"},
         {"BM_RecipeFileSecondOpening", "BM_Baseline_LabelWindowToFirstPaint"}}}});
  if (result != 0) return result;
  if (!measureProcessStart()) {
    std::fprintf(stderr, "a timed child process failed\n");
    return 1;
  }
  return 0;
}
