/*
 * Records engine input events into fields the game polls: key states by code, mouse button and
 * wheel state, and the last GUI event. Click flags and the GUI pending flag last until endFrame,
 * which clears them and runs the click timers down by the frame's elapsed time.
 */
#include "shell/event_receiver.h"

#include <cstring>

using namespace irr;

IrrEventReceiver::IrrEventReceiver() {
  for (bool& key : keys) key = false;
}

bool IrrEventReceiver::OnEvent(const SEvent& event) {
  switch (event.EventType) {
    case EET_KEY_INPUT_EVENT: {
      // Read the raw code: a key code past the engine's table is not a valid enumerator.
      int code = 0;
      static_assert(sizeof code == sizeof event.KeyInput.Key, "key code is an int");
      std::memcpy(&code, &event.KeyInput.Key, sizeof code);
      // Codes outside 0 to keyCount-1 are dropped instead of indexing past the array.
      if (code >= 0 && code < keyCount) keys[code] = event.KeyInput.PressedDown;
      break;
    }
    case EET_MOUSE_INPUT_EVENT:
      switch (event.MouseInput.Event) {
        case EMIE_MOUSE_WHEEL:
          wheel = event.MouseInput.Wheel;
          break;
        case EMIE_LMOUSE_PRESSED_DOWN:
          // A press only counts as a click once the editor's frames have run the timer down.
          leftClicked = leftTimer <= 0;
          leftTimer = 10;
          leftDown = true;
          break;
        case EMIE_LMOUSE_LEFT_UP:
          leftClicked = false;
          leftDown = false;
          break;
        case EMIE_RMOUSE_PRESSED_DOWN:
          // Repeated press events while the button is held do not make a new click.
          if (!rightDown) rightClicked = true;
          rightTimer = 10;
          rightDown = true;
          break;
        case EMIE_RMOUSE_LEFT_UP:
          rightClicked = false;
          rightDown = false;
          break;
        default:
          break;
      }
      break;
    case EET_GUI_EVENT:
      guiCaller = event.GUIEvent.Caller;
      guiCallerId = guiCaller ? guiCaller->getID() : -1;
      guiEventType = event.GUIEvent.EventType;
      guiEventPending = true;
      if (event.GUIEvent.EventType == gui::EGET_FILE_SELECTED && guiCaller) {
        const wchar_t* wide = static_cast<gui::IGUIFileOpenDialog*>(guiCaller)->getFileName();
        selectedFile.clear();
        // Only the low byte of each wide character is kept.
        for (; wide && *wide; ++wide) selectedFile.push_back(static_cast<char>(*wide & 0xFF));
      }
      break;
    default:
      break;
  }
  // Returning false leaves every event for the engine's own handling as well.
  return false;
}

bool IrrEventReceiver::isKeyDown(int code) const { return code >= 0 && code < keyCount && keys[code]; }

void IrrEventReceiver::endFrame(int elapsed) {
  guiEventPending = false;
  rightClicked = false;
  if (rightTimer > 0) rightTimer -= elapsed;
  leftClicked = false;
  if (leftTimer > 0) leftTimer -= elapsed;
}
