/*
 * Works the exchange file dialog in its two modes, 0 for import and 1 for export, on a temporary
 * folder tree that plays three drives. Caller and dialog talk through HINFO1: the mode, and for an
 * export the recipe type and index line, must be set before the dialog is built. When it closes,
 * ImportMode is unchanged or 9 for nothing chosen, and after a choice ExchangeFilePath holds the
 * file's path instead of the index line. Answers to message boxes have to be queued before the
 * action that raises them.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/file_io.h"
#include "platform/file_lists/dir_list.h"
#include "platform/file_lists/drive_list.h"
#include "platform/file_lists/file_list.h"
#include "platform/file_lists/volumes.h"
#include "platform/program_folder.h"
#include "platform/units.h"
#include "recipe_window/dialogs/importfrm.h"
#include "shared/hinfo1.h"
#include "shared/ui/section_frame.h"
#include "support/framed_main_screen.h"
#include "support/scripted_desktop.h"

using testing_support::DesktopCall;

namespace {

// A program folder on "drive C:" with a second drive D: and a drive E:
// without its medium, all under one temporary folder.
struct DialogFixture {
  // The initialisers below build on one another, so this order counts: the drive paths need the
  // temporary folder, and the program folder needs the path of drive C:.
  QTemporaryDir tmp;
  QString c = tmp.path() + "/c", d = tmp.path() + "/d", e = tmp.path() + "/e";
  QString program = c + "/prog";
  // Read while the members are initialised, before the constructor body sets the new folder, so
  // the destructor can put the old one back.
  std::string previousProgram = platform::programFolder();
  QString cwd = QDir::currentPath();
  testing_support::ScriptedDesktop desktop;
  std::unique_ptr<Importfrm> form;

  DialogFixture() {
    // Only folders under C: and D: are made. The path for E: is never created, which makes it the
    // drive without its medium.
    QDir().mkpath(program + "/Exchange");
    QDir().mkpath(d + "/Stick");
    platform::setProgramFolder(program.toStdString());
    platform::setFaultHook(nullptr);
    // The source captures this fixture, so it must be taken away before the fixture goes; the
    // destructor does that.
    platform::setVolumeSource([this] {
      return std::vector<platform::Volume>{{c, ""}, {d, "STICK"}, {e, "EMPTY"}};
    });
    HINFO1::ResetAll();
  }
  ~DialogFixture() {
    // The dialog goes first, while the drives and the program folder are still in place. Left to
    // the member destructors, it would outlive both settings.
    form.reset();
    platform::setVolumeSource(nullptr);
    platform::setProgramFolder(previousProgram);
  }

  // ASSERT_TRUE leaves only this helper. The test that called it goes on, with the failure
  // recorded.
  void write(const QString& path, const QByteArray& bytes) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened gives the same empty result as an empty file.
  QByteArray read(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The mode is set first because the dialog takes its title and button text from it. The busy
  // pointer is switched on so that tests can see the dialog remove it when it opens.
  Importfrm& open(int mode) {
    HINFO1::ImportMode = int16_t(mode);
    HINFO1::ShowBusyPointer();  // the caller shows it before the dialog
    form = std::make_unique<Importfrm>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return *form;
  }
  // ExchangeFilePath does double duty: it brings in the recipe's index line and is replaced by a
  // path only when a file is chosen.
  Importfrm& openExport(const std::string& type, const std::string& indexLine) {
    HINFO1::ExportRecipeType = type;
    HINFO1::ExchangeFilePath = indexLine;
    return open(1);
  }

  QStringList files() const {
    QStringList out;
    for (int i = 0; i < form->File1->listCount(); ++i) out << form->File1->list(i);
    return out;
  }
  // Clicks the row by its place in the list, so the file must be shown exactly once. With `twice`,
  // a single click comes before the double click, so the click's own effects happen first.
  void clickFile(const QString& name, bool twice = false) {
    const auto found = form->File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    const QPoint at = form->File1->visualItemRect(found[0]).center();
    QTest::mouseClick(form->File1->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(form->File1->viewport(), Qt::LeftButton, {}, at);
  }
  // Opens a folder through its entry in the list, as a user would, so the folder must be listed
  // already. It returns right after opening, as the entries may have changed by then.
  void openFolder(const QString& path) {
    for (int i = 0; i < form->Dir1->count(); ++i)
      if (form->Dir1->entryPath(i) == path) return form->Dir1->openEntry(i);
    ADD_FAILURE() << "no folder entry " << path.toStdString();
  }
  bool closed() const { return !form->isVisible(); }
  std::vector<DesktopCall> boxes() const { return desktop.callsOf(DesktopCall::MsgBox); }

  // After every close the program's own files are found in the program
  // folder and the process's current folder is as it was.
  void expectProgramFolderCurrent() const {
    EXPECT_EQ(QDir::currentPath(), cwd);
    EXPECT_EQ(platform::programFile("GColor4.Fil"), (program + "/GColor4.Fil").toStdString());
  }
};

// Builds an exchange file of quoted lines ended by CR LF: type, name, then empty items up to the
// given count. The default of 67 gives 2 filled and 65 empty lines.
QByteArray exchangeFile(const char* type, const char* name, int items = 67) {
  QByteArray out = QByteArray("\"") + type + "\"\r\n\"" + name + "\"\r\n";
  for (int i = 2; i < items; ++i) out += "\"\"\r\n";
  return out;
}

}  // namespace

TEST(Importfrm, ImportListsOnlyExchangeFilesOfAnyCase) {
  DialogFixture fx;
  fx.write(fx.program + "/ApplePie.rc1", exchangeFile("Pies", "Apple Pie"));
  fx.write(fx.program + "/BREAD.RC1", exchangeFile("Breads", "Bread"));
  fx.write(fx.program + "/notes.txt", "x");
  fx.write(fx.program + "/pie.rc1.bak", "x");
  Importfrm& f = fx.open(0);
  EXPECT_EQ(f.windowTitle(), "Import Recipe");
  EXPECT_EQ(f.Command1->text(), "&Import Recipe");
  EXPECT_FALSE(f.Command1->isEnabled());
  EXPECT_EQ(f.Text1->text(), QString());
  EXPECT_EQ(f.Text3->text(), QString());
  EXPECT_EQ(f.Label6->text(), fx.program + "/");
  EXPECT_EQ(f.Drive1->drive(), fx.c);
  EXPECT_EQ(f.Dir1->path(), fx.program);
  // The ending is matched in either case but must close the name, so "pie.rc1.bak" is left out.
  EXPECT_EQ(fx.files(), QStringList({"ApplePie.rc1", "BREAD.RC1"}));
  EXPECT_FALSE(fx.desktop.busyPointer());
  EXPECT_TRUE(fx.boxes().empty());

  // The pattern box cannot be changed.
  f.Combo4->setEditText("*.*");
  EXPECT_EQ(f.Combo4->currentText(), "*.rc1");
  EXPECT_EQ(fx.files(), QStringList({"ApplePie.rc1", "BREAD.RC1"}));
}

TEST(Importfrm, ClickingAFilePreviewsItsTypeAndName) {
  DialogFixture fx;
  fx.write(fx.program + "/ApplePie.rc1", exchangeFile("Pies and pastries", "Apple Pie"));
  // The last literal is split because a hex escape takes in every hex digit that follows: written
  // together, \xE9 and the letter e would be read as one escape.
  fx.write(fx.program + "/Crème.rc1", exchangeFile("Desserts", "Cr\xE8me br\xFBl\xE9""e"));
  Importfrm& f = fx.open(0);
  fx.clickFile("ApplePie.rc1");
  EXPECT_EQ(f.Text2->text(), "ApplePie.rc1");
  EXPECT_EQ(f.Text1->text(), "Pies and pastries");
  EXPECT_EQ(f.Text3->text(), "Apple Pie");
  EXPECT_TRUE(f.Command1->isEnabled());
  // A click in the list hands the focus to the action button, so Return can follow at once.
  EXPECT_TRUE(f.Command1->hasFocus());
  EXPECT_FALSE(fx.desktop.busyPointer());

  // Items are Windows-1252; the file name is the file system's own.
  fx.clickFile("Crème.rc1");
  EXPECT_EQ(f.Text3->text(), QString::fromUtf8("Crème brûlée"));
  QTest::mouseClick(f.Command1, Qt::LeftButton);
  EXPECT_TRUE(fx.closed());
  EXPECT_EQ(HINFO1::ImportMode, 0);
  EXPECT_EQ(HINFO1::ExchangeFilePath, (fx.program + "/Crème.rc1").toStdString());
  // Opening the file through the answered path shows that the accented name came through in a form
  // the file functions accept.
  EXPECT_TRUE(platform::readWholeFile(HINFO1::ExchangeFilePath).has_value());
  EXPECT_TRUE(fx.desktop.busyPointer());  // the transfer follows at once
  EXPECT_TRUE(fx.boxes().empty());
}

TEST(Importfrm, AnswersByTheWayItCloses) {
  struct Case {
    const char* how;
    int mode;
    std::function<void(DialogFixture&)> act;
    int importMode;
    std::string path;  // relative to the program folder; "-" = as before
  };
  // The cases pair each way of closing with its answer: 9 and the old path for nothing chosen,
  // otherwise the unchanged mode and a full path. A blank name closes the dialog too, with the
  // same answer as Cancel.
  const Case cases[] = {
      {"import, file chosen", 0,
       [](DialogFixture& fx) {
         fx.clickFile("ApplePie.rc1");
         QTest::mouseClick(fx.form->Command1, Qt::LeftButton);
       },
       0, "/ApplePie.rc1"},
      {"import, double click", 0, [](DialogFixture& fx) { fx.clickFile("ApplePie.rc1", true); },
       0, "/ApplePie.rc1"},
      {"import, typed name in another case", 0,
       [](DialogFixture& fx) {
         // Nothing is chosen yet, so clicking the name box raises its explanation first, and that
         // needs an answer before the typing can start.
         fx.desktop.answerMsgBox(platform::OK, "Data Display Only");
         QTest::mouseClick(fx.form->Text2, Qt::LeftButton);
         // The answer carries the name as it stands on the disk, ApplePie.rc1, not the capitals
         // typed here.
         QTest::keyClicks(fx.form->Text2, "APPLEPIE.RC1");
         QTest::mouseClick(fx.form->Command1, Qt::LeftButton);
       },
       0, "/ApplePie.rc1"},
      {"import, blank name", 0,
       [](DialogFixture& fx) {
         fx.form->Text2->setText("   ");
         // Called directly, so the case does not depend on the button being enabled while the name
         // is blank.
         fx.form->Command1_Click();
       },
       9, "-"},
      {"export, proposed name", 1,
       [](DialogFixture& fx) { QTest::mouseClick(fx.form->Command1, Qt::LeftButton); }, 1,
       "/BreadRol.rc1"},
      {"export, blank name", 1,
       [](DialogFixture& fx) {
         fx.form->Text2->clear();
         fx.form->Command1_Click();
       },
       9, "-"},
      {"import, Cancel", 0,
       [](DialogFixture& fx) { QTest::mouseClick(fx.form->Command2, Qt::LeftButton); }, 9, "-"},
      {"export, Cancel", 1,
       [](DialogFixture& fx) { QTest::mouseClick(fx.form->Command2, Qt::LeftButton); }, 9, "-"},
      {"import, Esc", 0, [](DialogFixture& fx) { QTest::keyClick(fx.form.get(), Qt::Key_Escape); },
       9, "-"},
      {"export, Esc", 1, [](DialogFixture& fx) { QTest::keyClick(fx.form.get(), Qt::Key_Escape); },
       9, "-"},
      {"import, close box", 0, [](DialogFixture& fx) { fx.form->close(); }, 9, "-"},
      {"export, close box", 1, [](DialogFixture& fx) { fx.form->close(); }, 9, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    DialogFixture fx;
    fx.write(fx.program + "/ApplePie.rc1", exchangeFile("Pies", "Apple Pie"));
    // 11 letters and 41 blanks put the number in column 53. The proposed name takes the words
    // without their blank and stops after eight letters: "Bread Rolls" gives "BreadRol".
    const std::string line = "Bread Rolls" + std::string(41, ' ') + "7";
    if (c.mode == 1) fx.openExport("Breads", line);
    else fx.open(0);
    // Taken after opening, so for an export this is the index line, which must survive every way
    // of closing without a choice.
    const std::string before = HINFO1::ExchangeFilePath;
    c.act(fx);
    EXPECT_TRUE(fx.closed());
    EXPECT_EQ(HINFO1::ImportMode, c.importMode);
    EXPECT_EQ(HINFO1::ExchangeFilePath,
              c.path == "-" ? before : fx.program.toStdString() + c.path);
    // Nothing chosen leaves no busy pointer; a chosen file leaves it for the transfer.
    EXPECT_EQ(fx.desktop.busyPointer(), c.importMode != 9);
    fx.expectProgramFolderCurrent();
  }
}

TEST(Importfrm, AFileThatCannotBePreviewedGivesTheFileError) {
  // The three files fail at different points: one has a type but no name, one is empty, and one is
  // deleted after it was listed. `type` is what may still be shown.
  struct Case { const char* name; QByteArray bytes; bool vanishes; const char* type; };
  const Case cases[] = {
      {"One.rc1", "\"Breads\"\r\n", false, "Breads"},
      {"Empty.rc1", "", false, ""},
      {"Gone.rc1", exchangeFile("Breads", "Rolls"), true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogFixture fx;
    fx.write(fx.program + "/Good.rc1", exchangeFile("Pies", "Apple Pie"));
    const QString path = fx.program + "/" + c.name;
    fx.write(path, c.bytes);
    Importfrm& f = fx.open(0);
    // A good file is shown first, so that text left over from it would be noticed after the failed
    // preview.
    fx.clickFile("Good.rc1");
    // Removed only after the dialog has filled its list, so the row is still there to click.
    if (c.vanishes) QFile::remove(path);
    fx.desktop.answerMsgBox(platform::OK);
    fx.clickFile(c.name);
    const auto b = fx.boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].title, "File Error");
    EXPECT_EQ(b[0].text, QString("File: ") + c.name +
                             "\rThis file contains an error or will not load properly!");
    EXPECT_EQ(b[0].buttons, platform::mb::OKOnly | platform::mb::Exclamation);
    // What this file gave stays; nothing of the file clicked before.
    EXPECT_EQ(f.Text1->text(), c.type);
    EXPECT_EQ(f.Text3->text(), QString());
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_FALSE(fx.desktop.busyPointer());
    if (!c.vanishes) {
      EXPECT_EQ(fx.read(path), c.bytes);
    }
    // The path is set although the preview failed, and the button stays enabled, so the choice
    // itself stands.
    EXPECT_EQ(HINFO1::ExchangeFilePath, path.toStdString());
  }
}

TEST(Importfrm, DisplayBoxesExplainThemselvesWhileThereIsNothingToImport) {
  DialogFixture fx;
  fx.write(fx.program + "/ApplePie.rc1", exchangeFile("Pies", "Apple Pie"));
  Importfrm& f = fx.open(0);
  fx.desktop.answerMsgBox(platform::OK);
  QTest::mouseClick(f.Text1, Qt::LeftButton);
  auto b = fx.boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].title, "Type Box Data");
  EXPECT_EQ(b[0].text, "This Entry Box is for Data Display Only.\r"
                       "Please select Recipe to Import from Recipe File list, below File Name Box.");
  EXPECT_EQ(b[0].buttons, platform::mb::OKOnly | platform::mb::Information);
  // After the message the focus stays in the box that was clicked, as there is no file yet to go
  // on with.
  EXPECT_TRUE(f.Text1->hasFocus());

  // Once a file is chosen the boxes hand the focus on without a word.
  fx.clickFile("ApplePie.rc1");
  for (QLineEdit* box : {f.Text1, f.Text2, f.Text3}) {
    // Each round starts from the list, so the focus on the button must come from the click on the
    // display box.
    f.File1->setFocus();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(f.Command1->hasFocus());
  }
  EXPECT_EQ(fx.boxes().size(), 1u);

  // A typed name is not previewed: the empty Recipe box still explains.
  fx.desktop.clearCalls();
  // An empty Recipe box beside an enabled button is the state a typed name leaves. The explanation
  // appears, but this time the focus moves on to the button.
  f.Text3->clear();
  f.File1->setFocus();
  fx.desktop.answerMsgBox(platform::OK);
  QTest::mouseClick(f.Text3, Qt::LeftButton);
  EXPECT_EQ(fx.boxes().size(), 1u);
  EXPECT_TRUE(f.Command1->hasFocus());
}

namespace {

// The dialog's control that holds the focus; the line of an editable combo
// box counts as the box.
QWidget* focusedControl(const Importfrm& f) {
  // The focus may be on an inner widget, so this climbs to the direct child of the dialog. It
  // gives null when the focus is outside the dialog or on the dialog itself.
  QWidget* w = QApplication::focusWidget();
  while (w && w->parentWidget() != &f) w = w->parentWidget();
  return w;
}

// The controls `key` visits, pressed once per expected stop.
QStringList visits(const Importfrm& f, Qt::Key key, qsizetype stops) {
  QStringList out;
  for (qsizetype i = 0; i < stops; ++i) {
    // Each key goes to the widget that has the focus at that moment, so a wrong stop shows up in
    // the list at its own place. Without a focus the walk ends early and the lists differ in
    // length.
    QWidget* at = QApplication::focusWidget();
    if (!at) break;
    QTest::keyClick(at, key);
    const QWidget* now = focusedControl(f);
    out << (now ? now->objectName() : QStringLiteral("(none)"));
  }
  return out;
}

}  // namespace

// Tab and Shift+Tab go round every control that takes the keyboard, each
// once, in the order the dialog reads: the file side, the buttons, the drive
// and the folder. The display boxes hand the focus on, so Tab passes them
// by; in an export the file name box is where the name is typed.
TEST(Importfrm, TabAndShiftTabGoRoundEveryControl) {
  struct Case {
    const char* what;
    int mode;
    bool fileChosen;
    const char* first;
    QStringList tab;
  };
  // Command1 is missing from the round while nothing is chosen to import, because it is disabled
  // then.
  const Case cases[] = {
      {"export", 1, false, "Command1",
       {"Command2", "Drive1", "Dir1", "Text2", "File1", "Combo4", "Command1"}},
      {"import, nothing chosen", 0, false, "File1", {"Combo4", "Command2", "Drive1", "Dir1", "File1"}},
      {"import, a file chosen by keys", 0, true, "File1",
       {"Combo4", "Command1", "Command2", "Drive1", "Dir1", "File1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogFixture fx;
    fx.write(fx.program + "/ApplePie.rc1", exchangeFile("Pies", "Apple Pie"));
    fx.write(fx.program + "/Cake.rc1", exchangeFile("Cakes", "Cake"));
    Importfrm& f = c.mode == 1 ? fx.openExport("Pies", "Apple Pie") : fx.open(0);
    // Checked first because the next line reads the name through this pointer.
    ASSERT_NE(focusedControl(f), nullptr);
    EXPECT_EQ(focusedControl(f)->objectName(), c.first);
    if (c.fileChosen) {
      // Arrows move in the list and keep the focus there; the file is previewed.
      QTest::keyClick(f.File1, Qt::Key_Down);
      ASSERT_FALSE(f.File1->fileName().isEmpty());
      EXPECT_EQ(f.Text2->text(), f.File1->fileName());
      EXPECT_FALSE(f.Text3->text().isEmpty());
      EXPECT_TRUE(f.Command1->isEnabled());
      EXPECT_EQ(focusedControl(f), f.File1);
    }
    EXPECT_EQ(visits(f, Qt::Key_Tab, c.tab.size()), c.tab);
    // Each Tab list ends with the control it started from. Dropping that entry, reversing the rest
    // and adding the start again gives the way back: Combo4, Command2, Drive1, Dir1, File1 becomes
    // Dir1, Drive1, Command2, Combo4, File1.
    QStringList back(c.tab.rbegin() + 1, c.tab.rend());
    back << c.first;
    EXPECT_EQ(visits(f, Qt::Key_Backtab, back.size()), back);
    EXPECT_TRUE(fx.boxes().empty());
    EXPECT_FALSE(fx.closed());
  }
}

TEST(Importfrm, ExportProposesTheNameAndAsksBeforeReplacing) {
  DialogFixture fx;
  fx.write(fx.program + "/applepie.RC1", "old");
  // 9 letters and 43 blanks again put the number in column 53. "Apple Pie" without its blank is
  // exactly eight letters, so the proposed name is not cut.
  const std::string line = "Apple Pie" + std::string(43, ' ') + "12";
  Importfrm& f = fx.openExport("Pies and pastries", line);
  EXPECT_EQ(f.windowTitle(), "Export Recipe");
  EXPECT_EQ(f.Command1->text(), "&Export Recipe");
  EXPECT_TRUE(f.Command1->isEnabled());
  EXPECT_EQ(f.Text1->text(), "Pies and pastries");
  EXPECT_EQ(f.Text3->text(), QString::fromStdString(line));
  EXPECT_EQ(f.Text2->text(), "ApplePie.rc1");

  // The existing file differs only in case: No keeps the dialog open.
  fx.desktop.answerMsgBox(platform::No);
  QTest::mouseClick(f.Command1, Qt::LeftButton);
  auto b = fx.boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].title, "Save .lst File");
  EXPECT_EQ(b[0].text, "ApplePie.rc1\rThis file already already exists.\rDo you want to replace it?");
  EXPECT_EQ(b[0].buttons,
            platform::mb::YesNo | platform::mb::Exclamation | platform::mb::DefaultButton2);
  EXPECT_FALSE(fx.closed());
  EXPECT_EQ(HINFO1::ImportMode, 1);
  // After No, the mode and the index line must be untouched, because the same dialog is about to
  // be used again.
  EXPECT_EQ(HINFO1::ExchangeFilePath, line);

  // Yes answers that file's own name, so the export replaces it.
  fx.desktop.answerMsgBox(platform::Yes);
  QTest::mouseClick(f.Command1, Qt::LeftButton);
  EXPECT_TRUE(fx.closed());
  EXPECT_EQ(HINFO1::ImportMode, 1);
  // The reply to the question must not remain in the shared answer field for code that reads it
  // later.
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  EXPECT_EQ(HINFO1::ExchangeFilePath, (fx.program + "/applepie.RC1").toStdString());
  EXPECT_EQ(fx.read(fx.program + "/applepie.RC1"), "old");  // the dialog writes nothing
}

TEST(Importfrm, ExportTakesAClickedFileWithoutReadingIt) {
  DialogFixture fx;
  fx.write(fx.program + "/Other.rc1", exchangeFile("Breads", "Rolls"));
  Importfrm& f = fx.openExport("Pies", "Apple Pie");
  fx.clickFile("Other.rc1");
  EXPECT_EQ(f.Text2->text(), "Other.rc1");
  // In an export these boxes describe the recipe being written, so the type and name inside the
  // clicked file must not replace them.
  EXPECT_EQ(f.Text1->text(), "Pies");
  EXPECT_EQ(f.Text3->text(), "Apple Pie");
  EXPECT_TRUE(fx.boxes().empty());
  // A double click asks the replace question at once.
  fx.desktop.answerMsgBox(platform::Yes, "Other.rc1");
  // The single click inside this helper raises no question; only the double click does, so one
  // queued answer is enough.
  fx.clickFile("Other.rc1", true);
  EXPECT_TRUE(fx.closed());
  EXPECT_EQ(HINFO1::ExchangeFilePath, (fx.program + "/Other.rc1").toStdString());
}

TEST(Importfrm, NamesThatCannotBeFileNamesAreRefused) {
  struct Case { int mode; const char* name; bool refused; };
  // An export refuses characters that cannot stand in a file name. An import refuses names that
  // lead to another folder, so "a:b.rc1" passes there but not in an export.
  const Case cases[] = {
      {1, "1/2Price.rc1", true}, {1, "a:b.rc1", true},   {1, "what?.rc1", true},
      {1, "say\"hi\".rc1", true}, {1, "a|b.rc1", true},  {1, "back\\slash.rc1", true},
      {1, "..", true},            {1, "Fine.rc1", false}, {0, "../x.rc1", true},
      {0, "sub/x.rc1", true},     {0, "a:b.rc1", false},  {0, "..", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.name);
    DialogFixture fx;
    Importfrm& f = c.mode == 1 ? fx.openExport("Pies", "Apple Pie") : fx.open(0);
    // No file of these names is written, so the accepted cases show that the import answers a
    // typed name without needing the file to exist.
    f.Text2->setText(c.name);
    if (c.refused) fx.desktop.answerMsgBox(platform::OK, "cannot contain");
    f.Command1_Click();
    EXPECT_EQ(fx.closed(), !c.refused);
    if (c.refused) {
      EXPECT_EQ(fx.boxes()[0].title, f.windowTitle());
      // A refusal leaves the dialog open with its mode unchanged, so the name can be corrected.
      EXPECT_EQ(HINFO1::ImportMode, c.mode);
    } else {
      EXPECT_EQ(HINFO1::ExchangeFilePath, fx.program.toStdString() + "/" + c.name);
    }
  }
}

TEST(Importfrm, FoldersAndDrivesThatCannotBeReadAreReported) {
  DialogFixture fx;
  fx.write(fx.d + "/Stick/Fish.RC1", exchangeFile("Fish", "Trout"));
  fx.write(fx.program + "/Exchange/Soup.rc1", exchangeFile("Soups", "Leek"));
  Importfrm& f = fx.openExport("Pies", "Apple Pie");

  // Into a folder and out again: path display and file list follow.
  fx.openFolder(fx.program + "/Exchange");
  EXPECT_EQ(f.Label6->text(), fx.program + "/Exchange/");
  EXPECT_EQ(fx.files(), QStringList({"Soup.rc1"}));

  // A folder that went away after it was listed.
  QDir().mkpath(fx.program + "/Exchange/Old");
  fx.openFolder(fx.program + "/Exchange");  // nothing happens: it is chosen
  f.Dir1->setPath(fx.program);
  // Made while the program folder is already shown, so it is not in the list yet. Going to another
  // folder and back reads the entries again and brings it in.
  QDir().mkpath(fx.program + "/Gone");
  f.Dir1->setPath(fx.program + "/Exchange");
  f.Dir1->setPath(fx.program);
  ASSERT_TRUE(QDir(fx.program + "/Gone").removeRecursively());
  fx.desktop.answerMsgBox(platform::OK);
  fx.openFolder(fx.program + "/Gone");
  auto b = fx.boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].text, "Device Unavailable!  ");
  EXPECT_EQ(b[0].title, "Device Status");
  EXPECT_EQ(b[0].buttons, platform::mb::OKOnly | platform::mb::Exclamation);
  // A folder that cannot be opened leaves folder, path display and drive at the last one that
  // worked.
  EXPECT_EQ(f.Dir1->path(), fx.program);
  EXPECT_EQ(f.Label6->text(), fx.program + "/");
  EXPECT_EQ(f.Drive1->drive(), fx.c);

  // Another drive: its top folder and files; the export stays possible.
  fx.desktop.clearCalls();
  // Down selects the next drive in the order given by the volume source: here from C: to D:, and
  // further down from D: to E:.
  QTest::keyClick(f.Drive1, Qt::Key_Down);
  EXPECT_EQ(f.Drive1->drive(), fx.d);
  EXPECT_EQ(f.Label6->text(), fx.d + "/");
  fx.openFolder(fx.d + "/Stick");
  EXPECT_EQ(fx.files(), QStringList({"Fish.RC1"}));
  EXPECT_TRUE(f.Command1->isEnabled());
  EXPECT_TRUE(fx.boxes().empty());

  // A drive without its medium: message, back to drive C:, action disabled.
  fx.desktop.answerMsgBox(platform::OK);
  QTest::keyClick(f.Drive1, Qt::Key_Down);
  b = fx.boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].text, "Device/Drive is Unavailable!");
  EXPECT_EQ(b[0].title, "Device/Drive Error");
  EXPECT_EQ(b[0].buttons, platform::mb::OKOnly | platform::mb::Critical);
  EXPECT_EQ(f.Drive1->drive(), fx.c);
  // The way back leads to the program folder and not to the top of drive C:.
  EXPECT_EQ(f.Dir1->path(), fx.program);
  EXPECT_EQ(f.Label6->text(), fx.program + "/");
  EXPECT_FALSE(f.Command1->isEnabled());
  // The proposed name is kept even though the export is disabled until a usable place is chosen.
  EXPECT_EQ(f.Text2->text(), "ApplePie.rc1");
}

TEST(Importfrm, ImportChangingFolderForgetsTheChosenFile) {
  DialogFixture fx;
  fx.write(fx.program + "/ApplePie.rc1", exchangeFile("Pies", "Apple Pie"));
  Importfrm& f = fx.open(0);
  fx.clickFile("ApplePie.rc1");
  ASSERT_TRUE(f.Command1->isEnabled());
  fx.openFolder(fx.program + "/Exchange");
  // The name belonged to the folder just left. Kept, it would point to a file that is not in the
  // new folder.
  EXPECT_EQ(f.Text2->text(), QString());
  EXPECT_FALSE(f.Command1->isEnabled());
  EXPECT_TRUE(fx.files().isEmpty());
}

TEST(Importfrm, ChoosingADriveWhileTheShownFolderIsGoneReportsTheDevice) {
  DialogFixture fx;
  QDir().mkpath(fx.c + "/Temp");
  Importfrm& f = fx.open(0);
  f.Dir1->setPath(fx.c + "/Temp");
  // The folder on show is deleted behind the dialog's back. Drive D:, which is chosen next, is in
  // order, and still the choice ends in one message and a return to the program folder.
  ASSERT_TRUE(QDir(fx.c + "/Temp").removeRecursively());
  fx.desktop.answerMsgBox(platform::OK, "Device Unavailable!  ");
  QTest::keyClick(f.Drive1, Qt::Key_Down);
  const auto b = fx.boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].title, "Device Status");
  // Back on drive C:, at its folder, with lists that agree.
  EXPECT_EQ(f.Drive1->drive(), fx.c);
  EXPECT_EQ(f.Dir1->path(), fx.program);
  EXPECT_EQ(f.Label6->text(), fx.program + "/");
  // Drive, folder, path display and file list are separate controls, so each is checked; one left
  // on the deleted folder would disagree with the others.
  EXPECT_EQ(f.File1->path(), fx.program);
  EXPECT_FALSE(f.Command1->isEnabled());
}

TEST(Importfrm, SizeFollowsTheMainScreenOnlyInFullScreenMode) {
  struct Case { int screenMode; int width, height; };  // twips
  // In mode 0 the size is a share of the main screen: 0.42 of 15000 is 6300 and 0.38 of 9000 is
  // 3420. In mode 9 it is a fixed 5625 by 4545, whatever the main screen measures.
  const Case cases[] = {{0, 6300, 3420}, {9, 5625, 4545}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screenMode);
    DialogFixture fx;
    HINFO1::ScreenMode = int16_t(c.screenMode);
    HINFO1::MainWidth = 15000;
    HINFO1::MainHeight = 9000;
    Importfrm& f = fx.open(0);
    // The frame is added by the window system some time after show. Until then the outer and inner
    // sizes are equal, and the checks of the outer size would measure the wrong thing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry() != f.geometry(); }));
    QApplication::processEvents();
    // In the full display its outer size, frame and title bar included.
    const QSize size = c.screenMode == 0 ? f.frameGeometry().size() : f.size();
    EXPECT_NEAR(platform::pixelsToTwips(size.width()), c.width, 15);
    EXPECT_NEAR(platform::pixelsToTwips(size.height()), c.height, 15);
    // The centre is half of 15000 across and half of 9000 plus 100 down, so 7500 and 4600.
    EXPECT_NEAR(platform::pixelsToTwips(f.x()) + platform::pixelsToTwips(size.width()) / 2.0, 7500, 15);
    EXPECT_NEAR(platform::pixelsToTwips(f.y()) + platform::pixelsToTwips(size.height()) / 2.0, 4600,
                15);
    // The controls grow with the dialog only in full screen mode.
    EXPECT_NEAR(platform::pixelsToTwips(f.Dir1->x()), c.screenMode == 0 ? 2610 * 6300 / 5625 : 2610,
                30);
  }
}

// In the full display the dialog is 0.42 of the main screen's outer width
// and 0.38 of its outer height, frame and title bar included, as shown by
// the main screen; not a share of its face. It stands centred with that
// outer size on the main screen, 100 twips lower.
TEST(Importfrm, InTheFullDisplayItIsAShareOfTheMainScreensOuterSize) {
  using platform::pixelsToTwips;
  using platform::twipsToPixels;
  // Several main screen sizes are tried, while MainWidth and MainHeight stay the same. The
  // expected size can therefore only come from the window itself.
  for (const QRect& face : testing_support::kMainScreenFaces) {
    SCOPED_TRACE(face.width());
    DialogFixture fx;
    HINFO1::ScreenMode = 0;
    HINFO1::MainWidth = 15000;
    HINFO1::MainHeight = 9000;
    testing_support::FramedMainScreen main(face);
    ASSERT_TRUE(main.framed);
    const QSize outer = main.outerShare(0.42, 0.38);
    // The centre is worked out in twips from MainWidth and MainHeight, starting at the main
    // window's corner. Half the dialog's outer size is then taken off, 100 twips are added
    // downwards, and only the result is turned into pixels.
    const QPoint place(
        twipsToPixels(pixelsToTwips(main.window.x()) + 15000 / 2 - pixelsToTwips(outer.width()) / 2),
        twipsToPixels(pixelsToTwips(main.window.y()) + 9000 / 2 - pixelsToTwips(outer.height()) / 2 + 100));
    Importfrm& f = fx.open(0);
    // Runs the activation code even where the desktop does not activate the window by itself.
    f.Form_Activate();
    // The rectangle must match to the pixel, with no tolerance. It is waited for because the
    // window system may apply the size and place only after the call has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry() == QRect(place, outer); }))
        << "outer " << f.frameGeometry().width() << "x" << f.frameGeometry().height() << " at ("
        << f.x() << ", " << f.y() << "), expected " << outer.width() << "x" << outer.height() << " at ("
        << place.x() << ", " << place.y() << ")";
  }
}
