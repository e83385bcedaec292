#pragma once

#include "painter.h"

/// What a block of a scrolling story text is.
enum class CrawlKind { Title, Heading, Text, Credit, Closing };

/// One block of a crawl. `row` pins the first baseline to a row of the picture, so a passage
/// scrolls past while the illustration it belongs to is on screen; 0 follows the block above.
/// A `centred` block is set across the middle of the picture even in a crawl that runs in a
/// side column (the closing lines, once the illustrations are gone).
struct CrawlBlock {
  CrawlKind kind;
  int row;
  const char* text;
  bool centred = false;
};

/// A narrow strip for a crawl that shares the screen with pictures: left-aligned text, set a
/// little smaller so a line still holds a phrase.
struct CrawlColumn {
  double left;
  double width;
};

/// Draws the blocks as outlined text on a transparent picture, centred in a 500-pixel column or,
/// given a side column, left-aligned in it. The crawl scrolls over black and over the dimmed
/// story illustrations, so every letter carries a dark outline.
void drawCrawl(const Painter& p, double width, const CrawlBlock* blocks, int count,
               const CrawlColumn* column = nullptr);
