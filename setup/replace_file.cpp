#include "setup/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool writeAll(int fd, const std::string& contents) {
  size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += size_t(n);
  }
  return true;
}

/// Removes the temporary file without losing the error that made it useless.
void discard(const std::string& temporary) {
  const int error = errno;
  unlink(temporary.c_str());
  errno = error;
}

}  // namespace

bool replaceFile(const std::string& name, const std::string& contents) {
  const std::string temporary = name + ".tmp";
  // A leftover from a stopped run, or a link someone put there: never written through.
  unlink(temporary.c_str());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // On the disk before the rename, or a power cut could leave an empty file under the name.
  const bool written = writeAll(fd, contents) && fsync(fd) == 0;
  const int error = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    if (!written) errno = error;
    discard(temporary);
    return false;
  }
  if (std::rename(temporary.c_str(), name.c_str()) != 0) {
    discard(temporary);
    return false;
  }
  // Makes the rename itself durable; a folder that cannot be flushed still has the new file.
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}
