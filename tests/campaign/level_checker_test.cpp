// The shipped levels as a level designer would check them before a release: the chain from "1"
// to the boss, what each level holds, that the flag can be reached and every enemy destroyed with
// what the level offers, and that every definition's media is there.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <queue>
#include <set>
#include <sstream>

#include "shell/game.h"
#include "tests/campaign/campaign_levels.h"

namespace {

bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

struct Point {
  double x, y;
};

/// The outline of an object as it lies in the level (the engine's own turn: angle 0 keeps the
/// outline, increasing angles turn it clockwise seen from above).
std::vector<Point> worldOutline(const LevelObject& o) {
  const double t = o.angle * 3.141592653589793 / 180;
  std::vector<Point> out;
  for (int i = 0; i < o.def.shape.count; ++i) {
    const double vx = o.def.shape.vx[i], vy = o.def.shape.vy[i];
    out.push_back({std::cos(t) * vx + std::sin(t) * vy + o.x, std::cos(t) * vy - std::sin(t) * vx + o.y});
  }
  return out;
}

double segmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::max(0.0, std::min(1.0, t));
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

/// Distance from a point to a convex outline; 0 inside it.
double outlineDistance(Point p, const std::vector<Point>& poly) {
  if (poly.empty()) return 1e9;
  if (poly.size() == 1) return std::hypot(p.x - poly[0].x, p.y - poly[0].y);
  bool inside = poly.size() >= 3;
  double sign = 0, best = 1e9;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Point a = poly[i], b = poly[(i + 1) % poly.size()];
    best = std::min(best, segmentDistance(p, a, b));
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross != 0) {
      if (sign == 0) sign = cross;
      if ((cross > 0) != (sign > 0)) inside = false;
    }
  }
  return inside ? 0 : best;
}

/// What stops the tank for good on its way to the flag. Destructible walls, crates, containers,
/// doors and wrecking balls move or go; enemies can be destroyed; figures and planes are no
/// obstacle. Mines, spikes, coils and blades are walls for a tank that wants to arrive whole.
bool blocksTheWay(const std::string& typeName) {
  static const std::set<std::string> blocking = {"Obstacle",  "ObstacleDS", "Blower",  "Coil",
                                                 "SpikeTrap", "Mine",       "Flagpole"};
  return blocking.count(typeName) > 0;
}

constexpr double kTankHalfWidth = 0.75;  // the hull is 1.4 wide; a little air either side
constexpr double kCell = 0.25;

/// Whether the tank can drive from its start to touching distance of the flagpole, searched on
/// a grid over the level with every blocking outline grown by half the tank's width.
bool flagReachable(const ShippedLevel& level, std::string& why) {
  const LevelObject* tank = nullptr;
  const LevelObject* flag = nullptr;
  std::vector<std::vector<Point>> outlines;
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const LevelObject& o : level.objects) {
    if (!o.known) continue;
    const std::string& type = o.def.typeName;
    if (type == "PlayerHoverTank" || type == "PlayerHoverTankB") tank = &o;
    if (type == "Flagpole") flag = &o;
    if (type == "Scenery" || type == "SceneryDS" || type == "Plane") continue;
    minX = std::min(minX, o.x), maxX = std::max(maxX, o.x), minY = std::min(minY, o.y),
    maxY = std::max(maxY, o.y);
    if (type == "SpinningBlade") {
      // A blade sweeps the whole circle it turns in.
      std::vector<Point> ring;
      for (int i = 0; i < 12; ++i)
        ring.push_back({o.x + o.def.shape.radius * std::cos(i * 0.5236),
                        o.y + o.def.shape.radius * std::sin(i * 0.5236)});
      outlines.push_back(ring);
    } else if (blocksTheWay(type) && type != "Flagpole") {
      outlines.push_back(worldOutline(o));
    }
  }
  if (!tank || !flag) {
    why = "no tank or no flagpole";
    return false;
  }
  minX -= 12, minY -= 12, maxX += 12, maxY += 12;
  const int w = int((maxX - minX) / kCell) + 1, h = int((maxY - minY) / kCell) + 1;
  std::vector<char> open(size_t(w) * h, 1);
  for (const auto& poly : outlines) {
    double px0 = 1e9, py0 = 1e9, px1 = -1e9, py1 = -1e9;
    for (const Point& p : poly)
      px0 = std::min(px0, p.x), px1 = std::max(px1, p.x), py0 = std::min(py0, p.y), py1 = std::max(py1, p.y);
    const int i0 = std::max(0, int((px0 - kTankHalfWidth - minX) / kCell) - 1);
    const int i1 = std::min(w - 1, int((px1 + kTankHalfWidth - minX) / kCell) + 1);
    const int j0 = std::max(0, int((py0 - kTankHalfWidth - minY) / kCell) - 1);
    const int j1 = std::min(h - 1, int((py1 + kTankHalfWidth - minY) / kCell) + 1);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        if (outlineDistance({minX + i * kCell, minY + j * kCell}, poly) < kTankHalfWidth)
          open[size_t(j) * w + i] = 0;
  }
  const int si = int(std::lround((tank->x - minX) / kCell)), sj = int(std::lround((tank->y - minY) / kCell));
  if (!open[size_t(sj) * w + si]) {
    why = "the tank starts inside an obstacle";
    return false;
  }
  std::vector<char> seen(open.size(), 0);
  std::queue<std::pair<int, int>> frontier;
  frontier.push({si, sj});
  seen[size_t(sj) * w + si] = 1;
  while (!frontier.empty()) {
    const auto [i, j] = frontier.front();
    frontier.pop();
    if (std::hypot(minX + i * kCell - flag->x, minY + j * kCell - flag->y) <= flag->def.shape.radius + 1.2)
      return true;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int ni = i + s[0], nj = j + s[1];
      if (ni < 0 || nj < 0 || ni >= w || nj >= h) continue;
      const size_t k = size_t(nj) * w + ni;
      if (open[k] && !seen[k]) seen[k] = 1, frontier.push({ni, nj});
    }
  }
  why = "the flagpole is walled in";
  return false;
}

/// What the level offers that can destroy an enemy of the given type. Turrets (50 health) fall to
/// one shell or anything else that hurts and moves; tanks and dozers (100) to two shells, mines,
/// hazards or a dozer's ram; the boss to the shells it fires itself.
std::vector<std::string> killersOf(const std::string& enemyType, const ShippedLevel& level) {
  std::vector<std::string> found;
  const bool shells =
      level.hasType("EnemyTurret") || level.hasType("EnemyHoverTank") || level.hasType("EnemyBossTank");
  if (shells) found.push_back("shells blown back");
  if (level.hasType("Mine")) found.push_back("mines");
  if (level.hasType("WreckingBall")) found.push_back("wrecking balls");
  if (level.hasType("EnemyDozer") && level.countType("EnemyDozer") + (enemyType == "EnemyDozer" ? -1 : 0) > 0)
    found.push_back("a dozer's ram");
  const bool fixedEnemy = enemyType == "EnemyTurret" || enemyType == "EnemyMGTurret";
  if (!fixedEnemy) {
    // Fixed hazards only meet what can be shoved onto them.
    for (const char* hazard : {"SpinningBlade", "SpikeTrap", "Coil"})
      if (level.hasType(hazard)) found.push_back(hazard);
  }
  return found;
}

TEST(Campaign, ChainRunsFromOneThroughAtLeastTenLevelsToTheBossAndEnds) {
  const std::vector<std::string> chain = campaignChain();
  ASSERT_FALSE(chain.empty()) << "no level \"1\"";
  EXPECT_GE(chain.size(), 10u);
  EXPECT_EQ(chain.back(), "boss") << "the chain must end with the boss level";
  EXPECT_EQ(readShippedLevel(chain.back()).next, "END");
  for (const std::string& name : shippedLevelNames())
    EXPECT_TRUE(name == "title" || std::find(chain.begin(), chain.end(), name) != chain.end())
        << "level \"" << name << "\" is not part of the campaign";
}

TEST(Campaign, EveryLevelLineNamesAnExistingDefinitionWithItsMedia) {
  for (const std::string& name : shippedLevelNames()) {
    SCOPED_TRACE("level " + name);
    const ShippedLevel level = readShippedLevel(name);
    ASSERT_TRUE(level.readable);
    ASSERT_GE(level.lineCount, 3);
    EXPECT_NE(level.gravity.find_first_of("0123456789"), std::string::npos);
    EXPECT_NE(level.friction.find_first_of("0123456789"), std::string::npos);
    for (const LevelObject& o : level.objects) {
      SCOPED_TRACE("line " + std::to_string(o.line) + ": " + o.definition);
      ASSERT_TRUE(o.known) << "no definition file";
      EXPECT_FALSE(o.def.typeName.empty());
#ifdef DUSTRUNNER_MEDIA_BUILT
      EXPECT_TRUE(fileExists(std::string(DUSTRUNNER_GAME_DIR) + "/" + o.def.meshFile)) << o.def.meshFile;
      EXPECT_TRUE(fileExists(std::string(DUSTRUNNER_GAME_DIR) + "/" + o.def.textureFile))
          << o.def.textureFile;
#endif
    }
  }
}

TEST(Campaign, EveryLevelHasOneTankOneFlagpoleAndSomethingToFight) {
  for (const std::string& name : campaignChain()) {
    SCOPED_TRACE("level " + name);
    const ShippedLevel level = readShippedLevel(name);
    EXPECT_EQ(level.countType("PlayerHoverTank") + level.countType("PlayerHoverTankB"), 1);
    EXPECT_EQ(level.countType("Flagpole"), 1);
    const int enemies =
        int(std::count_if(level.objects.begin(), level.objects.end(),
                          [](const LevelObject& o) { return o.known && isEnemyType(o.def.typeName); }));
    EXPECT_GE(enemies, 1);
  }
}

TEST(Campaign, TheTankCanReachEveryFlagpole) {
  for (const std::string& name : campaignChain()) {
    const ShippedLevel level = readShippedLevel(name);
    std::string why;
    EXPECT_TRUE(flagReachable(level, why)) << "level " << name << ": " << why;
  }
}

TEST(Campaign, ReachabilityNoticesAFlagpoleWalledIn) {
  // The same search on a hand-made level: a flag inside a ring of rocks cannot be reached, and
  // one gap as wide as a tank opens it.
  ShippedLevel level = readShippedLevel("1");
  level.objects.erase(std::remove_if(level.objects.begin(), level.objects.end(),
                                     [](const LevelObject& o) {
                                       return o.def.typeName != "PlayerHoverTank" &&
                                              o.def.typeName != "Flagpole";
                                     }),
                      level.objects.end());
  const LevelObject* flag = nullptr;
  for (const LevelObject& o : level.objects)
    if (o.def.typeName == "Flagpole") flag = &o;
  ASSERT_NE(flag, nullptr);
  LevelObject fence;
  fence.known = loadNodeDefinition(dataFolder() + "NdeDat/Fence.kgn", fence.def);
  ASSERT_TRUE(fence.known);
  auto ringed = [&](int gapSide) {
    ShippedLevel copy = level;
    const double fx = flag->x, fy = flag->y;
    for (int side = 0; side < 4; ++side) {
      if (side == gapSide) continue;
      LevelObject piece = fence;
      piece.x = fx + (side == 0 ? -3 : side == 1 ? 3 : 0);
      piece.y = fy + (side == 2 ? -3 : side == 3 ? 3 : 0);
      piece.angle = side < 2 ? 90 : 0;
      // Fence pieces are 4.14 long: two per side close the corners of a 6 x 6 ring.
      for (double shift : {-1.5, 1.5}) {
        LevelObject part = piece;
        (side < 2 ? part.y : part.x) += shift;
        copy.objects.push_back(part);
      }
    }
    return copy;
  };
  std::string why;
  EXPECT_FALSE(flagReachable(ringed(-1), why));
  EXPECT_TRUE(flagReachable(ringed(2), why)) << why;
}

TEST(Campaign, EveryEnemyCanBeDestroyedWithWhatItsLevelOffers) {
  for (const std::string& name : campaignChain()) {
    const ShippedLevel level = readShippedLevel(name);
    for (const LevelObject& o : level.objects) {
      if (!o.known || !isEnemyType(o.def.typeName)) continue;
      EXPECT_FALSE(killersOf(o.def.typeName, level).empty())
          << "level " << name << " line " << o.line << ": nothing can destroy this " << o.def.typeName;
    }
  }
}

TEST(Campaign, MachineGunTurretsNeedTheGroundToFightForYou) {
  // The player's blast does no damage: a level with only a machine-gun turret and no shells,
  // mines, balls or dozers could not be won.
  ShippedLevel lonely;
  LevelObject turret;
  turret.known = loadNodeDefinition(dataFolder() + "NdeDat/EnemyMGTurret.kgn", turret.def);
  ASSERT_TRUE(turret.known);
  lonely.objects.push_back(turret);
  EXPECT_TRUE(killersOf("EnemyMGTurret", lonely).empty());
  LevelObject mine;
  mine.known = loadNodeDefinition(dataFolder() + "NdeDat/Mine.kgn", mine.def);
  lonely.objects.push_back(mine);
  EXPECT_EQ(killersOf("EnemyMGTurret", lonely), std::vector<std::string>{"mines"});
}

TEST(Campaign, BossArenaLeavesRoomWhereReinforcementsLandAndCanKillThem) {
  const ShippedLevel level = readShippedLevel("boss");
  ASSERT_TRUE(level.readable);
  EXPECT_EQ(level.countType("EnemyBossTank"), 1);
  for (const char* reinforcement : {"EnemyHover", "EnemyDozer"}) {
    NodeDefinition def;
    EXPECT_TRUE(loadNodeDefinition(dataFolder() + "NdeDat/" + reinforcement + ".kgn", def)) << reinforcement;
  }
  // The hover tanks and dozers called in can be shoved onto something deadly.
  EXPECT_FALSE(killersOf("EnemyDozer", level).empty());
  for (const Point p : {Point{2.5, -12.75}, Point{22.5, -12.75}, Point{12.5, -2.75}}) {
    for (const LevelObject& o : level.objects) {
      if (!o.known || o.def.typeName == "Scenery" || o.def.typeName == "SceneryDS" ||
          o.def.typeName == "Plane")
        continue;
      EXPECT_GT(outlineDistance(p, worldOutline(o)), 1.5)
          << o.definition << " at line " << o.line << " is where reinforcements land at (" << p.x << ", "
          << p.y << ")";
    }
  }
}

TEST(Campaign, EveryKindOfObjectAppearsSomewhere) {
  std::set<std::string> used;
  std::vector<std::string> levels = campaignChain();
  levels.push_back("title");
  for (const std::string& name : levels)
    for (const LevelObject& o : readShippedLevel(name).objects)
      if (o.known) used.insert(o.def.typeName);
  // Shells, pilots, flags and the boss's rider are made by the objects that carry them.
  for (const char* type : {"Obstacle",       "Door",
                           "Crate",          "Character",
                           "Floater",        "EnemyTurret",
                           "Blower",         "EnemyMGTurret",
                           "EnemyHoverTank", "EnemyDozer",
                           "Plane",          "PlayerHoverTank",
                           "Scenery",        "DestructableWall",
                           "Flagpole",       "Coil",
                           "WreckingBall",   "SpinningBlade",
                           "Mine",           "SpikeTrap",
                           "EnemyBossTank"})
    EXPECT_EQ(used.count(type), 1u) << type << " is used by no level";
}

TEST(Campaign, TheTitleSceneHasLifeAndNoTank) {
  const ShippedLevel title = readShippedLevel("title");
  ASSERT_TRUE(title.readable);
  // A tank here would take over the player's controls behind the menu.
  EXPECT_EQ(title.countType("PlayerHoverTank") + title.countType("PlayerHoverTankB"), 0);
  EXPECT_GE(title.countType("Plane"), 1);
  EXPECT_GE(title.countType("Character"), 1);
  EXPECT_GE(title.countType("Floater"), 1);
  // The title camera stands at the origin just above the sand and sees only a thin letterbox:
  // anything near it fills the picture and hides the camp.
  for (const LevelObject& o : title.objects) {
    if (!o.known) continue;
    EXPECT_GT(outlineDistance({0, 0}, worldOutline(o)), 8.0)
        << o.definition << " at line " << o.line << " crowds the title camera";
  }
}

TEST(Campaign, CampaignNotesListEveryLevel) {
  std::ifstream notes(dataFolder() + "LvlDat/CAMPAIGN.md");
  ASSERT_TRUE(notes) << "data/LvlDat/CAMPAIGN.md";
  std::stringstream text;
  text << notes.rdbuf();
  for (const std::string& name : campaignChain())
    EXPECT_NE(text.str().find("| " + name + " |"), std::string::npos) << "no row for level " << name;
}

TEST(Campaign, EveryShippedLevelLoadsInTheGame) {
  for (const std::string& name : shippedLevelNames()) {
    EXPECT_EQ(game.loadLevel(name), 0) << name;
    EXPECT_EQ(game.currentLevel, name);
    EXPECT_EQ(game.nextLevel, readShippedLevel(name).next) << name;
  }
  game.clearLevel();
  game.controlled = nullptr;
}

}  // namespace
