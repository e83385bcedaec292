#pragma once

/// Where the opening crawl runs over the story pictures. The game draws the crawl and each story
/// picture 640 pixels wide on the same centre line, so the crawl's text column is the same strip
/// of every picture whatever the screen size; only when a line crosses which row depends on the
/// screen height. The crawl keeps its story passages inside this strip, and the pictures keep
/// the strip calm and dark and put their subject and captions to the right of it.
namespace intro_layout {
constexpr double kColumnLeft = 28;
constexpr double kColumnWidth = 316;
/// Right edge of the strip plus a margin: nothing busy, and no caption, starts left of here.
constexpr double kClearRight = kColumnLeft + kColumnWidth + 14;
}  // namespace intro_layout
