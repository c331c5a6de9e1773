// The program's start: the main screen built and shown to its first paint,
// beside a bare window with one label shown to its first paint. For
// information also the Recipe File's first opening (its window built) and
// its second (the same window shown again). Runs under the offscreen
// platform in a temporary program folder holding the program's assets.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>

#include <chrono>
#include <memory>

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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::unique_ptr<ProgramFolder> folder;
  return bench_support::runWithRatios(
      argc, argv, [&] { folder = std::make_unique<ProgramFolder>(); },
      "Ratio to a bare window with one label shown to its first paint (main screen target <= 1.5):",
      {{"BM_MainScreenToFirstPaint", "BM_Baseline_LabelWindowToFirstPaint"},
       {"BM_RecipeFileFirstOpening", "BM_Baseline_LabelWindowToFirstPaint"},
       {"BM_RecipeFileSecondOpening", "BM_Baseline_LabelWindowToFirstPaint"}});
}
