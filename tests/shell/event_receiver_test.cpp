/*
 * Feeds hand-built engine events to IrrEventReceiver and checks the state it records. That state
 * is a table of held keys indexed by key code, held and clicked flags for each mouse button, the
 * wheel value and the last GUI event. endFrame runs once per frame and clears the per-frame flags,
 * and left clicks also depend on a timer that endFrame runs down.
 */
#include "shell/event_receiver.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace irr;

namespace {

// Any int is accepted as a key code, so tests can reach codes the engine's enum does not name. The
// event is zero-initialised first, so fields left unset hold zero.
SEvent keyEvent(int code, bool down) {
  SEvent event{};
  event.EventType = EET_KEY_INPUT_EVENT;
  // Codes past the engine's table are not valid enumerators: write the raw bytes.
  std::memcpy(&event.KeyInput.Key, &code, sizeof code);
  event.KeyInput.PressedDown = down;
  return event;
}

// The wheel defaults to 0, so only wheel events carry a non-zero value.
SEvent mouseEvent(EMOUSE_INPUT_EVENT kind, float wheel = 0) {
  SEvent event{};
  event.EventType = EET_MOUSE_INPUT_EVENT;
  event.MouseInput.Event = kind;
  event.MouseInput.Wheel = wheel;
  return event;
}

TEST(EventReceiver, KeysFollowPressAndReleaseAndNeverConsumeEvents) {
  IrrEventReceiver receiver;
  // Returning false leaves the event unconsumed, so the engine still passes it on to other
  // handlers.
  EXPECT_FALSE(receiver.OnEvent(keyEvent(0x57, true)));
  EXPECT_TRUE(receiver.isKeyDown(0x57));
  receiver.OnEvent(keyEvent(0x57, true));  // auto-repeat
  EXPECT_TRUE(receiver.isKeyDown(0x57));
  receiver.OnEvent(keyEvent(0x57, false));
  EXPECT_FALSE(receiver.isKeyDown(0x57));
}

TEST(EventReceiver, KeyCodesOutsideTheTableAreIgnored) {
  IrrEventReceiver receiver;
  // Codes of 255 and above, and negatives, must leave isKeyDown false for the code itself. The
  // loop below checks that no slot of the table was set by them either.
  for (int code : {255, 256, 1000, 0x7fffffff, -1}) {
    receiver.OnEvent(keyEvent(code, true));
    EXPECT_FALSE(receiver.isKeyDown(code)) << code;
  }
  for (int code = 0; code < IrrEventReceiver::keyCount; ++code)
    EXPECT_FALSE(receiver.isKeyDown(code)) << code;
  // 254 is still inside the table, so the accepted range ends just below 255.
  receiver.OnEvent(keyEvent(254, true));
  EXPECT_TRUE(receiver.isKeyDown(254));
}

TEST(EventReceiver, LeftClickNeedsTheTimerRunDownByEditorFrames) {
  IrrEventReceiver receiver;
  receiver.OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN));
  EXPECT_FALSE(receiver.leftClicked) << "the timer starts at 10, so the first press is no click";
  EXPECT_TRUE(receiver.leftDown);
  receiver.OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP));
  EXPECT_FALSE(receiver.leftDown);

  // At this press only one endFrame has run since the previous press, and a left click needs at
  // least two.
  receiver.endFrame(5);
  receiver.OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN));
  EXPECT_FALSE(receiver.leftClicked) << "one frame after a press is too soon";
  receiver.endFrame(5);
  receiver.endFrame(5);
  receiver.OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN));
  EXPECT_TRUE(receiver.leftClicked) << "two frames after the previous press";
  // endFrame clears the click flag, so a click is seen for one frame only.
  receiver.endFrame(5);
  EXPECT_FALSE(receiver.leftClicked);
}

TEST(EventReceiver, RightPressWhileHeldIsNoNewClick) {
  IrrEventReceiver receiver;
  // Unlike the left button, a right press counts as a click at once, with no timer to run down.
  receiver.OnEvent(mouseEvent(EMIE_RMOUSE_PRESSED_DOWN));
  EXPECT_TRUE(receiver.rightClicked);
  receiver.endFrame(5);
  receiver.OnEvent(mouseEvent(EMIE_RMOUSE_PRESSED_DOWN));
  EXPECT_FALSE(receiver.rightClicked);
  // Releasing re-arms the button, so the next press counts as a click again, even within the same
  // frame.
  receiver.OnEvent(mouseEvent(EMIE_RMOUSE_LEFT_UP));
  receiver.OnEvent(mouseEvent(EMIE_RMOUSE_PRESSED_DOWN));
  EXPECT_TRUE(receiver.rightClicked);
}

TEST(EventReceiver, WheelAndGuiEventsAreRecordedUntilEndFrame) {
  IrrEventReceiver receiver;
  receiver.OnEvent(mouseEvent(EMIE_MOUSE_WHEEL, -1.0f));
  EXPECT_FLOAT_EQ(receiver.wheel, -1.0f);
  // A mouse move leaves the recorded wheel value unchanged.
  receiver.OnEvent(mouseEvent(EMIE_MOUSE_MOVED));
  EXPECT_FLOAT_EQ(receiver.wheel, -1.0f);

  SEvent gui{};
  gui.EventType = EET_GUI_EVENT;
  gui.GUIEvent.Caller = nullptr;
  gui.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
  receiver.OnEvent(gui);
  EXPECT_TRUE(receiver.guiEventPending);
  EXPECT_EQ(receiver.guiEventType, gui::EGET_BUTTON_CLICKED);
  receiver.endFrame(5);
  EXPECT_FALSE(receiver.guiEventPending);
}

}  // namespace
