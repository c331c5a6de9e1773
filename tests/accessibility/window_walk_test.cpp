// The accessibility walk: every window of the program, in each of the
// states a user meets it in, read through Qt's accessibility interfaces as a
// screen reader reads it. No control that a user can work may be without a
// name, and every caption is read as it shows. The same walk, in both display
// modes, measures every caption against its control, and finds every check
// box and option button made of the control kit's, whose whole face takes a
// click. A window joins the walk by its entry in kWindows.
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backup/window/backup1.h"
#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/foodg_fixture.h"
#include "food_guides/window/convform.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/activation.h"
#include "platform/controls/controls.h"
#include "platform/controls/controls_accessible.h"
#include "platform/controls/desktop_keys.h"
#include "platform/controls/focus_marks.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "platform/out_of_reach.h"
#include "platform/program_folder.h"
#include "platform/spelling/correction_dialog.h"
#include "platform/units.h"
#include "recipe_window/dialogs/copyfrm1.h"
#include "recipe_window/dialogs/importfrm.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/settings_store.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/program_font.h"
#include "shared/ui/typing_rules.h"
#include "shared/ui/wrap_button.h"
#include "shell/about1.h"
#include "shell/startfrm.h"
#include "shopping_list/window/open1.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/accessibility.h"
#include "support/beside_panel.h"
#include "support/cookbook_builder.h"
#include "support/dialog_guard.h"
#include "support/focus_mark.h"
#include "support/keyboard_reach.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

namespace {

// The display mode the windows are opened in: full screen on the narrowest
// common screen, or the smaller screen, where windows keep their design size.
const QSize kFullScreen(1024, 768);
struct DisplayMode {
  const char* name;
  bool fullScreen;
  QSize screen = kFullScreen;
};
DisplayMode gMode{"smaller screen", false};

template <class Fixture>
auto& openIn(Fixture& fx) {
  fx.screen = gMode.screen;
  return fx.open(gMode.fullScreen);
}

// Reads the window as it stands; `view` names the state for the report.
using ReadView = std::function<void(const std::string& view, QWidget* window)>;

struct WalkedWindow {
  const char* name;
  // Makes the window in a fresh program folder and reads it in each state.
  std::function<void(const ReadView&)> walk;
};

// Named in the tests' names already; these keep CTest's list readable.
void PrintTo(const DisplayMode& m, std::ostream* out) { *out << m.name; }
void PrintTo(const WalkedWindow& w, std::ostream* out) { *out << w.name; }

// Each panel of the window, found from the window itself, shown over it in
// turn and read, then put back.
void readPanels(const ReadView& read, QWidget* window) {
  testing_support::showEachPanel(window, window,
                                 [&](const std::string& panel) { read(panel, window); });
}

// The print panel open with its preview enlarged over the panel's left
// column, then back to normal and closed.
void readEnlargedPreview(const ReadView& read, QWidget* window, print_panel::PrintPreviewPanel* panel) {
  const bool shown = panel->isVisible();
  panel->show();
  panel->raise();
  panel->SSCommand1->click();
  read("print panel, preview enlarged", window);
  panel->SSCommand1->click();
  panel->setVisible(shown);
}

void walkMainScreen(const ReadView& read) {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  platform::ActivationTracker::instance().reset();
  if (!gMode.fullScreen) {
    EXPECT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, "Yes"));
  }
  Startfrm main([] { return gMode.screen; }, [] { return QStringLiteral("M/d/yy"); });
  main.setProgramEnd([] {});
  main.Form_Load();
  main.show();
  settle();
  platform::ActivationTracker::instance().windowActivated(&main);
  read("as loaded", &main);
  readPanels(read, &main);
  main.mOBC_Click();
  read("background selector", &main);
}

void walkRecipeFile(const ReadView& read) {
  {
    Form5Fixture fx;
    TestForm5& f = openIn(fx);
    read("card", &f);
    // The panels that take the card's place, one after another.
    readPanels(read, &f);
    readEnlargedPreview(read, &f, f.SSPanel80);
  }
  {
    // View, with the recipe picker open on the type's recipes.
    Form5Fixture fx;
    ASSERT_TRUE(testing_support::CookbookBuilder()
                    .recipe("Appetizers and beverages", "Tea Punch", 1,
                            testing_support::Recipe().line(1, "1", "qt.", "tea"))
                    .write());
    TestForm5& f = openIn(fx);
    f.Command2->click();
    settle();
    EXPECT_TRUE(f.Combo2->list()->isVisible());
    read("View, the recipe picker open", &f);
  }
  // Create, with a name typed: the names filed under the type stand beside
  // it, over the right end of the command row.
  Form5Fixture fx;
  TestForm5& f = openIn(fx);
  fx.desktop.answerMsgBox(platform::OK,
                          QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  f.Command1->click();
  settle();
  QTest::keyClicks(f.Text8, QStringLiteral("Tea Punch"));
  settle();
  EXPECT_TRUE(f.SSPanel3->isVisible());
  read("Create, a name typed", &f);
}

void walkFoodGuide(const ReadView& read) {
  FoodgFixture fx;
  TestFoodg& f = openIn(fx);
  read("Daily Food Guide", &f);
  readPanels(read, &f);
  for (QPushButton* b : {f.Command3, f.Command4, f.Command5, f.Command6}) {
    b->click();
    read(f.Panel3D1->caption().toStdString(), &f);
  }
}

void walkShoppingList(const ReadView& read) {
  ShoplistFixture fx;
  ASSERT_TRUE(testing_support::CookbookBuilder(1)
                  .recipe("Breads", "Corn Bread", 2,
                          testing_support::Recipe()
                              .line(1, "1.5", "Cup(s)", "flour")
                              .line(2, "1", "cup", "chopped nuts (optional)"))
                  .write());
  Shoplist& w = openIn(fx);
  read("as opened", &w);
  fx.typeItem(QStringLiteral("Milk"));
  read("list", &w);
  readPanels(read, &w);
  // The amount keys uncovered, then the calendar.
  fx.clickCell(1, 1);
  read("amount keys", &w);
  w.Text1_Click(2);
  read("calendar", &w);
  w.HideCalendar();
  w.mOSel_Click();
  read("Quick Select", &w);
  w.mOSel_Click();
  w.mOR_Click();
  read("Recipe Select", &w);
  // The ingredient boxes of a chosen recipe, captioned by the program.
  for (auto [box, text] : {std::pair{w.Combo2, "Breads"}, std::pair{w.Combo3, "Corn Bread"}}) {
    const int i = box->findText(QString::fromLatin1(text), Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << text;
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  ASSERT_TRUE(w.SSCheck2[0]->isVisible());
  read("Recipe Select, a recipe chosen", &w);
  w.mOR_Click();
  w.mOBC_Click();
  read("Grid Background Selector", &w);
  w.Command16_Click(3);
  w.mOPrt_Click();
  read("print panel", &w);
  readEnlargedPreview(read, &w, w.SSPanel80);
}

void walkMenuPlanner(const ReadView& read) {
  ZcalandarFixture fx;
  zcalandar_testing::saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});  // a day to print
  TestZcalandar& f = openIn(fx);
  read("day", &f);
  // The calendar at its tallest, with today's date under the month.
  f.SSOption5_Click(1);
  read("day, today's date under the calendar", &f);
  f.SSOption5_Click(0);
  readPanels(read, &f);
  // The grid of planned menus, shown and raised as its handlers do.
  const bool gridShown = f.Grid1->isVisible();
  f.Grid1->show();
  f.Grid1->raise();
  read("Grid1", &f);
  f.Grid1->setVisible(gridShown);
  readEnlargedPreview(read, &f, f.SSPanel80);
  // Edit Lists as its command opens it, with the instructions it writes.
  f.mOV_Click();
  read("Edit Lists", &f);
  // The print panel as its commands open it, over Print/View.
  f.Command11->click();
  f.Command7_Click();
  read("Print/View", &f);
  f.mOP_Click();
  read("print panel", &f);
}

void walkEmergencyStorage(const ReadView& read) {
  Form24Fixture fx;
  std::string table;
  for (int k = 0; k < 480; ++k) table += k == 8 ? "\"Rice\"\r\n" : "\"\"\r\n";
  fx.folder.write("EmerE1.Fil", table);
  TestForm24& f = openIn(fx);
  read("All view", &f);
  readPanels(read, &f);
  f.Command3D1[1]->click();
  read("Food view", &f);
  f.Command3D1[0]->click();
  fx.clickCell(2, 5);  // a date cell opens the calendar
  read("calendar", &f);
  f.mOGB_Click();
  read("grid background selector", &f);
  f.Command16_Click(3);
  f.Command1_Click();
  read("print panel", &f);
  readEnlargedPreview(read, &f, f.SSPanel80);
}

void walkMeasurementGuide(const ReadView& read) {
  testing_support::SectionFixture<Convform> fx(shell::Section::MeasurementGuide);
  auto& f = openIn(fx);
  read("Single Entry", &f);
  readPanels(read, &f);
  f.engine.screen.Text1 = "2";
  f.Option3D1_Click(11);
  read("a result", &f);
  f.mODo_Click();
  f.engine.screen.Text1 = "1";
  f.engine.screen.Text2 = "3";
  f.Option3D1_Click(12);
  read("a range table", &f);
}

template <typename Dialog>
void walkDialog(const ReadView& read, std::function<void(Dialog&)> prepare = {}) {
  // Read to a screen reader as in the program, whose main screen has made
  // its controls before any dialog opens.
  platform::installControlAccessibility();
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  HINFO1::ResetAll();
  HINFO1::ScreenMode = gMode.fullScreen ? 0 : 9;
  if (gMode.fullScreen) {
    HINFO1::MainWidth = platform::pixelsToTwips(gMode.screen.width());
    HINFO1::MainHeight = platform::pixelsToTwips(gMode.screen.height());
  }
  Dialog d;
  if (prepare) prepare(d);
  d.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
  read("as shown", &d);
  readPanels(read, &d);
}

const WalkedWindow kWindows[] = {
    {"Startfrm", walkMainScreen},
    {"Form5", walkRecipeFile},
    {"Foodg", walkFoodGuide},
    {"Convform", walkMeasurementGuide},
    {"Shoplist", walkShoppingList},
    {"Open1",
     [](const ReadView& read) {
       walkDialog<Open1>(read, [](Open1& d) { d.Text2->setText(QStringLiteral("09Dec26.Lst")); });
     }},
    {"Zcalandar", walkMenuPlanner},
    {"Form24", walkEmergencyStorage},
    {"Importfrm", [](const ReadView& read) { walkDialog<Importfrm>(read); }},
    {"Backup1",
     [](const ReadView& read) {
       // Both directions, the restore with its status line and progress shown.
       walkDialog<Backup1>(read);
       walkDialog<Backup1>(read, [](Backup1& d) {
         HINFO1::BackupMode = 1;
         HINFO1::CurrentCookbook = 3;
         HINFO1::RestoreFlag = 99;
         d.Form_Load();
         d.setStatus(QStringLiteral("Restoring Recipe Files"));
         d.showStatus(true);
         d.showProgress(true);
       });
     }},
    {"Copyfrm1", [](const ReadView& read) { walkDialog<Copyfrm1>(read); }},
    {"About1",
     [](const ReadView& read) {
       walkDialog<About1>(read, [](About1& d) {
         // The box sizes itself on the main screen's recorded size.
         HINFO1::MainWidth = 12000;
         HINFO1::MainHeight = 9000;
         d.Form_Load();
       });
     }},
    {"SpellCorrectionDialog",
     [](const ReadView& read) {
       walkDialog<platform::spelling::SpellCorrectionDialog>(read, [](auto& d) {
         // The rule the program gives its "Change to" box.
         shared_ui::typing::install(d.changeToEdit, shared_ui::typing::limitedTo(0));
         d.present({"2 cups flowr, sifted", 7, 5, "flowr", {"flour", "flower"}}, {});
       });
     }},
};

// A walked test's name: the window's and the display mode's.
std::string windowInMode(const testing::TestParamInfo<std::tuple<WalkedWindow, DisplayMode>>& p) {
  return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name;
}

class WindowWalk : public testing::TestWithParam<WalkedWindow> {};

// A caption on one line, as a control draws it: without the mnemonic's
// ampersand, and without the blanks after it, which show nothing.
QString drawnLine(QString t) {
  t.replace(QLatin1String("&&"), QLatin1String("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

int widestLine(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]"))))
    widest = std::max(widest, fm.horizontalAdvance(drawnLine(line)));
  return widest;
}

// Where a frame draws its caption, in the frame.
QRect frameCaption(const QGroupBox* frame) {
  QStyleOptionGroupBox opt;
  opt.initFrom(frame);
  opt.text = frame->title();
  opt.textAlignment = frame->alignment();
  opt.lineWidth = 1;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
}

// Every caption that shows in `window` and does not fit its control, each as
// "name: \"caption\" needs N pixels, has M".
std::vector<std::string> cutCaptions(QWidget* window) {
  std::vector<std::string> cut;
  auto report = [&](const QWidget* w, const QString& caption, int needs, int has) {
    if (needs > has)
      cut.push_back(QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                        .arg(w->objectName(), caption)
                        .arg(needs)
                        .arg(has)
                        .toStdString());
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->width() <= 0) continue;
    const QFontMetrics fm(w->font());
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const QString text = label->text();
      if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText ||
          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        continue;
      const int indent = label->indent() > 0 ? label->indent() : (label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
      const QRect area = label->contentsRect().adjusted(label->margin() + indent, label->margin(),
                                                        -label->margin() - indent, -label->margin());
      if (label->wordWrap()) {
        const QRect needed = fm.boundingRect(area, Qt::TextWordWrap | int(label->alignment()), text);
        report(label, text, needed.width(), area.width());
        report(label, text, needed.height(), area.height());
      } else {
        report(label, text, widestLine(fm, label->buddy() ? text : QString(text).replace(QLatin1Char('&'), QLatin1String("&&"))),
               area.width());
      }
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      if (frame->title().trimmed().isEmpty()) continue;
      const QRect title = frameCaption(frame);
      report(frame, frame->title(), title.right() + 1, frame->width());
      report(frame, frame->title(), -title.left(), 0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().trimmed().isEmpty() || button->inherits("QToolButton")) continue;
      QStyleOptionButton opt;
      opt.initFrom(button);
      opt.text = button->text();
      opt.icon = button->icon();
      opt.iconSize = button->iconSize();
      QStyle::SubElement contents = QStyle::SE_PushButtonContents;
      if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
      if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
      const QRect area = style->subElementRect(contents, &opt, button);
      if (dynamic_cast<shared_ui::WrapButton*>(button)) {
        // It wraps its caption onto as many lines as its face holds.
        const QRect face = area.adjusted(2, 0, -2, 0);
        const QRect needed =
            fm.boundingRect(face, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
        report(button, button->text(), needed.width(), face.width());
        report(button, button->text(), needed.height(), face.height());
      } else {
        report(button, button->text(), widestLine(fm, button->text()), area.width());
      }
    } else if (auto* panel = dynamic_cast<platform::CaptionPanel*>(w)) {
      QString shown = panel->caption();
      while (shown.endsWith(QLatin1Char('\r'))) shown.chop(1);
      if (shown.trimmed().isEmpty()) continue;
      shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      // It draws inside its border, keeping a few pixels clear at the sides.
      const QRect area = panel->contentsRect().adjusted(4, 3, -4, -3);
      const QRect needed = fm.boundingRect(area, Qt::AlignHCenter | Qt::TextWordWrap, shown);
      report(panel, shown, needed.width(), area.width());
      report(panel, shown, needed.height(), panel->contentsRect().height());
    }
  }
  return cut;
}

const DisplayMode kModes[] = {{"FullScreen", true}, {"SmallerScreen", false}};

// Windows measured in the face the program draws them in.
class CaptionsFit : public testing::TestWithParam<std::tuple<WalkedWindow, DisplayMode>> {
 protected:
  void SetUp() override {
    desktopFont_ = QApplication::font();
    shared_ui::useProgramFont();
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QString::fromLatin1(shared_ui::kProgramFontFamily));
  }
  void TearDown() override {
    QApplication::setFont(desktopFont_);
    gMode = {"smaller screen", false};
  }

 private:
  QFont desktopFont_;
};

}  // namespace

// Every caption shows whole at the window's design size, in both display
// modes, in each state the walk shows the window in.
TEST_P(CaptionsFit, NoCaptionIsWiderThanItsControl) {
  const auto& [window, mode] = GetParam();
  gMode = mode;
  window.walk([&](const std::string& view, QWidget* w) {
    // A section window stretches its controls with the screen in full-screen
    // mode; here it stands at its design size, 12000 by 8700 twips.
    if (auto* section = dynamic_cast<sections::SectionWindow*>(w); section && mode.fullScreen) {
      const QSize design(platform::twipsToPixels(12000), platform::twipsToPixels(8700));
      section->resize(section->size() - section->Form->size() + design);
      settle();
      ASSERT_EQ(section->Form->size(), design);
    }
    settle();
    EXPECT_EQ(cutCaptions(w), std::vector<std::string>{}) << window.name << ", " << view;
  });
}

INSTANTIATE_TEST_SUITE_P(Windows, CaptionsFit, testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kModes)),
                         windowInMode);

namespace {

std::string rectText(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

// Where a label draws its caption: the text, the area it is drawn in and
// cut to, and the drawing flags, as the label itself draws them. Nothing
// for a label without a caption, or one of rich text.
struct DrawnCaption {
  QString text;
  QRect area;
  int flags = 0;
};

std::optional<DrawnCaption> drawnCaptionOf(const QWidget* w) {
  if (const auto* panel = dynamic_cast<const platform::CaptionPanel*>(w)) {
    const platform::CaptionPanel::DrawnCaption d = panel->drawnCaption();
    if (d.text.trimmed().isEmpty()) return std::nullopt;
    return DrawnCaption{d.text, d.area, d.flags};
  }
  const auto* label = qobject_cast<const QLabel*>(w);
  if (!label) return std::nullopt;
  const QString text = label->text();
  if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
    return std::nullopt;
  // A label draws inside its frame and margin, and a framed one without an
  // indent of its own keeps half an x clear on the side it is aligned to.
  const int margin = label->margin();
  QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  int indent = label->indent();
  if (indent < 0 && label->frameWidth() > 0)
    indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  if (indent > 0) {
    if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
    if (align & Qt::AlignRight) area.setRight(area.right() - indent);
    if (align & Qt::AlignTop) area.setTop(area.top() + indent);
    if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
  }
  int flags = static_cast<int>(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  if (label->buddy() && text.contains(QLatin1Char('&'))) flags |= Qt::TextShowMnemonic;
  return DrawnCaption{text, area, flags};
}

// The rectangle the caption's letters ink when drawn where `w` draws them,
// uncut, in `w`'s coordinates: the descenders and the tails of commas too.
QRect inkOf(const QWidget* w, const DrawnCaption& c) {
  const QFontMetrics fm(w->font());
  const int pad = std::max(50, fm.horizontalAdvance(c.text));
  QImage image(c.area.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(qRound(w->logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(w->logicalDpiY() / 0.0254));
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setFont(w->font());
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(pad, pad), c.area.size()), c.flags | Qt::TextDontClip, c.text);
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= 0x40) ink |= QRect(x, y, 1, 1);
  return ink.translated(c.area.topLeft() - QPoint(pad, pad));
}

// Every label with a caption that shows in `window` whose letters' ink does
// not lie inside it: inside the area the label draws in (which cuts what
// leaves it) and inside what of the label its parents show. Each as
// "name: \"caption\" inks (x,y wxh), has (x,y wxh)".
std::vector<std::string> captionsInkedOutside(QWidget* window) {
  std::vector<std::string> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) continue;
    const std::optional<DrawnCaption> caption = drawnCaptionOf(w);
    if (!caption) continue;
    const QRect ink = inkOf(w, *caption);
    if (ink.isEmpty()) continue;
    QRect has = caption->area;
    for (const QWidget* a = w; a && a != window; a = a->parentWidget())
      has &= QRect(w->mapFrom(a, QPoint(0, 0)), a->size());
    if (!has.contains(ink))
      out.push_back(
          (w->objectName() + QStringLiteral(": \"") + caption->text + QStringLiteral("\" inks "))
              .toStdString() +
          rectText(ink) + ", has " + rectText(has));
  }
  return out;
}

// The screens the windows are opened on, in both display modes.
const DisplayMode kScreens[] = {{"FullScreen800x600", true, QSize(800, 600)},
                                {"FullScreen1024x768", true, QSize(1024, 768)},
                                {"SmallerScreen800x600", false, QSize(800, 600)},
                                {"SmallerScreen1024x768", false, QSize(1024, 768)}};

class CaptionsInkInside : public CaptionsFit {};

}  // namespace

// Every label with a caption, at 800 x 600 and 1024 x 768 in both display
// modes, in each state the walk shows the window in: its text's ink lies
// inside it, the descenders and the commas' tails included.
TEST_P(CaptionsInkInside, EveryCaptionsInkLiesInsideItsLabel) {
  const auto& [window, mode] = GetParam();
  gMode = mode;
  window.walk([&](const std::string& view, QWidget* w) {
    settle();
    EXPECT_EQ(captionsInkedOutside(w), std::vector<std::string>{}) << window.name << ", " << view;
  });
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CaptionsInkInside,
    testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kScreens)),
    windowInMode);

TEST_P(WindowWalk, EveryControlHasANameAndEveryCaptionIsReadAsItShows) {
  int views = 0;
  GetParam().walk([&](const std::string& view, QWidget* window) {
    settle();
    ++views;
    const testing_support::AccessibleReading read = testing_support::readWindow(window);
    EXPECT_GT(read.controls, 0) << view;
    EXPECT_EQ(read.unnamed, std::vector<std::string>{}) << GetParam().name << ", " << view;
    EXPECT_EQ(read.hiddenTexts, std::vector<std::string>{}) << GetParam().name << ", " << view;
    EXPECT_EQ(read.notNamedByLabel, std::vector<std::string>{}) << GetParam().name << ", " << view;
  });
  EXPECT_GT(views, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowWalk, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WalkedWindow>& walked) {
                           return std::string(walked.param.name);
                         });

// Each check box and option button of every window, in every state the walk
// shows, is the kit's, so a click anywhere on its face works it.
TEST_P(WindowWalk, EveryCheckBoxAndOptionButtonIsTheKits) {
  GetParam().walk([&](const std::string& view, QWidget* window) {
    std::vector<std::string> others;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      const bool outside =
          (qobject_cast<QCheckBox*>(b) && !qobject_cast<platform::CheckBox*>(b)) ||
          (qobject_cast<QRadioButton*>(b) && !qobject_cast<platform::OptionButton*>(b));
      if (outside)
        others.push_back(b->objectName().toStdString() + " (" + b->metaObject()->className() + ")");
    }
    EXPECT_EQ(others, std::vector<std::string>{}) << GetParam().name << ", " << view;
  });
}

// Every editable text box of every window that shows in a state the walk
// shows, a combo box's edit part included, is judged by a typing rule, put
// back by its window, or read-only: no route into it (a key, a paste, a
// middle click, a drop) gets past what the window keeps there. A box that
// never shows (one that only holds a colour) is reached by no route.
TEST_P(WindowWalk, EveryEditableBoxHasATypingRuleOrAPutBack) {
  GetParam().walk([&](const std::string& view, QWidget* window) {
    std::vector<std::string> unjudged;
    auto nameOf = [](const QWidget* box) {
      const QWidget* named = box->objectName().isEmpty() && box->parentWidget() ? box->parentWidget() : box;
      return named->objectName().toStdString() + " (" + box->metaObject()->className() + ")";
    };
    auto editable = [&](const QWidget* box, bool readOnly) {
      return box->isVisibleTo(window) && box->isEnabled() && !readOnly;
    };
    for (QLineEdit* line : window->findChildren<QLineEdit*>())
      if (editable(line, line->isReadOnly()) && !shared_ui::typing::hasRuleOrPutBack(line))
        unjudged.push_back(nameOf(line));
    for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>())
      if (editable(edit, edit->isReadOnly()) && !shared_ui::typing::hasRuleOrPutBack(edit))
        unjudged.push_back(nameOf(edit));
    for (QTextEdit* edit : window->findChildren<QTextEdit*>())
      if (editable(edit, edit->isReadOnly())) unjudged.push_back(nameOf(edit));
    EXPECT_EQ(unjudged, std::vector<std::string>{}) << GetParam().name << ", " << view;
  });
}

namespace {

// The controls of a window as a user meets them: every widget shown in it
// under a name of the program's (the toolkit's own parts of a control carry
// none, or a "qt_" one), but the background picture, which lies under all,
// and a label that draws nothing, which is a surface for the mouse only.
bool isControl(const QWidget* w, const QWidget* window) {
  const QString name = w->objectName();
  if (w->isWindow() || name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
      name == QLatin1String("Image1") || w->size().isEmpty() || !w->isVisibleTo(window))
    return false;
  const auto* label = qobject_cast<const QLabel*>(w);
  return !label || !label->text().isEmpty() || !label->pixmap().isNull();
}

// A picture is looked at, not clicked.
bool isPicture(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && label->text().isEmpty();
}

// What shows of a control: its rectangle within its parents'.
QRect inWindow(const QWidget* w, const QWidget* window) {
  QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
  return r;
}

// Under a panel that paints its face and stands above it (a later sibling
// of the control or of one of its parents): a panel shown over the window's
// controls takes their place while it shows, and the walk reads it on its
// own. A toolbar is no such panel: it stands beside the controls.
bool isCovered(const QWidget* w, const QWidget* window) {
  const QRect place = inWindow(w, window);
  for (const QWidget* branch = w; branch != window && branch->parentWidget();
       branch = branch->parentWidget()) {
    bool above = false;
    for (const QObject* o : branch->parentWidget()->children()) {
      if (o == branch) {
        above = true;
        continue;
      }
      const auto* s = qobject_cast<const QWidget*>(o);
      if (!above || !s || s->isWindow() || !s->isVisibleTo(window) || !s->autoFillBackground() ||
          qobject_cast<const QToolBar*>(s))
        continue;
      if (inWindow(s, window).intersects(place)) return true;
    }
  }
  return false;
}

std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }

struct FaceFaults {
  std::vector<std::string> overlaps;  // "A (rect) and B (rect)"
  std::vector<std::string> hits;      // "A at x,y: B"
};

// Every pair of controls whose rectangles share a pixel, and every point of
// a control's face where a click reaches something else. A panel or frame
// holds its own controls, and a control may stand wholly on another (a
// button on the preview, the recipe picker on the name box): neither is an
// overlap. The face is probed at its centre and one pixel inside the middle
// of each edge.
FaceFaults faceFaults(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (isControl(w, window) && !isCovered(w, window) && !inWindow(w, window).isEmpty())
      controls.push_back(w);
  FaceFaults faults;
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QWidget* a = controls[i];
      const QWidget* b = controls[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      const QRect ra = inWindow(a, window), rb = inWindow(b, window);
      if (!ra.intersects(rb) || ra.contains(rb) || rb.contains(ra)) continue;
      faults.overlaps.push_back(nameOf(a) + " " + rectText(ra) + " and " + nameOf(b) + " " + rectText(rb));
    }
  }
  for (QWidget* w : controls) {
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) || isPicture(w)) continue;
    const QRect r = inWindow(w, window);
    const QPoint c = r.center();
    for (const QPoint& p : {c, QPoint(c.x(), r.top() + 1), QPoint(c.x(), r.bottom() - 1),
                            QPoint(r.left() + 1, c.y()), QPoint(r.right() - 1, c.y())}) {
      QWidget* at = window->childAt(p);
      if (at == w || w->isAncestorOf(at)) continue;
      // The about box lays a label that draws nothing over its whole face,
      // for the right-button popup anywhere on it.
      if (const auto* surface = qobject_cast<const QLabel*>(at);
          surface && !isControl(surface, window) && surface->parentWidget() &&
          surface->geometry() == surface->parentWidget()->rect())
        continue;
      // A control standing wholly on this one takes its own clicks.
      const QWidget* owner = at;
      while (owner && owner != window && !isControl(owner, window)) owner = owner->parentWidget();
      if (owner && owner != window && r.contains(inWindow(owner, window))) continue;
      faults.hits.push_back(nameOf(w) + " " + rectText(r) + " at " + std::to_string(p.x()) + "," +
                            std::to_string(p.y()) + ": " + nameOf(owner));
    }
  }
  return faults;
}

const DisplayMode kFaceModes[] = {{"FullScreen", true},
                                  {"FullScreenWide", true, QSize(1280, 1024)},
                                  {"SmallerScreen", false}};

class ControlFaces : public testing::TestWithParam<std::tuple<WalkedWindow, DisplayMode>> {
 protected:
  void TearDown() override { gMode = {"smaller screen", false}; }
};

// The window walked in `mode`, each view settled and read by `read`; a
// section window fills the screen in full-screen mode.
void walkOnScreen(const WalkedWindow& window, const DisplayMode& mode, const ReadView& read) {
  gMode = mode;
  window.walk([&](const std::string& view, QWidget* w) {
    if (auto* section = dynamic_cast<sections::SectionWindow*>(w);
        section && mode.fullScreen && section->size() != mode.screen) {
      section->resize(mode.screen);
      settle();
    }
    settle();
    read(view, w);
  });
}

}  // namespace

// ---- the keyboard walk ------------------------------------------------------

namespace {

using testing_support::AnswersAnything;

std::string describe(const QWidget* w) {
  return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ")" : "nothing";
}

using testing_support::tabStops;

bool shows(QWidget* window, QWidget* w) { return testing_support::showsToAPerson(window, w); }

// The commands of the window a user can see: its push buttons and the
// pictures that work as buttons (the background thumbnails).
std::vector<QWidget*> visibleCommands(QWidget* window) {
  std::vector<QWidget*> commands;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const bool command = qobject_cast<QPushButton*>(w) || w->objectName().startsWith(QLatin1String("Image3("));
    // One a panel holds beside it shows, but is for no route to reach.
    if (command && w->isEnabled() && shows(window, w) && !platform::outOfReach(w))
      commands.push_back(w);
  }
  return commands;
}

bool hasAccessKey(const QWidget* w) {
  auto* b = qobject_cast<const QAbstractButton*>(w);
  return b && !b->shortcut().isEmpty();
}

// The window as the user meets it: active, with its own focus.
void makeActive(QWidget* window) {
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << describe(window);
}

class KeyboardWalk : public testing::TestWithParam<std::tuple<WalkedWindow, DisplayMode>> {
 protected:
  void TearDown() override { gMode = {"smaller screen", false}; }
};

}  // namespace

// In every window, display mode and state the walk shows, no two controls
// share a pixel, and a click anywhere on a control's face reaches it.
TEST_P(ControlFaces, NoTwoControlsOverlapAndEveryFaceTakesItsClicks) {
  const auto& [window, mode] = GetParam();
  walkOnScreen(window, mode, [&](const std::string& view, QWidget* w) {
    const FaceFaults faults = faceFaults(w);
    EXPECT_EQ(faults.overlaps, std::vector<std::string>{}) << window.name << ", " << view;
    EXPECT_EQ(faults.hits, std::vector<std::string>{}) << window.name << ", " << view;
  });
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlFaces,
                         testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kFaceModes)),
                         windowInMode);

// ---- frames' borders and captions -------------------------------------------

namespace {

// What a frame draws of its own, in window coordinates: its caption, and
// its border around the room it gives its controls (the room the style
// keeps inside the border and below the caption).
struct FrameDrawing {
  QRect border, inside, caption;
};

std::optional<FrameDrawing> frameDrawing(const QWidget* w, const QWidget* window) {
  const auto* frame = qobject_cast<const QGroupBox*>(w);
  if (!frame) return std::nullopt;
  const QPoint at = w->mapTo(window, QPoint(0, 0));
  const QRect caption = frame->title().isEmpty() ? QRect() : frameCaption(frame);
  return FrameDrawing{frame->rect().translated(at), frame->contentsRect().translated(at),
                      caption.translated(at)};
}

// Every control that lies on a frame's border or caption: a control within
// a frame stands inside its border and clear of its caption.
std::vector<std::string> controlsOnFrames(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (isControl(w, window) && !isCovered(w, window) && !inWindow(w, window).isEmpty())
      controls.push_back(w);
  std::vector<std::string> faults;
  for (const QWidget* frame : controls) {
    const auto drawn = frameDrawing(frame, window);
    if (!drawn) continue;
    const QRect place = inWindow(frame, window);
    for (const QWidget* c : controls) {
      if (c == frame || c->isAncestorOf(frame)) continue;
      const QRect r = inWindow(c, window);
      if (!r.intersects(place) || r.contains(place)) continue;
      if (!drawn->inside.contains(r))
        faults.push_back(nameOf(c) + " " + rectText(r) + " on the border of " + nameOf(frame) +
                         " " + rectText(drawn->border));
      else if (r.intersects(drawn->caption))
        faults.push_back(nameOf(c) + " " + rectText(r) + " on the caption of " + nameOf(frame) +
                         " " + rectText(drawn->caption));
    }
  }
  return faults;
}

const DisplayMode kFrameModes[] = {
    {"FullScreen800", true, QSize(800, 600)}, {"FullScreen", true}, {"SmallerScreen", false}};

class FrameLines : public ControlFaces {};

}  // namespace

// In every window, display mode and state the walk shows, nothing stands on
// a frame's border or on its caption.
TEST_P(FrameLines, NothingLiesOnAFramesBorderOrCaption) {
  const auto& [window, mode] = GetParam();
  walkOnScreen(window, mode, [&](const std::string& view, QWidget* w) {
    EXPECT_EQ(controlsOnFrames(w), std::vector<std::string>{}) << window.name << ", " << view;
  });
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FrameLines,
    testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kFrameModes)),
    windowInMode);

// In every window, in every state the walk shows, in both display modes:
// Tab visits only controls that show, none that a panel covers; every
// command that shows is reached by Tab (or by its access key, where the
// window takes it out of the Tab order); and Enter on a focused button
// presses it.
TEST_P(KeyboardWalk, TabVisitsWhatShowsReachesEveryCommandAndEnterPresses) {
  const auto& [window, mode] = GetParam();
  gMode = mode;
  window.walk([&](const std::string& view, QWidget* w) {
    settle();
    makeActive(w);
    const std::vector<QWidget*> stops = tabStops(w);
    std::vector<std::string> hidden, unreached, unpressed;
    for (QWidget* s : stops)
      if (!shows(w, s)) hidden.push_back(describe(s));
    for (QWidget* c : visibleCommands(w))
      if (std::find(stops.begin(), stops.end(), c) == stops.end() && !hasAccessKey(c))
        unreached.push_back(describe(c));
    EXPECT_EQ(hidden, std::vector<std::string>{}) << window.name << ", " << view << ": Tab reaches what does not show";
    EXPECT_EQ(unreached, std::vector<std::string>{}) << window.name << ", " << view << ": commands out of reach";

    // Each button Tab reaches, pressed by Enter: its own handlers are held
    // back (its signals blocked) and the press is seen through a group.
    AnswersAnything answers;
    for (QWidget* s : stops) {
      auto* b = qobject_cast<QPushButton*>(s);
      if (!b || b->group() || !shows(w, b)) continue;
      b->setFocus(Qt::TabFocusReason);
      settle();
      if (QApplication::focusWidget() != b) continue;  // the window's focus rule sent it on
      QButtonGroup group;
      group.setExclusive(false);
      group.addButton(b);
      int pressed = 0;
      QObject::connect(&group, &QButtonGroup::buttonClicked, [&] { ++pressed; });
      {
        const QSignalBlocker held(b);
        QTest::keyClick(b, Qt::Key_Return);
      }
      group.removeButton(b);
      // A window that gives Enter a meaning of its own takes the focus to it.
      if (QApplication::focusWidget() == b && pressed < 1) unpressed.push_back(describe(b));
    }
    EXPECT_EQ(unpressed, std::vector<std::string>{}) << window.name << ", " << view << ": Enter pressed nothing";
  });
}

INSTANTIATE_TEST_SUITE_P(Windows, KeyboardWalk, testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kModes)),
                         windowInMode);

// ---- the first focus ------------------------------------------------------------

// Every window shows where its focus stands from its first paint, before any
// key is pressed: the control that holds the focus as the window opens
// draws a mark that reads at 3:1 or better on what it stands on.
TEST_P(KeyboardWalk, TheFirstFocusShowsFromTheFirstPaint) {
  const auto& [window, mode] = GetParam();
  // As the program does at its start, whatever controls a window is made of.
  platform::installFocusMarks();
  gMode = mode;
  bool opening = true;
  window.walk([&](const std::string& view, QWidget* w) {
    // The window as it opens: the first view of each opening.
    if (!std::exchange(opening, false) && view != "as shown") return;
    settle();
    makeActive(w);
    AnswersAnything answers;
    QWidget* f = QApplication::focusWidget();
    ASSERT_TRUE(f && f->window() == w) << window.name << ", " << view << ": no focus";
    const testing_support::FocusMark mark = testing_support::focusMarkOf(f);
    EXPECT_TRUE(mark.reads()) << window.name << ", " << view << ": " << describe(f) << ", "
                              << mark.describe().toStdString();
  });
}

namespace {

// Where a control that Tab reaches draws its focus mark: the control, and
// the part of it (in its own coordinates; null for the whole control).
struct MarkPlace {
  QWidget* control;
  QRect part;
};

// Each stop of Tab in `w` that `place` finds a mark place for, where that
// place shows and nothing stands over it (where a panel stands over the
// mark, whether Tab may go there is the covering's question, not the
// mark's), given the focus as Tab gives it; `measure` runs while it has it.
void forEachMarkShown(QWidget* w,
                      const std::function<std::optional<MarkPlace>(QWidget* stop)>& place,
                      const std::function<void(const MarkPlace&)>& measure) {
  for (QWidget* s : tabStops(w)) {
    const std::optional<MarkPlace> at = place(s);
    if (!at) continue;
    QWidget* c = at->control;
    const QRect marked = at->part.isNull() ? c->rect() : at->part;
    QWidget* atMark = w->childAt(c->mapTo(w, marked.center()));
    if (!shows(w, c) || shared_ui::isCovered(c) || !atMark ||
        !(atMark == c || c->isAncestorOf(atMark)))
      continue;
    s->setFocus(Qt::TabFocusReason);
    settle();
    if (QApplication::focusWidget() != s) continue;  // the window's focus rule sent it on
    measure(*at);
  }
}

// The window walked in `mode`: in each state, every focus mark `place`
// finds is given the focus and `fault` says what is wrong with it, if
// anything; the test fails with the window, the state and those faults.
void walkMarks(const WalkedWindow& window, const DisplayMode& mode,
               const std::function<std::optional<MarkPlace>(QWidget* stop)>& place,
               const std::function<std::string(const MarkPlace&)>& fault) {
  platform::installFocusMarks();
  gMode = mode;
  window.walk([&](const std::string& view, QWidget* w) {
    settle();
    makeActive(w);
    AnswersAnything answers;
    std::vector<std::string> faults;
    forEachMarkShown(w, place, [&](const MarkPlace& at) {
      if (std::string f = fault(at); !f.empty()) faults.push_back(describe(at.control) + ": " + f);
    });
    EXPECT_EQ(faults, std::vector<std::string>{}) << window.name << ", " << view;
  });
}

}  // namespace

// In every window and state, each check box, option button and calendar
// that Tab reaches shows its focus when it has it: the mark the focus adds
// (not what was there, such as a caption under a pale fill) reads at 3:1 or
// better on what it stands on, the panel round the caption or the
// calendar's chosen day.
TEST_P(KeyboardWalk, EveryCheckBoxOptionButtonAndCalendarShowsItsFocus) {
  const auto& [window, mode] = GetParam();
  walkMarks(
      window, mode,
      [](QWidget* s) -> std::optional<MarkPlace> {
        if (auto* days = qobject_cast<QAbstractItemView*>(s);
            days && qobject_cast<QCalendarWidget*>(days->parentWidget())) {
          const QRect day = days->visualRect(days->currentIndex());
          return MarkPlace{s, QRect(days->viewport()->mapTo(days, day.topLeft()), day.size())
                                  .adjusted(-1, -1, 1, 1)};
        }
        if (qobject_cast<QCheckBox*>(s) || qobject_cast<QRadioButton*>(s)) return MarkPlace{s, {}};
        return std::nullopt;
      },
      [](const MarkPlace& at) {
        const testing_support::FocusMark mark =
            testing_support::addedFocusMarkOf(at.control, at.part);
        return mark.reads() ? std::string() : mark.describe().toStdString();
      });
}

// In every window and state, each text box, combo box and box of several
// lines that Tab reaches shows its focus on its edge, where the box meets
// the panel it stands on: the mark there reads at 3:1 or better on the
// panel (a box that only turns colour inside shows nothing a person can
// tell from a box without the focus).
TEST_P(KeyboardWalk, EveryBoxShowsItsFocusOnItsEdge) {
  const auto& [window, mode] = GetParam();
  walkMarks(
      window, mode,
      [](QWidget* s) -> std::optional<MarkPlace> {
        // A combo box's text line has the focus for its box.
        QWidget* box = s;
        if (auto* combo = qobject_cast<QComboBox*>(s->parentWidget());
            combo && combo->lineEdit() == s)
          box = combo;
        if (qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) ||
            qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QTextEdit*>(box))
          return MarkPlace{box, {}};
        return std::nullopt;
      },
      [](const MarkPlace& at) {
        const testing_support::FocusMark mark = testing_support::boxEdgeMarkOf(at.control);
        return mark.reads() ? std::string() : mark.describe().toStdString();
      });
}

// ---- a full Tab cycle ---------------------------------------------------------

namespace {

// A control draws its focus; a frame, a panel or a bare surface draws none,
// so a focus there shows nothing.
bool drawsItsFocus(const QWidget* w) {
  static const char* const kSurfaces[] = {"QWidget",
                                          "QFrame",
                                          "QGroupBox",
                                          "QScrollArea",
                                          "QStackedWidget",
                                          "platform::CaptionPanel",
                                          "platform::PrintControl",
                                          "print_panel::PrintPreviewPanel"};
  const char* cls = w->metaObject()->className();
  return std::none_of(std::begin(kSurfaces), std::end(kSurfaces),
                      [&](const char* s) { return std::strcmp(s, cls) == 0; });
}

}  // namespace

// In every window, display mode and state the walk shows, with every panel
// open in turn: Tab, pressed round the whole cycle from where the focus
// stands, lands only on controls a person sees, never on one that a panel
// or a control in front covers, never on nothing, and never on a list that
// shows no focus mark (an empty one included).
TEST_P(KeyboardWalk, AFullTabCycleFocusesOnlyWhatShows) {
  const auto& [window, mode] = GetParam();
  gMode = mode;
  window.walk([&](const std::string& view, QWidget* w) {
    // A section window fills the screen in full-screen mode.
    if (auto* section = dynamic_cast<sections::SectionWindow*>(w);
        section && mode.fullScreen && section->size() != mode.screen)
      section->resize(mode.screen);
    settle();
    makeActive(w);
    AnswersAnything answers;
    const QPointer<QWidget> start = QApplication::focusWidget();
    std::vector<std::string> unseen;
    // A list draws its focus itself: what it shows changes as the focus
    // comes to it.
    std::map<QWidget*, QImage> listsBefore;
    auto check = [&](QWidget* at) {
      if (!at || at->window() != w) return;
      const auto before = listsBefore.find(at);
      const bool markless = before != listsBefore.end() && at->grab().toImage() == before->second;
      if (!shows(w, at) || shared_ui::isCovered(at) || !drawsItsFocus(at) || markless)
        unseen.push_back(describe(at));
    };
    const size_t cycle = tabStops(w).size() + 1;
    for (size_t i = 0; i < cycle; ++i) {
      QWidget* at = QApplication::focusWidget();
      listsBefore.clear();
      for (QAbstractItemView* list : w->findChildren<QAbstractItemView*>())
        if (list->isVisible() && list != at) listsBefore[list] = list->grab().toImage();
      QTest::keyClick(at ? at : w, Qt::Key_Tab);
      settle();
      check(QApplication::focusWidget());
    }
    EXPECT_EQ(unseen, std::vector<std::string>{})
        << window.name << ", " << view << ": Tab lands where nothing shows";
    if (start && start->isVisible()) start->setFocus();
    settle();
  });
}

// ---- the Tab order where no panel shows ---------------------------------------

namespace {

// A control by its own name, or one of the toolkit's parts by its control's.
std::string tableName(const QWidget* w) {
  const QString name = w->objectName();
  if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return name.toStdString();
  const QWidget* p = w->parentWidget();
  return (p ? tableName(p) : std::string("?")) + "/" + w->metaObject()->className();
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

// The controls the keyboard cannot reach because something covers them.
std::string coveredControls(QWidget* window) {
  std::vector<std::string> names;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisibleTo(window) && shared_ui::isCovered(w)) names.push_back(tableName(w));
  std::sort(names.begin(), names.end());
  return joined(names);
}

struct PinnedView {
  const char* window;
  const char* mode;
  const char* view;
  const char* tabOrder;  // the Tab stops in order
  const char* covered;   // sorted
};

const PinnedView kPinnedViews[] = {
#include "accessibility/closed_panel_tab_orders.inc"
};

}  // namespace

// Where no panel shows, in every window and both display modes, Tab visits
// the controls in the order pinned here, and only the controls pinned as
// covered are out of its reach.
TEST_P(KeyboardWalk, WhereNoPanelShowsTheTabOrderAndTheCoveredControlsStay) {
  const auto& [window, mode] = GetParam();
  gMode = mode;
  std::vector<std::string> met;
  window.walk([&](const std::string& view, QWidget* w) {
    for (const PinnedView& pinned : kPinnedViews) {
      if (window.name != std::string(pinned.window) || mode.name != std::string(pinned.mode) ||
          view != pinned.view)
        continue;
      settle();
      makeActive(w);
      std::vector<std::string> stops;
      for (QWidget* s : tabStops(w)) stops.push_back(tableName(s));
      EXPECT_EQ(joined(stops), pinned.tabOrder) << window.name << ", " << mode.name << ", " << view;
      EXPECT_EQ(coveredControls(w), pinned.covered)
          << window.name << ", " << mode.name << ", " << view;
      if (std::find(met.begin(), met.end(), view) == met.end()) met.push_back(view);
      break;
    }
  });
  std::vector<std::string> pinned;
  for (const PinnedView& p : kPinnedViews)
    if (window.name == std::string(p.window) && mode.name == std::string(p.mode))
      pinned.push_back(p.view);
  EXPECT_EQ(met, pinned) << "views of the walk";
}

// ---- where an opening panel puts the focus -------------------------------------

namespace {

// A panel opened by its command, in a window opened in the display mode.
struct PanelOpening {
  const char* name;
  // Opens the window and the panel; the window and the panel.
  std::function<std::pair<QWidget*, QWidget*>(const DisplayMode&)> open;
};

class PanelOpens : public testing::TestWithParam<DisplayMode> {
 protected:
  void TearDown() override { gMode = {"smaller screen", false}; }
};

}  // namespace

// A panel that opens puts the focus on one of its own controls, which shows
// it, never on the panel itself or on nothing.
TEST_P(PanelOpens, WithTheFocusOnItsFirstControl) {
  gMode = GetParam();
  auto check = [](const char* name, QWidget* window, QWidget* panel) {
    settle();
    makeActive(window);
    QWidget* f = QApplication::focusWidget();
    ASSERT_TRUE(f) << name;
    EXPECT_TRUE(panel->isAncestorOf(f) && shows(window, f) && drawsItsFocus(f))
        << name << ": " << describe(f);
  };
  {
    Form5Fixture fx;
    TestForm5& f = openIn(fx);
    f.mOP_Click();
    check("Recipe File, Print", &f, f.SSPanel80);
    f.mOW_Click();
    check("Recipe File, Worksheet", &f, f.SSPanel80);
  }
  {
    ZcalandarFixture fx;
    zcalandar_testing::saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
    TestZcalandar& f = openIn(fx);
    f.mOV_Click();
    check("Menu Planner, Edit Lists", &f, f.Panel3D3);
    f.Command11->click();
    f.Command7_Click();
    check("Menu Planner, Print/View", &f, f.SSPanel3);
    f.Command5_Click();
    check("Menu Planner, Print/View, View", &f, f.SSPanel3);
    f.mOP_Click();
    check("Menu Planner, Print", &f, f.SSPanel80);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PanelOpens, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<DisplayMode>& p) {
                           return std::string(p.param.name);
                         });

// ---- what a shown panel keeps out of reach --------------------------------------

namespace {

// A control that stands in front of others while it shows, the trip-date
// calendar under its box: what it hides is out of reach of the keys and the
// bus, while a click on a part of it in view reaches it, as the window's
// handlers close the calendar first.
const std::set<std::string> kControlsInFront = {"Shoplist/MonthView1", "Form24/MonthView1"};

// What the walk would show as a panel but the window never shows over what
// it would cover: the Food Measurement Guide's result box shows in Single
// Entry only, where the ending amount box it would lie over is hidden.
const std::set<std::string> kNeverOverWhatTheyCover = {"Convform/Panel3D1"};

// The window's frame, whose commands the panels leave to their own rules.
bool inFrame(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w; p && p != window; p = p->parentWidget())
    if (qobject_cast<const QToolBar*>(p) || qobject_cast<const QMenuBar*>(p) ||
        p->objectName() == QLatin1String("StatusBar1"))
      return true;
  return false;
}

// The widgets of the window stacked below `panel` (before it, or before a
// parent of it, among their siblings), and those stacked above it that lie
// beside it, shown, outside the window's frame.
std::vector<QWidget*> underOrBeside(QWidget* window, QWidget* panel) {
  std::vector<QWidget*> found;
  const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
  for (QWidget* branch = panel; branch != window && branch->parentWidget();
       branch = branch->parentWidget()) {
    bool above = false;
    for (QObject* o : branch->parentWidget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (o == branch) above = true;
      if (!w || o == branch || w->isWindow() || !w->isVisibleTo(window) || inFrame(w, window) ||
          (above && area.intersects(QRect(w->mapTo(window, QPoint(0, 0)), w->size()))))
        continue;
      found.push_back(w);
      for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->isWindow() && c->isVisibleTo(window) && !inFrame(c, window)) found.push_back(c);
    }
  }
  return found;
}

// A control a person works by the pointer or the keys, as a window draws
// it disabled when it is not available.
bool drawnAsAControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QCalendarWidget*>(w);
}

// Hidden where a person would use it: its centre, or more than half of it,
// lies under `area`.
bool hiddenUnder(const QRect& area, const QWidget* w, const QWidget* window) {
  const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
  const QRect under = area & place;
  return area.contains(place.center()) ||
         2LL * under.width() * under.height() > 1LL * place.width() * place.height();
}

// What the window holds and shows outside `panel` (all of it without one),
// as a user reads it: the text of its boxes, captions and labels, its
// choices and lists, its grids, its calendar's day and month; and the
// program's files.
std::map<std::string, std::string> shownOutside(QWidget* window, QWidget* panel) {
  std::map<std::string, std::string> out;
  int n = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || (panel && (w == panel || panel->isAncestorOf(w)))) continue;
    QString v;
    if (auto* e = qobject_cast<QLineEdit*>(w))
      v = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
      v = p->toPlainText();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
      v = t->toPlainText();
    else if (auto* c = qobject_cast<QComboBox*>(w))
      v = QString::number(c->currentIndex()) + c->currentText();
    else if (auto* l = qobject_cast<QListWidget*>(w)) {
      // Its items, the chosen ones marked, and where its focus stands.
      for (int i = 0; i < l->count(); ++i)
        v += l->item(i)->text() + (l->item(i)->isSelected() ? "*" : "") + "\n";
      v += QString::number(l->currentRow());
    } else if (auto* g = qobject_cast<platform::Grid*>(w)) {
      for (int r = 0; r < g->rows(); ++r)
        for (int col = 0; col < g->cols(); ++col)
          v += QString::fromStdString(g->textMatrix(r, col)) + "\t";
    } else if (auto* b = qobject_cast<QAbstractButton*>(w))
      v = b->text() + (b->isChecked() ? " on" : "");
    else if (auto* label = qobject_cast<QLabel*>(w))
      v = label->text();
    else if (auto* cp = dynamic_cast<platform::CaptionPanel*>(w))
      v = cp->caption();
    else if (auto* cal = qobject_cast<QCalendarWidget*>(w))
      v = cal->selectedDate().toString(Qt::ISODate) + QString::number(cal->monthShown());
    else
      continue;
    out[tableName(w) + "#" + std::to_string(n++)] = v.toStdString();
  }
  for (const QString& file :
       QDir(QString::fromStdString(platform::programFolder())).entryList(QDir::Files)) {
    QFile f(QDir(QString::fromStdString(platform::programFolder())).filePath(file));
    if (f.open(QIODevice::ReadOnly)) out["file " + file.toStdString()] = f.readAll().toStdString();
  }
  return out;
}

// Everything a screen reader sends to change a control: each action it
// offers, an edit of its text, a value.
void sendThroughTheBus(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface) return;
  if (QAccessibleActionInterface* a = iface->actionInterface())
    for (const QString& name : a->actionNames()) a->doAction(name);
  // The items of a list or calendar, which are no widgets of their own:
  // a reader picks one by its action.
  for (int i = 0; i < iface->childCount(); ++i)
    if (QAccessibleInterface* item = iface->child(i); item && !item->object())
      if (QAccessibleActionInterface* a = item->actionInterface())
        for (const QString& name : a->actionNames()) a->doAction(name);
  // Or by the list's own choosing of a row, whatever number of rows it gives.
  if (QAccessibleTableInterface* t = iface->tableInterface())
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
      for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) t->selectRow(r);
  if (QAccessibleEditableTextInterface* e = iface->editableTextInterface())
    e->insertText(0, QStringLiteral("zq"));
  iface->setText(QAccessible::Value, QStringLiteral("zq"));
}

// `panel` shown over `window`: each control it keeps out of reach (under
// it, and beside it where it holds the control) reads on the bus as not
// showing or not enabled with no action; a click and a double click on it
// where it shows (but for a control in front), and a screen reader's press
// and edit, change nothing the window shows outside the panel, no file,
// and raise no message; the focus never rests on it. One held beside it is
// drawn as its window draws it disabled. A question raised meanwhile would
// fail the test. What the panel leaves live beside it acts as its window
// says; each window's own tests work those.
void checkWhatThePanelKeepsOutOfReach(const std::string& windowName, const std::string& view,
                                      QWidget* window, QWidget* panel) {
  settle();
  // Shown without its opener, a panel the window closes at once (its
  // first box taking the focus where the window's state has no use for it)
  // covers nothing.
  if (!panel->isVisible()) return;
  const std::string key = windowName + "/" + panel->objectName().toStdString();
  if (kNeverOverWhatTheyCover.count(key)) return;
  const bool inFront = kControlsInFront.count(key) > 0;
  const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
  const auto before = shownOutside(window, panel);
  std::vector<std::string> onTheBus, changed, focused, drawn;
  for (QWidget* w : underOrBeside(window, panel)) {
    const bool under = hiddenUnder(area, w, window);
    const bool held = !inFront && !under && platform::reachOf(w) == platform::Reach::Held;
    if (!under && !held) continue;
    const bool named = isControl(w, window);
    if (held && named && w->isEnabled() && drawnAsAControl(w))
      if (const auto look = testing_support::drawnNotAvailable(w); !look)
        drawn.push_back(look.message());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface) {
      const QAccessible::State st = iface->state();
      const bool acts =
          iface->actionInterface() && !iface->actionInterface()->actionNames().isEmpty();
      if (acts || (st.editable && !st.readOnly) || !st.disabled ||
          (!st.invisible && hiddenUnder(area, w, window)))
        onTheBus.push_back(
            describe(w) +
            (acts ? " " + iface->actionInterface()->actionNames().join(',').toStdString() : ""));
    }
    sendThroughTheBus(w);
    if (named && !isPicture(w) && !inFront) testing_support::clickWhereItShows(window, w);
    settle();
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == window && f == w)
      focused.push_back(describe(w));
    if (shownOutside(window, panel) != before) {
      changed.push_back(describe(w));
      break;
    }
    if (!panel->isVisible()) break;
  }
  const std::string where = windowName + ", " + view + ", " + panel->objectName().toStdString();
  EXPECT_EQ(onTheBus, std::vector<std::string>{}) << where << ": in reach on the bus";
  EXPECT_EQ(changed, std::vector<std::string>{}) << where << ": worked through the panel";
  EXPECT_EQ(focused, std::vector<std::string>{}) << where << ": took the focus";
  EXPECT_EQ(drawn, std::vector<std::string>{}) << where << ": held, drawn as available";
  EXPECT_TRUE(panel->isVisible()) << where;
}

// A view of the walk that shows one of the window's panels as the walk
// shows each ("SSPanel80, SSPanel13"), named after it.
bool isPanelView(const std::string& view, QWidget* window) {
  for (const QString& part : QString::fromStdString(view).split(QStringLiteral(", ")))
    if (part.contains(QLatin1Char(' ')) || !window->findChild<QWidget*>(part)) return false;
  return true;
}

}  // namespace

// In every window, in each state the walk shows it in, every panel of the
// window shown in turn keeps out of reach, by the pointer and through the
// accessibility bus, every control it hides, and, where it holds its
// window, every control beside it too: nothing there changes what the
// window shows or stores.
TEST_P(WindowWalk, EveryShownPanelKeepsWhatItCoversOrHoldsOutOfReach) {
  const WalkedWindow& walked = GetParam();
  walked.walk([&](const std::string& view, QWidget* w) {
    if (isPanelView(view, w)) return;
    settle();
    makeActive(w);
    testing_support::showEachPanel(w, w, [&](const std::string& shown) {
      const QString name = QString::fromStdString(shown).split(QStringLiteral(", ")).last();
      QWidget* panel = w->findChild<QWidget*>(name);
      ASSERT_TRUE(panel) << shown;
      checkWhatThePanelKeepsOutOfReach(walked.name, view, w, panel);
    });
  });
}

// ---- what the screen takes away ------------------------------------------------

namespace {

// The controls of `window` the program names (no part of the toolkit's)
// that `keep` takes.
std::vector<QWidget*> namedControls(QWidget* window,
                                    const std::function<bool(const QWidget*)>& keep) {
  std::vector<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (w->window() == window && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
        keep(w))
      out.push_back(w);
  }
  return out;
}

// What differs between two readings of shownOutside, each as "what: before
// -> after".
std::vector<std::string> changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> out;
  std::set<std::string> keys;
  for (const auto& [k, v] : before) keys.insert(k);
  for (const auto& [k, v] : after) keys.insert(k);
  for (const std::string& k : keys) {
    const auto b = before.find(k), a = after.find(k);
    const std::string was = b == before.end() ? "(none)" : b->second;
    const std::string is = a == after.end() ? "(none)" : a->second;
    if (was != is) out.push_back(k + ": " + was.substr(0, 200) + " -> " + is.substr(0, 200));
  }
  return out;
}

// Each of `controls` read as a screen reader reads it while the screen
// takes it from a person: not showing unless `shows`, not enabled, no
// focus target, not editable, no action. Then everything a reader sends
// goes to it. Those that read otherwise, with what they offer.
std::vector<std::string> readAndWorkWhereNobodyCan(const std::vector<QWidget*>& controls,
                                                   bool shows) {
  std::vector<std::string> live;
  testing_support::DialogGuard dialogs;
  for (QWidget* w : controls) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface) continue;
    const QAccessible::State st = iface->state();
    const QStringList actions =
        iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList{};
    if (!actions.isEmpty() || !st.disabled || st.focusable || (st.editable && !st.readOnly) ||
        (!shows && !st.invisible))
      live.push_back(describe(w) + (st.invisible ? "" : " showing") +
                     (st.disabled ? "" : " enabled") +
                     (actions.isEmpty() ? "" : " " + actions.join(',').toStdString()));
    sendThroughTheBus(w);
  }
  settle();
  for (const std::string& title : dialogs.opened)
    live.push_back("opened the dialog \"" + title + "\"");
  return live;
}

}  // namespace

// In every window, in each state the walk shows it in: every control a
// person can use reads showing and enabled to a screen reader; every
// control that does not show (in a hidden panel, hidden itself, the whole
// window closed) reads not showing, and every control of the window with
// a modal dialog standing over it reads not enabled; none of those offers
// an action, and a reader's press, text, value and selection sent to them
// change nothing the window shows and no file.
TEST_P(WindowWalk, WhatAPersonCannotUseAScreenReaderCannotUse) {
  const WalkedWindow& walked = GetParam();
  walked.walk([&](const std::string& view, QWidget* w) {
    settle();
    makeActive(w);
    AnswersAnything answers;
    const std::string where = std::string(walked.name) + ", " + view;

    // What a person uses, but what the covering keeps out of reach (its
    // own walk weighs that).
    std::vector<std::string> unusable;
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!isControl(c, w) || !c->isEnabled() || !shows(w, c)) continue;
      const platform::Reach reach = platform::reachOf(c);
      if (reach == platform::Reach::Held || reach == platform::Reach::Covered ||
          reach == platform::Reach::Behind)
        continue;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
      if (iface && (iface->state().invisible || iface->state().disabled))
        unusable.push_back(describe(c));
    }
    EXPECT_EQ(unusable, std::vector<std::string>{}) << where << ": not there on the bus";

    auto before = shownOutside(w, nullptr);
    EXPECT_EQ(readAndWorkWhereNobodyCan(
                  namedControls(w, [](const QWidget* c) { return !c->isVisible(); }), false),
              std::vector<std::string>{})
        << where << ": hidden, in reach on the bus";
    EXPECT_EQ(changes(before, shownOutside(w, nullptr)), std::vector<std::string>{})
        << where << ": hidden, worked through the bus";

    {
      QDialog question(w);
      question.setWindowModality(Qt::ApplicationModal);
      question.show();
      settle();
      before = shownOutside(w, nullptr);
      EXPECT_EQ(readAndWorkWhereNobodyCan(
                    namedControls(w, [](const QWidget* c) { return c->isVisible(); }), true),
                std::vector<std::string>{})
          << where << ": behind a modal dialog, in reach on the bus";
      EXPECT_EQ(changes(before, shownOutside(w, nullptr)), std::vector<std::string>{})
          << where << ": behind a modal dialog, worked through the bus";
    }

    const std::vector<QWidget*> all = namedControls(w, [](const QWidget*) { return true; });
    w->hide();
    settle();
    before = shownOutside(w, nullptr);
    EXPECT_EQ(readAndWorkWhereNobodyCan(all, false), std::vector<std::string>{})
        << where << ": closed, in reach on the bus";
    EXPECT_EQ(changes(before, shownOutside(w, nullptr)), std::vector<std::string>{})
        << where << ": closed, worked through the bus";
    w->show();
    settle();
    makeActive(w);
  });
}

// ---- Alt letters that nothing takes --------------------------------------------

namespace {

// The letters of the window's access keys that something takes: a shown,
// enabled button's, a shown label's that gives the focus to its box, a
// shown frame's, and a menu title's.
std::set<QChar> takenLetters(QWidget* window) {
  std::set<QChar> taken;
  auto add = [&](const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty()) taken.insert(QChar(key[0].key()).toUpper());
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isEnabled() && !b->shortcut().isEmpty())
      taken.insert(QChar(b->shortcut()[0].key()).toUpper());
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) add(l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(g->title());
    if (auto* bar = qobject_cast<QMenuBar*>(w))
      for (QAction* title : bar->actions())
        if (title->isVisible() && title->isEnabled()) add(title->text());
  }
  return taken;
}

// The boxes a user types or chooses in that a person sees: text boxes that
// are not read-only, lists, combo boxes and grids.
std::vector<QWidget*> boxesInView(QWidget* window) {
  std::vector<QWidget*> boxes;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus || !shows(window, w) ||
        shared_ui::isCovered(w))
      continue;
    const auto* line = qobject_cast<const QLineEdit*>(w);
    const auto* plain = qobject_cast<const QPlainTextEdit*>(w);
    const auto* rich = qobject_cast<const QTextEdit*>(w);
    if ((line && !line->isReadOnly()) || (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly()) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
      boxes.push_back(w);
  }
  return boxes;
}

// What the window's boxes hold and where the focus is, as a user reads it.
std::string boxValues(QWidget* window) {
  std::string out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    QString value;
    if (auto* line = qobject_cast<QLineEdit*>(w))
      value = line->text() + QString::number(line->cursorPosition());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
      value = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
      value = rich->toPlainText();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
      value = QString::number(combo->currentIndex()) + combo->currentText();
    else if (auto* view = qobject_cast<QAbstractItemView*>(w))
      value = QString::number(view->currentIndex().row()) + "," + QString::number(view->currentIndex().column());
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      value = b->isChecked() ? QStringLiteral("on") : QString();
    else
      continue;
    out += tableName(w) + "=" + value.toStdString() + ";";
  }
  return out + " focus " + describe(QApplication::focusWidget());
}

}  // namespace

// In every window, in every state the walk shows, in both display modes: an
// Alt+letter that no shown, enabled control or menu of the window takes,
// pressed in any box a user types or chooses in, beeps once and changes no
// box, no choice and no focus.
TEST_P(KeyboardWalk, AnAltLetterThatNothingTakesBeepsAndChangesNothing) {
  platform::installDesktopKeys();  // as the program does at its start
  const auto& [window, mode] = GetParam();
  gMode = mode;
  window.walk([&](const std::string& view, QWidget* w) {
    settle();
    makeActive(w);
    AnswersAnything answers;
    std::vector<std::string> faults;
    for (QWidget* box : boxesInView(w)) {
      box->setFocus(Qt::TabFocusReason);
      settle();
      if (QApplication::focusWidget() != box) continue;  // the window's focus rule sent it on
      // As the box's focus handler left the window.
      const std::set<QChar> taken = takenLetters(w);
      for (char c = 'A'; c <= 'Z'; ++c) {
        if (taken.count(QChar(c))) continue;
        const std::string before = boxValues(w);
        const int beeps = answers.beeps;
        QTest::keyClick(box, static_cast<Qt::Key>(Qt::Key_A + (c - 'A')), Qt::AltModifier);
        const std::string after = boxValues(w);
        if (after != before || answers.beeps != beeps + 1)
          faults.push_back(tableName(box) + " Alt+" + c + (after != before ? " changed " + after : " no beep"));
      }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << window.name << ", " << view;
  });
}

// The same in the dialogs that are not in the walk as it stands: the
// Export dialog, with its file name selected.
TEST(AltLetters, NothingTakesBeepsAndChangesNothingInTheExportDialog) {
  platform::installDesktopKeys();  // as the program does at its start
  walkDialog<Importfrm>(
      [&](const std::string& view, QWidget* w) {
        settle();
        makeActive(w);
        auto& d = *static_cast<Importfrm*>(w);
        ASSERT_EQ(d.windowTitle(), QStringLiteral("Export Recipe"));
        AnswersAnything answers;
        d.Text2->setFocus();
        d.Text2->selectAll();
        const std::set<QChar> taken = takenLetters(w);
        EXPECT_FALSE(taken.count(QChar('A')));
        for (char c = 'A'; c <= 'Z'; ++c) {
          if (taken.count(QChar(c))) continue;
          QTest::keyClick(d.Text2, static_cast<Qt::Key>(Qt::Key_A + (c - 'A')), Qt::AltModifier);
          EXPECT_EQ(d.Text2->text(), QStringLiteral("TeaPunch.rc1")) << view << " Alt+" << c;
          EXPECT_EQ(d.Text2->selectedText(), QStringLiteral("TeaPunch.rc1")) << view << " Alt+" << c;
        }
        EXPECT_EQ(answers.beeps, 26 - static_cast<int>(taken.size()));
      },
      [](Importfrm& d) {
        HINFO1::ImportMode = 1;
        HINFO1::ExportRecipeType = "Beverages";
        HINFO1::ExchangeFilePath = "Tea Punch                     1";
        d.Form_Load();
      });
}
