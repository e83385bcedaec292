// The generated meshes, textures and node definitions: they exist, load in the engine, have the
// sizes and orientation the game relies on, animate over the frame ranges the game plays, and are
// made identically on every run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "objects/bit_node.h"
#include "shell/game.h"

using namespace irr;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

/// Vertex positions of a mesh at an integer frame, all buffers in order.
std::vector<core::vector3df> verticesAt(scene::IAnimatedMesh* mesh, s32 frame) {
  std::vector<core::vector3df> out;
  scene::IMesh* m = mesh->getMesh(frame);
  for (u32 b = 0; b < m->getMeshBufferCount(); ++b) {
    const scene::IMeshBuffer* buffer = m->getMeshBuffer(b);
    for (u32 v = 0; v < buffer->getVertexCount(); ++v) out.push_back(buffer->getPosition(v));
  }
  return out;
}

f32 largestMove(const std::vector<core::vector3df>& a, const std::vector<core::vector3df>& b) {
  f32 most = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) most = std::max(most, a[i].getDistanceFrom(b[i]));
  return most;
}

f32 topHeight(const std::vector<core::vector3df>& vertices) {
  f32 top = 0;
  for (const auto& v : vertices) top = std::max(top, -v.Z);
  return top;
}

scene::IAnimatedMesh* loadMesh(const std::string& file) {
  return game.sceneManager->getMesh(("NdeMsh/" + file).c_str());
}

const char* const kDefinitionTypes[] = {"Obstacle",
                                        "ObstacleDS",
                                        "Projectile",
                                        "Door",
                                        "Crate",
                                        "Character",
                                        "Floater",
                                        "EnemyTurret",
                                        "Blower",
                                        "EnemyMGTurret",
                                        "EnemyHoverTank",
                                        "EnemyDozer",
                                        "Plane",
                                        "PlayerHoverTank",
                                        "PlayerHoverTankB",
                                        "Scenery",
                                        "DestructableWall",
                                        "SceneryDS",
                                        "Pilot",
                                        "Flagpole",
                                        "Coil",
                                        "WreckingBall",
                                        "SpinningBlade",
                                        "Mine",
                                        "SpikeTrap",
                                        "Flag",
                                        "EnemyBossTank",
                                        "BigBad"};

fs::path definitionsDir() { return fs::path(DUSTRUNNER_SOURCE_DIR) / "data" / "NdeDat"; }

}  // namespace

TEST(MeshFiles, EveryMeshNamedByTheGameOrADefinitionLoads) {
  std::set<std::string> meshes = {"PigTank.b3d", "bit.b3d"};
  for (const auto& entry : fs::directory_iterator(definitionsDir()))
    meshes.insert(lines(readFile(entry.path())).at(1));
  EXPECT_GE(meshes.size(), 35u);
  for (const std::string& file : meshes) {
    SCOPED_TRACE(file);
    scene::IAnimatedMesh* mesh = loadMesh(file);
    ASSERT_NE(mesh, nullptr);
    ASSERT_GT(mesh->getMeshBufferCount(), 0u);
    EXPECT_GT(mesh->getMeshBuffer(0)->getVertexCount(), 3u);
    const core::aabbox3df box = mesh->getBoundingBox();
    if (file != "Flag.b3d" && file != "Plane.b3d") {
      // Standing on the ground with −z up: something rises above it and nothing sinks in.
      EXPECT_LT(box.MinEdge.Z, -0.1f);
      EXPECT_LE(box.MaxEdge.Z, 0.05f);
    }
  }
}

TEST(MeshFiles, KeyObjectsHaveTheirGameSizeAndFaceForward) {
  struct Size {
    const char* file;
    f32 width, length, height;  // x, y and −z extents
  };
  const Size sizes[] = {{"PlayerHoverTank.b3d", 1.4f, 2.0f, 0.9f},
                        {"Flagpole.b3d", 0.9f, 0.9f, 5.6f},
                        // The charge is as wide as its outline; its beacon stands up to be seen.
                        {"Mine.b3d", 0.6f, 0.6f, 0.92f}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.file);
    const core::aabbox3df box = loadMesh(s.file)->getBoundingBox();
    const core::vector3df extent = box.getExtent();
    EXPECT_NEAR(extent.X, s.width, 0.15f);
    EXPECT_NEAR(-box.MinEdge.Z, s.height, 0.15f);
    if (std::string(s.file) == "PlayerHoverTank.b3d") {
      // The barrel reaches out in front (+y); the hull is about 2 units long.
      EXPECT_GT(box.MaxEdge.Y, 1.1f);
      EXPECT_NEAR(-box.MinEdge.Y, s.length / 2, 0.1f);
    } else {
      EXPECT_NEAR(extent.Y, s.length, 0.15f);
    }
  }
}

TEST(MeshFiles, AnimatedFiguresCoverThePlayedFramesAndMoveInEveryClip) {
  struct Clip {
    const char* file;
    s32 first, last;
  };
  const Clip clips[] = {{"Flag.b3d", 0, 100},    {"Pilot.b3d", 0, 99},    {"Pilot.b3d", 101, 199},
                        {"Pilot.b3d", 201, 249}, {"Pilot.b3d", 251, 349}, {"Pilot.b3d", 351, 399},
                        {"General.b3d", 0, 1},   {"General.b3d", 1, 298}, {"General.b3d", 298, 300}};
  for (const Clip& c : clips) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.first) + "-" + std::to_string(c.last));
    scene::IAnimatedMesh* mesh = loadMesh(c.file);
    ASSERT_NE(mesh, nullptr);
    // Frames are clamped to frame count - 1, so the last played frame must be below the count.
    EXPECT_GT(static_cast<s32>(mesh->getFrameCount()), c.last);
    const auto start = verticesAt(mesh, c.first);
    f32 most = largestMove(start, verticesAt(mesh, c.last));
    for (s32 f = c.first + 1; f < c.last; f += std::max(1, (c.last - c.first) / 8))
      most = std::max(most, largestMove(start, verticesAt(mesh, f)));
    EXPECT_GT(most, c.last - c.first > 2 ? 0.15f : 0.005f);
  }
}

TEST(MeshFiles, PilotClipsStartAndEndInTheRestPoseAndTheFlagLoopsSeamlessly) {
  scene::IAnimatedMesh* pilot = loadMesh("Pilot.b3d");
  const auto rest = verticesAt(pilot, 0);
  for (s32 frame : {99, 101, 199, 201, 249, 251, 349, 351, 399}) {
    SCOPED_TRACE(frame);
    EXPECT_LT(largestMove(rest, verticesAt(pilot, frame)), 0.001f);
  }
  scene::IAnimatedMesh* flag = loadMesh("Flag.b3d");
  EXPECT_LT(largestMove(verticesAt(flag, 0), verticesAt(flag, 100)), 0.001f);
}

TEST(MeshFiles, TheGeneralSlumpsAndStaysDown) {
  scene::IAnimatedMesh* general = loadMesh("General.b3d");
  const f32 standing = topHeight(verticesAt(general, 0));
  EXPECT_LT(topHeight(verticesAt(general, 260)), standing - 0.4f);
  EXPECT_LT(topHeight(verticesAt(general, 299)), standing - 0.4f);
}

TEST(MeshFiles, EveryTextureLoadsWithItsSize) {
  struct Texture {
    std::string file;
    u32 size;
  };
  std::vector<Texture> textures = {{"UVmap_PigTank.jpg", 512}, {"burnt.jpg", 128},
                                   {"GdFlag.jpg", 256},        {"EnemyFlag.jpg", 256},
                                   {"Palette.jpg", 128},       {"ContactShadow.jpg", 128}};
  const char* paintedAtlases[] = {"PlayerTank.jpg", "EnemyArmour.jpg", "Structures.jpg",
                                  "Nature.jpg",     "Hazards.jpg",     "Figures.jpg"};
  for (const char* atlas : paintedAtlases) textures.push_back({atlas, 1024});
  for (const char* face : {"Top", "Bottom", "West", "East", "North", "South"})
    textures.push_back({std::string("SBoxDesert") + face + ".jpg", 1024});  // sharp at 1280 x 720
  for (const char* effect : {"Explosion", "BlastFlare", "BlastWave", "Dust", "Dust2", "Dust3", "Shine",
                             "Flare1", "Puff", "RedGlow"})
    textures.push_back({std::string("DRN_") + effect + ".jpg", 128});
  for (const char* colour : {"Red", "Orange", "Yellow", "Blue"})
    for (int i = 1; i <= 3; ++i)
      textures.push_back({std::string("DRN_") + colour + "Spark" + std::to_string(i) + ".jpg", 64});
  for (const Texture& t : textures) {
    SCOPED_TRACE(t.file);
    video::IImage* image = game.videoDriver->createImageFromFile(("2dnImg/" + t.file).c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getDimension(), core::dimension2d<u32>(t.size, t.size));
    if (t.file.rfind("DRN_", 0) == 0) {
      // Drawn additively: black corners, a bright shape in the middle.
      for (u32 x : {0u, t.size - 1})
        for (u32 y : {0u, t.size - 1}) EXPECT_LE(image->getPixel(x, y).getLuminance(), 6.0f);
      u32 brightest = 0;
      for (u32 y = t.size / 4; y < t.size * 3 / 4; ++y)
        for (u32 x = t.size / 4; x < t.size * 3 / 4; ++x) {
          const video::SColor c = image->getPixel(x, y);
          brightest = std::max({brightest, c.getRed(), c.getGreen(), c.getBlue()});
        }
      EXPECT_GT(brightest, 100u);
    }
    if (std::find(std::begin(paintedAtlases), std::end(paintedAtlases), t.file) != std::end(paintedAtlases)) {
      // Surface detail, not a flat swatch: the concrete cell (third row, last column) varies.
      u32 darkest = 255, lightest = 0;
      for (u32 y = 560; y < 720; y += 3)
        for (u32 x = 816; x < 976; x += 3) {
          const u32 l = static_cast<u32>(image->getPixel(x, y).getLuminance());
          darkest = std::min(darkest, l);
          lightest = std::max(lightest, l);
        }
      EXPECT_GT(lightest - darkest, 40u);
    }
    if (t.file == "UVmap_PigTank.jpg") {
      // Skin, not a flat swatch: the pink cell (top left) is blotched and freckled.
      u32 darkest = 255, lightest = 0;
      for (u32 y = 16; y < 112; y += 2)
        for (u32 x = 16; x < 112; x += 2) {
          const u32 l = static_cast<u32>(image->getPixel(x, y).getLuminance());
          darkest = std::min(darkest, l);
          lightest = std::max(lightest, l);
        }
      EXPECT_GT(lightest - darkest, 30u);
    }
    if (t.file == "ContactShadow.jpg") {
      // Multiplied onto the ground: white (no change) at the edges, a clear shade in the middle.
      EXPECT_GE(image->getPixel(0, 0).getLuminance(), 250.0f);
      EXPECT_GE(image->getPixel(t.size / 2, 1).getLuminance(), 250.0f);
      EXPECT_LE(image->getPixel(t.size / 2, t.size / 2).getLuminance(), 120.0f);
    }
    image->drop();
  }
}

TEST(MeshFiles, TheGroundBelowTheHorizonIsNotCombedIntoStreaks) {
  // The lower part of each side face is the desert floor the player drives over. Noise that is
  // stretched along the view shows there as streaks: neighbouring columns differ far more than
  // neighbouring rows. Perspective may flatten features (rows differ more), never the other way.
  for (const char* face : {"North", "East", "South", "West"}) {
    SCOPED_TRACE(face);
    video::IImage* image =
        game.videoDriver->createImageFromFile((std::string("2dnImg/SBoxDesert") + face + ".jpg").c_str());
    ASSERT_NE(image, nullptr);
    const u32 w = image->getDimension().Width, h = image->getDimension().Height;
    double across = 0, down = 0;
    int pairs = 0;
    for (u32 y = h * 6 / 10; y + 1 < h; y += 2)
      for (u32 x = 0; x + 1 < w; x += 2, ++pairs) {
        const f32 here = image->getPixel(x, y).getLuminance();
        across += std::fabs(image->getPixel(x + 1, y).getLuminance() - here);
        down += std::fabs(image->getPixel(x, y + 1).getLuminance() - here);
      }
    EXPECT_GT(down / pairs, 0.3) << "a ground without detail shows no motion over it";
    EXPECT_LT(across, 1.3 * down);
    image->drop();
  }
}

TEST(MeshFiles, HighlightsAreFaintOnDullObjectsAndWithinWhatTheDriverDraws) {
  // The level's one light is strong: a full white highlight bleached rocks and cacti white, and
  // the fragments' exponent of 1000 is refused by OpenGL (which then keeps the last object's).
  BitNode bit(Vec3d(0, 0, 0), 0, Vec3d(0, 0, 0));
  GameNode* rock = nullptr;
  ASSERT_EQ(game.createNode("RockA", Vec3d(3, 0, 0), 0, nullptr, &rock), 0);
  ASSERT_NE(bit.sceneNode, nullptr);
  ASSERT_NE(rock->sceneNode, nullptr);
  const video::SMaterial& shard = bit.sceneNode->getMaterial(0);
  EXPECT_LE(shard.Shininess, 128.0f);
  EXPECT_GT(shard.Shininess, 0.0f);
  EXPECT_LE(shard.SpecularColor.getLuminance(), 120.0f);
  const video::SMaterial& stone = rock->sceneNode->getMaterial(0);
  EXPECT_LE(stone.SpecularColor.getLuminance(), 20.0f);  // shininess 5: a broad, faint sheen
  game.clearLevel();
}

TEST(MeshFiles, EveryDefinitionNamesExistingMediaAndAConvexOutline) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(definitionsDir())) {
    const std::string text = readFile(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    names.insert(entry.path().stem().string());
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n') << "a final line feed adds a vertex at (0, 0)";
    const auto l = lines(text);
    ASSERT_GE(l.size(), 12u);
    EXPECT_NE(std::find(std::begin(kDefinitionTypes), std::end(kDefinitionTypes), l[0]),
              std::end(kDefinitionTypes));
    EXPECT_TRUE(fs::exists("NdeMsh/" + l[1]));
    EXPECT_TRUE(fs::exists("2dnImg/" + l[2]));
    // Objects wear a painted atlas; the flat swatch atlas shows no detail at the chase camera.
    EXPECT_NE(l[2], "Palette.jpg");
    EXPECT_GT(std::atof(l[4].c_str()), 0.0);
    std::vector<std::pair<double, double>> outline;
    for (size_t i = 9; i < l.size(); ++i) {
      const size_t comma = l[i].find(',');
      ASSERT_NE(comma, std::string::npos);
      outline.push_back(
          {std::atof(l[i].substr(0, comma).c_str()), std::atof(l[i].substr(comma + 1).c_str())});
    }
    EXPECT_LE(outline.size(), 9u);
    // Convex and listed in order round the outline: every turn goes the same way.
    int left = 0, right = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
      const auto& a = outline[i];
      const auto& b = outline[(i + 1) % outline.size()];
      const auto& c = outline[(i + 2) % outline.size()];
      const double turn =
          (b.first - a.first) * (c.second - b.second) - (b.second - a.second) * (c.first - b.first);
      (turn > 0 ? left : right) += 1;
    }
    EXPECT_TRUE(left == 0 || right == 0);
  }
  for (const char* required : {"PlayerHoverTank", "pilot", "shell", "flag", "general", "smallWallDestroyed",
                               "EnemyHover", "EnemyDozer", "bladePost", "container", "Flagpole"})
    EXPECT_EQ(names.count(required), 1u) << required;
}

TEST(MeshFiles, GeneratorWritesIdenticalBytesOnEveryRunAndMatchesTheDefinitions) {
  const fs::path base = fs::temp_directory_path() / ("dustrunner_meshes_" + std::to_string(::getpid()));
  fs::remove_all(base);
  for (const char* run : {"a", "b"}) {
    const std::string command = std::string("'") + DUSTRUNNER_MESH_GENERATOR + "' '" + (base / run).string() +
                                "' --definitions '" + (base / run / "NdeDat").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(base / "a")) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), base / "a");
    SCOPED_TRACE(relative.string());
    const std::string bytes = readFile(entry.path());
    EXPECT_EQ(bytes, readFile(base / "b" / relative));
    // The shipped media and definitions are what this generator makes.
    if (relative.begin()->string() == "NdeDat")
      EXPECT_EQ(bytes, readFile(definitionsDir() / relative.filename()));
    else
      EXPECT_EQ(bytes, readFile(relative));
    ++files;
  }
  EXPECT_GT(files, 100u);
  fs::remove_all(base);
}

TEST(MeshFiles, GeneratorReportsAnOutputFolderItCannotCreate) {
  const std::string command =
      std::string("'") + DUSTRUNNER_MESH_GENERATOR + "' /proc/no/such/folder 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}
