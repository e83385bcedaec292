#pragma once

#include <irrlicht.h>

#include <vector>

/// Where on the screen a body's stencil shadow volume can land. The stencil is marked only
/// inside a volume's outline on the screen, so the shadow's darkening and the stencil's clearing
/// need cover no more than that.
struct ShadowArea {
  enum Kind {
    none,   ///< the volume lies wholly off the screen or behind the camera
    part,   ///< within `rect`
    whole,  ///< reaches round the camera (it stands in or under the volume): the whole view
  };
  Kind kind = none;
  irr::core::rect<irr::s32> rect;
};

/// The screen area of the shadow volume that a body with world bounding box `body` casts from
/// a point light at `light`, its far end pushed away from the light by `reach` times the
/// light's offset. `viewProjection` is the camera's projection times its view, `nearest` its
/// near plane's distance; `viewport` the screen rectangle it draws into (pixels, top left
/// origin). Only the volume's part above world depth `deepest` (z runs down) is counted: no
/// body reaches below it to catch a shadow.
ShadowArea shadowVolumeArea(const irr::core::aabbox3df& body, const irr::core::vector3df& light,
                            irr::f32 reach, const irr::core::matrix4& viewProjection,
                            const irr::core::rect<irr::s32>& viewport, irr::f32 nearest, irr::f32 deepest);

/// Joins rectangles that overlap or touch, and the pairs whose joined rectangle grows least over
/// their own two, until at most `most` are left and none overlaps another. Every pixel of the
/// old rectangles lies in one of the new.
void joinShadowRects(std::vector<irr::core::rect<irr::s32>>& rects, size_t most);
