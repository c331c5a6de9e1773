#pragma once
// Files of one folder that must change together (a restored backup set, the
// storage table and its family size). The old files are moved aside under a
// journal that names the step reached, so that a kill at any moment leaves
// either the whole old set or the whole new one once the folder has been put
// right at the next start.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_io.h"

namespace platform {

// The journal's name in the folder while a set is being replaced.
inline constexpr std::string_view kSetJournalName = "~Replace.jnl";

struct SetMember {
  std::string name;      // the live file's bare name (matched without regard to case)
  std::string tempPath;  // its new content, a flushed regular file in the same folder
};

// Why a target cannot be replaced ("is a folder", ...); empty when it can be
// (it is missing, a regular file or a link, which is replaced, never followed).
std::string whyNotReplaceable(const std::string& path);

// Puts every member's temporary file in place of its live file, all or
// nothing. Every target is checked first; when one cannot be replaced nothing
// is touched and *refused names it (with the reason in the message). On any
// failure the live files are left as they were and the temporaries remain
// for the caller to remove.
IoResult replaceFileSet(const std::string& folder, const std::vector<SetMember>& members,
                        std::string* refused = nullptr);

// Writes each (bare name, bytes) to a flushed temporary beside it and then
// replaces them as one set. On failure nothing of the folder has changed.
IoResult writeFileSet(const std::string& folder,
                      const std::vector<std::pair<std::string, std::string>>& files,
                      std::string* refused = nullptr);

// Run at start, before anything reads the folder: a set replacement cut short
// is finished (its new files were all in place) or undone (they were not),
// and what a killed save or restore left behind is removed: the temporaries
// of processes that no longer run ("*.tmp~PID") and "~*.restoring" files.
void recoverFolder(const std::string& folder);

}  // namespace platform
