#include <cmath>
#include <map>

#include "catalog.h"
#include "swatch_atlas.h"

namespace {

const Vec3 kDown{0, 0, 1};  // the rest direction of a hanging limb (+z is down)

/// A figure's pose: local rotations per bone and an offset of the first bone.
struct Pose {
  std::vector<Mat3> rot;
  Vec3 lift;
};

/// Writes keys at the given frames for every bone, each key holding that bone's rest position.
void writeKeys(Mesh& mesh, const std::map<int, Pose>& poses) {
  for (const auto& [frame, pose] : poses)
    for (size_t b = 0; b < mesh.bones.size(); ++b) {
      Vec3 pos = mesh.bones[b].rest;
      if (b == 0) pos = pos + pose.lift;
      mesh.bones[b].keys.push_back({frame, pos, b < pose.rot.size() ? pose.rot[b] : Mat3{}});
    }
}

// Bone indices shared by the two riders.
enum { kHips, kChest, kHead, kUpperArmL, kForeArmL, kUpperArmR, kForeArmR, kBoneCount };

struct FigureLook {
  double scale;
  int jacket, trim, helmet, visor;
  bool peakedCap;
};

/// Builds a rider standing in a hatch at `hatch` (the hips): torso, head and two-part arms.
void buildRider(Mesh& mesh, Vec3 hatch, const FigureLook& look) {
  const double s = look.scale;
  mesh.bones = {{"hips", -1, hatch, {}},
                {"chest", kHips, Vec3{0, 0, -0.12 * s}, {}},
                {"head", kChest, Vec3{0, 0, -0.3 * s}, {}},
                {"upperArmL", kChest, Vec3{-0.2 * s, 0, -0.24 * s}, {}},
                {"foreArmL", kUpperArmL, Vec3{0, 0, 0.22 * s}, {}},
                {"upperArmR", kChest, Vec3{0.2 * s, 0, -0.24 * s}, {}},
                {"foreArmR", kUpperArmR, Vec3{0, 0, 0.22 * s}, {}}};
  auto origin = [&](int bone) {
    Vec3 p;
    for (int b = bone; b >= 0; b = mesh.bones[b].parent) p = p + mesh.bones[b].rest;
    return p;
  };
  MeshBuilder b(mesh);
  b.setBone(kHips);
  b.setSwatch(look.jacket);
  b.loft(ring(origin(kHips) + Vec3{0, 0, 0.2 * s}, 0.15 * s, 0.12 * s, 6, 30),
         ring(origin(kHips) - Vec3{0, 0, 0.12 * s}, 0.16 * s, 0.13 * s, 6, 30));
  b.setBone(kChest);
  const Vec3 chest = origin(kChest);
  b.loft(ring(chest, 0.16 * s, 0.13 * s, 6, 30),
         ring(chest + Vec3{0, 0, -0.27 * s}, 0.2 * s, 0.14 * s, 6, 30), false);
  b.setSwatch(look.trim);  // scarf or collar
  b.loft(ring(chest + Vec3{0, 0, -0.25 * s}, 0.13 * s, 0.11 * s, 6, 30),
         ring(chest + Vec3{0, 0, -0.31 * s}, 0.1 * s, 0.09 * s, 6, 30));
  b.setBone(kHead);
  const Vec3 head = origin(kHead);
  b.setSwatch(kSkin);
  b.ellipsoid(head + Vec3{0, 0, -0.12 * s}, {0.11 * s, 0.11 * s, 0.13 * s}, 8, 4);
  b.setSwatch(look.helmet);
  if (look.peakedCap) {
    b.loft(ring(head + Vec3{0, 0.01 * s, -0.19 * s}, 0.13 * s, 0.14 * s, 8),
           ring(head + Vec3{0, 0.02 * s, -0.3 * s}, 0.16 * s, 0.17 * s, 8));
    b.setSwatch(kBlack);
    b.loft({head + Vec3{-0.1 * s, 0.1 * s, -0.19 * s}, head + Vec3{0.1 * s, 0.1 * s, -0.19 * s},
            head + Vec3{0, 0.24 * s, -0.17 * s}},
           {head + Vec3{-0.1 * s, 0.1 * s, -0.2 * s}, head + Vec3{0.1 * s, 0.1 * s, -0.2 * s},
            head + Vec3{0, 0.24 * s, -0.18 * s}});
    b.setSwatch(kRed);
    b.loft(ring(head + Vec3{0, 0.01 * s, -0.19 * s}, 0.135 * s, 0.145 * s, 8),
           ring(head + Vec3{0, 0.015 * s, -0.23 * s}, 0.14 * s, 0.15 * s, 8), false, false);
  } else {
    b.ellipsoid(head + Vec3{0, -0.01 * s, -0.16 * s}, {0.13 * s, 0.14 * s, 0.12 * s}, 8, 4);
  }
  b.setSwatch(look.visor);
  b.box(head + Vec3{-0.1 * s, 0.07 * s, -0.17 * s},
        head + Vec3{0.1 * s, 0.12 * s, -0.12 * s});  // goggles or glasses
  for (int side = 0; side < 2; ++side) {
    const int upper = side ? kUpperArmR : kUpperArmL, fore = side ? kForeArmR : kForeArmL;
    // Arms swing overhead: a normal tilted up in the rest pose would face down there and go dark.
    b.setNormalLift(0);
    b.setBone(upper);
    b.setSwatch(look.jacket);
    b.tube(origin(upper), origin(upper) + Vec3{0, 0, 0.22 * s}, 0.06 * s, 0.055 * s, 6);
    b.setBone(fore);
    b.tube(origin(fore), origin(fore) + Vec3{0, 0, 0.2 * s}, 0.055 * s, 0.05 * s, 6);
    b.setSwatch(look.trim);
    b.ellipsoid(origin(fore) + Vec3{0, 0, 0.24 * s}, {0.055 * s, 0.055 * s, 0.06 * s}, 6, 3);  // glove
  }
}

Pose restPose() { return {std::vector<Mat3>(kBoneCount), {}}; }

/// Local rotation of an arm bone that points it along `dir`, given in its parent's frame.
Mat3 armTo(Vec3 dir) { return aim(kDown, dir); }

}  // namespace

Mesh pilotMesh() {
  Mesh m;
  buildRider(m, P(0, -0.22, 0.78), {1.5, kOlive, kTeal, kTeal, kBlack, false});
  std::map<int, Pose> poses;
  const Pose rest = restPose();
  auto lookAround = [&](double turn, double breathe) {
    Pose p = restPose();
    p.rot[kHead] = rotZ(turn);
    p.rot[kChest] = rotX(breathe);
    p.rot[kUpperArmL] = armTo({-0.3, 0.3, 1});
    p.rot[kUpperArmR] = armTo({0.3, 0.3, 1});
    return p;
  };
  // Idle 0-99: looks left and right over the hull, breathing.
  poses[0] = rest;
  poses[25] = lookAround(35, -4);
  poses[50] = rest;
  poses[75] = lookAround(-35, -4);
  poses[99] = rest;
  poses[100] = rest;
  // Fidget A 101-199: scratches the helmet with the right hand.
  poses[101] = rest;
  for (int i = 0; i < 4; ++i) {
    Pose p = restPose();
    p.rot[kUpperArmR] = armTo({1, 0.2, -0.9});
    p.rot[kForeArmR] = rotY(110 + (i % 2) * 25.0);
    p.rot[kHead] = rotY(-15) * rotZ(10);
    poses[120 + i * 12] = p;
  }
  poses[199] = rest;
  poses[200] = rest;
  // Cheer 201-249: both arms thrown up, waving from side to side, bouncing.
  poses[201] = rest;
  for (int i = 0; i < 5; ++i) {
    Pose p = restPose();
    const double sway = i == 0 ? 0 : (i % 2 ? 0.45 : -0.45);
    p.rot[kUpperArmL] = armTo({-0.35 + sway, 0.1, -1});
    p.rot[kUpperArmR] = armTo({0.35 + sway, 0.1, -1});
    p.rot[kForeArmL] = rotY(-20);
    p.rot[kForeArmR] = rotY(20);
    p.rot[kHead] = rotX(-20);
    p.lift = {0, 0, i % 2 ? -0.12 : -0.04};
    poses[207 + i * 8] = p;
  }
  poses[249] = rest;
  poses[250] = rest;
  // Victory 251-349: stands tall and salutes, holds it, then stands easy.
  poses[251] = rest;
  Pose salute = restPose();
  salute.lift = {0, 0, -0.15};
  salute.rot[kChest] = rotX(-6);
  salute.rot[kUpperArmR] = armTo({1, 0.35, -0.15});
  salute.rot[kForeArmR] = rotY(135);
  salute.rot[kUpperArmL] = armTo({-0.1, 0, 1});
  poses[266] = salute;
  poses[332] = salute;
  poses[349] = rest;
  poses[350] = rest;
  // Fidget B 351-399: twists round to look behind, then back.
  poses[351] = rest;
  Pose twist = restPose();
  twist.rot[kChest] = rotZ(-45);
  twist.rot[kHead] = rotZ(-40) * rotX(10);
  twist.rot[kUpperArmL] = armTo({-0.6, 0.4, 1});
  twist.rot[kUpperArmR] = armTo({0.5, -0.3, 1});
  poses[368] = twist;
  poses[382] = twist;
  poses[399] = rest;
  poses[400] = rest;
  writeKeys(m, poses);
  m.frameCount = 400;
  return m;
}

Mesh generalMesh() {
  Mesh m;
  buildRider(m, P(0, -0.75, 1.9), {1.35, kGunmetalDark, kRed, kOliveDark, kBlack, true});
  std::map<int, Pose> poses;
  Pose idle = restPose();
  idle.rot[kUpperArmL] = armTo({-0.35, -0.5, 1});  // hands clasped behind the back
  idle.rot[kUpperArmR] = armTo({0.35, -0.5, 1});
  idle.rot[kForeArmL] = rotX(50);
  idle.rot[kForeArmR] = rotX(50);
  Pose proud = idle;
  proud.rot[kChest] = rotX(-5);
  proud.rot[kHead] = rotX(-8);
  poses[0] = idle;
  poses[1] = proud;
  // Collapse 1-298, readable from behind and above: hit, he jerks upright and throws his arms
  // up; doubles over clutching his chest and sags in the hatch; reels to his left, flinging an
  // arm out; then topples forward over the hatch rim and lies sprawled across the turret roof.
  Pose hit = restPose();
  hit.rot[kChest] = rotX(-25);
  hit.rot[kHead] = rotX(-35);
  hit.rot[kUpperArmL] = armTo({-0.9, 0.3, -0.7});
  hit.rot[kUpperArmR] = armTo({0.9, 0.3, -0.7});
  hit.lift = {0, 0, -0.06};
  poses[18] = hit;
  Pose clutch = restPose();
  clutch.rot[kChest] = rotX(22);
  clutch.rot[kHead] = rotX(35);
  clutch.rot[kUpperArmL] = armTo({-0.2, 0.8, 0.6});
  clutch.rot[kUpperArmR] = armTo({0.2, 0.8, 0.6});
  clutch.rot[kForeArmL] = rotZ(-70) * rotX(-60);
  clutch.rot[kForeArmR] = rotZ(70) * rotX(-60);
  clutch.lift = {0, 0, 0.08};
  poses[60] = clutch;
  Pose reel = clutch;
  reel.rot[kChest] = rotY(-32) * rotX(18);
  reel.rot[kHead] = rotY(-20) * rotX(25);
  reel.rot[kUpperArmL] = armTo({-1, 0.1, -0.1});  // flung out to catch himself
  reel.rot[kForeArmL] = rotY(-25);
  reel.lift = {-0.05, 0, 0.12};
  poses[105] = reel;
  // Over the rim: bent forward across the turret roof, rolled to his left.
  const Mat3 bend = rotY(-22) * rotX(84);
  Pose topple = restPose();
  topple.rot[kChest] = rotY(-30) * rotX(60);
  topple.rot[kHead] = rotX(20);
  topple.rot[kUpperArmL] = armTo({-0.8, 0.8, -0.2});
  topple.rot[kUpperArmR] = armTo({0.6, 0.9, 0.1});
  topple.lift = {-0.05, 0.05, 0.0};
  poses[150] = topple;
  // Limp across the roof: the arms sprawl over it whatever the chest does, the head droops.
  Pose slumped = restPose();
  slumped.rot[kChest] = bend;
  slumped.rot[kHead] = rotX(40) * rotZ(25);
  slumped.rot[kUpperArmL] = transposed(bend) * aim(kDown, {-0.85, 0.5, 0.2});
  slumped.rot[kUpperArmR] = transposed(bend) * aim(kDown, {0.6, 0.75, 0.25});
  slumped.lift = {-0.05, 0.08, -0.1};
  poses[185] = slumped;
  Pose settled = slumped;  // a last sag after the fall
  settled.lift = {-0.05, 0.1, -0.08};
  settled.rot[kHead] = rotX(45) * rotZ(28);
  poses[215] = settled;
  poses[298] = settled;
  // Lying dead 298-300: held still.
  Pose still = settled;
  still.rot[kHead] = rotX(46) * rotZ(29);
  poses[300] = still;
  poses[301] = still;
  writeKeys(m, poses);
  m.frameCount = 301;
  return m;
}

Mesh flagMesh() {
  Mesh m;
  constexpr int kBones = 5, kColumns = 8, kRows = 3;
  const double width = 1.6, drop = 1.0, hoist = 0.07;
  for (int i = 0; i < kBones; ++i)
    m.bones.push_back({"cloth" + std::to_string(i), i - 1, i ? Vec3{-0.4, 0, 0} : Vec3{-hoist, 0, 0}, {}});
  MeshBuilder b(m);
  b.setUvMap([&](Vec3 p) { return std::array<double, 2>{(-p.x - hoist) / width, p.z / drop}; });
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const double x0 = -hoist - width * c / kColumns, x1 = -hoist - width * (c + 1) / kColumns;
      const double z0 = drop * r / kRows, z1 = drop * (r + 1) / kRows;
      // One-sided cloth: the game draws it without back-face culling.
      b.face({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}, {(x0 + x1) / 2, -1, (z0 + z1) / 2});
    }
  for (MeshVertex& v : m.vertices)
    v.bone = std::min(kBones - 1, static_cast<int>(std::lround((-v.pos.x - hoist) / 0.4)));
  // A wave runs out along the cloth once per loop; frame 100 matches frame 0, so the loop has no seam.
  std::map<int, Pose> poses;
  for (int f = 0; f <= 101; f += (f >= 100 ? 1 : 5)) {
    Pose p{std::vector<Mat3>(kBones), {}};
    for (int i = 0; i < kBones; ++i) {
      const double amplitude = i == 0 ? 6 : 16;
      p.rot[i] = rotZ(amplitude * std::sin(2 * kPi * f / 100.0 - i * 1.1)) * rotY(i ? 2.0 : 0.0);
    }
    poses[f] = p;
  }
  writeKeys(m, poses);
  m.frameCount = 101;
  return m;
}
