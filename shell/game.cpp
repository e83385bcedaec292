#include "shell/game.h"

#include <cstdio>
#include <cstdlib>

#include "effects/sound_scene_node_factory.h"
#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "shell/render_passes.h"
#include "shell/swap_interval_guard.h"
#include "sound/sound_engine.h"

// Last: Xlib defines macros that would clash with names in the headers above.
#include <X11/Xlib.h>

using namespace irr;

Game::Game() { startUp(false, {0, 0}); }

Game::Game(Headless, core::dimension2d<u32> size) { startUp(true, size); }

void Game::startUp(bool headless, core::dimension2d<u32> headlessSize) {
  // The receiver, key map, node lists and camera rig are already built by their
  // member initialisers, in that order.
  std::printf("Loading... \n");
  std::printf("Kestrel Physics Engine v0.1 \n");
  std::fflush(stdout);

  musicOn = true;
  SIrrlichtCreationParameters params = readConfig();
  if (headless) {
    params.DriverType = video::EDT_NULL;
    params.WindowSize = headlessSize;
    params.Fullscreen = false;
    framePacer.enabled = false;
  }
  if (!createDevice(params)) {
    // Without a window there is no game; say why once and leave cleanly.
    std::printf("Dustrunner cannot open a window: no display or no usable video driver.\n");
    std::fflush(stdout);
    std::exit(1);
  }
  sceneManager = device->getSceneManager();
  videoDriver = device->getVideoDriver();
  guiEnvironment = device->getGUIEnvironment();
  // Owned by the scene manager from here on.
  renderPasses = new RenderPasses(sceneManager);
  sceneManager->setLightManager(renderPasses);
  renderPasses->drop();

  soundEngine = headless ? sound::SoundEngine::createSilent() : sound::SoundEngine::create();
  soundEngine->setSoundVolume(1.0f);
  registerSoundNodeFactory(sceneManager, soundEngine);

  cameraRig.camera =
      sceneManager->addCameraSceneNode(0, core::vector3df(0, 0, 0), core::vector3df(0, 0, 100), -1);
  cameraRig.position = {0, 0, -20.0};
  cameraRig.camera->setPosition(
      core::vector3df(float(cameraRig.position.X), float(cameraRig.position.Y), float(cameraRig.position.Z)));

  sceneManager->addLightSceneNode(0, core::vector3df(-40, 40, -200), video::SColorf(1.0f, 1.0f, 1.0f, 1.0f),
                                  500.0f, -1);
  shadows = false;

  debugText = guiEnvironment->addStaticText(L"", core::rect<s32>(10, 10, 260, 200), false, true, 0, 0, false);
  debugText->setOverrideColor(video::SColor(90, 255, 255, 255));

  debugMode = false;
  groundFriction = 0.002;
  gravity = 0.00005;
  gridSize = 0.25;

  device->setWindowCaption(L"Dustrunner!");

  // The sky faces are drawn at about one texel to a pixel and the floor's detail is already
  // held to what a pixel can show, so mipmaps add nothing to them; without them the software
  // renderer fills the screen's sky and sand about a sixth faster.
  const bool mipmaps = videoDriver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
  videoDriver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
  skybox = sceneManager->addSkyBoxSceneNode(videoDriver->getTexture("2dnImg/SBoxDesertTop.jpg"),
                                            videoDriver->getTexture("2dnImg/SBoxDesertBottom.jpg"),
                                            videoDriver->getTexture("2dnImg/SBoxDesertWest.jpg"),
                                            videoDriver->getTexture("2dnImg/SBoxDesertEast.jpg"),
                                            videoDriver->getTexture("2dnImg/SBoxDesertNorth.jpg"),
                                            videoDriver->getTexture("2dnImg/SBoxDesertSouth.jpg"), 0, -1);
  videoDriver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipmaps);
  // The world's up is -z, so the box is turned until its top faces that way.
  skybox->setRotation(core::vector3df(-90, 0, 0));
  skybox->setMaterialFlag(video::EMF_LIGHTING, false);
  renderPasses->takeSky(skybox);

  pauseCooldown = 0;
  editorFileName.clear();
  quitRequested = false;
  pigMode = false;
  cannonMode = false;
  levelsCompleted = 0;

  device->getCursorControl()->setVisible(false);
  captureMouse = true;
}

bool Game::createDevice(SIrrlichtCreationParameters params) {
  // The engine's own log lines would land on standard output, which carries only the banner.
  params.LoggingLevel = ELL_NONE;
  params.EventReceiver = &receiver;
  // Frames the display cannot show are wasted work; the pacer covers drivers that ignore this.
  params.Vsync = true;
  // Direct3D does not exist here; both of its names mean the OpenGL renderer.
  if (params.DriverType == video::EDT_DIRECT3D8 || params.DriverType == video::EDT_DIRECT3D9)
    params.DriverType = video::EDT_OPENGL;
  const SwapIntervalGuard guard;
  device = createDeviceEx(params);
  // The refusal can arrive after creation returns: collect it while it is still ignored.
  if (device && params.DriverType != video::EDT_NULL) {
    if (void* display = device->getVideoDriver()->getExposedVideoData().OpenGLLinux.X11Display)
      XSync(static_cast<Display*>(display), False);
  }
  if (!device && params.DriverType == video::EDT_OPENGL) {
    params.DriverType = video::EDT_BURNINGSVIDEO;
    device = createDeviceEx(params);
  }
  return device != nullptr;
}

Game::~Game() {
  slotName.clear();
  nextLevel.clear();
  currentLevel.clear();
  editorFileName.clear();
  // Emptied from the last list to the first; each node removes its scene node first.
  sweptNodes.deleteAll();
  forceNodes.deleteAll();
  sceneryNodes.deleteAll();
  effectNodes.deleteAll();
  inactiveNodes.deleteAll();
  activeNodes.deleteAll();
  controlled = nullptr;
  if (music) {
    music->drop();
    music = nullptr;
  }
  if (soundEngine) {
    soundEngine->drop();
    soundEngine = nullptr;
  }
  if (device) {
    device->closeDevice();
    device->drop();
    device = nullptr;
  }
}

bool Game::windowActive() const { return forceWindowActive || device->isWindowActive(); }

unsigned Game::clockSeed() {
  if (fixedClockSeed != 0) return fixedClockSeed++;
  return device->getTimer()->getRealTime();
}
