#pragma once

#include "painter.h"

/// What a block of a scrolling story text is.
enum class CrawlKind { Title, Heading, Text, Credit, Closing };

/// One block of a crawl. `row` pins the first baseline to a row of the picture, so a passage
/// scrolls past while the illustration it belongs to is on screen; 0 follows the block above.
struct CrawlBlock {
  CrawlKind kind;
  int row;
  const char* text;
};

/// Draws the blocks as centred, outlined text on a transparent picture: the crawl scrolls over
/// black and over the dimmed story illustrations, so every letter carries a dark outline.
void drawCrawl(const Painter& p, double width, const CrawlBlock* blocks, int count);
