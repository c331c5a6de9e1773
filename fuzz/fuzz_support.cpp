/*
 * Keeps one scratch folder for the process and reads and writes files with plain system calls,
 * ending the run through fail when the folder or a file cannot be used. The folder is made the
 * first time a function needs its path, so callers have no set-up step. Apart from this,
 * recipeFields works out where the members of a record lie, and paddedRecord uses such a list to
 * build the record a round trip is expected to give.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/program_folder.h"

namespace fs = std::filesystem;

namespace fuzz {

void fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  // abort runs no exit handlers, so the scratch folder of a failed run stays on disk.
  std::abort();
}

namespace {
std::string makeScratch() {
  std::string base;
  if (const char* env = std::getenv("TAV_FUZZ_SCRATCH"); env && *env) {
    base = env;
  } else if (access("/dev/shm", W_OK) == 0) {
    base = "/dev/shm";  // no disk writes for the many small files and syncs
  } else {
    base = fs::temp_directory_path().string();
  }
  // mkdtemp writes a unique ending over the six X's in place, so processes running side by side
  // get separate folders. It makes no parent folders, so a base named in the environment must
  // already exist.
  std::string templ = base + "/tavolette-fuzz-XXXXXX";
  if (!mkdtemp(templ.data())) fail("a scratch folder can be made", __FILE__, __LINE__);
  return templ;
}
}  // namespace

const std::string& scratchFolder() {
  // Never destroyed: the exit handler still needs the name after the
  // program's own statics are gone.
  static const std::string* dir = [] {
    auto* d = new std::string(makeScratch());
    std::atexit([] {
      // With an error code, a failed removal does not throw during exit.
      std::error_code ec;
      fs::remove_all(*dir, ec);
    });
    platform::setProgramFolder(*d);
    return d;
  }();
  return *dir;
}

void clearScratchFolder() {
  // Only the contents go; the folder itself stays, so the program folder set earlier remains
  // valid.
  for (const auto& e : fs::directory_iterator(scratchFolder())) fs::remove_all(e.path());
}

std::string scratchFile(std::string_view name) { return scratchFolder() + "/" + std::string(name); }

std::vector<std::string> scratchEntries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(scratchFolder()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void writeBytes(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("a scratch file can be written", __FILE__, __LINE__);
  size_t done = 0;
  // write may take fewer bytes than asked, so it is repeated from where it stopped. Empty input
  // skips the loop and leaves an empty file.
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w <= 0) fail("a scratch file can be written", __FILE__, __LINE__);
    done += static_cast<size_t>(w);
  }
  ::close(fd);
}

std::optional<std::string> readBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A file that cannot be opened gives nothing, while an empty file gives an empty string. A read
  // error later on ends the run instead of returning part of the content.
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[1 << 14];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) fail("a scratch file can be read", __FILE__, __LINE__);
    if (r == 0) break;
    out.append(buf, static_cast<size_t>(r));
  }
  ::close(fd);
  return out;
}

std::vector<std::pair<int, int>> recipeFields(int lines, int directionsWidth) {
  std::vector<std::pair<int, int>> fields;
  int at = 0;
  // Each call places count members one after another from the running offset, so the order of the
  // calls is the layout. With 2 lines and a directions width of 100, amounts start at 0 and 5,
  // directions at 10, oven temperature at 110, measures at 114 and 124, and the record ends at
  // 245.
  auto add = [&](int width, int count) {
    for (int i = 0; i < count; ++i, at += width) fields.emplace_back(at, width);
  };
  add(5, lines);              // amounts
  add(directionsWidth, 1);    // directions
  add(4, 1);                  // oven temperature
  add(10, lines);             // measures
  add(35, lines);             // ingredients
  add(5, 1);                  // yield amount
  add(20, 1);                 // cooking time
  add(11, 1);                 // yield unit
  add(5, 1);                  // slot marker
  return fields;
}

std::string paddedRecord(std::string_view bytes, int recordLength,
                         const std::vector<std::pair<int, int>>& fields) {
  std::string r(bytes.substr(0, static_cast<size_t>(recordLength)));
  r.resize(static_cast<size_t>(recordLength), '\0');
  // Works back from each member's end and stops at the first other byte, so a zero byte inside the
  // text is kept: "a\0b\0" becomes "a\0b ". Every member must lie within recordLength, as the
  // offsets are not checked.
  for (auto [at, width] : fields) {
    int end = at + width;
    while (end > at && (r[end - 1] == ' ' || r[end - 1] == '\0')) r[--end] = ' ';
  }
  return r;
}

}  // namespace fuzz
