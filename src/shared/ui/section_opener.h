#pragma once
// A section window is built the first time the user opens it, not when the
// program starts, and then lives for the rest of the run: its unload only
// hides it, and the next opening shows the same window again.
#include <functional>
#include <memory>
#include <utility>

namespace shared_ui {

// W has a Show() that loads (when it is not loaded) and shows the window.
template <class W>
class SectionOpener {
 public:
  using Factory = std::function<std::unique_ptr<W>()>;

  SectionOpener() : make_([] { return std::make_unique<W>(); }) {}
  explicit SectionOpener(Factory make) : make_(std::move(make)) {}
  SectionOpener(const SectionOpener&) = delete;
  SectionOpener& operator=(const SectionOpener&) = delete;

  // The window, built on the first call.
  W& window() {
    if (!window_) window_ = make_();
    return *window_;
  }
  bool built() const { return window_ != nullptr; }
  void open() { window().Show(); }
  // For the main screen's section buttons; the opener must outlive it.
  std::function<void()> opener() {
    return [this] { open(); };
  }

 private:
  Factory make_;
  std::unique_ptr<W> window_;
};

}  // namespace shared_ui
