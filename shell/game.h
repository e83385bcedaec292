#pragma once

#include <irrlicht.h>

#include <string>
#include <vector>

#include "effects/effect_squares.h"
#include "objects/node_list.h"
#include "shell/camera_rig.h"
#include "shell/event_receiver.h"
#include "shell/frame_pacer.h"
#include "shell/key_map.h"

namespace sound {
class SoundEngine;
class Sound;
}  // namespace sound

class BulletNode;
class ControllableNode;
class RenderPasses;
class GameNode;
struct ScreenPicture;

/// The one object that owns everything the running program has. There is exactly one
/// instance, the global `game`; its constructor is the whole start-up.
class Game {
 public:
  /// Selects the null driver and no window, so logic tests can build a whole Game.
  struct Headless {};

  /// The shipped start-up: Config.txt, window, sound, camera, light, debug text, skybox.
  Game();
  /// The same start-up on Irrlicht's null driver with a window of the given size.
  explicit Game(Headless, irr::core::dimension2d<irr::u32> size = {640, 480});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // --- Shell: configuration, start-up, input, main flow, play loop, overlay (shell/) ---
  /// Reads Config.txt into a device creation record; sets `musicOn` as a side effect.
  irr::SIrrlichtCreationParameters readConfig();
  /// The intro, then the title screen until the player leaves or the window closes.
  void mainFlow();
  /// The timed intro; Space, Return or Escape cut it short.
  void playIntro();
  /// The two controls screens shown before a new game.
  void playControls();
  void updateMouse();
  /// True when the window has keyboard focus (or a test says so: the null driver never has it).
  bool windowActive() const;
  void refreshDebugOverlay();
  /// Plays levels from the named one until the chain reaches "END", the player quits to the
  /// title or the window closes.
  void playLevels(const std::string& name);
  /// Plays the loaded level until the play state asks to leave it.
  void playLevel();
  void updateCamera(int elapsed);
  void updatePlayState(int elapsed);
  void renderFrame();
  /// The 3D scene alone, effects included, into the frame begun: for every screen that shows it.
  void drawScene();
  /// Number of nodes of the list whose role equals the value.
  int countRole(const NodeList& list, unsigned value) const;
  void playEnding();
  /// The level editor's outlines, drawn inside the frame while `editorDraw` is set.
  void drawEditorOverlay();
  /// Starts a music track at volume 0.5, keeping its handle in `music` (the old one is dropped).
  void playMusic(const char* file, bool looped);

  // --- Level editor (editor/) ---
  /// The level editor's own frame loop; returns on "Exit", after a test run, or when the
  /// window closes.
  void runEditor();
  /// (Re)creates the editor's three windows and fills the definition list.
  void buildEditorGui();
  /// Lists the node definitions of NdeDat (file names without ".kgn").
  void fillDefinitionList(irr::gui::IGUIListBox* listBox);
  /// One frame of editor logic: pick, drag, place, turn, delete and the GUI's buttons.
  void editorFrame();
  /// Scrolls the view when the cursor is near an edge; the wheel changes its height.
  void scrollView();
  /// Clears every reference to a node that is about to be deleted: `controlled`, the
  /// editor's held node, and through `forgetOwner` every `owner` and what nodes keep.
  void forgetNode(const GameNode* node);

  // --- Persistence (persistence/) ---
  /// Clears the world and builds the level "LvlDat/<name>.kgl"; 1 when it cannot be opened.
  int loadLevel(const std::string& name);
  /// Writes the scenery, obstacles and active objects to "LvlDat/<name>.kgl".
  void saveLevel(const std::string& name);
  /// The level name stored in "SavDat/<slot>.kgs" (empty: no progress); may switch a hidden
  /// mode on and sets `levelsCompleted`.
  std::string readSaveSlot(const std::string& slot);
  void writeSaveSlot(const std::string& slot);

  // --- Objects (objects/) ---
  void clearLevel();
  /// The node factory: builds the object named by "NdeDat/<definitionName>.kgn".
  /// Returns the list's add result (0 stored, 1 full), or 0 when nothing was made; `made`,
  /// when given, receives the node stored, or null.
  int createNode(const std::string& definitionName, const irr::core::vector3d<double>& position, double angle,
                 GameNode* owner, GameNode** made = nullptr);

  // --- Physics (physics/) ---
  void stepWorld();
  void removeDead();
  /// The player's controls and the pause menu, once per physics sub-step.
  void controlStep(double dt);
  /// Pushes an overlapping pair apart and lets both respond; `mover` is the body that yields.
  void resolveContact(GameNode* mover, GameNode* other, double dt);
  /// One body's answer to a contact: bounce, grip, damage, then its onHit.
  void respond(GameNode* body, irr::core::vector2d<double> normal,
               irr::core::vector2d<double> otherPointVelocity, irr::core::vector2d<double> contactPoint,
               bool resetSpin, GameNode* other);
  /// The push of a force body on a body within its reach.
  void fieldPush(GameNode* body, GameNode* field, double dt);
  /// Casts a bullet's path of this sub-step against the solid bodies; the nearest one stops it.
  void sweep(BulletNode* bullet);
  /// Distance along the ray at which it enters the body's outline, or -1.
  double rayDistance(irr::core::vector2d<double> origin, irr::core::vector2d<double> direction,
                     double maxLength, const GameNode* body) const;
  /// The first obstacle or active body on the segment (not `ignore` nor a body it owns), or null.
  GameNode* firstHit(irr::core::vector2d<double> from, irr::core::vector2d<double> to,
                     const GameNode* ignore) const;
  /// Free distance along the segment among the obstacles.
  double obstacleDistance(irr::core::vector2d<double> from, irr::core::vector2d<double> to) const;
  /// Whether `from` can see `to`: nothing that is not passive, nor owned by `from`, between
  /// their centres.
  bool lineOfSight(const GameNode* from, const GameNode* to) const;
  /// Whether the point lies strictly inside the body's outline.
  bool containsPoint(const GameNode* body, irr::core::vector2d<double> point) const;
  /// Clears every reference to a node that is about to be deleted: `owner`s and what the
  /// nodes keep themselves (`GameNode::forget`).
  void forgetOwner(const GameNode* node);

  // --- Effects (effects/) ---
  /// Raises the camera shake for a blow of the given strength at (x, y) on the ground: to
  /// strength x 0.5 / its distance from the camera, if that is more than the shake already has.
  void shakeCamera(double strength, double x, double y);

  // Fields, in the order the rest of the game expects them.
  irr::IrrlichtDevice* device = nullptr;
  irr::scene::ISceneManager* sceneManager = nullptr;
  irr::video::IVideoDriver* videoDriver = nullptr;
  irr::gui::IGUIEnvironment* guiEnvironment = nullptr;
  IrrEventReceiver receiver;
  sound::SoundEngine* soundEngine = nullptr;
  KeyMap keyMap;
  irr::gui::IGUIStaticText* debugText = nullptr;
  bool debugMode = false;
  int cycles = 0;
  float lastStepTime = 0;
  bool editorDraw = false;
  bool shadows = false;
  int frameMillis = 0;
  double timeScale = 1.0;
  double groundFriction = 0.002;
  double gravity = 0.00005;
  NodeList activeNodes;
  NodeList inactiveNodes;
  NodeList effectNodes;
  NodeList sceneryNodes;
  NodeList forceNodes;
  NodeList sweptNodes;
  CameraRig cameraRig;
  ControllableNode* controlled = nullptr;
  irr::scene::ISceneNode* skybox = nullptr;
  /// Steps into the scene manager's passes (stencil shadows); owned by the scene manager.
  RenderPasses* renderPasses = nullptr;
  /// Draws the effects' squares together, after the rest of the scene.
  EffectSquares effectSquares;
  bool editorMode = false;
  GameNode* heldNode = nullptr;
  bool holding = false;
  std::string editorFileName;
  bool snapToGrid = false;
  double gridSize = 0.25;
  irr::core::vector2d<double> mouseRelative;  ///< cursor / window size, each 0..1
  irr::core::vector2d<double> mouseWorld;     ///< cursor ray crossing the ground plane
  int mode = 0;
  double stateTimer = 0;
  std::string currentLevel;
  std::string nextLevel;
  double curtain = 0;
  double levelTime = 0;
  bool paused = false;
  int pauseSelection = 0;
  double pauseCooldown = 0;
  bool enemyKilled = false;
  std::string slotName;
  bool quitRequested = false;
  bool pigMode = false;
  bool captureMouse = false;
  bool cannonMode = false;
  int levelsCompleted = 0;
  sound::Sound* music = nullptr;
  bool musicOn = true;

  /// Test seam: logic tests on the null driver set this to act as if the window had focus.
  bool forceWindowActive = false;
  /// The seed for the places that reseed the random numbers from the clock (a level's start,
  /// explosions, mine sparks): the real time in milliseconds, or, when a test has set
  /// `fixedClockSeed` to a non-zero value, that value counting up by one a call, so a whole
  /// play repeats exactly.
  unsigned clockSeed();
  unsigned fixedClockSeed = 0;
  /// Sleeps out frames that would come faster than a display shows them.
  FramePacer framePacer;
  /// The working directory the editor was opened in: every game file is relative to it.
  irr::io::path editorDirectory;

 private:
  /// Space, Return or Escape: the keys that cut the story screens short.
  bool skipKeyHeld() const;
  /// Sets `frameMillis` to the device time since `last` and moves `last` on.
  int measureFrame(irr::u32& last);
  /// One frame of a story screen: black, the pictures, and the pacing.
  void showScreenFrame(const std::vector<ScreenPicture>& pictures);
  /// The editor's answer to the GUI event of this frame.
  void handleEditorGuiEvent();
  /// Takes the held node out of its list (the others keep their order) and deletes it.
  void deleteHeldNode();
  void updateMusic();
  void followCamera(const GameNode& node, double elapsed);
  void orbitCamera(const GameNode& node, double elapsed);
  void placeCamera(const irr::core::vector3d<double>& target);
  void startUp(bool headless, irr::core::dimension2d<irr::u32> headlessSize);
  bool createDevice(irr::SIrrlichtCreationParameters params);
};

/// The one global. Defined by each program (the game, the tests, the benchmarks).
extern Game game;
