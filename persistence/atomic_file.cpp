#include "persistence/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(int fd, const std::string& content) {
  size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += size_t(n);
  }
  return true;
}

/// Fills the temporary file and makes it durable; false (and the temporary removed) on failure.
bool writeTemporary(const std::string& temporary, const std::string& content) {
  // Whatever sits under the temporary name (a killed writer's leftover, a stray link) goes
  // first, so the exclusive create below never writes through someone else's file.
  unlink(temporary.c_str());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The data must be on the disk before the rename makes it the file, or a power cut could
  // leave an empty file under the real name.
  bool ok = writeAll(fd, content) && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (!ok) unlink(temporary.c_str());
  return ok;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& content) {
  const int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  // Released when the folder is closed, or by the kernel when the writer dies.
  while (flock(folder, LOCK_EX) != 0 && errno == EINTR) {
  }
  const std::string temporary = path + ".tmp";
  bool ok = writeTemporary(temporary, content);
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    ok = false;
  }
  // Makes the rename durable. Some file systems refuse to flush a folder; the new content is
  // in place either way, so that is not a failed write.
  if (ok) fsync(folder);
  const int error = errno;
  close(folder);
  errno = error;
  return ok;
}
