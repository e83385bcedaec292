/*
 * Holds the fixed table of every picture the generator writes. pictureList hands out the table's
 * length and address, and main walks it in table order, drawing each entry at its size and writing
 * it under the game folder.
 */
#include "pictures.h"

namespace {

// Sizes are those the game draws (source rectangles included); the pause pictures are taller
// than their visible part because the game takes rows 270 to 400 of them.
constexpr PictureSpec kPictures[] = {
    {"2dnImg/LumenforgeLogo.png", 640, 324, drawLumenforgeLogo},
    {"2dnImg/FrontCredit.png", 400, 100, drawFrontCredit},
    {"2dnImg/GeneralAl.png", 640, 480, drawGeneralAl},
    {"2dnImg/PilotShot.png", 640, 480, drawPilotShot},
    {"2dnImg/TankShot.png", 640, 480, drawTankShot},
    {"2dnImg/TextCrawl.png", 640, 2300, drawTextCrawl},
    {"2dnImg/title.png", 600, 400, drawTitle},
    {"2dnImg/TitleMenuSlotA.png", 270, 60, drawMenuSlotA},
    {"2dnImg/TitleMenuSlotB.png", 270, 60, drawMenuSlotB},
    {"2dnImg/TitleMenuSlotC.png", 270, 60, drawMenuSlotC},
    {"2dnImg/TitleMenuPlayOption.png", 270, 60, drawMenuPlay},
    {"2dnImg/TitleMenuRestartOption.png", 270, 60, drawMenuRestart},
    {"2dnImg/TitleMenuContinueOption.png", 270, 60, drawMenuContinue},
    {"2dnImg/TitleMenuContinueOptionX.png", 270, 60, drawMenuContinueGreyed},
    {"2dnImg/TitleMenuExitOption.png", 270, 60, drawMenuExit},
    {"2dnImg/Controls.png", 600, 400, drawControls},
    {"2dnImg/Controls2.png", 600, 400, drawHowToPlay},
    {"2dnImg/pausemenu1.png", 300, 400, drawPauseResume},
    {"2dnImg/pausemenu2.png", 300, 400, drawPauseRestart},
    {"2dnImg/pausemenu3.png", 300, 400, drawPauseQuit},
    {"2dnImg/GO.png", 270, 140, drawGoBanner},
    {"2dnImg/VICTORY.png", 500, 140, drawVictoryBanner},
    {"2dnImg/IncomingMessage.png", 370, 120, drawIncomingMessage},
    {"2dnImg/EpilogueCrawl.png", 640, 1100, drawEpilogueCrawl},
    {"2dnImg/TheEnd.png", 400, 200, drawTheEnd},
    {"2dnImg/Credits.png", 640, 1300, drawCredits},
    {"2dnImg/Unlock1.png", 640, 200, drawCannonUnlocked},
    {"2dnImg/Unlock2.png", 640, 200, drawPigUnlocked},
    {"textures/editor_defaults/default_sound.png", 64, 64, drawSoundIcon},
};

}  // namespace

// The count is taken from the array's size, so adding or removing a row needs no other change. The
// table has static storage, so the returned pointer stays valid for the whole run.
const PictureSpec* pictureList(int* count) {
  *count = static_cast<int>(sizeof(kPictures) / sizeof(kPictures[0]));
  // Entries are returned as one contiguous array, so callers index it from 0 to count - 1.
  return kPictures;
}
