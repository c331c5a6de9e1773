#pragma once
// A user's input on a window's controls under the offscreen platform, each
// followed by the events it brings.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/beside_caption.h"
#include "support/settle.h"

namespace testing_support {

inline void click(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
  settle();
}

inline void enter(QWidget* w) {
  QTest::keyClick(w, Qt::Key_Return);
  settle();
}

inline void typeInto(QWidget* w, const QString& text) {
  QTest::keyClicks(w, text);
  settle();
}

// Each character typed as a key with that text, as a keyboard layout would
// (QTest types Latin-1 only).
inline void typeCharacters(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

// `text` put on the clipboard and pasted with Ctrl+V.
inline void paste(QWidget* w, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  settle();
}

// A choice in a drop-down list.
inline void choose(QComboBox* combo, const QString& item) {
  const int at = combo->findText(item);
  ASSERT_GE(at, 0) << item.toStdString();
  combo->setCurrentIndex(at);
  emit combo->activated(at);
  settle();
}

// A click on a check box or option button beside its caption.
inline ::testing::AssertionResult clickBesideCaption(QAbstractButton* b) {
  QPoint at;
  if (::testing::AssertionResult room = besideCaption(b, &at); !room) return room;
  QTest::mouseClick(b, Qt::LeftButton, {}, at);
  settle();
  return ::testing::AssertionSuccess();
}

inline QWidget* focused() { return QApplication::focusWidget(); }

}  // namespace testing_support
