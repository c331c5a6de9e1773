#include "platform/desktop.h"

#include <cassert>

namespace platform {
namespace {
Desktop*& current() {
  static Desktop* d = nullptr;
  return d;
}

// Used only when nothing was installed: answers like a user who cancels.
class NullDesktop final : public QuietDesktop {
 public:
  int msgBox(const QString&, int buttons, const QString&) override {
    switch (buttons & 7) {
      case mb::OKOnly: return OK;
      case mb::YesNo: return No;
      default: return Cancel;
    }
  }
  QString clipboardText() override { return clip_; }
  void setClipboardImage(const QImage&) override { clip_.clear(); }

 protected:
  void putClipboardText(const QString& t) override { clip_ = t; }

 private:
  QString clip_;
};
}  // namespace

QString withNewLines(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
      out += c;
      continue;
    }
    out += QLatin1Char('\n');
    // The other character of a CR LF or LF CR pair belongs to the same break.
    const QChar pair = c == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
  }
  return out;
}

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
