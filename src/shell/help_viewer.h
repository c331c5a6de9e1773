#pragma once
// Shows the program's help pages by topic number, in a window of its own.
#include <QWidget>

class QTextBrowser;

class HelpViewer : public QWidget {
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Opens the page of `topic` from the help folder; a missing page shows
  // nothing and false comes back.
  bool showTopic(int topic);
  QTextBrowser* browser() const { return browser_; }

 protected:
  // Esc closes the window, as it closes every window of the program.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* browser_;
};
