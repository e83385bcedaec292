#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/play_state.h"

using namespace irr;

namespace {

const video::SColor kWhite(255, 255, 255, 255);

/// Draws part of a picture with its own alpha; a picture that failed to load is skipped.
void drawPicture(video::IVideoDriver* driver, const char* file, s32 x, s32 y, const core::rect<s32>& source) {
  if (video::ITexture* texture = driver->getTexture(file))
    driver->draw2DImage(texture, core::position2d<s32>(x, y), source, nullptr, kWhite, true);
}

}  // namespace

void Game::drawScene() {
  sceneManager->drawAll();
  // The view and projection the scene was drawn with are still set.
  effectSquares.draw(videoDriver, sceneManager->getActiveCamera(), effectNodes);
}

void Game::renderFrame() {
  const core::dimension2d<u32> screen = videoDriver->getScreenSize();
  const s32 w = s32(screen.Width), h = s32(screen.Height);

  videoDriver->beginScene(true, true, video::SColor(255, 90, 90, 156));
  drawScene();

  // Chain-gun tracers: a short streak behind every bullet.
  video::SMaterial tracer;
  tracer.MaterialType = video::EMT_TRANSPARENT_ADD_COLOR;
  tracer.Lighting = false;
  videoDriver->setMaterial(tracer);
  videoDriver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
  for (int i = 0; i < sweptNodes.count; ++i) {
    const GameNode* bullet = sweptNodes.nodes[i];
    const Vec3d tail = bullet->position - bullet->velocity * 15.0;
    videoDriver->draw3DLine(
        core::vector3df(f32(tail.X), f32(tail.Y), f32(tail.Z)),
        core::vector3df(f32(bullet->position.X), f32(bullet->position.Y), f32(bullet->position.Z)),
        video::SColor(255, 100, 100, 0));
  }

  if (editorDraw) drawEditorOverlay();
  guiEnvironment->drawAll();

  static const char* const kPausePictures[] = {"2dnImg/pausemenu1.png", "2dnImg/pausemenu2.png",
                                               "2dnImg/pausemenu3.png"};
  if (paused && pauseSelection >= PauseEntry::first && pauseSelection <= PauseEntry::last)
    drawPicture(videoDriver, kPausePictures[pauseSelection - PauseEntry::first], 0, h - 130,
                core::rect<s32>(0, 270, 300, 400));

  if (mode == PlayState::won) {
    // Slides in from the left over one second, then stays centred.
    const double s = stateTimer < 1000 ? stateTimer / 1000 - 0.5 : 0.5;
    drawPicture(videoDriver, "2dnImg/VICTORY.png", s32(w * s - 250), s32(h * 0.3 - 70),
                core::rect<s32>(0, 0, 500, 140));
  }
  if (levelTime > 0 && levelTime < 2000) {
    // Drops from above the screen, through its middle and out below in two seconds.
    const double s = levelTime / 1000 - 0.5;
    drawPicture(videoDriver, "2dnImg/GO.png", w / 2 - 135, s32(h * s - 70), core::rect<s32>(0, 0, 270, 140));
  }
  if (curtain > 0) {
    const video::SColor black(255, 0, 0, 0);
    videoDriver->draw2DRectangle(black, core::rect<s32>(-1, -1, s32(w / 2 * curtain), h + 1));
    videoDriver->draw2DRectangle(black, core::rect<s32>(s32(w * (1 - 0.5 * curtain)), -1, w + 1, h + 1));
  }
  videoDriver->endScene();
  framePacer.frameShown();
}
