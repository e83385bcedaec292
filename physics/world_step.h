#pragma once

class Game;

/// One physics time unit is 2 ms of real time at time scale 1: velocities, spins, timers and
/// lives of the objects all count in it.
constexpr double millisPerTimeUnit = 2.0;
/// A frame is cut into sub-steps of this many milliseconds (and one for the remainder).
constexpr int subStepMillis = 10;
/// A longer frame than this many whole sub-steps loses the excess time.
constexpr int maxWholeSubSteps = 10;

/// Which implementation of the active-pair pass a sub-step uses. Both resolve the same pairs
/// in the same order; the plain one is the obvious double loop the fast one is checked against.
enum class PairPass { fast, plain };

/// One physics sub-step of dt time units: integration, control, contacts, force fields,
/// sweeps, post-step and removal of dead bodies.
void runSubStep(Game& world, double dt, PairPass pairPass = PairPass::fast);
/// Every overlapping pair of solid active bodies, lower index first, each resolved as found.
void resolveActivePairs(Game& world, double dt, PairPass pairPass);
/// Every active body against every obstacle in its reach, in list order.
void resolveAgainstObstacles(Game& world, double dt);
