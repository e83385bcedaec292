/*
 * Builds fixed scenery meshes: each function points a MeshBuilder at a fresh Mesh, then alternates
 * setSwatch with boxes, lofts, tubes and lumps, because the builder colours and places faces from
 * whatever state was set last. Sizes are literal, so each mesh comes out the same every run; rocks
 * and dunes vary only with the seed passed in, through hashNoise. The local lump helper gives the
 * irregular rocks, rubble, sandbags and drifts.
 */
#include <cmath>

#include "catalog.h"
#include "swatch_atlas.h"

Mesh crateMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double s = 0.6;
  b.setSwatch(kOchre);
  b.box(P(-s, -s, 0), P(s, s, 2 * s));
  // Frame edges and a diagonal brace on each side make the crate read at a distance.
  b.setSwatch(kWood);
  // The trim sits at o = 0.62, 0.02 outside the 0.6 body, so its outer faces never share a plane
  // with the crate's.
  const double t = 0.09, o = s + 0.02;
  for (double x : {-1.0, 1.0})
    for (double y : {-1.0, 1.0}) b.box(P(x * o - t, y * o - t, 0), P(x * o + t, y * o + t, 2 * s + 0.02));
  // h takes 0 and 1.02, so rails 2t = 0.18 high run round the bottom (0..0.18) and the top
  // (1.02..1.2).
  for (double h : {0.0, 2 * s - 2 * t}) {
    b.box(P(-o, -o, h), P(o, -o + 0.08, h + 2 * t));
    b.box(P(-o, o - 0.08, h), P(o, o, h + 2 * t));
    b.box(P(-o, -o, h), P(-o + 0.08, o, h + 2 * t));
    b.box(P(o - 0.08, -o, h), P(o, o, h + 2 * t));
  }
  b.box(P(-o + 0.1, -o + 0.1, 2 * s), P(o - 0.1, -o + 0.3, 2 * s + 0.03));
  b.box(P(-o + 0.1, o - 0.3, 2 * s), P(o - 0.1, o - 0.1, 2 * s + 0.03));
  b.setSwatch(kHazard);
  b.box(P(-0.18, -0.18, 2 * s), P(0.18, 0.18, 2 * s + 0.03));
  return m;
}

Mesh containerMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double hw = 1.2, hl = 3.0, h = 2.6;
  b.setSwatch(kRust);
  b.box(P(-hw, -hl, 0), P(hw, hl, h));
  // Corrugation ribs along both long sides and the ends.
  b.setSwatch(kOchre);
  // Thirteen ribs, i = 0..12, spaced (6 - 0.4) / 12 ≈ 0.47 apart from y = -2.8 to 2.8, each 0.14
  // wide and standing 0.04 proud of both long sides.
  for (int i = 0; i <= 12; ++i) {
    const double y = -hl + 0.2 + i * (2 * hl - 0.4) / 12;
    for (double side : {-1.0, 1.0})
      b.box(P(side * hw - 0.04, y - 0.07, 0.1), P(side * hw + 0.04, y + 0.07, h - 0.1));
  }
  b.setSwatch(kGunmetalDark);
  for (double y : {-hl, hl}) {
    b.box(P(-hw - 0.05, y - 0.06, 0), P(hw + 0.05, y + 0.06, 0.15));
    b.box(P(-hw - 0.05, y - 0.06, h - 0.15), P(hw + 0.05, y + 0.06, h + 0.03));
    b.box(P(-0.05, y - 0.08, 0.15), P(0.05, y + 0.08, h - 0.15));  // door seam
  }
  b.setSwatch(kBone);
  b.box(P(-hw - 0.05, -1.0, 1.6), P(hw + 0.05, 1.0, 2.0));  // painted band
  return m;
}

Mesh doorMesh() {
  Mesh m;
  MeshBuilder b(m);
  // The hinge is the body origin: the leaf swings out along +x.
  b.setSwatch(kGunmetalDark);
  // The hinge tube is centred on the origin and the leaf starts at x = 0.1, inside its radius of
  // 0.16, so the two meet without a gap.
  b.tube(P(0, 0, 0), P(0, 0, 2.5), 0.16, 0.16, 8);
  b.setSwatch(kGunmetal);
  b.box(P(0.1, -0.12, 0.05), P(3.0, 0.12, 2.4));
  b.setSwatch(kGunmetalDark);
  for (double x : {0.9, 1.9}) b.box(P(x - 0.05, -0.15, 0.05), P(x + 0.05, 0.15, 2.4));
  // Six stripes 0.48 wide cover x = 0.1..2.98; even i is hazard, odd i black.
  for (int i = 0; i < 6; ++i) {
    b.setSwatch(i % 2 ? kBlack : kHazard);
    b.box(P(0.1 + i * 0.48, -0.14, 0.05), P(0.1 + (i + 1) * 0.48, 0.14, 0.45));
  }
  b.setSwatch(kRed);
  b.box(P(2.6, -0.16, 1.3), P(2.85, 0.16, 1.6));  // lock
  return m;
}

Mesh wallMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double hl = 2.0, hw = 0.35, h = 2.0;
  b.setSwatch(kSand);
  b.box(P(-hl, -hw, 0), P(hl, hw, h));
  // Raised blocks in running bond on both faces.
  for (int row = 0; row < 4; ++row) {
    // Rows start at 0.1, 0.58, 1.06 and 1.54 and are 0.4 tall, so the top row ends at 1.94, under
    // the coping.
    const double h0 = 0.1 + row * 0.48, h1 = h0 + 0.4;
    const double shift = row % 2 ? 0.5 : 0.0;
    for (int i = -3; i <= 3; ++i) {
      // Blocks are 0.9 long around i + shift and clipped to ±1.95: row 0, i = -2 spans
      // -2.45..-1.55 and is cut to -1.95..-1.55, while row 1, i = 3 clips to an empty span and is
      // skipped below.
      const double x0 = std::max(-hl + 0.05, i * 1.0 - 0.45 + shift),
                   x1 = std::min(hl - 0.05, i * 1.0 + 0.45 + shift);
      if (x1 - x0 < 0.2) continue;
      // C++ % keeps the sign, so negative multiples of 3 match too: row 0, i = -3 and row 1, i =
      // -1 both give ochre.
      b.setSwatch((row + i) % 3 == 0 ? kOchre : kSand);
      for (double side : {-1.0, 1.0}) b.box(P(x0, side * hw - 0.04, h0), P(x1, side * hw + 0.04, h1));
    }
  }
  b.setSwatch(kOchre);
  b.box(P(-hl - 0.05, -hw - 0.05, h), P(hl + 0.05, hw + 0.05, h + 0.15));
  return m;
}

namespace {

/// An irregular lump: an ellipsoid whose corners are pushed in and out by a seeded hash, flat at the base.
void lump(MeshBuilder& b, Vec3 centre, Vec3 radii, unsigned seed, int segments = 7, int rings = 4) {
  // sw wraps s into 0..segments-1, so column s = segments reuses column 0's jitter and the lump
  // closes without a crack. The poles keep jitter 1; other rings scale the radius by 0.75..1.25.
  auto corner = [&](int r, int s) {
    const int sw = ((s % segments) + segments) % segments;
    const double jitter = (r == 0 || r == rings) ? 1.0 : 0.75 + 0.5 * hashNoise(r, sw, seed);
    const double phi = kPi * r / rings, theta = 2 * kPi * sw / segments;
    Vec3 p{centre.x + radii.x * jitter * std::sin(phi) * std::sin(theta),
           centre.y + radii.y * jitter * std::sin(phi) * std::cos(theta), centre.z - radii.z * std::cos(phi)};
    p.z = std::min(p.z, 0.0);  // never below the ground
    return p;
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const Vec3 p00 = corner(r, s), p01 = corner(r, s + 1), p10 = corner(r + 1, s),
                 p11 = corner(r + 1, s + 1);
      // Each quad is split in two; at a pole one triangle has two equal corners, and face() drops
      // it because its normal has zero length.
      b.face({p00, p11, p10}, centre);
      b.face({p00, p01, p11}, centre);
    }
}

}  // namespace

Mesh wallRubbleMesh() {
  Mesh m;
  MeshBuilder b(m);
  for (int i = 0; i < 9; ++i) {
    // Nine lumps 0.42 apart from x = -1.7 to 1.66, scattered ±0.4 in y with radius 0.25..0.5, each
    // from its own seed 300 + i.
    const double x = -1.7 + i * 0.42, y = (hashNoise(i, 1, 77) - 0.5) * 0.8;
    const double r = 0.25 + 0.25 * hashNoise(i, 2, 77);
    b.setSwatch(i % 3 == 0 ? kOchre : i % 3 == 1 ? kSand : kConcrete);
    lump(b, P(x, y, r * 0.3), {r, r * 0.9, r * 0.8}, 300 + i, 6, 3);
  }
  b.setSwatch(kGunmetalDark);
  b.box(P(-0.8, -0.05, 0.1), P(0.6, 0.05, 0.2));  // bent rebar
  b.box(P(0.6, -0.05, 0.1), P(0.7, 0.05, 0.7));
  return m;
}

Mesh rockMesh(unsigned seed, double size) {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kRust);
  lump(b, P(0, 0, size * 0.25), {size, size * 0.85, size * 0.9}, seed, 8, 4);
  b.setSwatch(kOchre);
  lump(b, P(size * 0.55, -size * 0.4, 0.0), {size * 0.45, size * 0.4, size * 0.4}, seed + 1, 6, 3);
  return m;
}

Mesh barrierMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double hl = 1.0;
  b.setSwatch(kConcrete);
  b.loft(rect(-hl, -0.32, hl, 0.32, 0), rect(-hl, -0.25, hl, 0.25, -0.25));
  b.loft(rect(-hl, -0.25, hl, 0.25, -0.25), rect(-hl, -0.12, hl, 0.12, -0.9));
  for (int i = 0; i < 4; ++i) {
    b.setSwatch(i % 2 ? kBlack : kHazard);
    const double x0 = -hl + i * 0.5, x1 = x0 + 0.5;
    // Four 0.5-wide stripe bands span x = -1..1, alternating hazard and black, and are left
    // uncapped since only their sides show.
    b.loft(rect(x0, -0.143, x1, 0.143, -0.78), rect(x0, -0.131, x1, 0.131, -0.9), false, false);
  }
  return m;
}

Mesh bunkerMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kConcrete);
  // Octagons with phase 22.5 put a flat side, not a corner, towards +y, where the firing slit is.
  // Tiers share outlines, so only the roof is capped, on its upper outline.
  b.loft(ring(P(0, 0, 0), 1.6, 1.6, 8, 22.5), ring(P(0, 0, 1.1), 1.4, 1.4, 8, 22.5), false, false);
  b.setSwatch(kSand);
  b.loft(ring(P(0, 0, 1.1), 1.4, 1.4, 8, 22.5), ring(P(0, 0, 1.25), 1.45, 1.45, 8, 22.5), false, false);
  b.setSwatch(kConcrete);
  b.loft(ring(P(0, 0, 1.25), 1.45, 1.45, 8, 22.5), ring(P(0, 0, 1.55), 1.0, 1.0, 8, 22.5), false);
  b.setSwatch(kBlack);
  b.box(P(-0.55, 1.32, 0.65), P(0.55, 1.52, 0.9));  // firing slit, facing front
  b.setSwatch(kOlive);
  for (int i = 0; i < 7; ++i) {  // sandbags round the front
    // Seven sandbags every 20° from -60 to 60, measured from +y, form an arc of radius 1.85
    // centred on the slit's side.
    const double a = radians(-60 + i * 20.0);
    lump(b, P(1.85 * std::sin(a), 1.85 * std::cos(a), 0), {0.3, 0.22, 0.3}, 500 + i, 6, 3);
  }
  return m;
}

Mesh bladePostMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kConcrete);
  b.loft(ring(P(0, 0, 0), 0.45, 0.45, 8, 22.5), ring(P(0, 0, 0.3), 0.38, 0.38, 8, 22.5), false);
  b.setSwatch(kGunmetalDark);
  b.tube(P(0, 0, 0.3), P(0, 0, 1.3), 0.2, 0.2, 8);
  b.setSwatch(kHazard);
  b.tube(P(0, 0, 1.3), P(0, 0, 1.45), 0.24, 0.2, 8);
  b.setSwatch(kBlack);
  b.tube(P(0, 0, 1.45), P(0, 0, 1.5), 0.2, 0.12, 8);
  return m;
}

Mesh duneMesh(unsigned seed, double length, double width, double height) {
  Mesh m;
  MeshBuilder b(m);
  const int nx = 8, ny = 6;
  // A wind-blown ridge: steep lee side towards +y, long slope behind, wavering crest.
  auto heightAt = [&](int i, int j) {
    const double u = static_cast<double>(i) / nx, v = static_cast<double>(j) / ny;
    // Border corners are pinned to height 0 so the dune meets the ground all round.
    if (i == 0 || j == 0 || i == nx || j == ny) return 0.0;
    // The crest's position across the dune varies per column i, within 0.56..0.68.
    const double crest = 0.62 + 0.12 * (hashNoise(i, 0, seed) - 0.5);
    // A linear rise to the crest, then a 1.6-power fall: with crest 0.62, v = 0.5 gives 0.81 and v
    // = 5/6 about 0.27.
    const double across = v < crest ? v / crest : std::pow((1 - v) / (1 - crest), 1.6);
    const double along = std::sin(kPi * u);
    return height * across * along * (0.85 + 0.3 * hashNoise(i, j, seed));
  };
  auto corner = [&](int i, int j) {
    return P(-length / 2 + length * i / nx, -width / 2 + width * j / ny, heightAt(i, j));
  };
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      // Passed to face() as the inside point, this spot under the cell's centre makes each
      // triangle face away from it.
      const Vec3 below = P(-length / 2 + length * (i + 0.5) / nx, -width / 2 + width * (j + 0.5) / ny, -5);
      // The light saturates on sunlit slopes, so the lee side carries a darker sand of its own.
      for (const auto& tri : {std::array<Vec3, 3>{corner(i, j), corner(i + 1, j), corner(i + 1, j + 1)},
                              std::array<Vec3, 3>{corner(i, j), corner(i + 1, j + 1), corner(i, j + 1)}}) {
        Vec3 n = cross(tri[1] - tri[0], tri[2] - tri[0]);
        if (n.z > 0) n = n * -1;  // face up
        // slopeY is the normal's y over its upward part; above 0.25 the triangle gets kOchre. The
        // swatch is set per triangle because face() uses the one current at the call.
        const double slopeY = std::fabs(n.z) > 1e-9 ? n.y / -n.z : 0.0;
        b.setSwatch(slopeY > 0.25 ? kOchre : kSand);
        b.face({tri[0], tri[1], tri[2]}, below);
      }
    }
  return m;
}

Mesh cactusMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kGreen);
  b.tube(P(0, 0, 0), P(0, 0, 2.6), 0.26, 0.22, 8);
  b.tube(P(0, 0, 2.6), P(0, 0, 2.8), 0.22, 0.08, 8);
  for (double side : {-1.0, 1.0}) {
    const double h = side > 0 ? 1.1 : 1.5, top = side > 0 ? 2.1 : 2.3;
    b.tube(P(0, 0, h), P(side * 0.65, 0, h), 0.14, 0.14, 6);
    // Each upright starts 0.1 below its horizontal arm so the joint has no gap; the arms sit at
    // different heights, 1.1 and 1.5.
    b.tube(P(side * 0.65, 0, h - 0.1), P(side * 0.65, 0, top), 0.15, 0.13, 6);
    b.tube(P(side * 0.65, 0, top), P(side * 0.65, 0, top + 0.12), 0.13, 0.05, 6);
  }
  b.setSwatch(kOchre);
  lump(b, P(0, 0, 0), {0.45, 0.45, 0.15}, 42, 6, 2);
  return m;
}

Mesh palmMesh() {
  Mesh m;
  MeshBuilder b(m);
  // A trunk that leans and curves in segments.
  Vec3 p = P(0, 0, 0);
  b.setSwatch(kWood);
  // Six tapering segments, each offset more in x than the last (0.09 to 0.19), end 0.84 across in
  // x and 0.18 in y; the 20° phase step twists their facets.
  for (int i = 0; i < 6; ++i) {
    const Vec3 next = p + Vec3{0.09 + 0.02 * i, 0.03, -0.7};
    b.tube(p, next, 0.22 - i * 0.015, 0.19 - i * 0.015, 6, i * 20.0);
    p = next;
  }
  const Vec3 crown = p;
  b.setSwatch(kOchre);
  for (int i = 0; i < 3; ++i)
    b.ellipsoid(crown + Vec3{0.15 * std::sin(i * 2.1), 0.15 * std::cos(i * 2.1), 0.15}, {0.12, 0.12, 0.12}, 6,
                3);
  b.setSwatch(kGreen);
  // Seven fronds 360/7° apart; each is four two-sided triangles running crown to mid to tip, 0.32
  // wide at mid on both sides of its centreline.
  for (int i = 0; i < 7; ++i) {
    const double a = radians(i * 360.0 / 7 + 10), c = std::cos(a), s = std::sin(a);
    const Vec3 dir{s, c, 0}, sideDir{c, -s, 0};
    const Vec3 mid = crown + dir * 1.0 + Vec3{0, 0, -0.25};
    const Vec3 tip = crown + dir * 2.1 + Vec3{0, 0, 0.55};
    b.doubleFace({crown, mid + sideDir * 0.32, mid});
    b.doubleFace({mid, mid + sideDir * 0.32, tip});
    b.doubleFace({crown, mid, mid - sideDir * 0.32});
    b.doubleFace({mid, tip, mid - sideDir * 0.32});
  }
  return m;
}

Mesh wreckMesh() {
  Mesh m;
  MeshBuilder b(m);
  // A burnt-out tank, nose down in the sand, turret knocked askew.
  b.setPlacement(at(P(0, 0, 0.13), rotX(6) * rotZ(12)));
  b.setSwatch(kGunmetalDark);
  b.loft(rect(-0.75, -1.1, 0.75, 1.0, 0.0), rect(-0.8, -1.15, 0.8, 1.05, -0.35));
  b.setSwatch(kRust);
  b.loft(rect(-0.8, -1.15, 0.8, 1.05, -0.35), rect(-0.62, -0.95, 0.62, 0.7, -0.7));
  b.setSwatch(kBlack);
  b.box(P(-0.35, -0.6, 0.7), P(0.2, 0.1, 0.72));  // scorched deck
  b.setPlacement(at(P(0.35, -0.2, 0.13), rotY(14) * rotZ(-40)));
  b.setSwatch(kGunmetalDark);
  b.loft(ring(P(0, 0, 0.68), 0.45, 0.55, 6, 30), ring(P(0, 0, 0.95), 0.33, 0.4, 6, 30));
  b.setSwatch(kRust);
  b.tube(P(0, 0.3, 0.82), P(0.1, 1.0, 0.7), 0.07, 0.07, 6);
  b.tube(P(0.1, 1.0, 0.7), P(0.35, 1.3, 0.35), 0.07, 0.06, 6);  // bent barrel
  b.setPlacement(Transform{});
  b.setSwatch(kSand);
  lump(b, P(0, 1.15, 0), {1.0, 0.4, 0.3}, 9, 7, 3);  // sand drift over the nose
  return m;
}

Mesh fenceMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double hl = 2.0;
  b.setSwatch(kWood);
  for (int i = 0; i < 3; ++i) {
    // Posts at x = -2, 0 and 2 make two 2-unit bays; each bay below gets an X of thin four-sided
    // tubes.
    const double x = -hl + i * hl;
    b.box(P(x - 0.07, -0.07, 0), P(x + 0.07, 0.07, 1.4));
  }
  b.setSwatch(kGunmetal);
  for (double h : {0.45, 0.9, 1.3}) b.box(P(-hl, -0.02, h), P(hl, 0.02, h + 0.04));
  // Barbed wire diagonals.
  b.setSwatch(kGunmetalDark);
  for (int i = 0; i < 2; ++i) {
    const double x0 = -hl + i * hl, x1 = x0 + hl;
    b.tube(P(x0, 0, 0.2), P(x1, 0, 1.3), 0.015, 0.015, 4);
    b.tube(P(x0, 0, 1.3), P(x1, 0, 0.2), 0.015, 0.015, 4);
  }
  b.setSwatch(kHazard);
  b.box(P(-0.4, -0.04, 0.95), P(0.4, 0.04, 1.25));  // warning sign
  b.setSwatch(kRed);
  // The red bar is 0.01 proud of the sign on each face so the two don't share a plane.
  b.box(P(-0.25, -0.05, 1.03), P(0.25, 0.05, 1.17));
  return m;
}

Mesh tentMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double hw = 1.3, hl = 1.7, h = 1.7;
  b.setSwatch(kOlive);
  // Lofting one triangle to another gives the ridge tent, with its capped triangles as the end
  // walls.
  b.loft({P(-hw, -hl, 0), P(hw, -hl, 0), P(0, -hl, h)}, {P(-hw, hl, 0), P(hw, hl, 0), P(0, hl, h)});
  b.setSwatch(kBlack);
  // The flap triangles sit 0.01 off the end wall at y = hl so they don't share its plane.
  b.face({P(-0.45, hl + 0.01, 0), P(0.45, hl + 0.01, 0), P(0, hl + 0.01, 1.2)}, P(0, 0, 0.5));  // open flap
  b.setSwatch(kOliveDark);
  b.face({P(0, hl + 0.01, 1.2), P(0.45, hl + 0.01, 0), P(0.75, hl + 0.35, 0)}, P(0, 0, 0.5));
  b.setSwatch(kWood);
  for (double y : {-hl - 0.05, hl + 0.05}) b.box(P(-0.04, y - 0.04, 0), P(0.04, y + 0.04, h + 0.25));
  b.setSwatch(kBone);
  // Each guy rope runs from a ridge end to a ground point 0.6 beyond the side and 1.25 times as
  // far out in y.
  for (double side : {-1.0, 1.0})
    for (double y : {-hl, hl})
      b.tube(P(0, y, h), P(side * (hw + 0.6), y * 1.25, 0), 0.015, 0.015, 4);  // guy ropes
  return m;
}

Mesh planeMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double h = 0.0;  // the plane's body height is its position: it starts wherever the level puts it
  b.setSwatch(kOlive);
  // The fuselage is three lofts sharing their joining rings; only the tail end and the cowling's
  // front are capped.
  b.loft(ring(P(0, -2.2, h + 0.1), 0.12, 0.12, 8), ring(P(0, 0.2, h), 0.38, 0.38, 8), true, false);
  b.loft(ring(P(0, 0.2, h), 0.38, 0.38, 8), ring(P(0, 1.6, h), 0.34, 0.34, 8), false, false);
  b.setSwatch(kGunmetalDark);
  b.loft(ring(P(0, 1.6, h), 0.34, 0.34, 8), ring(P(0, 2.0, h), 0.18, 0.18, 8), false, true);  // cowling
  b.setSwatch(kBlack);
  b.ellipsoid(P(0, 0.5, h + 0.3), {0.2, 0.45, 0.2}, 8, 4);  // canopy
  b.setSwatch(kOliveDark);
  b.loft(rect(-3.0, 0.4, 3.0, 1.3, -h), rect(-3.0, 0.45, 3.0, 1.2, -h - 0.08));             // wing
  b.loft(rect(-1.1, -2.2, 1.1, -1.65, -h - 0.05), rect(-1.1, -2.15, 1.1, -1.7, -h - 0.1));  // tailplane
  b.loft({P(-0.03, -2.25, h), P(0.03, -2.25, h), P(0.03, -1.6, h), P(-0.03, -1.6, h)},
         {P(-0.03, -2.3, h + 0.9), P(0.03, -2.3, h + 0.9), P(0.03, -2.0, h + 0.9),
          P(-0.03, -2.0, h + 0.9)});  // fin
  b.setSwatch(kRed);
  // Thin eight-sided discs, 0.009 thick, at x = ±2.2 on the wing.
  for (double side : {-1.0, 1.0})
    b.loft(ring(P(side * 2.2, 0.85, h + 0.081), 0.3, 0.3, 8),
           ring(P(side * 2.2, 0.85, h + 0.09), 0.3, 0.3, 8));
  // A red band round the fin's upper part, 0.001 wider than the fin so it covers the fin's sides
  // without sharing their plane.
  b.loft({P(-0.031, -2.28, h + 0.6), P(0.031, -2.28, h + 0.6), P(0.031, -2.05, h + 0.6),
          P(-0.031, -2.05, h + 0.6)},
         {P(-0.031, -2.3, h + 0.88), P(0.031, -2.3, h + 0.88), P(0.031, -2.0, h + 0.88),
          P(-0.031, -2.0, h + 0.88)});
  b.setSwatch(kGunmetal);
  b.box(P(-0.9, 2.0, h - 0.05), P(0.9, 2.05, h + 0.05));  // propeller
  b.box(P(-0.05, 2.0, h - 0.9), P(0.05, 2.05, h + 0.9));
  return m;
}
