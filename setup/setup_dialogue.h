#pragma once

#include <functional>
#include <iosfwd>
#include <string>

/// Receives the whole text of Config.txt (six lines joined by line feeds, none after the last)
/// once the player has confirmed saving.
using ConfigSaver = std::function<void(const std::string& contents)>;

/// Asks the six setting questions and the save question on `out`, reading each answer as one
/// character from `in` (blanks and line ends skipped, so several answers may share a line).
/// Returns the exit code: 0 when the dialogue ends (saved or not), 1 when an answer is not one
/// of the offered lower-case letters or input ends first. `save` runs only on "y" at the end.
int runSetupDialogue(std::istream& in, std::ostream& out, const ConfigSaver& save);
