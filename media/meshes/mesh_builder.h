#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "geometry.h"

struct MeshVertex {
  Vec3 pos;
  Vec3 normal;
  double u = 0, v = 0;
  int bone = -1;  ///< index into Mesh::bones, or -1 for the root
};

/// One animation key of a bone: pose relative to its parent at a frame (Irrlicht frame numbering, from 0).
struct BoneKey {
  int frame = 0;
  Vec3 pos;
  Mat3 rot;
};

struct Bone {
  std::string name;
  int parent = -1;  ///< -1: child of the root node
  Vec3 rest;        ///< position relative to the parent in the bind pose (no rotation)
  std::vector<BoneKey> keys;
};

/// A mesh in world units ready for the B3D writer. Animated meshes carry bones, keys and a frame count.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::array<int, 3>> triangles;
  std::vector<Bone> bones;
  int frameCount = 0;  ///< frames Irrlicht must report; 0 for a static mesh
};

/// Swatch cells of a colour atlas: a 4 x 4 grid of flat colours.
constexpr int kAtlasCells = 4;

/// Builds flat-shaded, low-poly meshes out of simple solids.
/// Every face gets its own vertices and a face normal, so lighting shows crisp facets.
/// Faces are oriented outwards by comparing the face normal with a point known to lie inside the solid.
class MeshBuilder {
 public:
  using UvMap = std::function<std::array<double, 2>(Vec3 local)>;

  explicit MeshBuilder(Mesh& target) : mesh(target) {}

  /// Placement of the following parts (in the parent frame of the current bone).
  void setPlacement(const Transform& t) { place = t; }
  const Transform& placement() const { return place; }
  /// Colour of the following faces: a swatch cell of the atlas (0..15).
  void setSwatch(int cell);
  /// Texture coordinates from a function of the local position instead of a swatch.
  void setUvMap(UvMap map) { uvMap = std::move(map); }
  /// How far shading normals of the following faces tilt up (see face()); limbs that swing round use 0.
  void setNormalLift(double lift) { normalLift = lift; }
  /// Bone of the following vertices (-1 for the root).
  void setBone(int bone) { currentBone = bone; }

  /// One flat polygon, local coordinates; `inside` decides which side faces out.
  void face(const std::vector<Vec3>& points, Vec3 inside);
  /// One flat polygon that shows both sides (two faces back to back).
  void doubleFace(const std::vector<Vec3>& points);

  /// Axis-aligned box between two corners.
  void box(Vec3 a, Vec3 b);
  /// A closed solid between two outlines with the same vertex count, each given as points.
  void loft(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, bool capLower = true,
            bool capUpper = true);
  /// A cylinder or cone along a to b with `sides` flat sides (r1 = 0 makes a cone).
  void tube(Vec3 a, Vec3 b, double r0, double r1, int sides, double phaseDegrees = 0);
  /// A faceted ellipsoid.
  void ellipsoid(Vec3 centre, Vec3 radii, int segments, int rings);

 private:
  void emit(const std::vector<Vec3>& worldPoints, Vec3 normal, const std::vector<Vec3>& localPoints);

  Mesh& mesh;
  Transform place;
  UvMap uvMap;
  double swatchU = 0.125, swatchV = 0.125;
  int currentBone = -1;
  double normalLift = 0.5;
};

/// Regular polygon outline in the plane z = `z` (x, y radii), starting at `phaseDegrees` from +y.
std::vector<Vec3> ring(Vec3 centre, double rx, double ry, int sides, double phaseDegrees = 0);
/// Rectangle outline in the plane z = `z`.
std::vector<Vec3> rect(double x0, double y0, double x1, double y1, double z);

/// Convex hull of the mesh seen from above, reduced to at most `maxPoints` corners.
std::vector<std::array<double, 2>> footprint(const Mesh& mesh, int maxPoints = 9);
