#include "platform/desktop.h"

#include <cassert>

namespace platform {
namespace {
Desktop*& current() {
  static Desktop* d = nullptr;
  return d;
}

// Used only when nothing was installed: answers like a user who cancels.
class NullDesktop final : public Desktop {
 public:
  int msgBox(const QString&, int buttons, const QString&) override {
    switch (buttons & 7) {
      case mb::OKOnly: return OK;
      case mb::YesNo: return No;
      default: return Cancel;
    }
  }
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<int32_t> chooseColor(int32_t) override { return std::nullopt; }
  std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
  std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
  void setClipboardText(const QString& t) override { clip_ = t; }
  QString clipboardText() override { return clip_; }
  void setClipboardImage(const QImage&) override { clip_.clear(); }
  void showHelpTopic(int) override {}
  void openWebLink(const QString&) override {}
  void beep() override {}
  void setPointer(Pointer) override {}

 private:
  QString clip_;
};
}  // namespace

std::optional<int> escapeAnswer(int buttons) {
  switch (buttons & 7) {
    case mb::YesNo:
    case mb::AbortRetryIgnore: return std::nullopt;
    case mb::OKCancel:
    case mb::YesNoCancel:
    case mb::RetryCancel: return Cancel;
    default: return OK;  // the box shows OK alone
  }
}

Desktop& desktop() {
  static NullDesktop fallback;
  return current() ? *current() : fallback;
}

void setDesktop(Desktop* d) { current() = d; }

}  // namespace platform
