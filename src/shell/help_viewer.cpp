#include "shell/help_viewer.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/help_link.h"

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Tavolette Help"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpPage"));
  browser_->setAccessibleName(QStringLiteral("Help page"));
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(720, 560);
}

bool HelpViewer::showTopic(int topic) {
  const std::string& folder = shared::helpFile();
  if (folder.empty()) return false;
  const std::string page = platform::fileInFolder(folder, std::to_string(topic) + ".html");
  if (page.empty() || !platform::fileExists(page)) return false;
  browser_->setSearchPaths({QString::fromStdString(folder)});
  browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
  // A modal dialog holds every other window of the program: the help, asked
  // from it, belongs to it while it shows, so that it is not held too and
  // can come in front and take the keyboard.
  dialog_ = QApplication::activeModalWidget();
  if (dialog_ == this) dialog_ = nullptr;
  create();
  windowHandle()->setTransientParent(dialog_ ? dialog_->window()->windowHandle() : nullptr);
  show();
  raise();
  activateWindow();
  return true;
}

void HelpViewer::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (event->spontaneous()) return;  // minimised, not closed
  // Back to the dialog the help was asked from, as the help closes.
  if (dialog_ && dialog_->isVisible()) dialog_->activateWindow();
  dialog_ = nullptr;
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
