/*
 * Checks the text the debug overlay shows after refreshDebugOverlay. Each test resets the global
 * game, sets counters and mouse values directly, refreshes the overlay, and compares the wide
 * string it reads back.
 */
#include <gtest/gtest.h>

#include <string>

#include "objects/game_node.h"
#include "shell/game.h"
#include "tests/support/reset_game.h"

namespace {

class DebugOverlay : public testing::Test {
 protected:
  // Resetting both before and after each test keeps the values set here out of other tests that
  // share the global game.
  void SetUp() override { resetGame(); }
  void TearDown() override { resetGame(); }
  static std::wstring overlayText() { return game.debugText->getText(); }
};

TEST_F(DebugOverlay, ShowsCountsStepAndMouseInTheFixedLayout) {
  game.activeNodes.add(new GameNode);
  game.activeNodes.add(new GameNode);
  game.sceneryNodes.add(new GameNode);
  game.sweptNodes.add(new GameNode);  // has no line
  game.frameMillis = 37;
  game.cycles = 4;
  game.lastStepTime = 3.5f;
  game.mouseWorld.set(1.25, -2.5);
  game.mouseRelative.set(0.5, 0.75);
  game.levelTime = 1234.5;
  game.refreshDebugOverlay();
  // The framerate comes from the driver at run time, so the expected text takes it from the same
  // call instead of a fixed number.
  const std::wstring fps = std::to_wstring(game.videoDriver->getFPS());
  EXPECT_EQ(overlayText(), L"DEBUG MODE ON: \n Framerate:" + fps +
                               L"fps \n Ticktime: 37ms \n Active Objects: 2\n Inactive Objects: 0\n"
                               L" SFX Objects: 0\n Scenery objects: 1\n Force objects: 0\n"
                               L" Cycles: 4(3.500000)\n Mouse Position: 1.250000(0.500000), "
                               L"-2.500000(0.750000)\n Level Time: 1234.500000");
}

TEST_F(DebugOverlay, UnboundedNumbersStillFormat) {
  // On the title screen's first frames the mouse ray can miss the ground.
  game.mouseWorld.set(1e300, -1.0 / 0.0);
  game.refreshDebugOverlay();
  const std::wstring text = overlayText();
  EXPECT_NE(text.find(L"Mouse Position: 1000000000000000052504760255204420248704468"), std::wstring::npos);
  EXPECT_NE(text.find(L"), -inf("), std::wstring::npos);
  // 21 characters are the 13 of " Level Time: " plus the 8 of "0.000000", so the level time left
  // at its reset value ends the text.
  EXPECT_EQ(text.substr(text.size() - 21), L" Level Time: 0.000000");
}

}  // namespace
