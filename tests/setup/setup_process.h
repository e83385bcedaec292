#pragma once

#include <string>

/// A fresh folder under the system's temporary folder, removed with its contents at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return folder; }
  std::string file(const std::string& name) const { return folder + "/" + name; }

 private:
  std::string folder;
};

/// What one run of DustrunnerSetup left behind.
struct SetupRun {
  /// The exit code, or -1 when the program did not exit normally (a signal, a failed start).
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs the built DustrunnerSetup in `folder` with `input` on standard input (closed after it,
/// so the program then meets end of input). Standard output is a pipe, or with `terminal` a
/// pseudo-terminal (TERM=xterm), whose line ends then arrive as CR LF.
SetupRun runSetup(const std::string& folder, const std::string& input, bool terminal = false);

/// The whole file as bytes; `exists` says whether it could be read at all.
std::string readWholeFile(const std::string& path, bool* exists = nullptr);
void writeWholeFile(const std::string& path, const std::string& contents);
