// DustrunnerSetup: asks the player for the display and music settings and writes Config.txt
// in the working directory, where the game reads it at start-up.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "setup/replace_file.h"
#include "setup/setup_dialogue.h"

namespace {

// Standard terminal control sequences. The title stack push/pop lets terminals that keep one
// restore the player's own title afterwards; terminals without it ignore those two.
constexpr char kSaveTitle[] = "\033[22;0t";
constexpr char kSetTitle[] = "\033]0;DustrunnerSetup\007";
constexpr char kBrightGreen[] = "\033[92m";
constexpr char kRestore[] = "\033[0m\033[23;0t";

/// Colour and title only make sense on a real terminal; piped output stays plain text.
bool styledTerminal() {
  if (!isatty(STDOUT_FILENO)) return false;
  const char* term = std::getenv("TERM");
  return term && *term && std::strcmp(term, "dumb") != 0;
}

/// Ctrl-C in the middle of the dialogue must not leave the player's shell green.
void restoreAndReraise(int signal) {
  const ssize_t ignored = write(STDOUT_FILENO, kRestore, sizeof kRestore - 1);
  (void)ignored;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// Writes Config.txt whole, never half. "Saving..." is already on screen, so a failure is at
/// least explained on standard error; the exit code stays 0 as for any finished dialogue.
void saveConfig(const std::string& contents) {
  if (!replaceFile("Config.txt", contents))
    std::fprintf(stderr, "Could not write Config.txt: %s\n", std::strerror(errno));
}

}  // namespace

int main() {
  const bool styled = styledTerminal();
  if (styled) {
    std::signal(SIGINT, restoreAndReraise);
    std::signal(SIGTERM, restoreAndReraise);
    std::signal(SIGHUP, restoreAndReraise);
    std::cout << kSaveTitle << kSetTitle << kBrightGreen;
  }
  const int exitCode = runSetupDialogue(std::cin, std::cout, saveConfig);
  if (styled) std::cout << kRestore;
  std::cout << std::flush;
  return exitCode;
}
