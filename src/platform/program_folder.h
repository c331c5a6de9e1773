#pragma once
// The program folder: every program file is opened by its bare name here,
// matched without regard to case, never through the process's current folder.
#include <string>
#include <string_view>

namespace platform {

void setProgramFolder(const std::string& dir);
const std::string& programFolder();

// A bare name holds no folder separator, no parent reference and no control
// character; names read from files or typed by the user pass this first.
bool isSafeBareName(std::string_view name);

// The existing entry of `dir` whose name equals `name` without regard to
// case, else `name` itself (a new file gets the canonical spelling).
std::string matchNameInFolder(const std::string& dir, std::string_view name);

// Full path of a program file; empty when the name is not a safe bare name.
std::string programFile(std::string_view bareName);

// Full path of `name` inside `dir`, matched as above; empty when unsafe.
std::string fileInFolder(const std::string& dir, std::string_view name);

}  // namespace platform
