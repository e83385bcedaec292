#include "crawl_text.h"

namespace {

constexpr double kColumn = 500;

struct CrawlLook {
  TextStyle style;
  double lineHeight;
  double gapAfter;
};

CrawlLook lookOf(CrawlKind kind) {
  CrawlLook look;
  switch (kind) {
    case CrawlKind::Title:
      look.style = {Font::Display, 84, palette::kHazard, 1, 4, palette::kBlack, 4, Align::Centre};
      look.lineHeight = 80;
      look.gapAfter = 30;
      break;
    case CrawlKind::Heading:
      look.style = {Font::Display, 36, palette::kHazard, 1, 3, palette::kBlack, 2, Align::Centre};
      look.lineHeight = 38;
      look.gapAfter = 12;
      break;
    case CrawlKind::Text:
      look.style = {Font::BodyBold, 22, palette::kSandLight, 1, 3, palette::kBlack, 0, Align::Centre};
      look.lineHeight = 31;
      look.gapAfter = 22;
      break;
    case CrawlKind::Credit:
      look.style = {Font::BodyBold, 20, palette::kWhite, 1, 3, palette::kBlack, 0, Align::Centre};
      look.lineHeight = 28;
      look.gapAfter = 4;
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

void drawCrawl(const Painter& p, double width, const CrawlBlock* blocks, int count) {
  double baseline = 60;
  for (int i = 0; i < count; ++i) {
    CrawlLook look = lookOf(blocks[i].kind);
    if (blocks[i].row > 0) {
      baseline = blocks[i].row;
    } else if (blocks[i].kind == CrawlKind::Heading && i > 0) {
      baseline += 26;  // a heading opens a new part: set it apart from the lines above
    }
    baseline = p.paragraph(width / 2, baseline, kColumn, look.lineHeight, blocks[i].text, look.style);
    baseline += look.gapAfter;
  }
}
