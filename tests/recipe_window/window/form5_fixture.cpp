#include "form5_fixture.h"

#include <QCoreApplication>

#include "platform/activation.h"
#include "shared/settings_store.h"

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TestForm5& Form5Fixture::open(bool fullScreen) {
  platform::ActivationTracker::instance().reset();
  if (!fullScreen) {
    EXPECT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, "Yes"));
  }
  main = std::make_unique<Startfrm>([this] { return screen; },
                                    [] { return QStringLiteral("M/d/yy"); });
  main->setProgramEnd([] {});
  form = formFactory ? formFactory() : std::make_unique<TestForm5>();
  main->setSectionOpener(shell::Section::RecipeFile, [this] { form->Show(); });
  main->Form_Load();
  main->show();
  settle();
  activate(main.get());
  main->mRF_Click();
  settle();
  activate(form.get());
  form->Form_GotFocus();
  settle();
  return *form;
}

void Form5Fixture::activate(QWidget* w) {
  platform::ActivationTracker::instance().windowActivated(w);
  settle();
}

std::string Form5Fixture::recordBytes(const char* file, int length, int record) const {
  const std::string all = folder.bytes(file);
  const size_t at = static_cast<size_t>(record - 1) * length;
  return at < all.size() ? all.substr(at, length) : std::string();
}
