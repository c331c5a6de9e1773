#pragma once
// The desktop of a running program: Qt's dialogs, clipboard and pointer.
#include <functional>

#include "platform/desktop.h"

class QWidget;

namespace platform {

class RealDesktop final : public Desktop {
 public:
  int msgBox(const QString& prompt, int buttons, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                   const TypingRule& rule) override;
  std::optional<int32_t> chooseColor(int32_t initial) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
  std::optional<QString> chooseFolder(const QString& title, const QString& start) override;
  QString clipboardText() override;
  void setClipboardImage(const QImage& image) override;
  void showHelpTopic(int topic) override;
  bool openWebLink(const QString& url) override;
  void beep() override;
  void setPointer(Pointer p) override;

  // The help viewer the program installs; without one, help shows nothing.
  void setHelpHandler(std::function<void(int)> handler) { help_ = std::move(handler); }

 protected:
  void putClipboardText(const QString& text) override;

 private:
  std::function<void(int)> help_;
  bool busy_ = false;
};

// Dialogs are owned by the active window of the program, like the originals.
QWidget* dialogParent();

}  // namespace platform
