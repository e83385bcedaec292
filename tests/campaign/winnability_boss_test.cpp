// The last level, the general's arena, played to its end on the null driver as the other levels
// are in winnability_test.cpp: the driver steers the player's tank through its ControllableNode
// operations only, destroys the general's three lives and every reinforcement he calls with what
// the level offers, and touches the flag within half as long again as the level's par time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "objects/boss_tank_node.h"
#include "objects/enemy_nodes.h"
#include "shell/game.h"
#include "shell/game_random.h"
#include "shell/play_state.h"
#include "tests/campaign/driver_moves.h"
#include "tests/campaign/level_driver.h"

namespace {

using Point = LevelDriver::Point;

GameNode* firstNamed(const char* name) {
  const std::vector<GameNode*> found = bodiesNamed({name});
  return found.empty() ? nullptr : found.front();
}

/// The middle of the arena's gate, beside its barrier.
const Point kGate{13.1, -25.5};
/// How far off the general is duelled: his chain gun's shots mostly come down short of it.
constexpr double kDuelRange = 28;

/// The nearest shell coming at the tank (within `lateral` of its line), or null.
const GameNode* incomingShell(const LevelDriver& d, double lateral, double* distance) {
  const GameNode* t = d.tank();
  const GameNode* threat = nullptr;
  *distance = 1e9;
  if (!t) return nullptr;
  for (const GameNode* s : bodiesNamed({"shell"})) {
    const double dx = t->position.X - s->position.X, dy = t->position.Y - s->position.Y;
    const double speed = std::hypot(s->velocity.X, s->velocity.Y);
    if (speed <= 0) continue;
    const double closing = (s->velocity.X * dx + s->velocity.Y * dy) / speed;
    if (closing <= 0) continue;  // going away: one of ours on its way back
    if (std::fabs(s->velocity.X * dy - s->velocity.Y * dx) / speed > lateral) continue;
    const double dist = std::hypot(dx, dy);
    if (dist < *distance) threat = s, *distance = dist;
  }
  return threat;
}

/// A shell on its way to the tank and near: one pressed against a fence, going nowhere, is not.
bool shellComing(const LevelDriver& d) {
  double distance = 0;
  return incomingShell(d, 2.4, &distance) && distance < 12;
}

/// Whether an enemy at `from` would see the tank at `to`: nothing solid between them but what
/// `ignore` lists (shells in flight are let through: they are gone in a moment).
bool clearLine(Point from, Point to, std::initializer_list<const GameNode*> ignore) {
  const irr::core::vector2d<double> origin(from.x, from.y), span(to.x - from.x, to.y - from.y);
  const double length = span.getLength();
  auto blocks = [&](const GameNode* body) {
    if (body->passive != 0 || body->dead || body->name == "shell") return false;
    for (const GameNode* skip : ignore)
      if (body == skip) return false;
    const double t = game.rayDistance(origin, span, length, body);
    return 0 <= t && t < length;
  };
  for (int i = 0; i < game.inactiveNodes.count; ++i)
    if (blocks(game.inactiveNodes.nodes[i])) return false;
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (blocks(game.activeNodes.nodes[i])) return false;
  return true;
}

/// How far `p` lies outside a body's outline (0 inside it).
double outlineGap(const GameNode* body, Point p) {
  if (body->shape.count < 3)
    return std::hypot(body->position.X - p.x, body->position.Y - p.y) - body->shape.radius;
  if (game.containsPoint(body, {p.x, p.y})) return 0;
  const double a = body->angle * 3.141592653589793 / 180;
  auto vertex = [&](int i) {
    const double vx = body->shape.vx[i], vy = body->shape.vy[i];
    return Point{std::cos(a) * vx + std::sin(a) * vy + body->position.X,
                 std::cos(a) * vy - std::sin(a) * vx + body->position.Y};
  };
  double best = 1e9;
  for (int i = 0; i < body->shape.count; ++i) {
    const Point u = vertex(i), v = vertex((i + 1) % body->shape.count);
    const double dx = v.x - u.x, dy = v.y - u.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - u.x) * dx + (p.y - u.y) * dy) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(p.x - (u.x + t * dx), p.y - (u.y + t * dy)));
  }
  return best;
}

/// Room for the tank to stand at `p`: nothing solid within 1.6 of it, no hazard within 2.6.
bool roomAt(Point p, const GameNode* tank) {
  for (int list = 0; list < 2; ++list) {
    const NodeList& nodes = list == 0 ? game.inactiveNodes : game.activeNodes;
    for (int i = 0; i < nodes.count; ++i) {
      const GameNode* n = nodes.nodes[i];
      if (n == tank || n->dead || n->role == 1 || n->name == "shell" || n->name == "bit") continue;
      const bool hazard =
          n->name == "Mine" || n->name == "SpikeTrap" || n->name == "Coil" || n->name == "WreckingBall";
      if (!hazard && (n->passive != 0 || !n->solid)) continue;
      if (outlineGap(n, p) < (hazard ? 2.6 : 1.6)) return false;
    }
  }
  return true;
}

/// The general's heavy tank cannot leave his fenced arena: its gate is too narrow for it. The
/// tank stands well off outside, facing him through the gate and never turning its back on him:
/// so far out his chain gun seldom reaches, and each shell he fires is blown straight back at
/// him and takes a life. A shell that comes while the tank is still shaken by a chain-gun hit is
/// side-stepped. The reinforcements come out after the tank or are shown it through the gate:
/// hover tanks are duelled (their own shells stun them) and shoved onto what kills, dozers are
/// baited over mines from well beyond them; a last hover tank out on the open sand is awaited
/// inside the arena, and one that stays out of sight is sought out. Badly hurt, the tank draws
/// back from what shoots at it until it has healed.
class GeneralFight {
 public:
  const char* doing = "";
  void operator()(LevelDriver& d) {
    doing = "";
    auto* general = static_cast<EnemyBossTankNode*>(firstNamed("EnemyBossTank"));
    if (!general || game.lineOfSight(general, d.tank())) seenAt = d.elapsed();
    generalAlive = general != nullptr;
    std::vector<GameNode*> others;
    for (GameNode* e : d.enemies())
      if (e != general) others.push_back(e);
    if (d.keepClearOfHazards()) return;
    if (recover(d, general)) return;
    // A reinforcement that has come out after the tank is dealt with first; the rest wait
    // inside until the general is done.
    GameNode* near = others.empty() ? nullptr : d.nearest(others);
    const bool nearSeen =
        near && d.distanceTo(LevelDriver::at(near)) < 12 && game.lineOfSight(d.tank(), near);
    // When something jams the gate and hides him, the reinforcements are next.
    const bool generalHidden = d.elapsed() - seenAt > 4000;
    if (general && !nearSeen && !(generalHidden && near)) {
      if (general->shielded) {
        if (shellComing(d) && d.dodgeShells()) return;
        keepAway(d, general, kDuelRange);
      } else {
        duelWithTheGeneral(d, general);
      }
      return;
    }
    if (near) {
      if (shellComing(d) && d.dodgeShells()) return;
      fightReinforcement(d, near);
    }
  }

 private:
  /// Where to stand `r` away from the general: inside his arena he is seen only through the
  /// gate, so on his line through it; anywhere else, on the line from him to the tank.
  static Point postFor(LevelDriver& d, const GameNode* general, double r) {
    const Point g = LevelDriver::at(general);
    const Point t = g.y > -24 ? kGate : LevelDriver::at(d.tank());
    const double len = std::max(0.1, std::hypot(t.x - g.x, t.y - g.y));
    const Point straight{g.x + (t.x - g.x) / len * r, g.y + (t.y - g.y) / len * r};
    if (g.y <= -24) return straight;
    // Turned a little about the gate where the straight line is hidden (the mine before the
    // gate, a wreck or a reinforcement in it): he must see the tank to fire at it.
    for (double turn : {0.0, 5.0, -5.0, 10.0, -10.0, 15.0, -15.0}) {
      const double a = std::atan2(kGate.x - g.x, kGate.y - g.y) + turn * 3.141592653589793 / 180;
      const double out = r - len;
      const Point post{kGate.x + std::sin(a) * out, kGate.y + std::cos(a) * out};
      if (clearLine(g, post, {general, d.tank()}) && roomAt(post, d.tank())) return post;
    }
    return straight;
  }

  void keepAway(LevelDriver& d, const GameNode* general, double r) {
    const Point post = postFor(d, general, r);
    // Never a back turned on him: his chain gun and shells find a tank that drives away.
    d.moveFacing(post, LevelDriver::at(general), 1.5);
  }

  void duelWithTheGeneral(LevelDriver& d, EnemyBossTankNode* general) {
    const GameNode* t = d.tank();
    // His next shell would meet the one blown back on the same line: slide off it, so he
    // must turn before he fires again.
    if (d.elapsed() - reflectedAt < 1500) {
      d.facePoint(LevelDriver::at(general), 3);
      d.slide((reflectedAt / 10) % 2 == 0);
      return;
    }
    double distance = 0;
    const GameNode* shell = incomingShell(d, 1.6, &distance);
    if (shell) {
      if (t->health >= t->maxHealth) {
        // Aimed at him, not at the shell: it goes back the way the tank points.
        if (d.facePoint(LevelDriver::at(general), 1.5) && distance < 3.6) {
          d.fire();
          reflectedAt = d.elapsed();
        }
      } else {
        // Shaken by his chain gun it cannot blast: out of the shell's way.
        const double rad = t->angle * 3.141592653589793 / 180;
        const Point left{-std::cos(rad), std::sin(rad)};
        const Point s = LevelDriver::at(shell);
        const Point v{shell->velocity.X, shell->velocity.Y};
        const Point rel{t->position.X - s.x, t->position.Y - s.y};
        const double side = rel.x * v.y - rel.y * v.x;  // which side of its course the tank is on
        const Point away = side > 0 ? Point{v.y, -v.x} : Point{-v.y, v.x};
        d.slide(away.x * left.x + away.y * left.y > 0);
      }
      return;
    }
    keepAway(d, general, kDuelRange);
  }

  /// Badly hurt, the tank cannot blast shells back until it has healed (a few seconds): it
  /// dodges and draws back from whatever can shoot at it, nose toward the nearest.
  bool recover(LevelDriver& d, const EnemyBossTankNode* general) {
    const GameNode* t = d.tank();
    if (t->health >= 50) return false;
    const GameNode* shooter = nullptr;
    for (const GameNode* e : d.enemies()) {
      const bool shoots =
          e->name == "EnemyHover" ? e->health >= e->maxHealth : e == general && !general->shielded;
      if (!shoots || d.distanceTo(LevelDriver::at(e)) > 30 || !game.lineOfSight(e, t)) continue;
      if (!shooter || d.distanceTo(LevelDriver::at(e)) < d.distanceTo(LevelDriver::at(shooter))) shooter = e;
    }
    if (!shooter) return false;
    doing = "recover";
    if (shellComing(d) && d.dodgeShells()) return true;
    const Point s = LevelDriver::at(shooter);
    const double len = std::max(0.1, d.distanceTo(s));
    Point back{t->position.X + (t->position.X - s.x) / len * 8,
               t->position.Y + (t->position.Y - s.y) / len * 8};
    if (general) back.y = std::min(back.y, -28.0);
    d.moveFacing(back, s, 0.5);
    return true;
  }

  /// Drives to where `enemy` can see the tank, `standoff` or so from it: near the tank, with
  /// room to stand, and outside the arena while the general lives. False when there is none.
  bool showTo(LevelDriver& d, const GameNode* enemy, double standoff) {
    const Point e = LevelDriver::at(enemy);
    Point best{0, 0};
    double bestScore = 1e9;
    for (double r : {standoff, standoff + 3, standoff - 2})
      for (int step = 0; step < 24; ++step) {
        const double a = step * 15 * 3.141592653589793 / 180;
        const Point p{e.x + std::sin(a) * r, e.y + std::cos(a) * r};
        if (generalAlive && p.y > -27) continue;
        if (!roomAt(p, d.tank()) || !clearLine(e, p, {enemy, d.tank()})) continue;
        const double score = d.distanceTo(p);
        if (score < bestScore) bestScore = score, best = p;
      }
    if (bestScore > 1e8) return false;
    d.driveTo(best, 1.0);
    return true;
  }

  void fightReinforcement(LevelDriver& d, GameNode* enemy) {
    const Point e = LevelDriver::at(enemy);
    const Point t0 = LevelDriver::at(d.tank());
    if (enemy != watched || game.lineOfSight(d.tank(), enemy)) watched = enemy, watchedSeenAt = d.elapsed();
    // Unseen for long (behind the fence, or behind the ball where the north one lands): go to
    // where it sees the tank.
    if (d.elapsed() - watchedSeenAt > 5000 && enemy->health >= enemy->maxHealth) {
      doing = "show to unseen";
      if (d.guardAgainstShells()) return;
      if (showTo(d, enemy, 9)) return;
    }
    // Out on the open sand nothing kills a hover tank: with the general gone, wait for it in
    // the arena, among the mines and spikes.
    bool allOutside = true;
    for (const GameNode* other : d.enemies()) allOutside = allOutside && other->position.Y < -25.5;
    if (!generalAlive && allOutside && enemy->name != "EnemyDozer" && enemy->health >= enemy->maxHealth) {
      doing = "wait inside";
      if (d.guardAgainstShells()) return;
      // Just inside, on its line through the gate: there it sees the tank and comes in.
      const double len = std::max(0.1, std::hypot(kGate.x - e.x, kGate.y - e.y));
      const Point inside{std::clamp(kGate.x + (kGate.x - e.x) / len * 5, 9.0, 16.0),
                         std::max(-21.0, kGate.y + (kGate.y - e.y) / len * 5)};
      if (d.distanceTo(inside) > 1.5)
        d.driveTo(inside, 1.0);
      else if (d.brake())
        d.facePoint(e, 2);
      return;
    }
    // Inside the arena and unseen from out here: show itself on its line through the gate.
    if (e.y > -25.5 && t0.y < -25.5 && !game.lineOfSight(d.tank(), enemy)) {
      doing = "show through gate";
      const double len = std::max(0.1, std::hypot(kGate.x - e.x, kGate.y - e.y));
      d.driveTo({e.x + (kGate.x - e.x) / len * 9, e.y + (kGate.y - e.y) / len * 9}, 1.0);
      return;
    }
    if (enemy->name == "EnemyDozer") {
      baitDozer(d, enemy);
      return;
    }
    const std::vector<GameNode*> killers = bodiesNamed({"Mine", "SpikeTrap", "Coil", "WreckingBall"});
    // Stunned by its own shell: onto the nearest thing that kills before it recovers.
    if (enemy->health < enemy->maxHealth && !killers.empty()) {
      GameNode* killer = nearestTo(e, killers);
      if (std::hypot(killer->position.X - e.x, killer->position.Y - e.y) < 20) {
        shove(d, enemy, LevelDriver::at(killer));
        return;
      }
    }
    if (d.guardAgainstShells()) return;
    // Behind the arena's fence: round to where it can be seen, through the gate.
    if (!game.lineOfSight(d.tank(), enemy)) {
      d.driveTo(e, 1.5);
      return;
    }
    duelAtStandoff(d, enemy, 8);
  }

  /// Where to wait for a dozer so that its charge runs over a mine: far out on a line from
  /// it past the mine, just off the mine's edge so that the dozer still sees the tank past it
  /// (its blade, two units wide, cannot miss). The mine sets it burning ten units or more short
  /// of the tank. No other dozer may see the spot.
  struct Bait {
    const GameNode* mine = nullptr;
    Point spot{0, 0}, along{0, 0};
  };
  static Bait chooseBait(LevelDriver& d, const GameNode* dozer, const std::vector<GameNode*>& dozers,
                         const GameNode* general, const GameNode* keep) {
    const Point z = LevelDriver::at(dozer);
    Bait best;
    double bestScore = 1e9;
    for (const GameNode* mine : bodiesNamed({"Mine"})) {
      const Point m = LevelDriver::at(mine);
      const double toMine = std::hypot(m.x - z.x, m.y - z.y);
      if (toMine < 2.2 || toMine > 24) continue;
      for (int side = -1; side <= 1; side += 2) {
        const double a = std::atan2(m.x - z.x, m.y - z.y) + side * std::asin(0.55 / toMine);
        const Point along{std::sin(a), std::cos(a)};
        for (double beyond : {7.0, 9.0, 11.0, 13.0, 15.0, 17.0}) {
          const double reach = toMine + beyond;
          const Point spot{z.x + along.x * reach, z.y + along.y * reach};
          // Inside the arena while the general lives, his shield and chain gun are too near.
          const bool inArena = spot.y > -26.5 && spot.x > -1 && spot.x < 26;
          if (general &&
              (inArena || std::hypot(general->position.X - spot.x, general->position.Y - spot.y) < 11))
            continue;
          if (!roomAt(spot, d.tank()) || !clearLine(z, spot, {dozer, d.tank(), mine})) continue;
          bool seenByAnother = false;
          for (const GameNode* other : dozers)
            if (other != dozer && other->health >= 0 &&
                clearLine(LevelDriver::at(other), spot, {other, d.tank()}))
              seenByAnother = true;
          const double score = d.distanceTo(spot) + (seenByAnother ? 40 : 0) + (mine == keep ? -6 : 0) +
                               std::max(0.0, 11 - beyond) * 1.5 + std::max(0.0, toMine - 10) * 0.7;
          if (score < bestScore) bestScore = score, best = {mine, spot, along};
        }
      }
    }
    return best;
  }

  /// Waits for a dozer with a mine between them, and blasts it back if it gets through.
  void baitDozer(LevelDriver& d, GameNode* dozer) {
    const Point z = LevelDriver::at(dozer);
    GameNode* mine = nearestTo(z, bodiesNamed({"Mine"}));
    if (!mine) mine = nearestTo(z, bodiesNamed({"Coil", "SpikeTrap"}));
    const GameNode* t = d.tank();
    if (dozer->health < 0) {
      runFrom(d, z);
      return;
    }
    if (t->health < t->maxHealth && d.distanceTo(z) < 7) {
      // Shaken, the tank cannot blast it back: out of its way, nose on it.
      const double len = std::max(0.1, d.distanceTo(z));
      d.moveFacing(
          {t->position.X + (t->position.X - z.x) / len * 8, t->position.Y + (t->position.Y - z.y) / len * 8},
          z, 0.5);
      return;
    }
    if (d.distanceTo(z) < 5) {
      if (d.facePoint(z, 6)) d.fire();
      return;
    }
    const std::vector<GameNode*> dozers = bodiesNamed({"EnemyDozer"});
    const Bait bait = chooseBait(d, dozer, dozers, firstNamed("EnemyBossTank"), nullptr);
    if (bait.mine) {
      if (d.distanceTo(bait.spot) > 1.5) {
        d.driveTo(bait.spot, 1.0);
      } else {
        // Coming and already near: give back ground along the line, nose on it.
        const double back = d.distanceTo(z) < 9 ? 5 : 0;
        d.moveFacing({bait.spot.x + bait.along.x * back, bait.spot.y + bait.along.y * back}, z, 0.5);
      }
      return;
    }
    if (mine) waitBeyond(d, dozer, mine);
  }

  const GameNode* watched = nullptr;
  int watchedSeenAt = 0;
  int reflectedAt = -100000;
  bool generalAlive = true;
  int seenAt = 0;
};

/// One line of play: the tank, every enemy, the general's lives and shield, and the ball.
void printState(const LevelDriver& d, const char* doing) {
  std::printf("%6.2fs mode %d [%s]", d.elapsed() / 1000.0, d.playState(), doing);
  if (const GameNode* t = d.tank())
    std::printf(" tank (%.1f, %.1f) a %.0f h %.0f", t->position.X, t->position.Y, t->angle, t->health);
  else
    std::printf(" tank gone");
  for (const GameNode* e : d.enemies()) {
    std::printf(" | %s (%.1f, %.1f) a %.0f h %.0f",
                e->name.c_str() + (e->name.rfind("Enemy", 0) == 0 ? 5 : 0), e->position.X, e->position.Y,
                e->angle, e->health);
    if (const auto* g = dynamic_cast<const EnemyBossTankNode*>(e))
      std::printf(" lives %d%s", g->lives, g->shielded ? " shielded" : "");
  }
  for (const GameNode* n : bodiesNamed({"WreckingBall", "Door"}))
    std::printf(" %s(%.1f, %.1f a %.0f)", n->name.c_str(), n->position.X, n->position.Y, n->angle);
  std::printf(" shells %zu\n", bodiesNamed({"shell"}).size());
}

/// How one play ended, and for a loss what the tank last had near it.
struct Outcome {
  unsigned seed = 0;
  bool won = false;
  int millis = 0;
  size_t enemiesLeft = 0;
  double x = 1e9, y = 1e9;  ///< where the tank ended
  unsigned reseeds = 0;     ///< how often the game reseeded from the clock (fixed here)
  std::string end;
};

/// Plays the level once under `seed`, for at most `limitMillis` of play. CAMPAIGN_SETTLE=<frames>
/// starts the driver into a slightly different game, CAMPAIGN_TRACE=<ms> prints the state that
/// often.
Outcome playBoss(unsigned seed, int limitMillis) {
  Outcome outcome;
  if (const char* seedText = std::getenv("CAMPAIGN_SEED")) seed = unsigned(std::max(1, std::atoi(seedText)));
  LevelDriver d("boss", seed);
  outcome.seed = seed;
  if (!d.loaded()) {
    outcome.end = "level did not load";
    return outcome;
  }
  const char* settleText = std::getenv("CAMPAIGN_SETTLE");
  const int settle = settleText ? std::max(10, std::atoi(settleText)) : 10;
  for (int i = 0; i < settle; ++i) d.frame();
  if (!d.tank() || d.enemies().empty() || !d.flagpole()) {
    outcome.end = "no tank, enemy or flag after landing";
    return outcome;
  }
  const char* traceText = std::getenv("CAMPAIGN_TRACE");
  const int traceEvery = traceText ? std::max(10, std::atoi(traceText) / 10 * 10) : 0;
  GeneralFight fight;
  char last[160] = "";
  while (d.elapsed() < limitMillis && d.tank() && d.playState() != PlayState::won) {
    if (d.playState() == PlayState::allEnemiesDestroyed)
      touchTheFlag(d);
    else
      fight(d);
    if (const GameNode* near = d.enemies().empty() ? nullptr : d.nearest(d.enemies()))
      std::snprintf(last, sizeof last, "nearest %s %.1f away", near->name.c_str(),
                    d.distanceTo(LevelDriver::at(near)));
    d.frame();
    if (traceEvery > 0 && d.elapsed() % traceEvery == 0) printState(d, fight.doing);
  }
  outcome.won = d.playState() == PlayState::won;
  outcome.millis = d.elapsed();
  outcome.enemiesLeft = d.enemies().size();
  if (const GameNode* t = d.tank()) outcome.x = t->position.X, outcome.y = t->position.Y;
  outcome.reseeds = game.fixedClockSeed - seed;
  outcome.end = d.tank() ? std::string("tank alive") : std::string("tank destroyed, ") + last;
  return outcome;
}

// Par is 5:00 in CAMPAIGN.md; the driver gets half as long again.
constexpr int kLimitMillis = 300 * 1500;

// The fight turns on chance (where the chain gun's shots fall, how wrecks and mines burst), and
// a driver cannot win every game a player could lose. What proves the level can be won is one
// honest winning play: the first of a few fixed seeds that wins passes, and it is printed so it
// can be replayed (CAMPAIGN_SEED=<n>, CAMPAIGN_TRACE=<ms>).
TEST(CampaignBoss, DriverDestroysTheGeneralAndHisReinforcementsAndTouchesTheFlag) {
  std::string losses;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const Outcome o = playBoss(seed, kLimitMillis);
    if (o.won) {
      std::printf("boss won under seed %u in %.2f s\n", o.seed, o.millis / 1000.0);
      RecordProperty("seed", int(o.seed));
      RecordProperty("seconds", o.millis / 1000);
      return;
    }
    char line[300];
    std::snprintf(line, sizeof line, "seed %u: after %.2f s, %zu enemies left, %s\n", o.seed,
                  o.millis / 1000.0, o.enemiesLeft, o.end.c_str());
    losses += line;
    if (std::getenv("CAMPAIGN_SEED")) break;  // every play would be the same one
  }
  ADD_FAILURE() << "no seed won:\n" << losses;
}

// A failing proof must be one that can be replayed: with the clock's reseeds (level start,
// every explosion, mine sparks) fixed, the same seed plays the same game to the millisecond.
// The boss fight's first 70 s have many of them (wrecks burst, mines spark), so a reseed left
// to the clock shows at once.
TEST(WinnableReplay, SameSeedSameGame) {
  if (std::getenv("CAMPAIGN_SEED")) GTEST_SKIP() << "CAMPAIGN_SEED overrides the seeds compared here";
  // The first seed whose 70 s reseed a few times (a quiet start proves nothing here).
  Outcome first;
  for (unsigned seed = 1; seed <= 12 && first.reseeds <= 2; ++seed) first = playBoss(seed, 70000);
  ASSERT_GT(first.reseeds, 2u) << "no play of the first 12 seeds reseeds in its first 70 s";
  const Outcome again = playBoss(first.seed, 70000);
  EXPECT_EQ(first.reseeds, again.reseeds);
  EXPECT_EQ(first.millis, again.millis);
  EXPECT_EQ(first.enemiesLeft, again.enemiesLeft);
  EXPECT_EQ(first.x, again.x);
  EXPECT_EQ(first.y, again.y);
}

}  // namespace
