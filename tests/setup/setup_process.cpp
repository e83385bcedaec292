#include "tests/setup/setup_process.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace {

const char kSetupProgram[] = DUSTRUNNER_GAME_DIR "/DustrunnerSetup";

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<size_t>(count));
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // end of file, or EIO once the last writer of a pseudo-terminal has gone
    }
  }
  return text;
}

/// Writes what the program will read. A program that ended early closes its end; the broken
/// pipe must then not kill the test program, so SIGPIPE is held back and swallowed here.
void writeAll(int fd, const std::string& text) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;  // the program stopped reading; what it got is what it answers
    done += static_cast<size_t>(count);
  }
  const timespec noWait = {0, 0};
  while (sigtimedwait(&pipeSignal, nullptr, &noWait) == SIGPIPE) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

/// The environment of the tests with TERM replaced, so the terminal run does not depend on
/// where the tests are started.
std::vector<std::string> environmentWithTerm(const char* term) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    if (std::strncmp(*entry, "TERM=", 5) != 0) entries.emplace_back(*entry);
  }
  entries.emplace_back(std::string("TERM=") + term);
  return entries;
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dustrunner-setup-XXXXXX").string();
  if (mkdtemp(pattern.data())) folder = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (folder.empty()) return;
  // A test may have taken the write bit away; give it back so the folder can go.
  chmod(folder.c_str(), 0700);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

SetupRun runSetup(const std::string& folder, const std::string& input, bool terminal) {
  SetupRun run;
  int inPipe[2], errPipe[2], outPipe[2] = {-1, -1};
  if (pipe(inPipe) != 0) return run;
  if (pipe(errPipe) != 0) return run;
  int outRead = -1, outWrite = -1;
  if (terminal) {
    outRead = posix_openpt(O_RDWR | O_NOCTTY);
    if (outRead < 0 || grantpt(outRead) != 0 || unlockpt(outRead) != 0) return run;
    outWrite = open(ptsname(outRead), O_RDWR | O_NOCTTY);
  } else if (pipe(outPipe) == 0) {
    outRead = outPipe[0];
    outWrite = outPipe[1];
  }
  if (outRead < 0 || outWrite < 0) return run;

  // Everything the child needs is built before fork: after it only async-signal-safe calls.
  std::vector<std::string> environment = environmentWithTerm(terminal ? "xterm" : "dumb");
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    // Lift the ends above 0..2 first: when the test program runs without standard input, a
    // pipe end may itself be descriptor 0 and must not be closed after moving it there.
    const int in = fcntl(inPipe[0], F_DUPFD, 10);
    const int out = fcntl(outWrite, F_DUPFD, 10);
    const int err = fcntl(errPipe[1], F_DUPFD, 10);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    for (int fd : {inPipe[0], inPipe[1], outRead, outWrite, errPipe[0], errPipe[1]}) {
      if (fd > STDERR_FILENO) close(fd);
    }
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0)
      _exit(127);
    close(in);
    close(out);
    close(err);
    execle(kSetupProgram, "DustrunnerSetup", static_cast<char*>(nullptr), envp.data());
    _exit(127);
  }
  close(inPipe[0]);
  close(outWrite);
  close(errPipe[1]);
  if (child > 0) {
    // The answers and the transcript are far smaller than a pipe's buffer, so writing all
    // input first and then reading cannot deadlock.
    writeAll(inPipe[1], input);
    close(inPipe[1]);
    run.out = readAll(outRead);
    run.err = readAll(errPipe[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  } else {
    close(inPipe[1]);
  }
  close(outRead);
  close(errPipe[0]);
  return run;
}

std::string readWholeFile(const std::string& path, bool* exists) {
  std::ifstream file(path, std::ios::binary);
  if (exists) *exists = file.is_open();
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void writeWholeFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}
