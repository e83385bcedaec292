#pragma once

class Game;

/// The title screen's menu: the three fades (title picture, letterbox, menu picture), the
/// highlighted entry and the Escape cooldown. First a save slot is chosen (A, B, C), then
/// Play or Restart, Continue or Exit. Every accepted move restarts the menu picture's fade,
/// and input waits for it, so the fade paces the menu.
class TitleScreen {
 public:
  explicit TitleScreen(Game& game) : game(game) {}

  /// Reads the chosen slot (or the unnamed one before any is chosen): whether it holds
  /// progress, and which entry to highlight (Continue when it does).
  void readSlot();
  /// Advances the fades by one frame, one fade at a time.
  void fade(int millis);
  /// Whether the menu takes input: fully faded in and the window has focus.
  bool ready() const;
  /// One frame of menu input; the first key that matches wins.
  void handleInput();
  /// Confirms the highlighted entry.
  void activate();
  /// The menu picture for the current entry and slot state.
  const char* menuPicture() const;
  /// One title frame: the fades, the slowly turning camera, the mouse, drawing and input.
  void runFrame();

  int selection = 0;
  bool hasProgress = false;
  double titleAlpha = 0;   ///< brightness of the title picture, 0..255
  double reveal = 0;       ///< letterbox opening, 0..0.2
  double optionAlpha = 0;  ///< brightness of the menu picture, 0..255
  double escapeCooldown = 0;
  bool leave = false;

 private:
  void moveSelection(int step);
  /// Plays from the named level; Play also resets the modes and shows the controls first.
  void play(const char* level, bool newGame);
  void draw();

  Game& game;
};
