/*
 * Tests level loading and saving through game.loadLevel and game.saveLevel on files written under
 * LvlDat by a WorldFixture. A level file starts with three header lines (gravity, ground friction
 * and the next level's name), then has one object line per node in the form Name(x,y,z)angle. The
 * definition type registered with world.define decides the list a node lands in: Crate goes to the
 * active list, Obstacle to the inactive list and Scenery to the scenery list. The tests cover each
 * form an object line may take, short and missing files, unknown lines, a save-and-reload round
 * trip and a failed save.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "objects/game_node.h"
#include "shell/game.h"
#include "tests/support/world_fixture.h"

namespace {

// One way of writing an object line: the name shown for the generated test, the line itself, and
// the position and angle it must produce.
struct ParseCase {
  const char* name;
  const char* line;
  double x, y, z, angle;
};

// The ways an object line can be written; every case names the definition "Box".
const ParseCase kParseCases[] = {
    {"Plain", "Box(3.5,-2,0)90", 3.5, -2, 0, 90},
    {"TextAfterTheAngle", "Box(1,2,3)45 degrees", 1, 2, 3, 45},
    {"TwoCoordinatesRepeatY", "Box(1,2)30", 1, 2, 2, 30},
    {"SpacesAndExponents", "Box( 1e1, -2.5e-1 ,0.5)-1.5e2", 10, -0.25, 0.5, -150},
    {"JunkNumbersReadAsZero", "Box(a,b,c)d", 0, 0, 0, 0},
    {"NoAngle", "Box(4,5,6)", 4, 5, 6, 0},
    {"CrLfLineEnd", "Box(7,8,9)10\r", 7, 8, 9, 10},
};

class LevelParsing : public testing::TestWithParam<ParseCase> {};

// Each case writes a level with a zero header and "END" as the next level, followed by the case's
// line. It then expects exactly one active Box at the given values. For example, "Box(1,2)30"
// gives z = 2 because a missing third coordinate repeats Y, and "Box(a,b,c)d" gives all zeros.
TEST_P(LevelParsing, ObjectLineGivesPositionAndAngle) {
  WorldFixture world;
  world.define("Box", "Crate");
  world.write("LvlDat/parse.kgl", std::string("0\n0\nEND\n") + GetParam().line);
  ASSERT_EQ(game.loadLevel("parse"), 0);
  ASSERT_EQ(game.activeNodes.count, 1);
  const GameNode* box = game.activeNodes.nodes[0];
  EXPECT_EQ(box->name, "Box");
  EXPECT_DOUBLE_EQ(box->position.X, GetParam().x);
  EXPECT_DOUBLE_EQ(box->position.Y, GetParam().y);
  EXPECT_DOUBLE_EQ(box->position.Z, GetParam().z);
  EXPECT_DOUBLE_EQ(box->angle, GetParam().angle);
}

// The name generator labels each instantiated test with its case's name, so a failure names the
// line form that broke.
INSTANTIATE_TEST_SUITE_P(Cases, LevelParsing, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// A header with no object lines sets gravity, friction and the next level, records the loaded name
// as currentLevel, and leaves all three node lists empty.
TEST(LevelFile, HeaderSetsConstantsNextLevelAndName) {
  WorldFixture world;
  world.write("LvlDat/three.kgl", "0.0001\n0.003\nEND");
  ASSERT_EQ(game.loadLevel("three"), 0);
  EXPECT_DOUBLE_EQ(game.gravity, 0.0001);
  EXPECT_DOUBLE_EQ(game.groundFriction, 0.003);
  EXPECT_EQ(game.nextLevel, "END");
  EXPECT_EQ(game.currentLevel, "three");
  EXPECT_EQ(game.activeNodes.count + game.inactiveNodes.count + game.sceneryNodes.count, 0);
}

// "short" has only its gravity line. Gravity becomes 0.125, friction stays 0.25 from "full", and
// nextLevel becomes empty. The Box from "full" is cleared away.
TEST(LevelFile, ShortFileKeepsOldConstantsAndMissingFileKeepsOldName) {
  WorldFixture world;
  world.define("Box", "Crate");
  world.write("LvlDat/full.kgl", "0.5\n0.25\nshort\nBox(0,0,0)0");
  world.write("LvlDat/short.kgl", "0.125");
  ASSERT_EQ(game.loadLevel("full"), 0);
  ASSERT_EQ(game.loadLevel("short"), 0);
  EXPECT_DOUBLE_EQ(game.gravity, 0.125);
  EXPECT_DOUBLE_EQ(game.groundFriction, 0.25) << "clearing keeps the previous friction";
  EXPECT_EQ(game.nextLevel, "");
  EXPECT_EQ(game.activeNodes.count, 0);

  // loadLevel returns 1 when the file is missing, and currentLevel keeps the last level that
  // loaded.
  EXPECT_EQ(game.loadLevel("missing"), 1);
  EXPECT_EQ(game.currentLevel, "short");
}

// The blank line and the unknown name NoSuchThing add no node. Nodes are appended in file order,
// so index 0 is the bare "Box" and index 1 is the one at x = 1.
TEST(LevelFile, BlankAndUnknownLinesCreateNothing) {
  WorldFixture world;
  world.define("Box", "Crate");
  world.write("LvlDat/odd.kgl", "0\n0\nEND\n\nNoSuchThing(1,1,1)0\nBox\nBox(1,1,0)0\n");
  ASSERT_EQ(game.loadLevel("odd"), 0);
  // "Box" without parentheses still names the definition: it is built at the origin.
  ASSERT_EQ(game.activeNodes.count, 2);
  EXPECT_DOUBLE_EQ(game.activeNodes.nodes[0]->position.X, 0);
  EXPECT_DOUBLE_EQ(game.activeNodes.nodes[1]->position.X, 1);
}

// A round trip across all three lists. After saving, the reloaded lists hold Dune, then Rock, then
// both Boxes in file order. The loaded array maps them back to the order of objects.
TEST(LevelFile, SavedLevelLoadsBackWithEveryObject) {
  WorldFixture world;
  world.define("Box", "Crate");
  world.define("Rock", "Obstacle");
  world.define("Dune", "Scenery");
  std::ostringstream level;
  level << "5e-05\n0.002\nnext";
  const struct {
    const char* name;
    double x, y, z, angle;
  } objects[] = {{"Box", 1.234567891, -2.5, 0, 90.123456},
                 {"Rock", -1234.5678, 0.000123456789, 0, -45},
                 {"Dune", 3, 4, -0.5, 359.999999},
                 {"Box", 1e-7, 123456789, 0, 0}};
  for (const auto& o : objects)
    level << "\n" << o.name << "(" << o.x << "," << o.y << "," << o.z << ")" << o.angle;
  world.write("LvlDat/round.kgl", level.str());
  ASSERT_EQ(game.loadLevel("round"), 0);
  // Values that need more than six significant digits are written rounded to six.
  game.saveLevel("copy");

  const std::string saved = world.read("LvlDat/copy.kgl");
  // The last saved line is the second Box, whose angle 0 ends the file, so the last character is
  // '0'.
  EXPECT_EQ(saved.back(), '0') << "no final line end";
  EXPECT_FALSE(world.exists("LvlDat/copy.kgl.tmp"));
  ASSERT_EQ(game.loadLevel("copy"), 0);
  EXPECT_EQ(game.nextLevel, "next");
  // Scenery first, then obstacles, then moving objects.
  ASSERT_EQ(game.sceneryNodes.count, 1);
  ASSERT_EQ(game.inactiveNodes.count, 1);
  ASSERT_EQ(game.activeNodes.count, 2);
  // near6 allows a relative error of 5e-6, which covers rounding to six significant digits, plus
  // 1e-12 for expected values of zero. For example, 1.234567891 saved as 1.23457 is off by about
  // 2.1e-6, under the limit of about 6.2e-6.
  auto near6 = [](double a, double b) { return std::fabs(a - b) <= std::fabs(b) * 5e-6 + 1e-12; };
  const GameNode* loaded[] = {game.activeNodes.nodes[0], game.inactiveNodes.nodes[0],
                              game.sceneryNodes.nodes[0], game.activeNodes.nodes[1]};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loaded[i]->name, objects[i].name);
    EXPECT_TRUE(near6(loaded[i]->position.X, objects[i].x)) << loaded[i]->position.X;
    EXPECT_TRUE(near6(loaded[i]->position.Y, objects[i].y)) << loaded[i]->position.Y;
    EXPECT_TRUE(near6(loaded[i]->position.Z, objects[i].z)) << loaded[i]->position.Z;
    EXPECT_TRUE(near6(loaded[i]->angle, objects[i].angle)) << loaded[i]->angle;
  }
}

// The .tmp directory stops the save, and the file must still hold the old header even though
// nextLevel changed to "new".
TEST(LevelFile, FailedSaveKeepsTheOldFile) {
  WorldFixture world;
  world.write("LvlDat/kept.kgl", "1\n2\nold");
  // A directory where the temporary file would go makes the write fail.
  mkdir((world.path() + "/LvlDat/kept.kgl.tmp").c_str(), 0755);
  game.nextLevel = "new";
  game.saveLevel("kept");
  EXPECT_EQ(world.read("LvlDat/kept.kgl"), "1\n2\nold");
}

}  // namespace
