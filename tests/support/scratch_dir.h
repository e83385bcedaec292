#pragma once

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

/// A fresh temporary folder, removed with everything in it when the test ends. `enter`
/// makes it the working directory until then, since the game opens files relative to it.
class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/dustrunner-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    folder = made ? made : "/tmp";
    char cwd[PATH_MAX];
    previous = getcwd(cwd, sizeof cwd) ? cwd : ".";
  }
  ~ScratchDir() {
    if (entered && chdir(previous.c_str()) != 0) std::abort();
    const std::string command = "rm -rf '" + folder + "'";
    if (folder != "/tmp" && std::system(command.c_str()) != 0) {
      // Leaving a temp folder behind is harmless.
    }
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return folder; }
  void enter() {
    if (chdir(folder.c_str()) == 0) entered = true;
  }

 private:
  std::string folder;
  std::string previous;
  bool entered = false;
};
