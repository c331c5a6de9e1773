#pragma once
// Runs a piece of file work in a child process that is killed (SIGKILL, no
// clean-up of any kind) just before its k-th checked file step: every open,
// write, flush, rename and removal of the file layer is such a step.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/file_io.h"

namespace testing_support {

enum class ChildEnd { Killed, Finished, Failed };

// The child runs `work` and is killed at step `killAt` (from 1); Finished
// when the work ended before it with `work` answering true.
inline ChildEnd runKilledAt(int killAt, const std::function<bool()>& work) {
  const pid_t pid = fork();
  if (pid == 0) {
    int step = 0;
    platform::setFaultHook([&step, killAt](platform::FileOp, const std::string&) {
      if (++step == killAt) raise(SIGKILL);
      return false;
    });
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ChildEnd::Killed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Finished : ChildEnd::Failed;
}

}  // namespace testing_support
