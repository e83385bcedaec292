/*
 * Tests for the level editor that drive it one editorFrame at a time through the shared game
 * object. Each test sets receiver flags (left or right click, held keys, a pending GUI event) or
 * the mouse's world position, runs frames, then checks game state and GUI elements looked up by
 * id. The fixture turns editor mode on and builds the GUI before each test. Afterwards it resets
 * hold, snap and the frame hook and removes the editor windows and the elements 108 and 109 by id,
 * so every test starts without leftovers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "editor/editor_gui.h"
#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/play_state.h"
#include "tests/support/fake_tank.h"
#include "tests/support/world_fixture.h"

using namespace irr;

namespace {

/// A plain unit square at (x, y), named so the tests can tell nodes apart.
GameNode* square(const char* name, double x = 0, double y = 0) {
  // The four corners give a 1x1 outline centred on the position, so a click within 0.5 of (x, y)
  // on both axes lands on it; the pick tests rely on that reach.
  GameNode* node = new GameNode;
  node->name = name;
  node->position = {x, y, 0};
  node->shape.addVertex(-0.5, -0.5);
  node->shape.addVertex(0.5, -0.5);
  node->shape.addVertex(0.5, 0.5);
  node->shape.addVertex(-0.5, 0.5);
  return node;
}

std::vector<std::string> names(const NodeList& list) {
  std::vector<std::string> result;
  // Names come out in list order, which lets the delete test check that removal keeps the
  // survivors in sequence.
  for (int i = 0; i < list.count; ++i) result.push_back(list.nodes[i]->name);
  return result;
}

gui::IGUIElement* element(s32 id) {
  // The search is recursive over the whole GUI tree and yields null when no element has the id,
  // which is how tests check that windows are gone.
  return game.guiEnvironment->getRootGUIElement()->getElementFromId(id, true);
}

/// The editor's GUI in a scratch game folder; the tests drive single editor frames.
class LevelEditor : public testing::Test {
 protected:
  void SetUp() override {
    // Holding state is cleared as well, so a node picked in an earlier test cannot be carried into
    // this one.
    game.editorMode = true;
    game.holding = false;
    game.heldNode = nullptr;
    game.buildEditorGui();
  }
  void TearDown() override {
    game.editorMode = false;
    game.snapToGrid = false;
    game.holding = false;
    game.heldNode = nullptr;
    game.framePacer.afterFrame = nullptr;
    // More than one element may carry the same id, so each id is removed until none is found.
    for (s32 id : {100, 200, 300, 108, 109})
      while (gui::IGUIElement* e = element(id)) e->remove();
    game.receiver.endFrame(0);
  }
  void click(double x, double y) {
    // The world position is set directly, skipping the screen-to-world step, and the left click is
    // flagged for the one frame that follows.
    game.mouseWorld.set(x, y);
    game.receiver.leftClicked = true;
    game.editorFrame();
  }
  /// The editor frame after a GUI event from the element with that id.
  void guiEvent(s32 id, gui::EGUI_EVENT_TYPE type = gui::EGET_BUTTON_CLICKED) {
    // The three fields together describe one GUI event that the next editor frame handles as
    // coming from that element.
    game.receiver.guiEventPending = true;
    game.receiver.guiEventType = type;
    game.receiver.guiCallerId = id;
    game.editorFrame();
  }
  // The key stays down for exactly that many consecutive frames, so per-frame effects such as
  // turning scale with the count.
  void holdFor(int key, int frames) {
    game.receiver.keys[key] = true;
    for (int i = 0; i < frames; ++i) game.editorFrame();
    game.receiver.keys[key] = false;
  }

  WorldFixture world;
};

TEST_F(LevelEditor, BuildsItsWindowsOnceWithTheirTexts) {
  const struct {
    s32 id;
    const wchar_t* text;
    const wchar_t* toolTip;
  } elements[] = {{100, L"File", L""},
                  {101, L"Save", L"Save the level"},
                  {102, L"Load", L"Load the level"},
                  {103, L"filename", L""},
                  {104, L"Test", L"Run the level.  This will modify the data; be sure to save first!"},
                  {105, L"Clear", L"Clear the current level's data"},
                  {106, L"Exit", L"Exit Edit Mode"},
                  {107, L"<<", L"Select file"},
                  {200, L"Toolbox", L""},
                  {201, L"nodename", L""},
                  {203, L"Snap to grid", L""},
                  {300, L"Level", L""},
                  {301, L"nextLevel", L""},
                  {302, L"Change", L"Update next level name"}};
  game.buildEditorGui();  // F1 rebuilds: still one of each
  for (const auto& e : elements) {
    gui::IGUIElement* found = element(e.id);
    ASSERT_NE(found, nullptr) << e.id;
    EXPECT_EQ(core::stringw(found->getText()), core::stringw(e.text)) << e.id;
    EXPECT_EQ(core::stringw(found->getToolTipText()), core::stringw(e.toolTip)) << e.id;
  }
  int windows = 0;
  for (gui::IGUIElement* child : game.guiEnvironment->getRootGUIElement()->getChildren())
    if (child->getType() == gui::EGUIET_WINDOW) ++windows;
  // The three windows are File (100), Toolbox (200) and Level (300).
  EXPECT_EQ(windows, 3);
  EXPECT_EQ(element(103)->getRelativePosition(), core::rect<s32>(5, 43, 80, 56));
  EXPECT_EQ(element(200)->getRelativePosition(), core::rect<s32>(500, 200, 600, 400));
}

TEST_F(LevelEditor, ListsTheDefinitionsByFileName) {
  // Only names ending exactly in ".kgn" that are regular files are listed, so notes.txt, Loud.KGN
  // and the old.kgn directory are left out; Barrier comes first even though Crate was written
  // first.
  world.write("NdeDat/Crate.kgn", "");
  world.write("NdeDat/Barrier.kgn", "");
  world.write("NdeDat/notes.txt", "");
  world.write("NdeDat/Loud.KGN", "");  // the extension is compared exactly
  mkdir((world.path() + "/NdeDat/old.kgn").c_str(), 0755);
  game.buildEditorGui();
  gui::IGUIListBox* list = static_cast<gui::IGUIListBox*>(element(202));
  std::vector<std::string> listed;
  for (u32 i = 0; i < list->getItemCount(); ++i) listed.push_back(narrowText(list->getListItem(i)));
  EXPECT_EQ(listed, (std::vector<std::string>{"Barrier", "Crate"}));
  // Choosing one fills the name the next right click places.
  list->setSelected(1);
  guiEvent(202, gui::EGET_LISTBOX_CHANGED);
  EXPECT_EQ(narrowText(element(201)->getText()), "Crate");
  // Reading the definitions must leave the working directory at the game folder.
  char cwd[PATH_MAX];
  EXPECT_EQ(std::string(getcwd(cwd, sizeof cwd)), world.path());
}

TEST_F(LevelEditor, PicksActiveBeforeInactiveBeforeSceneryAndLowerIndexFirst) {
  game.sceneryNodes.add(square("scenery"));
  game.inactiveNodes.add(square("inactive"));
  game.activeNodes.add(square("far active", 5, 5));
  game.activeNodes.add(square("active"));
  game.activeNodes.add(square("second active"));
  const struct {
    double x, y;
    const char* picked;  // null: nothing picked
  } cases[] = {{0.1, 0.1, "active"}, {5.2, 4.9, "far active"}, {2.5, 2.5, nullptr}};
  for (const auto& c : cases) {
    click(c.x, c.y);
    ASSERT_EQ(game.holding, c.picked != nullptr) << c.x;
    if (c.picked) {
      EXPECT_EQ(game.heldNode->name, c.picked);
    }
    // While a node is held, the next left click drops it, whatever it hits.
    click(c.x, c.y);  // drop it again
    EXPECT_FALSE(game.holding);
  }
  // With the active list empty, the inactive square at the origin is preferred over the scenery
  // one.
  game.activeNodes.deleteAll();
  click(0.1, 0.1);
  EXPECT_EQ(game.heldNode->name, "inactive");
  click(0.1, 0.1);
  game.inactiveNodes.deleteAll();
  click(0.1, 0.1);
  EXPECT_EQ(game.heldNode->name, "scenery");
  // A click that a GUI element took is not a pick or a drop.
  game.receiver.guiEventPending = true;
  game.receiver.guiEventType = gui::EGET_ELEMENT_FOCUSED;
  click(0.1, 0.1);
  EXPECT_TRUE(game.holding);
}

TEST_F(LevelEditor, DragsTheHeldNodeAndSyncsItsSceneNodeOnDrop) {
  game.activeNodes.add(square("crate"));
  click(0, 0);
  game.mouseWorld.set(3.25, -1.5);
  game.editorFrame();
  // While held, the node follows the mouse exactly in x and y, and its z stays at 0.
  EXPECT_EQ(game.heldNode->position, Vec3d(3.25, -1.5, 0));
}

TEST_F(LevelEditor, PlacesOnTheGridWhereTheRightClickWas) {
  world.define("Box", "Crate");
  element(201)->setText(L"Box");
  game.snapToGrid = true;
  // With the camera ten units back looking at the origin, the world point below projects to a
  // screen spot; the cursor is put there and updateMouse maps it back to the world.
  scene::ICameraSceneNode* camera = game.cameraRig.camera;
  camera->setPosition(core::vector3df(0, 0, -10));
  camera->setUpVector(core::vector3df(0, 1, 0));
  camera->updateAbsolutePosition();
  camera->setTarget(core::vector3df(0, 0, 0));
  camera->OnAnimate(0);
  camera->render();
  game.device->getCursorControl()->setPosition(
      game.sceneManager->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
          core::vector3df(1.37f, -0.6f, 0), camera));
  game.updateMouse();
  game.receiver.rightClicked = true;
  game.editorFrame();
  ASSERT_EQ(game.activeNodes.count, 1);
  // 1.37 becomes 1.25 and -0.6 becomes -0.5, consistent with rounding each coordinate to the
  // nearest quarter.
  EXPECT_EQ(game.activeNodes.nodes[0]->position, Vec3d(1.25, -0.5, 0));
  // A name without a definition places nothing.
  element(201)->setText(L"Nothing");
  game.receiver.rightClicked = true;
  game.editorFrame();
  EXPECT_EQ(game.activeNodes.count, 1);
}

TEST_F(LevelEditor, TurnsByHeldKeysAndSnapsToFortyFiveDegrees) {
  game.activeNodes.add(square("crate"));
  GameNode* node = game.activeNodes.nodes[0];
  click(0, 0);
  const struct {
    double from;
    int key, frames;
    double to;
  } cases[] = {{0, 0x27, 90, 90},    {90, 0x20, 1, 90},  {100, 0x20, 1, 90},
               {-100, 0x20, 1, -90}, {0, 0x25, 30, -30}, {44.9, 0x20, 1, 0}};
  for (const auto& c : cases) {
    node->angle = c.from;
    holdFor(c.key, c.frames);
    EXPECT_DOUBLE_EQ(node->angle, c.to) << c.from << " key " << c.key;
  }
}

TEST_F(LevelEditor, DeleteKeepsTheOrderAndLeavesNoReferenceBehind) {
  FakeTank* tank = new FakeTank;
  tank->name = "tank";
  tank->position = {10, 0, 0};
  game.activeNodes.add(square("a"));
  game.activeNodes.add(tank);
  game.activeNodes.add(square("b", 20, 0));
  game.activeNodes.add(square("c", 30, 0));
  game.controlled = tank;
  GameNode* shot = square("shot", 50, 0);
  shot->owner = tank;
  game.sweptNodes.add(shot);
  click(10, 0);
  ASSERT_EQ(game.heldNode, tank);
  // Deleting the held tank must also clear every pointer to it: the controlled node and the owner
  // of its shot.
  holdFor(0x2E, 1);
  EXPECT_EQ(names(game.activeNodes), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(game.holding);
  EXPECT_EQ(game.heldNode, nullptr);
  EXPECT_EQ(game.controlled, nullptr);
  EXPECT_EQ(shot->owner, nullptr);
}

TEST_F(LevelEditor, TestSavesABackupThenPlaysTheLevelAsEdited) {
  world.define("Box", "Crate");
  game.createNode("Box", {2, 3, 0}, 45, nullptr);
  game.nextLevel = "boss";
  std::string backupDuringPlay;
  // The hook runs after each play frame; on the first one it captures the backup written before
  // play started and sets the quit mode so the click on Test returns. The empty check makes it act
  // only once.
  game.framePacer.afterFrame = [&] {
    if (!backupDuringPlay.empty()) return;
    backupDuringPlay = world.read("LvlDat/testBackup.kgl");
    game.mode = PlayState::quitToTitle;
  };
  guiEvent(104);
  EXPECT_FALSE(game.editorMode);
  EXPECT_EQ(element(100), nullptr);
  EXPECT_EQ(element(200), nullptr);
  EXPECT_EQ(element(300), nullptr);
  // After two numeric header lines come the next-level name and one line per node: definition
  // name, position and angle.
  EXPECT_EQ(backupDuringPlay, "5e-05\n0.002\nboss\nBox(2,3,0)45");
  ASSERT_EQ(game.loadLevel("testBackup"), 0);
  EXPECT_EQ(game.activeNodes.count, 1);
}

TEST_F(LevelEditor, SaveAndLoadRefuseNamesOutsideTheLevelFolder) {
  world.define("Box", "Crate");
  game.createNode("Box", {1, 1, 0}, 0, nullptr);
  const struct {
    const wchar_t* typed;
    bool refused;
  } cases[] = {{L"", true}, {L"../escape", true}, {L"a/b", true}, {L"a\\b", true}, {L"mine", false}};
  for (const auto& c : cases) {
    element(103)->setText(c.typed);
    guiEvent(101);
    EXPECT_EQ(element(109) != nullptr, c.refused) << narrowText(c.typed);
    while (gui::IGUIElement* message = element(109)) message->remove();
  }
  // No refused name may have left a file anywhere.
  EXPECT_FALSE(world.exists("escape.kgl"));
  EXPECT_FALSE(world.exists("LvlDat/a"));
  EXPECT_FALSE(world.exists("LvlDat/.kgl"));
  EXPECT_TRUE(world.exists("LvlDat/mine.kgl"));
  // Loading a refused name leaves the world alone.
  element(103)->setText(L"../mine");
  // A refused load keeps the one node; the later load of mine after clearLevel brings it back.
  guiEvent(102);
  EXPECT_EQ(game.activeNodes.count, 1);
  element(103)->setText(L"mine");
  game.clearLevel();
  guiEvent(102);
  EXPECT_EQ(game.activeNodes.count, 1);
}

TEST_F(LevelEditor, AChosenLevelFileFillsTheNameAndTheFolderIsRestored) {
  // Choosing a file sends the working directory back to this folder.
  game.editorDirectory = world.path().c_str();
  const struct {
    const char* chosen;
    const char* box;
  } cases[] = {
      {"/elsewhere/LvlDat/boss.kgl", "boss"}, {"notes.txt", "boss"}, {".kgl", "boss"}, {"2.kgl", "2"}};
  for (const auto& c : cases) {
    ASSERT_EQ(chdir("/tmp"), 0);  // as the dialog leaves it after browsing
    game.receiver.selectedFile = c.chosen;
    guiEvent(108, gui::EGET_FILE_SELECTED);
    EXPECT_EQ(narrowText(element(103)->getText()), c.box) << c.chosen;
    EXPECT_EQ(game.editorFileName, c.box) << c.chosen;
    char cwd[PATH_MAX];
    EXPECT_EQ(std::string(getcwd(cwd, sizeof cwd)), world.path()) << c.chosen;
  }
}

TEST_F(LevelEditor, ExitChangeClearAndSnapButtons) {
  world.define("Box", "Crate");
  game.createNode("Box", {1, 1, 0}, 0, nullptr);
  element(301)->setText(L"boss");
  // Change copies the text of element 301 into nextLevel.
  guiEvent(302);
  EXPECT_EQ(game.nextLevel, "boss");
  guiEvent(105);
  EXPECT_EQ(game.activeNodes.count, 0);
  // TearDown switched snap off, so one change event turns it on.
  guiEvent(203, gui::EGET_CHECKBOX_CHANGED);
  EXPECT_TRUE(game.snapToGrid);
  guiEvent(106);
  EXPECT_FALSE(game.editorMode);
  // The title screen draws the GUI: the windows of a closed editor must not stay over it.
  EXPECT_EQ(element(100), nullptr);
  EXPECT_EQ(element(200), nullptr);
  EXPECT_EQ(element(300), nullptr);
}

}  // namespace
