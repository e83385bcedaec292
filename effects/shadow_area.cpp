#include "effects/shadow_area.h"

#include <algorithm>
#include <limits>

using namespace irr;

namespace {

/// Pixels added round an area: the rasteriser's rounding and a mesh that pokes a little past
/// its bounding box must not leave a marked stencil pixel outside.
constexpr s32 kPad = 3;

/// A point of a volume's hull: where the camera sees it, and how deep it is in the world.
struct Corner {
  f32 clip[4];
  f32 depth;
};

/// The points of `hull` whose `side` is at least 0, and where the segments between those and the
/// others cross 0: the corners of the convex hull's part on that side (and some points inside it).
template <typename Side>
std::vector<Corner> cut(const std::vector<Corner>& hull, Side side) {
  std::vector<Corner> kept;
  for (const Corner& a : hull) {
    const f32 sa = side(a);
    if (sa < 0) continue;
    kept.push_back(a);
    for (const Corner& b : hull) {
      const f32 sb = side(b);
      if (sb >= 0) continue;
      const f32 t = sa / (sa - sb);
      Corner c;
      for (int k = 0; k < 4; ++k) c.clip[k] = a.clip[k] + t * (b.clip[k] - a.clip[k]);
      c.depth = a.depth + t * (b.depth - a.depth);
      kept.push_back(c);
    }
  }
  return kept;
}

s64 area(const core::rect<s32>& r) { return s64(r.getWidth()) * r.getHeight(); }

core::rect<s32> joined(const core::rect<s32>& a, const core::rect<s32>& b) {
  core::rect<s32> r(a);
  r.addInternalPoint(b.UpperLeftCorner);
  r.addInternalPoint(b.LowerRightCorner);
  return r;
}

bool touching(const core::rect<s32>& a, const core::rect<s32>& b) {
  return a.UpperLeftCorner.X <= b.LowerRightCorner.X && b.UpperLeftCorner.X <= a.LowerRightCorner.X &&
         a.UpperLeftCorner.Y <= b.LowerRightCorner.Y && b.UpperLeftCorner.Y <= a.LowerRightCorner.Y;
}

}  // namespace

ShadowArea shadowVolumeArea(const core::aabbox3df& body, const core::vector3df& light, f32 reach,
                            const core::matrix4& viewProjection, const core::rect<s32>& viewport, f32 nearest,
                            f32 deepest) {
  // The volume is the body's outline seen from the light, drawn out away from it. Whether the
  // far end is the body scaled away from the light or the body shifted by the light's offset
  // from its centre, it lies inside the hull of these corners.
  core::vector3df corners[8];
  body.getEdges(corners);
  const core::vector3df shift = (body.getCenter() - light) * reach;
  core::vector3df points[24];
  for (int i = 0; i < 8; ++i) {
    points[i] = corners[i];
    points[8 + i] = corners[i] + (corners[i] - light) * reach;
    points[16 + i] = corners[i] + shift;
  }

  // Nothing that can catch a shadow lies deeper than `deepest`, so the volume's part below that
  // marks no pixel; and the renderer cuts away everything nearer than the near plane. What can
  // show is the hull's points on the right side of both and where its edges cross them.
  std::vector<Corner> hull;
  hull.reserve(24);
  for (const core::vector3df& point : points) {
    Corner corner;
    viewProjection.transformVect(corner.clip, point);
    corner.depth = point.Z;
    hull.push_back(corner);
  }
  hull = cut(hull, [deepest](const Corner& c) { return deepest - c.depth; });
  hull = cut(hull, [nearest](const Corner& c) { return c.clip[3] - nearest; });
  ShadowArea result;
  if (hull.empty()) return result;
  f32 minX = std::numeric_limits<f32>::max(), minY = minX;
  f32 maxX = -minX, maxY = -minX;
  bool clipped = false;
  for (const Corner& c : hull) {
    const f32 w = std::max(c.clip[3], nearest);
    clipped = clipped || c.clip[3] <= nearest;
    minX = std::min(minX, c.clip[0] / w), maxX = std::max(maxX, c.clip[0] / w);
    minY = std::min(minY, c.clip[1] / w), maxY = std::max(maxY, c.clip[1] / w);
  }
  if (clipped && minX <= -1 && maxX >= 1 && minY <= -1 && maxY >= 1) {
    // It reaches round the camera: the whole view.
    result.kind = ShadowArea::whole;
    result.rect = viewport;
    return result;
  }
  // Clamped before the conversion to pixels so that far-off points cannot overflow.
  minX = std::max(minX, -1.0f), maxX = std::min(maxX, 1.0f);
  minY = std::max(minY, -1.0f), maxY = std::min(maxY, 1.0f);
  if (minX >= maxX || minY >= maxY) return result;
  const f32 w = f32(viewport.getWidth()), h = f32(viewport.getHeight());
  const s32 left = viewport.UpperLeftCorner.X + s32((minX + 1) * 0.5f * w) - kPad;
  const s32 right = viewport.UpperLeftCorner.X + s32((maxX + 1) * 0.5f * w) + kPad;
  // The screen's y runs down, the projection's up.
  const s32 top = viewport.UpperLeftCorner.Y + s32((1 - maxY) * 0.5f * h) - kPad;
  const s32 bottom = viewport.UpperLeftCorner.Y + s32((1 - minY) * 0.5f * h) + kPad;
  result.rect = core::rect<s32>(left, top, right, bottom);
  result.rect.clipAgainst(viewport);
  result.kind = result.rect.isValid() && area(result.rect) > 0 ? ShadowArea::part : ShadowArea::none;
  return result;
}

void joinShadowRects(std::vector<core::rect<s32>>& rects, size_t most) {
  for (;;) {
    // Overlapping rectangles first: joining them costs little, and afterwards no pixel lies in two.
    for (bool again = true; again;) {
      again = false;
      for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j) {
          if (!touching(rects[i], rects[j])) continue;
          rects[i] = joined(rects[i], rects[j]);
          rects.erase(rects.begin() + std::ptrdiff_t(j));
          again = true;
          j = i;  // the grown rectangle may now reach ones already passed
        }
      }
    }
    if (rects.size() <= std::max<size_t>(most, 1)) return;
    // Then the pair whose joined rectangle grows least over the two; it may reach others, which
    // the next round joins.
    size_t bestI = 0, bestJ = 1;
    s64 bestGrowth = std::numeric_limits<s64>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const s64 growth = area(joined(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
      }
    }
    rects[bestI] = joined(rects[bestI], rects[bestJ]);
    rects.erase(rects.begin() + std::ptrdiff_t(bestJ));
  }
}
