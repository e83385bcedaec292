/*
 * Lays out a crawl's blocks from top to bottom on one picture, with each block's kind choosing its
 * style, line height and the gap left after it. A running baseline carries from block to block. A
 * pinned row replaces it, and otherwise a heading after the first block adds 26. The baseline
 * p.paragraph returns is kept, and the block's gap is then added.
 */
#include "crawl_text.h"

namespace {

constexpr double kColumn = 500;

struct CrawlLook {
  TextStyle style;
  double lineHeight;
  double gapAfter;
};

// narrow is true for blocks set in a side column. Title, Heading and Text get smaller sizes there,
// while Credit and Closing keep a single look.
CrawlLook lookOf(CrawlKind kind, bool narrow) {
  CrawlLook look;
  switch (kind) {
    case CrawlKind::Title:
      look.style = {Font::Display,   narrow ? 64.0 : 84.0, palette::kHazard, 1, 4,
                    palette::kBlack, narrow ? 3.0 : 4.0,   Align::Centre};
      look.lineHeight = narrow ? 64 : 80;
      look.gapAfter = narrow ? 22 : 30;
      break;
    case CrawlKind::Heading:
      look.style = {Font::Display, narrow ? 34.0 : 36.0, palette::kHazard, 1, 3, palette::kBlack, 2,
                    Align::Centre};
      look.lineHeight = 38;
      look.gapAfter = 12;
      break;
    case CrawlKind::Text:
      look.style = {Font::BodyBold, narrow ? 20.0 : 22.0, palette::kSandLight, 1, 3, palette::kBlack, 0,
                    Align::Centre};
      look.lineHeight = narrow ? 28 : 31;
      look.gapAfter = narrow ? 18 : 22;
      break;
    case CrawlKind::Credit:
      look.style = {Font::BodyBold, 20, palette::kWhite, 1, 3, palette::kBlack, 0, Align::Centre};
      look.lineHeight = 27;
      look.gapAfter = 3;
      break;
    case CrawlKind::Closing:
      look.style = {Font::Display, 56, palette::kTeal, 1, 4, palette::kBlack, 3, Align::Centre};
      look.lineHeight = 60;
      look.gapAfter = 20;
      break;
  }
  return look;
}

}  // namespace

void drawCrawl(const Painter& p, double width, const CrawlBlock* blocks, int count,
               const CrawlColumn* column) {
  double baseline = 60;
  for (int i = 0; i < count; ++i) {
    const bool inColumn = column && !blocks[i].centred;
    CrawlLook look = lookOf(blocks[i].kind, inColumn);
    // A pinned row is an absolute baseline, so the length of earlier blocks never moves it.
    if (blocks[i].row > 0) {
      baseline = blocks[i].row;
    } else if (blocks[i].kind == CrawlKind::Heading && i > 0) {
      baseline += 26;  // a heading opens a new part: set it apart from the lines above
    }
    if (inColumn) {
      look.style.align = Align::Left;
      baseline =
          p.paragraph(column->left, baseline, column->width, look.lineHeight, blocks[i].text, look.style);
    } else {
      // Blocks outside a column are wrapped to 500 pixels around the picture's middle, x = width /
      // 2.
      baseline = p.paragraph(width / 2, baseline, kColumn, look.lineHeight, blocks[i].text, look.style);
    }
    baseline += look.gapAfter;
  }
}
