/*
 * Builds a second, headless Game and checks its start-up state. The expected state is empty node
 * lists, no controlled node, play mode, a hidden and captured cursor, fixed physics and camera
 * values, an empty debug text, the sky rotation and the default fire and escape keys.
 */
#include <gtest/gtest.h>

#include "objects/controllable_node.h"
#include "shell/game.h"
#include "shell/play_state.h"

TEST(Startup, LeavesAnEmptyWorldAndAHiddenCursor) {
  // A second, fresh start-up: the global one has been through other tests by now.
  Game fresh{Game::Headless{}};
  // The checks read the new game through a const reference, so they cannot change it.
  const Game& game = fresh;
  const NodeList* lists[] = {&game.activeNodes,  &game.inactiveNodes, &game.effectNodes,
                             &game.sceneryNodes, &game.forceNodes,    &game.sweptNodes};
  for (const NodeList* list : lists) EXPECT_EQ(list->count, 0);
  EXPECT_EQ(game.controlled, nullptr);
  EXPECT_EQ(game.mode, PlayState::playing);
  EXPECT_TRUE(game.slotName.empty());
  EXPECT_FALSE(game.device->getCursorControl()->isVisible());
  EXPECT_TRUE(game.captureMouse);
  EXPECT_DOUBLE_EQ(game.groundFriction, 0.002);
  EXPECT_DOUBLE_EQ(game.gravity, 0.00005);
  EXPECT_DOUBLE_EQ(game.cameraRig.position.Z, -20.0);
  EXPECT_STREQ(game.debugText->getText(), L"");
  EXPECT_FALSE(game.debugMode);
  EXPECT_TRUE(game.musicOn);
  EXPECT_EQ(game.skybox->getRotation(), irr::core::vector3df(-90, 0, 0));
  EXPECT_EQ(game.keyMap.fire, 0x20);
  EXPECT_EQ(game.keyMap.escape, 0x1B);
}
