#pragma once
// Shows the program's help pages by topic number, in a window of its own.
#include <QPointer>
#include <QWidget>

class QTextBrowser;

class HelpViewer : public QWidget {
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Opens the page of `topic` from the help folder; a missing page shows
  // nothing and false comes back. Asked from a dialog that holds the
  // program (a modal one), the help stands in front of that dialog, active,
  // with the keyboard, and closing it gives the keyboard back to the dialog.
  bool showTopic(int topic);
  QTextBrowser* browser() const { return browser_; }

 protected:
  // Esc closes the window, as it closes every window of the program.
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QTextBrowser* browser_;
  QPointer<QWidget> dialog_;  // the modal dialog the help was asked from
};
