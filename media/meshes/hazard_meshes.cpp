#include <cmath>

#include "catalog.h"
#include "swatch_atlas.h"

Mesh mineMesh() {
  Mesh m;
  MeshBuilder b(m);
  // The charge: a squat disc with a hazard-painted rim (its footprint is the collision outline).
  b.setSwatch(kOliveDark);
  b.loft(ring(P(0, 0, 0), 0.3, 0.3, 10), ring(P(0, 0, 0.1), 0.28, 0.28, 10), true, false);
  b.setSwatch(kHazard);
  b.loft(ring(P(0, 0, 0.1), 0.28, 0.28, 10), ring(P(0, 0, 0.14), 0.24, 0.24, 10), false, false);
  b.setSwatch(kOliveDark);
  b.loft(ring(P(0, 0, 0.14), 0.24, 0.24, 10), ring(P(0, 0, 0.18), 0.12, 0.12, 10), false);
  b.setSwatch(kGunmetal);
  for (int i = 0; i < 3; ++i) {
    const double a = radians(i * 120.0 + 30);
    b.tube(P(0.2 * std::sin(a), 0.2 * std::cos(a), 0.12), P(0.2 * std::sin(a), 0.2 * std::cos(a), 0.2), 0.02,
           0.015, 4);
  }
  // A warning beacon on a striped mast, tall enough to be seen over the sand from the chase
  // camera. Its red lamp sits where the mine's pulsing glow appears, half a unit up.
  b.setSwatch(kGunmetalDark);
  b.tube(P(0, 0, 0.18), P(0, 0, 0.24), 0.08, 0.055, 6);
  for (int i = 0; i < 4; ++i) {
    b.setSwatch(i % 2 ? kBlack : kHazard);
    b.tube(P(0, 0, 0.24 + i * 0.05), P(0, 0, 0.24 + (i + 1) * 0.05), 0.045, 0.045, 6);
  }
  b.setSwatch(kGunmetalDark);
  b.loft(ring(P(0, 0, 0.44), 0.1, 0.1, 8), ring(P(0, 0, 0.47), 0.1, 0.1, 8));  // lamp base
  b.setSwatch(kRed);
  b.ellipsoid(P(0, 0, 0.57), {0.1, 0.1, 0.11}, 8, 4);
  b.setSwatch(kGunmetal);
  for (int i = 0; i < 4; ++i) {  // the lamp's guard
    const double a = radians(i * 90.0 + 45);
    b.tube(P(0.115 * std::sin(a), 0.115 * std::cos(a), 0.47),
           P(0.115 * std::sin(a), 0.115 * std::cos(a), 0.68), 0.014, 0.014, 4);
  }
  b.setSwatch(kGunmetalDark);
  b.loft(ring(P(0, 0, 0.68), 0.13, 0.13, 8), ring(P(0, 0, 0.71), 0.08, 0.08, 8));
  b.setSwatch(kBlack);
  b.tube(P(0.05, 0, 0.71), P(0.05, 0, 0.92), 0.01, 0.006, 4);  // the trigger antenna
  return m;
}

Mesh spikeTrapMesh() {
  Mesh m;
  MeshBuilder b(m);
  // The trap rises out of the ground, so everything stands on its origin; the plate is what sinks first.
  b.setSwatch(kGunmetalDark);
  b.box(P(-0.8, -0.8, 0), P(0.8, 0.8, 0.12));
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) {
      const Vec3 base = P(i * 0.5, j * 0.5, 0.12);
      b.setSwatch(kGunmetal);
      b.tube(base, P(i * 0.5, j * 0.5, 0.8), 0.16, 0.07, 5, 18 * (i + j));
      b.setSwatch(kBone);
      b.tube(P(i * 0.5, j * 0.5, 0.8), P(i * 0.5, j * 0.5, 1.25), 0.07, 0.0, 5, 18 * (i + j));
    }
  b.setSwatch(kHazard);
  for (double side : {-1.0, 1.0}) {
    b.box(P(-0.8, side * 0.8 - 0.05, 0.04), P(0.8, side * 0.8 + 0.05, 0.14));
    b.box(P(side * 0.8 - 0.05, -0.8, 0.04), P(side * 0.8 + 0.05, 0.8, 0.14));
  }
  return m;
}

Mesh spinningBladeMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double h = 0.75;
  b.setSwatch(kGunmetalDark);
  b.tube(P(0, 0, h - 0.15), P(0, 0, h + 0.15), 0.38, 0.38, 8);  // hub round the post
  for (double side : {-1.0, 1.0}) {
    // A long bevelled arm with a hazard-painted tip.
    b.setSwatch(kGunmetal);
    b.loft({P(side * 0.35, -0.16, h - 0.05), P(side * 0.35, 0.16, h - 0.05), P(side * 1.6, 0.1, h - 0.03),
            P(side * 1.6, -0.22, h - 0.03)},
           {P(side * 0.35, -0.16, h + 0.05), P(side * 0.35, 0.16, h + 0.05), P(side * 1.6, 0.1, h + 0.03),
            P(side * 1.6, -0.22, h + 0.03)});
    b.setSwatch(kHazard);
    b.loft({P(side * 1.6, -0.22, h - 0.03), P(side * 1.6, 0.1, h - 0.03), P(side * 2.0, 0.04, h)},
           {P(side * 1.6, -0.22, h + 0.03), P(side * 1.6, 0.1, h + 0.03), P(side * 2.0, 0.04, h + 0.001)});
  }
  return m;
}

Mesh wreckingBallMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double r = 0.8, centre = 1.0;
  b.setSwatch(kGunmetalDark);
  b.ellipsoid(P(0, 0, centre), {r, r, r}, 10, 6);
  b.setSwatch(kHazard);
  b.tube(P(0, 0, centre + r - 0.05), P(0, 0, centre + r + 0.2), 0.2, 0.14, 6);  // shackle
  // The chain: links alternate their plane so it reads as a chain.
  b.setSwatch(kGunmetal);
  const double chainTop = 6.6;
  const int links = static_cast<int>((chainTop - (centre + r + 0.2)) / 0.35);
  for (int i = 0; i < links; ++i) {
    const double h0 = centre + r + 0.2 + i * 0.35;
    if (i % 2)
      b.box(P(-0.04, -0.12, h0), P(0.04, 0.12, h0 + 0.4));
    else
      b.box(P(-0.12, -0.04, h0), P(0.12, 0.04, h0 + 0.4));
  }
  // It hangs from the hook block of a hovering crane: the ball goes wherever it is pushed and
  // turns as it is hit, and so does what holds it. The crane rides high over the field, seen
  // ahead from the chase camera, its four ducted fans and a red warning light underneath.
  const double block = chainTop + 0.1, deck = block + 0.75;
  b.setSwatch(kHazard);
  b.box(P(-0.22, -0.14, block - 0.15), P(0.22, 0.14, block + 0.35));
  b.setSwatch(kGunmetalDark);
  b.tube(P(-0.16, 0, block + 0.2), P(0.16, 0, block + 0.2), 0.2, 0.2, 8);  // sheave
  b.setSwatch(kGunmetal);
  for (double side : {-1.0, 1.0})
    b.tube(P(side * 0.1, 0, block + 0.35), P(side * 0.3, 0, deck), 0.03, 0.03, 4);
  b.setSwatch(kOchre);
  b.loft({P(-0.7, -0.55, deck), P(0.7, -0.55, deck), P(0.55, 0.8, deck), P(-0.55, 0.8, deck)},
         {P(-0.6, -0.45, deck + 0.4), P(0.6, -0.45, deck + 0.4), P(0.45, 0.65, deck + 0.4),
          P(-0.45, 0.65, deck + 0.4)});
  b.setSwatch(kRed);
  b.ellipsoid(P(0, 0.2, deck - 0.02), {0.12, 0.12, 0.1}, 6, 3);
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0}) {
      const Vec3 hub = P(sx * 1.45, sy * 1.1, deck + 0.2);
      b.setSwatch(kHazard);
      b.tube(P(sx * 0.5, sy * 0.35, deck + 0.2), hub, 0.08, 0.08, 4, 45);  // arm
      b.setSwatch(kGunmetalDark);
      b.loft(ring(hub + Vec3{0, 0, 0.15}, 0.62, 0.62, 12), ring(hub + Vec3{0, 0, -0.15}, 0.62, 0.62, 12),
             false, false);
      b.setSwatch(kBlack);  // the blur of the rotor
      b.loft(ring(hub + Vec3{0, 0, 0.02}, 0.55, 0.55, 12), ring(hub + Vec3{0, 0, -0.02}, 0.55, 0.55, 12));
    }
  return m;
}

Mesh coilMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kConcrete);
  b.loft(ring(P(0, 0, 0), 0.6, 0.6, 8, 22.5), ring(P(0, 0, 0.3), 0.5, 0.5, 8, 22.5));
  b.setSwatch(kHazard);
  b.loft(ring(P(0, 0, 0.3), 0.5, 0.5, 8, 22.5), ring(P(0, 0, 0.38), 0.5, 0.5, 8, 22.5), false, false);
  // Copper windings as alternating bands.
  for (int i = 0; i < 9; ++i) {
    const double h0 = 0.38 + i * 0.16;
    b.setSwatch(i % 2 ? kRust : kOchre);
    b.loft(ring(P(0, 0, h0), 0.3, 0.3, 8), ring(P(0, 0, h0 + 0.16), 0.3, 0.3, 8), false, false);
  }
  b.setSwatch(kGunmetal);
  b.tube(P(0, 0, 1.82), P(0, 0, 2.0), 0.12, 0.1, 6);
  b.setSwatch(kBone);
  b.ellipsoid(P(0, 0, 2.1), {0.5, 0.5, 0.16}, 10, 4);  // top load
  b.setSwatch(kTeal);                                  // the only cold blue on the field: it crackles
  b.ellipsoid(P(0, 0, 2.3), {0.1, 0.1, 0.1}, 6, 3);
  return m;
}

Mesh floaterMesh() {
  Mesh m;
  MeshBuilder b(m);
  // A tethered marker balloon bobbing over a small ballast block.
  b.setSwatch(kGunmetalDark);
  b.box(P(-0.25, -0.25, 0), P(0.25, 0.25, 0.25));
  b.setSwatch(kBone);
  b.tube(P(0, 0, 0.25), P(0, 0, 1.1), 0.015, 0.015, 4);
  const int bands = 6;
  for (int i = 0; i < bands; ++i) {
    const double phi0 = kPi * i / bands, phi1 = kPi * (i + 1) / bands;
    b.setSwatch(i % 2 ? kBone : kHazard);
    const double r0 = 0.6 * std::sin(phi0), r1 = 0.6 * std::sin(phi1);
    const double h0 = 1.75 + 0.65 * std::cos(phi0), h1 = 1.75 + 0.65 * std::cos(phi1);
    b.loft(ring(P(0, 0, h1), r1, r1, 10), ring(P(0, 0, h0), r0, r0, 10), false, false);
  }
  b.setSwatch(kHazard);
  b.tube(P(0, 0, 1.08), P(0, 0, 1.16), 0.08, 0.1, 6);
  return m;
}

Mesh characterMesh() {
  Mesh m;
  MeshBuilder b(m);
  // A weighted training dummy: heavy round base, canvas body, target face.
  b.setSwatch(kRed);
  b.ellipsoid(P(0, 0, 0.3), {0.45, 0.45, 0.3}, 10, 5);
  b.setSwatch(kSand);
  b.loft(ring(P(0, 0, 0.5), 0.32, 0.32, 8), ring(P(0, 0, 1.35), 0.26, 0.26, 8), false, false);
  b.setSwatch(kBone);
  b.ellipsoid(P(0, 0, 1.6), {0.24, 0.24, 0.26}, 8, 5);
  b.setSwatch(kRed);
  b.tube(P(0, 0.2, 1.62), P(0, 0.25, 1.62), 0.14, 0.14, 8);
  b.setSwatch(kBone);
  b.tube(P(0, 0.25, 1.62), P(0, 0.27, 1.62), 0.08, 0.08, 8);
  b.setSwatch(kOchre);
  for (double side : {-1.0, 1.0})
    b.tube(P(side * 0.22, 0, 1.15), P(side * 0.62, 0.15, 1.3), 0.08, 0.07, 6);  // arms
  b.setSwatch(kWood);
  b.loft(ring(P(0, 0, 1.0), 0.34, 0.34, 8), ring(P(0, 0, 1.08), 0.34, 0.34, 8), false, false);  // belt
  return m;
}

Mesh flagpoleMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kConcrete);
  b.loft(ring(P(0, 0, 0), 0.45, 0.45, 8, 22.5), ring(P(0, 0, 0.3), 0.32, 0.32, 8, 22.5));
  b.setSwatch(kGunmetal);
  b.tube(P(0, 0, 0.3), P(0, 0, 5.45), 0.06, 0.045, 6);
  b.setSwatch(kHazard);
  b.ellipsoid(P(0, 0, 5.5), {0.1, 0.1, 0.1}, 6, 4);
  b.setSwatch(kGunmetalDark);
  b.box(P(-0.05, -0.02, 5.25), P(0.05, 0.02, 5.35));  // halyard cleat at the flag's height
  return m;
}

Mesh shellMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double h = 0.8;
  b.setSwatch(kOchre);
  b.tube(P(0, -0.25, h), P(0, 0.1, h), 0.08, 0.08, 6);
  b.setSwatch(kGunmetal);
  b.tube(P(0, 0.1, h), P(0, 0.3, h), 0.08, 0.0, 6);
  b.setSwatch(kRust);
  b.tube(P(0, -0.3, h), P(0, -0.25, h), 0.085, 0.085, 6);
  return m;
}

Mesh bitMesh() {
  Mesh m;
  MeshBuilder b(m);
  // A charred shard; its texture is the burnt surface, mapped across the faces.
  b.setUvMap([](Vec3 p) { return std::array<double, 2>{0.5 + p.x * 1.8 + p.z, 0.5 + p.y * 1.8 - p.z}; });
  const Vec3 a = P(-0.18, -0.1, 0.02), c = P(0.16, -0.14, 0.05), d = P(0.04, 0.2, 0.0),
             e = P(0.02, 0.0, 0.24);
  const Vec3 inside = (a + c + d + e) * 0.25;
  b.face({a, c, d}, inside);
  b.face({a, c, e}, inside);
  b.face({c, d, e}, inside);
  b.face({d, a, e}, inside);
  return m;
}
