/*
 * Tests parseNodeDefinition and loadNodeDefinition, which read a node definition line by line, by
 * position. The lines are the type name, the mesh and texture names (stored under NdeMsh/ and
 * 2dnImg/), shininess, then mass, bounce, grip, drag and spin drag. Each line after those is an
 * "x,y" vertex of the outline. The shape radius is the greatest vertex distance from the origin.
 * The cases cover malformed vertex lines, texts too short to reach every field, a missing file and
 * a fixture file from the source tree.
 */
#include "persistence/node_definition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The radius is sqrt(2) because every corner of the square from -1 to 1 lies that far from the
// origin.
TEST(NodeDefinitionReader, ReadsEveryLineByItsPosition) {
  const NodeDefinition d = parseNodeDefinition(
      "Crate\ncrate.b3d\ncrate.jpg\n12.5\n3\n0.25\n0.75\n2\n0.125\n-1,-1\n1,-1\n1,1\n-1,1");
  EXPECT_EQ(d.typeName, "Crate");
  EXPECT_EQ(d.meshFile, "NdeMsh/crate.b3d");
  EXPECT_EQ(d.textureFile, "2dnImg/crate.jpg");
  EXPECT_EQ(d.shininess, 12.5);
  EXPECT_EQ(d.material.mass, 3);
  EXPECT_EQ(d.material.bounce, 0.25);
  EXPECT_EQ(d.material.grip, 0.75);
  EXPECT_EQ(d.material.drag, 2);
  EXPECT_EQ(d.material.spinDrag, 0.125);
  ASSERT_EQ(d.shape.count, 4);
  EXPECT_EQ(d.shape.vx[1], 1);
  EXPECT_EQ(d.shape.vy[1], -1);
  EXPECT_DOUBLE_EQ(d.shape.radius, std::sqrt(2.0));
}

// One outline case: the text, how many vertices it yields, the last vertex, and the expected
// radius.
struct ShapeCase {
  const char* name;
  std::string text;
  int count;
  double lastX, lastY, radius;
};

class DefinitionShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(DefinitionShapes, VertexLines) {
  const ShapeCase& c = GetParam();
  const NodeDefinition d = parseNodeDefinition(c.text);
  ASSERT_EQ(d.shape.count, c.count);
  if (c.count > 0) {
    EXPECT_EQ(d.shape.vx[c.count - 1], c.lastX);
    EXPECT_EQ(d.shape.vy[c.count - 1], c.lastY);
  }
  EXPECT_DOUBLE_EQ(d.shape.radius, c.radius);
}

// Nine header lines that end in a line feed, so the first vertex is read from line ten.
const std::string header = "Crate\nm\nt\n1\n1\n1\n1\n1\n1\n";

// Worked radii: (3,-4) gives 5, and a vertex read from the extra empty line at the origin leaves
// it at 5. A lone "2.5" gives (2.5, 2.5) and sqrt(12.5). Of ten vertices only nine are kept, so
// the last is (9,0) with radius 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionShapes,
    testing::Values(
        // The empty text after a final line feed is one more vertex, at the origin.
        ShapeCase{"FinalLineFeed", header + "3,-4\n", 2, 0, 0, 5},
        ShapeCase{"NoFinalLineFeed", header + "3,-4", 1, 3, -4, 5},
        ShapeCase{"NoComma", header + "2.5", 1, 2.5, 2.5, std::sqrt(12.5)},
        ShapeCase{"TextIsZero", header + "abc,7", 1, 0, 7, 7},
        ShapeCase{"LeadingBlanks", header + "  1.5 ,  -2", 1, 1.5, -2, 2.5},
        ShapeCase{"TenthVertexDropped", header + "1,0\n2,0\n3,0\n4,0\n5,0\n6,0\n7,0\n8,0\n9,0\n10,0", 9, 9, 0,
                  9},
        ShapeCase{"CarriageReturns", "Crate\r\nm\r\nt\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1,2\r\n", 2, 0, 0,
                  std::sqrt(5.0)},
        ShapeCase{"ThreeLinesNoOutline", "Crate\nm\nt", 0, 0, 0, 0}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// With three lines, shininess keeps 20 and mass and drag keep 1. With "5\n", shininess is 5 and
// the empty line after it sets mass to 0, while bounce keeps 0.5. An empty text still gives both
// folder prefixes.
TEST(NodeDefinitionReader, ShortFilesKeepDefaultsExceptForTheEmptyLastLine) {
  const NodeDefinition three = parseNodeDefinition("Obstacle\nrock.b3d\nrock.jpg");
  EXPECT_EQ(three.shininess, 20.0);
  EXPECT_EQ(three.material.mass, 1.0);
  EXPECT_EQ(three.material.drag, 1.0);
  // Four lines ending in a line feed: the empty fifth line is the mass, read as 0.
  const NodeDefinition four = parseNodeDefinition("Obstacle\nrock.b3d\nrock.jpg\n5\n");
  EXPECT_EQ(four.shininess, 5);
  EXPECT_EQ(four.material.mass, 0);
  EXPECT_EQ(four.material.bounce, 0.5);
  const NodeDefinition empty = parseNodeDefinition("");
  EXPECT_EQ(empty.typeName, "");
  EXPECT_EQ(empty.meshFile, "NdeMsh/");
  EXPECT_EQ(empty.textureFile, "2dnImg/");
}

// A missing file returns false, and the output definition keeps the type name it had before the
// call.
TEST(NodeDefinitionReader, MissingFileIsReported) {
  NodeDefinition d;
  d.typeName = "kept";
  EXPECT_FALSE(loadNodeDefinition("NdeDat/no such definition.kgn", d));
  EXPECT_EQ(d.typeName, "kept");
}

// Reads the crate fixture from the source tree. Its four corners give a radius of sqrt(0.5).
TEST(NodeDefinitionReader, FixtureKeepsLoading) {
  NodeDefinition d;
  ASSERT_TRUE(loadNodeDefinition(DUSTRUNNER_SOURCE_DIR "/tests/fixtures/crate.kgn", d));
  EXPECT_EQ(d.typeName, "Crate");
  EXPECT_EQ(d.shape.count, 4);
  EXPECT_DOUBLE_EQ(d.shape.radius, std::sqrt(0.5));
}

}  // namespace
