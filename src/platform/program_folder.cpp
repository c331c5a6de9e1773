/*
 * Turns bare names into paths inside one process-wide folder, which is "." until setProgramFolder
 * changes it. A name must pass isSafeBareName before the directory is scanned for its spelling on
 * disk.
 */
#include "platform/program_folder.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {
std::string& folder() {
  static std::string f = ".";
  return f;
}

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for a negative char.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

void setProgramFolder(const std::string& dir) {
  // Trailing slashes go, but a lone "/" stays: "/data//" becomes "/data".
  std::string d = dir.empty() ? "." : dir;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  folder() = d;
}

const std::string& programFolder() { return folder(); }

bool isSafeBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 32) return false;
  }
  return true;
}

std::string matchNameInFolder(const std::string& dir, std::string_view name) {
  std::string found(name);
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name == name) {  // an exact match always wins
        found = e->d_name;
        break;
      }
      // The scan goes on, since an exact match may still follow; without one, the last entry read
      // wins. A folder that can't be opened gives back the name unchanged.
      if (equalNoCase(e->d_name, name)) found = e->d_name;
    }
    closedir(d);
  }
  return found;
}

std::string fileInFolder(const std::string& dir, std::string_view name) {
  if (!isSafeBareName(name)) return {};
  return dir + "/" + matchNameInFolder(dir, name);
}

std::string programFile(std::string_view bareName) {
  return fileInFolder(programFolder(), bareName);
}

}  // namespace platform
