#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "shared/ui/typing_rules.h"
#include "support/scripted_desktop.h"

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

// Every refusal is heard (a beep) and seen (the reason, handed to the
// window's notice); a keystroke of refused characters takes nothing from the
// box, a selection it would have replaced included; an empty box is known to
// be empty by the refusal until the user types again or leaves it.
TEST(TypingRules, ARefusalIsHeardAndSeenAndTakesNothingAway) {
  using testing_support::DesktopCall;
  const struct {
    const char* name;
    QString before;
    bool selectAll;
    QString typed;
    QString kept;
    bool refused;
    Refusal why;
    bool emptyByRefusal;
  } cases[] = {
      {"characters the files cannot hold", "", false, QStringLiteral("寿司"), "", true, Refusal::Character, true},
      {"over a selected text", "Rice", true, QStringLiteral("寿"), "Rice", true, Refusal::Character, false},
      {"mixed: the storable part stays", "", false, QStringLiteral("a寿b"), "ab", true, Refusal::Character,
       false},
      {"a double quote", "Pie", false, QStringLiteral("\""), "Pie", true, Refusal::Quote, false},
      {"a full box", "abcde", false, QStringLiteral("f"), "abcde", true, Refusal::Full, false},
      {"what fits", "abc", false, QStringLiteral("d"), "abcd", false, Refusal::Full, false},
  };
  for (const auto& c : cases) {
    testing_support::ScriptedDesktop desktop;
    std::vector<std::pair<QWidget*, QString>> notices;
    setRefusalNotice([&](QWidget* box, const QString& why) {
      notices.emplace_back(box, why);
      return true;
    });
    QLineEdit box;
    installNoQuote(&box, [] { return 5; });
    box.show();
    box.setFocus();
    box.setText(c.before);
    if (c.selectAll) box.selectAll(); else box.end(false);
    type(&box, c.typed);
    EXPECT_EQ(box.text(), c.kept) << c.name;
    if (c.refused) {
      EXPECT_FALSE(desktop.callsOf(DesktopCall::Beep).empty()) << c.name;
      ASSERT_FALSE(notices.empty()) << c.name;
      EXPECT_EQ(notices.back().first, &box) << c.name;
      EXPECT_EQ(notices.back().second, refusalText(c.why)) << c.name;
      EXPECT_EQ(lastRefusal(&box), c.why) << c.name;
    } else {
      EXPECT_TRUE(desktop.callsOf(DesktopCall::Beep).empty()) << c.name;
      EXPECT_TRUE(notices.empty()) << c.name;
    }
    EXPECT_EQ(emptyByRefusal(&box), c.emptyByRefusal) << c.name;
    setRefusalNotice(nullptr);
  }
}

TEST(TypingRules, AnEmptyBoxIsTheUsersAgainAfterTypingOrLeaving) {
  testing_support::ScriptedDesktop desktop;
  QWidget window;
  auto* box = new QLineEdit(&window);
  auto* other = new QLineEdit(&window);
  install(box, 20);
  window.show();
  QApplication::setActiveWindow(&window);
  box->setFocus();
  type(box, QStringLiteral("寿"));
  ASSERT_TRUE(emptyByRefusal(box));
  type(box, QStringLiteral("a"));
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_FALSE(emptyByRefusal(box));  // emptied by the user

  type(box, QStringLiteral("寿"));
  ASSERT_TRUE(emptyByRefusal(box));
  other->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(emptyByRefusal(box));
  EXPECT_FALSE(desktop.callsOf(testing_support::DesktopCall::Beep).empty());
}
