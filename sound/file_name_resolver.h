#pragma once

#include <string>

namespace sound {

/// Finds the file a game sound name means. The game's names were written on a system that
/// ignores letter case ("Snd/Take The Lead.mp3" and "Snd/Take the Lead.mp3" are one track), so
/// a path that does not exist as written is looked up one component at a time, ignoring case.
/// Returns the canonical absolute path of a regular file, or empty when there is none.
std::string resolveSoundFile(const std::string& name);

}  // namespace sound
