#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

FaultHook& hook() {
  static FaultHook h;
  return h;
}

bool injected(FileOp op, const std::string& path) {
  if (hook() && hook()(op, path)) {
    errno = EIO;
    return true;
  }
  return false;
}

std::string describe(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes, off_t offset, const std::string& path) {
  constexpr size_t kChunk = 1 << 16;
  size_t done = 0;
  while (done < bytes.size()) {
    if (injected(FileOp::Write, path)) return false;
    size_t n = std::min(kChunk, bytes.size() - done);
    ssize_t w = pwrite(fd, bytes.data() + done, n, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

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

}  // namespace

void setFaultHook(FaultHook h) { hook() = std::move(h); }

bool fileExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> readWholeFile(const std::string& path) {
  if (injected(FileOp::Open, path)) return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  struct stat st{};
  if (fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  bool ok = !injected(FileOp::Read, path);
  while (ok) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (r == 0) break;
    out.append(buf, static_cast<size_t>(r));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return out;
}

IoResult writeFileAtomic(const std::string& path, std::string_view bytes) {
  const std::string dir = folderOf(path);
  std::string tmp = path + ".tmp~" + std::to_string(getpid());
  if (injected(FileOp::Open, tmp)) return IoResult::failure(describe("Cannot create", tmp));
  // Keep the old file's permissions where there is one.
  mode_t mode = 0666;
  struct stat st{};
  if (stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return IoResult::failure(describe("Cannot create", tmp));
  auto fail = [&](const char* what) {
    IoResult r = IoResult::failure(describe(what, path));
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return r;
  };
  if (!writeAll(fd, bytes, 0, tmp)) return fail("Cannot write");
  if (injected(FileOp::Sync, tmp) || fsync(fd) != 0) return fail("Cannot flush");
  if (::close(fd) != 0) {
    fd = -1;
    return fail("Cannot close");
  }
  fd = -1;
  if (injected(FileOp::Rename, path) || ::rename(tmp.c_str(), path.c_str()) != 0)
    return fail("Cannot replace");
  // The rename itself must reach the disk too.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return {};
}

IoResult removeFile(const std::string& path) {
  if (injected(FileOp::Remove, path) || ::unlink(path.c_str()) != 0)
    return IoResult::failure(describe("Cannot delete", path));
  return {};
}

IoResult renameFile(const std::string& from, const std::string& to) {
  if (injected(FileOp::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
    return IoResult::failure(describe("Cannot rename", from));
  return {};
}

// ---- RecordFile ----

std::optional<RecordFile> RecordFile::open(const std::string& path, int recordLength, Mode mode,
                                           IoResult* why) {
  auto fail = [&](const char* what) -> std::optional<RecordFile> {
    if (why) *why = IoResult::failure(describe(what, path));
    return std::nullopt;
  };
  if (recordLength <= 0 || path.empty()) {
    errno = EINVAL;
    return fail("Cannot open");
  }
  if (injected(FileOp::Open, path)) return fail("Cannot open");
  int flags = O_RDWR | O_CLOEXEC | (mode == Mode::Create ? O_CREAT : 0);
  int fd = ::open(path.c_str(), flags, 0666);
  bool writable = true;
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    writable = false;
  }
  if (fd < 0) return fail("Cannot open");
  if (why) *why = {};
  return RecordFile(fd, recordLength, writable, path);
}

RecordFile::RecordFile(int fd, int length, bool writable, std::string path)
    : fd_(fd), length_(length), writable_(writable), path_(std::move(path)) {}

RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(o.fd_), length_(o.length_), writable_(o.writable_), path_(std::move(o.path_)) {
  o.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    length_ = o.length_;
    writable_ = o.writable_;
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

int64_t RecordFile::recordCount() const {
  int64_t size = sizeInBytes();
  return (size + length_ - 1) / length_;
}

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

std::string RecordFile::read(int64_t record) const {
  std::string out;
  if (!read(record, out)) out.assign(static_cast<size_t>(length_), '\0');
  return out;
}

IoResult RecordFile::write(int64_t record, std::string_view bytes) {
  if (record < 1 || bytes.size() > static_cast<size_t>(length_)) {
    errno = EINVAL;
    return IoResult::failure(describe("Cannot write", path_));
  }
  if (!writable_) {
    errno = EACCES;
    return IoResult::failure(describe("Cannot write", path_));
  }
  const off_t start = static_cast<off_t>((record - 1) * length_);
  if (!writeAll(fd_, bytes, start, path_))
    return IoResult::failure(describe("Cannot write", path_));
  const off_t end = start + length_;
  if (sizeInBytes() < end && ftruncate(fd_, end) != 0)
    return IoResult::failure(describe("Cannot write", path_));
  return {};
}

std::optional<std::string> RecordFile::readAll() const {
  if (injected(FileOp::Read, path_)) return std::nullopt;
  std::string out(static_cast<size_t>(sizeInBytes()), '\0');
  size_t got = 0;
  if (!readAt(fd_, out.data(), out.size(), 0, got)) return std::nullopt;
  out.resize(got);
  return out;
}

}  // namespace platform
