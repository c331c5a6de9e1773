#include <QApplication>
#include <QIcon>

#include <memory>

#include "backup/window/backup1.h"
#include "emergency_storage/window/form24.h"
#include "food_guides/window/convform.h"
#include "food_guides/window/foodg.h"
#include "menu_planner/window/zcalandar.h"
#include "platform/controls/controls_accessible.h"
#include "platform/controls/desktop_keys.h"
#include "platform/controls/focus_marks.h"
#include "platform/file_set.h"
#include "platform/program_folder.h"
#include "platform/real_desktop.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/ui/program_font.h"
#include "shared/ui/program_style.h"
#include "shared/ui/section_opener.h"
#include "shell/help_viewer.h"
#include "shell/startfrm.h"
#include "shopping_list/window/shoplist.h"

namespace {
// The Recipe File, the Menu Planner and the storage window hand over to the
// backup utility, shown modal.
template <class Window>
std::unique_ptr<Window> withBackupUtility() {
  auto window = std::make_unique<Window>();
  window->setBackupUtility([] { Backup1::showModal(); });
  return window;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main screen's Exit ends the program, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  shared_ui::useProgramStyle();
  shared_ui::useProgramFont();
  platform::installDesktopKeys();
  platform::installFocusMarks();
  // A screen reader reads every control through the program's own
  // accessibles, which ask whether a person can use it, from its making.
  platform::installControlAccessibility();

  // Every program file lives beside the executable, whatever the current folder.
  platform::setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  // A restore or save cut short by a kill is settled before any window reads a file.
  platform::recoverFolder(platform::programFolder());

  platform::RealDesktop desktop;
  platform::setDesktop(&desktop);
  HINFO1::ResetAll();
  const std::string icon = platform::programFile("Tavolette.png");
  if (!icon.empty()) QApplication::setWindowIcon(QIcon(QString::fromStdString(icon)));

  // The help window is built on the first help request, not before the first paint.
  std::unique_ptr<HelpViewer> help;
  desktop.setHelpHandler([&help](int topic) {
    if (!help) help = std::make_unique<HelpViewer>();
    help->showTopic(topic);
  });

  Startfrm main;
  // A section window is built on its first opening and lives for the rest of the run.
  shared_ui::SectionOpener<Form5> recipeFile(withBackupUtility<Form5>);
  main.setSectionOpener(shell::Section::RecipeFile, recipeFile.opener());
  shared_ui::SectionOpener<Foodg> foodGuide;
  main.setSectionOpener(shell::Section::FoodGuide, foodGuide.opener());
  shared_ui::SectionOpener<Convform> measurementGuide;
  main.setSectionOpener(shell::Section::MeasurementGuide, measurementGuide.opener());
  shared_ui::SectionOpener<Shoplist> shoppingList;
  main.setSectionOpener(shell::Section::ShoppingList, shoppingList.opener());
  shared_ui::SectionOpener<Zcalandar> menuPlanner(withBackupUtility<Zcalandar>);
  main.setSectionOpener(shell::Section::MenuPlanner, menuPlanner.opener());
  shared_ui::SectionOpener<Form24> emergencyStorage(withBackupUtility<Form24>);
  main.setSectionOpener(shell::Section::EmergencyStorage, emergencyStorage.opener());
  main.Form_Load();
  main.show();
  return app.exec();
}
