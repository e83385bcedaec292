#include "catalog.h"
#include "swatch_atlas.h"

namespace {

struct TankStyle {
  double length, width;
  int hull, turret, accent, dark;
  bool twinFins;
  bool airBlast;  ///< the player's blower gun instead of a cannon
};

/// A number plate painted on a vehicle: a flat quad just proud of a surface, from its lower left
/// corner as it is read along `right` and `up`, showing one of the two plates of the kSkin cell.
/// (With the world's up along −z, a viewer looking along +y has +x on the right.)
void numberPlate(MeshBuilder& b, Vec3 lowerLeft, Vec3 right, Vec3 up, NumberPlate plate) {
  const double u0 = (kSkin % kAtlasCells) / double(kAtlasCells), cell = 1.0 / kAtlasCells;
  const double v0 =
      (kSkin / kAtlasCells) / double(kAtlasCells) + (plate == NumberPlate::lower ? cell / 2 : 0);
  b.setUvMap([=](Vec3 p) {
    const Vec3 d = p - lowerLeft;
    const double s = dot(d, right) / dot(right, right), t = dot(d, up) / dot(up, up);
    // A small margin keeps the neighbouring plate and cell out of the mipmaps.
    return std::array<double, 2>{u0 + cell * (0.03 + 0.94 * s), v0 + cell / 2 * (0.05 + 0.9 * (1 - t))};
  });
  const Vec3 outward = normalized(cross(up, right));
  const std::vector<Vec3> quad = {lowerLeft, lowerLeft + right, lowerLeft + right + up, lowerLeft + up};
  b.face(quad, lowerLeft + (right + up) * 0.5 - outward);
}

/// Rear fan housings, seen first from the chase camera.
void rearFans(MeshBuilder& b, double y, double halfWidth, double height) {
  for (double side : {-1.0, 1.0}) {
    b.setSwatch(kGunmetalDark);
    b.tube(P(side * halfWidth * 0.5, y + 0.2, height), P(side * halfWidth * 0.5, y + 0.02, height), 0.2, 0.2,
           8);
    b.setSwatch(kBlack);
    b.tube(P(side * halfWidth * 0.5, y + 0.02, height), P(side * halfWidth * 0.5, y, height), 0.14, 0.14, 8);
  }
}

void hoverTank(MeshBuilder& b, const TankStyle& s) {
  const double hl = s.length / 2, hw = s.width / 2;
  // Hover skirt: dark, slightly inset at the bottom so the tank reads as floating.
  b.setSwatch(s.dark);
  b.loft(rect(-hw + 0.08, -hl + 0.08, hw - 0.08, hl - 0.1, -0.12), rect(-hw, -hl, hw, hl, -0.32));
  // Hull with a sloped nose.
  b.setSwatch(s.hull);
  b.loft({P(-hw, -hl, 0.32), P(hw, -hl, 0.32), P(hw, hl * 0.72, 0.32), P(hw * 0.62, hl, 0.32),
          P(-hw * 0.62, hl, 0.32), P(-hw, hl * 0.72, 0.32)},
         {P(-hw * 0.8, -hl * 0.86, 0.62), P(hw * 0.8, -hl * 0.86, 0.62), P(hw * 0.8, hl * 0.45, 0.62),
          P(hw * 0.5, hl * 0.68, 0.62), P(-hw * 0.5, hl * 0.68, 0.62), P(-hw * 0.8, hl * 0.45, 0.62)});
  // Accent side panels.
  b.setSwatch(s.accent);
  for (double side : {-1.0, 1.0})
    b.loft({P(side * hw, -hl * 0.6, 0.36), P(side * (hw + 0.03), -hl * 0.6, 0.36),
            P(side * (hw + 0.03), hl * 0.55, 0.36), P(side * hw, hl * 0.55, 0.36)},
           {P(side * hw * 0.9, -hl * 0.6, 0.52), P(side * (hw * 0.9 + 0.03), -hl * 0.6, 0.52),
            P(side * (hw * 0.9 + 0.03), hl * 0.5, 0.52), P(side * hw * 0.9, hl * 0.5, 0.52)});
  // Turret and its accent band.
  const double ty = -0.1 * s.length / 2;
  b.setSwatch(s.accent);
  b.loft(ring(P(0, ty, 0.62), hw * 0.62, hl * 0.48, 6, 30), ring(P(0, ty, 0.7), hw * 0.6, hl * 0.46, 6, 30),
         false, false);
  b.setSwatch(s.turret);
  b.loft(ring(P(0, ty, 0.7), hw * 0.6, hl * 0.46, 6, 30), ring(P(0, ty, 0.9), hw * 0.44, hl * 0.34, 6, 30),
         false);
  // Hatch where the crew rides.
  b.setSwatch(kBlack);
  b.tube(P(0, ty - 0.12, 0.9), P(0, ty - 0.12, 0.93), 0.19, 0.17, 8);
  if (s.airBlast) {
    // The air-blast gun: a short thick pipe opening into a wide flared nozzle, the bell the story
    // pictures show, with a dark throat so it reads as a mouth from behind.
    const double z = 0.64, root = ty + hl * 0.25, bell = hl - 0.05, lip = hl + 0.4;
    b.setSwatch(kGunmetal);
    b.tube(P(0, root, z), P(0, bell, z), 0.15, 0.14, 10);
    b.setSwatch(s.accent);
    b.tube(P(0, bell - 0.08, z), P(0, bell + 0.02, z), 0.18, 0.18, 10);
    b.setSwatch(kGunmetal);
    b.tube(P(0, bell + 0.02, z), P(0, lip, z), 0.15, 0.38, 10);
    b.setSwatch(kBlack);
    b.tube(P(0, lip - 0.02, z), P(0, lip - 0.01, z), 0.35, 0.35, 10);
    // Intake scoops either side of the turret feed the blower.
    for (double side : {-1.0, 1.0}) {
      b.setSwatch(kGunmetalDark);
      b.tube(P(side * hw * 0.66, ty - 0.15, 0.74), P(side * hw * 0.66, ty + 0.25, 0.74), 0.12, 0.1, 8);
      b.setSwatch(kBlack);
      b.tube(P(side * hw * 0.66, ty + 0.25, 0.74), P(side * hw * 0.66, ty + 0.26, 0.74), 0.08, 0.08, 8);
    }
  } else {
    // A long thin cannon with a muzzle brake.
    b.setSwatch(kGunmetal);
    b.tube(P(0, ty + hl * 0.3, 0.78), P(0, hl + 0.45, 0.78), 0.07, 0.06, 6);
    b.setSwatch(kGunmetalDark);
    b.tube(P(0, hl + 0.35, 0.78), P(0, hl + 0.55, 0.78), 0.1, 0.1, 6);
  }
  if (s.twinFins) {
    b.setSwatch(s.accent);
    for (double side : {-1.0, 1.0})
      b.loft({P(side * hw * 0.7, -hl * 0.95, 0.62), P(side * hw * 0.7, -hl * 0.55, 0.62),
              P(side * hw * 0.78, -hl * 0.55, 0.62)},
             {P(side * hw * 0.7, -hl * 0.98, 1.0), P(side * hw * 0.7, -hl * 0.85, 1.0),
              P(side * hw * 0.78, -hl * 0.85, 1.0)});
  }
  rearFans(b, -hl, hw, 0.45);
  // The tank's number on the rear deck behind the turret, read from the chase camera.
  numberPlate(b, P(-0.26, -hl * 0.78, 0.625), Vec3{0.52, 0, 0}, Vec3{0, 0.17, 0}, NumberPlate::upper);
}

}  // namespace

Mesh playerHoverTankMesh() {
  Mesh m;
  MeshBuilder b(m);
  hoverTank(b, {2.0, 1.4, kOlive, kOliveDark, kTeal, kGunmetalDark, false, true});
  return m;
}

Mesh enemyHoverTankMesh() {
  Mesh m;
  MeshBuilder b(m);
  hoverTank(b, {2.2, 1.5, kGunmetal, kRust, kRed, kGunmetalDark, true, false});
  return m;
}

Mesh pigTankMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kPigMetal);
  b.loft(rect(-0.55, -0.85, 0.55, 0.85, -0.12), rect(-0.62, -0.92, 0.62, 0.92, -0.25));
  b.setSwatch(kPigPink);
  b.ellipsoid(P(0, 0, 0.58), {0.68, 1.0, 0.36}, 10, 6);
  b.setSwatch(kPigBelly);
  b.ellipsoid(P(0, 0.95, 0.66), {0.34, 0.3, 0.3}, 8, 5);  // head
  b.setSwatch(kPigDeep);
  b.tube(P(0, 1.15, 0.62), P(0, 1.32, 0.62), 0.16, 0.15, 8);  // snout
  b.setSwatch(kPigEye);
  for (double side : {-1.0, 1.0}) {
    b.tube(P(side * 0.06, 1.32, 0.63), P(side * 0.06, 1.33, 0.63), 0.035, 0.035, 6);  // nostrils
    b.ellipsoid(P(side * 0.18, 1.14, 0.8), {0.05, 0.04, 0.05}, 6, 3);                 // eyes
  }
  b.setSwatch(kPigDeep);
  for (double side : {-1.0, 1.0}) {
    b.loft({P(side * 0.12, 0.88, 0.9), P(side * 0.3, 0.9, 0.88), P(side * 0.2, 0.82, 0.9)},
           {P(side * 0.3, 0.98, 1.12), P(side * 0.32, 0.99, 1.11), P(side * 0.31, 0.97, 1.12)});  // ears
    for (double y : {-0.55, 0.55}) {
      b.setSwatch(kPigPink);
      b.tube(P(side * 0.38, y, 0.4), P(side * 0.4, y, 0.16), 0.13, 0.11, 6);  // legs
      b.setSwatch(kPigHoof);
      b.tube(P(side * 0.4, y, 0.16), P(side * 0.4, y, 0.1), 0.11, 0.11, 6);
      b.setSwatch(kPigDeep);
    }
  }
  b.setSwatch(kPigDeep);
  b.tube(P(0, -0.98, 0.7), P(0.08, -1.12, 0.86), 0.04, 0.03, 5);  // tail
  b.tube(P(0.08, -1.12, 0.86), P(-0.02, -1.16, 0.96), 0.03, 0.02, 5);
  b.setSwatch(kPigTeal);  // saddle where the pilot sits
  b.loft(ring(P(0, -0.22, 0.88), 0.3, 0.34, 8), ring(P(0, -0.22, 0.94), 0.26, 0.3, 8));
  return m;
}

Mesh enemyDozerMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kGunmetalDark);
  b.loft(rect(-0.82, -1.1, 0.82, 0.95, -0.12), rect(-0.9, -1.2, 0.9, 1.0, -0.34));
  b.setSwatch(kHazard);
  b.loft(rect(-0.9, -1.2, 0.9, 0.9, -0.34), rect(-0.78, -1.1, 0.78, 0.75, -0.7));
  // Cab at the rear with dark windows.
  b.setSwatch(kHazard);
  b.box(P(-0.6, -1.05, 0.7), P(0.6, -0.2, 1.3));
  b.setSwatch(kBlack);
  b.box(P(-0.55, -0.21, 0.9), P(0.55, -0.17, 1.2));
  b.box(P(-0.62, -0.95, 0.9), P(0.62, -0.35, 1.2));
  b.setSwatch(kRed);
  b.box(P(-0.65, -1.1, 1.3), P(0.65, -0.15, 1.38));
  b.setSwatch(kGunmetal);
  b.tube(P(0.4, -0.5, 1.3), P(0.4, -0.5, 1.7), 0.06, 0.06, 6);  // exhaust
  // Its number on the back of the cab, under the rear window.
  numberPlate(b, P(-0.46, -1.06, 0.74), Vec3{0.92, 0, 0}, Vec3{0, 0, -0.3}, NumberPlate::upper);
  // Push arms and the blade with hazard stripes.
  b.setSwatch(kGunmetal);
  for (double side : {-1.0, 1.0}) b.box(P(side * 0.7 - 0.08, 0.5, 0.35), P(side * 0.7 + 0.08, 1.2, 0.5));
  const int stripes = 8;
  for (int i = 0; i < stripes; ++i) {
    const double x0 = -1.05 + 2.1 * i / stripes, x1 = -1.05 + 2.1 * (i + 1) / stripes;
    b.setSwatch(i % 2 ? kBlack : kHazard);
    b.loft({P(x0, 1.2, 0.12), P(x1, 1.2, 0.12), P(x1, 1.3, 0.12), P(x0, 1.3, 0.12)},
           {P(x0, 1.14, 0.95), P(x1, 1.14, 0.95), P(x1, 1.24, 0.95), P(x0, 1.24, 0.95)});
  }
  b.setSwatch(kRust);
  b.box(P(-1.08, 1.28, 0.1), P(1.08, 1.36, 0.22));  // cutting edge
  return m;
}

namespace {

void turretBase(MeshBuilder& b) {
  b.setSwatch(kConcrete);
  b.loft(ring(P(0, 0, 0), 0.95, 0.95, 8, 22.5), ring(P(0, 0, 0.5), 0.8, 0.8, 8, 22.5));
  b.setSwatch(kHazard);
  b.loft(ring(P(0, 0, 0.5), 0.8, 0.8, 8, 22.5), ring(P(0, 0, 0.58), 0.8, 0.8, 8, 22.5), false, false);
  b.setSwatch(kGunmetal);
  b.loft(ring(P(0, 0, 0.58), 0.7, 0.7, 8, 22.5), ring(P(0, -0.05, 1.0), 0.55, 0.5, 8, 22.5), false);
  b.setSwatch(kRed);
  b.loft(ring(P(0, -0.05, 1.0), 0.55, 0.5, 8, 22.5), ring(P(0, -0.05, 1.08), 0.42, 0.38, 8, 22.5));
}

}  // namespace

Mesh enemyTurretMesh() {
  Mesh m;
  MeshBuilder b(m);
  turretBase(b);
  b.setSwatch(kGunmetalDark);
  b.box(P(-0.2, 0.35, 0.62), P(0.2, 0.65, 0.92));  // mantlet
  b.setSwatch(kGunmetal);
  b.tube(P(0, 0.6, 0.78), P(0, 1.85, 0.78), 0.09, 0.08, 6);
  b.setSwatch(kGunmetalDark);
  b.tube(P(0, 1.75, 0.78), P(0, 1.98, 0.78), 0.13, 0.13, 6);
  return m;
}

Mesh enemyMgTurretMesh() {
  Mesh m;
  MeshBuilder b(m);
  turretBase(b);
  // A squat gun box riding on top of the dome with four short barrels and an ammunition drum each
  // side: wide, blunt and olive where the plain turret is one long gun on a red dome.
  const double top = 1.08;
  b.setSwatch(kOliveDark);
  b.box(P(-0.4, -0.25, top), P(0.4, 0.45, top + 0.34));
  b.setSwatch(kHazard);
  b.box(P(-0.42, 0.4, top - 0.02), P(0.42, 0.5, top + 0.36));  // shield rim
  for (double side : {-1.0, 1.0}) {
    for (double z : {top + 0.1, top + 0.25}) {
      b.setSwatch(kBlack);
      b.tube(P(side * 0.17, 0.5, z), P(side * 0.17, 1.2, z), 0.045, 0.045, 5);
      b.setSwatch(kGunmetal);
      b.tube(P(side * 0.17, 0.5, z), P(side * 0.17, 0.8, z), 0.07, 0.07, 6);  // cooling jacket
    }
    b.setSwatch(kOlive);
    b.tube(P(side * 0.4, 0.05, top + 0.17), P(side * 0.62, 0.05, top + 0.17), 0.22, 0.22, 10);  // drum
    b.setSwatch(kHazard);
    b.tube(P(side * 0.62, 0.05, top + 0.17), P(side * 0.64, 0.05, top + 0.17), 0.15, 0.15, 10);
  }
  return m;
}

Mesh bossTankMesh() {
  Mesh m;
  MeshBuilder b(m);
  const double hw = 1.8, hl = 2.6;
  b.setSwatch(kGunmetalDark);
  b.loft(rect(-hw + 0.15, -hl + 0.15, hw - 0.15, hl - 0.2, -0.15), rect(-hw, -hl, hw, hl, -0.5));
  b.setSwatch(kGunmetal);
  b.loft({P(-hw, -hl, 0.5), P(hw, -hl, 0.5), P(hw, hl * 0.7, 0.5), P(hw * 0.6, hl, 0.5),
          P(-hw * 0.6, hl, 0.5), P(-hw, hl * 0.7, 0.5)},
         {P(-hw * 0.8, -hl * 0.85, 1.1), P(hw * 0.8, -hl * 0.85, 1.1), P(hw * 0.8, hl * 0.45, 1.1),
          P(hw * 0.45, hl * 0.7, 1.1), P(-hw * 0.45, hl * 0.7, 1.1), P(-hw * 0.8, hl * 0.45, 1.1)});
  // Armour skirts with spikes along both sides.
  for (double side : {-1.0, 1.0}) {
    b.setSwatch(kRust);
    b.box(P(side * hw - 0.1, -hl * 0.8, 0.3), P(side * hw + 0.1, hl * 0.65, 0.85));
    // Its number on the armour skirt, read from the side it faces.
    numberPlate(b, P(side * (hw + 0.11), -side * 0.9, 0.62), Vec3{0, side * 1.8, 0}, Vec3{0, 0, -0.2},
                NumberPlate::lower);
    b.setSwatch(kBone);
    for (int i = 0; i < 4; ++i) {
      const double y = -hl * 0.6 + i * hl * 0.38;
      b.tube(P(side * (hw + 0.1), y, 0.58), P(side * (hw + 0.55), y, 0.58), 0.12, 0.0, 5);
    }
  }
  // Red warning chevrons on the nose.
  b.setSwatch(kRed);
  b.loft({P(-hw * 0.62, hl * 0.98, 0.55), P(hw * 0.62, hl * 0.98, 0.55), P(hw * 0.62, hl * 0.98 + 0.03, 0.55),
          P(-hw * 0.62, hl * 0.98 + 0.03, 0.55)},
         {P(-hw * 0.5, hl * 0.8, 0.85), P(hw * 0.5, hl * 0.8, 0.85), P(hw * 0.5, hl * 0.8 + 0.03, 0.85),
          P(-hw * 0.5, hl * 0.8 + 0.03, 0.85)});
  // Turret: a wide wedge with twin barrels.
  b.setSwatch(kGunmetalDark);
  b.loft(ring(P(0, -0.3, 1.1), 1.25, 1.4, 8, 22.5), ring(P(0, -0.35, 1.75), 0.95, 1.05, 8, 22.5));
  b.setSwatch(kRed);
  b.loft(ring(P(0, -0.35, 1.75), 0.95, 1.05, 8, 22.5), ring(P(0, -0.35, 1.85), 0.9, 1.0, 8, 22.5), false,
         false);
  b.setSwatch(kGunmetal);
  b.loft(ring(P(0, -0.35, 1.85), 0.9, 1.0, 8, 22.5), ring(P(0, -0.4, 2.0), 0.7, 0.8, 8, 22.5), false);
  b.setSwatch(kBlack);
  b.tube(P(0, -0.75, 2.0), P(0, -0.75, 2.04), 0.32, 0.3, 8);  // hatch of the general
  for (double side : {-1.0, 1.0}) {
    b.setSwatch(kGunmetal);
    b.tube(P(side * 0.35, 0.6, 1.45), P(side * 0.35, hl + 0.9, 1.45), 0.14, 0.12, 6);
    b.setSwatch(kGunmetalDark);
    b.tube(P(side * 0.35, hl + 0.7, 1.45), P(side * 0.35, hl + 1.1, 1.45), 0.2, 0.2, 6);
    b.setSwatch(kRed);
    b.box(P(side * 1.05 - 0.08, -1.4, 2.0), P(side * 1.05 + 0.08, -1.0, 2.6));  // antenna fins
  }
  // Exhaust stacks at the back.
  b.setSwatch(kRust);
  for (double side : {-1.0, 1.0})
    b.tube(P(side * 1.1, -hl + 0.35, 1.0), P(side * 1.1, -hl + 0.35, 1.9), 0.14, 0.12, 6);
  return m;
}

Mesh blowerMesh() {
  Mesh m;
  MeshBuilder b(m);
  b.setSwatch(kConcrete);
  b.loft(rect(-0.9, -0.7, 0.9, 0.7, 0), rect(-0.75, -0.6, 0.75, 0.6, -0.35));
  b.setSwatch(kGunmetal);
  b.box(P(-0.2, -0.25, 0.35), P(0.2, 0.15, 0.8));  // pedestal
  // Fan housing: an octagonal drum with its axis along +y.
  const int sides = 10;
  b.setSwatch(kHazard);
  for (int i = 0; i < sides; ++i) {
    const double a0 = radians(360.0 * i / sides), a1 = radians(360.0 * (i + 1) / sides);
    const double ro = 0.85, ri = 0.72;
    auto pt = [&](double a, double r, double y) { return P(r * std::sin(a), y, 1.5 + r * std::cos(a)); };
    b.face({pt(a0, ro, -0.3), pt(a1, ro, -0.3), pt(a1, ro, 0.35), pt(a0, ro, 0.35)},
           P(0, 0, 1.5));  // outside
    b.face({pt(a0, ri, -0.3), pt(a1, ri, -0.3), pt(a1, ri, 0.35), pt(a0, ri, 0.35)},
           pt((a0 + a1) / 2, 2.0, 0.0));  // inside
    b.face({pt(a0, ri, 0.35), pt(a1, ri, 0.35), pt(a1, ro, 0.35), pt(a0, ro, 0.35)},
           P(0, 0, 1.5));  // front lip
    b.face({pt(a0, ri, -0.3), pt(a1, ri, -0.3), pt(a1, ro, -0.3), pt(a0, ro, -0.3)}, P(0, 0.5, 1.5));
  }
  b.setSwatch(kBlack);
  b.tube(P(0, -0.3, 1.5), P(0, -0.28, 1.5), 0.74, 0.74, sides);  // back grille
  b.setSwatch(kGunmetalDark);
  b.tube(P(0, -0.28, 1.5), P(0, 0.1, 1.5), 0.16, 0.12, 8);  // hub
  b.setSwatch(kRed);
  for (int i = 0; i < 4; ++i) {
    const double a = radians(45 + 90.0 * i);
    const Vec3 tip = P(0.66 * std::sin(a), 0.0, 1.5 + 0.66 * std::cos(a));
    const Vec3 side = P(0.2 * std::sin(a + 1.2), -0.1, 1.5 + 0.2 * std::cos(a + 1.2));
    b.doubleFace({P(0, 0.05, 1.5), side, tip});
  }
  b.setSwatch(kGunmetal);
  b.box(P(-0.05, 0.33, 0.72), P(0.05, 0.37, 2.28));  // front guard bars
  b.box(P(-0.78, 0.33, 1.45), P(0.78, 0.37, 1.55));
  return m;
}
