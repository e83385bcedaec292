/*
 * Checks the ray queries against brute-force references over seeded scenes of turned boxes.
 * rayDistance is compared with referenceEntry per body, and firstHit with the nearest entry over
 * all bodies. obstacleDistance is compared with the nearest entry among inactive nodes, and
 * lineOfSight with whether a non-passive body is entered before the target. Grazing rays, near
 * ties and the overshoot band are skipped rather than guessed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/collision.h"
#include "tests/physics/test_bodies.h"
#include "tests/support/test_random.h"

namespace {

using Vec2 = irr::core::vector2d<double>;

// The z component of the 2-D cross product; zero means the vectors are parallel.
double cross(Vec2 a, Vec2 b) { return a.X * b.Y - a.Y * b.X; }

// The slow, obvious answer: the smallest t >= 0 at which origin + t * unit direction crosses an
// edge of the body's outline (parametric form, every edge), or -1.
double referenceEntry(Vec2 origin, Vec2 direction, const GameNode& body) {
  const Vec2 d = normalised(direction);
  const Polygon p = worldPolygon(body);
  double best = -1;
  for (int i = 0; i < p.count; ++i) {
    const Vec2 a = vertexOf(p, i), e = edgeOf(p, i);
    const double denominator = cross(d, e);
    // An edge parallel to the ray has no single crossing point.
    if (denominator == 0) continue;
    // Solving origin + t d = a + u e: crossing with e gives t, crossing with d gives u, and u in
    // [0, 1] keeps the point on the edge. For origin (0, 0), d (0, 1) and the edge from (-1, 4) to
    // (1, 4), t is 4 and u is 0.5.
    const double t = cross(a - origin, e) / denominator;
    const double u = cross(a - origin, d) / denominator;
    if (t >= 0 && u >= 0 && u <= 1 && (best < 0 || t < best)) best = t;
  }
  return best;
}

// Rays passing close to a vertex are decided by the query's 0.01 widening; the reference does
// not model it, so such cases are left out.
bool grazes(Vec2 origin, Vec2 direction, const GameNode& body) {
  const Vec2 d = normalised(direction);
  const Polygon p = worldPolygon(body);
  for (int i = 0; i < p.count; ++i)
    if (std::fabs(cross(vertexOf(p, i) - origin, d)) < 0.05) return true;
  return false;
}

class RayQueries : public WorldTest {
 protected:
  // A seeded scene of turned boxes: obstacles, active bodies, some of them passive.
  void buildScene(unsigned seed) {
    // Reseeding makes each scene the same on every run.
    rng.seed(seed);
    for (int i = 0; i < 12; ++i) {
      ProbeBody* body = new ProbeBody(Vec3d(uniform(-10, 10), uniform(-10, 10), 0),
                                      boxOutline(uniform(0.3, 3), uniform(0.3, 3)));
      body->angle = uniform(0, 360);
      // Bodies 0, 5 and 10 are passive. Even indices go to the inactive list, so 0 and 10 are
      // passive obstacles and 5 is a passive active body.
      body->passive = i % 5 == 0 ? 1 : 0;
      if (i % 2 == 0)
        addInactive(body);
      else
        addActive(body);
      bodies.push_back(body);
    }
  }
  static bool isActive(const GameNode* body) {
    for (int i = 0; i < game.activeNodes.count; ++i)
      if (game.activeNodes.nodes[i] == body) return true;
    return false;
  }
  double uniform(double lo, double hi) { return rng.uniform(lo, hi); }
  Vec2 randomPoint() { return Vec2(uniform(-12, 12), uniform(-12, 12)); }
  TestRandom rng;
  std::vector<ProbeBody*> bodies;
};

TEST_F(RayQueries, RayDistanceMatchesTheReference) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    buildScene(seed);
    for (int k = 0; k < 200; ++k) {
      const Vec2 origin = randomPoint(), direction = randomPoint() - origin;
      const double maxLength = uniform(1, 30);
      for (const ProbeBody* body : bodies) {
        if (grazes(origin, direction, *body)) continue;
        const double expected = referenceEntry(origin, direction, *body);
        // Between 0.9 and 1.2 times maxLength, the query may or may not report the hit, so those
        // pairs are not compared.
        if (expected > maxLength * 0.9 && expected < maxLength * 1.2) continue;  // the 10 % overshoot
        const double got = game.rayDistance(origin, direction, maxLength, body);
        // A miss, or an entry well past maxLength, must come back negative or beyond maxLength.
        if (expected < 0 || expected > maxLength * 1.2)
          EXPECT_TRUE(got < 0 || got > maxLength) << seed;
        else
          EXPECT_NEAR(got, expected, 1e-6) << seed;
        ++compared;
      }
    }
    game.clearLevel();
    bodies.clear();
  }
  // 30 seeds times 200 rays times 12 bodies give 72000 pairs before skipping.
  EXPECT_GT(compared, 10000);
}

TEST_F(RayQueries, FirstHitAndLineOfSightMatchTheReference) {
  for (unsigned seed = 100; seed < 130; ++seed) {
    buildScene(seed);
    for (int k = 0; k < 100; ++k) {
      const Vec2 from = randomPoint(), to = randomPoint();
      const Vec2 path = to - from;
      bool unclear = false;
      const ProbeBody* expected = nullptr;
      double best = path.getLength();
      for (const ProbeBody* body : bodies) {
        if (grazes(from, path, *body)) unclear = true;
        const double t = referenceEntry(from, path, *body);
        // Two bodies entered at almost the same distance leave the nearest one undecided, so the
        // case is dropped.
        if (t >= 0 && std::fabs(t - best) < 1e-6) unclear = true;
        if (t >= 0 && t < best) {
          best = t;
          expected = body;
        }
      }
      if (unclear) continue;
      // The expected body may be passive and may come from either list.
      EXPECT_EQ(game.firstHit(from, to, nullptr), expected) << seed;
      double obstacles = path.getLength();
      // Only inactive nodes count as obstacles, passive ones included; with none in the way, the
      // distance is the full path length.
      for (int i = 0; i < game.inactiveNodes.count; ++i) {
        const double t = referenceEntry(from, path, *game.inactiveNodes.nodes[i]);
        if (t >= 0 && t < obstacles) obstacles = t;
      }
      EXPECT_NEAR(game.obstacleDistance(from, to), obstacles, 1e-6) << seed;
    }
    for (const ProbeBody* viewer : bodies) {
      for (const ProbeBody* target : bodies) {
        // Those who look are active bodies (enemies); obstacles never look.
        if (viewer == target || viewer->passive || !isActive(viewer)) continue;
        const Vec2 origin(viewer->position.X, viewer->position.Y);
        const Vec2 s = Vec2(target->position.X, target->position.Y) - origin;
        const double reach = referenceEntry(origin, s, *target);
        bool unclear = grazes(origin, s, *target);
        bool blocked = false;
        for (const ProbeBody* body : bodies) {
          // Passive bodies never block the view.
          if (body == viewer || body == target || body->passive) continue;
          if (grazes(origin, s, *body)) unclear = true;
          const double t = referenceEntry(origin, s, *body);
          if (t >= 0 && std::fabs(t - reach) < 1e-6) unclear = true;
          if (t >= 0 && t < reach) blocked = true;
        }
        // A viewer inside an obstacle is the obstacle's business, not the reference's.
        if (unclear || reach < 0) continue;
        EXPECT_EQ(game.lineOfSight(viewer, target), !blocked) << seed;
      }
    }
    game.clearLevel();
    bodies.clear();
  }
}

TEST_F(WorldTest, LineOfSightLooksThroughPassiveBodies) {
  ProbeBody* viewer = addActive(new ProbeBody(Vec3d(0, 0, 0)));
  ProbeBody* target = addActive(new ProbeBody(Vec3d(10, 0, 0)));
  ProbeBody* ghost = addInactive(new ProbeBody(Vec3d(5, 0, 0), boxOutline(1, 4)));
  ghost->passive = 1;
  EXPECT_TRUE(game.lineOfSight(viewer, target));
  ghost->passive = 0;
  EXPECT_FALSE(game.lineOfSight(viewer, target));
}

TEST_F(WorldTest, ContainsPointIsStrictAndNeedsThreeVertices) {
  ProbeBody box(Vec3d(1, 1, 0), boxOutline(2, 2));
  struct Case {
    Vec2 point;
    bool inside;
  };
  const Case cases[] = {
      {{1, 1}, true}, {{1.99, 1.5}, true}, {{2, 1}, false}, {{0, 0}, false}, {{3, 1}, false}};
  for (const Case& c : cases) EXPECT_EQ(game.containsPoint(&box, c.point), c.inside) << c.point.X;
  Polygon segment;
  segment.addVertex(-1, 0);
  segment.addVertex(1, 0);
  ProbeBody flat(Vec3d(0, 0, 0), segment);
  // A two-vertex outline encloses nothing, so not even its midpoint is inside.
  EXPECT_FALSE(game.containsPoint(&flat, {0, 0}));
}

TEST_F(WorldTest, RayStraightUpOrAlongAVerticalEdgeIsHandled) {
  ProbeBody box(Vec3d(0, 5, 0), boxOutline(2, 2));
  // The box's bottom face is at y 4 and its left face at x -1, both 4 away from their origins.
  EXPECT_NEAR(game.rayDistance({0, 0}, {0, 1}, 10, &box), 4, 1e-12);
  EXPECT_NEAR(game.rayDistance({-5, 5}, {1, 0}, 10, &box), 4, 1e-12);
  EXPECT_EQ(game.rayDistance({0, 0}, {0, -1}, 10, &box), -1);
  EXPECT_EQ(game.rayDistance({0, 0}, {0, 0}, 10, &box), -1);  // no direction, no crossing
}

}  // namespace
