/*
 * Holds the fixed data that sets the sections apart, their top buttons, toolbars and background
 * selectors, along with the arithmetic that places panels. The lookups that return references
 * point into static tables, so callers may keep the result. The placing functions and
 * parseToolbarLayout hold no state and work from their arguments. framedThumbnail and
 * selectorPlace serve BackgroundSelector when it opens.
 */
#include "shared/sections/section_tables.h"

#include <array>
#include <charconv>
#include <set>

#include "shared/ui/main_background.h"

namespace sections {

const TopButton& topButton(int index) {
  // Buttons 2-5, 7-27 and 33-44 stand for sections the program does not
  // have; they lead back to the main menu like button 1, and say so.
  static const std::array<TopButton, kTopButtonCount> table = [] {
    std::array<TopButton, kTopButtonCount> t{};
    // Every slot starts as Main Menu and the exceptions overwrite it; writing [n - 1] keeps the
    // one-based button number in sight.
    for (auto& b : t) b = {"Main Menu", TopPress::Section};
    t[6 - 1] = {"Emergency Storage", TopPress::Section};
    t[28 - 1] = {"Recipe File", TopPress::Section};
    t[29 - 1] = {"Food Guide", TopPress::Section};
    t[30 - 1] = {"Food Measurement Guide", TopPress::Section};
    t[31 - 1] = {"Menu Planner", TopPress::Section};
    t[32 - 1] = {"Shopping List Maker", TopPress::Section};
    t[45 - 1] = {"Not Available", TopPress::Nothing};
    t[46 - 1] = {"Not Available", TopPress::Nothing};
    t[47 - 1] = {"Web Site", TopPress::WebSite};
    t[48 - 1] = {"Help", TopPress::Help};
    t[49 - 1] = {"Exit", TopPress::Exit};
    return t;
  }();
  static const TopButton none{"", TopPress::Nothing};
  // Index 0, negative numbers and those past kTopButtonCount give the empty button that does
  // nothing, so any index yields a valid reference.
  return index >= 1 && index <= kTopButtonCount ? table[index - 1] : none;
}

const SectionToolbarValues& sectionToolbarValues(SectionId w) {
  // An entry's place in the list is its button number, counted from 1, so inserting one renumbers
  // those after it. The 32 is also the number topButton has for "Shopping List Maker"; kForm5
  // carries 0, which no top button has.
  static const SectionToolbarValues kShoplist{
      SectionId::Shoplist, 32,
      {{"New Shopping List", "mON_Click"},
       {"Open Existing List", "mOP_Click"},
       {"Delete Existing List", "mODeLst_Click"},
       {"Grid Background Selector", "mOBC_Click"},
       {"Grid Text Color", "mOTC_Click"},
       {"Panel Color", "mOC_Click"},
       {"Copy", "mECopy_Click"},
       {"Print Worksheet", "mOW_Click"},
       {"Print", "mOPrt_Click"},
       {"Help", "mH_Click"},
       {"Exit", "mOex_Click"}},
      true, true, 45};
  static const SectionToolbarValues kFoodg{
      SectionId::Foodg, 29,
      {{"Panel Color", "mOPC_Click"}, {"Help", "mH_Click"}, {"Exit", "mOe_Click"}},
      true, false, 0};
  static const SectionToolbarValues kConvform{
      SectionId::Convform, 30,
      {{"Single Entry", "mOS_Click"},
       {"Multiple Entry", "mODo_Click"},
       {"Help", "mH_Click"},
       {"Exit", "mOex_Click"}},
      true, false, 30};
  // Button 7 runs Command14_Click while the calendar options panel is
  // open, else mOCal_Click; the window's command decides.
  static const SectionToolbarValues kZcalandar{
      SectionId::Zcalandar, 31,
      {{"Panel Color", "mOC_Click"},
       {"Text Color", "mOTC_Click"},
       {"Edit Lists", "mOV_Click"},
       {"Clear Entries", "mOClr_Click"},
       {"Copy", "mECopy_Click"},
       {"Print", "mOP_Click"},
       {"Calendar Display Options", "mOCal_Click"},
       {"Help", "mH_Click"},
       {"Exit", "mOe_Click"}},
      true, true, 0};
  static const SectionToolbarValues kForm24{
      SectionId::Form24, 6,
      {{"Grid Background Selector", "mOGB_Click"},
       {"Grid Text Color", "mOGF_Click"},
       {"Panel Color", "mOCol_Click"},
       {"Clear Last Action Columns", "mOClr_Click"},
       {"Copy", "mOCopy_Click"},
       {"Print", "mOPrt_Click"},
       {"Help", "mH_Click"},
       {"Exit", "mOex_Click"}},
      true, true, 30};
  static const SectionToolbarValues kForm5{
      SectionId::Form5, 0,
      {{"Panel Color", "mOC_Click"},
       {"Search", "mOsr_Click"},
       {"Delete File", "mODel_Click"},
       {"Copy", "mOCopy_Click"},
       {"Print", "mOP_Click"},
       {"Print Worksheet", "mOW_Click"},
       {"Help", "mH_Click"},
       {"Exit", "mOe_Click"}},
      false, true, 45};
  switch (w) {
    case SectionId::Shoplist: return kShoplist;
    case SectionId::Foodg: return kFoodg;
    case SectionId::Convform: return kConvform;
    case SectionId::Zcalandar: return kZcalandar;
    case SectionId::Form24: return kForm24;
    case SectionId::Form5: return kForm5;
  }
  return kForm5;
}

// One bad item refuses the whole text. "32,1,49" gives 32, 1, 49 in that order, while "", "3,3",
// "0" and "3, 4" give nullopt, the last because from_chars does not skip spaces.
std::optional<std::vector<int>> parseToolbarLayout(std::string_view text) {
  std::vector<int> order;
  std::set<int> seen;
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    int n = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), n);
    // The end test catches digits followed by something else, as in "12a"; a number too big for
    // int comes back as an error.
    if (ec != std::errc() || end != item.data() + item.size()) return std::nullopt;
    if (n < 1 || n > kTopButtonCount || !seen.insert(n).second) return std::nullopt;
    order.push_back(n);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    // A trailing comma would otherwise just end the loop, and "3," would pass.
    if (text.empty()) return std::nullopt;
  }
  if (order.empty()) return std::nullopt;
  return order;
}

float mainPanelTopUnderToolbar(int32_t mainHeight, int32_t panelHeight, int32_t statusHeight,
                               int32_t toolbarTop, int32_t toolbarHeight, int correction) {
  // The gap above a centred panel, after half the status height is taken off. The panel then goes
  // halfway down what the toolbar leaves of it: heights 9000, 5000 and 400, a toolbar at 0 of
  // height 600 and correction 45 give free = 1900 and a top of 600 + 650 - 45 = 1205.
  const float free = (static_cast<float>(mainHeight) - static_cast<float>(panelHeight) -
                      static_cast<float>(statusHeight) / 2.0f) /
                     2.0f;
  return static_cast<float>(toolbarTop) + static_cast<float>(toolbarHeight) +
         (free - static_cast<float>(toolbarHeight)) / 2.0f - static_cast<float>(correction);
}

float mainPanelTopWithoutToolbar(int32_t mainHeight, int32_t panelHeight) {
  // Heights 9000 and 5000 give 4500 - 2500 - 360 = 1640; a panel taller than the window gives a
  // negative top.
  return static_cast<float>(mainHeight) / 2.0f - static_cast<float>(panelHeight) / 2.0f - 360.0f;
}

float mainPanelLeft(int32_t mainWidth, int32_t panelWidth) {
  return static_cast<float>(mainWidth) / 2.0f - static_cast<float>(panelWidth) / 2.0f - 30.0f;
}

// selectColorIndex must differ from 1, 2 and 3 and stay below 5, since each index is also a slot
// in BackgroundSelector's buttons_. The last two numbers are left and width in twips, with 50
// between buttons: 160 + 1200 + 50 = 1410.
std::vector<BackgroundButton> backgroundSelectorButtons(int selectColorIndex) {
  return {{selectColorIndex, BackgroundAction::SelectColor, "&Select Color Background", 160, 1200},
          {1, BackgroundAction::UseDefault, "Use &Default Background", 1410, 1385},
          {2, BackgroundAction::UseAbove, "Use &Above Background", 2845, 1220},
          {3, BackgroundAction::Cancel, "&Cancel", 4115, 1170}};
}

// The 475 twips by which kShoplist is taller than the other rows go to its note, which addTo puts
// under the buttons.
const BackgroundSelectorValues& backgroundSelectorValues(SelectorOwner owner) {
  static const BackgroundSelectorValues kStartfrm{
      "SSPanel4", "Background Selector", "Command1",
      backgroundSelectorButtons(4),
      nullptr,
      5445, 6525,
      ChoiceStore::EachChoice, "Def",
      // A colour is saved with the code for none.
      {0, 0, 1, 2},
      FrameMatch::AnyCase, SelectorPlace::AboveMiddle, 300,
      /*holdsWindow=*/false};
  // The Shopping List Maker's grid background, shared by the grids of the
  // other sections: stored at Exit when a choice is pending.
  static const BackgroundSelectorValues kShoplist{
      "SSPanel6", "Grid Background Selector", "Command16",
      backgroundSelectorButtons(0),
      "(This Grid Background & Text Color will be used by Recipe File, Food Guides, Menu Planner "
      "and Conversions Grids)",
      5445, 7000,
      ChoiceStore::AtExitWhenPending, "Default",
      {0, 1, 2, 3},
      FrameMatch::AsStored, SelectorPlace::AcrossMainPanel, 0,
      /*holdsWindow=*/true};
  // The storage window's own grid: stored at every Exit. Its other
  // differences (what Use Above and Cancel do to its grids) are its hooks'.
  static const BackgroundSelectorValues kForm24{
      "SSPanel4", "Grid Background Selector", "Command16",
      backgroundSelectorButtons(0),
      nullptr,
      5445, 6525,
      ChoiceStore::AtExitAlways, "Default",
      {0, 1, 2, 3},
      FrameMatch::AsStored, SelectorPlace::AcrossMainPanel, 0,
      /*holdsWindow=*/true};
  switch (owner) {
    case SelectorOwner::Startfrm: return kStartfrm;
    case SelectorOwner::Shoplist: return kShoplist;
    case SelectorOwner::Form24: return kForm24;
  }
  return kStartfrm;
}

std::optional<int> framedThumbnail(const Variant& background, FrameMatch match) {
  const auto* s = std::get_if<std::string>(&background);
  if (!s) return std::nullopt;
  // AsStored insists on "WP" in capitals, so "wp3" is refused here, while AnyCase leaves the
  // decision to wallpaperFile.
  if (match == FrameMatch::AsStored && s->rfind("WP", 0) != 0) return std::nullopt;
  const auto file = shared_ui::wallpaperFile(background);
  if (!file) return std::nullopt;
  // Skips two characters and reads digits up to the first other character, so number 3 becomes
  // index 2. stoi throws when no digit is there, and frameThumbnail indexes sixteen thumbnails
  // with the result, so both rest on the names wallpaperFile returns.
  return std::stoi(file->substr(2)) - 1;
}

TwipsPoint selectorPlace(const BackgroundSelectorValues& v, int32_t areaWidth,
                         int32_t areaHeight, int32_t panelWidth, int32_t panelHeight,
                         int32_t currentTop) {
  // Each half is cut to a whole number: an area of 12000 by 9000 and a panel of 5445 by 6525 give
  // left 6000 - 2722 = 3278 and, raised by 300, top 4500 - 3262 - 300 = 938.
  const int32_t left = areaWidth / 2 - panelWidth / 2;
  if (v.place == SelectorPlace::AcrossMainPanel) return {left, currentTop};
  return {left, areaHeight / 2 - panelHeight / 2 - v.raiseAboveMiddle};
}

}  // namespace sections
