/*
 * Finds a sound file by name on a case-sensitive filesystem. A name that is already a regular file
 * is returned canonicalised. Otherwise the path is walked one component at a time, and each
 * missing component is replaced by a directory entry that matches it ignoring ASCII case. Any
 * failed step, or a result that is not a regular file, gives an empty string.
 */
#include "sound/file_name_resolver.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace sound {
namespace {

bool exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

/// The entry of `folder` whose name equals `component` ignoring ASCII case; an exact match wins.
std::string findEntryIgnoringCase(const std::string& folder, const std::string& component) {
  std::string found;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, component.c_str()) == 0) {
      found = entry->d_name;
      // An exact match ends the scan; otherwise the last case-insensitive match read is kept.
      if (found == component) break;
    }
  }
  closedir(dir);
  return found;
}

std::string canonical(const std::string& path) {
  char buffer[PATH_MAX];
  if (!realpath(path.c_str(), buffer)) return {};
  return buffer;
}

}  // namespace

std::string resolveSoundFile(const std::string& name) {
  if (name.empty()) return {};
  if (isRegularFile(name)) return canonical(name);

  std::vector<std::string> components;
  size_t start = 0;
  // Empty pieces are skipped, so "Snd//x.wav" and "Snd/x.wav" both give the components Snd and
  // x.wav.
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string::npos) slash = name.size();
    if (slash > start) components.push_back(name.substr(start, slash - start));
    start = slash + 1;
  }

  std::string path = name[0] == '/' ? "/" : "";
  for (const std::string& component : components) {
    std::string candidate = path + component;
    // "." and ".." are kept as they stand.
    if (component != "." && component != ".." && !exists(candidate)) {
      const std::string entry = findEntryIgnoringCase(path, component);
      if (entry.empty()) return {};
      candidate = path + entry;
    }
    path = candidate + "/";
  }
  // Drops the slash added after the last component; a name of only slashes leaves an empty path,
  // which fails the check below.
  path.pop_back();
  if (!isRegularFile(path)) return {};
  return canonical(path);
}

}  // namespace sound
