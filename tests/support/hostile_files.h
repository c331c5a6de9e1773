#pragma once
// What may stand where a program file belongs: a fifo, a folder, a link to a
// file outside the program folder, or a sparse file of 1 TiB of zero bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

enum class Hostile { Fifo, Folder, LinkOutside, Sparse };
inline const char* hostileName(Hostile h) {
  switch (h) {
    case Hostile::Fifo: return "fifo";
    case Hostile::Folder: return "folder";
    case Hostile::LinkOutside: return "link outside";
    case Hostile::Sparse: return "1 TiB sparse file";
  }
  return "";
}
inline const std::vector<Hostile> kHostileKinds{Hostile::Fifo, Hostile::Folder, Hostile::LinkOutside,
                                                Hostile::Sparse};
inline constexpr int64_t kTebibyte = int64_t{1} << 40;

// Puts `h` at `path`; a link points at `outsideFile`, which holds `outsideBytes`.
inline void makeHostile(Hostile h, const std::string& path, const std::string& outsideFile) {
  switch (h) {
    case Hostile::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case Hostile::Folder: std::filesystem::create_directory(path); break;
    case Hostile::LinkOutside: std::filesystem::create_symlink(outsideFile, path); break;
    case Hostile::Sparse: {
      { std::ofstream(path, std::ios::binary); }
      ASSERT_EQ(truncate(path.c_str(), kTebibyte), 0);
      break;
    }
  }
}

}  // namespace testing_support
