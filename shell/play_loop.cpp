#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/game_random.h"
#include "shell/play_state.h"
#include "sound/sound_engine.h"

using namespace irr;

namespace {

const char* const kLevelTracks[] = {"Snd/Cool Hard Facts.mp3", "Snd/Welcome to the Show.mp3",
                                    "Snd/Big Rock.mp3", "Snd/Take the Lead.mp3"};

}  // namespace

void Game::playLevels(const std::string& name) {
  nextLevel = name;
  mode = PlayState::nextLevel;
  while (mode == PlayState::nextLevel) {
    if (nextLevel == "END" || quitRequested) break;
    loadLevel(nextLevel);
    playLevel();
    while (mode == PlayState::restart && !quitRequested) {
      loadLevel(currentLevel);
      playLevel();
    }
  }
  if (mode == PlayState::nextLevel && nextLevel == "END" && !quitRequested) playEnding();
}

/// Starts a level track when none is playing: the boss has its own, other levels pick one
/// at random.
void Game::updateMusic() {
  if (!musicOn) return;
  for (const char* track : kLevelTracks)
    if (soundEngine->isCurrentlyPlaying(track)) return;
  const char* track = kLevelTracks[0];
  if (currentLevel == "boss") {
    track = kLevelTracks[3];
  } else {
    const int r = int(gameRand() * 3LL / 32767);
    if (r == 1)
      track = kLevelTracks[1];
    else if (r == 2)
      track = kLevelTracks[2];
  }
  if (sound::Sound* handle = soundEngine->play2D(track, false, false, true)) {
    handle->setVolume(0.5f);
    handle->drop();
  }
}

void Game::playLevel() {
  device->getCursorControl()->setVisible(false);
  sound::Sound* plane = soundEngine->play2D("Snd/Plane.wav", false, false, true);
  if (plane) plane->setVolume(0.4f);

  mode = PlayState::playing;
  editorDraw = false;
  cameraRig.camera->setUpVector(core::vector3df(0, 0, -1));
  cameraRig.shake = 0;
  if (controlled && controlled->controlledNode()) cameraRig.angle = controlled->controlledNode()->angle;

  gameSeed(clockSeed());
  levelTime = 0;
  timeScale = 1.0;
  u32 last = device->getTimer()->getTime();

  // Progress is stored when any level but the first begins.
  if (!slotName.empty() && currentLevel != "1") writeSaveSlot(slotName);

  while (device->run() && !PlayState::leavesLevel(mode)) {
    const u32 now = device->getTimer()->getTime();
    frameMillis = int(now - last);
    last = now;
    levelTime += frameMillis * timeScale;
    // Fades out over the level's first 2.5 s; the layer clamps the negative values after.
    if (plane) plane->setVolume(float(0.5 - levelTime * 0.0002));
    updateMusic();
    updateMouse();
    if (debugMode) refreshDebugOverlay();
    stepWorld();
    // The camera follows after the step so it never lags the tank by a frame.
    updateCamera(frameMillis);
    updatePlayState(frameMillis);
    renderFrame();
  }

  if (!PlayState::leavesLevel(mode)) {
    quitRequested = true;
  } else if (mode == PlayState::nextLevel) {
    levelsCompleted += 1;
  }
  if (plane) plane->drop();
}
