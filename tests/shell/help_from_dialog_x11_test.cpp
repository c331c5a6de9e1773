// Help asked from a modal dialog, on a real X display with a window manager:
// the help window comes in front of the dialog, active, with the keyboard
// (the server's focus and the top of the window manager's stacking order),
// and Esc closes it back to the dialog, which is active again. Asked from
// the About box by F1 and from the Spelling Check dialog by its Help
// button's access key, as a user does, with real keys.
#include <QApplication>
#include <QDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/spelling/correction_dialog.h"
#include "shared/help_link.h"
#include "shell/about1.h"
#include "shell/help_viewer.h"
#include "shell/startfrm.h"
#include "support/program_folder_fixture.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using testing_support::activeOnScreen;
using testing_support::stateOf;
using testing_support::waitFor;
using testing_support::xDisplay;

// The program's desktop as far as help goes: the real help window, built
// on the first request as the program builds it, and the topics asked.
class HelpDesktop final : public platform::QuietDesktop {
 public:
  HelpDesktop() : previous_(&platform::desktop()) { platform::setDesktop(this); }
  ~HelpDesktop() override { platform::setDesktop(previous_); }

  int msgBox(const QString&, int, const QString&) override {
    ADD_FAILURE() << "no message was expected";
    return platform::OK;
  }
  void showHelpTopic(int topic) override {
    topics.push_back(topic);
    if (!viewer) viewer = std::make_unique<HelpViewer>();
    viewer->showTopic(topic);
  }

  std::vector<int> topics;
  std::unique_ptr<HelpViewer> viewer;

 private:
  platform::Desktop* previous_;
};

// The client windows in the window manager's stacking order, bottom first.
std::vector<unsigned long> stacking() {
  const std::string out = xDisplay()->run({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
  std::vector<unsigned long> ids;
  const size_t hash = out.find('#');
  if (hash == std::string::npos) return ids;
  std::istringstream in(out.substr(hash + 1));
  std::string item;
  while (std::getline(in, item, ','))
    if (!item.empty()) ids.push_back(std::stoul(item, nullptr, 16));
  return ids;
}

bool onTop(const QWidget* w) {
  const std::vector<unsigned long> ids = stacking();
  return !ids.empty() && ids.back() == w->winId();
}

struct FromADialog {
  const char* name;
  const char* keys;  // what the user presses in the dialog for help
  int topic;
  // Runs the dialog over the main screen, modal, until it is closed.
  std::function<void(Startfrm& main)> run;
};

void PrintTo(const FromADialog& d, std::ostream* out) { *out << d.name; }

const FromADialog kDialogs[] = {
    {"About box, F1", "F1", shared::topic::AboutBox, [](Startfrm& main) { main.mHA_Click(); }},
    {"Spelling Check, Alt+H", "alt+h", shared::topic::SpellingCheck,
     [](Startfrm& main) {
       platform::spelling::SpellCorrectionDialog dialog(&main);
       dialog.ask({"2 cups flowr, sifted", 7, 5, "flowr", {"flour", "flower"}},
                  [] { WindowHelp(shared::topic::SpellingCheck); });
     }},
};

class HelpFromADialog : public testing_support::OnX, public testing::WithParamInterface<FromADialog> {};

}  // namespace

TEST_P(HelpFromADialog, ComesInFrontTakesTheKeysAndEscGoesBackToTheDialog) {
  const FromADialog& d = GetParam();
  testing_support::TempProgramFolder folder;
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.file("help"))));
  for (int topic : {shared::topic::AboutBox, shared::topic::SpellingCheck})
    folder.write("help/" + std::to_string(topic) + ".html",
                 "<html><body><p>Topic " + std::to_string(topic) + "</p></body></html>");
  HelpDesktop desktop;
  Startfrm main(std::function<QSize()>{}, [] { return QStringLiteral("M/d/yy"); });
  main.setProgramEnd([] {});
  main.Form_Load();
  main.show();
  ASSERT_TRUE(waitFor([&] { return activeOnScreen(&main); })) << stateOf("main", &main);

  // The user's steps run inside the dialog's own event loop.
  std::vector<std::string> faults;
  bool returned = false;
  QTimer::singleShot(0, &main, [&] {
    QTimer::singleShot(0, &main, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || !waitFor([&] { return activeOnScreen(dialog); })) {
        faults.push_back("the dialog never came up");
        if (dialog) dialog->close();
        return;
      }
      testing_support::xKey(d.keys);
      HelpViewer* help = nullptr;
      const bool inFront = waitFor([&] {
        help = desktop.viewer.get();
        return help && activeOnScreen(help) && onTop(help) && help->isAncestorOf(QApplication::focusWidget());
      });
      if (!inFront)
        faults.push_back("the help is not in front with the keyboard\n" +
                         (help ? stateOf("help", help) + "on top " + std::to_string(onTop(help)) + "\n"
                               : std::string("no help window\n")) +
                         stateOf("dialog", dialog));
      if (help && inFront) {
        testing_support::xKey("Escape");
        if (!waitFor([&] { return !help->isVisible() && dialog->isVisible() && activeOnScreen(dialog); }))
          faults.push_back("Esc did not close the help back to the dialog\n" + stateOf("help", help) +
                           stateOf("dialog", dialog));
      }
      dialog->close();
    });
    d.run(main);
    returned = true;
  });
  EXPECT_TRUE(waitFor([&] { return returned; }, 300000, 0));
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(desktop.topics, std::vector<int>{d.topic});
  if (desktop.viewer) desktop.viewer->close();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HelpFromADialog, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<FromADialog>& p) {
                           return p.index == 0 ? std::string("AboutBox") : std::string("SpellingCheck");
                         });
