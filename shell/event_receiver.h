#pragma once

#include <irrlicht.h>

#include <string>

/// Records keyboard, mouse and GUI input as state that the screens poll once a frame.
/// Never consumes an event, so the GUI and the camera still see everything.
class IrrEventReceiver : public irr::IEventReceiver {
 public:
  static constexpr int keyCount = 255;

  IrrEventReceiver();
  ~IrrEventReceiver() override = default;

  bool OnEvent(const irr::SEvent& event) override;
  /// Held state of a key code; codes outside 0..254 read as not held.
  virtual bool isKeyDown(int code) const;
  /// Per-frame reset of clicks and GUI events, with the click timers lowered by elapsed.
  void endFrame(int elapsed);

  float wheel = 0;
  bool leftClicked = false;
  bool rightClicked = false;
  int leftTimer = 10;
  int rightTimer = 10;
  bool leftDown = false;
  bool rightDown = false;
  int guiEventType = 0;
  int guiCallerId = 0;
  bool guiEventPending = false;
  std::string selectedFile;
  irr::gui::IGUIElement* guiCaller = nullptr;
  bool keys[keyCount];
};
