#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "shared/ui/typing_rules.h"
#include "support/scripted_desktop.h"
#include "support/user_input.h"

using namespace shared_ui::typing;

namespace {
// Each character typed as a key with that text.
void type(QWidget* box, const QString& text) { testing_support::typeCharacters(box, text); }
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

// An insertion is judged where it goes in: the text around it is never
// touched, what is refused or past the limit is left out of it, and a
// keystroke of nothing but refused characters leaves the box as it was.
TEST(TypingRules, AnInsertionKeepsWhatTypingItWouldKeepWhereItGoesIn) {
  Rule number = limitedTo(5);
  number.mayEnd = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
  Rule amount = limitedTo(7);
  amount.takes = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
  Rule directions = limitedTo(3);
  directions.lineBreaks = true;
  directions.cost = lineBreakAsTwo;
  const struct {
    const char* name;
    Rule rule;
    QString before;
    int from, replaced;
    QString inserted;
    QString text;
    int caret;
    std::optional<Refusal> why;
  } cases[] = {
      {"fits", limitedTo(5), "abc", 3, 0, "d", "abcd", 4, std::nullopt},
      {"typed at the end, one too many", limitedTo(5), "abcde", 5, 0, "f", "abcde", 5, Refusal::Full},
      {"paste cut to the room left", limitedTo(5), "ab", 2, 0, "XYZWV", "abXYZ", 5, Refusal::Full},
      {"paste in the middle", limitedTo(5), "abcd", 2, 0, "XYZ", "abXcd", 3, Refusal::Full},
      {"paste at Home beginning like what follows", limitedTo(25, true), "Beans", 0, 0,
       "Black beans and green ", "Black beans and greeBeans", 20, Refusal::Full},
      {"the same in the middle", limitedTo(10, true), "tsptsp", 3, 0, "tspoon", "tsptspotsp", 7,
       Refusal::Full},
      {"replacing a selection", limitedTo(5), "abcde", 1, 3, "XYZ", "aXYZe", 4, std::nullopt},
      {"a selection's room is the paste's", limitedTo(5), "abcde", 1, 3, "XYZW", "aXYZe", 4,
       Refusal::Full},
      {"typing into an over-long text keeps it", limitedTo(5), "abcdefg", 6, 0, "X", "abcdefg", 6,
       Refusal::Full},
      {"a refused keystroke over a selection", limitedTo(5, true), "Milk", 0, 4, "\"", "Milk", 0,
       Refusal::Quote},
      {"a line break in a one-line box", limitedTo(25), "", 0, 0, "Milk\nEggs", "MilkEggs", 8,
       Refusal::Character},
      {"a tab in a one-line box", limitedTo(25), "x", 0, 0, "Bread\tRolls", "BreadRollsx", 10,
       Refusal::Character},
      {"a line break counts two", directions, "ab", 2, 0, "\ncd", "ab", 2, Refusal::Full},
      {"a carriage return in a one-line box", limitedTo(0), "ab", 1, 0, "\r", "ab", 1, Refusal::Character},
      {"a number: a letter at the end", number, "1", 1, 0, "a", "1", 1, Refusal::NotANumber},
      {"a number: a letter before the end stays", number, "12", 1, 0, "a", "1a2", 2, std::nullopt},
      {"a number: a paste at the end keeps its digits", number, "", 0, 0, "1a2b.5", "12.5", 4,
       Refusal::NotANumber},
      {"a number: the same letter before its twin", number, "1a", 1, 0, "a", "1aa", 2, std::nullopt},
      {"a number: the same letter after its twin", number, "1a", 2, 0, "a", "1a", 2,
       Refusal::NotANumber},
      {"an amount takes digits anywhere", amount, "2.25", 1, 0, "x", "2.25", 1, Refusal::NotANumber},
      {"an amount keeps the digits of a paste", amount, "25", 1, 0, "1/2", "2125", 3,
       Refusal::NotANumber},
  };
  for (const auto& c : cases) {
    const Kept k = keepInserted(c.before, c.from, c.replaced, c.inserted, c.rule);
    EXPECT_EQ(k.text, c.text) << c.name;
    EXPECT_EQ(k.caret, c.caret) << c.name;
    EXPECT_EQ(k.refused, c.why) << c.name;
  }
  Rule lines = limitedTo(0);
  lines.lineBreaks = true;
  EXPECT_EQ(keepInserted("ab", 1, 0, "\n", lines).text, "a\nb");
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

// A paste the program makes past the box's events, cut by the rule, is cut
// through the box's own editing: Ctrl+Z gives back the typed text before
// it, and redo the cut paste, never the whole one.
TEST(TypingRules, AProgramsPasteCutByTheRuleKeepsTheUndoHistory) {
  QLineEdit box;
  install(&box, 5);
  box.show();
  box.setFocus();
  type(&box, QStringLiteral("ab"));
  QApplication::clipboard()->setText(QStringLiteral("12345"));
  box.paste();
  ASSERT_EQ(box.text(), QStringLiteral("ab123"));
  QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.text(), QStringLiteral("ab"));
  QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box.text(), QStringLiteral("ab123"));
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
    setRefusalNotice({.show =
                          [&](QWidget* box, const QString& why) {
                            notices.emplace_back(box, why);
                            return true;
                          },
                      .end = {}});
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
    setRefusalNotice({});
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

// Ctrl+V keeps what typing the same characters one by one at the caret
// keeps, whatever the box's rule, also where the program set the box's text
// with its signals blocked.
TEST(TypingRules, APasteKeepsWhatTypingKeeps) {
  testing_support::ScriptedDesktop desktop;
  Rule number = limitedTo(8);
  number.mayEnd = [](QChar c) { return c.isDigit(); };
  const struct {
    const char* name;
    Rule rule;
  } rules[] = {
      {"characters only", limitedTo(0)},
      {"25 characters, no double quote", limitedTo(25, true)},
      {"a number of 8", number},
  };
  const QString texts[] = {
      QStringLiteral("Pa\"st\u0142e\u2192 this is a very long pasted grocery item name"),
      QStringLiteral("Cr\u00e8me \"br\u00fbl\u00e9e\" \u5bff\u53f8"),
      QStringLiteral("12a3\u0663 45\"6789"),
  };
  const struct {
    const char* name;
    QString shown;
    int caret;
  } starts[] = {{"empty", QString(), 0},
                {"at the end", QStringLiteral("22 chars of text here!"), 22},
                {"in the middle", QStringLiteral("1234"), 2}};
  for (const auto& r : rules)
    for (const QString& text : texts)
      for (const auto& start : starts) {
        auto keptBy = [&](const std::function<void(QLineEdit&)>& input) {
          QLineEdit box;
          install(&box, r.rule);
          box.show();
          box.setFocus();
          {
            const QSignalBlocker block(&box);
            box.setText(start.shown);
          }
          box.setCursorPosition(start.caret);
          input(box);
          return box.text();
        };
        const QString typed = keptBy([&](QLineEdit& box) { type(&box, text); });
        const QString pasted = keptBy([&](QLineEdit& box) { testing_support::paste(&box, text); });
        EXPECT_EQ(pasted, typed) << r.name << ", " << start.name << ": " << text.toStdString();
        EXPECT_EQ(encodable(pasted), pasted) << r.name << ", " << start.name;
      }
}

// A refusal is told until the next keystroke the box keeps or the next move
// of the focus, in the window's notice or, without one, in a tip at the box.
TEST(TypingRules, ARefusalIsToldUntilTheBoxKeepsAKeystrokeOrTheFocusMoves) {
  testing_support::ScriptedDesktop desktop;
  std::vector<std::pair<QWidget*, QString>> shown;
  std::vector<QWidget*> ended;
  QWidget window;
  auto* box = new QLineEdit(&window);
  auto* other = new QLineEdit(&window);
  install(box, limitedTo(3, true));
  install(other, 0);
  window.show();
  QApplication::setActiveWindow(&window);
  box->setFocus();
  setRefusalNotice({.show =
                        [&](QWidget* b, const QString& why) {
                          shown.emplace_back(b, why);
                          return true;
                        },
                    .end = [&](QWidget* b) { ended.push_back(b); }});

  type(box, QStringLiteral("\""));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(ended.empty());
  type(box, QStringLiteral("\u5bff"));  // refused again: still told
  EXPECT_TRUE(ended.empty());
  type(box, QStringLiteral("a"));
  EXPECT_EQ(ended, std::vector<QWidget*>{box});
  type(box, QStringLiteral("b"));  // nothing more to end
  EXPECT_EQ(ended.size(), 1u);

  type(box, QStringLiteral("cd"));  // full
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back().second, refusalText(Refusal::Full));
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(ended, (std::vector<QWidget*>{box, box}));

  // Without a notice of the window's, a tip at the box tells it, also after
  // the key is released, and goes with the next keystroke kept.
  setRefusalNotice({});
  type(other, QStringLiteral("\u5bff"));
  QApplication::processEvents();
  auto* tip = window.findChild<QLabel*>(QStringLiteral("refusalTip"));
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), refusalText(Refusal::Character));
  EXPECT_EQ(tip->accessibleName(), refusalText(Refusal::Character));
  type(other, QStringLiteral("x"));
  EXPECT_FALSE(tip->isVisible());
}

// A window too full to hold a refusal tip anywhere free: the tip stands
// outside it, just under it level with the box where that covers nothing,
// else at the nearest place on the screen that covers no control of any
// other window of the program; where there is none (and no title area to
// stand in), the beep tells alone. Inside a window with room, it stands
// beside the box as ever.
TEST(TypingRules, ARefusalTipCoversNoControlOfAnyWindow) {
  setRefusalNotice({});
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_GE(screen.width(), 600);
  ASSERT_GE(screen.height(), 450);
  const QPoint at = screen.topLeft() + QPoint(200, 200);
  struct Case {
    const char* name;
    bool roomy;                 // the box's window has room beside the box
    std::vector<QRect> others;  // controls of another window, on the screen
    enum { Beside, UnderTheWindow, Elsewhere, None } tip;
  };
  const QRect under(at + QPoint(-50, 30), QSize(300, 120));
  const Case cases[] = {
      {"room beside the box", true, {screen}, Case::Beside},
      {"no other window", false, {}, Case::UnderTheWindow},
      {"another window's control far away",
       false,
       {QRect(screen.topLeft(), QSize(100, 40))},
       Case::UnderTheWindow},
      {"another window's control under the window", false, {under}, Case::Elsewhere},
      {"another window's controls everywhere", false, {screen}, Case::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScriptedDesktop desktop;
    QWidget other;
    other.setGeometry(screen);
    for (const QRect& r : c.others) {
      auto* control = new QLineEdit(&other);
      control->setGeometry(QRect(r.topLeft() - screen.topLeft(), r.size()));
    }
    if (!c.others.empty()) other.show();
    QWidget window;
    window.setGeometry(QRect(at, c.roomy ? QSize(300, 120) : QSize(200, 30)));
    auto* box = new QLineEdit(&window);
    box->setGeometry(0, 0, 200, 30);
    install(box, limitedTo(1));
    window.show();
    window.raise();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    testing_support::settle();
    type(box, QStringLiteral("ab"));
    testing_support::settle();
    EXPECT_EQ(box->text(), QStringLiteral("a"));
    EXPECT_FALSE(desktop.callsOf(testing_support::DesktopCall::Beep).empty());
    auto* tip = window.findChild<QLabel*>(QStringLiteral("refusalTip"));
    const bool shown = tip && tip->isVisible();
    const QRect placed = shown ? QRect(tip->mapToGlobal(QPoint(0, 0)), tip->size()) : QRect();
    ASSERT_EQ(shown, c.tip != Case::None);
    if (!shown) continue;
    const QPoint boxAt = box->mapToGlobal(QPoint(0, 0));
    if (c.tip == Case::Beside) {
      EXPECT_EQ(placed.topLeft(), boxAt + QPoint(0, 30));
    } else if (c.tip == Case::UnderTheWindow) {
      EXPECT_EQ(placed.topLeft(), QPoint(boxAt.x(), window.frameGeometry().bottom() + 1));
    }
    EXPECT_FALSE(placed.intersects(QRect(box->mapToGlobal(QPoint(0, 0)), box->size())));
    if (!c.roomy) {
      EXPECT_FALSE(placed.intersects(window.frameGeometry()));
      for (const QRect& r : c.others) EXPECT_FALSE(placed.intersects(r));
    }
  }
}
