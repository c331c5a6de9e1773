/*
 * Keeps the help file's path and hands help topics and web addresses to the desktop layer, with a
 * message box when no browser takes an address.
 */
#include "shared/help_link.h"

#include "platform/desktop.h"

namespace shared {
namespace {
// The path is built on the first call, so it exists whichever function asks first; it is empty
// until setHelpFile runs.
std::string& helpFileStore() {
  static std::string path;
  return path;
}
}  // namespace

QString webSiteAddress() { return QString::fromLatin1(kWebHost); }
QString webSiteAddressWithScheme() { return QStringLiteral("https://") + webSiteAddress(); }
QString compatibilityPageAddress() {
  return webSiteAddress() + QStringLiteral("/vista_install_issues.htm");
}

void setHelpFile(const std::string& path) { helpFileStore() = path; }
const std::string& helpFile() { return helpFileStore(); }

}  // namespace shared

void WindowHelp(int topic) { platform::desktop().showHelpTopic(topic); }

void WebSiteLink(const QString& address) {
  if (platform::desktop().openWebLink(address)) return;
  platform::desktop().msgBox(
      QStringLiteral("No web browser could open ") + address + QLatin1Char('.'),
      platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Web Site"));
}
