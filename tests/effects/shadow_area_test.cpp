#include "effects/shadow_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using irr::f32;
using irr::s32;
using irr::core::aabbox3df;
using irr::core::rect;
using irr::core::vector3df;

const vector3df kLight(-40, 40, -200);
constexpr f32 kReach = 0.1f;
constexpr f32 kNear = 1.0f;
constexpr f32 kDeepest = 0.5f;
const rect<s32> kScreen(0, 0, 1280, 720);

/// A chase camera 8 up and 20 behind the origin looking at it (the world's up is -z).
irr::core::matrix4 chaseView() {
  irr::core::matrix4 projection, view;
  projection.buildProjectionMatrixPerspectiveFovLH(irr::core::PI / 2.5f, 1280.0f / 720.0f, kNear, 3000);
  view.buildCameraLookAtMatrixLH(vector3df(0, -20, -8), vector3df(0, 0, 0), vector3df(0, 0, -1));
  return projection * view;
}

ShadowArea areaOf(const aabbox3df& body) {
  return shadowVolumeArea(body, kLight, kReach, chaseView(), kScreen, kNear, kDeepest);
}

/// Whether `point` shows on the screen inside `area` (or is off the screen or not in front).
bool covers(const rect<s32>& area, const vector3df& point) {
  f32 clip[4];
  chaseView().transformVect(clip, point);
  if (clip[3] < kNear) return true;
  const f32 x = clip[0] / clip[3], y = clip[1] / clip[3];
  if (x < -1 || x > 1 || y < -1 || y > 1) return true;
  const s32 px = s32((x + 1) * 0.5f * 1280), py = s32((1 - y) * 0.5f * 720);
  return area.isPointInside(irr::core::vector2d<s32>(px, py));
}

TEST(ShadowArea, CoversWhatTheVolumeCanDarkenAboveTheGround) {
  const aabbox3df bodies[] = {
      aabbox3df(-1, -1, -2, 1, 1, 0),       // a crate on the sand ahead
      aabbox3df(6, 10, -3, 9, 12, 0),       // a tank off to the right
      aabbox3df(-30, 40, -12, -26, 44, 0),  // a tower far off on the left
      aabbox3df(-2, 3, -14, 2, 5, -10),     // a plane passing overhead
      aabbox3df(-9, -30, -2, -8, 0, 0),     // a long wall beside the camera, half behind it
  };
  for (const aabbox3df& body : bodies) {
    SCOPED_TRACE(testing::Message() << "body " << body.MinEdge.X << "," << body.MinEdge.Y);
    const ShadowArea area = areaOf(body);
    ASSERT_NE(area.kind, ShadowArea::none);
    // The body itself and, along every corner's way down from the light, what lies above the
    // deepest body.
    vector3df corners[8];
    body.getEdges(corners);
    for (const vector3df& corner : corners) {
      for (int step = 0; step <= 20; ++step) {
        const vector3df point = corner + (corner - kLight) * (kReach * step / 20);
        if (point.Z <= kDeepest) {
          EXPECT_TRUE(covers(area.rect, point)) << point.X << "," << point.Y << "," << point.Z;
        }
      }
    }
  }
}

TEST(ShadowArea, KeepsToTheBodyAndSaysWhenItCannotShow) {
  // A crate ahead covers a small part of the screen, not the whole width or height.
  const ShadowArea crate = areaOf(aabbox3df(-1, -1, -2, 1, 1, 0));
  EXPECT_EQ(crate.kind, ShadowArea::part);
  EXPECT_LT(crate.rect.getWidth(), kScreen.getWidth() / 2);
  EXPECT_LT(crate.rect.getHeight(), kScreen.getHeight() / 2);

  struct Case {
    const char* what;
    aabbox3df body;
    ShadowArea::Kind kind;
  };
  const Case cases[] = {
      {"behind the camera", aabbox3df(-1, -40, -2, 1, -38, 0), ShadowArea::none},
      {"far off to the side", aabbox3df(200, -10, -2, 202, -8, 0), ShadowArea::none},
      {"sunk below the deepest body", aabbox3df(-1, -1, 1, 1, 1, 2), ShadowArea::none},
      {"a crane's boom over the camera", aabbox3df(-5, -20, -22, 5, -10, -20), ShadowArea::whole},
  };
  for (const Case& c : cases) {
    const ShadowArea area = areaOf(c.body);
    EXPECT_EQ(area.kind, c.kind) << c.what;
    if (c.kind == ShadowArea::whole) {
      EXPECT_EQ(area.rect, kScreen) << c.what;
    }
  }
}

TEST(ShadowArea, JoinsOverlapsAndThenTheCheapestPairsDownToTheLimit) {
  const std::vector<rect<s32>> apart = {rect<s32>(0, 0, 10, 10), rect<s32>(100, 0, 110, 10),
                                        rect<s32>(0, 200, 10, 210), rect<s32>(500, 500, 510, 510)};
  struct Case {
    const char* what;
    std::vector<rect<s32>> rects;
    size_t most;
    std::vector<rect<s32>> expected;
  };
  const Case cases[] = {
      {"apart and few enough", apart, 8, apart},
      {"two overlapping", {rect<s32>(0, 0, 10, 10), rect<s32>(5, 5, 20, 20)}, 8, {rect<s32>(0, 0, 20, 20)}},
      {"a chain of overlaps",
       {rect<s32>(0, 0, 10, 10), rect<s32>(50, 0, 60, 10), rect<s32>(8, 0, 52, 4)},
       8,
       {rect<s32>(0, 0, 60, 10)}},
      {"the nearest two joined",
       apart,
       3,
       {rect<s32>(0, 0, 110, 10), rect<s32>(0, 200, 10, 210), rect<s32>(500, 500, 510, 510)}},
      {"down to one", apart, 1, {rect<s32>(0, 0, 510, 510)}},
      {"a join that reaches a third",
       {rect<s32>(0, 0, 10, 10), rect<s32>(20, 0, 30, 10), rect<s32>(12, 8, 18, 30),
        rect<s32>(500, 500, 510, 510)},
       2,
       {rect<s32>(0, 0, 30, 30), rect<s32>(500, 500, 510, 510)}},
      {"none", {}, 8, {}},
  };
  for (const Case& c : cases) {
    std::vector<rect<s32>> rects = c.rects;
    joinShadowRects(rects, c.most);
    EXPECT_EQ(rects, c.expected) << c.what;
  }
}

}  // namespace
