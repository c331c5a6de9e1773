// The spelling check's "Change to" box under the typing rule the Recipe
// File gives it: what the card cannot hold is refused as in every box that
// fills a saved text, heard and told, without touching the rest.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/spelling/correction_dialog.h"
#include "shared/ui/typing_rules.h"
#include "support/scripted_desktop.h"
#include "support/user_input.h"

namespace {

using platform::spelling::Action;
using platform::spelling::SpellCorrectionDialog;
using testing_support::DesktopCall;

struct Shown {
  QString text;
  int caret;
  QString selected;
  bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* out) {
  *out << '"' << s.text.toStdString() << "\" caret " << s.caret << " selected \""
       << s.selected.toStdString() << '"';
}
Shown shown(const QLineEdit* box) {
  return {box->text(), box->cursorPosition(), box->selectedText()};
}

void key(QWidget* box, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(box, k, m);
  testing_support::settle();
}

struct Dialog {
  testing_support::ScriptedDesktop desktop;
  SpellCorrectionDialog d{nullptr, [](QLineEdit* box) {
                            shared_ui::typing::install(box, shared_ui::typing::limitedTo(0));
                          }};
  Dialog() {
    d.present({"2 cups flour, siftd fine", 13, 5, "siftd", {}}, {});
    d.show();
    QApplication::setActiveWindow(&d);
    d.changeToEdit->setFocus();
    testing_support::settle();
  }
  std::size_t beeps() const { return desktop.callsOf(DesktopCall::Beep).size(); }
};

// A refused character typed over a selection changes nothing: not the
// text, not the selection, not what Ctrl+Z steps back to.
TEST(CorrectionBox, ARefusedCharacterOverASelectionChangesNothing) {
  const struct {
    const char* name;
    int from, length;  // selected
    QString typed;
  } cases[] = {
      {"part of it", 3, 2, QString::fromUtf8("\u2603")},
      {"all of it", 0, 11, QString::fromUtf8("\u4e2d")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dialog t;
    QLineEdit* box = t.d.changeToEdit;
    box->clear();
    testing_support::typeCharacters(box, QStringLiteral("sifted fine"));
    box->setSelection(c.from, c.length);
    const Shown before = shown(box);
    testing_support::typeCharacters(box, c.typed);
    testing_support::settle();
    EXPECT_EQ(shown(box), before);
    EXPECT_EQ(t.beeps(), 1u);
    key(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString());  // the typing before, stepped back
    QTest::mouseClick(t.d.changeButton, Qt::LeftButton);
  }
}

// A paste holding characters the card cannot hold keeps the others where
// it goes in, beeps, and Ctrl+Z steps it back; the answer is what the box
// shows.
TEST(CorrectionBox, ARefusedPasteIsCutAndSteppedBack) {
  Dialog t;
  QLineEdit* box = t.d.changeToEdit;
  box->clear();
  testing_support::typeCharacters(box, QStringLiteral("sifted"));
  key(box, Qt::Key_Home);
  testing_support::paste(box, QString::fromUtf8("cr\u00e8me\u2192 "));
  EXPECT_EQ(box->text(), QString::fromUtf8("cr\u00e8me sifted"));
  EXPECT_EQ(box->cursorPosition(), 6);
  EXPECT_EQ(t.beeps(), 1u);
  key(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("sifted"));
  key(box, Qt::Key_Y, Qt::ControlModifier);
  QTest::mouseClick(t.d.changeButton, Qt::LeftButton);
  EXPECT_EQ(t.d.answer().action, Action::Change);
  EXPECT_EQ(t.d.answer().replacement, "cr\xE8me sifted");
}

}  // namespace
