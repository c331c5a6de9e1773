/*
 * Answers the program's desktop requests with Qt's dialogs, clipboard and override cursor. Each
 * dialog blocks until it is closed, and a cancelled colour, font or folder choice comes back as
 * nullopt. msgBox unpacks one number into icon, button set and default button, then maps the
 * clicked button back to an answer code. Between calls only the help handler and the busy flag are
 * kept.
 */
#include "platform/real_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "platform/qt_units.h"

namespace platform {

// Null when none of the program's windows is active; a dialog then opens without a parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

namespace {
QString onScreen(const QString& text) { return withNewLines(text); }

// Qt lets Esc and the close box answer No (or Abort) when a box has no
// Cancel; a question that must be answered refuses both instead.
class MessageBox final : public QMessageBox {
 public:
  MessageBox(QWidget* parent, bool mustAnswer) : QMessageBox(parent), mustAnswer_(mustAnswer) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Returning before the base class sees the key is what keeps the box open.
    if (mustAnswer_ && e->matches(QKeySequence::Cancel)) return e->accept();
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    // An ignored close event leaves the window open.
    if (mustAnswer_) return e->ignore();
    QMessageBox::closeEvent(e);
  }

 private:
  bool mustAnswer_;
};
}  // namespace

int RealDesktop::msgBox(const QString& prompt, int buttons, const QString& title) {
  const std::optional<int> escape = escapeAnswer(buttons);
  // No escape answer means that the question must be answered, so the box refuses Esc and its
  // close box.
  MessageBox box(dialogParent(), !escape);
  box.setWindowTitle(title);
  box.setText(onScreen(prompt));
  // These bits hold one icon number, not separate flags, so they are compared as a whole.
  switch (buttons & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct Choice { QMessageBox::StandardButton button; int answer; };
  std::vector<Choice> choices;
  // The low three bits pick the button set; an unlisted value gives a single OK. The order within
  // choices matters further down, where the default button is found by its position.
  switch (buttons & 7) {
    case mb::OKCancel: choices = {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}}; break;
    case mb::AbortRetryIgnore:
      choices = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
      break;
    case mb::YesNoCancel:
      choices = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
      break;
    case mb::YesNo: choices = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
    case mb::RetryCancel: choices = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
    default: choices = {{QMessageBox::Ok, OK}}; break;
  }
  QMessageBox::StandardButtons set;
  // Qt arranges the buttons as the platform does, so their order on screen may differ from
  // choices.
  for (const auto& c : choices) set |= c.button;
  box.setStandardButtons(set);
  // A YesNoCancel box with only DefaultButton2 set gets index 1, which is No. An index past the
  // end, such as a third button for YesNo, leaves the default to Qt.
  size_t def = (buttons & mb::DefaultButton3) ? 2 : (buttons & mb::DefaultButton2) ? 1 : 0;
  if (def < choices.size()) box.setDefaultButton(choices[def].button);
  for (const auto& c : choices)
    if (escape && c.answer == *escape) box.setEscapeButton(c.button);
  box.exec();
  // Without a clicked button this is NoButton, which matches no choice, so the fallback answers:
  // the escape answer, or else the last choice, which is No for a YesNo box.
  auto clicked = box.standardButton(box.clickedButton());
  for (const auto& c : choices)
    if (c.button == clicked) return c.answer;
  // Ended without a button (the program is closing): what Esc would answer.
  return escape.value_or(choices.back().answer);
}

QString RealDesktop::inputBox(const QString& prompt, const QString& title,
                              const QString& defaultText, const TypingRule& rule) {
  QInputDialog dialog(dialogParent());
  dialog.setWindowTitle(title);
  dialog.setLabelText(onScreen(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(defaultText);
  // The dialog creates its line edit on demand, so the search comes after the mode and the value
  // are set. The rule then gets a box that already holds the default text.
  auto* box = dialog.findChild<QLineEdit*>();
  if (rule && box) rule(box);
  // Cancel gives a null string.
  if (dialog.exec() != QDialog::Accepted) return {};
  // What the box shows: a rule may have set it with the box's signals
  // blocked, past the dialog's own copy of the value.
  return box ? box->text() : dialog.textValue();
}

std::optional<int32_t> RealDesktop::chooseColor(int32_t initial) {
  QColor c = QColorDialog::getColor(toQColor(initial), dialogParent());
  if (!c.isValid()) return std::nullopt;
  return fromQColor(c);
}

std::optional<FontChoice> RealDesktop::chooseFont(const FontChoice& initial) {
  QFont f(initial.name);
  // A size of 0 or less is no valid point size; Qt's default size is kept instead.
  if (initial.size > 0) f.setPointSizeF(initial.size);
  f.setBold(initial.bold);
  f.setItalic(initial.italic);
  f.setUnderline(initial.underline);
  f.setStrikeOut(initial.strikethru);
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, f, dialogParent());
  if (!ok) return std::nullopt;
  FontChoice out;
  out.name = chosen.family();
  out.size = chosen.pointSizeF();
  out.bold = chosen.bold();
  out.italic = chosen.italic();
  out.underline = chosen.underline();
  out.strikethru = chosen.strikeOut();
  // The font dialog offers no colour, so the caller's goes back unchanged.
  out.color = initial.color;
  return out;
}

std::optional<QString> RealDesktop::chooseFolder(const QString& title, const QString& start) {
  QString dir = QFileDialog::getExistingDirectory(dialogParent(), title, start);
  if (dir.isEmpty()) return std::nullopt;
  return dir;
}

void RealDesktop::putClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

QString RealDesktop::clipboardText() { return QApplication::clipboard()->text(); }

void RealDesktop::setClipboardImage(const QImage& image) { QApplication::clipboard()->setImage(image); }

void RealDesktop::showHelpTopic(int topic) {
  // Calling an empty std::function would throw.
  if (help_) help_(topic);
}

bool RealDesktop::openWebLink(const QString& url) {
  // A bare host name ("www.example.org") is a web address, as the system's
  // shell takes it, not a relative path.
  return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void RealDesktop::beep() { QApplication::beep(); }

void RealDesktop::setPointer(Pointer p) {
  const bool busy = p == Pointer::Busy;
  // Qt stacks override cursors, and each one set needs its own restore. Acting only on a change
  // keeps at most one on the stack, so Busy twice and then a single other pointer still brings the
  // normal cursor back.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace platform
