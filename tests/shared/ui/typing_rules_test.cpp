#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "shared/ui/typing_rules.h"

using namespace shared_ui::typing;

namespace {
// Types each character as a key with that text, as a keyboard layout would.
void type(QWidget* box, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
  }
}
}  // namespace

TEST(TypingRules, CharactersOutsideWindows1252AreRefused) {
  const struct {
    QString typed, kept;
  } cases[] = {
      {QStringLiteral("Crème brûlée"), QStringLiteral("Crème brûlée")},
      {QStringLiteral("5 €, 10 ¢ – “ok”"), QStringLiteral("5 €, 10 ¢ – “ok”")},  // 0x80-0x9F glyphs
      {QStringLiteral("Ωmega"), QStringLiteral("mega")},
      {QStringLiteral("a\u0141b"), QStringLiteral("ab")},          // Ł is not in the code page
      {QString::fromUcs4(U"x\U0001F600y"), QStringLiteral("xy")},  // both surrogates go
      {QStringLiteral("\u0080"), QString()},  // a C1 control that 1252 gives a glyph's byte
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(encodable(c.typed), c.kept) << c.typed.toStdString();
}

TEST(TypingRules, AnEditKeepsWhatFitsOfTheInsertedPart) {
  const struct {
    const char* name;
    QString before, after;
    int limit;
    QString kept;
    int caret;  // -1: left as it was
    ByteCost cost = oneByte;
  } cases[] = {
      {"fits", "abc", "abcd", 5, "abcd", -1},
      {"typed at the end, one too many", "abcde", "abcdef", 5, "abcde", 5},
      {"paste cut to the room left", "ab", "abXYZWV", 5, "abXYZ", 5},
      {"paste in the middle", "abcd", "abXYZcd", 5, "abXcd", 3},
      {"replacing a selection", "abcde", "aXYZe", 4, "aXYZe", -1},  // no longer than before
      {"deleting from an over-long text", "abcdefg", "abcdef", 5, "abcdef", -1},
      {"typing into an over-long text keeps it", "abcdefg", "abcdefXg", 5, "abcdefg", 6},
      {"line break counts two", "ab", "ab\ncd", 3, "ab", 2, lineBreakAsTwo},
      {"line break fits", "ab", "ab\nc", 5, "ab\nc", -1, lineBreakAsTwo},
      {"repeated letters", "aa", "aaaa", 3, "aaa", 3},
  };
  for (const auto& c : cases) {
    int caret = -1;
    EXPECT_EQ(limitEdit(c.before, c.after, c.limit, &caret, c.cost), c.kept) << c.name;
    EXPECT_EQ(caret, c.caret) << c.name;
  }
}

TEST(TypingRules, TheLimitBindsTypingAndPastingNotTheProgram) {
  QLineEdit box;
  install(&box, 5);
  box.show();
  box.setFocus();

  type(&box, QStringLiteral("abcdefg"));
  EXPECT_EQ(box.text(), QStringLiteral("abcde"));

  box.setText(QStringLiteral("A longer stored title"));
  EXPECT_EQ(box.text(), QStringLiteral("A longer stored title"));
  box.end(false);
  type(&box, QStringLiteral("x"));
  EXPECT_EQ(box.text(), QStringLiteral("A longer stored title"));
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), QStringLiteral("A longer stored titl"));

  box.setText(QStringLiteral("ab"));
  box.end(false);
  QApplication::clipboard()->setText(QStringLiteral("Ω12345"));
  box.paste();
  EXPECT_EQ(box.text(), QStringLiteral("ab123"));
  EXPECT_EQ(box.cursorPosition(), 5);

  // Without a limit only the characters are refused.
  QLineEdit open;
  install(&open, 0);
  open.show();
  open.setFocus();
  type(&open, QStringLiteral("dé\u0141jà vu, twice over"));
  EXPECT_EQ(open.text(), QStringLiteral("déjà vu, twice over"));
}
