#pragma once

#include "painter.h"

/// Draws one picture onto a transparent canvas of the given size.
using DrawPicture = void (*)(const Painter& painter, double width, double height);

/// One file the generator writes, relative to the game folder, at the size the game draws it.
struct PictureSpec {
  const char* path;
  int width;
  int height;
  DrawPicture draw;
};

/// Every picture of the game, in the order they are written.
const PictureSpec* pictureList(int* count);

// Intro (intro_pictures.cpp, story_illustrations.cpp)
void drawLumenforgeLogo(const Painter& p, double w, double h);
void drawFrontCredit(const Painter& p, double w, double h);
void drawGeneralAl(const Painter& p, double w, double h);
void drawPilotShot(const Painter& p, double w, double h);
void drawTankShot(const Painter& p, double w, double h);
void drawTextCrawl(const Painter& p, double w, double h);

// Title screen (title_pictures.cpp)
void drawTitle(const Painter& p, double w, double h);
void drawMenuSlotA(const Painter& p, double w, double h);
void drawMenuSlotB(const Painter& p, double w, double h);
void drawMenuSlotC(const Painter& p, double w, double h);
void drawMenuPlay(const Painter& p, double w, double h);
void drawMenuRestart(const Painter& p, double w, double h);
void drawMenuContinue(const Painter& p, double w, double h);
void drawMenuContinueGreyed(const Painter& p, double w, double h);
void drawMenuExit(const Painter& p, double w, double h);

// Controls screens (controls_pictures.cpp)
void drawControls(const Painter& p, double w, double h);
void drawHowToPlay(const Painter& p, double w, double h);

// Play (play_pictures.cpp)
void drawPauseResume(const Painter& p, double w, double h);
void drawPauseRestart(const Painter& p, double w, double h);
void drawPauseQuit(const Painter& p, double w, double h);
void drawGoBanner(const Painter& p, double w, double h);
void drawVictoryBanner(const Painter& p, double w, double h);

// Ending (ending_pictures.cpp)
void drawIncomingMessage(const Painter& p, double w, double h);
void drawEpilogueCrawl(const Painter& p, double w, double h);
void drawTheEnd(const Painter& p, double w, double h);
void drawCredits(const Painter& p, double w, double h);
void drawCannonUnlocked(const Painter& p, double w, double h);
void drawPigUnlocked(const Painter& p, double w, double h);

// Level editor (play_pictures.cpp)
void drawSoundIcon(const Painter& p, double w, double h);
