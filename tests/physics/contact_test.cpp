/*
 * Exercises contact handling between two bodies. project() finds a polygon's extent along an axis
 * and how many vertices sit at each end. game.resolveContact(mover, other, dt) pushes the mover
 * out, exchanges impulses and damage, and calls onHit and onTouch, all seen through ProbeBody's
 * records. Other cases run whole world steps for the shot-owner rule and swept bullets, or call
 * fieldPush directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/collision.h"
#include "tests/physics/test_bodies.h"

namespace {

using Vec2 = irr::core::vector2d<double>;

TEST_F(WorldTest, ProjectionKeepsTwoVerticesPerEndWithinTolerance) {
  struct Case {
    Polygon polygon;
    Vec2 axis;
    double min, max;
    int minCount, maxCount;
  };
  Polygon slanted;  // the later top vertex lies 0.005 lower: still one flat end
  slanted.addVertex(-1, -1);
  slanted.addVertex(1, -1);
  slanted.addVertex(1, 1);
  slanted.addVertex(-1, 0.995);
  Polygon rising;  // the later one lies 0.005 further out: it replaces the whole end
  rising.addVertex(-1, -1);
  rising.addVertex(1, -1);
  rising.addVertex(1, 1);
  rising.addVertex(-1, 1.005);
  Polygon tilted;  // differ by 0.02: a single vertex at the max end
  tilted.addVertex(-1, -1);
  tilted.addVertex(1, -1);
  tilted.addVertex(1, 1);
  tilted.addVertex(-1, 1.02);
  // The axis is not normalised: the box's corners dot (1, 1) to -2, 0, 2 and 0, so each end holds
  // one vertex. In rising, the higher later vertex sets max to 1.005 and restarts that end's count
  // at 1.
  const Case cases[] = {
      {boxOutline(2, 2), Vec2(0, 1), -1, 1, 2, 2}, {boxOutline(2, 2), Vec2(1, 1), -2, 2, 1, 1},
      {slanted, Vec2(0, 1), -1, 1, 2, 2},          {rising, Vec2(0, 1), -1, 1.005, 2, 1},
      {tilted, Vec2(0, 1), -1, 1.02, 2, 1},
  };
  for (const Case& c : cases) {
    const Projection p = project(c.polygon, c.axis);
    EXPECT_DOUBLE_EQ(p.min, c.min);
    EXPECT_DOUBLE_EQ(p.max, c.max);
    EXPECT_EQ(p.minCount, c.minCount);
    EXPECT_EQ(p.maxCount, c.maxCount);
  }
}

TEST_F(WorldTest, SquaresApartByAGapDoNotTouch) {
  // Unit boxes 1.001 apart leave a gap of 0.001, so there is no contact at all.
  ProbeBody a(Vec3d(0, 0, 0)), b(Vec3d(1.001, 0, 0));
  game.resolveContact(&a, &b, 5);
  EXPECT_EQ(a.position, Vec3d(0, 0, 0));
  EXPECT_TRUE(a.touches.empty());
  EXPECT_TRUE(b.hits.empty());
}

TEST_F(WorldTest, OverlappingSquaresArePushedApartOnTheMoverOnly) {
  // The boxes overlap by 0.2 along X; the whole push goes to the first argument, which ends at
  // -0.2.
  ProbeBody a(Vec3d(0, 0, 0)), b(Vec3d(0.8, 0, 0));
  game.resolveContact(&a, &b, 5);
  EXPECT_NEAR(a.position.X, -0.2, 1e-12);
  EXPECT_NEAR(a.position.Y, 0, 1e-12);
  EXPECT_EQ(b.position, Vec3d(0.8, 0, 0));
  ASSERT_EQ(a.touches.size(), 1u);
  ASSERT_EQ(b.touches.size(), 1u);
  EXPECT_EQ(a.hits.size(), 1u);
  EXPECT_TRUE(a.touched);
  EXPECT_TRUE(b.touched);
}

TEST_F(WorldTest, BoxRestingFlatOnAFloorGetsAnEdgeContactAndStopsSpinning) {
  ProbeBody floor(Vec3d(0, 0, 0), boxOutline(10, 1));
  floor.fixed = true;
  floor.noSpin = true;
  floor.mass = 1000;
  ProbeBody box(Vec3d(0.3, 0.95, 0));  // sinks 0.05 into the floor's top face
  box.spin = 2;
  box.velocity = Vec3d(0, -0.01, 0);
  game.resolveContact(&box, &floor, 5);
  // The floor's top face is at y 0.5 and the box's bottom at 0.45; the 0.05 push lifts its centre
  // to exactly 1.0.
  EXPECT_NEAR(box.position.Y, 1.0, 1e-12);
  EXPECT_EQ(box.spin, 0);        // its centre lies over the shared stretch
  EXPECT_GT(box.velocity.Y, 0);  // bounced off the heavy floor
  EXPECT_EQ(floor.position, Vec3d(0, 0, 0));
}

TEST_F(WorldTest, BoxOnACornerGetsAVertexContactAndKeepsSpinning) {
  ProbeBody floor(Vec3d(0, 0, 0), boxOutline(10, 1));
  floor.fixed = true;
  floor.noSpin = true;
  // Turned 45 degrees, the box's lowest corner lies sqrt(0.5) below its centre, so it sits 0.02
  // into the floor's top at y 0.5.
  ProbeBody box(Vec3d(0.3, 0.5 + std::sqrt(0.5) - 0.02, 0));
  box.angle = 45;
  box.velocity = Vec3d(0.01, -0.01, 0);
  game.resolveContact(&box, &floor, 5);
  EXPECT_NE(box.spin, 0);  // the off-centre impulse turns it
  EXPECT_TRUE(std::isfinite(box.spin));
}

TEST_F(WorldTest, FixedMoverIsNotMovedButItsTurnIsUndone) {
  ProbeBody door(Vec3d(0, 0, 0)), crate(Vec3d(0.8, 0, 0));
  door.fixed = true;
  door.angle = 10;
  door.spin = 0.5;
  // With dt 4, the spin of 0.5 is taken back off the angle: 10 - 0.5 * 4 = 8.
  game.resolveContact(&door, &crate, 4);
  EXPECT_EQ(door.position, Vec3d(0, 0, 0));
  EXPECT_DOUBLE_EQ(door.angle, 10 - 0.5 * 4);
}

TEST_F(WorldTest, PassivePairsAreNotPushedButStillHurtAndTouch) {
  ProbeBody a(Vec3d(0, 0, 0)), b(Vec3d(0.8, 0, 0));
  a.passive = b.passive = 1;
  a.damage = 3;
  b.damage = 2;
  a.health = b.health = 10;
  a.velocity = Vec3d(0.01, 0, 0);
  game.resolveContact(&a, &b, 5);
  // Each side loses the other's damage: a goes from 10 to 8, b from 10 to 7. No impulse is passed,
  // so lastImpulse stays zero.
  EXPECT_EQ(a.position, Vec3d(0, 0, 0));
  EXPECT_EQ(a.velocity, Vec3d(0.01, 0, 0));
  EXPECT_FALSE(a.touched);
  EXPECT_EQ(a.health, 8);
  EXPECT_EQ(b.health, 7);
  EXPECT_EQ(a.hits.size(), 1u);
  EXPECT_EQ(b.touches.size(), 1u);
  EXPECT_EQ(a.lastImpulse, Vec2(0, 0));
}

TEST_F(WorldTest, ImpactDamageScalesWithTheImpulse) {
  ProbeBody a(Vec3d(0, 0, 0)), b(Vec3d(0.8, 0, 0));
  a.velocity = Vec3d(0.02, 0, 0);
  b.damage = 100;
  b.impactDamage = true;
  a.health = 10;
  game.resolveContact(&a, &b, 5);
  EXPECT_LT(a.health, 10);
  // Impact damage is the other body's damage times the impulse length, here 100 times the length
  // of lastImpulse.
  EXPECT_NEAR(a.health, 10 - a.lastImpulse.getLength() * 100, 1e-12);
}

TEST_F(WorldTest, MasslessBodiesRespondWithFiniteNumbers) {
  // Both read mass 0 from a cut-short definition file.
  ProbeBody a(Vec3d(0, 0, 0)), b(Vec3d(0.8, 0.1, 0));
  a.mass = 0;
  b.mass = 0;
  a.velocity = Vec3d(0.01, 0.003, 0);
  b.spin = 1;
  game.resolveContact(&a, &b, 5);
  for (const ProbeBody* body : {&a, &b}) {
    EXPECT_TRUE(std::isfinite(body->velocity.X) && std::isfinite(body->velocity.Y));
    EXPECT_TRUE(std::isfinite(body->spin));
    EXPECT_TRUE(std::isfinite(body->position.X) && std::isfinite(body->position.Y));
  }
}

TEST_F(WorldTest, OwnerRuleKeepsShotsOffTheirShooterUntilTheyTouchSomethingElse) {
  ProbeBody* shooter = addActive(new ProbeBody(Vec3d(0, 0, 0)));
  ProbeBody* shot = addActive(new ProbeBody(Vec3d(0.5, 0, 0), boxOutline(0.2, 0.2)));
  shot->owner = shooter;
  // Frame length 0 gives one sub-step of dt 0, so nothing moves. The shot spans 0.4 to 0.6 and
  // overlaps the shooter's edge at 0.5.
  game.frameMillis = 0;
  game.stepWorld();
  EXPECT_TRUE(shooter->touches.empty());
  EXPECT_EQ(shot->owner, shooter);
  // A wall touches the shot: the owner is forgotten and the shooter can be hit.
  ProbeBody* wall = addActive(new ProbeBody(Vec3d(0.65, 0, 0), boxOutline(0.2, 2)));
  wall->fixed = true;
  wall->noSpin = true;
  // The wall spans 0.55 to 0.75, overlapping the shot but not the shooter.
  game.stepWorld();
  EXPECT_EQ(shot->owner, nullptr);
  game.stepWorld();
  EXPECT_FALSE(shooter->touches.empty());
}

TEST_F(WorldTest, ForceFieldPushesAndLiftsWhatItReaches) {
  ProbeBody body(Vec3d(2, 0, 0));
  ProbeBody field(Vec3d(0, 0, 0));
  field.fieldRadial = true;
  field.fieldRadius = 2;
  field.fieldStrength = 0.01;
  field.fieldLift = -0.1;
  body.owner = &field;
  // The body lies 2 from the centre, equal to fieldRadius, and is still pushed; the push also
  // clears its owner.
  game.fieldPush(&body, &field, 5);
  EXPECT_GT(body.velocity.X, 0);  // away from the centre
  EXPECT_NEAR(body.velocity.Y, 0, 1e-15);
  EXPECT_LT(body.velocity.Z, 0);  // lifted
  EXPECT_EQ(body.owner, nullptr);
  ProbeBody far(Vec3d(3.6, 0, 0));
  game.fieldPush(&far, &field, 5);
  EXPECT_EQ(far.velocity, Vec3d(0, 0, 0));
  ProbeBody reachless(Vec3d(0.5, 0, 0));
  field.fieldRadius = 0;  // would divide by zero: no push at all
  game.fieldPush(&reachless, &field, 5);
  EXPECT_EQ(reachless.velocity, Vec3d(0, 0, 0));
}

TEST_F(WorldTest, BulletCrossingAThinWallBetweenSubStepsStopsAtItsFace) {
  ProbeBody* wall = addInactive(new ProbeBody(Vec3d(0, 1, 0), boxOutline(4, 0.05)));
  wall->fixed = true;
  wall->noSpin = true;
  wall->health = 50;
  ProbeBullet* bullet = new ProbeBullet(Vec3d(0, 0, 0), Vec3d(0, 0.3, 0));  // 1.5 a sub-step
  bullet->damage = 7;
  bullet->falls = false;
  ASSERT_EQ(game.sweptNodes.add(bullet), 0);
  game.frameMillis = 9;  // one sub-step of dt 4.5
  game.stepWorld();
  // The wall spans y 0.975 to 1.025. Over dt 4.5 the bullet would move 1.35, past the whole wall,
  // yet it stops at the near face and deals its 7 damage: 50 - 7 = 43.
  EXPECT_NEAR(bullet->position.Y, 1 - 0.025, 1e-9);
  EXPECT_EQ(wall->health, 43);
  ASSERT_EQ(wall->hits.size(), 1u);
  EXPECT_EQ(wall->hits[0], bullet);
  ASSERT_EQ(bullet->hits.size(), 1u);
  EXPECT_EQ(bullet->hits[0], wall);
}

}  // namespace
