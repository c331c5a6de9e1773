#pragma once
// A Desktop for tests: answers dialogs from a script, in order, records
// every call with its exact texts, and fails the test on a dialog nobody
// scripted or on scripted answers left over.
#include <gtest/gtest.h>

#include <QImage>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace testing_support {

struct DesktopCall {
  enum Kind { MsgBox, InputBox, Color, Font, Folder, ClipboardSet, ClipboardImage, Help, WebLink, Beep,
              Pointer };
  Kind kind;
  QString text;   // prompt, clipboard text or link
  QString title;
  int buttons = 0;  // message box buttons and icon; help topic; pointer (1 busy)
  QString defaultText;
};

class ScriptedDesktop final : public platform::Desktop {
 public:
  ScriptedDesktop();   // installs itself
  ~ScriptedDesktop() override;  // uninstalls; leftover answers fail the test

  // Script the next dialog's answer. `expectText`, when given, must appear in
  // the dialog's prompt.
  ScriptedDesktop& answerMsgBox(int answer, const QString& expectText = {});
  // The next message box stands as a real modal box over the active window,
  // which it keeps from input as the desktop's box does, while
  // `whileStanding` runs (the test acts there, inside the box's own event
  // loop); then it is answered `answer`.
  ScriptedDesktop& answerMsgBoxAfter(int answer, const QString& expectText,
                                     std::function<void()> whileStanding);
  ScriptedDesktop& answerInputBox(const QString& typed, const QString& expectText = {});
  ScriptedDesktop& answerColor(std::optional<int32_t> color);
  ScriptedDesktop& answerFont(std::optional<platform::FontChoice> font);
  ScriptedDesktop& answerFolder(std::optional<QString> folder);

  const std::vector<DesktopCall>& calls() const { return calls_; }
  std::vector<DesktopCall> callsOf(DesktopCall::Kind kind) const;
  std::vector<int> helpTopics() const;
  bool busyPointer() const { return busy_; }
  size_t pendingAnswers() const { return script_.size(); }
  void clearCalls() { calls_.clear(); }

  int msgBox(const QString& prompt, int buttons, const QString& title) override;
  // The scripted text typed over the selected default text, one key a
  // character, into a box that has the rule.
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                   const TypingRule& rule) override;
  std::optional<int32_t> chooseColor(int32_t initial) override;
  std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial) override;
  std::optional<QString> chooseFolder(const QString& title, const QString& start) override;
  QString clipboardText() override { return clipboard_; }
  // A clipboard another program holds: setting text leaves it as it was.
  bool clipboardRefused = false;
  // The picture put on the clipboard last (the text is then gone).
  void setClipboardImage(const QImage& image) override;
  const QImage& clipboardImage() const { return clipboardImage_; }
  void showHelpTopic(int topic) override;
  // A desktop without a web browser: a web link opens nothing.
  bool noBrowser = false;
  bool openWebLink(const QString& url) override;
  void beep() override;
  void setPointer(platform::Pointer p) override;

 protected:
  void putClipboardText(const QString& text) override;

 private:
  struct Step {
    DesktopCall::Kind kind;
    int answer = 0;
    QString text;
    QString expectText;
    std::optional<int32_t> color;
    std::optional<platform::FontChoice> font;
    std::optional<QString> folder;
    std::function<void()> whileStanding;
  };
  // The next scripted step if it is of `kind`; a failure otherwise.
  std::optional<Step> take(DesktopCall::Kind kind, const QString& prompt, const QString& title);

  std::deque<Step> script_;
  std::vector<DesktopCall> calls_;
  QString clipboard_;
  QImage clipboardImage_;
  bool busy_ = false;
};

const char* kindName(DesktopCall::Kind kind);

}  // namespace testing_support
