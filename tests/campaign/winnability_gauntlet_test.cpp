// Level "10", the gauntlet: its machine-gun turret, which the player's blast cannot hurt, falls to
// the wrecking ball beside it, rolled in by a tank that the ball hides from the gun. The tank is
// steered through its ControllableNode operations only (no teleporting, no health changes).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "shell/game.h"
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
    d.driveTo(along(std::max(back, kReach + 2)), 1.0);  // toward the line, behind the ball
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

}  // namespace
