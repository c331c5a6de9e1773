// The list files named by the trip date: Save, New, Open, Delete and Exit
// with their questions, and the list file dialog.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/grid/grid.h"
#include "platform/program_folder.h"
#include "shared/hinfo1.h"
#include "shared/quoted_line_file.h"
#include "shared/sections/section_toolbars.h"
#include "shopping_list/list/list_file.h"
#include "shopping_list/window/open1.h"
#include "shopping_list/window/shoplist.h"

using platform::fromCp1252;

namespace {
// Saves, opens and deletes list files, and starts a new list or leaves the window, asking first
// when ListChanged is 1. Answers pass between the methods in the shared HINFO1::MsgAnswer: kCancel
// stops the command that asked, and kClearWithoutAsking lets mOCl_Click empty the grid without its
// questions. The file dialog hands its result over in HINFO1::ListFileChoice, where an empty name
// is a cancel and the word Nothing leads to the no-lists message. A failed save or read leaves
// ListChanged as it was.
constexpr double kYes = platform::Yes;
constexpr double kCancel = platform::Cancel;

int ask(const QString& text, int buttons, const char* title) {
  return platform::desktop().msgBox(text, buttons, QString::fromLatin1(title));
}
}  // namespace

// Returns true only when the file has been written. A bad date, a refused replacement or a write
// error returns false with ListChanged untouched, and the methods that asked about saving turn
// that into a cancel.
bool Shoplist::SaveShoppingList() {
  const std::string name = tripFileName();
  if (name.empty()) {
    ask(QStringLiteral("The trip date is not a date: the list was not saved.\rPlease select the "
                       "date of the shopping trip."),
        platform::mb::OKOnly + platform::mb::Exclamation, "Save .lst File");
    return false;
  }
  const std::string path = platform::programFile(name + ".Lst");
  if (path.empty()) return false;
  if (platform::fileExists(path)) {
    // The second button is the default, so pressing Enter straight away answers No and keeps the
    // file on disk.
    HINFO1::MsgAnswer =
        ask(fromCp1252(name) + QStringLiteral(".lst\rThis file already already exists.\rDo you want to "
                                              "replace it?"),
            platform::mb::YesNo + platform::mb::Exclamation + platform::mb::DefaultButton2,
            "Save .lst File");
    if (HINFO1::MsgAnswer != kYes) return false;
  }
  HINFO1::ShowBusyPointer();
  const auto written = QuotedLineFile::writeFile(
      path, shopping_list::listFileItems(*Grid1));
  HINFO1::ShowDefaultPointer();
  if (!written) {
    ask(fromCp1252(name) + QStringLiteral(".Lst\rThe shopping list was not saved: the file cannot be "
                                          "written."),
        platform::mb::OKOnly + platform::mb::Critical, "Disk Error");
    return false;
  }
  ListChanged = 0;
  return true;
}

void Shoplist::PromptSaveList() {
  HINFO1::MsgAnswer = 0;
  HINFO1::MsgAnswer = ask(QStringLiteral("Save changes made to Grocery Item Grid before exiting?"),
                          platform::mb::YesNoCancel + platform::mb::Question, "Grocery List");
  if (HINFO1::MsgAnswer != kYes) return;
  HINFO1::ShowBusyPointer();
  // SaveShoppingList may put its own replace answer in MsgAnswer, so the result is kept here and
  // the final answer set afterwards.
  const bool saved = SaveShoppingList();
  HINFO1::ShowDefaultPointer();
  // Yes without a save keeps the window, as Cancel does.
  HINFO1::MsgAnswer = saved ? kYes : kCancel;
}

void Shoplist::ShowNoSavedLists() {
  ask(QStringLiteral("Currently, there are No Saved Lists"),
      platform::mb::OKOnly + platform::mb::Information, "Open/Delete List Action");
}

void Shoplist::mOex_Click() {
  if (ListChanged == 1) {
    PromptSaveList();
    if (HINFO1::MsgAnswer == kCancel) {
      HINFO1::MsgAnswer = 0;
      return;
    }
  }
  HINFO1::MsgAnswer = 0;
  if (colors.PanelColorChanged == 1) AskSaveWindowColors();
  colors.PanelColorChanged = 0;
  HINFO1::MsgAnswer = 0;
  Form_Unload();
  WindowClosedByExit = 9;
}

void Shoplist::mON_Click() {
  HINFO1::MsgAnswer = 0;
  if (ListChanged == 1) {
    PromptSaveBeforeAction();
    if (HINFO1::MsgAnswer == kCancel) return;
  }
  newTripDate();
  // Saving has been settled above, so this value makes mOCl_Click skip both its save and its clear
  // question.
  HINFO1::MsgAnswer = kClearWithoutAsking;
  mOCl_Click();
  ListChanged = 0;
  // setChecked does not emit clicked, so the handler is called by hand to set the order and refill
  // the grid.
  SSOption1[0]->setChecked(true);
  SSOption1_Click(0);
  Command1[0]->setFocus();
}

void Shoplist::showOpen1() {
  HINFO1::ListFileChoice.clear();
  Open1 dialog(this);
  // The activation may settle the answer by itself, and the dialog is then not run. When runOpen1
  // is set it takes the place of exec.
  dialog.Form_Activate();
  if (!dialog.answered()) {
    if (runOpen1)
      runOpen1(dialog);
    else
      dialog.exec();
  }
  // Any close but a valid name is a cancel.
  if (!dialog.answered()) HINFO1::ListFileChoice.clear();
}

void Shoplist::mOP_Click() {
  toolbars().setStatusText(QStringLiteral("Open an Existing List"));
  HINFO1::MsgAnswer = 0;
  bool go = true;
  if (ListChanged == 1) {
    PromptSaveBeforeAction();
    go = HINFO1::MsgAnswer != kCancel;
  }
  if (go) {
    // Set before the dialog is built: 0 for opening here, 1 for deleting in mODeLst_Click.
    HINFO1::SharedMode = int32_t{0};
    showOpen1();
    const std::string name = HINFO1::ListFileChoice;
    if (name == "Nothing") {
      HINFO1::ListFileChoice.clear();
      ShowNoSavedLists();
    } else {
      platform::doEvents();
      if (!name.empty()) openListFile(name);
    }
  }
  toolbars().setStatusText(windowTitle());
}

void Shoplist::openListFile(const std::string& name) {
  const std::string path = shopping_list::isValidListFileName(name) ? platform::programFile(name) : "";
  if (path.empty()) {
    ask(QStringLiteral("An Invalid File has been Selected!"), platform::mb::OKOnly + platform::mb::Critical,
        "File Error");
    return;
  }
  // The whole file is read before the list on screen goes.
  const auto read = shopping_list::readListFile(path);
  if (read.status != shopping_list::ListFileRead::Ok) {
    const QString why = read.status == shopping_list::ListFileRead::TooLarge
                            ? QStringLiteral("This is no shopping list: it holds more than 20,000 items.")
                            : QStringLiteral("This file cannot be read.");
    ask(fromCp1252(name) + QLatin1Char('\r') + why, platform::mb::OKOnly + platform::mb::Critical,
        "File Error");
    return;
  }
  HINFO1::MsgAnswer = kClearWithoutAsking;
  // Clearing must come before the entries are stored, because it empties the list as well as the
  // grid.
  mOCl_Click();
  HINFO1::ShowBusyPointer();
  openedTripDate(name);
  list.List1 = read.entries;
  SSOption1[0]->setChecked(true);
  // Setting the radio button runs no click handler, so the order is set to match it: 0 is As
  // Entered/Saved.
  GridDisplayOrder = 0;
  BuildAlphabeticalList();
  if (!Command1[6]->isEnabled()) setListCommandsEnabled(true);
  HINFO1::ShowDefaultPointer();
  // The refill sets ListChanged to 1 for a list with entries, so it is cleared last: what was just
  // read needs no saving.
  ListChanged = 0;
}

void Shoplist::mODeLst_Click() {
  toolbars().setStatusText(QStringLiteral("Delete an Existing List"));
  HINFO1::SharedMode = int32_t{1};
  showOpen1();
  const std::string name = HINFO1::ListFileChoice;
  if (name == "Nothing") {
    HINFO1::ListFileChoice.clear();
    ShowNoSavedLists();
  } else if (platform::doEvents(); !name.empty()) {
    HINFO1::MsgAnswer =
        ask(QStringLiteral("Do you Really want to Delete - \r") + fromCp1252(name) + QStringLiteral("?"),
            platform::mb::YesNoCancel + platform::mb::Question + platform::mb::DefaultButton2, "Delete File");
    if (HINFO1::MsgAnswer == kYes) {
      const std::string path = shopping_list::isValidListFileName(name) ? platform::programFile(name) : "";
      // An empty path becomes a failed result, so a refused name and a failed removal give the one
      // message below.
      const auto removed = path.empty() ? platform::IoResult::failure("not a list file") : platform::removeFile(path);
      if (!removed)
        ask(fromCp1252(name) + QStringLiteral("\rThe list file could not be deleted."),
            platform::mb::OKOnly + platform::mb::Critical, "Delete File");
    }
  }
  toolbars().setStatusText(windowTitle());
}
