#pragma once
// The desktop the fuzz targets run against: nothing is shown, copied or
// opened, and every dialog is cancelled. A target says itself what its
// message boxes answer, and may answer a folder choice.
#include <QString>

#include <optional>

#include "platform/desktop.h"

namespace fuzz {

class QuietDesktop : public platform::Desktop {
 public:
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<int32_t> chooseColor(int32_t) override { return std::nullopt; }
  std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override {
    return std::nullopt;
  }
  std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
  QString clipboardText() override { return {}; }
  void setClipboardImage(const QImage&) override {}
  void showHelpTopic(int) override {}
  void openWebLink(const QString&) override {}
  void beep() override {}
  void setPointer(platform::Pointer) override {}

 protected:
  void putClipboardText(const QString&) override {}
};

}  // namespace fuzz
