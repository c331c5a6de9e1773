/*
 * Points the program at a new temporary directory for a test's lifetime and puts the previous
 * folder back afterwards.
 */
#include "support/program_folder_fixture.h"

#include <fstream>

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/hinfo1.h"

namespace testing_support {

TempProgramFolder::TempProgramFolder()
    : path_(dir_.path().toStdString()), previous_(platform::programFolder()) {
  // previous_ was filled before this call, so it still holds the folder to restore.
  platform::setProgramFolder(path_);
  platform::setFaultHook(nullptr);
  platform::clearFolderCapacities();
  HINFO1::ResetAll();
}

TempProgramFolder::~TempProgramFolder() {
  platform::setFaultHook(nullptr);
  platform::setProgramFolder(previous_);
}

bool TempProgramFolder::exists(std::string_view name) const { return platform::fileExists(file(name)); }

// A missing file and an empty one both give an empty string.
std::string TempProgramFolder::bytes(std::string_view name) const {
  return platform::readWholeFile(file(name)).value_or(std::string());
}

void TempProgramFolder::write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
