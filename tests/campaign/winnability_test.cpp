// Each shipped level played to its end on the null driver: a small driver per level steers the
// player's tank through its ControllableNode operations only (no teleporting, no health changes),
// destroys every enemy with what the level offers and touches the flag within a game-time limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "shell/game.h"
#include "shell/play_state.h"
#include "tests/campaign/driver_moves.h"
#include "tests/campaign/level_driver.h"

namespace {

using Point = LevelDriver::Point;

constexpr double kPi = 3.141592653589793;

/// Stand off from a shell-firing enemy, face it, and blow its shells back as they come.
void duelWithShooter(LevelDriver& d, GameNode* enemy, double standoff) {
  if (d.guardAgainstShells()) return;
  duelAtStandoff(d, enemy, standoff);
}

/// Waits for a dozer with a mine (or else another killer) between them, and blasts it back if
/// it gets through.
void baitDozer(LevelDriver& d, GameNode* dozer) {
  const Point z = LevelDriver::at(dozer);
  GameNode* mine = nearestTo(z, bodiesNamed({"Mine"}));
  if (!mine) mine = nearestTo(z, bodiesNamed({"Coil", "SpinningBlade", "SpikeTrap"}));
  meetDozer(d, dozer, mine);
}

/// Whatever the level holds: shooters are duelled until one is hurt, a hurt enemy is blasted
/// onto the nearest thing that kills, dozers are baited over mines, machine guns get a mine.
void fightWithWhatIsThere(LevelDriver& d, bool onlyNearKillers) {
  if (d.guardAgainstShells()) return;
  GameNode* enemy = d.nearest(d.enemies());
  if (!enemy) return;
  const Point e = LevelDriver::at(enemy);
  const std::vector<GameNode*> killers =
      bodiesNamed({"Mine", "SpikeTrap", "SpinningBlade", "Coil", "WreckingBall"});
  const bool fixed = enemy->fixed;
  if (isNamed(enemy, {"EnemyDozer"})) {
    baitDozer(d, enemy);
    return;
  }
  if (!fixed && enemy->health < enemy->maxHealth && !killers.empty()) {
    GameNode* killer = nearestTo(e, killers);
    // A stunned enemy is shoved only onto something near it; far off, its next shell (blown
    // back) finishes it sooner than a chase.
    if (!onlyNearKillers || std::hypot(killer->position.X - e.x, killer->position.Y - e.y) < 7) {
      shove(d, enemy, LevelDriver::at(killer));
      return;
    }
  }
  if (isNamed(enemy, {"EnemyMGTurret"})) {
    GameNode* ammo = nearestTo(e, bodiesNamed({"Mine", "WreckingBall"}));
    if (ammo) shove(d, ammo, e);
    return;
  }
  duelWithShooter(d, enemy, 8);
}

void fightAnywhere(LevelDriver& d) { fightWithWhatIsThere(d, false); }

/// As fightWithWhatIsThere, against several shooters at once: shells from the side are
/// side-stepped rather than waited for.
/// As fightEvading, when shells come from several sides at once.
void fightDodging(LevelDriver& d) {
  if (d.keepClearOfHazards() || d.dodgeShells()) return;
  fightWithWhatIsThere(d, true);
}

void fightEvading(LevelDriver& d) {
  if (d.keepClearOfHazards() || d.evadeShells()) return;
  fightWithWhatIsThere(d, true);
}

/// The flag's yard is gated by walls: after the turret outside, a mine into the gate.
void openTheGate(LevelDriver& d) {
  if (d.guardAgainstShells()) return;
  GameNode* outside = nullptr;
  for (GameNode* e : d.enemies())
    if (e->position.Y < 12) outside = e;
  const std::vector<GameNode*> gate = bodiesNamed({"Wall"});
  if (outside || gate.size() < 2) {
    fightWithWhatIsThere(d, false);
    return;
  }
  GameNode* wall = gate.front();
  GameNode* mine = nearestTo(LevelDriver::at(wall), bodiesNamed({"Mine"}));
  if (mine) shove(d, mine, LevelDriver::at(wall));
}

/// Straight at a point with no path planning (where nothing is in the way), at most at `speed`.
void headFor(LevelDriver& d, Point target, double speed) {
  const GameNode* t = d.tank();
  if (d.distanceTo(target) < 0.5) return;
  const double rad = t->angle * kPi / 180;
  const double forward = t->velocity.X * std::sin(rad) + t->velocity.Y * std::cos(rad);
  const double wanted = std::min(speed, 0.003 * d.distanceTo(target) + 0.001);
  if (d.facePoint(target, 6) && forward < wanted)
    d.forward();
  else if (forward > wanted + 0.002)
    d.back();
}

/// Keeps the nose on `aim` and drives or slides, whichever way the hull points, towards
/// `target` at up to `speed`, braking as it gets there.
void moveFacing(LevelDriver& d, Point target, Point aim, double speed) {
  const GameNode* t = d.tank();
  d.facePoint(aim, 3);
  const double dist = d.distanceTo(target);
  const double want = std::min(speed, 0.003 * dist);
  const double vx = dist > 1e-6 ? (target.x - t->position.X) / dist * want : 0;
  const double vy = dist > 1e-6 ? (target.y - t->position.Y) / dist * want : 0;
  const double rad = t->angle * kPi / 180;
  const double forward = t->velocity.X * std::sin(rad) + t->velocity.Y * std::cos(rad);
  const double left = -t->velocity.X * std::cos(rad) + t->velocity.Y * std::sin(rad);
  const double wantForward = vx * std::sin(rad) + vy * std::cos(rad);
  const double wantLeft = -vx * std::cos(rad) + vy * std::sin(rad);
  if (forward < wantForward - 0.0005)
    d.forward();
  else if (forward > wantForward + 0.0005)
    d.back();
  if (left < wantLeft - 0.0005)
    d.slide(true);
  else if (left > wantLeft + 0.0005)
    d.slide(false);
}

/// Blows back a shell that is really on its way (not one crawling against a fence); true while
/// one is.
bool blowBackIncoming(LevelDriver& d) {
  const GameNode* t = d.tank();
  const GameNode* threat = nullptr;
  double nearest = 7;
  for (const GameNode* s : bodiesNamed({"shell"})) {
    const double dx = t->position.X - s->position.X, dy = t->position.Y - s->position.Y;
    const double dist = std::hypot(dx, dy);
    const double speed = std::hypot(s->velocity.X, s->velocity.Y);
    if (dist >= nearest || dist < 1e-6 || speed <= 0) continue;
    const double closing = (s->velocity.X * dx + s->velocity.Y * dy) / dist;
    const double miss = std::fabs(s->velocity.X * dy - s->velocity.Y * dx) / speed;
    if (closing > 0.008 && miss < 2.0) threat = s, nearest = dist;
  }
  if (!threat) return false;
  if (d.facePoint(LevelDriver::at(threat), 8) && nearest < 3.6) d.fire();
  return true;
}

/// Where a hinged door's free end is: its outline reaches three units along its own x axis.
Point doorTip(const GameNode* door) {
  const double t = door->angle * kPi / 180;
  return {door->position.X + 3 * std::cos(t), door->position.Y - 3 * std::sin(t)};
}

/// Runs at a door from `from`, nose north, again and again: each bump swings it further open
/// (a steady push only stalls against it).
void bumpDoorOpen(LevelDriver& d, Point from) {
  const GameNode* t = d.tank();
  const bool aimed = d.face(0, 3);
  const double off = t->position.X - from.x;
  if (std::fabs(off) > 0.2 && off * t->velocity.X >= -0.001) d.slide(off > 0);
  const bool stalled = t->velocity.Y < 0.002;
  if (t->position.Y < from.y || (!stalled && aimed) || t->position.Y > 12.8)
    d.forward();
  else
    d.back();
}

// Level 9's ground: the blowers at x = -13 blow east along the road (y -11 to 6.5), the turrets'
// yard lies north of y = 14 behind a hinged door at x -1.5 to 1.5.
constexpr double kBehindTheBlowers = -18;
constexpr double kYard = 15.5;
const Point kDoorway{0.2, 9.0};

/// In the turrets' yard: the east turret first, from beside it along the fence, where it hides
/// its neighbour, nose on it all the way so that its shells come from in front; then the other
/// one face to face.
void fightInTheYard(LevelDriver& d) {
  GameNode* east = nullptr;
  for (GameNode* e : bodiesNamed({"EnemyTurret"}))
    if (e->position.X > 0) east = e;
  if (!east) {
    fightDodging(d);
    return;
  }
  // A hurt hull cannot blow: out of the way of shells and still until it has mended.
  const GameNode* t = d.tank();
  const bool hurt = t->health < t->maxHealth;
  if (hurt ? d.dodgeShells() : blowBackIncoming(d)) return;
  const Point p = LevelDriver::at(t);
  const Point aim = LevelDriver::at(east);
  const Point spot{aim.x + 3.7, aim.y - 0.5};
  if (hurt)
    moveFacing(d, p, aim, 0);
  else if (d.distanceTo(spot) > 0.6)
    moveFacing(d, p.x < spot.x - 1.5 && p.y < spot.y - 4 ? Point{spot.x - 0.4, 17.5} : spot, aim, 0.006);
  else
    moveFacing(d, spot, aim, 0.002);
}

/// Towards the yard without crossing the road: out of the wind if blown onto it, round the
/// blowers' backs (they blow only one way), along the fence to the door, bump it open and
/// through past its free end. False once in the yard.
bool reachTheYard(LevelDriver& d) {
  const Point p = LevelDriver::at(d.tank());
  if (p.y > kYard) return false;
  if (p.x > -14.5 && p.y > -11 && p.y < 6.5) {
    d.driveTo({p.x, -13}, 0.8);  // blown onto the road: out southward, across the wind
    return true;
  }
  const bool west = p.x < kBehindTheBlowers + 1.5;
  if (p.y < 7) {
    d.driveTo(west ? Point{kBehindTheBlowers, 9} : Point{kBehindTheBlowers, -13}, 0.8);
    return true;
  }
  if (p.y < 13) {
    if (p.x < -3.5)
      headFor(d, {-3, kDoorway.y}, 0.012);
    else if (std::fabs(p.x - kDoorway.x) > 1.0 && p.y < 11)
      headFor(d, kDoorway, 0.004);
    else
      bumpDoorOpen(d, kDoorway);
    return true;
  }
  const std::vector<GameNode*> doors = bodiesNamed({"Door"});
  const Point tip = doors.empty() ? Point{kDoorway.x, 14} : doorTip(doors.front());
  if (tip.y > 14.5 && tip.x < 2.5)
    headFor(d, {std::max(tip.x + 1.6, 0.5), tip.y + 1.0}, 0.005);
  else
    headFor(d, {kDoorway.x, 17}, 0.005);
  return true;
}

/// Level 9: the blowers sweep the road east onto the spikes and mines. The tank waits south of
/// the road, so the hunter has to cross the wind to get at it, and blows back whatever shell
/// still comes; then round to the yard's door and in, where each turret gets its shell back.
void crosswind(LevelDriver& d) {
  const Point p = LevelDriver::at(d.tank());
  // At the door the only shells come through it from the turrets: blow them back.
  const bool atDoor = p.y > 8.5 && p.y < kYard && std::fabs(p.x) < 6;
  if (atDoor ? blowBackIncoming(d) : (d.keepClearOfHazards() || d.dodgeShells())) return;
  const std::vector<GameNode*> hunters = bodiesNamed({"EnemyHoverTank"});
  if (!hunters.empty() && p.y < -11) {
    const Point post{1, -15.5};
    if (d.distanceTo(post) > 1.5)
      d.driveTo(post, 1.0);
    else
      d.facePoint(LevelDriver::at(hunters.front()), 3);
    return;
  }
  if (!reachTheYard(d)) fightInTheYard(d);
}

/// Level 9 after the last turret: the flag is in the yard, through the door.
void intoTheYardForTheFlag(LevelDriver& d) {
  if (!reachTheYard(d)) touchTheFlag(d);
}

// Level 8's start lies this far south, where the balls' shadows are wide.
constexpr double kCrossfireBackLine = -21;

/// Level 8: a wrecking ball lies in front of each machine gun. The tank comes up the line
/// through the gun and its ball from far back, where the ball hides it from that gun and the
/// containers from the other, and blasts the ball into the gunner. First the tank waits at the
/// start for the dozer, which charges over the mines; the turret comes last, face to face.
void crossfire(LevelDriver& d) {
  const std::vector<GameNode*> dozers = bodiesNamed({"EnemyDozer"});
  if (!dozers.empty()) {
    // It charges from the start's first moment, across the mines: wait for it, nose on it.
    GameNode* dozer = dozers.front();
    if (dozer->health < 0 || d.distanceTo(LevelDriver::at(dozer)) < 5)
      baitDozer(d, dozer);
    else
      d.facePoint(LevelDriver::at(dozer), 3);
    return;
  }
  std::vector<GameNode*> guns = bodiesNamed({"EnemyMGTurret"});
  std::sort(guns.begin(), guns.end(),
            [](const GameNode* a, const GameNode* b) { return a->position.X < b->position.X; });
  const GameNode* t = d.tank();
  const Point p = LevelDriver::at(t);
  for (GameNode* gun : guns) {
    const Point g = LevelDriver::at(gun);
    GameNode* ball = nearestTo(g, bodiesNamed({"WreckingBall"}));
    if (!ball) continue;
    const Point b = LevelDriver::at(ball);
    const double len = std::hypot(b.x - g.x, b.y - g.y);
    if (len > 8 || len < 1e-6) continue;
    const Point dir{(b.x - g.x) / len, (b.y - g.y) / len};  // from the gun through its ball
    auto onLine = [&](double k) { return Point{b.x + dir.x * k, b.y + dir.y * k}; };
    const double along = (p.x - b.x) * dir.x + (p.y - b.y) * dir.y;
    const double off = (p.x - b.x) * -dir.y + (p.y - b.y) * dir.x;
    // On the line a side-step would show the tank to the gun: there a shell is only blown back.
    if (d.keepClearOfHazards(0.3) || (std::fabs(off) > 0.7 ? d.dodgeShells() : blowBackIncoming(d))) return;
    // Far back on the line lies the start's latitude: there the tank goes along, sideways,
    // deep in the ball's shadow (and the crates' and containers'), never near its edge.
    const double farBack = (b.y - kCrossfireBackLine) / -dir.y;
    const Point entry = onLine(farBack);
    if (std::fabs(off) > 0.7) {
      if (std::fabs(p.y - entry.y) > 1.5 && std::fabs(p.x - entry.x) > 2)
        d.driveTo({p.x, entry.y}, 1.0);
      else
        d.driveTo(entry, 0.6);
      return;
    }
    const Point spot = onLine(3.0);
    const bool healthy = t->health >= t->maxHealth;
    // A ball on the move, or one lying by a burning gun (the wreck's blast throws it back down
    // the line), can roll back over the tank: out of the line to the side away from the middle
    // until it lies and the wreck is gone.
    const bool rolling =
        ball->velocity.X * ball->velocity.X + ball->velocity.Y * ball->velocity.Y > 0.002 * 0.002;
    if (rolling || gun->health < gun->maxHealth) {
      const double side = g.x < 0 ? -1 : 1;
      moveFacing(d, {b.x + dir.x * std::max(along, 5.0) + side * 3.5, b.y + dir.y * std::max(along, 5.0)}, b,
                 0.008);
      return;
    }
    if (along > 3.4 || !healthy) {
      moveFacing(d, along > 3.4 ? spot : p, b, 0.006);
      return;
    }
    moveFacing(d, spot, b, 0.002);
    if (d.facePoint(b, 2) && std::fabs(off) < 0.35) d.fire();
    return;
  }
  // The turret behind its barricade is seen only from either flank: out there on the tank's
  // side, then face to face.
  const std::vector<GameNode*> turrets = bodiesNamed({"EnemyTurret"});
  if (!turrets.empty() && !game.lineOfSight(turrets.front(), t)) {
    if (d.keepClearOfHazards() || d.dodgeShells()) return;
    const Point r = LevelDriver::at(turrets.front());
    d.driveTo({r.x + (p.x < r.x ? -7.5 : 7.5), r.y - 3}, 1.0);
    return;
  }
  fightDodging(d);
}

struct LevelPlan {
  const char* level;
  /// The level's par time in CAMPAIGN.md; the driver gets half as long again.
  int parSeconds;
  /// Called once per frame while the level is being played and enemies remain.
  std::function<void(LevelDriver&)> fight;
  /// Called once per frame once every enemy is gone, until the flag is touched.
  std::function<void(LevelDriver&)> finish = touchTheFlag;
};

// Levels whose driver wins them every time. The others are not yet proven by a driver here.
const LevelPlan kPlans[] = {
    {"1", 60, fightAnywhere},  // turrets: duels
    {"2", 90, openTheGate},    // the outer turret, a mine into the gate, the inner turret
    {"3", 120, fightDodging},  // hunters stunned by their own shells and shoved onto mines
    {"4", 120, fightEvading},  // hunters across a mine belt: shells blown back or side-stepped
    {"5", 120, fightEvading},  // hunters among spikes and blades, and a turret
    {"6", 90, fightAnywhere},  // dozers baited over mines
    {"7", 150, fightDodging},  // shells from four sides dodged; balls, coils and mines do the rest
    {"8", 120, crossfire},     // dozer over a mine, each gunner under its ball, the turret's shell
    {"9", 150, crosswind, intoTheYardForTheFlag},  // round the wind, through the door, turrets
};

/// One line of play: the tank, every enemy, and how many mines and shells are about.
void printState(const LevelDriver& d) {
  std::printf("%6.2fs mode %d", d.elapsed() / 1000.0, d.playState());
  if (const GameNode* t = d.tank())
    std::printf(" tank (%.1f, %.1f) a %.0f h %.0f", t->position.X, t->position.Y, t->angle, t->health);
  else
    std::printf(" tank gone");
  for (const GameNode* e : d.enemies())
    std::printf(" | %s (%.1f, %.1f) h %.0f", e->name.c_str() + (e->name.rfind("Enemy", 0) == 0 ? 5 : 0),
                e->position.X, e->position.Y, e->health);
  std::printf(" | mines %zu shells %zu", bodiesNamed({"Mine"}).size(), bodiesNamed({"shell"}).size());
  // What is close enough to matter.
  for (const GameNode* n :
       bodiesNamed({"Mine", "shell", "SpikeTrap", "SpinningBlade", "Coil", "WreckingBall"}))
    if (d.distanceTo(LevelDriver::at(n)) < 4 || n->name == "WreckingBall")
      std::printf(" %s(%.1f, %.1f)", n->name.c_str(), n->position.X, n->position.Y);
  std::printf("\n");
}

// Names the level in a failure message instead of dumping the plan's bytes.
void PrintTo(const LevelPlan& plan, std::ostream* out) { *out << "level " << plan.level; }

class Winnable : public testing::TestWithParam<LevelPlan> {};

/// Plays the plan's level to its end (won, tank lost or out of time), after a short settle.
void play(LevelDriver& d, const LevelPlan& plan) {
  // Let the tank land before anything else. CAMPAIGN_SETTLE=<frames> waits longer, which
  // starts the driver into a slightly different game: a quick way to shake a driver that only
  // wins by luck.
  const char* settleText = std::getenv("CAMPAIGN_SETTLE");
  const int settle = settleText ? std::max(10, std::atoi(settleText)) : 10;
  for (int i = 0; i < settle; ++i) d.frame();
  if (!d.tank() || d.enemies().empty() || !d.flagpole()) return;
  // CAMPAIGN_TRACE=<ms> prints the state that often (in play time), to follow a driver that fails.
  const char* traceText = std::getenv("CAMPAIGN_TRACE");
  const int traceEvery = traceText ? std::max(10, std::atoi(traceText) / 10 * 10) : 0;
  const int limitMillis = plan.parSeconds * 1500;
  while (d.elapsed() < limitMillis && d.tank() && d.playState() != PlayState::won) {
    if (d.playState() == PlayState::allEnemiesDestroyed)
      plan.finish(d);
    else
      plan.fight(d);
    d.frame();
    if (traceEvery > 0 && d.elapsed() % traceEvery == 0) printState(d);
  }
}

TEST_P(Winnable, DriverDestroysEveryEnemyAndTouchesTheFlag) {
  const LevelPlan& plan = GetParam();
  LevelDriver d(plan.level);
  ASSERT_TRUE(d.loaded());
  play(d, plan);
  ASSERT_TRUE(d.flagpole()) << "level " << plan.level << " has no flagpole";
  EXPECT_EQ(d.playState(), PlayState::won)
      << "level " << plan.level << " after " << d.elapsed() / 1000.0 << " s: " << d.enemies().size()
      << " enemies left, tank " << (d.tank() ? "alive" : "destroyed");
  RecordProperty("seconds", d.elapsed() / 1000);
}

INSTANTIATE_TEST_SUITE_P(Campaign, Winnable, testing::ValuesIn(kPlans),
                         [](const testing::TestParamInfo<LevelPlan>& info) {
                           return std::string("level_") + info.param.level;
                         });

}  // namespace
