#pragma once
// Help by topic number and the maker's web site, through the desktop layer,
// with the topic numbers of every window in one table.
#include <QString>

#include <array>
#include <string>

namespace shared {

// The maker's web address: the main screen and the about box give the bare
// host name, the sections' toolbars the address with its scheme.
inline constexpr char kWebHost[] = "www.tavolette.example";
QString webSiteAddress();            // the bare host name
QString webSiteAddressWithScheme();  // "https://" and the host name
QString compatibilityPageAddress();  // the host name and "/vista_install_issues.htm"

// The help file's place (the help pages beside the program); set at start-up
// and read back by every help call.
void setHelpFile(const std::string& path);
const std::string& helpFile();

namespace topic {
inline constexpr int MainScreen = 1000;      // Startfrm: overview, Help button, F1
inline constexpr int AboutBox = 1000;        // About1: F1
inline constexpr int PrintPanel = 1014;      // any section with its print panel open
inline constexpr int StorageWindow = 3024;   // Form24
inline constexpr int RecipeFile = 3030;      // Form5
inline constexpr int RecipeWordSearch = 3031;
inline constexpr int FoodGuide = 3032;       // Foodg
inline constexpr int MeasurementGuide = 3033;  // Convform
inline constexpr int MenuPlanner = 3034;     // Zcalandar
inline constexpr int ShoppingList = 3035;    // Shoplist
inline constexpr int QuickSelect = 3036;
inline constexpr int RecipeSelect = 3037;
inline constexpr int IngredientSearch = 3050;
inline constexpr int SpellingCheck = 5050;
}  // namespace topic

// Every topic the help must hold.
inline constexpr std::array<int, 13> kHelpTopics = {1000, 1014, 3024, 3030, 3031, 3032, 3033,
                                                    3034, 3035, 3036, 3037, 3050, 5050};

}  // namespace shared

// Help at a topic; a missing help page shows nothing and reports nothing.
void WindowHelp(int topic);
// Opens an address of the maker's web site in the system's browser; when no
// browser opens it, a message names the address and says so.
void WebSiteLink(const QString& address);
