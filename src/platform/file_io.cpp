/*
 * Reads, writes, copies and replaces files through POSIX calls and reports a failure through
 * errno, which describe turns into the text of an IoResult. A fault hook can force a failure at
 * the main steps, and writeAll also holds writes to a capacity set for a folder; both settings are
 * shared by the whole process. Whole-file saves fill a temporary file beside the target and take
 * its name by rename. RecordFile instead changes fixed-length records in place: write takes a
 * snapshot first and restores it on failure, while writeRecords keeps the whole records that got
 * through.
 */
#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <new>

namespace platform {
namespace {

FaultHook& hook() {
  static FaultHook h;
  return h;
}

// The key is the folder's text, not its inode: roomFor looks up exactly what folderOf returns, so
// a limit set under another spelling of the same folder does not apply.
std::map<std::string, int64_t>& capacities() {
  static std::map<std::string, int64_t> c;
  return c;
}

// Stops at one character so that the root stays "/". "/a/b//" becomes "/a/b", the form in which
// folderOf names the folder of "/a/b/file".
std::string withoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// Callers write injected(...) || call, so a true answer skips the real system call and leaves EIO
// in errno for describe to report.
bool injected(FileOp op, const std::string& path) {
  if (hook() && hook()(op, path)) {
    errno = EIO;
    return true;
  }
  return false;
}

// Reads errno, so it has to run before any close or unlink of the cleanup, which could overwrite
// the cause.
std::string describe(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// A bare name lies in ".", and "/a" gives "/" where a plain cut at the slash would give an empty
// text.
std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes without the fault hook: the undo of a failed write, which puts back
// bytes inside the old length and so needs no new space.
bool rawWriteAll(int fd, std::string_view bytes, off_t offset) {
  size_t done = 0;
  while (done < bytes.size()) {
    // pwrite may take fewer bytes than asked, so each round goes on from `done`.
    ssize_t w = pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) return false;
    done += static_cast<size_t>(w);
  }
  return true;
}

// The bytes a write from `offset` may still put into the file before the
// folder's set capacity is reached; unlimited without one.
int64_t roomFor(int fd, off_t offset, const std::string& path) {
  if (capacities().empty()) return INT64_MAX;
  auto it = capacities().find(folderOf(path));
  if (it == capacities().end()) return INT64_MAX;
  int64_t used = 0;
  // Adds up the lengths of the regular files directly in the folder. Subfolders and links count
  // nothing; a temporary file beside its target does count.
  if (DIR* d = opendir(it->first.c_str())) {
    while (dirent* e = readdir(d)) {
      struct stat st{};
      if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        used += st.st_size;
    }
    closedir(d);
  }
  // Overwriting the file's own bytes needs no new space, so its size is added back. With a
  // capacity of 1000, 900 bytes used and 300 of them in this file, a write at offset 250 has room
  // for 300 + 100 - 250 = 150 bytes.
  struct stat own{};
  const int64_t size = fstat(fd, &own) == 0 ? own.st_size : 0;
  const int64_t free = std::max<int64_t>(0, it->second - used);
  return std::max<int64_t>(0, size + free - offset);
}

// Writes at a given offset and leaves the descriptor's file position alone. After a failure
// `*written` still tells how many bytes from the start of `bytes` went in, which writeRecords
// needs to find the whole records.
bool writeAll(int fd, std::string_view bytes, off_t offset, const std::string& path,
              size_t* written = nullptr) {
  // The hook is asked before each chunk of 64 KiB, so a test can make a long write fail in the
  // middle and not just at its start.
  constexpr size_t kChunk = 1 << 16;
  size_t done = 0;
  if (written) *written = 0;
  // A folder given a capacity takes what fits, then refuses.
  const int64_t room = roomFor(fd, offset, path);
  // With room for 300 of 500 bytes, `bytes` shrinks to the first 300, the loop writes them, and
  // `full` then turns the result into a failure.
  const bool full = room < static_cast<int64_t>(bytes.size());
  if (full) bytes = bytes.substr(0, static_cast<size_t>(room));
  while (done < bytes.size()) {
    size_t n = std::min(kChunk, bytes.size() - done);
    if (injected(FileOp::Write, path)) {
      // A full disk takes what fits before it refuses.
      if (rawWriteAll(fd, bytes.substr(done, n / 2), offset + static_cast<off_t>(done)) && written)
        *written = done + n / 2;
      // Replaces the EIO that injected left, so a forced write failure reads as a full disk.
      errno = ENOSPC;
      return false;
    }
    ssize_t w = pwrite(fd, bytes.data() + done, n, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A return of zero sets no errno, so one is given here; without it describe would report a
    // stale cause.
    if (w == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(w);
    if (written) *written = done;
  }
  if (full) {
    errno = ENOSPC;
    return false;
  }
  return true;
}

// Meeting the end of the file is a success with `got` below `n`. The caller decides what that
// means: readRecords fills the rest with zeros, snapshot refuses.
bool readAt(int fd, char* buf, size_t n, off_t offset, size_t& got) {
  got = 0;
  while (got < n) {
    ssize_t r = pread(fd, buf + got, n - got, offset + static_cast<off_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  return true;
}

// Opens a regular file for reading: a link is not followed (unless
// `followLink`) and a fifo does not block. -1 with errno set; EINVAL with
// *notAFile for another kind.
int openRegular(const std::string& path, bool* notAFile = nullptr, bool followLink = false) {
  if (notAFile) *notAFile = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) return -1;
  struct stat st{};
  // The kind is checked on the open descriptor and not on the path, so the file that was checked
  // is the one that gets read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (notAFile) *notAFile = true;
    // Set after the close, which could change errno.
    errno = EINVAL;
    return -1;
  }
  return fd;
}
}  // namespace

void setFaultHook(FaultHook h) { hook() = std::move(h); }

void setFolderCapacity(const std::string& folder, int64_t bytes) {
  const std::string dir = withoutTrailingSlash(folder);
  // A negative value lifts the limit, while 0 is a limit of its own: files there can be
  // overwritten within their length but cannot grow.
  if (bytes < 0)
    capacities().erase(dir);
  else
    capacities()[dir] = bytes;
}

void clearFolderCapacities() { capacities().clear(); }

// stat follows links, so a link to a regular file counts as a file and a link to nothing does not.
bool fileExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat looks at the name itself, so a link that points to nothing, a folder or a fifo takes the
// path as well.
bool pathTaken(const std::string& path) {
  struct stat st{};
  return lstat(path.c_str(), &st) == 0;
}

namespace {

// Reads up to `maxBytes` of an open file into `out`; *more is set when the file goes on.
bool readUpTo(int fd, const std::string& path, size_t maxBytes, std::string& out, bool* more) {
  if (injected(FileOp::Read, path)) return false;
  struct stat st{};
  // The length only sizes the first buffer, within the bound; a file that
  // turns out longer grows it in steps, up to the bound.
  const size_t hint = fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  try {
    out.clear();
    size_t have = 0;
    size_t want = std::min(hint, maxBytes);
    // Each round fills the buffer up to `want`. If the file said 100 bytes but holds 10000, the
    // first round reads 100, the probe adds 4096, and `want` becomes 4196 + 65536 = 69732; the
    // next round stops at 10000 and the final resize trims the buffer.
    for (;;) {
      out.resize(want);
      while (have < want) {
        ssize_t r = ::read(fd, out.data() + have, want - have);
        if (r < 0) {
          if (errno == EINTR) continue;
          out.resize(have);
          return false;
        }
        if (r == 0) break;
        have += static_cast<size_t>(r);
      }
      // A short round has met the end, and `want` at `maxBytes` has met the bound. Otherwise the
      // buffer was filled exactly, and a small probe finds out whether the file ends there before
      // the string is made any larger.
      if (have < want || want == maxBytes) break;
      // Longer than it said: is there more?
      char probe[1 << 12];
      ssize_t r;
      do r = ::read(fd, probe, std::min(sizeof probe, maxBytes - have));
      while (r < 0 && errno == EINTR);
      if (r < 0) return false;
      if (r == 0) break;
      out.resize(have);
      out.append(probe, static_cast<size_t>(r));
      have += static_cast<size_t>(r);
      want = std::min(maxBytes, std::max(have + (1 << 16), have * 2));
    }
    out.resize(have);
    if (more) {
      *more = false;
      // Only a result of exactly `maxBytes` can have more behind it, so one further byte is tried.
      if (have == maxBytes) {
        char probe;
        ssize_t r;
        do r = ::read(fd, &probe, 1);
        while (r < 0 && errno == EINTR);
        *more = r > 0;
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    // A fresh string lets go of the large buffer, which clear() may keep. Running out of memory
    // thus reaches the caller as an ordinary failure with ENOMEM.
    out = std::string();
    errno = ENOMEM;
    return false;
  }
}

}  // namespace

// Refuses a long file instead of cutting it: one byte over `maxBytes` gives nothing, with EFBIG,
// while exactly `maxBytes` passes. readFileHead hands back the first part in the same case.
std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes) {
  if (injected(FileOp::Open, path)) return std::nullopt;
  int fd = openRegular(path, nullptr, /*followLink=*/true);
  if (fd < 0) return std::nullopt;
  std::string out;
  bool more = false;
  const bool ok = readUpTo(fd, path, maxBytes, out, &more);
  ::close(fd);
  if (!ok) return std::nullopt;
  if (more) {
    errno = EFBIG;
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> readFileHead(const std::string& path, size_t maxBytes, bool* more) {
  std::string out;
  if (!readFileInto(path, out, maxBytes, more)) return std::nullopt;
  return out;
}

bool readFileInto(const std::string& path, std::string& out, size_t maxBytes, bool* more) {
  if (more) *more = false;
  // Emptied before anything can fail, so the caller's string never keeps bytes of an earlier file.
  // After a read error it may hold the part already read.
  out.clear();
  if (injected(FileOp::Open, path)) return false;
  int fd = openRegular(path, nullptr, /*followLink=*/true);
  if (fd < 0) return false;
  const bool ok = readUpTo(fd, path, maxBytes, out, more);
  ::close(fd);
  return ok;
}

namespace {
// Device and inode tell which file it is; size and change time tell whether it may have been
// altered. The change time is joined into nanoseconds, so 2 s and 5 ns become 2000000005. Renaming
// a file or changing its permissions can move this time too, not just a write.
FileStamp stampOf(const struct stat& st) {
  FileStamp s;
  s.device = static_cast<uint64_t>(st.st_dev);
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.size = st.st_size;
  s.changeTimeNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return s;
}
}  // namespace

std::optional<FileStamp> fileStamp(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return stampOf(st);
}

// The order matters: write, flush, close, rename, then flush the folder. Until the rename the old
// file stands untouched, so a failure before it costs only the temporary file. Renaming before the
// flush could leave the name on a file whose bytes never reached the disk. The temporary file lies
// in the same folder because rename does not work across file systems.
IoResult writeFileAtomic(const std::string& path, std::string_view bytes) {
  const std::string dir = folderOf(path);
  std::string tmp = path + ".tmp~" + std::to_string(getpid());
  // A folder, a fifo or a device is no file to replace; a link is replaced
  // by the rename, never written through.
  struct stat target{};
  if (lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
    // The lstat succeeded and left no cause in errno, so one is chosen here for the message.
    errno = S_ISDIR(target.st_mode) ? EISDIR : EINVAL;
    return IoResult::failure(describe("Not a file:", path));
  }
  if (injected(FileOp::Open, tmp)) return IoResult::failure(describe("Cannot create", tmp));
  // Keep the old file's permissions where there is one.
  mode_t mode = 0666;
  struct stat st{};
  // stat follows a link, so a file that replaces a link asks for the permissions of the link's
  // target. The mask drops the bits that tell the kind of file.
  if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
  ::unlink(tmp.c_str());
  // A leftover under this name was unlinked just before, so O_EXCL succeeds only when this call
  // makes the file itself.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return IoResult::failure(describe("Cannot create", tmp));
  auto fail = [&](const char* what) {
    // The message is built while errno still holds the cause. `fd` is -1 once the file has been
    // closed, so no descriptor is closed twice.
    IoResult r = IoResult::failure(describe(what, path));
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return r;
  };
  if (!writeAll(fd, bytes, 0, tmp)) return fail("Cannot write");
  if (injected(FileOp::Sync, tmp) || fsync(fd) != 0) return fail("Cannot flush");
  if (::close(fd) != 0) {
    // A descriptor must not be closed again after close has reported an error, and -1 keeps `fail`
    // from doing so.
    fd = -1;
    return fail("Cannot close");
  }
  fd = -1;
  if (injected(FileOp::Rename, path) || ::rename(tmp.c_str(), path.c_str()) != 0)
    return fail("Cannot replace");
  // The rename itself must reach the disk too.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    // The result is not looked at: the new file already stands under its name, so there is nothing
    // left to undo.
    fsync(dfd);
    ::close(dfd);
  }
  return {};
}

// A missing file is a failure here, unlike in copyFile, which accepts ENOENT for its target. A
// link is deleted itself, not what it points to.
IoResult removeFile(const std::string& path) {
  if (injected(FileOp::Remove, path) || ::unlink(path.c_str()) != 0)
    return IoResult::failure(describe("Cannot delete", path));
  return {};
}

// Deletes `to` and makes it anew, so a link there is never written through. Once the deletion is
// done, a failure leaves nothing at `to`: the old file is gone and `fail` removes the partial
// copy. A link as the source is refused.
IoResult copyFile(const std::string& from, const std::string& to) {
  if (injected(FileOp::Open, from)) return IoResult::failure(describe("Cannot open", from));
  bool notAFile = false;
  int in = openRegular(from, &notAFile);
  if (in < 0) return IoResult::failure(describe(notAFile ? "Not a file:" : "Cannot open", from));
  // ENOENT means there was nothing to delete and the copy goes on. A forced fault sets EIO, so it
  // is not mistaken for that case.
  if ((injected(FileOp::Remove, to) || ::unlink(to.c_str()) != 0) && errno != ENOENT) {
    ::close(in);
    return IoResult::failure(describe("Cannot delete", to));
  }
  if (injected(FileOp::Open, to)) {
    ::close(in);
    return IoResult::failure(describe("Cannot create", to));
  }
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (out < 0) {
    ::close(in);
    return IoResult::failure(describe("Cannot create", to));
  }
  auto fail = [&](const char* what, const std::string& path) {
    IoResult r = IoResult::failure(describe(what, path));
    ::close(in);
    if (out >= 0) ::close(out);
    ::unlink(to.c_str());
    return r;
  };
  std::string buf(size_t{1} << 20, '\0');
  off_t at = 0;
  for (;;) {
    if (injected(FileOp::Read, from)) return fail("Cannot read", from);
    ssize_t r = ::read(in, buf.data(), buf.size());
    if (r < 0) {
      if (errno == EINTR) continue;
      return fail("Cannot read", from);
    }
    if (r == 0) break;
    if (!writeAll(out, std::string_view(buf.data(), static_cast<size_t>(r)), at, to))
      return fail("Cannot write", to);
    // writeAll takes explicit offsets, so the place in the target is carried along here.
    at += r;
  }
  if (injected(FileOp::Sync, to) || fsync(out) != 0) return fail("Cannot flush", to);
  const int closed = ::close(out);
  // Cleared before the result is tested, so that `fail` does not close the descriptor again.
  out = -1;
  if (closed != 0) return fail("Cannot close", to);
  ::close(in);
  return {};
}

// Differs from readFileHead in refusing a link as the last part of the path.
std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes, bool* more) {
  if (more) *more = false;
  if (injected(FileOp::Open, path)) return std::nullopt;
  int fd = openRegular(path);
  if (fd < 0) return std::nullopt;
  std::string out;
  const bool ok = readUpTo(fd, path, maxBytes, out, more);
  ::close(fd);
  if (!ok) return std::nullopt;
  return out;
}

IoResult syncFolder(const std::string& folder) {
  if (injected(FileOp::Sync, folder)) return IoResult::failure(describe("Cannot flush", folder));
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return IoResult::failure(describe("Cannot open", folder));
  const bool ok = fsync(dfd) == 0 || errno == EINVAL;  // some file systems cannot flush a folder
  ::close(dfd);
  if (!ok) return IoResult::failure(describe("Cannot flush", folder));
  return {};
}

// Compares device and inode, so two spellings of one folder match, and so do a link and its
// target. An empty path or a missing folder matches nothing, not even itself.
bool sameFolder(const std::string& a, const std::string& b) {
  struct stat sa{}, sb{};
  return !a.empty() && !b.empty() && stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 &&
         S_ISDIR(sa.st_mode) && S_ISDIR(sb.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A file already at `to` is replaced. The hook is asked about `to`, while the message names
// `from`.
IoResult renameFile(const std::string& from, const std::string& to) {
  if (injected(FileOp::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
    return IoResult::failure(describe("Cannot rename", from));
  return {};
}

// ---- RecordFile ----

namespace {
// Puts a regular file holding what the link at `path` showed in its place
// (an empty one when it showed nothing and `createMissing`); the place the
// link pointed to is only read.
IoResult replaceLinkByCopy(const std::string& path, bool createMissing) {
  std::string bytes;
  // Opened without O_NOFOLLOW on purpose, since the content behind the link is wanted.
  int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // ENOENT means that the link leads nowhere. With `createMissing` the function goes on with `in`
  // at -1, skips the copying and puts an empty file in place of the link.
  if (in < 0 && !(errno == ENOENT && createMissing)) return IoResult::failure(describe("Cannot open", path));
  const std::string tmp = path + ".tmp~" + std::to_string(getpid());
  ::unlink(tmp.c_str());
  int out = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  auto fail = [&](const char* what, const std::string& p) {
    IoResult r = IoResult::failure(describe(what, p));
    if (in >= 0) ::close(in);
    if (out >= 0) ::close(out);
    ::unlink(tmp.c_str());
    return r;
  };
  if (out < 0) return fail("Cannot create", tmp);
  if (in >= 0) {
    struct stat st{};
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
      errno = EINVAL;
      return fail("Not a file:", path);
    }
    std::string buf(size_t{1} << 20, '\0');
    off_t at = 0;
    for (;;) {
      ssize_t r = ::read(in, buf.data(), buf.size());
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return fail("Cannot read", path);
      if (r == 0) break;
      if (!writeAll(out, std::string_view(buf.data(), static_cast<size_t>(r)), at, tmp))
        return fail("Cannot write", tmp);
      at += r;
    }
  }
  if (injected(FileOp::Sync, tmp) || fsync(out) != 0) return fail("Cannot flush", tmp);
  // rename acts on the name, so it replaces the link itself and leaves the link's target as it
  // was.
  if (injected(FileOp::Rename, path) || ::rename(tmp.c_str(), path.c_str()) != 0) return fail("Cannot replace", path);
  if (in >= 0) ::close(in);
  ::close(out);
  (void)syncFolder(folderOf(path));
  return {};
}
}  // namespace

std::optional<RecordFile> RecordFile::open(const std::string& path, int recordLength, Mode mode,
                                           IoResult* why) {
  auto fail = [&](const char* what) -> std::optional<RecordFile> {
    if (why) *why = IoResult::failure(describe(what, path));
    return std::nullopt;
  };
  // recordCount and writeRecords divide by the length, so zero must not get into an object.
  if (recordLength <= 0 || path.empty()) {
    errno = EINVAL;
    return fail("Cannot open");
  }
  if (injected(FileOp::Open, path)) return fail("Cannot open");
  // Never creates or changes anything: the object is marked as not writable, and a link is refused
  // instead of being replaced by a copy.
  if (mode == Mode::ReadRegular) {
    bool notAFile = false;
    int fd = openRegular(path, &notAFile);
    if (fd < 0) return fail(notAFile ? "Not a file:" : "Cannot open");
    if (why) *why = {};
    return RecordFile(fd, recordLength, false, path, false);
  }
  if (mode == Mode::New) {
    // Starts from an empty file: the old name is deleted first, and a missing one is fine. O_EXCL
    // then fails if something else has taken the name in between.
    if ((injected(FileOp::Remove, path) || ::unlink(path.c_str()) != 0) && errno != ENOENT)
      return fail("Cannot delete");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return fail("Cannot create");
    if (why) *why = {};
    return RecordFile(fd, recordLength, true, path, true);
  }
  struct stat link{};
  if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    // Writes never go through a link: it becomes a file of its own, holding
    // what the link showed.
    if (auto r = replaceLinkByCopy(path, mode == Mode::Create); !r) {
      if (why) *why = r;
      return std::nullopt;
    }
  }
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  bool created = false;
  // An existing file is tried first and a new one made only on ENOENT, so `created` is true just
  // when this call made the file. sync relies on that.
  if (fd < 0 && errno == ENOENT && mode == Mode::Create) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    created = fd >= 0;
  }
  bool writable = true;
  // A file that may only be read still opens. write and writeRecords then refuse with EACCES
  // before they touch it.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    writable = false;
  }
  if (fd < 0) return fail(errno == EISDIR ? "Not a file:" : "Cannot open");
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return fail("Not a file:");
  }
  if (why) *why = {};
  return RecordFile(fd, recordLength, writable, path, created);
}

// Takes over `fd`; from here on the object closes it.
RecordFile::RecordFile(int fd, int length, bool writable, std::string path, bool created)
    : fd_(fd), length_(length), writable_(writable), created_(created), path_(std::move(path)) {}

RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(o.fd_), length_(o.length_), writable_(o.writable_), created_(o.created_), path_(std::move(o.path_)) {
  // The descriptor has one owner, and -1 keeps the moved-from object's destructor from closing it.
  o.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
  // Without this test a move onto itself would close the file and leave fd_ at -1.
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    length_ = o.length_;
    writable_ = o.writable_;
    created_ = o.created_;
    path_ = std::move(o.path_);
    o.fd_ = -1;
  }
  return *this;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

int64_t RecordFile::sizeInBytes() const {
  struct stat st{};
  if (fstat(fd_, &st) != 0) return 0;
  return st.st_size;
}

// Rounds up, so a cut-off last record counts: 250 bytes at a length of 100 give (250 + 99) / 100 =
// 3.
int64_t RecordFile::recordCount() const {
  int64_t size = sizeInBytes();
  return (size + length_ - 1) / length_;
}

// Records count from 1, so record 3 at a length of 100 starts at byte 200. The buffer starts as
// zeros and a short read is no error: a record partly or wholly past the end comes back padded
// with zeros.
bool RecordFile::read(int64_t record, std::string& out) const {
  out.assign(static_cast<size_t>(length_), '\0');
  if (record < 1) {
    errno = EINVAL;
    return false;
  }
  if (injected(FileOp::Read, path_)) return false;
  size_t got = 0;
  return readAt(fd_, out.data(), out.size(), static_cast<off_t>((record - 1) * length_), got);
}

// A failure gives a record of zeros, the same as a record past the end; a caller that must tell
// them apart uses the form that returns bool.
std::string RecordFile::read(int64_t record) const {
  std::string out;
  if (!read(record, out)) out.assign(static_cast<size_t>(length_), '\0');
  return out;
}

bool RecordFile::readRecords(int64_t first, int64_t count, std::string& out) const {
  const size_t n = static_cast<size_t>(std::max<int64_t>(count, 0)) * static_cast<size_t>(length_);
  // The buffer keeps its old bytes when the size already fits, which saves refilling it on
  // repeated calls. The part that the read does not reach is therefore zeroed below, and after a
  // failure the content means nothing.
  if (out.size() != n) out.resize(n);
  if (first < 1) {
    errno = EINVAL;
    return false;
  }
  if (injected(FileOp::Read, path_)) return false;
  size_t got = 0;
  if (!readAt(fd_, out.data(), n, static_cast<off_t>((first - 1) * length_), got)) return false;
  if (got < n) std::memset(out.data() + got, 0, n - got);
  return true;
}

// `bytes` may be shorter than a record. Inside the file the rest of the record then keeps its old
// bytes; past the old end it becomes zeros.
IoResult RecordFile::write(int64_t record, std::string_view bytes) {
  if (record < 1 || bytes.size() > static_cast<size_t>(length_)) {
    errno = EINVAL;
    return IoResult::failure(describe("Cannot write", path_));
  }
  if (!writable_) {
    errno = EACCES;
    return IoResult::failure(describe("Cannot write", path_));
  }
  // What the write may change, so that a failure can be undone exactly.
  auto before = snapshot(record);
  if (!before) return IoResult::failure(describe("Cannot write", path_));
  const off_t start = static_cast<off_t>((record - 1) * length_);
  const off_t end = start + length_;
  bool ok = writeAll(fd_, bytes, start, path_);
  // Fills up a short last record. At a length of 128, 100 bytes for a new record 3 end at 356, and
  // ftruncate extends the file to 384 with zeros.
  if (ok && sizeInBytes() < end) ok = ftruncate(fd_, end) == 0;
  if (!ok) {
    // restore makes system calls of its own, so the cause of the failed write is kept for the
    // message.
    const int err = errno;
    (void)restore(*before);
    errno = err;
    return IoResult::failure(describe("Cannot write", path_));
  }
  return {};
}

// Takes whole records only. Unlike write it undoes nothing on failure: the whole records that went
// in stay, and `*kept` tells the caller how many.
IoResult RecordFile::writeRecords(int64_t first, std::string_view bytes, int64_t* kept) {
  if (kept) *kept = 0;
  if (first < 1 || bytes.size() % static_cast<size_t>(length_) != 0) {
    errno = EINVAL;
    return IoResult::failure(describe("Cannot write", path_));
  }
  if (!writable_) {
    errno = EACCES;
    return IoResult::failure(describe("Cannot write", path_));
  }
  const int64_t oldSize = sizeInBytes();
  const off_t start = static_cast<off_t>((first - 1) * length_);
  size_t written = 0;
  if (writeAll(fd_, bytes, start, path_, &written)) {
    if (kept) *kept = static_cast<int64_t>(bytes.size()) / length_;
    return {};
  }
  const int err = errno;
  // At a length of 100, an old size of 500 and a start at 500, 250 written bytes make 2 whole
  // records, so the file is cut from 750 to 700. When the write lay inside the file, the old size
  // is larger and no old record is cut off.
  const int64_t whole = static_cast<int64_t>(written) / length_;
  if (kept) *kept = whole;
  // A partial record past the old end is cut off, so the file ends on a record.
  const int64_t keepTo = std::max<int64_t>(oldSize, start + whole * length_);
  if (sizeInBytes() > keepTo) (void)ftruncate(fd_, static_cast<off_t>(keepTo));
  errno = err;
  return IoResult::failure(describe("Cannot write", path_));
}

IoResult RecordFile::sync() {
  if (injected(FileOp::Sync, path_) || fsync(fd_) != 0) return IoResult::failure(describe("Cannot flush", path_));
  if (created_) {
    // A new file's name must reach the disk too.
    int dfd = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      fsync(dfd);
      ::close(dfd);
    }
    // Cleared only after the file itself was flushed, so a failed sync tries the folder again next
    // time. Later calls skip the folder, since the name no longer changes.
    created_ = false;
  }
  return {};
}

std::optional<RecordFile::Snapshot> RecordFile::snapshot(int64_t record) const {
  struct stat st{};
  if (record < 1 || fstat(fd_, &st) != 0) return std::nullopt;
  Snapshot s;
  s.record = record;
  s.size = st.st_size;
  const int64_t start = (record - 1) * length_;
  // Only bytes the file really has are saved. With 250 bytes at a length of 100, record 3 saves 50
  // and record 5 saves none; the saved size lets restore cut off whatever a write adds.
  const int64_t inside = std::clamp<int64_t>(s.size - start, 0, length_);
  s.bytes.assign(static_cast<size_t>(inside), '\0');
  size_t got = 0;
  if (inside > 0 && (!readAt(fd_, s.bytes.data(), s.bytes.size(), static_cast<off_t>(start), got) ||
                     got != s.bytes.size()))
    return std::nullopt;
  return s;
}

// Puts back the saved bytes, then the old length, then flushes. `&& ok` stands last so that the
// later steps run even when an earlier one failed, and one failure is still reported.
IoResult RecordFile::restore(const Snapshot& s) {
  const off_t start = static_cast<off_t>((s.record - 1) * length_);
  bool ok = rawWriteAll(fd_, s.bytes, start);
  if (sizeInBytes() != s.size) ok = ftruncate(fd_, static_cast<off_t>(s.size)) == 0 && ok;
  ok = fsync(fd_) == 0 && ok;
  if (!ok) return IoResult::failure(describe("Cannot restore", path_));
  return {};
}

// Describes the open file, even if its path has since been given to another one; comparing it with
// fileStamp of the path shows such a change.
std::optional<FileStamp> RecordFile::stamp() const {
  struct stat st{};
  if (fstat(fd_, &st) != 0) return std::nullopt;
  return stampOf(st);
}

}  // namespace platform
