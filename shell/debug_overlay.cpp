/*
 * Rebuilds the debug text on each call from frame timing, list sizes, the sub-step count, and
 * mouse and level values, then puts it into the on-screen text element.
 */
#include <cstdio>
#include <string>

#include "shell/game.h"

namespace {

std::string integerText(long long value) { return std::to_string(value); }

std::string realText(double value) {
  char buffer[400];  // enough for "%0.6f" of the largest double
  std::snprintf(buffer, sizeof buffer, "%0.6f", value);
  return buffer;
}

}  // namespace

void Game::refreshDebugOverlay() {
  std::string text = "DEBUG MODE ON: \n Framerate:";
  text += integerText(videoDriver->getFPS());
  text += "fps \n Ticktime: " + integerText(frameMillis);
  text += "ms \n Active Objects: " + integerText(activeNodes.count);
  text += "\n Inactive Objects: " + integerText(inactiveNodes.count);
  text += "\n SFX Objects: " + integerText(effectNodes.count);
  text += "\n Scenery objects: " + integerText(sceneryNodes.count);
  text += "\n Force objects: " + integerText(forceNodes.count);
  // cycles is the sub-step count of the last frame, and lastStepTime is the dt of its final,
  // remainder sub-step.
  text += "\n Cycles: " + integerText(cycles);
  text += "(" + realText(lastStepTime) + ")";
  text += "\n Mouse Position: " + realText(mouseWorld.X) + "(" + realText(mouseRelative.X) + "), ";
  text += realText(mouseWorld.Y) + "(" + realText(mouseRelative.Y) + ")";
  text += "\n Level Time: " + realText(levelTime);
  // Each byte is widened to one wide character, which keeps ASCII text as it is.
  debugText->setText(std::wstring(text.begin(), text.end()).c_str());
}
