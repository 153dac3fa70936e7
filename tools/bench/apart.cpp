/*
 * Runs work in a forked child, which sends its answer back through a pipe as raw bytes. The parent
 * reads until it has the whole answer or the pipe ends, then waits for the child to exit.
 */
#include "bench/apart.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace kestrow {

bool RunApart(const std::function<void(int)>& work, void* answer, size_t size, std::string_view what) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    int code = 0;
    try {
      work(channel[1]);
    } catch (const std::exception& error) {
      std::cerr << "kestrow-bench: " << what << (what.empty() ? "" : ": ") << error.what() << '\n';
      code = 1;
    }
    // What the child printed goes out before it ends, without running the parent's exit handlers in it.
    std::fflush(nullptr);
    std::_Exit(code);
  }
  // While the parent holds this end open, `read` would wait forever on a child that ended without
  // a full answer.
  close(channel[1]);
  size_t heard = 0;
  for (ssize_t got = 1; child > 0 && heard < size && got > 0; heard += static_cast<size_t>(std::max<ssize_t>(got, 0))) {
    got = read(channel[0], static_cast<char*>(answer) + heard, size - heard);
  }
  close(channel[0]);
  int status = 1;
  // A failed fork leaves -1, which `waitpid` would take as any child.
  const bool ended = child > 0 && waitpid(child, &status, 0) == child && status == 0;
  return heard == size && ended;
}

void SendAnswer(int to, const void* bytes, size_t size) {
  if (write(to, bytes, size) != static_cast<ssize_t>(size)) throw std::runtime_error("the answer could not be sent");
}

}  // namespace kestrow
