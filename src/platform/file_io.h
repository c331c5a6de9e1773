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
// A failed Write has written the first half of its bytes, as a full disk does.
enum class FileOp { Open, Read, Write, Sync, Rename, Remove };
using FaultHook = std::function<bool(FileOp, const std::string& path)>;
void setFaultHook(FaultHook hook);

// Tests give a folder the room of a small medium: a write into a file
// directly inside `folder` takes what still fits and then fails as a full
// disk does, once the folder's regular files would hold more than `bytes`.
// A negative capacity removes the limit.
void setFolderCapacity(const std::string& folder, int64_t bytes);
void clearFolderCapacities();

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
// Anything at all stands at `path`: a file, a folder, a fifo, a link.
bool pathTaken(const std::string& path);

// The most a whole-file read takes unless told otherwise: far beyond any
// file the program writes, far below what would exhaust memory.
inline constexpr size_t kDefaultReadLimit = size_t{64} << 20;

// The whole file; nullopt when it is missing, unreadable or longer than
// `maxBytes` (errno EFBIG), or when memory for it cannot be had.
std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes = kDefaultReadLimit);

// At most the first `maxBytes` bytes of the file; *more tells whether the
// file goes on past them. nullopt when it is missing or unreadable.
std::optional<std::string> readFileHead(const std::string& path, size_t maxBytes, bool* more = nullptr);

// The same into `out`, whose memory is kept for the next read. False when
// the file is missing or unreadable.
bool readFileInto(const std::string& path, std::string& out, size_t maxBytes, bool* more = nullptr);

// What identifies a file's content as this program last left it: a write by
// anyone changes the change time or the size; a replaced file has another inode.
struct FileStamp {
  uint64_t device = 0, inode = 0;
  int64_t size = -1;
  int64_t changeTimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const std::string& path);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`. On any failure the old file is left whole.
IoResult writeFileAtomic(const std::string& path, std::string_view bytes);

IoResult removeFile(const std::string& path);

// Copies the regular file `from` (a link is not followed) to `to`, written
// new: whatever `to` named before, a link included, is removed first, and the
// copy is flushed to the disk. A copy that fails leaves no `to` behind.
IoResult copyFile(const std::string& from, const std::string& to);

// The regular file at `path` (a link is not followed), at most `maxBytes` of
// it; *more tells whether it goes on. Nothing for a missing, unreadable or
// other kind of file. Nothing is created.
std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes,
                                           bool* more = nullptr);

// Flushes a folder's entries (new, removed and renamed names) to the disk.
IoResult syncFolder(const std::string& folder);

// Whether two paths name the same folder (same device and inode, links
// resolved); false when either does not exist.
bool sameFolder(const std::string& a, const std::string& b);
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
    New,        // whatever the name held (a link too) is removed; a new file is made
    ReadRegular,  // read only, and only a regular file: a link is not followed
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
  // Records first .. first + count - 1 in one go into `out` (zeros past the
  // end); `out`'s memory is kept for the next block.
  bool readRecords(int64_t first, int64_t count, std::string& out) const;

  // Writes bytes (at most L) at the start of record r; a record that did not
  // exist yet is completed with zeros to its full length. A write that fails
  // leaves the file with exactly its old bytes and length.
  IoResult write(int64_t record, std::string_view bytes);

  // Writes whole records from record `first` on in one go (`bytes` a multiple
  // of L). When it fails, *kept is how many of them are whole in the file;
  // nothing of a partial record is left past them.
  IoResult writeRecords(int64_t first, std::string_view bytes, int64_t* kept = nullptr);

  // Flushes the file's content to the disk (and its folder entry, when this
  // open created the file).
  IoResult sync();

  // Record r as it stands and the file's length, to undo a later write.
  struct Snapshot {
    int64_t record = 0;
    std::string bytes;  // the part of record r inside the file
    int64_t size = 0;
  };
  std::optional<Snapshot> snapshot(int64_t record) const;
  // Puts back the snapshot's bytes and cuts the file back to its length, then
  // flushes. Needs no new space on the disk.
  IoResult restore(const Snapshot& s);

  std::optional<FileStamp> stamp() const;

 private:
  RecordFile(int fd, int length, bool writable, std::string path, bool created);
  int fd_ = -1;
  int length_ = 0;
  bool writable_ = false;
  bool created_ = false;
  std::string path_;
};

}  // namespace platform
