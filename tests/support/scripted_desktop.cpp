/*
 * Plays the user's side of every dialog in a test. The answer methods queue steps in script_; each
 * dialog call is first logged in calls_, then asks take() for the front step and hands back its
 * answer. Calls that need no answer, such as the clipboard, help, links, beeps and the pointer,
 * are logged without touching the script. Problems are reported as non-fatal test failures, so the
 * code under test runs on with a cancel-like answer.
 */
#include "support/scripted_desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace testing_support {

const char* kindName(DesktopCall::Kind kind) {
  switch (kind) {
    case DesktopCall::MsgBox: return "message box";
    case DesktopCall::InputBox: return "input box";
    case DesktopCall::Color: return "colour dialog";
    case DesktopCall::Font: return "font dialog";
    case DesktopCall::Folder: return "folder dialog";
    case DesktopCall::ClipboardSet: return "clipboard";
    case DesktopCall::ClipboardImage: return "clipboard picture";
    case DesktopCall::Help: return "help";
    case DesktopCall::WebLink: return "web link";
    case DesktopCall::Beep: return "beep";
    case DesktopCall::Pointer: return "pointer";
  }
  return "?";
}

ScriptedDesktop::ScriptedDesktop() { platform::setDesktop(this); }

ScriptedDesktop::~ScriptedDesktop() {
  platform::setDesktop(nullptr);
  // Each leftover step gets its own failure, so one run names every dialog that did not appear.
  for (const auto& s : script_)
    ADD_FAILURE() << "scripted " << kindName(s.kind) << " answer was never asked for"
                  << (s.expectText.isEmpty() ? "" : " (expected text: ")
                  << s.expectText.toStdString() << (s.expectText.isEmpty() ? "" : ")");
}

ScriptedDesktop& ScriptedDesktop::answerMsgBox(int answer, const QString& expectText) {
  // The values are positional and follow the field order of Step, so a field added or moved there
  // means changing each of these push_back calls.
  script_.push_back({DesktopCall::MsgBox, answer, {}, expectText, {}, {}, {}, {}});
  return *this;
}
ScriptedDesktop& ScriptedDesktop::answerMsgBoxAfter(int answer, const QString& expectText,
                                                    std::function<void()> whileStanding) {
  script_.push_back(
      {DesktopCall::MsgBox, answer, {}, expectText, {}, {}, {}, std::move(whileStanding)});
  return *this;
}
ScriptedDesktop& ScriptedDesktop::answerInputBox(const QString& typed, const QString& expectText) {
  script_.push_back({DesktopCall::InputBox, 0, typed, expectText, {}, {}, {}, {}});
  return *this;
}
// nullopt scripts a cancelled dialog. The caller gets the same nullopt when nothing was scripted,
// but then take() has also failed the test.
ScriptedDesktop& ScriptedDesktop::answerColor(std::optional<int32_t> color) {
  script_.push_back({DesktopCall::Color, 0, {}, {}, color, {}, {}, {}});
  return *this;
}
ScriptedDesktop& ScriptedDesktop::answerFont(std::optional<platform::FontChoice> font) {
  script_.push_back({DesktopCall::Font, 0, {}, {}, {}, font, {}, {}});
  return *this;
}
ScriptedDesktop& ScriptedDesktop::answerFolder(std::optional<QString> folder) {
  script_.push_back({DesktopCall::Folder, 0, {}, {}, {}, {}, folder, {}});
  return *this;
}

std::vector<DesktopCall> ScriptedDesktop::callsOf(DesktopCall::Kind kind) const {
  std::vector<DesktopCall> out;
  for (const auto& c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<int> ScriptedDesktop::helpTopics() const {
  std::vector<int> out;
  // showHelpTopic stores the topic number in buttons, which is why it is read from there.
  for (const auto& c : calls_)
    if (c.kind == DesktopCall::Help) out.push_back(c.buttons);
  return out;
}

// A step of the wrong kind stays queued: with a colour answer in front, a message box fails the
// test and the colour answer still waits for its dialog. A step of the right kind whose expected
// text is missing also fails the test, but is used up and answers the dialog.
std::optional<ScriptedDesktop::Step> ScriptedDesktop::take(DesktopCall::Kind kind,
                                                          const QString& prompt,
                                                          const QString& title) {
  if (script_.empty() || script_.front().kind != kind) {
    ADD_FAILURE() << "unexpected " << kindName(kind) << " titled \"" << title.toStdString()
                  << "\": " << prompt.toStdString()
                  << (script_.empty() ? std::string(" (nothing scripted)")
                                      : std::string(" (scripted next: ") +
                                            kindName(script_.front().kind) + ")");
    return std::nullopt;
  }
  // Copied before the pop, which destroys the element in the queue.
  Step s = script_.front();
  script_.pop_front();
  if (!s.expectText.isEmpty() && !prompt.contains(s.expectText))
    ADD_FAILURE() << kindName(kind) << " said \"" << prompt.toStdString() << "\", expected it to contain \""
                  << s.expectText.toStdString() << "\"";
  return s;
}

int ScriptedDesktop::msgBox(const QString& prompt, int buttons, const QString& title) {
  calls_.push_back({DesktopCall::MsgBox, prompt, title, buttons, {}});
  auto s = take(DesktopCall::MsgBox, prompt, title);
  // The step has already left the queue, so a dialog opened by whileStanding takes the next one in
  // the script.
  if (s && s->whileStanding) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(platform::withNewLines(prompt));
    box.setStandardButtons(QMessageBox::Ok);
    // Run from the box's own loop, as the user's acts are while it stands.
    QTimer::singleShot(0, &box, [&] {
      s->whileStanding();
      box.done(0);
    });
    box.exec();
  }
  return s ? s->answer : platform::Cancel;
}

QString ScriptedDesktop::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText, const TypingRule& rule) {
  calls_.push_back({DesktopCall::InputBox, prompt, title, 0, defaultText});
  auto s = take(DesktopCall::InputBox, prompt, title);
  // Without a rule the scripted text is returned whole, and empty text is returned as it is, never
  // falling back to defaultText.
  if (!s || !rule || s->text.isEmpty()) return s ? s->text : QString();
  QLineEdit box;
  box.setText(defaultText);
  rule(&box);
  box.show();
  // With everything selected, the first accepted character replaces the default text instead of
  // adding to it.
  box.selectAll();
  for (QChar c : s->text) {
    // Sent one at a time so that the rule can judge each character; where it refuses letters,
    // "1a2" comes out as "12".
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &release);
  }
  return box.text();
}

std::optional<int32_t> ScriptedDesktop::chooseColor(int32_t initial) {
  // The colour the dialog would open with is logged in buttons, the record's one number field.
  calls_.push_back({DesktopCall::Color, {}, {}, initial, {}});
  auto s = take(DesktopCall::Color, {}, {});
  return s ? s->color : std::nullopt;
}

std::optional<platform::FontChoice> ScriptedDesktop::chooseFont(const platform::FontChoice& initial) {
  calls_.push_back({DesktopCall::Font, initial.name, {}, 0, {}});
  auto s = take(DesktopCall::Font, initial.name, {});
  return s ? s->font : std::nullopt;
}

std::optional<QString> ScriptedDesktop::chooseFolder(const QString& title, const QString& start) {
  calls_.push_back({DesktopCall::Folder, start, title, 0, {}});
  auto s = take(DesktopCall::Folder, start, title);
  return s ? s->folder : std::nullopt;
}

void ScriptedDesktop::putClipboardText(const QString& text) {
  calls_.push_back({DesktopCall::ClipboardSet, text, {}, 0, {}});
  // A refused text is still in calls_, so a test can see the attempt while the old contents stay.
  // Otherwise text and picture replace each other, and at most one is held.
  if (clipboardRefused) return;
  clipboard_ = text;
  clipboardImage_ = QImage();
}

void ScriptedDesktop::setClipboardImage(const QImage& image) {
  calls_.push_back({DesktopCall::ClipboardImage, {}, {}, 0, {}});
  clipboard_.clear();
  clipboardImage_ = image;
}

void ScriptedDesktop::showHelpTopic(int topic) { calls_.push_back({DesktopCall::Help, {}, {}, topic, {}}); }

bool ScriptedDesktop::openWebLink(const QString& url) {
  calls_.push_back({DesktopCall::WebLink, url, {}, 0, {}});
  return !noBrowser;
}

void ScriptedDesktop::beep() { calls_.push_back({DesktopCall::Beep, {}, {}, 0, {}}); }

void ScriptedDesktop::setPointer(platform::Pointer p) {
  // Kept apart from calls_, so busyPointer() stays right after clearCalls().
  busy_ = p == platform::Pointer::Busy;
  calls_.push_back({DesktopCall::Pointer, {}, {}, busy_ ? 1 : 0, {}});
}

}  // namespace testing_support
