#pragma once

/// The states of a level in play: the values `Game::mode` holds (an int, as the game keeps
/// it). The play loop leaves a level in `nextLevel`, `restart` and `quitToTitle`.
namespace PlayState {
enum : int {
  playing = 0,
  lost = 1,                 ///< the player's tank is gone
  won = 2,                  ///< the tank touched the flagpole after the last enemy
  nextLevel = 3,            ///< leave for `Game::nextLevel`
  restart = 4,              ///< play the same level again
  allEnemiesDestroyed = 5,  ///< still playing; the flagpole now ends the level
  quitToTitle = 6,
};

/// How long the lost and won states last, in real milliseconds (they run on while paused).
constexpr double lostMillis = 3000;           ///< lost, then restart
constexpr double curtainClosesMillis = 4400;  ///< won: the curtain starts to close
constexpr double wonMillis = 6000;            ///< won, then the next level

/// Whether the player is still driving: the controls and the chase camera follow the tank.
inline bool inPlay(int mode) { return mode == playing || mode == allEnemiesDestroyed; }
/// Whether the level is over and the play loop leaves it.
inline bool leavesLevel(int mode) { return mode == nextLevel || mode == restart || mode == quitToTitle; }
}  // namespace PlayState

/// The entries of the pause menu: the values `Game::pauseSelection` holds while paused.
namespace PauseEntry {
enum : int {
  none = 0,  ///< paused with the pause key: the game stands still without a menu
  resume = 1,
  restart = 2,
  quitToTitle = 3,
  first = resume,
  last = quitToTitle,
};

/// Wait after the selection moved before a held key moves it again, in milliseconds; it
/// falls by the frame time once per sub-step.
constexpr double repeatMillis = 1000;
}  // namespace PauseEntry
