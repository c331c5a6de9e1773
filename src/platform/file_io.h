#pragma once
// Checked file access: whole-file reads, atomic whole-file rewrites and
// random-access record files. Every failure reaches the caller.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct IoResult {
  bool ok = true;
  std::string message;  // what failed, for the caller's message box
  explicit operator bool() const { return ok; }
  static IoResult failure(std::string msg) { return {false, std::move(msg)}; }
};

// Tests inject failures here (they run as root, so permissions cannot).
// The hook sees each step before it is taken; returning true makes it fail.
enum class FileOp { Open, Read, Write, Sync, Rename, Remove };
using FaultHook = std::function<bool(FileOp, const std::string& path)>;
void setFaultHook(FaultHook hook);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

// The whole file in one read; nullopt when it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::string& path);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`. On any failure the old file is left whole.
IoResult writeFileAtomic(const std::string& path, std::string_view bytes);

IoResult removeFile(const std::string& path);
IoResult renameFile(const std::string& from, const std::string& to);

// A random-access file of fixed-length records numbered from 1. Record r is
// at (r - 1) * L. Reads past the end give zero bytes; a write past the end
// extends the file with zeros. The file is closed when the object dies, so a
// RecordFile lives inside one event.
class RecordFile {
 public:
  enum class Mode {
    Create,     // a missing file is created with no bytes
    MustExist,  // a missing file is a failure
  };

  // Opens read-write, or read-only when the file cannot be written.
  static std::optional<RecordFile> open(const std::string& path, int recordLength,
                                        Mode mode = Mode::Create,
                                        IoResult* why = nullptr);

  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  int recordLength() const { return length_; }
  bool writable() const { return writable_; }
  const std::string& path() const { return path_; }

  int64_t sizeInBytes() const;
  // Records the file holds, a partial last record counted.
  int64_t recordCount() const;

  // Record r (L bytes, zeros past the end). Fails only on an I/O error or r < 1.
  bool read(int64_t record, std::string& out) const;
  std::string read(int64_t record) const;  // zeros on failure

  // Writes bytes (at most L) at the start of record r; a record that did not
  // exist yet is completed with zeros to its full length.
  IoResult write(int64_t record, std::string_view bytes);

  // The whole file in one go, for scans over many records.
  std::optional<std::string> readAll() const;

 private:
  RecordFile(int fd, int length, bool writable, std::string path);
  int fd_ = -1;
  int length_ = 0;
  bool writable_ = false;
  std::string path_;
};

}  // namespace platform
