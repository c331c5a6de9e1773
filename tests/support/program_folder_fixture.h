#pragma once
// A fresh, empty program folder for one test, with the shared module at its
// start values and the file layer free of injected faults.
#include <QTemporaryDir>

#include <string>
#include <string_view>

namespace testing_support {

class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Helpers for fixtures: the exact bytes of a file, or nothing.
  bool exists(std::string_view name) const;
  std::string bytes(std::string_view name) const;
  void write(std::string_view name, std::string_view bytes) const;

 private:
  QTemporaryDir dir_;
  std::string path_;
  std::string previous_;
};

}  // namespace testing_support
