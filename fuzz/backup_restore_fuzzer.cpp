// A restore over media of any bytes: disk information files and set files
// from the input, the recipe, year and storage restores run over them with
// a user who says Yes, inserts the second disk once and then cancels. The
// media are never written; a restore that does not complete leaves the
// program folder byte for byte as it was; one that completes leaves no
// temporary file, and the next start finds nothing to put right.


#include <cstdlib>
#include <filesystem>
#include <map>

#include "backup/backup_sets.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_desktop.h"
#include "platform/file_set.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"

namespace fs = std::filesystem;
using namespace backup;

namespace {

// The counters start at zero in each new User, so an input gets the same answers in the same order
// every time it is run.
class User final : public fuzz::QuietDesktop {
 public:
  std::string secondDisk;
  int deleteQuestions = 0, diskPrompts = 0;
  int msgBox(const QString& prompt, int, const QString&) override {
    // Only the first delete question gets Yes. The match is on the prompt's wording, so a reworded
    // question would fall through to the OK at the end.
    if (prompt.contains(QStringLiteral("Delete all existing"))) return deleteQuestions++ == 0 ? platform::Yes : platform::No;
    // The first two disk prompts get OK and the third and later ones Cancel, so a restore that
    // keeps asking is not answered OK without end.
    if (prompt.contains(QStringLiteral("Please insert Backup Disk #"))) return diskPrompts++ < 2 ? platform::OK : platform::Cancel;
    return platform::OK;
  }
  // Every folder question leads to disk B, so secondDisk must be set before the restore starts.
  std::optional<QString> chooseFolder(const QString&, const QString&) override {
    return QString::fromStdString(secondDisk);
  }
};

class View final : public BackupView {
 public:
  void setStatus(const QString&) override {}
  void showStatus(bool) override {}
  void setProgressMax(int) override {}
  void setProgress(int) override {}
  void showProgress(bool) override {}
  void setStartEnabled(bool) override {}
  void setDirectionItemEnabled(bool) override {}
  void showBackupPath(const std::string&) override {}
  void returnToFirstDrive() override {}
  void doEvents() override {}
};

using Listing = std::map<std::string, std::string>;
// Takes one folder level, keyed by name, so two listings are equal only when names and bytes both
// match. A file that cannot be opened and an entry that is not a regular file get marker texts, so
// their coming or going still shows.
Listing listing(const std::string& dir) {
  Listing out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    out[name] = e.is_regular_file() ? fuzz::readBytes(e.path().string()).value_or("<unreadable>") : "<other>";
  }
  return out;
}

// The media lie beside the scratch folder, not in it, so clearing the program folder or listing it
// never touches them.
const std::string& mediaRoot() {
  static const std::string root = [] {
    std::string r = fuzz::scratchFolder() + ".media";
    fs::create_directories(r);
    // The path is built again from scratchFolder() because root is already destroyed when this
    // handler runs, while the scratch folder's name never is.
    std::atexit([] { std::error_code ec; fs::remove_all(fuzz::scratchFolder() + ".media", ec); });
    return r;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Byte 0 picks the restore and bytes 1 and 2 give the lengths of the two information files, each
  // cut to what is left. With 53 bytes and lengths 10 and 200, info1 takes 10 of the remaining 50,
  // info2 the other 40, and bytes is empty.
  if (size < 3) return 0;
  const int mode = data[0] % 4;
  std::string_view rest = fuzz::bytesOf(data + 3, size - 3);
  const std::string info1(rest.substr(0, std::min<size_t>(data[1], rest.size())));
  rest.remove_prefix(info1.size());
  const std::string info2(rest.substr(0, std::min<size_t>(data[2], rest.size())));
  rest.remove_prefix(info2.size());
  const std::string bytes(rest);

  // The program folder's sets as they stand before the restore.
  fuzz::clearScratchFolder();
  const std::string& program = fuzz::scratchFolder();
  // All the sets are laid down whatever the mode, so an unfinished restore that touched another
  // book's or another kind's files is caught as well.
  for (int book : {1, 3}) {
    for (const auto& n : recipeIndexNames(book)) fuzz::writeBytes(program + "/" + n, "old index " + n);
    fuzz::writeBytes(program + "/" + recipe_card::recipeDataFileName(book), "old data");
  }
  fuzz::writeBytes(program + "/" + yearFileName(2026), "old year");
  for (const char* n : {"EmerE1.Fil", "EmerE3.Fil", "EmerE4.Fil"}) fuzz::writeBytes(program + "/" + n, "old");

  // Two disks.
  fs::remove_all(mediaRoot());
  // create_directories makes the missing parents too, which brings back the media root just
  // removed.
  const std::string a = mediaRoot() + "/A", b = mediaRoot() + "/B";
  fs::create_directories(a);
  fs::create_directories(b);
  auto put = [](const std::string& dir, const std::string& name, const std::string& content) {
    fuzz::writeBytes(dir + "/" + name, content);
  };
  const int book = mode == 1 ? 1 : 3;
  switch (mode) {
    case 0:
    case 1:
      // The index files go on disk A only, each with at most the first 40 bytes of the data part.
      for (const auto& n : recipeIndexNames(book)) put(a, n, bytes.substr(0, 40));
      put(a, recipeInfoName(book), info1);
      put(b, recipeInfoName(book), info2);
      put(a, "Recipe2.bk" + std::to_string(book), bytes);
      put(b, "Recipe2.bk" + std::to_string(book), bytes);
      if (book == 1) put(b, "Recipe2.bk2", bytes);
      break;
    case 2:
      put(a, yearInfoName(2026), info1);
      put(b, yearInfoName(2026), info2);
      put(a, yearBackupName(2026), bytes);
      put(b, yearBackupName(2026), bytes);
      break;
    default:
      // Here the three input parts serve as the storage files themselves, and disk B stays empty.
      put(a, "EmerE1.EmE", info1);
      put(a, "EmerE3.EmE", info2);
      put(a, "EmerE4.EmE", bytes);
      break;
  }
  // Taken once everything is laid out and before the restore, as these are what the checks below
  // compare with.
  const Listing programBefore = listing(program), aBefore = listing(a), bBefore = listing(b);

  User user;
  user.secondDisk = b;
  platform::setDesktop(&user);
  View view;
  StepContext c;
  c.view = &view;
  c.BackupPath = a + "/";
  c.cookbook = book;
  c.PlanYear = 2026;
  Outcome outcome;
  switch (mode) {
    case 0:
    case 1: outcome = RestoreRecipes(c); break;
    case 2: outcome = RestoreMenuYear(c); break;
    default: outcome = RestoreStorageFiles(c, *storageSet(16)); break;
  }
  // The desktop was set by pointer to a local, so it is taken back before user goes out of scope.
  platform::setDesktop(nullptr);

  FUZZ_CHECK(listing(a) == aBefore);
  FUZZ_CHECK(listing(b) == bBefore);
  const Listing programAfter = listing(program);
  // Every outcome but Completed is held to the same rule, and a leftover temporary file counts as
  // a change too.
  if (outcome != Outcome::Completed) {
    FUZZ_CHECK(programAfter == programBefore);
  } else {
    for (const auto& [name, content] : programAfter) {
      FUZZ_CHECK(name[0] != '~');
      FUZZ_CHECK(name.find(".tmp~") == std::string::npos);
    }
  }
  // Runs after either outcome, standing for the next start: recovery must leave the folder as the
  // restore left it.
  platform::recoverFolder(program);
  FUZZ_CHECK(listing(program) == programAfter);
  return 0;
}
