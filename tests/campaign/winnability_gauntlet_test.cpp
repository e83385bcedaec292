// Level "10", the gauntlet: its machine-gun turret, which the player's blast cannot hurt, falls to
// the wrecking ball beside it, rolled in by a tank that the ball hides from the gun; and a driver
// plays the whole level to the flag. The tank is steered through its ControllableNode operations
// only (no teleporting, no health changes).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/play_state.h"
#include "tests/campaign/driver_moves.h"
#include "tests/campaign/level_driver.h"

namespace {

using Point = LevelDriver::Point;

constexpr double kPi = 3.141592653589793;

std::vector<GameNode*> bodiesNamed(const char* name) {
  std::vector<GameNode*> found;
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (!game.activeNodes.nodes[i]->dead && game.activeNodes.nodes[i]->name == name)
      found.push_back(game.activeNodes.nodes[i]);
  return found;
}
using ::bodiesNamed;  // the shared one for several names

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Comes in along the line from the gunner through the ball, where the ball hides the tank from
/// the gun, stops a blast's reach short of the ball and blasts it on toward the gunner, again and
/// again as it rolls. False when no ball lies near enough to the gunner.
bool rollBallInto(LevelDriver& d, const GameNode* gunner) {
  const Point g = LevelDriver::at(gunner);
  const GameNode* ball = nullptr;
  for (const GameNode* b : bodiesNamed("WreckingBall"))
    if (!ball || distance(LevelDriver::at(b), g) < distance(LevelDriver::at(ball), g)) ball = b;
  if (!ball || distance(LevelDriver::at(ball), g) > 10) return false;
  const GameNode* t = d.tank();
  const Point b = LevelDriver::at(ball), p = LevelDriver::at(t);
  const double len = distance(b, g);
  const Point dir{(g.x - b.x) / len, (g.y - b.y) / len};
  auto along = [&](double k) { return Point{b.x - dir.x * k, b.y - dir.y * k}; };
  const double off = (p.x - b.x) * -dir.y + (p.y - b.y) * dir.x;
  const double back = -((p.x - b.x) * dir.x + (p.y - b.y) * dir.y);
  // From the ball's centre: its radius and the reach of a blast.
  constexpr double kReach = 3.8;
  if (back < kReach - 1) {
    d.driveTo(along(kReach + 6), 0.8);  // round the ball to its far side from the gun
    return true;
  }
  // Further off than the line-up below can mend by sliding: drive (the driver circles a goal
  // that is much nearer, and a slide from further off runs into the gate's fence end).
  if (std::fabs(off) > 1.5 || back > kReach + 10) {
    d.driveTo(along(std::clamp(back, kReach + 2, kReach + 8)), 1.0);  // onto the line, behind the ball
    return true;
  }
  // On the line: nose along it, creep up to blast range, slide back onto it when off.
  const bool aimed = d.face(std::atan2(dir.x, dir.y) * 180 / kPi, 1.0);
  const double rad = t->angle * kPi / 180;
  const double ahead = t->velocity.X * std::sin(rad) + t->velocity.Y * std::cos(rad);
  const double across = -(b.x - p.x) * std::cos(rad) + (b.y - p.y) * std::sin(rad);        // + to the left
  const double sideways = -t->velocity.X * std::cos(rad) + t->velocity.Y * std::sin(rad);  // + to the left
  // Onto the line first, sliding no faster than lets it stop there; then up to the ball.
  const double wanted =
      back > kReach + 0.2 && std::fabs(across) < 0.5 ? std::min(0.005, 0.0015 * (back - kReach) + 0.0005) : 0;
  if (ahead < wanted - 0.0003 && aimed)
    d.forward();
  else if (ahead > wanted + 0.0003)
    d.back();
  const double wantedSideways = std::clamp(across * 0.003, -0.006, 0.006);
  if (sideways < wantedSideways - 0.0003)
    d.slide(true);
  else if (sideways > wantedSideways + 0.0003)
    d.slide(false);
  if (aimed && std::fabs(across) < 0.3 && back < kReach + 0.5 && std::fabs(ahead) < 0.002) d.fire();
  return true;
}

TEST(CampaignGauntlet, TheBallBesideTheMachineGunCrushesItFromCover) {
  LevelDriver d("10");
  ASSERT_TRUE(d.loaded());
  // CAMPAIGN_SETTLE=<frames> starts the driver into a slightly different game.
  const char* settleText = std::getenv("CAMPAIGN_SETTLE");
  const int settle = settleText ? std::max(10, std::atoi(settleText)) : 10;
  for (int i = 0; i < settle; ++i) d.frame();
  ASSERT_NE(d.tank(), nullptr);
  const std::vector<GameNode*> gunners = bodiesNamed("EnemyMGTurret");
  ASSERT_EQ(gunners.size(), 1u);
  const GameNode* gunner = gunners.front();
  // Only the gunner is fought here: the other enemies are taken off the field.
  for (GameNode* e : d.enemies())
    if (e != gunner) e->dead = true;
  d.frame();
  ASSERT_EQ(d.enemies().size(), 1u);
  // The way in is fair when the gun never gets a long look at the tank: count the frames it sees it.
  int seen = 0;
  while (d.elapsed() < 60000 && d.tank() && !d.enemies().empty() && gunner->health > 0) {
    if (!d.keepClearOfHazards()) {
      ASSERT_TRUE(rollBallInto(d, gunner)) << "the ball has rolled away";
    }
    d.frame();
    if (d.tank() && game.lineOfSight(gunner, d.tank())) ++seen;
  }
  ASSERT_NE(d.tank(), nullptr) << "the tank was destroyed after " << d.elapsed() / 1000.0 << " s";
  EXPECT_TRUE(d.enemies().empty() || gunner->health <= 0)
      << "the gunner still stands after " << d.elapsed() / 1000.0 << " s";
  EXPECT_LT(seen, 100) << "the gun saw the tank for " << seen / 100.0 << " s";
  EXPECT_GT(d.tank()->health, 50);
  RecordProperty("seconds", d.elapsed() / 1000);
}

// The gate line (walls, bunkers, fences) runs along y = -10 out to x = +-21.6. South of it, the
// fixed guns cannot see the tank: the mobile enemies are fought there, where they come hunting.
constexpr double kGateLine = -10;
const Point kWaitSpot{6, -23};
const Point kLureSpot{30, -16};

/// How the whole gauntlet is played. Each frame the tank looks at what is left and picks its
/// business: the dozer and the hunters south of the gate, the turret from where it hides the tank
/// from the gunner, the gunner with its ball, then the flag.
class Gauntlet {
 public:
  void play(LevelDriver& d);
  void finish(LevelDriver& d);

 private:
  void shove(LevelDriver& d, GameNode* body, Point target);
  void baitDozer(LevelDriver& d, GameNode* dozer);
  void huntHunters(LevelDriver& d, const std::vector<GameNode*>& hunters);
  void duel(LevelDriver& d, GameNode* enemy, double standoff);

  bool lured = false;
  bool onLine = false;
  bool settling = false;
};

void Gauntlet::shove(LevelDriver& d, GameNode* body, Point target) {
  const Point b = LevelDriver::at(body);
  const double len = distance(target, b);
  if (len < 1e-6) return;
  const Point dir{(target.x - b.x) / len, (target.y - b.y) / len};
  const Point spot{b.x - dir.x * 3.0, b.y - dir.y * 3.0};
  if (d.distanceTo(spot) > 1.2) {
    d.driveTo(spot, 0.5, {body});
    return;
  }
  if (d.facePoint(b, 2.5)) d.fire();
}

void Gauntlet::baitDozer(LevelDriver& d, GameNode* dozer) {
  // The blade before the gate, where the guns cannot see the tank, waits for it.
  meetDozer(d, dozer, nearestTo(kWaitSpot, bodiesNamed({"SpinningBlade", "Mine"})));
}

void Gauntlet::huntHunters(LevelDriver& d, const std::vector<GameNode*>& hunters) {
  // A stunned hunter goes onto whatever kills near it before it mends; one in full health only
  // onto what kills it outright, the blade or a mine, and only when it is already beside it.
  for (GameNode* h : hunters) {
    if (h->health < 0) continue;
    const bool stunned = h->health < h->maxHealth * 0.7;
    const std::vector<GameNode*> killers = stunned
                                               ? bodiesNamed({"Mine", "SpikeTrap", "SpinningBlade", "Coil"})
                                               : bodiesNamed({"Mine", "SpinningBlade"});
    GameNode* killer = nearestTo(LevelDriver::at(h), killers);
    if (!killer || LevelDriver::at(killer).y > kGateLine) continue;
    if (distance(LevelDriver::at(killer), LevelDriver::at(h)) < (stunned ? 16 : 5) &&
        d.distanceTo(LevelDriver::at(h)) < 16) {
      shove(d, h, LevelDriver::at(killer));
      return;
    }
  }
  // Otherwise hold the ground between the blade and the mines and let them come: their shells
  // are blown back as they come.
  GameNode* h = d.nearest(hunters);
  // One that circles close, too busy turning to shoot, is blasted off its circle.
  if (d.distanceTo(LevelDriver::at(h)) < 4.2) {
    if (d.facePoint(LevelDriver::at(h), 12)) d.fire();
    return;
  }
  if (d.distanceTo(kWaitSpot) > 1.5)
    d.driveTo(kWaitSpot, 1.0);
  else
    d.facePoint(LevelDriver::at(h), 3);
}

void Gauntlet::duel(LevelDriver& d, GameNode* enemy, double standoff) { duelAtStandoff(d, enemy, standoff); }

void Gauntlet::play(LevelDriver& d) {
  if (d.keepClearOfHazards()) return;
  const std::vector<GameNode*> dozers = bodiesNamed({"EnemyDozer"});
  const std::vector<GameNode*> hunters = bodiesNamed({"EnemyHoverTank"});
  const std::vector<GameNode*> turrets = bodiesNamed({"EnemyTurret"});
  const std::vector<GameNode*> gunners = bodiesNamed({"EnemyMGTurret"});
  // On the gunner's ball line a side-step would show the tank to the gun: shells are met head on.
  const bool onBallLine = dozers.empty() && hunters.empty() && !gunners.empty();
  if (onBallLine ? d.guardAgainstShells() : d.dodgeShells()) return;
  if (!dozers.empty()) {
    GameNode* dozer = dozers.front();
    if (dozer->position.Y > 12 && dozer->health >= dozer->maxHealth && !lured)
      d.driveTo(kLureSpot, 1.0);
    else
      lured = true, baitDozer(d, dozer);
    return;
  }
  if (!hunters.empty()) {
    huntHunters(d, hunters);
    return;
  }
  if (!gunners.empty()) {
    // The ball is come at from the south, round the gate's west end: north of the gate line the
    // tank first goes back south round the nearer end.
    const Point p = LevelDriver::at(d.tank());
    if (!onLine && p.y > kGateLine - 1.5 && p.x > -21) {
      d.driveTo({p.x > 0 ? 24.0 : -24.0, kGateLine - 3.5}, 1.0);
      return;
    }
    // Then along the fence's south side to the far end of the ball's line, and up the line.
    const Point lineEnd{-26.5, -15};
    if (!onLine && !settling && d.distanceTo(lineEnd) > 1.5) {
      d.driveTo(p.x > -12 ? Point{-16, -15} : lineEnd, 1.2);
      return;
    }
    // Come to rest there, nose up the line, before creeping in: a hull that arrives gliding
    // overshoots the line and shows itself to the gun.
    if (!onLine) {
      settling = true;
      const GameNode* t = d.tank();
      const Point g = LevelDriver::at(gunners.front());
      const bool aimed = d.facePoint(g, 4);
      const double rad = t->angle * kPi / 180;
      const double ahead = t->velocity.X * std::sin(rad) + t->velocity.Y * std::cos(rad);
      const double left = -t->velocity.X * std::cos(rad) + t->velocity.Y * std::sin(rad);
      if (ahead > 0.0004)
        d.back();
      else if (ahead < -0.0004)
        d.forward();
      if (std::fabs(left) > 0.0004) d.slide(left < 0);
      if (!aimed || std::hypot(ahead, left) > 0.0008) return;
    }
    onLine = true;
    // A crushed gun burns, then blows up and throws the ball back down the line: off the line,
    // behind the fence's end, until the wreck is gone.
    if (gunners.front()->health < gunners.front()->maxHealth) {
      const GameNode* t = d.tank();
      const double rad = t->angle * kPi / 180;
      const double ahead = t->velocity.X * std::sin(rad) + t->velocity.Y * std::cos(rad);
      d.facePoint(LevelDriver::at(gunners.front()), 5);
      // Back and to the left: out of the line on its open side, away from the fence's end.
      if (ahead > -0.006) d.back();
      d.slide(true);
      return;
    }
    if (rollBallInto(d, gunners.front())) return;
  }
  if (!turrets.empty()) duel(d, turrets.front(), 8);
}

void Gauntlet::finish(LevelDriver& d) {
  if (d.keepClearOfHazards()) return;
  GameNode* flag = d.flagpole();
  if (!flag) return;
  // The blowers sweep the flag's south side along y = 30 and 34, each from one end: round the
  // back of the nearer one and come down onto the flag from the north.
  const Point f = LevelDriver::at(flag), p = LevelDriver::at(d.tank());
  const double side = p.x < f.x ? -1 : 1;
  const Point outside{f.x + side * 26, f.y - 12}, north{f.x + side * 26, f.y + 4}, above{f.x, f.y + 4};
  if (p.y < f.y + 2) {
    if (std::fabs(p.x - f.x) < 24 && p.y < f.y - 11)
      d.driveTo(outside, 2.0);
    else if (std::fabs(p.x - f.x) > 3)
      d.driveTo(p.y < f.y + 2 && std::fabs(p.x - f.x) > 24 ? north : above, 1.5);
    else
      d.driveTo(f, 0.3, {flag});
    return;
  }
  if (std::fabs(p.x - f.x) > 1.5) {
    d.driveTo(above, 1.0);
    return;
  }
  d.driveTo(f, 0.3, {flag});
}

/// One line of play: the tank and every enemy.
void printState(const LevelDriver& d) {
  std::printf("%6.2fs", d.elapsed() / 1000.0);
  if (const GameNode* t = d.tank())
    std::printf(" tank (%.1f, %.1f) a %.0f h %.0f", t->position.X, t->position.Y, t->angle, t->health);
  for (const GameNode* e : d.enemies())
    std::printf(" | %s (%.1f, %.1f) h %.0f%s", e->name.c_str() + (e->name.rfind("Enemy", 0) == 0 ? 5 : 0),
                e->position.X, e->position.Y, e->health,
                d.tank() && game.lineOfSight(e, d.tank()) ? " sees" : "");
  for (const GameNode* b : bodiesNamed({"WreckingBall", "Mine", "shell"}))
    std::printf(" %c(%.1f, %.1f)", b->name[0], b->position.X, b->position.Y);
  std::printf("\n");
}

struct Outcome {
  bool won;
  int millis;
  size_t enemiesLeft;
  bool tankAlive;
};

Outcome playWholeLevel(unsigned seed) {
  LevelDriver d("10", seed);
  if (!d.loaded()) return {false, 0, 0, false};
  for (int i = 0; i < 10; ++i) d.frame();
  const char* traceText = std::getenv("CAMPAIGN_TRACE");
  const int traceEvery = traceText ? std::max(10, std::atoi(traceText) / 10 * 10) : 0;
  // The par time in CAMPAIGN.md is 4:00; the driver gets half as long again.
  constexpr int kLimitMillis = 240 * 1500;
  Gauntlet plan;
  while (d.elapsed() < kLimitMillis && d.tank() && d.playState() != PlayState::won) {
    if (d.playState() == PlayState::allEnemiesDestroyed)
      plan.finish(d);
    else
      plan.play(d);
    d.frame();
    if (traceEvery > 0 && d.elapsed() % traceEvery == 0) printState(d);
  }
  return {d.playState() == PlayState::won, d.elapsed(), d.enemies().size(), d.tank() != nullptr};
}

// A proof that the level can be won needs one winning play: the driver tries a few seeds and
// passes on the first that wins, reporting every loss before it.
TEST(CampaignGauntlet, DriverDestroysEveryEnemyAndTouchesTheFlag) {
  std::string losses;
  const char* fixedSeed = std::getenv("CAMPAIGN_SEED");
  // CAMPAIGN_SEED=<n> plays that one seed alone.
  const unsigned first = fixedSeed ? unsigned(std::max(1, std::atoi(fixedSeed))) : 1;
  const unsigned last = fixedSeed ? first : 12;
  for (unsigned seed = first; seed <= last; ++seed) {
    const Outcome o = playWholeLevel(seed);
    if (o.won) {
      std::printf("level 10 won with seed %u after %.2f s\n", seed, o.millis / 1000.0);
      RecordProperty("seed", int(seed));
      RecordProperty("seconds", o.millis / 1000);
      SUCCEED();
      return;
    }
    char line[160];
    std::snprintf(line, sizeof line, "seed %u: after %.2f s, %zu enemies left, tank %s\n", seed,
                  o.millis / 1000.0, o.enemiesLeft, o.tankAlive ? "alive" : "destroyed");
    losses += line;
  }
  ADD_FAILURE() << "no seed won level 10:\n" << losses;
}

}  // namespace
