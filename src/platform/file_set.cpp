#include "platform/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/program_folder.h"

namespace platform {
namespace {

constexpr std::string_view kMoving = "MOVING";
constexpr std::string_view kPlacing = "PLACING";
// A journal names at most a few dozen files; anything longer is not one we wrote.
constexpr size_t kJournalLimit = size_t{1} << 16;

struct Entry {
  std::string live, temp, aside;  // bare names in the folder
};

std::string baseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string journalText(std::string_view state, const std::vector<Entry>& entries) {
  std::string out(state);
  out += '\n';
  for (const auto& e : entries) out += e.live + '\t' + e.temp + '\t' + e.aside + '\n';
  return out;
}

// The journal's state and entries; false when there is none or it is not one
// this program wrote (its names are checked, never trusted as paths).
bool readJournal(const std::string& folder, std::string& state, std::vector<Entry>& entries) {
  bool more = false;
  auto bytes = readRegularFile(folder + "/" + std::string(kSetJournalName), kJournalLimit, &more);
  if (!bytes || more) return false;
  std::string_view rest = *bytes;
  auto line = [&rest]() {
    auto nl = rest.find('\n');
    std::string_view l = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    return l;
  };
  state = std::string(line());
  if (state != kMoving && state != kPlacing) return false;
  while (!rest.empty()) {
    std::string_view l = line();
    auto t1 = l.find('\t');
    auto t2 = t1 == std::string_view::npos ? t1 : l.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) return false;
    Entry e{std::string(l.substr(0, t1)), std::string(l.substr(t1 + 1, t2 - t1 - 1)),
            std::string(l.substr(t2 + 1))};
    if (!isSafeBareName(e.live) || !isSafeBareName(e.temp) || !isSafeBareName(e.aside)) return false;
    entries.push_back(std::move(e));
  }
  return true;
}

// Renames without the fault hook: the way back from a failed step.
bool rawRename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

// Puts the folder back as the journal's state says: before every new file
// was in place the old set returns, after it the new set is finished.
void settleJournal(const std::string& folder) {
  const std::string journal = folder + "/" + std::string(kSetJournalName);
  std::string state;
  std::vector<Entry> entries;
  if (!pathTaken(journal)) return;
  if (readJournal(folder, state, entries)) {
    for (const auto& e : entries) {
      const std::string live = folder + "/" + e.live, temp = folder + "/" + e.temp,
                        aside = folder + "/" + e.aside;
      if (state == kMoving) {
        if (pathTaken(aside) && !pathTaken(live)) rawRename(aside, live);
        ::unlink(temp.c_str());
      } else {
        if (pathTaken(temp)) rawRename(temp, live);
        ::unlink(aside.c_str());
      }
    }
    (void)syncFolder(folder);
  }
  ::unlink(journal.c_str());
  (void)syncFolder(folder);
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The process number of a temporary "NAME.tmp~PID"; 0 for another name.
long tempOwner(std::string_view name) {
  auto at = name.rfind(".tmp~");
  if (at == std::string_view::npos) return 0;
  std::string_view digits = name.substr(at + 5);
  if (digits.empty() || digits.size() > 9) return 0;
  long pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

}  // namespace

std::string whyNotReplaceable(const std::string& path) {
  struct stat st{};
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "is a folder";
  return "is not a regular file";
}

IoResult replaceFileSet(const std::string& folder, const std::vector<SetMember>& members,
                        std::string* refused) {
  if (refused) refused->clear();
  // A set cut short earlier is settled before another starts.
  settleJournal(folder);
  std::vector<Entry> entries;
  for (const auto& m : members) {
    Entry e;
    e.live = matchNameInFolder(folder, m.name);
    e.temp = baseName(m.tempPath);
    e.aside = "~" + e.live + ".old";
    if (!isSafeBareName(e.live) || !isSafeBareName(e.temp)) return IoResult::failure("Cannot replace " + m.name);
    const std::string why = whyNotReplaceable(folder + "/" + e.live);
    if (!why.empty()) {
      if (refused) *refused = e.live;
      return IoResult::failure(e.live + " " + why);
    }
    struct stat st{};
    if (lstat((folder + "/" + e.temp).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      return IoResult::failure("Cannot read " + e.temp);
    ::unlink((folder + "/" + e.aside).c_str());
    entries.push_back(std::move(e));
  }
  const std::string journal = folder + "/" + std::string(kSetJournalName);
  auto path = [&folder](const std::string& name) { return folder + "/" + name; };

  if (auto w = writeFileAtomic(journal, journalText(kMoving, entries)); !w) {
    ::unlink(journal.c_str());
    return w;
  }
  // The old files aside; a failure puts back those already moved.
  std::vector<const Entry*> moved;
  auto undoMoves = [&](IoResult why) {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) rawRename(path((*it)->aside), path((*it)->live));
    (void)syncFolder(folder);
    ::unlink(journal.c_str());
    (void)syncFolder(folder);
    return why;
  };
  for (const auto& e : entries) {
    if (!pathTaken(path(e.live))) continue;
    if (auto r = renameFile(path(e.live), path(e.aside)); !r) return undoMoves(r);
    moved.push_back(&e);
  }
  if (auto r = syncFolder(folder); !r) return undoMoves(r);
  if (auto w = writeFileAtomic(journal, journalText(kPlacing, entries)); !w) return undoMoves(w);

  // The new files in place. A failure takes back those placed and the old
  // files return; a kill from here on finishes the new set at the next start.
  std::vector<const Entry*> placed;
  for (const auto& e : entries) {
    if (auto r = renameFile(path(e.temp), path(e.live)); !r) {
      bool back = true;
      for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        back = rawRename(path((*it)->live), path((*it)->temp)) && back;
      if (back) return undoMoves(r);
      (void)syncFolder(folder);
      return r;  // the journal finishes the new set at the next start
    }
    placed.push_back(&e);
  }
  (void)syncFolder(folder);
  for (const auto* e : moved) ::unlink(path(e->aside).c_str());
  ::unlink(journal.c_str());
  (void)syncFolder(folder);
  return {};
}

IoResult writeFileSet(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files,
                      std::string* refused) {
  if (refused) refused->clear();
  std::vector<SetMember> members;
  auto removeTemps = [&members] {
    for (const auto& m : members) ::unlink(m.tempPath.c_str());
  };
  for (const auto& [name, bytes] : files) {
    const std::string live = matchNameInFolder(folder, name);
    if (!isSafeBareName(live)) return IoResult::failure("Cannot write " + name);
    // A target that cannot be replaced is refused before anything is written.
    const std::string why = whyNotReplaceable(folder + "/" + live);
    if (!why.empty()) {
      removeTemps();
      if (refused) *refused = live;
      return IoResult::failure(live + " " + why);
    }
    members.push_back({name, folder + "/" + live + ".tmp~" + std::to_string(getpid())});
    IoResult why2;
    auto f = RecordFile::open(members.back().tempPath, 1, RecordFile::Mode::New, &why2);
    IoResult w = f ? IoResult{} : why2;
    if (w && !bytes.empty()) w = f->writeRecords(1, bytes);
    if (w) w = f->sync();
    if (!w) {
      f.reset();
      removeTemps();
      return w;
    }
  }
  IoResult r = replaceFileSet(folder, members, refused);
  if (!r) removeTemps();
  return r;
}

void recoverFolder(const std::string& folder) {
  settleJournal(folder);
  std::vector<std::string> leftovers;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string_view name = e->d_name;
      struct stat st{};
      if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
      bool doomed = name.size() > 1 && name[0] == '~' && endsWith(name, ".restoring");
      if (const long pid = tempOwner(name); pid > 0 && pid != static_cast<long>(getpid()))
        doomed = kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
      if (doomed) leftovers.emplace_back(name);
    }
    closedir(d);
  }
  for (const auto& n : leftovers) ::unlink((folder + "/" + n).c_str());
  if (!leftovers.empty()) (void)syncFolder(folder);
}

}  // namespace platform
