// The studio logo, the front credit and the opening story crawl.

#include <cmath>

#include "crawl_text.h"
#include "intro_layout.h"
#include "pictures.h"

namespace {

/// The studio mark: an anvil struck into a burst of light, inside a ring.
void drawForgeEmblem(const Painter& p, double cx, double cy, double s) {
  // Draws at scale s about (cx, cy). The sun and its 28 rays sit 18s above the centre. The anvil
  // is given in unscaled units under a translate to cy + 30s and a scale of s, and the ring of
  // radius 104s closes the emblem.
  cairo_t* cr = p.context();
  p.sun(cx, cy - 18 * s, 34 * s, palette::kSkyLow, palette::kOchre);
  p.sunburst(cx, cy - 18 * s, 110 * s, 28, palette::kHazard, 0.35);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 30 * s);
  cairo_scale(cr, s, s);
  const std::vector<Point> anvil = {{-112, -44}, {-44, -52}, {92, -52}, {92, -24}, {58, -16},
                                    {36, 8},     {58, 28},   {70, 44},  {-62, 44}, {-50, 28},
                                    {-28, 8},    {-44, -16}, {-82, -26}};
  p.fillPolygon(anvil, palette::kGunmetal);
  // A lighter strip along the anvil's top and a darker wedge on its right foot shade it.
  p.fillPolygon({{-112, -44}, {-44, -52}, {92, -52}, {92, -40}, {-60, -38}}, palette::kGunmetalLight);
  p.fillPolygon({{36, 8}, {58, 28}, {70, 44}, {4, 44}, {10, 8}}, palette::kGunmetalDark);
  // Sparks thrown off the strike.
  const Point sparks[] = {{-70, -86}, {-30, -104}, {24, -110}, {66, -90}, {96, -70}, {-98, -66}};
  // Each spark is a four-pointed star made from a tall diamond and a wide one, 18 units across
  // before scaling.
  for (const Point& spark : sparks) {
    p.fillPolygon(
        {{spark.x, spark.y - 9}, {spark.x + 3, spark.y}, {spark.x, spark.y + 9}, {spark.x - 3, spark.y}},
        palette::kHazard);
    p.fillPolygon(
        {{spark.x - 9, spark.y}, {spark.x, spark.y - 3}, {spark.x + 9, spark.y}, {spark.x, spark.y + 3}},
        palette::kHazard);
  }
  // Restoring before the ring drops the scale, so the ring's radius and line width are multiplied
  // by s by hand.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 104 * s, 0, 2 * M_PI);
  p.colour(palette::kOchre);
  cairo_set_line_width(cr, 6 * s);
  cairo_stroke(cr);
}

}  // namespace

void drawLumenforgeLogo(const Painter& p, double w, double /*h*/) {
  drawForgeEmblem(p, w / 2, 112, 0.92);
  TextStyle name{Font::Display, 76, palette::kSandLight, 1, 0, palette::kBlack, 9, Align::Centre};
  p.text(w / 2 + 4, 282, "LUMENFORGE", name);
  // A 400-pixel ochre rule sits under the name, with a 60-pixel teal mark at its centre.
  p.fillRect(w / 2 - 200, 300, 400, 4, palette::kOchre);
  p.fillRect(w / 2 - 30, 300, 60, 4, palette::kTeal);
}

void drawFrontCredit(const Painter& p, double w, double h) {
  TextStyle small{Font::Body, 30, palette::kSandLight, 1, 0, palette::kBlack, 0, Align::Left};
  TextStyle name{Font::Display, 52, palette::kHazard, 1, 0, palette::kBlack, 3, Align::Left};
  // The three pieces are measured first so the whole line can be centred with left = (w - total) /
  // 2. For example, a total of 300 on a 640-wide picture starts at 170. Each piece is then drawn
  // at the sum of the widths before it, and the underline spans the total.
  double a = p.textWidth("a ", small);
  double studio = p.textWidth("LUMENFORGE", name);
  double game = p.textWidth(" game", small);
  double left = (w - a - studio - game) / 2;
  double baseline = h / 2 + 17;
  p.text(left, baseline, "a ", small);
  p.text(left + a, baseline, "LUMENFORGE", name);
  p.text(left + a + studio, baseline, " game", small);
  p.fillRect(left, baseline + 12, a + studio + game, 3, palette::kOchre);
}

void drawTextCrawl(const Painter& p, double w, double /*h*/) {
  // The crawl rises 27.5 pixels a second. Each passage is pinned to the rows that cross the
  // story picture it belongs to while that picture is at full brightness, and runs in the
  // picture's clear strip; the last lines come after the pictures and take the middle.
  const CrawlBlock story[] = {
      {CrawlKind::Title, 62, "DUSTRUNNER"},
      {CrawlKind::Heading, 0, "THE RED SANDS"},
      {CrawlKind::Text, 0, "For thirty years the desert had no master. Then the machines came."},
      {CrawlKind::Text, 0,
       "General Al, once a humble quartermaster, dug up the old war factories buried beneath the dunes "
       "and woke them. His turrets guard every well. His hover tanks patrol every road. His dozers "
       "flatten every village that will not kneel."},
      {CrawlKind::Text, 0, "The free towns sent their armies against him. None came back."},
      {CrawlKind::Heading, 700, "CINDER WELLS"},
      {CrawlKind::Text, 0,
       "In the scrapyards of Cinder Wells stood one machine that was never built for war: an old "
       "air-blast hover tank, made to sweep sand off the solar fields."},
      {CrawlKind::Text, 0,
       "No cannon. Hardly any armour. Only a fan strong enough to knock a shell out of the air and "
       "send it home."},
      {CrawlKind::Text, 0,
       "Its pilot knows the desert better than anyone alive. No army, no orders: just a full tank of "
       "fuel and a long list of General Al's machines."},
      {CrawlKind::Heading, 1410, "ACROSS THE DUNES"},
      {CrawlKind::Text, 0,
       "Blow their shells back at them. Shove their tanks into their own mines, blades and coils. "
       "Wreck every machine in the sector, then touch the flag and move on."},
      {CrawlKind::Text, 0,
       "Sector by sector, all the way to the General's fortress, one lone hover tank against a whole "
       "army."},
      {CrawlKind::Text, 0,
       "Somewhere beneath the sand the General's factories are already building more machines. He "
       "knows the Dustrunner is coming. He is waiting."},
      {CrawlKind::Text, 2000, "The wind is rising. The dust is running.", true},
      {CrawlKind::Closing, 0, "GOOD LUCK, DUSTRUNNER.", true},
  };
  // The column is the strip that the story pictures keep clear. Blocks marked true, pinned from
  // row 2000, are set across the middle instead.
  const CrawlColumn column{intro_layout::kColumnLeft, intro_layout::kColumnWidth};
  drawCrawl(p, w, story, static_cast<int>(sizeof(story) / sizeof(story[0])), &column);
}
