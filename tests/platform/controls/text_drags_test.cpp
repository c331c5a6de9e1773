// A drag of a multi-line box's text leaves the box holding no press: where
// the move that starts the drag already lies past the box's edge, the box
// does not go on scrolling after the drop and start drags of its own. A
// box selecting with the button held past its edge still scrolls.
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "platform/controls/text_drags.h"

namespace {

struct BoxKind {
  const char* name;
  std::function<QAbstractScrollArea*(QWidget*)> make;
};

QString textOf(QAbstractScrollArea* box) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
  return qobject_cast<QTextEdit*>(box)->toPlainText();
}
QTextCursor cursorOf(QAbstractScrollArea* box) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->textCursor();
  return qobject_cast<QTextEdit*>(box)->textCursor();
}
void setCursorOf(QAbstractScrollArea* box, const QTextCursor& c) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->setTextCursor(c);
  qobject_cast<QTextEdit*>(box)->setTextCursor(c);
}
QRect placeOf(QAbstractScrollArea* box, int position) {
  QTextCursor c = cursorOf(box);
  c.setPosition(position);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->cursorRect(c);
  return qobject_cast<QTextEdit*>(box)->cursorRect(c);
}

const BoxKind kKinds[] = {
    {"directions box", [](QWidget* p) -> QAbstractScrollArea* { return new QPlainTextEdit(p); }},
    {"read-only text box",
     [](QWidget* p) -> QAbstractScrollArea* {
       auto* box = new QPlainTextEdit(p);
       box->setReadOnly(true);
       return box;
     }},
    {"rich text box", [](QWidget* p) -> QAbstractScrollArea* { return new QTextEdit(p); }},
    {"help page", [](QWidget* p) -> QAbstractScrollArea* { return new QTextBrowser(p); }},
};

// A window with the box and a line under it.
struct BoxWindow {
  QWidget window;
  QAbstractScrollArea* box;
  QLineEdit* below;
  explicit BoxWindow(const BoxKind& kind, const QString& text) {
    auto* layout = new QVBoxLayout(&window);
    box = kind.make(&window);
    below = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(below);
    box->setFixedSize(240, 90);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
      plain->setPlainText(text);
    else
      qobject_cast<QTextEdit*>(box)->setPlainText(text);
    window.move(40, 40);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWindow* handle() { return window.windowHandle(); }
  QPoint inWindow(QWidget* w, QPoint p) { return w->mapTo(&window, p); }
};

// Drags made anywhere in the application, counted as each is done with
// (the drag object goes once its drag has ended).
struct DragCount : QObject {
  int drags = 0;
  DragCount() { qApp->installEventFilter(this); }
  ~DragCount() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::DeferredDelete && qobject_cast<QDrag*>(watched)) ++drags;
    return false;
  }
};

// As a drag takes the button's release: the release reaches no window's
// controls.
struct TakesTheRelease : QObject {
  TakesTheRelease() { qApp->installEventFilter(this); }
  ~TakesTheRelease() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::MouseButtonRelease;
  }
};

}  // namespace

TEST(TextDrags, ADragWhoseFirstMoveLiesPastTheBoxStartsNoOtherAfterTheDrop) {
  platform::installTextDragEnds();
  for (const BoxKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    BoxWindow w(kind, QStringLiteral("Simmer gently"));
    QTextCursor selection = cursorOf(w.box);
    selection.setPosition(7);
    selection.setPosition(13, QTextCursor::KeepAnchor);
    setCursorOf(w.box, selection);
    ASSERT_EQ(cursorOf(w.box).selectedText(), QStringLiteral("gently"));

    DragCount count;
    const QPoint press = w.inWindow(w.box->viewport(), placeOf(w.box, 10).center());
    QTest::mousePress(w.handle(), Qt::LeftButton, {}, press);
    // The first move the program takes in is already on the line below.
    const QPoint away = w.inWindow(w.below, w.below->rect().center());
    QCursor::setPos(w.handle()->mapToGlobal(away));
    QTest::mouseMove(w.handle(), away);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count.drags == 1; }, 5000)) << "the drag did not begin";
    {
      TakesTheRelease drag;
      QTest::mouseRelease(w.handle(), Qt::LeftButton, {}, away);
    }
    // Several ticks of the box's scrolling while the button was held.
    QTest::qWait(450);
    EXPECT_EQ(count.drags, 1) << "the box started drags of its own after the drop";
    EXPECT_EQ(textOf(w.box).toStdString(), "Simmer gently");
    EXPECT_EQ(cursorOf(w.box).selectedText().toStdString(), "gently")
        << "the release given back moved the caret";
  }
}

// The ordinary case: a selection made with the button held past the box's
// lower edge scrolls the box until the button comes up.
TEST(TextDrags, SelectingWithTheButtonHeldPastTheEdgeStillScrolls) {
  platform::installTextDragEnds();
  QStringList lines;
  for (int i = 1; i <= 60; ++i) lines << QStringLiteral("line %1").arg(i);
  for (const BoxKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    BoxWindow w(kind, lines.join(QLatin1Char('\n')));
    QScrollBar* bar = w.box->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    QTest::mousePress(w.handle(), Qt::LeftButton, {},
                      w.inWindow(w.box->viewport(), placeOf(w.box, 2).center()));
    const QPoint away = w.inWindow(w.below, w.below->rect().center());
    QCursor::setPos(w.handle()->mapToGlobal(away));
    QTest::mouseMove(w.handle(), away);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 5000))
        << "the box did not scroll while the button was held";
    EXPECT_FALSE(cursorOf(w.box).selectedText().isEmpty());
    QTest::mouseRelease(w.handle(), Qt::LeftButton, {}, away);
    const int stopped = bar->value();
    QTest::qWait(250);
    EXPECT_EQ(bar->value(), stopped) << "the box went on scrolling after the release";
  }
}
