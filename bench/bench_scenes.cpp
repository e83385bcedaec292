/*
 * Builds the worlds the benchmarks time: it reads reference scene files into boxes, then either
 * walls in an arena of crates or lays out a seeded mixed level with force bodies that sweep across
 * it. Each builder starts with prepareWorld, which clears the level, resets the world settings and
 * the contact tally, and makes sure the shared cube mesh that every definition names is in the
 * mesh cache. Contacts are counted only by CountingCrate, which buildArena creates only when asked
 * to count. Its onTouch adds to a file-level tally that contactsCounted reads, and every build
 * sets that tally back to zero.
 */
#include "bench/bench_scenes.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "objects/node_factory.h"
#include "objects/static_props.h"
#include "persistence/node_definition.h"
#include "shell/game.h"

namespace {

constexpr double pi = 3.141592653589793;
// Running contact total for the current arena. A crate pair adds 0.5 from each side, so the sum
// counts pairs.
double contacts = 0;

// Crates only count contacts here; the bench never builds them in the timed runs.
class CountingCrate : public CrateNode {
 public:
  explicit CountingCrate(const NodeArguments& args) : CrateNode(args) {}
  int onTouch(GameNode* other) override {
    // A pair of crates reports twice, a crate against a wall once.
    contacts += dynamic_cast<CountingCrate*>(other) ? 0.5 : 1.0;
    return 0;
  }
};

// A blast-like force body that crosses the level and wraps around at its edges.
class SweepingField : public GameNode {
 public:
  // Velocity points along (sin, cos) of the angle, so 0 degrees moves along +Y and 90 degrees
  // gives (0.01, 0). The shape is a single vertex, and speed and spin caps are off.
  SweepingField(double x, double y, double angleDegrees, double half) : half(half) {
    position = Vec3d(x, y, 0);
    angle = angleDegrees;
    velocity = Vec3d(std::sin(angleDegrees * pi / 180), std::cos(angleDegrees * pi / 180), 0) * 0.01;
    shape.addVertex(0, 0);
    maxSpeed = -1;
    maxSpin = -1;
    noSpin = true;
    mass = 1;
    fieldRadial = true;
    fieldStrength = 0.0005;
    fieldRadius = 2.0;
    fieldLift = -0.001;
  }
  // Wraps each axis at most once a step. With half = 20, X = 20.5 becomes -19.5.
  int stepUpdate(double) override {
    if (position.X > half) position.X -= 2 * half;
    if (position.X < -half) position.X += 2 * half;
    if (position.Y > half) position.Y -= 2 * half;
    if (position.Y < -half) position.Y += 2 * half;
    return 0;
  }
  double half;
};

const char* benchMesh = "benchCubeMesh";

// The animated mesh takes its own reference to the cube, so the geometry creator's reference is
// dropped at once.
void ensureCubeMesh() {
  if (game.sceneManager->getMeshCache()->getMeshByName(benchMesh)) return;
  irr::scene::IMesh* cube = game.sceneManager->getGeometryCreator()->createCubeMesh();
  irr::scene::SAnimatedMesh* animated = new irr::scene::SAnimatedMesh(cube);
  cube->drop();
  game.sceneManager->getMeshCache()->addMesh(benchMesh, animated);
  animated->drop();  // the mesh cache keeps it
}

// A w by h rectangle centred on the origin, with its vertices counter-clockwise from the
// bottom-left. Every definition shares the cube mesh and the crate texture.
NodeDefinition definition(const char* typeName, double w, double h) {
  NodeDefinition d;
  d.typeName = typeName;
  d.meshFile = benchMesh;
  d.textureFile = "2dnImg/crate.jpg";
  d.material = BodyMaterial{1, 0.5, 0.5, 0, 0};
  d.shape.addVertex(-w / 2, -h / 2);
  d.shape.addVertex(w / 2, -h / 2);
  d.shape.addVertex(w / 2, h / 2);
  d.shape.addVertex(-w / 2, h / 2);
  return d;
}

// Frames of 10 ms with no gravity or friction. The contact tally restarts at zero, so
// contactsCounted measures from this build.
void prepareWorld() {
  game.clearLevel();
  ensureCubeMesh();
  game.gravity = 0;
  game.groundFriction = 0;
  game.timeScale = 1;
  game.frameMillis = 10;
  contacts = 0;
}

// The walls are 1 thick, with their centres at side/2 + 0.5, so the inner faces sit at ±side/2.
// They are side + 2 long so the corners overlap. For side 20, off is 10.5 and each wall is 22
// long.
void addWalls(double side) {
  const NodeDefinition across = definition("Obstacle", side + 2, 1);
  const NodeDefinition upright = definition("Obstacle", 1, side + 2);
  const double off = side / 2 + 0.5;
  buildNode("wall", across, Vec3d(0, off, 0), 0, nullptr);
  buildNode("wall", across, Vec3d(0, -off, 0), 0, nullptr);
  buildNode("wall", upright, Vec3d(off, 0, 0), 0, nullptr);
  buildNode("wall", upright, Vec3d(-off, 0, 0), 0, nullptr);
}

}  // namespace

// Skips empty lines and lines starting with '#', and silently drops any line without five numbers.
// A file that cannot be opened gives an empty vector.
std::vector<SceneBox> readSceneFile(const std::string& path) {
  std::vector<SceneBox> boxes;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    SceneBox box;
    if (fields >> box.x >> box.y >> box.angleRadians >> box.vx >> box.vy) boxes.push_back(box);
  }
  return boxes;
}

void buildArena(const std::vector<SceneBox>& boxes, bool countContacts) {
  prepareWorld();
  // Gives each box 4 square units. For 100 boxes, the side is 20 and the area is 400.
  addWalls(std::sqrt(4.0 * static_cast<double>(boxes.size())));
  const NodeDefinition crate = definition("Crate", 1, 1);
  for (const SceneBox& box : boxes) {
    const Vec3d at(box.x, box.y, 0);
    const double angle = box.angleRadians * 180 / pi;
    if (countContacts) {
      NodeArguments args;
      args.name = "crate";
      args.position = at;
      args.angle = angle;
      args.meshFile = crate.meshFile;
      args.textureFile = crate.textureFile;
      args.shape = crate.shape;
      args.material = crate.material;
      game.activeNodes.add(new CountingCrate(args));
    } else {
      buildNode("crate", crate, at, angle, nullptr);
    }
    // The node just added is taken as the last entry of activeNodes.
    GameNode* node = game.activeNodes.nodes[game.activeNodes.count - 1];
    node->velocity = Vec3d(box.vx * 0.002, box.vy * 0.002, 0);
    node->maxSpeed = -1;  // the reference scene has no caps
    node->maxSpin = -1;
  }
}

double contactsCounted() { return contacts; }

void buildTypicalLevel() {
  prepareWorld();
  // A level of the flat desert: ground friction as the game starts with, no pull along the
  // ground (with one, every loose body would slide into a heap against one wall).
  game.gravity = 0;
  game.groundFriction = 0.002;
  game.frameMillis = 16;
  // A fixed seed gives the same layout on every build.
  std::srand(7);
  // Uniform in [lo, hi], and reaches hi when rand returns RAND_MAX.
  auto random = [](double lo, double hi) { return lo + (hi - lo) * std::rand() / RAND_MAX; };
  const double side = 40;
  addWalls(side);
  const NodeDefinition crate = definition("Crate", 1, 1);
  const NodeDefinition door = definition("Door", 3, 0.3);
  const NodeDefinition rock = definition("Obstacle", 2, 2);
  const NodeDefinition bush = definition("Scenery", 1, 1);
  for (int i = 0; i < 150; ++i) {
    const Vec3d at(random(-18, 18), random(-18, 18), 0);
    // Index bands: 0–89 are crates (90), 90–99 doors (10), 100–129 rocks (30) and 130–149 scenery
    // (20).
    const NodeDefinition& d = i < 90 ? crate : i < 100 ? door : i < 130 ? rock : bush;
    buildNode("thing", d, at, random(0, 360), nullptr);
  }
  for (int i = 0; i < 20; ++i)
    game.forceNodes.add(new SweepingField(random(-20, 20), random(-20, 20), random(0, 360), 20));
}
