// Contact between two overlapping bodies: the separating-axis test, the contact point and the
// response of each body (bounce, friction, damage, callbacks).
#include <cmath>

#include "objects/game_node.h"
#include "physics/collision.h"
#include "shell/game.h"

namespace {

struct ContactPoint {
  Vec2 point;
  bool moverRests = false;
  bool otherRests = false;
};

// Two faces lying against each other: the contact is the middle of their shared stretch, on
// the first face's line. A body whose centre lies over that stretch rests on the face; its
// spin is reset rather than changed, so a box lying flat does not rock.
ContactPoint edgeContact(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1, Vec2 moverCentre, Vec2 otherCentre) {
  const Vec2 d = normalised(p1 - p0);
  const double pA = dot(p0, d), pB = dot(p1, d);
  const double qA = dot(q0, d), qB = dot(q1, d);
  const double lo = std::fmax(std::fmin(pA, pB), std::fmin(qA, qB));
  const double hi = std::fmin(std::fmax(pA, pB), std::fmax(qA, qB));
  ContactPoint contact;
  const double moverAlong = dot(moverCentre, d);
  const double otherAlong = dot(otherCentre, d);
  contact.moverRests = lo <= moverAlong && moverAlong <= hi;
  contact.otherRests = lo <= otherAlong && otherAlong <= hi;
  contact.point = p0 + d * ((lo + hi) / 2 - dot(p0, d));
  return contact;
}

Vec2 centreOf(const GameNode& body) { return Vec2(body.position.X, body.position.Y); }

// One end of a projection: the one or two vertices that lie there.
struct ProjectionEnd {
  const int* indices;
  int count;
};

ProjectionEnd lowerEnd(const Projection& p) { return {p.minIndices, p.minCount}; }
ProjectionEnd upperEnd(const Projection& p) { return {p.maxIndices, p.maxCount}; }

// A body's outline in the world for the separating-axis test. Unlike Polygon it is not zeroed
// first: only the first `count` vertices are ever written or read, and most pairs in reach
// stop at this test.
struct Outline {
  int count;
  double radius;
  double vx[Polygon::maxVertices];
  double vy[Polygon::maxVertices];
};

// The same numbers as worldPolygon, which the rest of the contact works on.
void readOutline(const GameNode& body, Outline& outline) {
  const double c = body.turnCosine();
  const double s = body.turnSine();
  outline.count = body.shape.count;
  outline.radius = body.shape.radius;
  for (int i = 0; i < outline.count; ++i) {
    const double vx = body.shape.vx[i];
    const double vy = body.shape.vy[i];
    outline.vx[i] = c * vx + s * vy + body.position.X;
    outline.vy[i] = c * vy - s * vx + body.position.Y;
  }
}

// Written without branches: which vertex is furthest out is a coin toss the processor
// cannot predict. A value above the maximum is never below the minimum, so updating both
// independently keeps the same numbers as updating one or the other (NaN updates neither).
void extentAlong(const Outline& outline, double axisX, double axisY, double& min, double& max) {
  double lo = outline.vx[0] * axisX + outline.vy[0] * axisY;
  double hi = lo;
  for (int i = 1; i < outline.count; ++i) {
    const double c = outline.vx[i] * axisX + outline.vy[i] * axisY;
    hi = c > hi ? c : hi;
    lo = c < lo ? c : lo;
  }
  min = lo;
  max = hi;
}

// The separating-axis test's numbers for one axis: the axis and the gap along it. Left
// unset until measured.
struct AxisGap {
  double axisX;
  double axisY;
  double gap;
};

// Measures the axis of `owner`'s edge k; false when it shows a gap.
bool measureAxis(const Outline& owner, int k, const Outline& a, const Outline& b, AxisGap& out) {
  const int next = (k < owner.count - 1) ? k + 1 : 0;
  const Vec2 axis =
      normalised(perpendicular(Vec2(owner.vx[next] - owner.vx[k], owner.vy[next] - owner.vy[k])));
  Projection pa, pb;
  extentAlong(a, axis.X, axis.Y, pa.min, pa.max);
  extentAlong(b, axis.X, axis.Y, pb.min, pb.max);
  const double gap = separation(pa, pb);
  if (gap > 0) return false;
  out = {axis.X, axis.Y, gap};
  return true;
}

// Fills the axes of A's edges then B's edges with their gaps, in that order, as the test
// defines them, and stops at the first real gap: the test does nothing once any of its axes
// shows one, whichever it is, so the order they are tried in only decides how soon a gap turns
// up. The bigger body leads, and each outline's first half of edges comes before either's
// second half: a box's opposite faces share a direction, so all four directions of two boxes
// are tried before any repeats. False on a gap.
bool measureAxes(const Outline& a, const Outline& b, AxisGap* gaps) {
  const bool bFirst = b.radius > a.radius;
  const Outline& lead = bFirst ? b : a;
  const Outline& follow = bFirst ? a : b;
  AxisGap* leadGaps = bFirst ? gaps + a.count : gaps;
  AxisGap* followGaps = bFirst ? gaps : gaps + a.count;
  const int leadHalf = (lead.count + 1) / 2, followHalf = (follow.count + 1) / 2;
  for (int k = 0; k < leadHalf; ++k)
    if (!measureAxis(lead, k, a, b, leadGaps[k])) return false;
  for (int k = 0; k < followHalf; ++k)
    if (!measureAxis(follow, k, a, b, followGaps[k])) return false;
  for (int k = leadHalf; k < lead.count; ++k)
    if (!measureAxis(lead, k, a, b, leadGaps[k])) return false;
  for (int k = followHalf; k < follow.count; ++k)
    if (!measureAxis(follow, k, a, b, followGaps[k])) return false;
  return true;
}

}  // namespace

// Separating axes: every edge normal of both outlines is tried; one with a gap means no
// contact. Otherwise the axis of least overlap gives the correction that pushes the mover
// out, and the ends of the two projections on it tell whether a vertex or a whole face
// touches. Then the mover is moved out (or, fixed, turned back) and both bodies respond.
void Game::resolveContact(GameNode* mover, GameNode* other, double dt) {
  // Most pairs in reach do not touch (every body near a long wall is in the wall's reach):
  // they stop at the separating-axis test, on outlines that are not zeroed first.
  Outline outlineA, outlineB;
  readOutline(*mover, outlineA);
  readOutline(*other, outlineB);
  // A body without an outline has nothing to touch with.
  if (outlineA.count == 0 || outlineB.count == 0) return;
  AxisGap gaps[2 * Polygon::maxVertices];
  if (!measureAxes(outlineA, outlineB, gaps)) return;
  const Polygon a = worldPolygon(*mover);
  const Polygon b = worldPolygon(*other);

  // The axis of least overlap; ties keep the earlier axis.
  double bestDepth = 10000000.0;
  int bestIndex = -1;
  const int edges = a.count + b.count;
  for (int k = 0; k < edges; ++k) {
    if (std::fabs(gaps[k].gap) < bestDepth) {
      bestDepth = std::fabs(gaps[k].gap);
      bestIndex = k;
    }
  }
  if (bestIndex < 0) return;
  const Vec2 bestAxis(gaps[bestIndex].axisX, gaps[bestIndex].axisY);
  const Projection pa = project(a, bestAxis);
  const Projection pb = project(b, bestAxis);

  Vec2 correction = bestAxis * bestDepth;
  if (dot(centreOf(*other), bestAxis) > dot(centreOf(*mover), bestAxis)) correction = -correction;

  // The two ends that meet: A's upper end and B's lower one when B lies further along the
  // axis, else the other way round. The outline whose edge gave the axis offers a face; the
  // other touches it with a vertex (a lone end) or lies flat against it (both ends pairs).
  const bool bAbove = pb.min >= pa.min;
  const ProjectionEnd endA = bAbove ? upperEnd(pa) : lowerEnd(pa);
  const ProjectionEnd endB = bAbove ? lowerEnd(pb) : upperEnd(pb);
  const bool axisOfA = bestIndex < a.count;
  const Polygon& face = axisOfA ? a : b;
  const Polygon& touching = axisOfA ? b : a;
  const ProjectionEnd& faceEnd = axisOfA ? endA : endB;
  const ProjectionEnd& touchingEnd = axisOfA ? endB : endA;
  ContactPoint contact;
  if (touchingEnd.count <= 1)
    contact.point = vertexOf(touching, touchingEnd.indices[0]);
  else if (faceEnd.count <= 1)
    contact.point = vertexOf(face, faceEnd.indices[0]);
  else
    contact = edgeContact(vertexOf(face, faceEnd.indices[0]), vertexOf(face, faceEnd.indices[1]),
                          vertexOf(touching, touchingEnd.indices[0]),
                          vertexOf(touching, touchingEnd.indices[1]), centreOf(*mover), centreOf(*other));
  // Found on the other's outline, the point is carried out with the mover.
  if (!axisOfA) contact.point += correction;

  if (mover->passive == 0 && other->passive == 0) {
    if (!mover->fixed) {
      mover->position.X += correction.X;
      mover->position.Y += correction.Y;
    } else {
      mover->angle -= mover->spin * dt;  // cannot be pushed out: undo its turn instead
    }
  }

  const Vec2 normal = normalised(correction);
  const Vec2 moverVelocity = pointVelocity(*mover, contact.point);
  const Vec2 otherVelocity = pointVelocity(*other, contact.point);
  respond(mover, normal, otherVelocity, contact.point, contact.moverRests, other);
  respond(other, normal, moverVelocity, contact.point, contact.otherRests, mover);
  mover->onTouch(other);
  other->onTouch(mover);
}

// The body's velocity along the normal is replaced by a bounce computed from both masses;
// along the contact, grip brakes the sliding, never by more than the relative speed.
void Game::respond(GameNode* body, Vec2 normal, Vec2 otherPointVelocity, Vec2 contactPoint, bool resetSpin,
                   GameNode* other) {
  Vec2 reported(0, 0);
  if (body->passive == 0 && other->passive == 0) {
    body->owner = nullptr;
    body->touched = true;
    const Vec2 arm = contactPoint - centreOf(*body);
    const double un = dot(otherPointVelocity, normal);
    const double vn = dot(pointVelocity(*body, contactPoint), normal);
    const double m = massOf(*body);
    const double mo = massOf(*other);
    const double bounced = ((m - mo) * vn + 2 * mo * un) * body->bounce / (m + mo);
    const Vec2 normalImpulse = normal * (bounced - vn);
    body->applyImpulse(normalImpulse.X, normalImpulse.Y, arm, resetSpin);
    reported = normalImpulse;

    const Vec2 t = perpendicular(normal);
    const double rel = dot(otherPointVelocity, t) - dot(Vec2(body->velocity.X, body->velocity.Y), t);
    if (rel != 0) {
      double f = std::fabs(body->grip * other->grip * (bounced - vn) / rel);
      if (f > 1) f = 1;
      const Vec2 frictionImpulse = t * (rel * f);
      body->applyImpulse(frictionImpulse.X, frictionImpulse.Y, Vec2(0, 0), resetSpin);
      reported = frictionImpulse;
    }
  }
  if (other->impactDamage)
    body->health -= reported.getLength() * other->damage;
  else
    body->health -= other->damage;
  body->onHit(other, reported);
}
