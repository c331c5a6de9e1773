#pragma once
// Everything that asks the user or reaches outside the program goes through
// Desktop, so a test can script the answers and see every question asked.
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QImage;
class QLineEdit;

namespace platform {

// Message box buttons, icons and default button, combined by adding.
namespace mb {
enum : int {
  OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
  Critical = 16, Question = 32, Exclamation = 48, Information = 64,
  DefaultButton2 = 256, DefaultButton3 = 512,
};
}
// Message box answers.
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The answer that Esc and the close box give a message box of `buttons`:
// Cancel where the box has it, OK where OK is its only button. A question
// with Yes and No only, or Abort, Retry and Ignore, has none: it stays until
// the user chooses, so a key meant for the window behind drops nothing.
std::optional<int> escapeAnswer(int buttons);

struct FontChoice {
  QString name;
  double size = 0;
  bool bold = false, italic = false, underline = false, strikethru = false;
  int32_t color = 0;  // BGR
};

enum class Pointer { Default, Busy };

// The model's line breaks (CR, CR LF, or LF CR, each one break) as the
// desktop's new lines (LF), for text that leaves the program.
QString withNewLines(const QString& text);

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Texts keep CR line breaks; the box shows them as new lines.
  virtual int msgBox(const QString& prompt, int buttons, const QString& title) = 0;
  // The typed text after OK; the empty text after Cancel or Esc. The box
  // the text is typed into takes what `rule`, installed on it, lets it
  // take: every input box is asked with the typing rule its caller names.
  using TypingRule = std::function<void(QLineEdit* box)>;
  virtual QString inputBox(const QString& prompt, const QString& title,
                           const QString& defaultText, const TypingRule& rule) = 0;
  // A chosen colour (BGR); nothing when cancelled.
  virtual std::optional<int32_t> chooseColor(int32_t initial) = 0;
  virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
  virtual std::optional<QString> chooseFolder(const QString& title, const QString& start) = 0;

  // Every text reaches the clipboard with the desktop's new lines, whatever
  // line breaks its model keeps, so another program reads its lines.
  void setClipboardText(const QString& text) { putClipboardText(withNewLines(text)); }
  virtual QString clipboardText() = 0;
  virtual void setClipboardImage(const QImage& image) = 0;

  virtual void showHelpTopic(int topic) = 0;
  // Opens `url` in the system's web browser; false when no browser took it.
  virtual bool openWebLink(const QString& url) = 0;
  virtual void beep() = 0;
  virtual void setPointer(Pointer p) = 0;

 protected:
  // `text` has LF line breaks only.
  virtual void putClipboardText(const QString& text) = 0;
};

// A desktop where nothing is shown, copied or opened and every dialog is
// cancelled, for a program part that runs with no user (a fuzz target, a
// benchmark, a walk over the windows); it says itself what its message
// boxes answer.
class QuietDesktop : public Desktop {
 public:
  QString inputBox(const QString&, const QString&, const QString&, const TypingRule&) override {
    return {};
  }
  std::optional<int32_t> chooseColor(int32_t) override { return std::nullopt; }
  std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
  std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
  QString clipboardText() override { return {}; }
  void setClipboardImage(const QImage&) override {}
  void showHelpTopic(int) override {}
  bool openWebLink(const QString&) override { return true; }  // as if opened: nobody to tell
  void beep() override {}
  void setPointer(Pointer) override {}

 protected:
  void putClipboardText(const QString&) override {}
};

// The desktop in use; the program installs the real one, tests a scripted one.
Desktop& desktop();
void setDesktop(Desktop* d);

}  // namespace platform
